// Resets every process-wide piece the start-up touches and drives the start-up chain in
// virtual time, up to the login and through the save poll.
#include "testkit/game_world.h"

#include <cmath>
#include <optional>

#include "app/game.h"
#include "app/game_status.h"
#include "app/host_probe.h"
#include "app/qv_util.h"
#include "app/renderer.h"
#include "bridge/bridge_values.h"
#include "bridge/natives.h"
#include "engine/app/director.h"
#include "engine/app/engine_reset.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"

namespace testkit {

namespace {

// Bounds the wait for the login step to 100 frames, 5 s of virtual time, so a stalled chain ends
// in a null result instead of a hang.
constexpr int kChainFrameLimit = 100;
constexpr int kPollFrameLimit = 40;

}  // namespace

// The folders are read before the reset and set after it, so nothing the reset does to them can
// reach the saved paths or the new ones.
CleanWorld::CleanWorld(const std::string& writable, const std::string& assets) {
    engine::FileUtils& files = engine::FileUtils::shared();
    savedWritablePath_ = files.writablePath();
    savedAssetRoot_ = files.assetRoot();
    resetWorld();
    files.setWritablePath(writable);
    files.setAssetRoot(assets);
    engine::Clock::place(kWorldStartTime);
}

// The saved folders go back last, after the reset, for the same reason.
CleanWorld::~CleanWorld() {
    resetWorld();
    engine::Clock::useRealClock();
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(savedWritablePath_);
    files.setAssetRoot(savedAssetRoot_);
}

// Nested instances must end in reverse order, since each one restores the path it found when it
// was built.
DownloadFolder::DownloadFolder(const std::string& writable) {
    QvUtil& util = *GameStatus::sharedObject()->util;
    saved_ = util.writablePath;
    util.writablePath = writable;
}

DownloadFolder::~DownloadFolder() {
    GameStatus::sharedObject()->util->writablePath = saved_;
}

void resetWorld() {
    engine::resetEngine();
    resetBridgeValues();
}

void resetDownloadStatus() {
    GameStatus* status = GameStatus::sharedObject();
    status->totalBytes = 0;
    status->downloadedBytes = 0;
    status->downloadList->removeAll();
}

Game* launchGame(int width, int height) {
    rendererNativeInit(width, height);
    engine::Director::shared().setClockFollowsTime(true);
    return runningGame();
}

void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(kFrameSeconds);
}

void stepSeconds(double seconds) {
    // Rounding matters because 0.05f is slightly above 0.05: 1.0 / 0.05f is just under 20 and
    // truncation would lose a frame. A time of 0.02 s steps no frame.
    stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// The folder must end with "/", as the names are appended directly. The chain stops at the first
// failure, so a Korean file already written stays when the English one fails.
bool installCatalogue(const std::string& writable, std::string_view korean,
                      std::string_view english) {
    engine::FileUtils& files = engine::FileUtils::shared();
    return files.makeDirs(writable + "data") &&
           files.write(writable + "data/dataKO.plist", korean) &&
           files.write(writable + "data/dataEN.plist", english);
}

bool installSampleCatalogue(const std::string& writable) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::optional<std::string> korean =
        files.read(TL_SOURCE_DIR "/assets/catalogue/dataKO.plist");
    const std::optional<std::string> english =
        files.read(TL_SOURCE_DIR "/assets/catalogue/dataEN.plist");
    // Both files are read before either is written, so an unreadable sample leaves the folder
    // untouched.
    return korean && english && installCatalogue(writable, *korean, *english);
}

Game* launchToLogin(const std::string& language, int width, int height) {
    // The language and versions are posted before the launch, so they are in place when the
    // start-up runs; a refused post means no launch at all.
    if (!postNative("nativeSetLang", language) || !postNative("nativeSetCurVersion", "1.0") ||
        !postNative("nativeSetNewVersion", "1.0")) {
        return nullptr;
    }
    Game* game = launchGame(width, height);
    if (!game) return nullptr;
    // Straight to the catalogue, as when the installed items are current.
    game->unschedule(&Game::UpdateCheckForItem);
    game->initData();
    // The condition is tested before each frame, so no further frame is stepped once the login
    // step is found scheduled.
    for (int i = 0; i < kChainFrameLimit && !game->isScheduled(&Game::qvmReadyLogin); ++i)
        stepFrames(1);
    // The loop also ends at its frame limit, so this second test tells a ready login from a
    // stalled chain.
    if (!game->isScheduled(&Game::qvmReadyLogin)) return nullptr;
    game->unschedule(&Game::qvmReadyLogin);
    return game;
}

// The answer is posted before the request starts, so the poll can find it from its first frame. A
// refused post returns with no request made, and nothing tells the caller.
void loadSaveAnswer(Game& game, const std::string& answer) {
    if (!postNative("nativeLoadData", answer)) return;
    game.readyLoadData();
    // Ends when the game unschedules its poll, or after 40 frames, 2 s of virtual time.
    for (int i = 0; i < kPollFrameLimit && game.isScheduled(&Game::loadData); ++i) stepFrames(1);
}

}  // namespace testkit
