// The record loop: each key a reader knows, in the order it compares them.
#include "save/shop_reader.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/game.h"
#include "engine/platform/log.h"
#include "save/player_records.h"
#include "save/shop_grid.h"
#include "save/shop_text.h"
#include "save/social_records.h"

namespace {

// Lower bound of the clamp on "mapSizeX", with Game::kGridSide as the upper one. A value without
// digits reads as 0 and so comes out as 6.
constexpr int kSmallestShop = 6;

// One body for the four-place lists, the field being chosen at compile time. readShopList fills
// all four places however short the value is: "3:5" gives 3, 5, 5, 5, so nothing of the earlier
// contents stays.
template <int (Game::*list)[4]>
void setList(ShopRecordLoop& loop, std::string_view value) {
    readShopList(value, loop.game.*list);
}

// Copied, because the value is only a view into the text being read and the name has to outlive
// it.
void setCafeName(ShopRecordLoop& loop, std::string_view value) {
    loop.game.cafeName = std::string(value);
}

constexpr ShopRecordRule ignore = ignoreShopRecord;

template <void (ShopGridBuilder::*build)(std::string_view)>
constexpr ShopRecordRule onGrid = onShopGrid<build>;

template <bool (*read)(Game&, std::string_view)>
constexpr ShopRecordRule checked = checkedShopRecord<read>;

// The first matching key applies.
constexpr ShopKeyRule kStartUpRules[] = {
    {"deviceID", ignore},
    {"macAddress", ignore},
    {"isApplyNoti", setShopNumber<&Game::isApplyNoti>},
    {"isStealNoti", setShopNumber<&Game::isStealNoti>},
    {"totalSeq", setShopNumber<&Game::totalSeq>},
    {"tutorialStep", setShopNumber<&Game::tutorialStep>},
    {"level", setShopNumber<&Game::level>},
    {"exp", setShopNumber<&Game::exp>},
    // The size was fixed before the loop, so that every cell check sees the final one.
    {"mapSizeX", ignore},
    {"mapSizeY", ignore},
    {"action", setShopNumber<&Game::action>},
    {"actionLimit", setShopNumber<&Game::actionLimit>},
    {"actionTime", setShopNumber<&Game::actionTime>},
    {"coin", setShopNumber<&Game::coin>},
    {"cash", setShopNumber<&Game::cash>},
    {"defense", setShopNumber<&Game::defense>},
    {"friend_list", checked<readFriend>},
    {"cafeName", setCafeName},
    {"foodPoint", setShopNumber<&Game::foodPoint>},
    {"decoPoint", setShopNumber<&Game::decoPoint>},
    {"timeStamp", setShopNumber<&Game::timeStamp>},
    {"floor", onGrid<&ShopGridBuilder::floor>},
    {"door", onGrid<&ShopGridBuilder::door>},
    {"wallX", onGrid<&ShopGridBuilder::wallX>},
    {"wallY", onGrid<&ShopGridBuilder::wallY>},
    {"box", onGrid<&ShopGridBuilder::box>},
    {"character", checked<readCharacter>},
    {"food", checked<readFood>},
    {"foodData", checked<readFoodData>},
    {"collection", checked<readCollection>},
    {"collectionReward", checked<readCollectionReward>},
    {"storage", checked<readStorage>},
    {"present", checked<readPresent>},
    {"storageEnable", setShopNumber<&Game::storageEnable>},
    {"achieveData", checked<readAchieveData>},
    {"achieve", checked<readAchieve>},
    {"questList", setList<&Game::questList>},
    {"questStatus", setList<&Game::questStatus>},
    {"sub1_Goal", setList<&Game::sub1_Goal>},
    {"sub2_Goal", setList<&Game::sub2_Goal>},
    {"sub3_Goal", setList<&Game::sub3_Goal>},
    {"repeatCnt", setList<&Game::repeatCnt>},
    {"contest", checked<readContest>},
    {"social_box", checked<readSocialBox>},
};

// What a visit changed; the records only the start-up reads keep their fields as they are.
constexpr ShopKeyRule kReturnHomeRules[] = {
    {"macAddress", ignore},
    {"level", setShopNumber<&Game::level>},
    {"exp", setShopNumber<&Game::exp>},
    {"mapSizeX", ignore},
    {"mapSizeY", ignore},
    {"action", setShopNumber<&Game::action>},
    {"actionLimit", setShopNumber<&Game::actionLimit>},
    {"actionTime", setShopNumber<&Game::actionTime>},
    {"coin", setShopNumber<&Game::coin>},
    {"cash", setShopNumber<&Game::cash>},
    {"foodPoint", setShopNumber<&Game::foodPoint>},
    {"decoPoint", setShopNumber<&Game::decoPoint>},
    {"timeStamp", setShopNumber<&Game::timeStamp>},
    {"floor", onGrid<&ShopGridBuilder::floor>},
    {"door", onGrid<&ShopGridBuilder::door>},
    {"wallX", onGrid<&ShopGridBuilder::wallX>},
    {"wallY", onGrid<&ShopGridBuilder::wallY>},
    {"box", onGrid<&ShopGridBuilder::box>},
    {"character", checked<readCharacter>},
    {"food", checked<readFoodMastery>},
    {"foodData", checked<readFoodDataMastery>},
    {"achieve", checked<readAchieve>},
};

// Both readers take only the game, so no record of this table reaches the grid builder.
constexpr ShopKeyRule kSocialReturnRules[] = {
    {"social_box", checked<readReturnSocialBox>},
    {"friend_list", checked<readFriend>},
};

// Grid records and player records are counted apart: onShopGrid leaves loop.skipped alone, and the
// grid reports for itself. Both reports wait until the whole text has been applied, when the
// counts are final. A caller of applyShopRules alone gets neither.
void applyRecords(ShopRecordLoop& loop, std::string_view text, std::span<const ShopKeyRule> rules) {
    applyShopRules(loop, text, rules);
    loop.grid.report();
    if (loop.skipped > 0) {
        constexpr const char* kSkipped =
            "shop: %d player record(s) skipped: naming nothing in the shop or the catalogue";
        engine::log(kSkipped, loop.skipped);
    }
}

}  // namespace

void ignoreShopRecord(ShopRecordLoop&, std::string_view) {}

// The text gives the order, not the table: for each record the table is searched from the top for
// an exactly equal key. A key that occurs twice in the text is applied twice, so "coin=5;coin=9;"
// leaves coin at 9. The records are views, so the text must stay alive and unchanged until the
// call returns.
void applyShopRules(ShopRecordLoop& loop, std::string_view text,
                    std::span<const ShopKeyRule> rules) {
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        for (const ShopKeyRule& rule : rules) {
            if (rule.key == record.key) {
                rule.apply(loop, record.value);
                break;
            }
        }
    }
}

namespace {

// What the size checks read of a text before any record applies.
struct ShopSizeRecords {
    // Presence is all that counts: "level=" or a bare "level" sets it as well.
    bool hasLevel = false;
    bool hasSizeY = false;
    std::optional<int> sizeX;  // the last one, within 6..16
};

// A pass of its own that changes nothing in the game. It cannot stop at the first "mapSizeX",
// since a later one replaces it: "mapSizeX=8;mapSizeX=12;" gives 12.
ShopSizeRecords shopSizeRecords(std::string_view text) {
    ShopSizeRecords found;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (record.key == "level") {
            found.hasLevel = true;
        } else if (record.key == "mapSizeX") {
            // An odd value is pulled into range, not refused: 40 becomes 16, and an empty value
            // reads as 0 and becomes 6.
            found.sizeX = std::clamp(shopNumber(record.value), kSmallestShop, Game::kGridSide);
        } else if (record.key == "mapSizeY") {
            // The value is not read: the shop is square, its side taken from "mapSizeX".
            found.hasSizeY = true;
        }
    }
    return found;
}

}  // namespace

std::optional<int> shopTextSide(std::string_view text) {
    return shopSizeRecords(text).sizeX;
}

// Two of the three keys are checked here; a lacking "mapSizeX" leaves sizeX empty, and that is
// returned as it is.
std::optional<int> shopTextMapSize(std::string_view text) {
    const ShopSizeRecords found = shopSizeRecords(text);
    if (!found.hasLevel || !found.hasSizeY) return std::nullopt;
    return found.sizeX;
}

// The map size must be in the game before this call, since both tables pass over "mapSizeX" and
// "mapSizeY" and the cell checks rely on it.
void readShopRecords(Game& game, std::string_view text, ShopReading reading) {
    ShopRecordLoop loop{game, ShopGridBuilder(game, reading)};
    if (reading == ShopReading::startUp) {
        applyRecords(loop, text, kStartUpRules);
    } else {
        applyRecords(loop, text, kReturnHomeRules);
    }
}

void readSocialReturn(Game& game, std::string_view text) {
    ShopRecordLoop loop{game, ShopGridBuilder(game)};
    applyRecords(loop, text, kSocialReturnRules);
}
