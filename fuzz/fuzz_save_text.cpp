// The bytes as Java's answer to the save request, through the whole start-up load on the
// sample catalogue. A text the loader accepts must come back from the writer as a text that
// loads to the same shop: the writer's text, loaded and written again, is the same but for
// its time stamp and its thief-alert tickets (the loader takes those from the server's
// "defense" record, never from the game's own "sync_defense"). Then the shop runs two ticks.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/game.h"
#include "fuzz_kit.h"
#include "save/shop_text_writer.h"
#include "testkit/shop_texts.h"

namespace {

// The stamp is the clock's; the tickets come from the server's "defense" record.
constexpr std::initializer_list<std::string_view> kTimeRecords = {"timeStamp", "sync_defense"};
// Besides, the writer takes these from the device, the shop's objects and the settings.
constexpr std::initializer_list<std::string_view> kNotFromTheText = {
    "timeStamp", "sync_defense", "deviceID", "macAddress", "decoPoint", "itemVer"};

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

// A field a reader drops is lost the same way on both loads of an input; a text the writer
// gave for a known shop shows it, as it must load and write back as itself.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const std::string& known = testkit::fixtureB();
    const std::string written = loadAndWrite(known, false);
    fuzz::require(!written.empty(), "the loader accepts a text the writer gave");
    const std::string before = fuzz::withoutRecords(known, kNotFromTheText);
    const std::string after = fuzz::withoutRecords(written, kNotFromTheText);
    if (before != after) {
        fuzz::fail("a text the writer gave does not load back as itself; " +
                   fuzz::firstDifference(before, after) + "\nwritten: " + written);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::string written = loadAndWrite(fuzz::text(data, size), true);
    if (written.empty()) return 0;
    const std::string again = loadAndWrite(written, false);
    fuzz::require(!again.empty(), "the loader accepts what the writer wrote");
    const std::string before = fuzz::withoutRecords(written, kTimeRecords);
    const std::string after = fuzz::withoutRecords(again, kTimeRecords);
    if (before != after) {
        fuzz::fail("the written text does not load to the same shop; " +
                   fuzz::firstDifference(before, after) + "\nwritten: " + written);
    }
    return 0;
}
