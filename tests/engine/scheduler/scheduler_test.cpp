// Timer beats at 20 fps, and timers that change the schedule from inside a call.
#include "engine/scheduler/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene_fixture.h"

namespace {

using enginetest::SceneFixture;

// A game-like layer with member-function timers.
class Poller : public engine::Layer {
  public:
    // Stores the number of the frame in which the call came; the first step after a reset is frame
    // 1.
    void tick(float) { ticks.push_back(engine::Director::shared().frameCount()); }
    void poll(float) {
        ++polls;
        // Removes the timer from inside its own call, which the scheduler has to survive.
        if (polls == stopAfter) unschedule(&Poller::poll);
    }
    std::vector<uint64_t> ticks;
    int polls = 0;
    int stopAfter = 3;
};

using SchedulerTest = SceneFixture;

TEST_F(SchedulerTest, IntervalFiresOneIntervalLaterThenOnTheBeat) {
    struct Case {
        float interval;
        std::vector<uint64_t> frames;
    };
    // At 0.05 s per frame, 0.5 s is 10 frames and 1 s is 20. The first call comes after a full
    // interval, not at once.
    const Case cases[] = {
        {0.5f, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {1.0f, {20, 40, 60, 80, 100}},
        {0.0f, {}},  // every frame, checked below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // `ticks` holds absolute frame numbers, so each case needs the counter back at its start
        // and a fresh running scene.
        director().reset();
        SetUp();
        auto layer = engine::makeRef<Poller>();
        scene->addChild(layer.get());
        layer->schedule(&Poller::tick, c.interval);
        frames(100);
        // The empty list stands for a call in each of the 100 frames, starting with the first.
        if (c.interval == 0) {
            ASSERT_EQ(layer->ticks.size(), 100u);
            EXPECT_EQ(layer->ticks.front(), 1u);
        } else {
            EXPECT_EQ(layer->ticks, c.frames);
        }
    }
}

TEST_F(SchedulerTest, FirstCallTimesAreExactVirtualSeconds) {
    auto layer = engine::makeRef<Poller>();
    scene->addChild(layer.get());
    std::vector<double> times;
    layer->scheduleCallback(
        "t", [&](float) { times.push_back(director().totalTime()); }, 0.5f);
    frames(100);
    ASSERT_EQ(times.size(), 10u);
    // The tolerance is needed because 0.05 has no exact binary form and the frame times are added
    // up.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.5 * (i + 1), 1e-6);
}

TEST_F(SchedulerTest, TimerMadeDuringAFrameCountsFromThatFrame) {
    auto layer = engine::makeRef<Poller>();
    scene->addChild(layer.get());
    frames(3);
    // Scheduled from inside frame 4's timers: the first call is ten frames on.
    layer->scheduleCallback(
        "later",
        [&](float) {
            layer->schedule(&Poller::tick, 0.5f);
            // Unschedules itself, so that `tick` is scheduled just once, in frame 4.
            layer->unscheduleCallback("later");
        },
        0);
    frames(20);
    ASSERT_FALSE(layer->ticks.empty());
    // 4 + 10 = 14. Counting from the last finished frame would give 13.
    EXPECT_EQ(layer->ticks.front(), 14u);
}

TEST_F(SchedulerTest, UnschedulingItselfInsideTheCallbackIsSafe) {
    auto layer = engine::makeRef<Poller>();
    scene->addChild(layer.get());
    layer->schedule(&Poller::poll, 1.0f);
    layer->schedule(&Poller::tick, 1.0f);
    // Ten seconds, enough for ten calls of each timer. `poll` stops itself at the third, and
    // `tick` must still get all ten.
    frames(200);
    EXPECT_EQ(layer->polls, 3);
    EXPECT_FALSE(layer->isScheduled(&Poller::poll));
    // The other timer of the same target keeps going.
    EXPECT_TRUE(layer->isScheduled(&Poller::tick));
    EXPECT_EQ(layer->ticks.size(), 10u);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleOthersOrDestroyItsTarget) {
    auto keeper = engine::makeRef<Poller>();
    scene->addChild(keeper.get());
    int doomedCalls = 0;
    int laterCalls = 0;
    {
        auto doomed = engine::Node::create();
        scene->addChild(doomed.get());
        // Captured by value below, because the locals of this block are gone when the timers run
        // in frame 10. The scene is then the node's only owner, so the removal destroys it during
        // the callback.
        engine::Node* raw = doomed.get();
        // First timer: removes the other node with clean-up; it is destroyed right
        // there, while its own timer is still queued behind in this frame.
        keeper->scheduleCallback(
            "kill",
            [&, raw](float) {
                raw->removeFromParent();
                keeper->unscheduleCallback("kill");
            },
            0.5f);
        raw->scheduleCallback(
            "doomed", [&](float) { ++doomedCalls; }, 0.5f);
        keeper->scheduleCallback(
            "later", [&](float) { ++laterCalls; }, 0.5f);
    }
    frames(30);
    EXPECT_EQ(doomedCalls, 0);
    // Calls at frames 10, 20 and 30: the one in the frame of the destruction must not be lost
    // either.
    EXPECT_EQ(laterCalls, 3);
}

TEST_F(SchedulerTest, NodeTimersWaitWhileTheNodeIsOutsideTheRunningScene) {
    auto layer = engine::makeRef<Poller>();
    layer->schedule(&Poller::tick, 0.5f);
    // A whole second passes without a call, because the layer is not yet in the scene; the
    // interval starts to count once it is added.
    frames(20);
    EXPECT_TRUE(layer->ticks.empty());
    scene->addChild(layer.get());
    frames(10);
    EXPECT_EQ(layer->ticks.size(), 1u);
    layer->removeFromParent(false);  // no clean-up: paused, not forgotten
    frames(20);
    EXPECT_EQ(layer->ticks.size(), 1u);
    // Back in the scene, the paused timer goes on without a new schedule() call and fires after
    // ten more frames.
    scene->addChild(layer.get());
    frames(10);
    EXPECT_EQ(layer->ticks.size(), 2u);
    layer->removeFromParent();  // clean-up unschedules
    scene->addChild(layer.get());
    frames(20);
    EXPECT_EQ(layer->ticks.size(), 2u);
}

TEST_F(SchedulerTest, LongFrameCallsOnceAndKeepsTheBeat) {
    auto layer = engine::makeRef<Poller>();
    scene->addChild(layer.get());
    layer->schedule(&Poller::tick, 0.5f);
    // Three beats pass within this one step, yet the callback runs once; the missed beats are not
    // made up for.
    director().step(1.75f);  // 3.5 intervals
    EXPECT_EQ(layer->ticks.size(), 1u);
    frames(5);  // 0.25 s left over + 0.25 s
    EXPECT_EQ(layer->ticks.size(), 2u);
}

TEST_F(SchedulerTest, RescheduleChangesTheIntervalOnly) {
    auto layer = engine::makeRef<Poller>();
    scene->addChild(layer.get());
    layer->schedule(&Poller::tick, 0.5f);
    // The same method on the same target is the same key, so this replaces the interval instead of
    // adding a timer. Two seconds then give two calls; a leftover 0.5 s timer would add four more.
    layer->schedule(&Poller::tick, 1.0f);
    EXPECT_EQ(director().scheduler().scheduledCount(layer.get()), 1u);
    frames(40);
    EXPECT_EQ(layer->ticks.size(), 2u);
}

TEST(ScheduleKey, MethodsAndNamesAreDistinctKeys) {
    auto tick = engine::ScheduleKey::of(&Poller::tick);
    EXPECT_EQ(tick, engine::ScheduleKey::of(&Poller::tick));
    EXPECT_FALSE(tick == engine::ScheduleKey::of(&Poller::poll));
    // A method and a text name stay different keys even when they are spelled alike.
    EXPECT_FALSE(tick == engine::ScheduleKey("tick"));
    EXPECT_EQ(engine::ScheduleKey("tick"), engine::ScheduleKey(std::string("tick")));
}

}  // namespace
