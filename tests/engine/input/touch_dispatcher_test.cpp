// Touch delivery: menus by priority with swallowing, layers with the rest, pinches,
// handlers leaving mid-delivery, and the accelerometer.
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/scene_fixture.h"

namespace {

using engine::Point;
using engine::Touch;
using engine::TouchPoint;
using enginetest::SceneFixture;

using Log = std::vector<std::string>;

// A menu-like handler that claims touches inside its x range.
class Menu : public engine::TargetedTouchHandler {
  public:
    // The range includes both ends, and the default one takes in all touches used in these tests.
    // Tests that want a handler to be asked but to decline give it a range far from the touch.
    Menu(std::string name, Log* log, float minX = 0, float maxX = 10000)
        : name(std::move(name)), log(log), minX(minX), maxX(maxX) {}
    bool onTouchBegan(Touch* t) override {
        bool mine = t->location().x >= minX && t->location().x <= maxX;
        log->push_back(name + " began " + std::to_string(t->id()) + (mine ? " claimed" : ""));
        // Runs after the entry is logged and the answer is worked out, so a callback that changes
        // the set of handlers does not alter what this handler reports.
        if (onBegan) onBegan();
        return mine;
    }
    void onTouchMoved(Touch* t) override {
        log->push_back(name + " moved " + std::to_string(t->id()));
    }
    void onTouchEnded(Touch* t) override {
        // The entry is written first because the callback may delete this object, as the closing
        // popup does. No member may be used after onEnded returns.
        log->push_back(name + " ended " + std::to_string(t->id()));
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch* t) override {
        log->push_back(name + " cancelled " + std::to_string(t->id()));
    }
    std::string name;
    Log* log;
    float minX, maxX;
    std::function<void()> onBegan, onEnded;
};

// A game-like layer that records the touch sets it gets.
class Board : public engine::Layer {
  public:
    // Enabling touches here does not register the layer yet; it becomes a handler once it is added
    // to the running scene.
    explicit Board(Log* log) : log(log) { setTouchEnabled(true); }
    // Writes one line per delivery with the ids of the whole set, so "layer began 0 1" means two
    // touches came in one call, not in two.
    void record(const char* phase, const std::vector<Touch*>& touches) {
        std::string line = std::string("layer ") + phase;
        for (Touch* t : touches) line.append(" ").append(std::to_string(t->id()));
        log->push_back(line);
        // Holds references to the touches, so a test can still read their locations after the
        // delivery is over. Each delivery replaces the previous set.
        last.assign(touches.begin(), touches.end());
        // The conversion to std::string makes this compare the text; two plain character pointers
        // would be compared by address.
        if (phase == std::string("moved") && touches.size() == 2) {
            pinchBefore = touches[0]->previousLocation().distance(touches[1]->previousLocation());
            pinchAfter = touches[0]->location().distance(touches[1]->location());
        }
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { record("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { record("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { record("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { record("cancelled", t); }
    void onAccelerate(const engine::Acceleration& a) override { readings.push_back(a.x); }
    Log* log;
    std::vector<engine::RefPtr<Touch>> last;
    float pinchBefore = 0, pinchAfter = 0;
    std::vector<double> readings;
};

class TouchTest : public SceneFixture {
  protected:
    // Tests hand phases to the dispatcher and run a frame before they look at the log.
    engine::TouchDispatcher& touches() { return director().touchDispatcher(); }
    Log log;
};

TEST_F(TouchTest, MenusGoByPriorityThenByRegistration) {
    // All four ranges miss the touch at x 5, so nobody claims it and the log shows the full order
    // in which they are asked.
    Menu popup("popup", &log, 9000, 9000), first("first", &log, 9000, 9000),
        second("second", &log, 9000, 9000), late("late", &log, 9000, 9000);
    // Registration order is deliberately different from the expected order. Lower numbers are
    // asked first, so the popup at -130 leads although it was added last, and the two with equal
    // priority keep the order they were added in.
    touches().addTargetedHandler(&first, engine::kMenuHandlerPriority);
    touches().addTargetedHandler(&late, 0);
    touches().addTargetedHandler(&second, engine::kMenuHandlerPriority);
    touches().addTargetedHandler(&popup, -130);
    touches().touchesBegan({{1, {5, 5}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 1", "first began 1", "second began 1", "late began 1"}));
    EXPECT_EQ(touches().priorityOf(&popup), -130);
}

TEST_F(TouchTest, ClaimedTouchIsSwallowedThroughItsLastPhase) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    // The ranges overlap so that x 50 fits both menus, 300 only the second and 700 neither, which
    // gives the three outcomes tested below.
    Menu popup("popup", &log, 0, 100), menu("menu", &log, 0, 500);
    touches().addTargetedHandler(&menu, engine::kMenuHandlerPriority);
    touches().addTargetedHandler(&popup, -130);

    // All three phases are handed over before a single frame and must still arrive one by one and
    // in order. Once the popup claims the touch, neither the other menu nor the layer hears of it.
    touches().touchesBegan({{1, {50, 50}}});
    touches().touchesMoved({{1, {60, 50}}});
    touches().touchesEnded({{1, {60, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 1 claimed", "popup moved 1", "popup ended 1"}));

    log.clear();
    touches().touchesBegan({{2, {300, 50}}});
    touches().touchesEnded({{2, {300, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 2", "menu began 2 claimed", "menu ended 2"}));

    log.clear();
    // Nobody claims this touch, so it goes to the layer. The two menus that declined it get no
    // ended call.
    touches().touchesBegan({{3, {700, 50}}});
    touches().touchesEnded({{3, {700, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 3", "menu began 3", "layer began 3", "layer ended 3"}));
    EXPECT_EQ(touches().activeTouchCount(), 0u);
}

TEST_F(TouchTest, NonSwallowingClaimSharesTheTouch) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    Menu watcher("watcher", &log);
    // The false turns swallowing off: the claim still brings the handler the later phases, but the
    // layer gets them too, after the handler in each phase.
    touches().addTargetedHandler(&watcher, 0, false);
    touches().touchesBegan({{1, {5, 5}}});
    touches().touchesEnded({{1, {5, 5}}});
    frames(1);
    EXPECT_EQ(
        log, (Log{"watcher began 1 claimed", "layer began 1", "watcher ended 1", "layer ended 1"}));
}

TEST_F(TouchTest, PinchArrivesAsTwoTouchesWithPreviousLocations) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    Menu button("button", &log, 0, 50);  // a third finger on a button stays out of the pinch
    touches().addTargetedHandler(&button, engine::kMenuHandlerPriority);
    touches().touchesBegan({{0, {400, 300}}, {1, {500, 300}}, {2, {10, 10}}});
    // The first two fingers move from 100 apart (400 to 500) to 200 apart (350 to 550). The third
    // was claimed by the button at x 10, so its move goes there and the layer's set stays at two.
    touches().touchesMoved({{0, {350, 300}}, {1, {550, 300}}, {2, {12, 10}}});
    frames(1);
    EXPECT_EQ(log, (Log{"button began 0", "button began 1", "button began 2 claimed",
                        "layer began 0 1", "button moved 2", "layer moved 0 1"}));
    EXPECT_FLOAT_EQ(board->pinchBefore, 100);
    EXPECT_FLOAT_EQ(board->pinchAfter, 200);
    ASSERT_EQ(board->last.size(), 2u);
    // The delta is measured from the previous location, 350 - 400 = -50, while the start location
    // stays where the finger first came down. In view coordinates y is counted from the top of the
    // 640 high view: 640 - 300 = 340.
    EXPECT_EQ(board->last[0]->delta(), Point(-50, 0));
    EXPECT_EQ(board->last[0]->startLocation(), Point(400, 300));
    EXPECT_EQ(board->last[0]->locationInView(), Point(350, 340));  // origin top left
}

TEST_F(TouchTest, StrayPhasesOfUnknownTouchesAreIgnored) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    // Touch 4 never began, so its later phases have no record to belong to and are dropped. The
    // empty set must not reach the layer either, which would otherwise log a line without ids.
    touches().touchesMoved({{4, {1, 1}}});
    touches().touchesEnded({{4, {1, 1}}});
    touches().touchesBegan({});
    frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, HandlerMayRemoveItselfOrOthersDuringDelivery) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    // Owned through unique_ptr so that a handler can really be destroyed in the middle of a
    // delivery, not just unregistered.
    auto popup = std::make_unique<Menu>("popup", &log, 0, 100);
    auto below = std::make_unique<Menu>("below", &log, 0, 100);
    touches().addTargetedHandler(popup.get(), -130);
    touches().addTargetedHandler(below.get(), engine::kMenuHandlerPriority);
    // The close button: the popup's menu goes away inside its own ended handler.
    popup->onEnded = [&] {
        // Unregistering comes before the deletion, so the dispatcher is not left with a pointer to
        // a destroyed handler.
        touches().removeHandler(popup.get());
        popup.reset();
    };
    touches().touchesBegan({{1, {50, 50}}});
    touches().touchesEnded({{1, {50, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 1 claimed", "popup ended 1"}));
    EXPECT_TRUE(touches().hasHandler(below.get()));

    // A handler that removes the one after it while the touch begins.
    log.clear();
    // The touch at x 500 is outside this handler's range and would go on to the layer. The layer
    // was registered when the touch began but is switched off before its turn, so it must be
    // skipped.
    below->onBegan = [&] { board->setTouchEnabled(false); };
    touches().touchesBegan({{2, {500, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"below began 2"}));
}

TEST_F(TouchTest, SwallowedTouchStaysAwayFromLayersWhenItsMenuIsGone) {
    // A popup closing from a timer while a finger is still down on its button must
    // not turn the lifted finger into a tap on the map.
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    Menu popup("popup", &log);
    touches().addTargetedHandler(&popup, -130);
    touches().touchesBegan({{1, {50, 50}}});
    frames(1);
    // The layer is still registered when the finger lifts. The touch has to stay swallowed even
    // though the handler that claimed it is gone.
    touches().removeHandler(&popup);
    touches().touchesEnded({{1, {50, 50}}});
    frames(1);
    EXPECT_EQ(log, (Log{"popup began 1 claimed"}));
}

TEST_F(TouchTest, LayersTakeTouchesOnlyWhileRunningAndEnabled) {
    auto board = engine::makeRef<Board>(&log);
    // The cast selects the layer's standard touch handler base, which is the pointer it is
    // registered under. Before the layer joins the running scene it is enabled but not yet a
    // handler.
    EXPECT_FALSE(touches().hasHandler(static_cast<engine::StandardTouchHandler*>(board.get())));
    scene->addChild(board.get());
    EXPECT_TRUE(touches().hasHandler(static_cast<engine::StandardTouchHandler*>(board.get())));
    board->setTouchEnabled(false);
    EXPECT_FALSE(touches().hasHandler(static_cast<engine::StandardTouchHandler*>(board.get())));
    board->setTouchEnabled(true);
    // The local reference keeps the layer alive, so this shows that leaving the scene unregisters
    // it even without destruction.
    board->removeFromParent();
    EXPECT_FALSE(touches().hasHandler(static_cast<engine::StandardTouchHandler*>(board.get())));

    auto cover = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100));
    scene->addChild(cover.get());
    // A plain colour layer does not ask for touches by itself, so a dimming cover leaves them to
    // what lies below.
    EXPECT_FALSE(cover->isTouchEnabled());
    EXPECT_FALSE(touches().hasHandler(static_cast<engine::StandardTouchHandler*>(cover.get())));
}

TEST_F(TouchTest, DestroyedLayerLeavesNoHandlerBehind) {
    {
        auto board = engine::makeRef<Board>(&log);
        scene->addChild(board.get());
        // The scene lets go of the layer here and the block's end drops the test's own reference.
        // If a handler were left behind, the next touch would be delivered to a destroyed object.
        scene->removeAllChildren();
    }
    touches().touchesBegan({{1, {5, 5}}});
    frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, TouchesAreDeliveredBeforeTimersAndActions) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    // An interval of 0 runs the timer every frame, so the single frame below holds both the touch
    // and one timer call, and their order can be compared.
    board->scheduleCallback(
        "timer", [&](float) { log.push_back("timer"); }, 0);
    touches().touchesBegan({{1, {5, 5}}});
    frames(1);
    EXPECT_EQ(log, (Log{"layer began 1", "timer"}));
}

TEST_F(TouchTest, AccelerometerReachesEnabledRunningLayers) {
    auto board = engine::makeRef<Board>(&log);
    scene->addChild(board.get());
    auto& accelerometer = director().accelerometer();
    // Queued while the layer does not listen. This reading is discarded rather than kept, which is
    // why 0.1 is absent after the layer is enabled.
    accelerometer.queue({0.1, 0, 0, 1});
    frames(1);
    EXPECT_TRUE(board->readings.empty());
    board->setAccelerometerEnabled(true);
    // Two readings queued before one frame both arrive, in order, instead of being merged into the
    // latest.
    accelerometer.queue({0.2, 0, 0, 2});
    accelerometer.queue({0.3, 0, 0, 3});
    frames(1);
    EXPECT_EQ(board->readings, (std::vector<double>{0.2, 0.3}));
    board->removeFromParent();
    accelerometer.queue({0.4, 0, 0, 4});
    frames(1);
    EXPECT_EQ(board->readings.size(), 2u);
}

}  // namespace
