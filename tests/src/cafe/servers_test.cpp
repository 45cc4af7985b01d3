// A server's errand on the launched game with the placed clock and scripted draws: the pace
// of its steps, the tray, what it finds at the counter and at the table, and edit mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "visit_kit.h"

namespace {

// Common ground for the errand tests. start() opens the furnished shop and picks the server and
// the stocked counter, dispatched() brings a guest and waits for the server to set off, and
// standOn() places the server at rest. As the tests use them, server state 0 is at rest, 1 is on
// the way to a counter and 2 is carrying a dish to the table.
class ServerTest : public cafe_test::VisitFixture {
  protected:
    // The members are filled from fixed places in the shop text: the first server and the third
    // box. The kind check catches a changed shop text that moves the counter elsewhere. When the
    // shop does not start, both members stay empty.
    Game* start(const std::string& text = furnishedShop()) {
        Game* g = startFurnished(text);
        if (!g) return nullptr;
        server_ = g->servers->at(0);
        counter_ = g->boxes->at(2);
        EXPECT_EQ(counter_->kind, kBoxCounter);
        return g;
    }

    // A guest seated at the second table and the server sent on its way to the counter.
    engine::RefPtr<Avatar> dispatched(Game* g) {
        engine::RefPtr<Avatar> guest = sendGuest(g);
        EXPECT_TRUE(guest);
        if (!guest) return nullptr;
        // Waits only for the server to leave state 0, so a test can still change the counter's
        // stock while the server is walking. The check does not stop the helper, and the guest is
        // returned even when no dispatch came.
        EXPECT_GT(framesUntil([&] { return server_->state != 0; }), 0) << "dispatched";
        return guest;
    }

    // Stands the server on the cell, rebuilt there in its standing pose.
    void standOn(Game* g, engine::Point cell) {
        // The cell has to be set first, because the rebuilt figure is positioned from it. The call
        // replaces bodySprite, so a body pointer taken before it no longer belongs to the server.
        server_->cell = cell;
        g->doServerNextTodo(server_->bodySprite, server_.get());
    }

    engine::RefPtr<Avatar> server_;
    engine::RefPtr<Box> counter_;
};

TEST_F(ServerTest, AtRestTheFigureIsRebuiltStandingWithItsHeadTrayAndShadow) {
    Game* g = start();
    // Holding a reference keeps the old body alive past the rebuild, so its missing parent can
    // still be checked.
    engine::RefPtr<engine::Sprite> old = server_->bodySprite;
    standOn(g, engine::Point(4, 4));
    engine::Sprite* body = server_->bodySprite;
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body, old.get());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(server_->state, 0);
    EXPECT_EQ(body->textureFile(), "character/manbody_s.png");
    EXPECT_EQ(body->parent(), g->mapLayer);
    EXPECT_EQ(body->zOrder(), 180);
    const engine::Size size = body->contentSizeInPixels();
    EXPECT_EQ(body->position(),
              g->getPositionFromPath(engine::Point(4, 4), static_cast<int>(size.height)));
    const float w = size.width;
    const float h = size.height;
    ASSERT_EQ(body->childCount(), 3u);
    EXPECT_EQ(body->children()[0], server_->hairSprite);
    EXPECT_EQ(server_->hairSprite->textureFile(), "character/ryan_s.png");
    EXPECT_EQ(server_->hairSprite->positionInPixels(), engine::Point(w / 2, h / 2));
    EXPECT_EQ(server_->traySprite->textureFile(), g->writeablePath + "/drink/1_drink_3.png");
    EXPECT_EQ(server_->traySprite->positionInPixels(), engine::Point(w / 2 - 10, h / 2));
    EXPECT_EQ(server_->traySprite->zOrder(), 1);
    EXPECT_FALSE(server_->traySprite->isVisible());
    EXPECT_EQ(server_->shadowSprite->textureFile(), "character/shadow.png");
    EXPECT_EQ(server_->shadowSprite->positionInPixels(), engine::Point(w / 2, h / 2 + 5));
    EXPECT_EQ(server_->shadowSprite->zOrder(), 0);
}

// One speed setting and the shortest frame count its straight step may take.
struct PaceCase {
    int speed;
    int frames;  // a straight step, 0.5 s over the speed's divisor, on whole frames
};

class PaceTest : public ServerTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, AStraightStepTakesHalfASecondOverTheSpeedDivisor) {
    const PaceCase& c = GetParam();
    Game* g = start();
    server_->speed = c.speed;
    dispatched(g);
    // By the time the server carries, its cell already reads (4, 1), so the two counts below cover
    // one straight step each: to (4, 2) and on to (4, 3).
    ASSERT_GT(framesUntil([&] { return server_->state == 2; }), 0);
    // Carrying from (3, 1) by (4, 1) and (4, 2) to (4, 3), beside the second table.
    EXPECT_EQ(server_->cell, engine::Point(4, 1));
    const int first = framesUntil([&] { return server_->cell != engine::Point(4, 1); });
    EXPECT_EQ(server_->cell, engine::Point(4, 2));
    const int second = framesUntil([&] { return server_->cell != engine::Point(4, 2); });
    // A step cannot end between frames. At 20 frames a second 0.769 s is 15.4 frames, which makes
    // 16, and one more is allowed for where in a frame the step began.
    for (int frames : {first, second}) {
        EXPECT_GE(frames, c.frames);
        EXPECT_LE(frames, c.frames + 1);
    }
}

// Speeds 0 to 3 have a pace each, while 9 stands for a value outside them and must walk like speed
// 2.
INSTANTIATE_TEST_SUITE_P(Speeds, PaceTest,
                         ::testing::Values(PaceCase{0, 19},   // 0.909 s
                                           PaceCase{1, 16},   // 0.769 s
                                           PaceCase{2, 13},   // 0.625 s
                                           PaceCase{3, 10},   // 0.5 s
                                           PaceCase{9, 13}),  // as speed 2
                         [](const auto& info) {
                             return "Speed" + std::to_string(info.param.speed);
                         });

// One step of the server: its state, the direction of the move, and the animation and tray place
// expected from them.
struct TrayCase {
    const char* name;
    int state;
    engine::Point move;
    const char* action;  // with the facing, the animation of head and body
    const char* facing;
    bool behind;
};

class TrayTest : public ServerTest, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayTest, CarriedAwayTheDishGoesBehindTheBody) {
    const TrayCase& c = GetParam();
    Game* g = start();
    standOn(g, engine::Point(4, 4));
    const std::string body = std::string("man") + c.action + "_" + c.facing;
    const std::string head = std::string("ryan") + c.action + "_" + c.facing;
    // The animations are set up before the callback asks for them, and both get the same frame
    // size.
    markAnimations({body, head}, engine::Size(80, 120));
    // State, path and step are set by hand, so a single callback starts exactly the wanted step
    // without a guest or an errand. The path holds the current cell and its neighbour, and step 0
    // begins at the first of them.
    server_->state = c.state;
    server_->path = {engine::Point(4, 4), engine::Point(4, 4) + c.move};
    server_->step = 0;
    g->serverCallback(server_->bodySprite, server_.get());

    const engine::Size size = server_->bodySprite->contentSizeInPixels();
    const float w = size.width;
    const float h = size.height;
    // Walking lowers the tray by 5 against its place at rest. Behind the body it also moves from
    // 10 left of the middle to 10 right of it, and its z-order of -1 draws it beneath the body.
    EXPECT_EQ(server_->traySprite->positionInPixels(), c.behind
                                                           ? engine::Point(w / 2 + 10, h / 2 - 5)
                                                           : engine::Point(w / 2 - 10, h / 2 - 5));
    EXPECT_EQ(server_->traySprite->zOrder(), c.behind ? -1 : 0);
    // The animations set their first frame only when they run, so one frame has to pass before the
    // names can be read.
    stepFrames(1);
    EXPECT_EQ(server_->bodySprite->frameName(), body);
    EXPECT_EQ(server_->hairSprite->frameName(), head);
}

// The tray goes behind in just the four facings that use the "serving" animation. The last row
// repeats the move of CarryingDownY with state 1, which shows that the direction alone does not
// put it there.
INSTANTIATE_TEST_SUITE_P(
    Facings, TrayTest,
    ::testing::Values(TrayCase{"CarryingUpX", 2, {1, 0}, "walk", "7", false},
                      TrayCase{"CarryingUpY", 2, {0, 1}, "walk", "1", false},
                      TrayCase{"CarryingDownX", 2, {-1, 0}, "serving", "3", true},
                      TrayCase{"CarryingDownY", 2, {0, -1}, "serving", "5", true},
                      TrayCase{"CarryingNorth", 2, {-1, -1}, "serving", "n", true},
                      TrayCase{"CarryingEast", 2, {-1, 1}, "serving", "e", true},
                      TrayCase{"CarryingSouth", 2, {1, 1}, "walk", "s", false},
                      TrayCase{"CarryingWest", 2, {1, -1}, "walk", "w", false},
                      TrayCase{"FetchingDownY", 1, {0, -1}, "walk", "5", false}),
    [](const auto& info) { return std::string(info.param.name); });

// With one serving left, taking it also resets the counter's food to 0. The dish must therefore be
// copied to the server, whose carriedFood and tray picture still show the cake afterwards.
TEST_F(ServerTest, TheLastServingEmptiesTheCounterAtOnce) {
    Game* g = start();
    counter_->stock = 1;
    dispatched(g);
    ASSERT_GT(framesUntil([&] { return server_->state == 2; }), 0);
    EXPECT_EQ(counter_->stock, 0);
    EXPECT_EQ(counter_->state, 0);
    EXPECT_EQ(counter_->food, 0);
    EXPECT_FALSE(counter_->foodSprite->isVisible());
    EXPECT_EQ(server_->carriedFood, kCake3);
    EXPECT_EQ(server_->traySprite->textureFile(), g->writeablePath + "/cake/3_cake_3.png");
}

TEST_F(ServerTest, ByTheCounterTheServingIsTakenWithinTheDispatch) {
    Game* g = start();
    // (3, 1) is the cell where the server takes servings from this counter, so there is nothing to
    // walk. The first state seen after 0 is already 2, one of the 20 servings is gone, and the
    // target has moved on to the table.
    standOn(g, engine::Point(3, 1));
    sendGuest(g);
    ASSERT_GT(framesUntil([&] { return server_->state != 0; }), 0);
    EXPECT_EQ(server_->state, 2);
    EXPECT_EQ(counter_->stock, 19);
    EXPECT_EQ(server_->target, g->tables->at(1));
    EXPECT_TRUE(server_->todo.empty());
}

TEST_F(ServerTest, ACounterEmptiedMeanwhileSendsTheServerToTheFirstCounterWithStock) {
    // A third counter at (5, 5), empty when the server is sent.
    Game* g = start(furnishedShop(60, "box=5:5:40001:2:0:0:0:0:1;"));
    dispatched(g);
    EXPECT_EQ(server_->target, counter_);
    // Meanwhile another server takes the last serving, and the cook stocks the counter at
    // (2, 0) and the one at (5, 5).
    counter_->stock = 0;
    Box* second = g->boxes->at(3);
    ASSERT_EQ(second->kind, kBoxCounter);
    // Both counters get the same stock, so only their order in the box list can decide between
    // them.
    for (Box* stocked : {second, g->boxes->last()}) {
        stocked->food = kCake3;
        stocked->state = 1;
        stocked->stock = 3;
    }

    ASSERT_GT(framesUntil([&] { return server_->target != counter_; }), 0);
    EXPECT_EQ(server_->state, 1);
    EXPECT_EQ(server_->target, second);
    ASSERT_EQ(server_->todo.count(), 1u);
    EXPECT_EQ(server_->todo.at(0), g->tables->at(1));
    ASSERT_GT(framesUntil([&] { return server_->state == 2; }), 0);
    EXPECT_EQ(second->stock, 2);
    EXPECT_EQ(g->boxes->last()->stock, 3);
}

TEST_F(ServerTest, WithNoStockAnywhereTheServerGivesUpAndTheTableWaitsAgain) {
    Game* g = start();
    engine::RefPtr<Avatar> guest = dispatched(g);
    Box* table = g->tables->at(1);
    EXPECT_EQ(table->state, 2);
    // Emptied only after the dispatch, since the server is to find the counter empty on arrival.
    counter_->stock = 0;
    // Kept to show that giving up leaves the figure as it is, unlike standOn(), which replaces it.
    engine::Sprite* body = server_->bodySprite;

    ASSERT_GT(framesUntil([&] { return server_->state == 0; }), 0);
    // Where it stands, in its walking figure.
    EXPECT_EQ(server_->bodySprite, body);
    EXPECT_EQ(server_->cell, engine::Point(3, 1));
    EXPECT_TRUE(server_->todo.empty());
    EXPECT_FALSE(server_->traySprite->isVisible());
    EXPECT_EQ(guest->state, 3);
    EXPECT_EQ(table->state, 1);

    // Nobody comes, so the table's wait runs out and the guest leaves.
    const int points = g->foodPoint;
    // The wait has to end after more than 80 and within 120 frames, that is between 4 and 6
    // seconds at 20 frames a second. The guest who leaves unserved costs 2 food points.
    const int waited = framesUntil([&] { return guest->state == 6; });
    EXPECT_GT(waited, 4 * 20);
    EXPECT_LE(waited, 6 * 20);
    EXPECT_EQ(g->foodPoint, points - 2);
    EXPECT_EQ(table->state, 0);
}

TEST_F(ServerTest, ArrivingInEditModeChangesNothing) {
    Game* g = start();
    dispatched(g);
    g->editMode = 1;
    stepFrames(60);
    EXPECT_EQ(server_->state, 1);
    EXPECT_EQ(server_->target, counter_);
    ASSERT_EQ(server_->todo.count(), 1u);
    EXPECT_EQ(server_->todo.at(0), g->tables->at(1));
    EXPECT_EQ(counter_->stock, 20);
    EXPECT_FALSE(server_->traySprite->isVisible());
    EXPECT_EQ(server_->cell, engine::Point(3, 1));
    EXPECT_EQ(g->tables->at(1)->state, 2);
}

}  // namespace
