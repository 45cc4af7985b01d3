// A game started the way the platform starts it, on a clean process: the engine, caches,
// bridge and settings reset, fresh folders, and the director stepped in virtual time.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/log.h"
#include "testkit/game_world.h"
#include "testkit/java_recorder.h"
#include "testkit/temp_dir.h"

class Game;

namespace testkit {

class GameFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = kFrameSeconds;
    static constexpr double kStartTime = kWorldStartTime;

    void SetUp() override;
    void TearDown() override;

    // The renderer's surface creation with this size; the running Game layer, or null.
    Game* launch(int width = 960, int height = 640);
    // The Game layer of the running scene, or null.
    Game* game() const;
    // Frames of 0.05 s; the time is rounded to whole frames.
    void stepSeconds(double seconds);
    void stepFrames(int frames);

    TempDir writable;
    TempDir assets;
    JavaRecorder java;
    // Missing pictures are logged; the capture keeps the test output quiet and checkable.
    engine::LogCapture log;

  private:
    std::optional<CleanWorld> world_;
};

}  // namespace testkit
