// A friend's shop built from the friend shop text in the fields that hold the shown shop: the
// shown one taken down, the records applied through the save's own readers, then the title,
// the grids, the staff and the map. The text is another player's, so every number is checked
// by those readers before it addresses anything.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "app/text_helpers.h"
#include "cafe/cafe_screen.h"
#include "cafe/status_bar.h"
#include "engine/platform/log.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/player_records.h"
#include "save/shop_grid.h"
#include "save/shop_reader.h"
#include "save/shop_setup.h"
#include "save/shop_teardown.h"
#include "save/shop_text.h"
#include "save/social_records.h"

namespace {

constexpr int kLowestLevel = 1;
constexpr int kTopLevel = 80;
constexpr int kWideNarrowScreen = 1136;
constexpr const char* kBuiltInFriendPicture = "-1";
constexpr const char* kBuiltInPhoto = "image/ui/popup/character_varuv_74.jpg";
constexpr const char* kWaitingPhoto = "image/ui/popup/friend_character_1_small.png";
constexpr const char* kNoPhoto = "image/ui/popup/profile_1_74.jpg";

template <std::string Game::*field>
void setText(ShopRecordLoop& loop, std::string_view value) {
    loop.game.*field = std::string(value);
}

// The level picks a catalogue row later, so it stays a level.
void setLevel(ShopRecordLoop& r, std::string_view value) {
    r.game.level = std::clamp(shopNumber(value), kLowestLevel, kTopLevel);
}

// The owner's photo on the profile button; a download is named by the parsed id, never by
// the text.
void setProfilePicture(ShopRecordLoop& r, std::string_view value) {
    Game& game = r.game;
    game.friendProfileImgUrl = std::string(value);
    if (!game.profileButton) return;
    engine::RefPtr<engine::Sprite> photo;
    if (value == kBuiltInFriendPicture) {
        photo = engine::Sprite::create(kBuiltInPhoto);
    } else if (value.empty()) {
        photo = engine::Sprite::create(kNoPhoto);
    } else {
        photo = engine::Sprite::create(kWaitingPhoto);
        GameStatus::sharedObject()->util->qvmProfileImage(photo.get(), game.friendProfileImgUrl,
                                                          intToStr(game.friendId));
    }
    game.profileButton->setNormalImage(photo.get());
}

// The first matching key applies; the box records read the owner and the friendship as the
// records before them left them.
constexpr ShopKeyRule kFriendRules[] = {
    {"friend_id", setShopNumber<&Game::friendId>},
    {"login_session", setShopNumber<&Game::loginSession>},
    {"is_friend", setShopNumber<&Game::isFriend>},
    {"macAddress", setText<&Game::friendMacAddress>},
    {"level", setLevel},
    {"exp", setShopNumber<&Game::exp>},
    {"profileImgUrl", setProfilePicture},
    {"cafeName", setText<&Game::friendCafeName>},
    // The size was fixed before the loop, so that every cell check sees the final one.
    {"mapSizeX", ignoreShopRecord},
    {"mapSizeY", ignoreShopRecord},
    {"foodPoint", setShopNumber<&Game::foodPoint>},
    {"decoPoint", setShopNumber<&Game::decoPoint>},
    {"timeStamp", setShopNumber<&Game::timeStamp>},
    {"floor", onShopGrid<&ShopGridBuilder::floor>},
    {"door", onShopGrid<&ShopGridBuilder::door>},
    {"wallX", onShopGrid<&ShopGridBuilder::wallX>},
    {"wallY", onShopGrid<&ShopGridBuilder::wallY>},
    {"box", onShopGrid<&ShopGridBuilder::box>},
    {"character", checkedShopRecord<readCharacter>},
    {"food", checkedShopRecord<readFoodMastery>},
    {"foodData", checkedShopRecord<readFoodDataMastery>},
    {"achieve", checkedShopRecord<readAchieve>},
    {"social_box", checkedShopRecord<readFriendSocialBox>},
};

void readFriendRecords(Game& game, std::string_view text) {
    ShopRecordLoop loop{game, ShopGridBuilder(game, ShopReading::friendVisit)};
    applyShopRules(loop, text, kFriendRules);
    const int skipped = loop.skipped + loop.grid.skipped();
    if (skipped > 0)
        engine::log("friend shop: %d record(s) skipped: outside the shop or naming nothing",
                    skipped);
}

// A friend's shop is titled with the friend's name from the list, a stranger's with the
// shop name of the text.
void showTitle(Game& game) {
    if (game.isFriend == 1 && game.friends) {
        for (const Friend* entry : *game.friends) {
            if (entry->id == game.friendId) {
                game.friendCafeName = entry->name;
                break;
            }
        }
    }
    if (game.cafeNameLabel) game.cafeNameLabel->setString(game.friendCafeName);
}

// As the own shop is placed, but the 1136-wide screen centres the shop as the 960-wide one
// does, in points of two pixels.
engine::Point friendWorldPosition(const Game& game) {
    const int W = game.screenWidth;
    const int H = game.screenHeight;
    if (W == kWideNarrowScreen) return {static_cast<float>(W - 500), static_cast<float>(H - 560)};
    return worldNodePosition(W, H, game.isLargeScreen);
}

void placeMap(Game& game) {
    engine::Sprite* world = game.mapLayer;
    if (!world) return;
    world->setScale(game.uiScale);
    world->setPosition(friendWorldPosition(game));
}

}  // namespace

void Game::loadFriendData(std::string text) {
    isFriend = 0;
    tearDownShop(*this);
    friendCafeName.clear();

    if (const std::optional<int> side = shopTextSide(text)) {
        mapSizeX = *side;
        mapSizeY = *side;
    }
    readFriendRecords(*this, text);

    showTitle(*this);
    nextLevelExp = nextLevelExpOf(*this, level);
    markOccupiedCells(*this);
    placeStaff(*this, ShopReading::friendVisit);
    linkTableChair();
    if (isFriend == 1 && tutorialStep == 0) friendVisitCheck();
    if (expandButton1) expandButton1->setVisible(false);
    if (expandButton2) expandButton2->setVisible(false);
    placeMap(*this);
    if (isFriendListOpen) friendListRunAction();
}
