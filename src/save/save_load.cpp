// Loading the player's save after the login, and the music that ends the start-up. Until the
// save reader is in, the first answer gives an empty shop and the game starts on it.
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/progress_timer.h"

namespace {

constexpr float kPollSeconds = 1.0f;
constexpr const char* kServerError = "serverError";
constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.7f;

constexpr engine::Color4B kCoverColor(0, 0, 0, 100);

engine::ColorLayer* addCover(Game& game, int z) {
    engine::RefPtr<engine::ColorLayer> cover = engine::ColorLayer::create(kCoverColor);
    // The popup above it takes the touches; the cover only dims.
    cover->setTouchEnabled(false);
    cover->setVisible(false);
    game.addChild(cover.get(), z);
    return cover.get();
}

template <typename T>
void ensureList(engine::RefPtr<engine::Array<T>>& list) {
    if (!list) list = engine::makeRef<engine::Array<T>>();
}

}  // namespace

void Game::readyLoadData() {
    startLoadData();
    if (dataText == kServerError) {
        java_doDataErrorAlert();
        dataText.clear();
    }
    schedule(&Game::loadData, kPollSeconds);
}

void Game::loadData(float /*dt*/) {
    // Unlike the other answers, the save stays posted in the bridge.
    dataText = getLoadData();
    if (dataText.empty()) return;
    unschedule(&Game::loadData);

    // The shop is built afresh; the storage, presents and friends are appended to.
    boxes = engine::makeRef<engine::Array<Box>>();
    newsList = engine::makeRef<engine::Array<News>>();
    servers = engine::makeRef<engine::Array<Avatar>>();
    guests = engine::makeRef<engine::Array<Avatar>>();
    chef = nullptr;
    ensureList(storageItems);
    ensureList(presentItems);
    ensureList(friends);

    popupCover = addCover(*this, depth::kPopupCover);
    alertCover = addCover(*this, depth::kAlertCover);
    questCover = addCover(*this, depth::kQuestCover);
    sellInfoCover = addCover(*this, depth::kSellInfoCover);
    initAlertView();
    initConfirmView();

    tutorialStep = 0;
    loadingBar->setPercentage(70);
    handOver(*this, &Game::loadBgMusic);
}

void Game::loadBgMusic() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (isBgm) audio.playMusic(kMainMusic, true);
    audio.setMusicVolume(kMusicVolume);
    audio.setEffectsVolume(kEffectsVolume);
    loadingBar->setPercentage(100);
    handOver(*this, &Game::startGame, kLastHandOverSeconds);
}
