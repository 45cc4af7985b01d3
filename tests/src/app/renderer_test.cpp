// Surface creation: the first starts the engine and the one game, later ones only recover.
#include "app/renderer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/base/test_counters.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "testkit/game_fixture.h"

namespace {

using RendererTest = testkit::GameFixture;

// Drives the renderer's surface, frame and touch entry points and reads the outcome from the
// engine's shared objects and counters. A launch has to come first, because frames do nothing
// until a surface exists. After that, a further surface call must leave the scene and game
// untouched, and touches wait in between until a frame delivers them.
TEST_F(RendererTest, FirstSurfaceStartsTheEngineWithOneGameLayer) {
    engine::Director& director = engine::Director::shared();
    // The director is shared, so a view that was already set would let the later checks pass
    // without this launch having done the work.
    ASSERT_FALSE(director.hasView());

    Game* game = launch(1280, 720);

    ASSERT_NE(game, nullptr);
    EXPECT_EQ(director.view(), &engine::View::shared());
    EXPECT_EQ(engine::View::shared().frameSize(), engine::Size(1280, 720));
    EXPECT_DOUBLE_EQ(director.animationInterval(), 0.05);
    EXPECT_EQ(director.projection(), engine::Projection::TwoD);
    EXPECT_FALSE(director.depthTest());
    EXPECT_TRUE(engine::Texture::pvrImagesHavePremultipliedAlpha());
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_EQ(director.runningScene()->childCount(), 1u);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(game->isTouchEnabled());
    EXPECT_FALSE(game->isAccelerometerEnabled());
    EXPECT_FALSE(game->isKeypadEnabled());
    // The dispatcher is asked about the handler base of Game, whose address may differ from that
    // of the Game object itself.
    EXPECT_TRUE(director.touchDispatcher().hasHandler(
        static_cast<const engine::StandardTouchHandler*>(game)));
}

TEST_F(RendererTest, LaterSurfaceReloadsTexturesAndKeepsTheGame) {
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    stepSeconds(1.0);
    game->tickCount = 7;  // stands for state the game has built up
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = director.runningScene();
    size_t layerChildren = game->childCount();
    // Read after the launch, so the check below measures only what the second surface adds,
    // whatever the first one counted.
    int reloads = engine::testCounters().textureCacheReloads;

    // Calls the entry point directly while the game is already running, which is the path a later
    // surface takes.
    rendererNativeInit(960, 640);
    stepSeconds(0.5);

    EXPECT_EQ(engine::testCounters().textureCacheReloads, reloads + 1);
    // Compared with a plain 1, not a difference, so the launch itself must not have counted a
    // restore.
    EXPECT_EQ(engine::testCounters().drawStateRestores, 1);
    EXPECT_EQ(director.runningScene(), scene);
    EXPECT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(this->game(), game);
    EXPECT_EQ(game->tickCount, 7);
    EXPECT_EQ(game->childCount(), layerChildren);
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));
}

TEST_F(RendererTest, FramesStepTheDirectorOnceTheSurfaceExists) {
    engine::Director& director = engine::Director::shared();
    rendererFrame(0.05f);  // no surface yet: nothing runs
    EXPECT_EQ(director.frameCount(), 0u);

    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 10; ++i) rendererFrame(0.05f);

    // Exactly ten: neither the frame before the surface nor the launch itself may count.
    EXPECT_EQ(director.frameCount(), 10u);
    // Ten steps of 0.05 make 0.5, with a tolerance because 0.05f has no exact binary value.
    EXPECT_NEAR(director.totalTime(), 0.5, 1e-6);
}

// Sees what the dispatcher hands to the layers.
class TouchProbe : public engine::StandardTouchHandler {
  public:
    // Copies the id and location instead of keeping the pointers, so the later checks don't depend
    // on the Touch objects outliving the call.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        for (engine::Touch* t : touches) began.push_back({t->id(), t->location()});
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        for (engine::Touch* t : touches) ended.push_back({t->id(), t->location()});
    }
    std::vector<std::pair<int, engine::Point>> began, ended;
};

TEST_F(RendererTest, TouchesArriveInPointsFromTheBottomLeftAtTheNextFrame) {
    ASSERT_NE(launch(960, 640), nullptr);
    TouchProbe probe;
    engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
    touches.addStandardHandler(&probe, -1000);

    rendererTouches(TouchPhase::Began, {{3, {100, 40}}, {4, {960, 640}}});
    EXPECT_TRUE(probe.began.empty());  // held until the frame
    rendererFrame(0.05f);
    rendererTouches(TouchPhase::Ended, {{3, {110, 50}}});
    rendererFrame(0.05f);
    // The probe is a local registered by address, so it is taken out before the ASSERT lines,
    // which can leave the test early.
    touches.removeHandler(&probe);

    ASSERT_EQ(probe.began.size(), 2u);
    EXPECT_EQ(probe.began[0].first, 3);
    // The surface is 640 high and input y runs down from the top, so 40 becomes 640 - 40 = 600
    // while x stays 100.
    EXPECT_EQ(probe.began[0].second, engine::Point(100, 600));
    EXPECT_EQ(probe.began[1].second, engine::Point(960, 0));
    // Only touch 3 was lifted; touch 4 is still down and must not show up here.
    ASSERT_EQ(probe.ended.size(), 1u);
    EXPECT_EQ(probe.ended[0].second, engine::Point(110, 590));
}

}  // namespace
