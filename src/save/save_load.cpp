// Loading the player's save after the login: the wait for Java's answer, the new player's
// shop, the settings and the record loop before the shop set-up, then the music that ends
// the start-up. An answer that holds no shop builds nothing and is asked for again.
#include <optional>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "save/new_player_text.h"
#include "save/shop_reader.h"
#include "save/shop_setup.h"

namespace {

constexpr float kPollSeconds = 1.0f;
constexpr float kRetrySeconds = 5.0f;
constexpr const char* kNoData = "no_data";
constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.7f;
constexpr const char* kMemberPhotoFrame = "image/ui/popup/friend_character_1_small.png";
constexpr const char* kLoginKey = "isLogin";

template <typename T>
void ensureList(engine::RefPtr<engine::Array<T>>& list) {
    if (!list) list = engine::makeRef<engine::Array<T>>();
}

// The player's switches; one never stored counts as on.
struct Switch {
    const char* key;
    bool Game::*flag;
};
constexpr Switch kSwitches[] = {
    {"isBgm", &Game::isBgm},
    {"isSound", &Game::isSound},
    {"isHeartNoti", &Game::isHeartNoti},
    {"isCookNoti", &Game::isCookNoti},
    {"isContestNoti", &Game::isContestNoti},
};

void readSwitches(Game& game) {
    engine::SettingsStore& store = *game.userDefault;
    for (const Switch& s : kSwitches) {
        game.*s.flag = store.getString(s.key, "").empty() ? true : store.getBool(s.key, false);
    }
}

void storeNewPlayerSwitches(Game& game) {
    engine::SettingsStore& store = *game.userDefault;
    for (const Switch& s : kSwitches) store.setBool(s.key, game.*s.flag);
    store.setBool(kLoginKey, true);
}

void resetTransientState(Game& game) {
    game.isFriendCafe = false;
    game.guestCount = 0;
    game.isPaying = false;
    game.isPresentPaying = false;
    game.isInvitePending = false;
    game.isSocialActionPending = false;
    game.isApplyNoti = 1;
    game.isStealNoti = 1;
}

void showMemberPhoto(Game& game) {
    if (game.memberProfileImg.empty()) return;
    engine::RefPtr<engine::Sprite> photo = engine::Sprite::create(kMemberPhotoFrame);
    GameStatus::sharedObject()->util->qvmProfileImage(photo.get(), game.memberProfileImg,
                                                      game.memberId);
    if (game.profileButton) game.profileButton->setNormalImage(photo.get());
}

}  // namespace

void Game::readyLoadData() {
    startLoadData();
    schedule(&Game::loadData, kPollSeconds);
}

void Game::loadData(float /*dt*/) {
    // The answer stays posted until it is refused, so a later poll finds the same text.
    dataText = getLoadData();
    if (dataText.empty()) return;
    unschedule(&Game::loadData);

    const bool isNewPlayer = dataText == kNoData;
    const std::optional<int> mapSize =
        isNewPlayer ? shopTextMapSize(kNewPlayerText) : shopTextMapSize(dataText);
    if (!mapSize) {
        // "serverError", or an answer that is no shop: the loading screen stays, nothing is
        // built or saved over, and Java is asked again after a while.
        java_doDataErrorAlert();
        clearLoadData();
        dataText.clear();
        handOver(*this, &Game::readyLoadData, kRetrySeconds);
        return;
    }

    readSwitches(*this);
    resetTransientState(*this);
    if (loadingBar) loadingBar->setPercentage(30);

    // The shop is built afresh; the storage, presents and friends are appended to, and the
    // set-up makes the staff and the other lists.
    boxes = engine::makeRef<engine::Array<Box>>();
    // An object left on the edit panel belongs to the shop that goes.
    editBox = nullptr;
    newsList = engine::makeRef<engine::Array<News>>();
    chef = nullptr;
    ensureList(storageItems);
    ensureList(presentItems);
    ensureList(friends);
    profileID = 0;
    showMemberPhoto(*this);

    if (isNewPlayer) {
        storeNewPlayerSwitches(*this);
        dataText = kNewPlayerText;
    }
    cafeName = translate("Tamber Lodge");
    mapSizeX = *mapSize;
    mapSizeY = *mapSize;
    readShopRecords(*this, dataText);
    isShopLoaded = true;
    setUpShop(*this);
}

void Game::loadBgMusic() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (isBgm) audio.playMusic(kMainMusic, true);
    audio.setMusicVolume(kMusicVolume);
    audio.setEffectsVolume(kEffectsVolume);
    if (loadingBar) loadingBar->setPercentage(100);
    handOver(*this, &Game::startGame, kLastHandOverSeconds);
}
