// The records in the order the readers and the server expect them.
#include "save/shop_text_writer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/game.h"
#include "bridge/bridge_values.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/sprite.h"
#include "save/shop_text.h"

namespace {

// Rebuilds the player's save text from the game's fields into a string the caller owns.
// writeShopText makes one pass over the game: first the single figures, then the laid sprites and
// placed objects, then progress, storage and contests. Small helpers turn sprites and objects into
// records, and rows lets each list be walked even when it was never made. Position-keyed lists
// leave out their untouched entries but still count them, so an index in the text matches the
// index in the list.
constexpr const char* kItemVersionKey = "itemVer";
// This is the position field of the "door" record, while kClosedDoor is an index into
// Game::doorSprites; the two happen to be equal but are not interchangeable.
constexpr int kDoorPosition = 1;
constexpr int kClosedDoor = 1;
// The contest list is flat, and this is its stride: four lines of six stages take entries 0 to 23.
constexpr int kStagesPerContest = 6;
constexpr int kContestLines = 4;
constexpr int kStagePassed = 2;
// A text of a full 16 x 16 shop with every list in use stays below this.
constexpr size_t kTypicalLength = 16 * 1024;

// Bounds the loops that index the wall and floor sprite arrays, so a size beyond the grid cannot
// run past kGridSide and a negative one gives no rows. The mapSizeX and mapSizeY records still
// carry the unclamped fields.
int clampedSize(int size) {
    return std::clamp(size, 0, Game::kGridSide);
}

// Cells are whole numbers; a fraction is cut off, and nothing outside the int range can
// come of a broken one.
int wholeCell(float value) {
    // The test has to come before the clamp: NaN passes through std::clamp unchanged, and
    // converting it to int is undefined. Of finite values, 3.9 gives 3 and -0.5 gives 0.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f));
}

// The records of the laid sprites only: a slot never laid has none.
void tile(ShopTextWriter& writer, const char* key, int position, const engine::Sprite* sprite) {
    if (!sprite) return;
    writer.fields(key, {position, sprite->tag()});
}

void box(ShopTextWriter& writer, const Box& box) {
    if (!box.sprite) return;  // nothing says what it is
    writer.begin("box");
    // These eight fields are common to every kind of object, and their order is the format. The
    // switch below may add a ninth, whose meaning depends on the kind.
    for (int value : {wholeCell(box.cell.x), wholeCell(box.cell.y), box.sprite->tag(),
                      box.direction, box.state, box.elapsed, box.food, box.stock})
        writer.field(value);
    switch (box.kind) {
        case kBoxCoffeeMachine:
        case kBoxOven:
        case kBoxKiosk:
            writer.field(box.seq);
            break;
        case kBoxCounter:
            // Food ids are kind * kItemIdUnit + number, with drinks as kind 0 and cakes as kind 1,
            // so the division yields 0 for a drink and 1 for a cake.
            writer.field(box.food / kItemIdUnit != 0 ? 1 : 0);  // a cake on show
            break;
        default:
            break;
    }
    writer.end();
}

template <typename T>
std::span<T* const> rows(const engine::RefPtr<engine::Array<T>>& list) {
    // A missing list becomes an empty span, so callers loop without a null check. The span only
    // borrows the list's storage and must not outlive a change to the list.
    if (!list) return {};
    return std::span<T* const>(list->begin(), list->end());
}

}  // namespace

void writeShopText(const Game& game, std::string& out) {
    // The old text is dropped before the writer is attached, and room is reserved up front so that
    // the many small appends seldom have to reallocate.
    out.clear();
    out.reserve(kTypicalLength);
    ShopTextWriter writer(out);

    writer.text("deviceID", getDeviceID());
    writer.text("macAddress", getMacAddress());
    writer.number("level", game.level);
    writer.number("exp", game.exp);
    writer.number("profileID", game.profileID);
    writer.number("mapSizeX", game.mapSizeX);
    writer.number("mapSizeY", game.mapSizeY);
    writer.number("action", game.action);
    writer.number("actionLimit", game.actionLimit);
    writer.number("actionTime", game.actionTime);
    writer.number("coin", game.coin);
    writer.number("cash", game.cash);
    writer.number("sync_defense", game.defense);
    writer.number("tutorialStep", game.tutorialStep);
    writer.number("foodPoint", game.foodPoint);
    writer.number("decoPoint", game.decoPoint);
    // The clock is written here, not game.timeStamp, which is the moment noteTimeAway counts the
    // absence from.
    writer.number("timeStamp", static_cast<int>(engine::Clock::time()));
    writer.number("isApplyNoti", game.isApplyNoti);
    writer.number("isStealNoti", game.isStealNoti);

    if (const engine::Sprite* door = game.doorSprites[kClosedDoor])
        writer.fields("door", {kDoorPosition, door->tag()});
    // The shop is square: both walls run along its width.
    const int sizeX = clampedSize(game.mapSizeX);
    const int sizeY = clampedSize(game.mapSizeY);
    for (int i = 0; i < sizeX; ++i) tile(writer, "wallX", i, game.wallXSprites[i]);
    for (int i = 0; i < sizeX; ++i) tile(writer, "wallY", i, game.wallYSprites[i]);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if (const engine::Sprite* floor = game.floorSprites[x][y])
                writer.fields("floor", {x, y, floor->tag()});
        }
    }
    for (const Box* b : rows(game.boxes)) box(writer, *b);

    // The index advances for skipped characters too. States 0, 2, 1 give the records {1, 2} and
    // {2, 1}; counting only the written ones would shift every later character.
    int index = 0;
    for (const Character* c : rows(game.characters)) {
        if (c->state >= 1) writer.fields("character", {index, c->state});
        ++index;
    }
    // Foods are named by kind and number rather than by position, so no index is needed when
    // uncooked ones are skipped.
    for (const Food* f : rows(game.foods)) {
        if (f->cookCount >= 1)
            writer.fields("foodData", {f->kind, f->number, f->cookCount, f->masteryLevel});
    }
    index = 0;
    for (const Collection* c : rows(game.collections)) {
        if (c->count >= 1) writer.fields("collection", {index, c->count});
        ++index;
    }
    index = 0;
    for (const CollectionReward* r : rows(game.collectionRewards)) {
        if (r->count >= 1) writer.fields("collectionReward", {index, r->count});
        ++index;
    }
    // Unlike the lists above, stored items and presents are written whatever their count.
    for (const StorageItem* s : rows(game.storageItems))
        writer.fields("storage", {s->itemId, s->count});
    writer.number("storageEnable", game.storageEnable);
    for (const StorageItem* p : rows(game.presentItems))
        writer.fields("present", {p->itemId, p->count, p->source});

    // No record at all while nothing is reached; each id is followed by ':'.
    bool anyReached = false;
    // The record is begun at the first reached row and not before, so end is called only when
    // there was a begin.
    for (const Achieve* a : rows(game.achieves)) {
        if (a->state < 1) continue;
        if (!anyReached) writer.begin("achieve");
        anyReached = true;
        writer.field(a->id);
    }
    if (anyReached) writer.end(true);

    writer.fields("achieveData", game.achieveData);
    writer.fields("questList", game.questList);
    writer.fields("questStatus", game.questStatus);
    writer.fields("sub1_Goal", game.sub1_Goal);
    writer.fields("sub2_Goal", game.sub2_Goal);
    writer.fields("sub3_Goal", game.sub3_Goal);
    writer.fields("repeatCnt", game.repeatCnt);

    // Each line's first stage not yet passed; a line passed to its end has no record.
    const std::span<Contest* const> stages = rows(game.contests);
    for (int line = 0; line < kContestLines; ++line) {
        for (int stage = 0; stage < kStagesPerContest; ++stage) {
            const size_t at = static_cast<size_t>(line * kStagesPerContest + stage);
            if (at >= stages.size()) break;
            const Contest& c = *stages[at];
            if (c.state == kStagePassed) continue;
            writer.fields("contest", {line, stage, c.state, c.elapsed});
            break;
        }
    }
    writer.number("totalSeq", game.totalSeq);
    // The item version lives in the settings store, not in a field of the game; without a store
    // the record is still written, with an empty text.
    writer.text("itemVer",
                game.userDefault ? game.userDefault->getString(kItemVersionKey, "") : "");
}
