// The record loop: each key the start-up reader knows, in the order it compares them.
#include "save/shop_reader.h"

#include <algorithm>
#include <string>

#include "app/game.h"
#include "engine/platform/log.h"
#include "save/player_records.h"
#include "save/shop_text.h"
#include "save/social_records.h"

namespace {

constexpr int kSmallestShop = 6;

// False when the record named nothing and was skipped.
using RecordRule = bool (*)(Game&, std::string_view value);

template <int Game::*field>
bool setNumber(Game& game, std::string_view value) {
    game.*field = shopNumber(value);
    return true;
}

template <int (Game::*list)[4]>
bool setList(Game& game, std::string_view value) {
    readShopList(value, game.*list);
    return true;
}

bool ignore(Game&, std::string_view) {
    return true;
}

bool setCafeName(Game& game, std::string_view value) {
    game.cafeName = std::string(value);
    return true;
}

struct KeyRule {
    std::string_view key;
    RecordRule apply;
};

// The first matching key applies. The grid records are read by their own rules, in their
// places in this table, once those are in; until then they are skipped like any unknown
// key.
constexpr KeyRule kRules[] = {
    {"deviceID", ignore},
    {"macAddress", ignore},
    {"isApplyNoti", setNumber<&Game::isApplyNoti>},
    {"isStealNoti", setNumber<&Game::isStealNoti>},
    {"totalSeq", setNumber<&Game::totalSeq>},
    {"tutorialStep", setNumber<&Game::tutorialStep>},
    {"level", setNumber<&Game::level>},
    {"exp", setNumber<&Game::exp>},
    // The size was fixed before the loop, so that every cell check sees the final one.
    {"mapSizeX", ignore},
    {"mapSizeY", ignore},
    {"action", setNumber<&Game::action>},
    {"actionLimit", setNumber<&Game::actionLimit>},
    {"actionTime", setNumber<&Game::actionTime>},
    {"coin", setNumber<&Game::coin>},
    {"cash", setNumber<&Game::cash>},
    {"defense", setNumber<&Game::defense>},
    {"friend_list", readFriend},
    {"cafeName", setCafeName},
    {"foodPoint", setNumber<&Game::foodPoint>},
    {"decoPoint", setNumber<&Game::decoPoint>},
    {"timeStamp", setNumber<&Game::timeStamp>},
    {"character", readCharacter},
    {"food", readFood},
    {"foodData", readFoodData},
    {"collection", readCollection},
    {"collectionReward", readCollectionReward},
    {"storage", readStorage},
    {"present", readPresent},
    {"storageEnable", setNumber<&Game::storageEnable>},
    {"achieveData", readAchieveData},
    {"achieve", readAchieve},
    {"questList", setList<&Game::questList>},
    {"questStatus", setList<&Game::questStatus>},
    {"sub1_Goal", setList<&Game::sub1_Goal>},
    {"sub2_Goal", setList<&Game::sub2_Goal>},
    {"sub3_Goal", setList<&Game::sub3_Goal>},
    {"repeatCnt", setList<&Game::repeatCnt>},
    {"contest", readContest},
    {"social_box", readSocialBox},
};

}  // namespace

std::optional<int> shopTextMapSize(std::string_view text) {
    bool hasLevel = false;
    bool hasSizeY = false;
    std::optional<int> sizeX;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (record.key == "level") {
            hasLevel = true;
        } else if (record.key == "mapSizeX") {
            sizeX = shopNumber(record.value);
        } else if (record.key == "mapSizeY") {
            hasSizeY = true;
        }
    }
    if (!hasLevel || !hasSizeY || !sizeX) return std::nullopt;
    return std::clamp(*sizeX, kSmallestShop, Game::kGridSide);
}

void readShopRecords(Game& game, std::string_view text) {
    int skipped = 0;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        for (const KeyRule& rule : kRules) {
            if (rule.key == record.key) {
                if (!rule.apply(game, record.value)) ++skipped;
                break;
            }
        }
    }
    if (skipped > 0) engine::log("Skipped records of the save that name nothing: %d", skipped);
}
