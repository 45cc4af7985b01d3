// The return home from a friend's shop: the friend's shop taken down, the own shop rebuilt
// from the text kept when the visit began, the social text's friends and part-timers applied,
// and the grids, staff and map layer put back as the own shop needs them.
#include <optional>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "bridge/java_requests.h"
#include "cafe/cafe_screen.h"
#include "cafe/status_bar.h"
#include "data/built_in_friend.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_reader.h"
#include "save/shop_setup.h"
#include "save/shop_teardown.h"

namespace {

constexpr const char* kServerError = "serverError";
constexpr const char* kDataKey = "data";
constexpr const char* kCafeNameKey = "cafeName";
constexpr const char* kDefaultPhoto = "image/ui/popup/profile_1_74.jpg";

void leaveFriendMode(Game& game) {
    game.isFriend = 0;
    if (game.socialCountBar) game.socialCountBar->setVisible(false);
    if (game.newsList) {
        game.newsList->removeAll();
    } else {
        game.newsList = engine::makeRef<engine::Array<News>>();
    }
}

void restartFriendList(Game& game) {
    if (game.friends) {
        game.friends->removeAll();
    } else {
        game.friends = engine::makeRef<engine::Array<Friend>>();
    }
    appendBuiltInFriend(game);
}

std::string storedText(const Game& game, const char* key) {
    return game.userDefault ? game.userDefault->getString(key, "") : "";
}

// The copy taken when the visit began; the store is read only without one.
std::string ownShopText(Game& game) {
    std::optional<std::string> kept = std::move(game.homeShopText);
    game.homeShopText.reset();
    return kept ? *kept : storedText(game, kDataKey);
}

void showOwnPhoto(Game& game) {
    if (!game.profileButton) return;
    engine::RefPtr<engine::Sprite> photo = engine::Sprite::create(kDefaultPhoto);
    if (!game.memberProfileImg.empty()) {
        QvUtil& util = *GameStatus::sharedObject()->util;
        // A photo read from the file before would hide the fresh download.
        engine::TextureCache::shared().removeTextureForKey(util.writablePath + "profile/" +
                                                           game.memberId + ".jpg");
        util.qvmProfileImage(photo.get(), game.memberProfileImg, game.memberId);
    }
    game.profileButton->setNormalImage(photo.get());
}

// False when the text is no shop: nothing of it is applied.
bool applyOwnRecords(Game& game) {
    const std::optional<int> mapSize = shopTextMapSize(game.dataText);
    if (!mapSize) return false;
    game.mapSizeX = *mapSize;
    game.mapSizeY = *mapSize;
    readShopRecords(game, game.dataText, ShopReading::returnHome);
    return true;
}

void putMapLayerBack(Game& game) {
    engine::Sprite* world = game.mapLayer;
    if (!world) return;
    world->setScale(game.uiScale);
    world->setPosition(worldNodePosition(game.screenWidth, game.screenHeight, game.isLargeScreen));
}

}  // namespace

void Game::reloadData() {
    leaveFriendMode(*this);
    tearDownShop(*this);
    restartFriendList(*this);

    dataText = ownShopText(*this);
    bool alerted = false;
    if (loadSocialText == kServerError) {
        loadSocialText.clear();
        java_doDataErrorAlert();
        alerted = true;
    }
    showOwnPhoto(*this);

    // A text that is no shop builds nothing, and nothing may be saved over the player's
    // shop until one has been rebuilt.
    isShopLoaded = applyOwnRecords(*this);
    if (!isShopLoaded && !alerted) java_doDataErrorAlert();
    if (!loadSocialText.empty()) readSocialReturn(*this, loadSocialText);

    cafeName = storedText(*this, kCafeNameKey);
    if (cafeNameLabel) cafeNameLabel->setString(cafeName);
    nextLevelExp = nextLevelExpOf(*this, level);

    markOccupiedCells(*this);
    placeStaff(*this, ShopReading::returnHome);
    linkTableChair();
    setCoinAndCash();
    if (expandButton1) expandButton1->setVisible(mapSizeX < kGridSide);
    if (expandButton2) expandButton2->setVisible(mapSizeY < kGridSide);
    putMapLayerBack(*this);
    if (isFriendListOpen) friendListRunAction();
}
