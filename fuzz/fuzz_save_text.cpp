// The bytes as Java's answer to the save request, through the whole start-up load on the
// sample catalogue. A text the loader accepts must come back from the writer as a text that
// loads to the same shop: the writer's text, loaded and written again, is the same but for
// its time stamp and its thief-alert tickets (the loader takes those from the server's
// "defense" record, never from the game's own "sync_defense"). Then the shop runs two ticks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "fuzz_kit.h"
#include "save/shop_text_writer.h"

namespace {

// What the writer gives right after the loader took the answer; empty when it was refused.
std::string loadAndWrite(const std::string& answer, bool tick) {
    fuzz::Run run;
    Game& game = fuzz::launchWithSampleCatalogue(run);
    if (!fuzz::loadSave(game, answer)) return "";
    std::string written;
    writeShopText(game, written);
    fuzz::require(!written.empty(), "a loaded shop writes a text");
    if (tick) fuzz::startAndTick(game, 2);
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::string written = loadAndWrite(fuzz::text(data, size), true);
    if (written.empty()) return 0;
    const std::string again = loadAndWrite(written, false);
    fuzz::require(!again.empty(), "the loader accepts what the writer wrote");
    const std::string before = fuzz::withoutRecords(written, {"timeStamp", "sync_defense"});
    const std::string after = fuzz::withoutRecords(again, {"timeStamp", "sync_defense"});
    if (before != after) {
        fuzz::fail("the written text does not load to the same shop; " +
                   fuzz::firstDifference(before, after) + "\nwritten: " + written);
    }
    return 0;
}
