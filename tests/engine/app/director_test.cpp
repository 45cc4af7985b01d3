// The director's frame order, window values and settings, and the application's start.
#include "engine/app/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/app/application.h"
#include "engine/app/view.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/test_counters.h"
#include "engine/platform/clock.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene_fixture.h"

namespace {

using enginetest::SceneFixture;
using Log = std::vector<std::string>;

class DirectorTest : public SceneFixture {};

// Logs from each of the frame's stages, and when the pool let go of its node.
class Recorder : public engine::Layer {
  public:
    // Touches must be enabled for the layer to be sent any, and the frame-order test relies on
    // receiving one.
    explicit Recorder(Log* log) : log(log) { setTouchEnabled(true); }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { log->push_back("touch"); }
    Log* log;
};

// Writes to the log when it is destroyed, so the entry marks the moment of the last release. The
// log must outlive the object.
struct Pooled : engine::Ref {
    explicit Pooled(Log* log) : log(log) {}
    ~Pooled() override { log->push_back("pool"); }
    Log* log;
};

TEST_F(DirectorTest, FrameRunsTouchesTimersActionsThenThePool) {
    Log log;
    auto layer = engine::makeRef<Recorder>(&log);
    scene->addChild(layer.get());
    // An interval of 0 makes the timer fire on each frame.
    layer->scheduleCallback(
        "timer", [&](float) { log.push_back("timer"); }, 0);
    // The delay is shorter than a 0.05 s frame, so a pass can end within one. The expected log has
    // a single "action", so the repeat runs one pass in that frame, though five delays of 0.01 s
    // would fit.
    layer->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(0.01f), engine::Call::create([&] { log.push_back("action"); }))));
    frames(1);  // the repeat's first pass ends in frame 1
    // Drops what the first frame logged, so the comparison below sees exactly one frame.
    log.clear();
    // The returned pointer is not kept, which leaves the pool as sole owner: the object dies when
    // the frame drains the pool.
    engine::makeAutoreleased<Pooled>(&log);
    director().touchDispatcher().touchesBegan({{1, {5, 5}}});
    frames(1);
    EXPECT_EQ(log, (Log{"touch", "timer", "action", "pool"}));
}

TEST_F(DirectorTest, CountsVirtualTimeAndFrames) {
    frames(100);
    // 100 frames of 0.05 s make 5 s. The comparison has a tolerance because 0.05 has no exact
    // binary form and the sum can drift.
    EXPECT_NEAR(director().totalTime(), 5.0, 1e-5);
    EXPECT_EQ(director().frameCount(), 100u);
    // One second is split into 1.0 / 0.05 = 20 frames, which takes the count from 100 to 120.
    director().advance(1.0);  // at the animation interval of 0.05 s
    EXPECT_EQ(director().frameCount(), 120u);
}

TEST_F(DirectorTest, PlacedClockFollowsVirtualTimeWhenAsked) {
    engine::Clock::place(1700000000.0);
    frames(10);
    // Ten frames have passed, but a placed clock stands still until it is told to follow.
    EXPECT_EQ(engine::Clock::time(), 1700000000);
    director().setClockFollowsTime(true);
    frames(30);
    // Only the 30 frames run since following began count: 1.5 s, read as one whole second here and
    // 500000 microseconds below.
    EXPECT_EQ(engine::Clock::time(), 1700000001);
    EXPECT_EQ(engine::Clock::timeOfDay().microseconds, 500000);
    // The clock is global, so a placed time would carry over into later tests.
    engine::Clock::useRealClock();
}

// Works on the shared director without the scene fixture, so it resets the director itself at both
// ends.
TEST(DirectorWindow, HighResolutionNeedsAViewAndKeepsTheSizes) {
    engine::Director& director = engine::Director::shared();
    director.reset();
    EXPECT_FALSE(director.hasView());
    // With no view the request is refused and the mode stays off.
    EXPECT_FALSE(director.enableHighResolution(true));
    EXPECT_FALSE(director.isHighResolution());

    engine::View::shared().setFrameSize(1600, 900);
    director.setView(&engine::View::shared());
    EXPECT_TRUE(director.hasView());
    EXPECT_TRUE(director.enableHighResolution(true));
    EXPECT_TRUE(director.isHighResolution());
    // The scale factor stays 1 in high resolution, so the sizes in points and in pixels are equal.
    EXPECT_EQ(director.contentScaleFactor(), 1);
    EXPECT_EQ(director.winSize(), engine::Size(1600, 900));
    EXPECT_EQ(director.winSizeInPixels(), engine::Size(1600, 900));
    // A wide screen switches it off again; the sizes read afterwards are the same.
    EXPECT_TRUE(director.enableHighResolution(false));
    EXPECT_FALSE(director.isHighResolution());
    // Counts the switch on and the switch off; the refused request made without a view is not
    // included.
    EXPECT_EQ(engine::testCounters().highResolutionSwitches, 2);
    EXPECT_EQ(director.winSizeInPixels(), engine::Size(1600, 900));
    director.reset();
}

TEST(DirectorWindow, DrawingSettingsAreStoredAndResetPutsThemBack) {
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setAnimationInterval(0.05);
    // This value, the depth test and the texture flag are set to the opposite of what reset gives,
    // so the checks at the end can tell that the reset took effect.
    director.setProjection(engine::Projection::TwoD);
    director.setDepthTest(false);
    engine::Texture::setPvrImagesHavePremultipliedAlpha(true);
    director.restoreDefaultDrawState();
    director.restoreDefaultDrawState();
    EXPECT_EQ(director.animationInterval(), 0.05);
    EXPECT_EQ(director.projection(), engine::Projection::TwoD);
    EXPECT_FALSE(director.depthTest());
    EXPECT_TRUE(engine::Texture::pvrImagesHavePremultipliedAlpha());
    EXPECT_EQ(engine::testCounters().drawStateRestores, 2);
    director.reset();
    EXPECT_EQ(director.projection(), engine::Projection::ThreeD);
    EXPECT_TRUE(director.depthTest());
    // The flag is static on Texture, yet the director's reset puts it back too.
    EXPECT_FALSE(engine::Texture::pvrImagesHavePremultipliedAlpha());
    EXPECT_EQ(engine::testCounters().drawStateRestores, 0);
}

TEST_F(DirectorTest, ReplacingTheSceneEndsTheOldOne) {
    auto layer = engine::Layer::create();
    scene->addChild(layer.get());
    int ticks = 0;
    layer->scheduleCallback(
        "t", [&](float) { ++ticks; }, 0);
    auto next = engine::Scene::create();
    director().runWithScene(next.get());
    EXPECT_EQ(director().runningScene(), next.get());
    // The old scene's nodes stop running within runWithScene itself, before another frame is run,
    // so the timer never ticks.
    EXPECT_FALSE(layer->isRunning());
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(next->contentSize(), engine::Size(960, 640));
}

// The application object the platform starts.
class Shop : public engine::Application {
  public:
    // Its result decides whether run() goes on: with initOk false, onLaunch is not reached.
    bool initInstance() override {
        log.push_back("init");
        return initOk;
    }
    // Sets up the director the way a starting application does and ends with a running scene. The
    // scene is kept in a field so that the test can compare it with the director's.
    bool onLaunch() override {
        log.push_back("launch");
        engine::Director& director = engine::Director::shared();
        director.setView(&engine::View::shared());
        director.setAnimationInterval(0.05);
        director.setProjection(engine::Projection::TwoD);
        scene = engine::Scene::create();
        director.runWithScene(scene.get());
        return true;
    }
    Log log;
    bool initOk = true;
    engine::RefPtr<engine::Scene> scene;
};

TEST(Application, RunInitialisesThenLaunches) {
    engine::Director::shared().reset();
    engine::View::shared().setFrameSize(800, 480);
    {
        // The inner block ends the lives of both applications, so the check after it can see the
        // instance cleared.
        Shop shop;
        EXPECT_EQ(engine::Application::instance(), &shop);
        Shop second;  // the first one made stays the application
        EXPECT_EQ(engine::Application::instance(), &shop);
        EXPECT_TRUE(shop.run());
        EXPECT_EQ(shop.log, (Log{"init", "launch"}));
        EXPECT_EQ(engine::Director::shared().runningScene(), shop.scene.get());
        // The window size comes from the view's frame size, set to 800 by 480 before the launch.
        EXPECT_EQ(engine::Director::shared().winSize(), engine::Size(800, 480));

        // An instance that is not the registered one can still be run. Its failed initialisation
        // makes run() return false, with no "launch" in its log.
        second.initOk = false;
        EXPECT_FALSE(second.run());
        EXPECT_EQ(second.log, (Log{"init"}));
        // Resets the director while the shop still exists, so no running scene is left for later
        // tests.
        engine::Director::shared().reset();
    }
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

}  // namespace
