// The scene tree: drawing order, removal and clean-up, cascading opacity,
// coordinate conversion and a leak check of a whole scene's life.
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/platform/log.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene_fixture.h"

namespace {

using engine::Node;
using engine::Point;
using engine::RefPtr;
using enginetest::SceneFixture;

// Counts live instances and records the drawing order.
class Probe : public Node {
  public:
    // `alive` points to a counter outside the probe and must outlive it, because the destructor
    // writes through it. Null for either pointer switches that kind of recording off. The
    // parameter `name` has been moved from by the time the body runs, so the body must not read
    // it.
    Probe(std::string name, int* alive, std::vector<std::string>* drawn = nullptr)
        : name(std::move(name)), alive(alive), drawn(drawn) {
        if (alive) ++*alive;
    }
    ~Probe() override {
        if (alive) --*alive;
    }
    // Probes of one tree share a single `drawn` list, so the list ends up holding the order in
    // which visit() reached them.
    void draw() override {
        if (drawn) drawn->push_back(name);
    }
    // Calls the base version first, as onExit does too; the counter only adds to the node's own
    // work and must not replace it.
    void onEnter() override {
        Node::onEnter();
        ++enters;
    }
    void onExit() override {
        Node::onExit();
        ++exits;
    }
    std::string name;
    int* alive;
    std::vector<std::string>* drawn;
    int enters = 0;
    int exits = 0;
};

// Reads the order in which the parent keeps its children. The cast is unchecked, so every child of
// `parent` must be a Probe.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (Node* child : parent.children()) out.push_back(static_cast<Probe*>(child)->name);
    return out;
}

using NodeTest = SceneFixture;

TEST_F(NodeTest, ChildrenGoByZThenByInsertionOrder) {
    auto parent = Node::create();
    struct Add {
        const char* name;
        int z;
    };
    // The z values are mixed so that both rules matter: sorting by z gives the groups -1, 0 and
    // 10, and inside each group the letters keep the order in which they were added.
    const Add adds[] = {{"a", 0}, {"b", 10}, {"c", 0}, {"d", -1}, {"e", 10}, {"f", 0}, {"g", -1}};
    for (const Add& add : adds)
        parent->addChild(engine::makeRef<Probe>(add.name, nullptr).get(), add.z);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "g", "a", "c", "f", "b", "e"}));

    // Reordering puts a child behind its new equal-z siblings.
    parent->reorderChild(parent->children()[2], 10);  // "a"
    // "a" leaves index 2 and lands behind "b" and "e", although it was added before both of them.
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "g", "c", "f", "b", "e", "a"}));
    // "b" is at index 4 after the first move. Going from z 10 to 0 puts it behind "f", which is
    // index 4 again, so the names stay the same and only its zOrder proves the change.
    parent->reorderChild(parent->children()[4], 0);  // "b"
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"d", "g", "c", "f", "b", "e", "a"}));
    EXPECT_EQ(parent->children()[4]->zOrder(), 0);
}

TEST_F(NodeTest, VisitDrawsNegativeZBehindTheParentAndSkipsHiddenBranches) {
    std::vector<std::string> drawn;
    auto root = engine::makeRef<Probe>("root", nullptr, &drawn);
    auto tray = engine::makeRef<Probe>("tray", nullptr, &drawn);
    auto plate = engine::makeRef<Probe>("plate", nullptr, &drawn);
    auto hidden = engine::makeRef<Probe>("hidden", nullptr, &drawn);
    // This child is itself visible, so its absence from the result shows that hiding a node skips
    // the whole branch below it.
    hidden->addChild(engine::makeRef<Probe>("under-hidden", nullptr, &drawn).get());
    hidden->setVisible(false);
    // Added in the order 1, -1, 0, so the expected drawing order cannot come from insertion order.
    // Without the hidden flag, "hidden" at z 0 would be drawn between "root" and "plate".
    root->addChild(plate.get(), 1);
    root->addChild(tray.get(), -1);
    root->addChild(hidden.get(), 0);
    root->visit();
    EXPECT_EQ(drawn, (std::vector<std::string>{"tray", "root", "plate"}));
}

TEST_F(NodeTest, Defaults) {
    auto node = Node::create();
    EXPECT_EQ(node->tag(), -1);
    EXPECT_EQ(node->anchorPoint(), Point(0, 0));
    EXPECT_EQ(node->scale(), 1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->color(), engine::Color3B(255, 255, 255));
    EXPECT_STREQ(node->kind(), "node");
    EXPECT_STREQ(engine::Layer::create()->kind(), "layer");
    EXPECT_STREQ(engine::Scene::create()->kind(), "scene");
    // Equals the frame size that the fixture gives the view.
    EXPECT_EQ(engine::Layer::create()->contentSize(), engine::Size(960, 640));
}

TEST_F(NodeTest, TagsAndRemoval) {
    int alive = 0;
    auto parent = Node::create();
    // The temporary reference dies at the end of the statement, so the parent is the sole owner
    // and `alive` drops as soon as the child is removed, with no pool drain in between.
    parent->addChild(engine::makeRef<Probe>("one", &alive).get(), 0, 1);
    parent->addChild(engine::makeRef<Probe>("two", &alive).get(), 0, 2);
    parent->addChild(engine::makeRef<Probe>("three", &alive).get());
    ASSERT_EQ(alive, 3);  // held by the parent only
    EXPECT_EQ(static_cast<Probe*>(parent->childByTag(2))->name, "two");
    EXPECT_EQ(parent->childByTag(9), nullptr);
    // -1 is the tag of a node that was given none, here "three", and the lookup treats it like any
    // other number.
    EXPECT_EQ(parent->childByTag(-1)->tag(), -1);

    parent->removeChildByTag(1);
    EXPECT_EQ(alive, 2);
    // The child loses its last reference inside its own call, so the pointer from childByTag must
    // not be used after it.
    parent->childByTag(2)->removeFromParent();
    EXPECT_EQ(alive, 1);
    parent->removeAllChildren();
    EXPECT_EQ(alive, 0);
    parent->removeChildByTag(7);  // nothing there: no effect
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(NodeTest, RefusesASecondParentAndCycles) {
    auto a = Node::create();
    auto b = Node::create();
    auto c = Node::create();
    a->addChild(b.get());
    b->addChild(c.get());
    // Each of the three refused calls must log exactly one line and leave the tree as it was.
    engine::LogCapture log;
    c->addChild(a.get());  // would make a loop
    a->addChild(a.get());
    // Adding does not move a node between parents: `b` stays under `a`, and the scene stays empty.
    scene->addChild(b.get());  // b has a parent already
    EXPECT_EQ(log.count(), 3u);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_EQ(c->childCount(), 0u);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeTest, RunningStateFollowsTheRunningScene) {
    auto parent = engine::makeRef<Probe>("parent", nullptr);
    auto child = engine::makeRef<Probe>("child", nullptr);
    parent->addChild(child.get());
    EXPECT_FALSE(child->isRunning());
    // Entering the scene passes down the branch, so the child that was attached beforehand starts
    // running too.
    scene->addChild(parent.get());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->enters, 1);
    auto late = engine::makeRef<Probe>("late", nullptr);
    // The parent is already running here, so the new child is entered at once rather than on a
    // later frame.
    child->addChild(late.get());
    EXPECT_TRUE(late->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(child->exits, 1);
}

TEST_F(NodeTest, CleanupReachesTheWholeBranch) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child.get());
    scene->addChild(parent.get());
    int ticks = 0;
    // Interval 0 means one call per frame, so the two frames below give two ticks.
    child->scheduleCallback(
        "t", [&](float) { ++ticks; }, 0);
    child->runAction(engine::MoveBy::create(1, Point(10, 0)));
    frames(2);
    // The default removal cleans up, and it must reach `child`, which is not the node being
    // removed.
    parent->removeFromParent();
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isCallbackScheduled("t"));
    // Going back into the scene separates forgetting from pausing: a timer that was only paused
    // would tick twice more here and bring the count to 4.
    scene->addChild(parent.get());
    frames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, OpacityCascadesThroughContainersButNotColourLayers) {
    auto floating = Node::create();  // a floating amount: icon and digits
    auto icon = Node::create();
    auto digit = Node::create();
    floating->addChild(icon.get());
    icon->addChild(digit.get());
    digit->setOpacity(200);
    // The displayed opacity is the node's own times the displayed opacity of its parent, over 255.
    // The icon gets 255 * 128 / 255 = 128 and passes that on to the digit. The nodes' own values
    // stay untouched.
    floating->setOpacity(128);
    EXPECT_EQ(icon->opacity(), 255);
    EXPECT_EQ(icon->displayedOpacity(), 128);
    EXPECT_EQ(digit->displayedOpacity(), 100);  // 200 * 128 / 255

    auto late = Node::create();
    // A node added later takes over the parent's factor at once, without another setOpacity on the
    // parent.
    floating->addChild(late.get());
    EXPECT_EQ(late->displayedOpacity(), 128);
    late->removeFromParent();
    // Set again after leaving the parent; the displayed value must now be free of the old factor
    // of 128.
    late->setOpacity(255);
    EXPECT_EQ(late->displayedOpacity(), 255);

    // The fourth component of the colour becomes the layer's own opacity. Neither that 100 nor the
    // black colour may reach the child, which still shows 255 and white.
    auto cover = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 100));
    auto onCover = Node::create();
    cover->addChild(onCover.get());
    EXPECT_EQ(cover->opacity(), 100);
    EXPECT_EQ(cover->color4(), engine::Color4B(0, 0, 0, 100));
    EXPECT_EQ(onCover->displayedOpacity(), 255);
    EXPECT_EQ(onCover->displayedColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(cover->contentSize(), engine::Size(960, 640));
}

TEST_F(NodeTest, ColourCascadesOnlyWhenAsked) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child.get());
    child->setColor(engine::Color3B(200, 100, 50));
    parent->setColor(engine::Color3B(128, 255, 0));
    EXPECT_EQ(child->displayedColor(), engine::Color3B(200, 100, 50));
    // Switching the cascade on updates children that are already there. Each channel is multiplied
    // and cut to a whole number: 200 * 128 / 255 = 100, 100 * 255 / 255 = 100, 50 * 0 / 255 = 0.
    parent->setCascadesColor(true);
    EXPECT_EQ(child->displayedColor(), engine::Color3B(100, 100, 0));
}

// `local` in the child's space and `world` name the same point, so one case checks the conversion
// in both directions. The child keeps its default anchor and has no rotation.
struct ConvertCase {
    const char* name;
    Point parentPosition;
    float parentScale;
    float parentRotation;
    Point parentAnchor;
    engine::Size parentSize;
    Point childPosition;
    float childScale;
    Point local;
    Point world;
};

TEST_F(NodeTest, ConvertsThroughScaledRotatedAndAnchoredParents) {
    // A child's point is scaled, moved by the child's position, taken relative to the parent's
    // anchor, then scaled, turned and moved by the parent. "scaled": 100 + 2 * (10 + 1) = 122.
    // "anchored": the anchor offset is (100, 50), which cancels the position. "all": 10 * 2 + 1325
    // - 1325 = 20, halved to 10, turned by 180 degrees to -10, and 480 - 10 = 470.
    const ConvertCase cases[] = {
        {"plain", {100, 50}, 1, 0, {0, 0}, {0, 0}, {10, 20}, 1, {1, 2}, {111, 72}},
        {"scaled", {100, 50}, 2, 0, {0, 0}, {0, 0}, {10, 20}, 1, {1, 2}, {122, 94}},
        // Clockwise 90: the child's +x goes to world -y.
        {"rotated", {100, 50}, 1, 90, {0, 0}, {0, 0}, {10, 0}, 1, {0, 0}, {100, 40}},
        {"anchored", {100, 50}, 1, 0, {0.5f, 0.5f}, {200, 100}, {0, 0}, 1, {0, 0}, {0, 0}},
        {"all",
         {480, 320},
         0.5f,
         180,
         {0.5f, 0.5f},
         {2650, 1500},
         {1325, 750},
         2,
         {10, 0},
         {470, 320}},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        parent->setAnchorPoint(c.parentAnchor);
        parent->setContentSize(c.parentSize);
        auto child = Node::create();
        child->setPosition(c.childPosition);
        child->setScale(c.childScale);
        parent->addChild(child.get());
        scene->addChild(parent.get());

        Point world = child->convertToWorldSpace(c.local);
        // Compared with a tolerance, because the rotated cases go through sines and cosines in
        // floating point.
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        Point back = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, BoundingBoxInTheParentsSpace) {
    auto node = Node::create();
    node->setContentSize(engine::Size(100, 40));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(Point(200, 100));
    // Half the size is taken from the position on each axis: 200 - 50 = 150 and 100 - 20 = 80. At
    // scale 2 the halves are 100 and 40, which gives (100, 60).
    EXPECT_EQ(node->boundingBox(), engine::Rect(150, 80, 100, 40));
    node->setScale(2);
    EXPECT_EQ(node->boundingBox(), engine::Rect(100, 60, 200, 80));
    node->setScale(1);
    node->setRotation(90);
    // A quarter turn swaps the sides around the anchor, so the halves become 20 and 50: 200 - 20 =
    // 180 and 100 - 50 = 50.
    engine::Rect r = node->boundingBox();
    EXPECT_NEAR(r.origin.x, 180, 1e-3);
    EXPECT_NEAR(r.origin.y, 50, 1e-3);
    EXPECT_NEAR(r.size.width, 40, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
}

TEST_F(NodeTest, ZeroScaleConvertsWithoutDividingByZero) {
    auto node = Node::create();
    node->setScale(0);
    scene->addChild(node.get());
    // A zero scale has no inverse, and dividing by it would give infinity or NaN. The test leaves
    // open which finite point comes back.
    Point p = node->convertToNodeSpace(Point(10, 10));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(NodeTest, PixelVariantsMatchPointsAtContentScaleOne) {
    auto node = Node::create();
    node->setPositionInPixels(Point(480, 320));
    EXPECT_EQ(node->position(), Point(480, 320));
    node->setContentSizeInPixels(engine::Size(960, 640));
    EXPECT_EQ(node->contentSize(), engine::Size(960, 640));
    EXPECT_EQ(node->contentSizeInPixels(), engine::Size(960, 640));
}

// A scene built with the things the game hangs on nodes, stepped and torn down.
TEST_F(NodeTest, BuiltAndTornDownSceneLeavesNothingAlive) {
    // A counted object that is not a node, so a record still held by some action shows up in the
    // same `alive` total as the probes.
    struct Record : engine::Ref {
        explicit Record(int* alive) : alive(alive) { ++*alive; }
        ~Record() override { --*alive; }
        int* alive;
    };
    int alive = 0;
    {
        auto game = engine::makeRef<Probe>("game", &alive);
        scene->addChild(game.get());
        // Each round adds six counted objects: the box, its four parts and the record inside its
        // action.
        for (int i = 0; i < 50; ++i) {
            auto box = engine::makeRef<Probe>("box", &alive);
            for (int j = 0; j < 4; ++j)
                box->addChild(engine::makeRef<Probe>("part", &alive).get(), j);
            game->addChild(box.get(), 100 + i, i);
            // This action does not end by itself, so its record is freed only when the action is
            // dropped.
            box->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::JumpBy::create(0.3f, Point(0, 0), 20, 1),
                engine::Call::withRecord([](Node*, engine::Ref*) {},
                                         engine::makeRef<Record>(&alive).get()))));
            box->scheduleCallback(
                "tick", [](float) {}, 0.5f);
        }
        // A pending call keeps a record; a node waiting in the pool; a detached node
        // holding a paused action.
        game->runAction(engine::Sequence::create(
            engine::Delay::create(100),
            engine::Call::withRecord([](Node*, engine::Ref*) {},
                                     engine::makeRef<Record>(&alive).get())));
        engine::makeAutoreleased<Probe>("pooled", &alive);
        auto loose = engine::makeRef<Probe>("loose", &alive);
        loose->runAction(engine::MoveBy::create(1, Point(1, 1)));
        // One second of virtual time, enough for each jump to repeat about three times and each
        // 0.5 s timer to fire.
        frames(20);
        // Takes away one box in the middle of its jump, so that cleaning up a single branch is
        // exercised apart from the final teardown.
        game->childByTag(3)->removeFromParent();
        frames(5);
    }
    // Shows that the objects outlive the local references; otherwise the zero below would prove
    // nothing about the teardown.
    EXPECT_GT(alive, 0);
    // The fixture's reference has to go first. While it lives, the reset cannot destroy the scene
    // and the count would stay above zero.
    scene.reset();
    director().reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(director().actionManager().totalActionCount(), 0u);
}

}  // namespace
