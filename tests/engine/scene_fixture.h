// A running scene on a 960 x 640 view, stepped at 20 fps, torn down after each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/base/autorelease_pool.h"
#include "engine/scene/scene.h"

namespace enginetest {

class SceneFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        // The director is shared, so it is reset first to drop what an earlier test left in it.
        engine::Director& director = engine::Director::shared();
        director.reset();
        engine::View::shared().setFrameSize(960, 640);
        director.setView(&engine::View::shared());
        director.setAnimationInterval(kFrame);
        scene = engine::Scene::create();
        director.runWithScene(scene.get());
    }

    void TearDown() override {
        // Released before the reset, so that this reference does not keep the scene alive through
        // it.
        scene.reset();
        engine::Director::shared().reset();
    }

    engine::Director& director() { return engine::Director::shared(); }
    // Virtual time moves only by these explicit steps: frames(20) is one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().step(kFrame);
    }

    engine::RefPtr<engine::Scene> scene;
};

}  // namespace enginetest
