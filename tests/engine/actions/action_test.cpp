// Action timing at 20 fps, exact end values, and actions that tear down their node.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene_fixture.h"

namespace {

using engine::Call;
using engine::Delay;
using engine::Node;
using engine::Point;
using engine::RefPtr;
using engine::Sequence;
using enginetest::SceneFixture;

// A record a call can carry, counting how many are alive.
struct Record : engine::Ref {
    // The counter belongs to the test and has to outlive the record, whose destructor writes to
    // it.
    explicit Record(int* alive) : alive(alive) { ++*alive; }
    ~Record() override { --*alive; }
    int* alive;
    int stage = 0;
};

class ActionTest : public SceneFixture {
  protected:
    // The scene holds the node as its parent, and the returned pointer is a second hold; once the
    // test lets go of it, removal from the scene can destroy the node.
    RefPtr<Node> addNode() {
        auto node = Node::create();
        scene->addChild(node.get());
        return node;
    }
};

TEST_F(ActionTest, ShortDelayThenCallLandsOnTheNextFrame) {
    // Started between frames, from a timer, and from another call: each fires on
    // the frame after the one it was started in.
    auto node = addNode();
    std::vector<uint64_t> fired;
    // Each call builds a new sequence, so the hand-overs are independent actions that share only
    // the list of frames.
    auto handOver = [&] {
        return Sequence::create(Delay::create(0.01f),
                                Call::create([&] { fired.push_back(director().frameCount()); }));
    };
    node->runAction(handOver());  // between frames 0 and 1: fires in 1
    frames(2);
    node->scheduleCallback(
        "start",
        [&](float) {
            node->runAction(handOver());  // inside frame 3's timers: fires in 4
            // With an interval of 0 the timer would run again in frame 4 and add another
            // hand-over, so it removes itself after one call.
            node->unscheduleCallback("start");
        },
        0);
    frames(2);
    // Between frames 4 and 5, and again inside frame 5's actions: fires in 6.
    node->runAction(Sequence::create(Delay::create(0.01f), Call::create([&] {
                                         // This call fires in frame 5 and records it, then starts
                                         // the hand-over that records frame 6.
                                         fired.push_back(director().frameCount());
                                         node->runAction(handOver());
                                     })));
    // The last call is due in frame 6; the frames up to 8 would reveal a call that fired twice.
    frames(4);
    EXPECT_EQ(fired, (std::vector<uint64_t>{1, 4, 5, 6}));
}

TEST_F(ActionTest, ZeroDelayFromACallRunsOnTheNextFrame) {
    auto node = addNode();
    std::vector<uint64_t> fired;
    // A std::function is used because the lambda has to refer to itself; it is captured by
    // reference and so must live until the last call has run.
    std::function<void()> again = [&] {
        fired.push_back(director().frameCount());
        // The third call starts nothing, so the chain ends by itself.
        if (fired.size() < 3)
            node->runAction(Sequence::create(Delay::create(0), Call::create(again)));
    };
    node->runAction(Sequence::create(Delay::create(0.01f), Call::create(again)));
    frames(6);
    // If a zero delay could finish in the frame it was started in, all three calls would record
    // frame 1.
    EXPECT_EQ(fired, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(ActionTest, DelaysEndOnTheFrameTheirTimeIsReached) {
    struct Case {
        float delay;
        uint64_t frame;
    };
    // 0.3 s is 6 frames even though 0.05f summed six times is not 0.3f.
    const Case cases[] = {{0.01f, 1}, {0.05f, 1}, {0.06f, 2}, {0.3f, 6}, {1.5f, 30}, {4.0f, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        auto node = addNode();
        // The director keeps counting from case to case, so each result is measured from its own
        // start.
        uint64_t start = director().frameCount();
        uint64_t firedAt = 0;
        node->runAction(Sequence::create(Delay::create(c.delay),
                                         Call::create([&] { firedAt = director().frameCount(); })));
        // Two spare frames let a late call record its real frame, which makes the failure message
        // useful.
        frames(static_cast<int>(c.frame) + 2);
        EXPECT_EQ(firedAt - start, c.frame);
    }
}

TEST_F(ActionTest, MovesEndExactlyOnTheirTargets) {
    struct Case {
        const char* name;
        RefPtr<engine::FiniteTimeAction> action;
        Point end;
    };
    // Fractional start values make rounding errors visible if a move adds up small steps instead
    // of setting its end value.
    const Point start(13.3f, -7.1f);
    const Case cases[] = {
        {"MoveTo", engine::MoveTo::create(0.3f, Point(250.7f, 470.1f)), Point(250.7f, 470.1f)},
        {"MoveTo odd time", engine::MoveTo::create(0.23f, Point(-1, 2)), Point(-1, 2)},
        {"MoveBy", engine::MoveBy::create(0.5f, Point(0, 50)), start + Point(0, 50)},
        {"JumpBy", engine::JumpBy::create(0.3f, Point(-20, -30), 70, 1), start + Point(-20, -30)},
        {"JumpBy 2 hops", engine::JumpBy::create(0.3f, Point(50, -20), 20, 2),
         start + Point(50, -20)},
        {"JumpBy in place", engine::JumpBy::create(30.0f, Point(0, 0), 30, 50), start},
        {"BezierBy",
         engine::BezierBy::create(0.5f, Point(-100, 200), Point(300, 400), Point(80, 90)),
         start + Point(80, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = addNode();
        node->setPosition(start);
        node->runAction(c.action.get());
        // The duration is rounded up to whole frames with one to spare: 0.23 s is 4.6 frames, so
        // 5, and 6 are run. The case still holds the action, so its duration can be read after the
        // node has taken it.
        frames(static_cast<int>(std::ceil(c.action->duration() / kFrame)) + 1);
        // Compared with EXPECT_EQ and not with a tolerance, because a move must finish on its
        // target.
        EXPECT_EQ(node->position(), c.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, JumpRisesAndComesBackDown) {
    auto node = addNode();
    node->runAction(engine::JumpBy::create(1.0f, Point(0, 0), 70, 1));
    float highest = 0;
    // The jump lasts 20 frames and peaks halfway, so frame 10 samples the full height of 70.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        highest = std::max(highest, node->position().y);
    }
    EXPECT_NEAR(highest, 70, 0.01);
    EXPECT_EQ(node->position(), Point(0, 0));
}

TEST_F(ActionTest, RotateAndFadesEndOnTheirValues) {
    auto node = addNode();
    node->setRotation(10);
    node->runAction(engine::RotateBy::create(0.03f, -20));
    // The turn takes 0.03 s and is over within the first frame: 10 - 20 gives -10.
    frames(2);
    EXPECT_EQ(node->rotation(), -10);

    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(0.5f));
    // Five of the ten frames bring the opacity to about half of 255, near 127; the wide bounds
    // leave room for rounding.
    frames(5);
    EXPECT_GT(node->opacity(), 100);
    EXPECT_LT(node->opacity(), 155);
    frames(5);
    EXPECT_EQ(node->opacity(), 255);
    node->runAction(engine::FadeOut::create(0.3f));
    // 0.3 s is exactly 6 frames, so the fade has to end on 0 with no frame to spare.
    frames(6);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionTest, EaseOutRunsAheadThenEndsOnTheTarget) {
    auto eased = addNode();
    auto plain = addNode();
    eased->runAction(engine::EaseOut::create(engine::RotateBy::create(6.0f, 5400), 6.0f));
    plain->runAction(engine::RotateBy::create(6.0f, 5400));
    // After 1 s of 6 the plain turn stands at 900 degrees, so the eased one must be past 1800.
    frames(20);
    EXPECT_GT(eased->rotation(), plain->rotation() * 2);
    // These frames complete the 120 of the whole 6 s, where the easing must land on the same end
    // value.
    frames(100);
    EXPECT_EQ(eased->rotation(), 5400);
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible);
        auto star = addNode();
        star->setVisible(startVisible);
        star->runAction(engine::Blink::create(5.0f, 5));
        // Changes are counted, not states. A visible star hides at 0, 1, 2, 3 and 4 s. A hidden
        // one is already hidden at the start, so its hides come at 1, 2, 3 and 4 s and once more
        // when the last frame restores it. Both give five.
        int hides = 0;
        int shows = 0;
        bool was = star->isVisible();
        for (int i = 0; i < 100; ++i) {
            frames(1);
            if (was && !star->isVisible()) ++hides;
            if (!was && star->isVisible()) ++shows;
            was = star->isVisible();
        }
        // Hidden for the first half of each second, shown for the second half; the
        // last frame puts back what was there.
        EXPECT_EQ(hides, 5);
        EXPECT_EQ(shows, 5);
        EXPECT_EQ(star->isVisible(), startVisible);
        EXPECT_EQ(star->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, StoppedBlinkRestoresVisibilityToo) {
    // A star blinking when the count changes again: stopping and re-blinking must
    // not leave it hidden.
    auto star = addNode();
    star->runAction(engine::Blink::create(5.0f, 5));
    // 0.25 s lies within the first half second, in which the blink hides the star.
    frames(5);
    // An ASSERT, since the stop below proves nothing unless the star is hidden at this point.
    ASSERT_FALSE(star->isVisible());
    star->stopAllActions();
    EXPECT_TRUE(star->isVisible());
    star->runAction(engine::Blink::create(5.0f, 5));
    // The blink takes 100 frames, so one more makes sure it has ended. Had the stop left the star
    // hidden, the second blink would have taken that as the state to restore.
    frames(101);
    EXPECT_TRUE(star->isVisible());
}

TEST_F(ActionTest, RepeatForeverOfASequenceKeepsItsBeat) {
    // The level-up wobble: Delay 0.2, RotateBy, Delay 0.2, RotateBy back, forever.
    auto light = addNode();
    std::vector<uint64_t> cycles;
    std::vector<float> angles;
    uint64_t start = director().frameCount();
    auto wobble = engine::RepeatForever::create(Sequence::create(
        Delay::create(0.2f), engine::RotateBy::create(0.03f, -20), Delay::create(0.2f),
        engine::RotateBy::create(0.03f, 20), Call::create([&] {
            // Frames are stored relative to the start, so the expected values can be worked out
            // from the cycle length alone.
            cycles.push_back(director().frameCount() - start);
            angles.push_back(light->rotation());
        })));
    light->runAction(wobble);
    // 10 / 0.46 is 21.7, which gives 21 whole passes and an unfinished one.
    frames(200);  // 10 s of 0.46 s cycles
    // The first pass needs 9.2 frames and so ends in frame 10; the fifth needs exactly 46. The
    // small amount subtracted in the check keeps a rounding error from pushing such an exact value
    // up to 47.
    ASSERT_EQ(cycles.size(), 21u);
    EXPECT_EQ(wobble->passes(), 21);
    // The left-over time of each pass goes into the next: pass n ends at ceil(0.46 n / 0.05).
    for (size_t i = 0; i < cycles.size(); ++i)
        EXPECT_EQ(cycles[i], static_cast<uint64_t>(std::ceil(0.46 * (i + 1) / 0.05 - 1e-6)));
    // Each pass turns by -20 and back by 20, so the angle read at its end must be exactly 0, with
    // no drift over the passes.
    EXPECT_EQ(angles, std::vector<float>(21, 0.0f));
    // The repeat has no end, so it still counts as running.
    EXPECT_EQ(light->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SequenceRunsInstantStepsInOrderEvenInOneFrame) {
    auto node = addNode();
    std::vector<int> stages;
    auto stage = [&](int n) {
        return Call::withData([&](Node*, int s) { stages.push_back(s); }, n);
    };
    // The two delays add up to 0.033 s, less than one frame of 0.05 s, so time left over from the
    // first delay must flow into the second.
    node->runAction(Sequence::create(stage(1), stage(2), Delay::create(0.01f), stage(3),
                                     Delay::create(0.023f), stage(4), stage(5)));
    frames(1);
    // Steps 4 and 5 would be missing if each delay used up a whole frame.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ActionTest, SpawnRunsSideBySideAndEndsWithTheLongest) {
    auto layer = addNode();
    auto child = Node::create();
    layer->addChild(child.get());
    bool called = false;
    layer->runAction(
        Sequence::create(engine::Spawn::create(engine::MoveBy::create(0.5f, Point(0, 50)),
                                               engine::FadeOut::create(0.5f), Delay::create(0.2f)),
                         Call::create([&] { called = true; })));
    // Halfway through the spawn the 0.2 s delay has already ended, yet the call must wait for the
    // longest action.
    frames(5);
    EXPECT_EQ(layer->position().y, 25);
    EXPECT_FALSE(called);
    frames(5);
    EXPECT_TRUE(called);
    EXPECT_EQ(layer->position(), Point(0, 50));
    EXPECT_EQ(layer->opacity(), 0);
    // The child runs no action of its own; what it displays follows the opacity of its parent.
    EXPECT_EQ(child->displayedOpacity(), 0);
}

TEST_F(ActionTest, RepeatRunsItsActionNTimes) {
    auto arrow = addNode();
    int swings = 0;
    arrow->runAction(
        engine::Repeat::create(Sequence::create(engine::MoveBy::create(0.3f, Point(30, 0)),
                                                engine::MoveBy::create(0.3f, Point(-30, 0)),
                                                Call::create([&] { ++swings; })),
                               30));
    // One swing takes 0.6 s or 12 frames, so 30 swings take 360. At frame 359 the last one must
    // still be open, which shows that no time is gained or lost over the repeats.
    frames(359);
    EXPECT_EQ(swings, 29);
    frames(1);
    EXPECT_EQ(swings, 30);
    EXPECT_EQ(arrow->position(), Point(0, 0));
    EXPECT_EQ(arrow->numberOfRunningActions(), 0u);

    int calls = 0;
    // An action without duration could repeat without end or stop after one call; exactly three
    // are expected here.
    arrow->runAction(engine::Repeat::create(Call::create([&] { ++calls; }), 3));
    frames(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RemovingANodeStopsItsActions) {
    auto node = addNode();
    bool fired = false;
    node->runAction(Sequence::create(Delay::create(1.0f), Call::create([&] { fired = true; })));
    node->runAction(engine::MoveBy::create(1.0f, Point(100, 0)));
    // A quarter of a second leaves both actions unfinished, so the removal has something to stop.
    frames(5);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->removeFromParent();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The node returns to the scene to show that the removal ended its actions and did not merely
    // pause them.
    scene->addChild(node.get());
    // 40 frames are 2 s, well past the 1 s at which the call would have fired and the move
    // finished.
    frames(40);
    EXPECT_FALSE(fired);
    EXPECT_LT(node->position().x, 100);
}

TEST_F(ActionTest, RemovingANodeWithoutCleanupPausesItsActions) {
    auto node = addNode();
    node->runAction(engine::MoveBy::create(1.0f, Point(100, 0)));
    frames(10);
    // Passing false skips the clean-up, so the move stays attached to the node while it is outside
    // the scene.
    node->removeFromParent(false);
    frames(40);
    // The move made 10 of its 20 frames before the removal; the 40 frames spent outside do not
    // count.
    EXPECT_EQ(node->position().x, 50);
    scene->addChild(node.get());
    // The remaining 10 frames take the node from 50 to 100, so the move went on where it had
    // stopped.
    frames(10);
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(ActionTest, CallCarryingARecordKeepsItAliveUntilItRuns) {
    int alive = 0;
    auto node = addNode();
    Record* seen = nullptr;
    int seenStage = -1;
    {
        // This pointer ends with the block, well before the call runs.
        auto guest = engine::makeRef<Record>(&alive);
        guest->stage = 7;
        node->runAction(Sequence::create(Delay::create(0.5f), Call::withRecord(
                                                                  [&](Node*, engine::Ref* r) {
                                                                      seen =
                                                                          static_cast<Record*>(r);
                                                                      // The stage is copied because the record is gone by
                                                                      // the time the test checks it; the pointer must not
                                                                      // be followed after the call.
                                                                      seenStage = seen->stage;
                                                                      EXPECT_EQ(alive, 1);
                                                                  },
                                                                  guest.get())));
    }
    EXPECT_EQ(alive, 1);  // only the pending call holds it now
    frames(10);
    EXPECT_EQ(seenStage, 7);
    EXPECT_EQ(alive, 0);  // released with the finished action
}

TEST_F(ActionTest, RecordOfAStoppedCallIsReleased) {
    int alive = 0;
    auto node = addNode();
    bool ran = false;
    node->runAction(Sequence::create(Delay::create(1.0f),
                                     Call::withRecord([&](Node*, engine::Ref*) { ran = true; },
                                                      engine::makeRef<Record>(&alive).get())));
    // The temporary pointer ended with the statement above, so the waiting call is the only
    // holder.
    EXPECT_EQ(alive, 1);
    // The removal cleans up the actions and so frees the record at once, long before the delay of
    // 1 s is over.
    node->removeFromParent();
    EXPECT_EQ(alive, 0);
    frames(30);
    EXPECT_FALSE(ran);
}

// The game calls member functions of its layer, with a stage or a record.
class Stages : public engine::Layer {
  public:
    void next(Node* node, int stage) {
        // The node passed in is the one running the action, which here is the layer itself.
        EXPECT_EQ(node, this);
        stages.push_back(stage);
    }
    // Takes the record by its own type, so the test covers a call whose parameter is not the base
    // Ref.
    void withRecord(Node*, Record* r) { stages.push_back(r->stage); }
    // The -1 marks a call without a datum in the list.
    void plain() { stages.push_back(-1); }
    std::vector<int> stages;
};

TEST_F(ActionTest, MemberCallsGetTheNodeAndTheirDatum) {
    int alive = 0;
    auto game = engine::makeRef<Stages>();
    scene->addChild(game.get());
    auto record = engine::makeRef<Record>(&alive);
    record->stage = 42;
    game->runAction(
        Sequence::create(Call::withData(game.get(), &Stages::next, 10), Delay::create(0.2f),
                         Call::withData(game.get(), &Stages::next, 12),
                         Call::withRecord(game.get(), &Stages::withRecord, record.get()),
                         Call::create(game.get(), &Stages::plain)));
    // From here on only the pending call keeps the record alive.
    record.reset();
    // The delay of 0.2 s ends in frame 4, and the three calls behind it follow in that same frame
    // in the order given.
    frames(5);
    EXPECT_EQ(game->stages, (std::vector<int>{10, 12, 42, -1}));
    EXPECT_EQ(alive, 0);
}

TEST_F(ActionTest, CallThatRemovesItsOwnNodeIsSafe) {
    int alive = 0;
    int after = 0;
    {
        auto drop = addNode();
        // The drop is held only by its parent; the call removes it with clean-up,
        // which destroys it once its actions are done running.
        drop->runAction(Sequence::create(
            Delay::create(0.1f), Call::withNode([](Node* n) { n->removeFromParent(); }),
            Call::create([&] { ++after; }), engine::MoveBy::create(0.5f, Point(1, 1))));
        // This call is instant, so its record must be released whether the action finishes or is
        // removed with the node.
        drop->runAction(
            Call::withRecord([](Node*, engine::Ref*) {}, engine::makeRef<Record>(&alive).get()));
        drop->runAction(engine::RepeatForever::create(
            Sequence::create(Delay::create(0.05f), Call::create([&] { ++after; }))));
    }
    // Frame 1 ends the repeat's first delay of 0.05 s, while the removal waits for 0.1 s, in frame
    // 2.
    frames(1);
    int before = after;
    // Frame 2 removes the node. Neither the rest of the same sequence nor the repeat's second
    // pass, due in that frame too, may still count.
    frames(10);
    EXPECT_EQ(before, 1);      // the repeat's first pass, before the removal
    EXPECT_EQ(after, before);  // nothing of the node's actions ran after it
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(alive, 0);
    // The total covers all nodes, so an action left behind by the destroyed node would show up
    // here.
    EXPECT_EQ(director().actionManager().totalActionCount(), 0u);
}

TEST_F(ActionTest, CallMayStopItsNodesOtherActionsAndStartNewOnes) {
    auto drop = addNode();
    bool moved = false;
    drop->runAction(engine::MoveBy::create(1.0f, Point(100, 0)));
    drop->runAction(Sequence::create(Delay::create(0.1f), Call::withNode([&](Node* n) {
                                         // This also stops the sequence that is making the call,
                                         // so the action manager must cope with an action ended
                                         // from inside itself.
                                         n->stopAllActions();
                                         n->runAction(engine::MoveTo::create(0.1f, Point(-5, -5)));
                                     })));
    // The call runs in frame 2. In frame 3 only the new move may be left, so a count of 2 would
    // mean that the first move survived.
    frames(3);
    EXPECT_EQ(drop->numberOfRunningActions(), 1u);
    // The new move needs frames 3 and 4 for its 0.1 s, which leaves one to spare.
    frames(2);
    moved = drop->position() == Point(-5, -5);
    EXPECT_TRUE(moved);
}

TEST_F(ActionTest, ActionKeptByTheGameOutlivesItsNodeSafely) {
    // The test keeps its own hold on the blink, so the action lives on after the node.
    auto blink = engine::Blink::create(5.0f, 5);
    {
        auto star = addNode();
        star->runAction(blink);
        frames(3);
        // The scene gives up the node here and the local pointer ends with the block, so the node
        // is destroyed while its blink is still under way.
        scene->removeAllChildren(false);  // gone without clean-up
    }
    // The action must have forgotten its node, or stopping it below would try to restore the
    // visibility of a destroyed object.
    EXPECT_EQ(blink->target(), nullptr);
    EXPECT_FALSE(blink->isStarted());
    blink->stop();
    // Further frames check that the manager no longer steps the action.
    frames(2);
}

TEST_F(ActionTest, ActionsByTag) {
    auto node = addNode();
    auto move = engine::MoveBy::create(1.0f, Point(10, 0));
    move->setTag(5);
    node->runAction(move);
    // A second action without the tag shows that stopping by tag leaves the others running.
    node->runAction(Delay::create(1.0f));
    EXPECT_EQ(node->actionByTag(5), move.get());
    node->stopActionByTag(5);
    // The tag must no longer be found right after the stop, without waiting for a frame.
    EXPECT_EQ(node->actionByTag(5), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

}  // namespace
