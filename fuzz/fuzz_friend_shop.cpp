// The bytes as each of the friend texts in turn, on an own shop loaded from a valid save: a
// friend's shop answer, which a tick takes as a visit; the social sync and the friend list
// answers; then the social return text, whose tick brings the player home. At the end the
// own shop must stand again with the objects of its save.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "data/box.h"
#include "engine/platform/settings_store.h"
#include "fuzz_kit.h"
#include "testkit/shop_texts.h"

namespace {

// An object as its save places it: kind, catalogue row, cell, facing and serial number.
using Placed = std::tuple<int, int, float, float, int, int>;

std::vector<Placed> placedObjects(const Game& game) {
    std::vector<Placed> objects;
    if (!game.boxes) return objects;
    for (const Box* box : *game.boxes)
        objects.emplace_back(box->kind, box->itemIndex, box->cell.x, box->cell.y, box->direction,
                             box->seq);
    return objects;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzz::kMaxInput) return 0;
    const std::string bytes = fuzz::text(data, size);

    fuzz::Run run;
    Game& game = fuzz::launchWithSampleCatalogue(run);
    // The server's friends and part-timers point at a closed port; no transfer leaves anyway.
    const std::string own = testkit::fixtureB() + testkit::fixtureC(9);
    fuzz::require(fuzz::loadSave(game, own), "the own shop loaded");
    fuzz::startAndTick(game, 1);
    fuzz::require(!engine::SettingsStore::shared().getString("data").empty(),
                  "the first tick saved the shop where the return home reads it");
    const std::vector<Placed> before = placedObjects(game);
    game.memberId = "1000001";

    fuzz::post("nativeSetFriendData", bytes);
    fuzz::runTicks(1);
    fuzz::post("nativeSetSyncSocialData", bytes);
    fuzz::post("nativeSetSyncFriendList", bytes);
    fuzz::runTicks(1);
    fuzz::post("nativeSetLoadSocialData", bytes);
    fuzz::runTicks(2);

    if (!bytes.empty()) fuzz::require(!game.isFriendCafe, "the return home left the friend's shop");
    fuzz::require(game.isShopLoaded, "the own shop stands");
    fuzz::require(placedObjects(game) == before, "the own shop has the objects of its save");
    return 0;
}
