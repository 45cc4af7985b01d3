// Each test on a clean world of its own (testkit/game_world.h).
#include "testkit/game_fixture.h"

#include "app/host_probe.h"

namespace testkit {

void GameFixture::SetUp() {
    world_.emplace(writable.path(), assets.path());
}

void GameFixture::TearDown() {
    world_.reset();
}

Game* GameFixture::launch(int width, int height) {
    return launchGame(width, height);
}

Game* GameFixture::game() const {
    return runningGame();
}

void GameFixture::stepSeconds(double seconds) {
    testkit::stepSeconds(seconds);
}

void GameFixture::stepFrames(int frames) {
    testkit::stepFrames(frames);
}

}  // namespace testkit
