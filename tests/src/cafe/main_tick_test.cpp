// The main tick on a launched game with a placed clock: the order of its steps over many
// ticks, time away, the gains brought home from friends' shops, and server dispatch with
// scripted draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/base/test_counters.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/shop_texts.h"
#include "tick_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Tests place the clock, run whole ticks and read the game or a recorder afterwards. Two ticks
// make one second, so a test about a per-second step must know which of the two comes next.
class MainTickTest : public cafe_test::TickFixture {
  protected:
    void TearDown() override {
        // Scripted draws are static and outlive the game. Values left by a test that used fewer
        // than it scripted would otherwise feed the next one.
        engine::Random::clearScript();
        TickFixture::TearDown();
    }

    // The counter is never reset here, so tests take it before a tick and compare the difference.
    static size_t draws() { return engine::testCounters().randomDraws.load(); }

    // The next tick comes this many whole seconds after the last one.
    void nextTickAfter(Game* g, int gap) {
        // A quarter second off the whole second, so the frames' sums never round across it.
        engine::Clock::place(g->timeStamp + gap - 0.25);
        // After stamp 100 a gap of 6 places the clock at 105.75; the half second of this tick
        // brings it to about 106.25, and the stamp, cut to whole seconds, becomes 106.
        ticks(1);
    }
};

// Saves fall on ticks whose number ends in 1 and second steps on even ones, so a tick never has to
// do both. Shifting either rhythm by one would bring them together.
TEST_F(MainTickTest, SavesOnEveryTenthTickAndStepsASecondOnEverySecondTickNeverTogether) {
    Game* g = startShop();
    cafe_test::TickRecorder recorder(*g);
    ticks(40);

    EXPECT_EQ(g->tickCount, 40);
    EXPECT_THAT(recorder.ticksOf(TickStep::kSave), ElementsAre(1, 11, 21, 31));
    std::vector<int> even;
    for (int tick = 2; tick <= 40; tick += 2) even.push_back(tick);
    EXPECT_THAT(recorder.ticksOf(TickStep::kOneSecond), ElementsAreArray(even));
    EXPECT_THAT(recorder.ticksOf(TickStep::kCatchUp), IsEmpty());
    // The stamp is the clock cut to whole seconds, and currentTime must follow it on the same
    // tick.
    EXPECT_EQ(g->timeStamp, static_cast<int>(engine::Clock::time()));
    EXPECT_EQ(g->currentTime, g->timeStamp);
}

// seconds is the jump between two ticks and may be negative for a clock set back. catchUp tells
// whether the time away must be made up for.
struct GapCase {
    int seconds;
    bool inFriendShop;
    bool catchUp;
};

class TimeAwayTest : public MainTickTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(TimeAwayTest, OnlyMoreThanFiveSecondsAtHomeStartTheCatchUp) {
    const GapCase& c = GetParam();
    Game* g = startShop();
    // One tick is run first so that the stamp comes from the clock; the gap is then measured from
    // a known tick.
    ticks(1);
    g->isFriendCafe = c.inFriendShop;
    const int before = g->timeStamp;
    cafe_test::TickRecorder recorder(*g);

    nextTickAfter(g, c.seconds);

    EXPECT_EQ(recorder.ticksOf(TickStep::kCatchUp).size(), c.catchUp ? 1u : 0u);
    // The catch-up sees the stamp of the tick before; the stamp then follows the clock,
    // set back or not.
    EXPECT_EQ(recorder.stampsAtCatchUp(),
              c.catchUp ? std::vector<int>{before} : std::vector<int>{});
    EXPECT_EQ(g->timeStamp, before + c.seconds);
    EXPECT_EQ(g->currentTime, before + c.seconds);
    // Time away does not turn into extra ticks: even after a gap of 3600 seconds this is just the
    // second tick.
    EXPECT_EQ(g->tickCount, 2);
}

// 5 and 6 seconds are the two sides of the limit. The same 6 seconds in a friend's shop start
// nothing, and neither does a clock set back by 30 seconds, at home or away.
INSTANTIATE_TEST_SUITE_P(Gaps, TimeAwayTest,
                         ::testing::Values(GapCase{1, false, false}, GapCase{5, false, false},
                                           GapCase{6, false, true}, GapCase{3600, false, true},
                                           GapCase{6, true, false}, GapCase{-30, false, false},
                                           GapCase{-30, true, false}));

TEST_F(MainTickTest, GainsFromFriendsShopsWaitUntilTheFirstTickAtHome) {
    Game* g = startShop();
    ticks(1);
    cafe_test::TickRecorder recorder(*g);
    g->isFriendCafe = true;
    // The f fields collect what is earned in friends' shops. They are kept apart from the owner's
    // own coins, experience and hearts until a tick at home adds them and sets them to zero.
    g->fCoin = 50;
    g->fExp = 30;
    g->fHeart = 15;  // the limit is 10
    ticks(3);
    EXPECT_EQ(g->coin, 1000);
    EXPECT_EQ(g->exp, 0);
    EXPECT_EQ(g->action, 8);
    EXPECT_EQ(g->fCoin, 50);

    g->isFriendCafe = false;
    ticks(1);
    EXPECT_EQ(g->coin, 1050);
    EXPECT_EQ(g->exp, 30);
    // 8 + 15 = 23 goes past the limit of 10, so hearts brought home are not cut to it.
    EXPECT_EQ(g->action, 23);
    EXPECT_EQ(g->fCoin, 0);
    EXPECT_EQ(g->fExp, 0);
    EXPECT_EQ(g->fHeart, 0);
    EXPECT_EQ(g->coinLabel->string(), "1,050");
    EXPECT_EQ(g->actionLabel->string(), "23");
    EXPECT_EQ(g->expLabel->string(), "30/" + std::to_string(g->nextLevelExp));
    // One tick ran before the recorder and three in the friend's shop, which makes the first tick
    // at home number 5.
    EXPECT_THAT(recorder.ticksOf(TickStep::kFriendGainsCleared), ElementsAre(5));

    // The gains were zeroed when credited. Without that, the following ticks would add the 50
    // coins again.
    ticks(2);
    EXPECT_EQ(g->coin, 1050);
    EXPECT_EQ(recorder.ticksOf(TickStep::kFriendGainsCleared).size(), 1u);
}

TEST_F(MainTickTest, OnlyTheGainsAboveZeroAreCredited) {
    Game* g = startShop();
    ticks(1);
    cafe_test::TickRecorder recorder(*g);
    // A negative gain is neither taken from the coins nor cleared, so -20 is still there after the
    // tick. The 2 hearts beside it are credited all the same, 8 + 2 = 10.
    g->fCoin = -20;
    g->fExp = 0;
    g->fHeart = 2;
    ticks(1);
    EXPECT_EQ(g->coin, 1000);
    EXPECT_EQ(g->action, 10);
    EXPECT_EQ(g->fCoin, -20);
    EXPECT_EQ(g->fHeart, 0);
    EXPECT_EQ(recorder.ticksOf(TickStep::kFriendGainsCleared).size(), 1u);

    // Nothing above zero: nothing is written back.
    ticks(1);
    EXPECT_EQ(recorder.ticksOf(TickStep::kFriendGainsCleared).size(), 1u);
}

// Three groups of start value, gain and expected result, one each for coins, experience and
// hearts, so that one tick checks the ceilings side by side.
struct CeilingCase {
    int coin, fCoin, coinAfter;
    int exp, fExp, expAfter;
    int action, fHeart, actionAfter;
};

class CreditCeilingTest : public MainTickTest, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(CreditCeilingTest, CreditsStopAtTheMostASaveTakes) {
    const CeilingCase& c = GetParam();
    Game* g = startShop();
    ticks(1);
    g->coin = c.coin;
    g->fCoin = c.fCoin;
    g->exp = c.exp;
    g->fExp = c.fExp;
    g->action = c.action;
    g->fHeart = c.fHeart;
    ticks(1);
    EXPECT_EQ(g->coin, c.coinAfter);
    EXPECT_EQ(g->exp, c.expAfter);
    EXPECT_EQ(g->action, c.actionAfter);
}

// Coins stop at 2147483546, which is 101 below INT_MAX, while experience and hearts stop at
// INT_MAX. In the first row 2147483000 + 1000 would overflow an int and must end at the coin
// ceiling. Coins that already stand above the ceiling, as in the third row, are left alone and not
// pulled down to it.
INSTANTIATE_TEST_SUITE_P(
    Ceilings, CreditCeilingTest,
    ::testing::Values(
        CeilingCase{2147483000, 1000, 2147483546, 0, 0, 0, 10, 0, 10},
        CeilingCase{2147483546, 5, 2147483546, 0, 0, 0, 10, 0, 10},
        CeilingCase{INT_MAX, INT_MAX, INT_MAX, 0, 0, 0, 10, 0, 10},
        CeilingCase{1000, INT_MAX, 2147483546, INT_MAX - 10, 100, INT_MAX, INT_MAX - 1, 5, INT_MAX},
        CeilingCase{1000, 1, 1001, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}));

// --- Server dispatch ---

class DispatchTest : public MainTickTest {
  protected:
    // A shop in edit mode, where no guest arrives and so nothing else draws.
    Game* startDispatch() {
        Game* g = startShop();
        g->editMode = 1;
        // Once aligned, the next tick is one that steps a second, so a single tick runs dispatch
        // exactly once.
        alignToSecond(g);
        return g;
    }

    // State 1 is a table waiting to be served. Dispatch moves it to 2 when a server is sent, so it
    // is not picked a second time.
    engine::RefPtr<Box> waitingTable(Game* g) { return place(g, kBoxTable, 1); }
    // The state follows the food, 1 with some and 0 without. Stock is set on its own, which lets a
    // test build odd pairs such as stock without food.
    engine::RefPtr<Box> counter(Game* g, int food, int stock) {
        engine::RefPtr<Box> box = place(g, kBoxCounter, food != 0 ? 1 : 0);
        box->food = food;
        box->stock = stock;
        return box;
    }
};

TEST_F(DispatchTest, WithoutAnIdleServerNothingIsDrawn) {
    Game* g = startDispatch();
    engine::RefPtr<Avatar> busy = idleServer(g);
    // Idle servers have state 0, so this one cannot be chosen although a table and a stocked
    // counter are ready. With nobody to send, dispatch must stop before its first draw.
    busy->state = 2;
    engine::RefPtr<Box> table = waitingTable(g);
    counter(g, 10003, 5);
    const size_t before = draws();
    ticks(1);
    EXPECT_EQ(draws(), before);
    EXPECT_EQ(table->state, 1);
    EXPECT_EQ(busy->todo.count(), 0u);
}

// Each case lacks one thing that a delivery needs: a waiting table, or a counter that has both
// food and stock.
struct OneDrawCase {
    const char* name;
    bool waitingTable;
    int counterFood;
    int counterStock;
};

class OneDrawTest : public DispatchTest, public ::testing::WithParamInterface<OneDrawCase> {};

TEST_P(OneDrawTest, AServerIsDrawnAndStaysIdleWhenThereIsNothingToCarry) {
    const OneDrawCase& c = GetParam();
    Game* g = startDispatch();
    engine::RefPtr<Avatar> server = idleServer(g);
    engine::RefPtr<Box> table = place(g, kBoxTable, c.waitingTable ? 1 : 3);
    counter(g, c.counterFood, c.counterStock);
    const size_t before = draws();
    ticks(1);
    // The server is drawn before tables and counters are looked at, so one draw is spent even when
    // no job follows. Code that looked for work first would draw nothing and shift the scripted
    // values of later steps.
    EXPECT_EQ(draws(), before + 1);
    EXPECT_EQ(server->state, 0);
    EXPECT_EQ(server->todo.count(), 0u);
    EXPECT_EQ(table->state, c.waitingTable ? 1 : 3);
}

// Only the first case lacks the table. The others show that a counter needs food other than 0 and
// stock above 0; a stock of -1 counts as none.
INSTANTIATE_TEST_SUITE_P(Cases, OneDrawTest,
                         ::testing::Values(OneDrawCase{"NoWaitingTable", false, 10003, 5},
                                           OneDrawCase{"EmptyCounter", true, 10003, 0},
                                           OneDrawCase{"CounterWithoutFood", true, 0, 5},
                                           OneDrawCase{"NegativeStock", true, 10003, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DispatchGate {
    const char* name;
    int editMode;
    int tutorialStep;
    bool inFriendShop;
};

// The gates that keep guests away must not stop dispatch, so the same expectations run in edit
// mode, in the tutorial and in a friend's shop.
class DispatchGateTest : public DispatchTest, public ::testing::WithParamInterface<DispatchGate> {};

TEST_P(DispatchGateTest, DrawsServerThenTableThenCounterAndQueuesCounterThenTable) {
    const DispatchGate& c = GetParam();
    Game* g = startDispatch();
    g->editMode = c.editMode;
    g->tutorialStep = c.tutorialStep;
    g->isFriendCafe = c.inFriendShop;
    engine::RefPtr<Avatar> servers[] = {idleServer(g), idleServer(g), idleServer(g)};
    servers[1]->state = 2;  // the idle ones are 0 and 2
    // The table in state 4 does not count, so the waiting ones are 0, 2 and 3, and index 1 among
    // them is tables[2]. Picking from the unfiltered list would give a different table.
    engine::RefPtr<Box> tables[] = {waitingTable(g), place(g, kBoxTable, 4), waitingTable(g),
                                    waitingTable(g)};
    // The middle counter is empty, which leaves 0 and 2 to choose from; index 1 of those is
    // counters[2].
    engine::RefPtr<Box> counters[] = {counter(g, 10003, 4), counter(g, 0, 0), counter(g, 2, 9)};
    // Server 7 % 2 = 1 of the idle ones, table 4 % 3 = 1 of the waiting ones, counter 3 % 2 = 1
    // of the stocked ones.
    engine::Random::script({7, 4, 3});
    const size_t before = draws();
    ticks(1);

    EXPECT_EQ(draws(), before + 3);
    // Three more draws and an empty script together show that the scripted values, and no others,
    // were used.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    Avatar& sent = *servers[2];
    EXPECT_EQ(sent.state, 1);
    // The first leg, to the counter, has begun; the table waits in the queue.
    EXPECT_EQ(sent.target, counters[2].get());
    ASSERT_EQ(sent.todo.count(), 1u);
    EXPECT_EQ(sent.todo.at(0), tables[2].get());
    EXPECT_EQ(tables[2]->state, 2);
    // Sending a server takes nothing off the counter yet, so the stock must still be 9.
    EXPECT_EQ(counters[2]->stock, 9);
    for (const auto& other : {servers[0], servers[1]}) EXPECT_EQ(other->todo.count(), 0u);
    EXPECT_EQ(servers[0]->state, 0);
    EXPECT_EQ(tables[0]->state, 1);
    EXPECT_EQ(tables[3]->state, 1);
}

// Edit mode or a tutorial step is set in each row, because an arriving guest would otherwise draw
// from the same script before dispatch does.
INSTANTIATE_TEST_SUITE_P(Gates, DispatchGateTest,
                         ::testing::Values(DispatchGate{"EditMode", 1, 0, false},
                                           DispatchGate{"Tutorial", 0, 5, false},
                                           DispatchGate{"FriendsShop", 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two servers and two tables are ready at once, yet a second step sends just one server.
TEST_F(DispatchTest, OneServerASecondAtMost) {
    Game* g = startDispatch();
    engine::RefPtr<Avatar> first = idleServer(g);
    engine::RefPtr<Avatar> second = idleServer(g);
    waitingTable(g);
    waitingTable(g);
    counter(g, 10003, 5);
    engine::Random::script({0, 0, 0});
    ticks(1);
    EXPECT_EQ(first->state, 1);
    EXPECT_EQ(second->state, 0);
    // The tick between seconds dispatches nobody; the next second takes the other server.
    ticks(1);
    EXPECT_EQ(second->state, 0);
    // The same zeros now lead elsewhere: the first server is no longer idle, so index 0 of the
    // idle ones is the second.
    engine::Random::script({0, 0, 0});
    ticks(1);
    EXPECT_EQ(second->state, 1);
}

TEST_F(DispatchTest, OnALoadedShopTheHiredServerFetchesFromTheStockedCounter) {
    // The written shop: a cook, one server, a counter with 12 servings of cake 3, two tables;
    // saved a moment before the start, so the start's catch-up sells none of them.
    std::string text = testkit::fixtureB();
    // The text has to contain exactly this stamp. If it did not, find would return npos and
    // replace would throw, so a changed fixture shows up at once.
    const std::string stamp = "timeStamp=1700000000;";
    text.replace(text.find(stamp), stamp.size(),
                 "timeStamp=" + std::to_string(static_cast<int64_t>(kStartTime)) + ";");
    Game* g = startShop(text);
    ASSERT_EQ(g->servers->count(), 1u);
    Avatar& server = *g->servers->at(0);
    Box* counter = nullptr;
    std::vector<Box*> tables;
    for (Box* box : *g->boxes) {
        // The counter is told from any empty one by its food. Should several match, the last one
        // would be kept.
        if (box->kind == kBoxCounter && box->food != 0) counter = box;
        if (box->kind == kBoxTable) tables.push_back(box);
    }
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(tables.size(), 2u);
    tables[1]->state = 1;
    alignToSecond(g);
    // The arrival draw first, which a remainder of 1 always misses; then server, table and
    // counter.
    engine::Random::script({1, 0, 0, 0});
    // This shop is not in edit mode, so the arrival draw comes before the three of dispatch. Four
    // values used up confirm that order and that no guest came, since a guest would have taken
    // draws for its looks.
    ticks(1);

    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(server.state, 1);
    // On its way to the counter, the table next in the queue.
    EXPECT_EQ(server.target, counter);
    ASSERT_EQ(server.todo.count(), 1u);
    EXPECT_EQ(server.todo.at(0), tables[1]);
    EXPECT_EQ(tables[1]->state, 2);
    EXPECT_EQ(tables[0]->state, 0);
    EXPECT_EQ(counter->stock, 12);
}

// --- The door ---

class DoorTest : public MainTickTest {
  protected:
    // Sprite 0 is the open door and sprite 1 the closed one. Both are checked, so a door showing
    // both pictures or neither does not pass as open.
    static bool isOpen(const Game* g) {
        return g->doorSprites[0]->isVisible() && !g->doorSprites[1]->isVisible();
    }
};

TEST_F(DoorTest, ClosesOnTheThirdSecondAfterTheLastOpening) {
    Game* g = startShop(bareShop("door=1:130000;"));
    ASSERT_NE(g->doorSprites[0], nullptr);
    // A guest walking in would open the door again and restart the count.
    keepGuestsOut();
    alignToSecond(g);
    g->openDoor();
    seconds(g, 2);
    EXPECT_TRUE(isOpen(g));
    // doorTime counts the seconds since the last opening. At 2 the door is still open, and opening
    // it here sets the count back; without that, two more seconds would reach 4 and the door would
    // have closed at 3.
    EXPECT_EQ(g->doorTime, 2);
    // Opened again: the count starts over.
    g->openDoor();
    seconds(g, 2);
    EXPECT_TRUE(isOpen(g));
    seconds(g, 1);
    EXPECT_FALSE(isOpen(g));
    EXPECT_EQ(g->doorTime, 3);

    // Later seconds count on without closing it again.
    g->doorSprites[0]->setVisible(true);
    // The sprites are switched by hand because openDoor would restart the count. The count goes on
    // from 3 to 5 and the door stays open, so closing happens on reaching 3 and not at every value
    // from 3 up.
    g->doorSprites[1]->setVisible(false);
    seconds(g, 2);
    EXPECT_TRUE(isOpen(g));
    EXPECT_EQ(g->doorTime, 5);
}

TEST_F(DoorTest, WithoutADoorTheSecondsStillCount) {
    Game* g = startShop();
    alignToSecond(g);
    // The plain shop has no door sprites to switch. The count must go on regardless, so four
    // seconds from 0 give 4.
    g->doorTime = 0;
    seconds(g, 4);
    EXPECT_EQ(g->doorTime, 4);
}

// --- Guest arrival ---

class ArrivalTest : public MainTickTest {
  protected:
    Game* startArrivals(int star) {
        Game* g = startShop();
        alignToSecond(g);
        // The rating is set after the alignment, so the tick under test is the one that meets it.
        // It decides the odds of an arrival.
        g->star = star;
        return g;
    }
};

struct ChanceCase {
    int star;
    long draw;
    bool arrives;
};

class ArrivalChanceTest : public ArrivalTest, public ::testing::WithParamInterface<ChanceCase> {};

// The divisor is 12 less the rating: 2 at 10, 7 at 5 and 12 at 0. A draw of 7 therefore brings a
// guest at rating 5, as 7 % 7 = 0, while 6 % 12 = 6 brings none at rating 0.
TEST_P(ArrivalChanceTest, AGuestComesWhenTheDrawIsAMultipleOfTwelveLessTheHalfStars) {
    const ChanceCase& c = GetParam();
    Game* g = startArrivals(c.star);
    engine::Random::script({c.draw, 0, 0, 0, 0});
    const size_t before = draws();
    ticks(1);
    EXPECT_EQ(g->guests->count(), c.arrives ? 1u : 0u);
    // An arrival costs five draws, one for the chance and four for the looks. A miss costs just
    // the first.
    EXPECT_EQ(draws(), before + (c.arrives ? 5 : 1));
}

// The last rows prove the limits. A rating of 12 taken as it is would make the divisor 0; held to
// 10 it gives 2. A rating of -3 would give 15, and then draw 15 would hit; held to 0 the divisor
// is 12 and 15 % 12 = 3 misses.
INSTANTIATE_TEST_SUITE_P(
    Draws, ArrivalChanceTest,
    ::testing::Values(ChanceCase{10, 0, true}, ChanceCase{10, 2, true}, ChanceCase{10, 1, false},
                      ChanceCase{10, 2147483647, false}, ChanceCase{0, 12, true},
                      ChanceCase{0, 24, true}, ChanceCase{0, 6, false}, ChanceCase{0, 11, false},
                      ChanceCase{0, 2, false}, ChanceCase{5, 7, true}, ChanceCase{5, 2, false},
                      // A rating outside 0..10 counts as its nearest end.
                      ChanceCase{12, 2, true}, ChanceCase{12, 1, false}, ChanceCase{-3, 12, true},
                      ChanceCase{-3, 15, false}));

struct GateCase {
    const char* name;
    int tutorialStep;
    int editMode;
    bool inFriendShop;
    bool arrives;
};

class ArrivalGateTest : public ArrivalTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ArrivalGateTest, NoGuestDuringTheTutorialOrInEditMode) {
    const GateCase& c = GetParam();
    // The best rating and a first draw of 0 would bring a guest for certain, so when none comes
    // the gate is the reason.
    Game* g = startArrivals(10);
    g->tutorialStep = c.tutorialStep;
    g->editMode = c.editMode;
    g->isFriendCafe = c.inFriendShop;
    engine::Random::script({0, 0, 0, 0, 0});
    const size_t before = draws();
    ticks(1);
    EXPECT_EQ(g->guests->count(), c.arrives ? 1u : 0u);
    // A closed gate costs no draw at all, which is what lets the dispatch tests script their own
    // draws in edit mode.
    EXPECT_EQ(draws(), before + (c.arrives ? 5 : 0));
}

// A late tutorial step and edit mode 2 block arrivals just as 1 does, so the check is for any
// value but 0. A friend's shop, in contrast, receives guests.
INSTANTIATE_TEST_SUITE_P(Gates, ArrivalGateTest,
                         ::testing::Values(GateCase{"AtHome", 0, 0, false, true},
                                           GateCase{"InAFriendsShop", 0, 0, true, true},
                                           GateCase{"Tutorial", 1, 0, false, false},
                                           GateCase{"LateTutorialStep", 44, 0, false, false},
                                           GateCase{"EditMode", 0, 1, false, false},
                                           GateCase{"PlacingAPurchase", 0, 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The draws are listed in the order the game takes them. The frame names beside them are what the
// draws must lead to.
struct LooksCase {
    const char* name;
    long genderDraw, bottomDraw, topDraw, hairDraw;
    const char* body;
    const char* bottom;
    const char* top;
    const char* hair;
};

class ArrivalLooksTest : public ArrivalTest, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(ArrivalLooksTest, TheGuestIsDressedFromFourDrawsAndStandsOnTheStreet) {
    const LooksCase& c = GetParam();
    Game* g = startArrivals(10);
    // The leading 4 is the arrival draw: at rating 10 the divisor is 2, and 4 % 2 = 0 brings the
    // guest.
    engine::Random::script({4, c.genderDraw, c.bottomDraw, c.topDraw, c.hairDraw});
    ticks(1);
    ASSERT_EQ(g->guests->count(), 1u);
    const Avatar& guest = *g->guests->at(0);

    EXPECT_EQ(guest.state, 0);
    EXPECT_EQ(guest.gender, static_cast<int>(c.genderDraw % 2) + 1);
    EXPECT_EQ(guest.bottomStyle, static_cast<int>(c.bottomDraw % 4) + 1);
    EXPECT_EQ(guest.topStyle, static_cast<int>(c.topDraw % 4) + 1);
    EXPECT_EQ(guest.hairStyle, static_cast<int>(c.hairDraw % 4) + 1);

    const engine::Sprite* body = guest.bodySprite;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->frameName(), c.body);
    EXPECT_EQ(body->parent(), g->mapLayer);
    EXPECT_EQ(body->zOrder(), 20);
    const engine::Size size = body->contentSizeInPixels();
    // Made on the street cell, it is already on its first step toward the door.
    const engine::Point street =
        g->getPositionFromPath(engine::Point(1, -3), static_cast<int>(size.height));
    const engine::Point next =
        g->getPositionFromPath(engine::Point(1, -2), static_cast<int>(size.height));
    // The share of the way from the street cell to the next, worked out from x. The y check then
    // uses the same share, so the body must lie on the straight line between the cells wherever
    // the tick's frames have taken it.
    const float along = (body->position().x - street.x) / (next.x - street.x);
    EXPECT_GE(along, 0.0f);
    EXPECT_LT(along, 1.0f);
    EXPECT_NEAR(body->position().y, street.y + along * (next.y - street.y), 0.01f);
    // The cell is already the one being walked to, although the sprite has not arrived there.
    EXPECT_EQ(guest.cell, engine::Point(1, -2));

    const float w = size.width;
    const float h = size.height;
    struct Layer {
        const engine::Sprite* sprite;
        const char* frame;
    };
    const Layer clothes[] = {
        {guest.bottomSprite, c.bottom}, {guest.topSprite, c.top}, {guest.hairSprite, c.hair}};
    for (size_t i = 0; i < 3; ++i) {
        const engine::Sprite* layer = clothes[i].sprite;
        ASSERT_NE(layer, nullptr) << i;
        EXPECT_EQ(layer->frameName(), clothes[i].frame);
        EXPECT_EQ(layer->parent(), body);
        EXPECT_EQ(layer->zOrder(), 10);
        // The clothes are children of the body and centred on it, so they move with it and need no
        // positions of their own while the guest walks.
        EXPECT_EQ(layer->positionInPixels(), engine::Point(w / 2, h / 2));
    }
    // Drawn over the body in this order.
    EXPECT_LT(cafe_test::childIndex(guest.bottomSprite), cafe_test::childIndex(guest.topSprite));
    // The layers share z-order 10, so the order in which they were added decides which lies on
    // top: bottom, then top, then hair.
    EXPECT_LT(cafe_test::childIndex(guest.topSprite), cafe_test::childIndex(guest.hairSprite));

    ASSERT_NE(guest.infoSprite, nullptr);
    EXPECT_EQ(guest.infoSprite->textureFile(), "image/ui/etc/info.png");
    EXPECT_EQ(guest.infoSprite->positionInPixels(), engine::Point(w / 2, h));
    EXPECT_EQ(guest.infoSprite->zOrder(), 0);
    EXPECT_FALSE(guest.infoSprite->isVisible());
    ASSERT_NE(guest.faceSprite, nullptr);
    EXPECT_EQ(guest.faceSprite->textureFile(), "image/ui/cafe/npc_smile.png");
    EXPECT_EQ(guest.faceSprite->positionInPixels(), engine::Point(w / 2, h - 25));
    EXPECT_EQ(guest.faceSprite->zOrder(), 10);
    EXPECT_FALSE(guest.faceSprite->isVisible());
    ASSERT_NE(guest.shadowSprite, nullptr);
    EXPECT_EQ(guest.shadowSprite->textureFile(), "character/shadow.png");
    EXPECT_EQ(guest.shadowSprite->positionInPixels(), engine::Point(w / 2, h / 2 + 5));
    EXPECT_EQ(guest.shadowSprite->zOrder(), 0);
    EXPECT_TRUE(guest.shadowSprite->isVisible());
    for (const engine::Sprite* mark : {guest.infoSprite, guest.faceSprite, guest.shadowSprite})
        EXPECT_EQ(mark->parent(), body);

    EXPECT_THAT(guest.path, ElementsAre(engine::Point(1, -3), engine::Point(1, -2),
                                        engine::Point(1, -1), engine::Point(1, 0)));
    // step is the index in the path of the cell being walked to. Index 0 is the street cell
    // itself, so a guest just made is on step 1.
    EXPECT_EQ(guest.step, 1);
    EXPECT_TRUE(guest.isWalking);
}

// Styles are the draw modulo 4 plus 1. The woman's draws 5, 2 and 7 give bottom 2, top 3 and hair
// 4. The gender draw modulo 2 picks the frame family, where 1 leads to the names with "npc_w".
INSTANTIATE_TEST_SUITE_P(
    Guests, ArrivalLooksTest,
    ::testing::Values(LooksCase{"Man", 4, 0, 1, 3, "npc_1_01.png", "npc_bottom1_1_01.png",
                                "npc_top2_1_01.png", "npc_hair4_1_01.png"},
                      LooksCase{"Woman", 1, 5, 2, 7, "npc_w_1_01.png", "npc_w_bottom2_1_01.png",
                                "npc_w_top3_1_01.png", "npc_w_hair4_1_01.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrivalTest, EachGuestIsAddedAfterTheOnesBefore) {
    Game* g = startArrivals(10);
    engine::Random::script({0, 0, 0, 0, 0});
    ticks(1);
    ticks(1);  // no second passes on this tick
    // Only the gender draw differs from the first script, which makes the two guests
    // distinguishable: gender 1 must stay at index 0 and gender 2 follow at index 1.
    engine::Random::script({0, 1, 0, 0, 0});
    ticks(1);
    ASSERT_EQ(g->guests->count(), 2u);
    EXPECT_EQ(g->guests->at(0)->gender, 1);
    EXPECT_EQ(g->guests->at(1)->gender, 2);
    EXPECT_NE(g->guests->at(0)->bodySprite, g->guests->at(1)->bodySprite);
}

}  // namespace
