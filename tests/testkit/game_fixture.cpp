// Resets every process-wide piece the start-up touches, so tests can launch the game anew.
#include "testkit/game_fixture.h"

#include <cmath>

#include "app/host_probe.h"
#include "app/renderer.h"
#include "bridge/bridge_values.h"
#include "engine/app/director.h"
#include "engine/app/engine_reset.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"

namespace testkit {

void GameFixture::SetUp() {
    engine::FileUtils& files = engine::FileUtils::shared();
    savedWritablePath_ = files.writablePath();
    savedAssetRoot_ = files.assetRoot();
    resetWorld();
    files.setWritablePath(writable.path());
    files.setAssetRoot(assets.path());
    engine::Clock::place(kStartTime);
}

void GameFixture::TearDown() {
    resetWorld();
    engine::Clock::useRealClock();
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(savedWritablePath_);
    files.setAssetRoot(savedAssetRoot_);
}

void GameFixture::resetWorld() {
    engine::resetEngine();
    resetBridgeValues();
}

Game* GameFixture::launch(int width, int height) {
    rendererNativeInit(width, height);
    engine::Director::shared().setClockFollowsTime(true);
    return game();
}

Game* GameFixture::game() const {
    return runningGame();
}

void GameFixture::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void GameFixture::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(kFrame);
}

}  // namespace testkit
