// The catch-up for time away on shops the tests build: what the counters sell, the hearts,
// machines, kiosks and contests after a gap, the away-sales report and its button, the
// friend's-shop form, and gaps from seconds to decades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;

// The catalogue the shops below cook from: drinks first.
constexpr int kDrink = 1;        // keeps 100 s (105 s at 0 decoration points), 5 coins
// The 5 % longer keeping at 0 decoration points turns its 2,100,000,000 s into 2,205,000,000 s,
// past the 2,147,483,647 an int holds.
constexpr int kFreeDrink = 2;    // keeps longer than a 32-bit count, given away
constexpr int kCake = 10001;     // keeps 100 s, 10 coins
constexpr int kPlainOven = 0;    // item rows
constexpr int kFastOven = 1;     // 10 % off the cooking time
// Counted from the rows after the ovens: with ovenItemCount at 2, index 0 means the third row,
// item 60000.
constexpr int kPlainCoffee = 0;  // after the ovens

// The visibility of four marks as one value, so a single expectation compares them together.
struct Marks {
    bool info, idle, ready, bad;
    bool operator==(const Marks&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Marks;
// without it a failed comparison prints raw bytes.
void PrintTo(const Marks& m, std::ostream* out) {
    *out << "info " << m.info << " idle " << m.idle << " ready " << m.ready << " bad " << m.bad;
}

// Builds a shop box by box on a started game, then moves it over a gap. start() has to come first,
// because the helpers that add boxes work on game_, which it sets last. A test that wants a new
// game for each case calls TearDown(), SetUp() and start() in that order, and must not use game_
// in between.
class CatchUpTest : public testkit::GameFixture {
  protected:
    // The cafe screen and a loaded empty shop, the game started and its tick held, then the
    // catalogue above.
    Game* start(const std::string& language = "en", int width = 960, int height = 640) {
        testkit::postAnswer("nativeSetLang", language);
        Game* g = launch(width, height);
        g->unschedule(&Game::UpdateCheckForItem);
        // Set before initGameView(), so the cafe screen is built with the language under test.
        g->language = language;
        g->initGameView();
        testkit::postAnswer("nativeLoadData", "level=1;mapSizeX=6;mapSizeY=6;");
        g->loadData(0);
        stepSeconds(1);
        // With the tick stopped, the counts set below change only through the calls a test makes.
        g->unschedule(&Game::mainTimer);

        // The order matters: the drinks fill the first drinkFoodCount rows, and the cake is row 2,
        // where tests reach it with foods->at(2).
        g->foods = engine::makeRef<engine::Array<Food>>();
        g->foods->append(food(0, 1, 100, 5).get());
        g->foods->append(food(0, 2, 2100000000, 0).get());
        g->foods->append(food(1, 1, 100, 10).get());
        g->drinkFoodCount = 2;
        // Rows 0 and 1 are the ovens and row 2 the coffee machine, so ovenItemCount has to stay in
        // step with this list. The plain items carry a decoration effect, which leaves a 600 s
        // dish at 600 s.
        g->machineItems = engine::makeRef<engine::Array<Item>>();
        g->machineItems->append(item(30000, kEffectDecoration, 5).get());
        g->machineItems->append(item(30001, kEffectCookTime, 10).get());
        g->machineItems->append(item(60000, kEffectDecoration, 5).get());
        g->ovenItemCount = 2;
        g->boxes = engine::makeRef<engine::Array<Box>>();
        // The expected numbers rest on these two values: 0 decoration points make a dish that
        // keeps 100 s last 105 s, and 10 half stars sell one serving every 8 s.
        g->decoPoint = 0;
        g->star = 10;
        g->coin = 1000;
        g->action = g->actionLimit = 10;
        g->actionTime = 180;
        g->tutorialStep = 0;
        // The stages are then put in state 0, so none is waiting unless a test sets it to 3.
        g->initContests();
        for (Contest* stage : *g->contests) stage->state = 0;
        g->isSound = true;
        // Cleared at the end, so a test that lists the sounds sees only those played after
        // start().
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        game_ = g;
        return g;
    }

    // Kind and number correspond to the ids the boxes use: kind 1 with number 1 is kCake, 10001,
    // and kind 0 with number 2 is kFreeDrink, 2.
    static engine::RefPtr<Food> food(int kind, int number, int keepTime, int price) {
        return engine::makeRef<Food>(kind, number, number, 0, "food", 1, 600, keepTime, 0, 10, 4,
                                     10, price, 2, 5, 10, 1, 0);
    }
    static engine::RefPtr<Item> item(int id, int effectKind, int effectValue) {
        return engine::makeRef<Item>(id, 1, "key", id / 10000, "item", 0, 1, 100, effectKind,
                                     effectValue, 0, 0, 0);
    }

    // The local reference ends on return, so the raw pointer relies on mapLayer, the sprite's
    // parent, to keep it alive.
    engine::Sprite* mark(bool visible) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        sprite->setVisible(visible);
        game_->mapLayer->addChild(sprite.get(), 0);
        return sprite.get();
    }

    // The seven sprites are made for each kind of box, so the catch-up can set them without
    // meeting a null pointer. They start hidden, and a test shows the ones it needs.
    Box* add(int kind, int state, int elapsed, int duration) {
        auto box = engine::makeRef<Box>();
        box->kind = kind;
        box->state = state;
        box->elapsed = elapsed;
        box->duration = duration;
        for (engine::Sprite** sprite :
             {&box->infoSprite, &box->idleSprite, &box->readySprite, &box->badSprite,
              &box->partTimerFrame, &box->applyDoneSprite, &box->foodSprite})
            *sprite = mark(false);
        // The array keeps the box once the local reference is gone. After boxes->removeAll() the
        // pointers handed out earlier must not be used.
        game_->boxes->append(box.get());
        return box.get();
    }
    // The machine states that move are 0 idle, 2 cooking, 3 done and waiting, and 4 spoiled.
    // elapsed counts the cooking in state 2 and starts again from zero for the wait in state 3.
    Box* machine(int kind, int state, int elapsed, int duration, int food, int itemIndex = 0) {
        Box* box = add(kind, state, elapsed, duration);
        box->food = food;
        box->itemIndex = itemIndex;
        return box;
    }
    // The dish is visible from the start, so a test can see it disappear when the stock runs out.
    Box* counter(int food, int stock) {
        Box* box = add(kBoxCounter, 1, 0, 0);
        box->food = food;
        box->stock = stock;
        box->foodSprite->setVisible(true);
        return box;
    }
    // Kiosk states: 2 is an ordinary round and 3 that round done; 5 is a part-timer's round and 6
    // that one done. A partTimerId of 0 means nobody works there.
    Box* kiosk(int state, int elapsed, int duration, int partTimerId = 0) {
        Box* box = add(kBoxKiosk, state, elapsed, duration);
        box->partTimerId = partTimerId;
        return box;
    }

    // The time stamp that many seconds back, then the catch-up.
    void away(int64_t seconds) {
        // Subtracted in 64 bits and narrowed afterwards; a negative gap puts the stamp in the
        // future. The exact counts expected below need the clock to show the same second here and
        // in the catch-up.
        game_->timeStamp = static_cast<int>(static_cast<int64_t>(engine::Clock::time()) - seconds);
        game_->calculateTime();
    }

    static Marks marks(const Box* box) {
        return {box->infoSprite->isVisible(), box->idleSprite->isVisible(),
                box->readySprite->isVisible(), box->badSprite->isVisible()};
    }

    // The view is null until the first report is built, so it is checked before either node is
    // asked for its visibility.
    bool reportShown() const {
        return game_->sellInfoView && game_->sellInfoView->isVisible() &&
               game_->sellInfoCover->isVisible();
    }

    Game* game_ = nullptr;
};

// --- Counters ---

struct SalesCase {
    int64_t gap;
    // In half stars: 10 sells a serving every 8 s, 0 only every 32 s.
    int star;
    int stock;
    int left;  // 0: sold out and cleared
};

// Only whole servings count: 3600 / 8 = 450 leaves 550 of 1000, and 3600 / 32 = 112.5 sells 112.
// Sales stop at the stock, so a counter with 300 dishes earns for 300, not 450.
TEST_F(CatchUpTest, EachStockedCounterSellsItsShareOfTheGap) {
    const SalesCase cases[] = {
        {3600, 10, 1000, 550},  // 450 servings an hour at 10 half stars
        {3600, 0, 1000, 888},   // 112 at 0
        {7, 3, 50, 50},         // nothing in 7 s at 3
        {3600, 10, 450, 0},     // exactly sold out
        {3600, 10, 300, 0},     // sold out early
        {10, 10, 5, 4},
    };
    for (const SalesCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gap) + " s at " + std::to_string(c.star));
        // GoogleTest has already called SetUp() and will call TearDown() at the end, so tearing
        // down first keeps the calls paired while each case gets a new game.
        TearDown();
        SetUp();
        Game* g = start();
        g->star = c.star;
        Box* box = counter(kCake, c.stock);
        away(c.gap);
        EXPECT_EQ(box->stock, c.left);
        EXPECT_EQ(box->food, c.left > 0 ? kCake : 0);
        EXPECT_EQ(box->foodSprite->isVisible(), c.left > 0);
        EXPECT_EQ(g->coin, 1000 + (c.stock - c.left) * 10);
    }
}

// Counters do not divide the gap between them. The cakes sell 450 over the full hour, and the
// drinks, which could sell as many, stop at their stock of 100.
TEST_F(CatchUpTest, EveryCounterSellsOnItsOwnAndTheReportAddsThemUp) {
    Game* g = start();
    Box* cakes = counter(kCake, 1000);
    Box* drinks = counter(kDrink, 100);
    Box* empty = counter(0, 40);  // no food: left alone
    empty->foodSprite->setVisible(false);
    Box* noneLeft = counter(kDrink, 0);  // food but no stock: cleared
    away(3600);

    EXPECT_EQ(cakes->stock, 550);
    EXPECT_EQ(drinks->stock, 0);
    EXPECT_EQ(drinks->food, 0);
    EXPECT_EQ(empty->stock, 40);
    EXPECT_EQ(noneLeft->food, 0);
    EXPECT_FALSE(noneLeft->foodSprite->isVisible());
    // 450 cakes at 10 and 100 drinks at 5.
    ASSERT_TRUE(reportShown());
    EXPECT_EQ(g->sellInfoViewParts.servingsLabel->string(), "550");
    EXPECT_EQ(g->sellInfoViewParts.coinsLabel->string(), "5,000");
    // The 1000 coins from start() plus 4500 for cakes and 500 for drinks.
    EXPECT_EQ(g->coin, 6000);
    EXPECT_EQ(g->coinLabel->string(), "6,000");
}

// --- Hearts ---

struct HeartCase {
    // action is the number of hearts held, actionTime the seconds until the next one.
    int action, limit, actionTime;
    int64_t gap;
    int expectAction, expectTime;
};

// The first heart comes after actionTime, later ones every 180 s, and leftover time carries over.
// With 5 hearts and 100 s to go, 500 s bring three; the next is due at 640 s, so 140 s remain. At
// or above the limit the countdown goes back to a full 180 s.
TEST_F(CatchUpTest, HeartsDueOverTheGapInOneGo) {
    const HeartCase cases[] = {
        {5, 10, 100, 500, 8, 140},                                     // at 100, 280 and 460 s
        {5, 10, 100, 50, 5, 50},                                       // none yet
        {5, 10, 100, 100, 6, 180},                                     // one, just now
        {8, 10, 100, 500, 10, 180},                                    // reaching the limit
        {9, 10, 100, 100, 10, 180},       {10, 10, 60, 500, 10, 180},  // full already
        {12, 10, 60, 0, 12, 180},  // beyond the limit stays there
        {0, 10, 180, 315360000, 10, 180},
    };
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " hearts, " + std::to_string(c.gap) + " s");
        // One game can serve these cases, because each sets the three heart values and the time
        // stamp anew.
        Game* g = game_ ? game_ : start();
        g->action = c.action;
        g->actionLimit = c.limit;
        g->actionTime = c.actionTime;
        away(c.gap);
        EXPECT_EQ(g->action, c.expectAction);
        EXPECT_EQ(g->actionTime, c.expectTime);
        EXPECT_EQ(g->actionLabel->string(), std::to_string(c.expectAction));
    }
}

// --- Cooking machines ---

struct MachineCase {
    const char* name;
    int kind, state, elapsed, duration, food, itemIndex;
    int64_t gap;
    int expectState, expectElapsed;
    Marks expectMarks;
    // These two are set on the cake's row, whichever dish the case cooks.
    int cookCount = 0;
    int masteryLevel = 0;
};

// Time left over from cooking goes into the wait: 650 s is 600 of cooking and 50 of waiting. At
// 705 s the wait reaches 105 s, which already counts as spoiled and sets elapsed back to 0. The 3
// % bonus shortens the cooking to 582 s, so at exactly 582 s the dish is done with a wait of 0.
TEST_F(CatchUpTest, MachinesCookAndDishesSpoilOverTheGap) {
    const Marks idle{true, true, false, false};
    const Marks cooking{false, false, false, false};
    const Marks done{true, false, true, false};
    const Marks spoiled{true, false, true, true};
    constexpr int kOven = kBoxOven;
    constexpr int kCoffee = kBoxCoffeeMachine;
    // The two bonuses add up to 13 %, giving 600 x 0.87 = 522 s. Applied one after the other they
    // would give 523.8 s, and the dish would still be cooking at 522 s.
    const MachineCase cases[] = {
        // A 600 s dish that keeps 105 s.
        {"done, waiting since", kOven, 2, 0, 600, kCake, kPlainOven, 650, 3, 50, done},
        {"spoiled", kOven, 2, 0, 600, kCake, kPlainOven, 705, 4, 0, spoiled},
        {"still cooking", kOven, 2, 100, 600, kCake, kPlainOven, 499, 2, 599, cooking},
        {"a drink at the coffee machine", kCoffee, 2, 0, 600, kDrink, kPlainCoffee, 650, 3, 50,
         done},
        {"a dish waiting", kOven, 3, 10, 600, kCake, kPlainOven, 94, 3, 104, done},
        {"a dish that waited too long", kOven, 3, 10, 600, kCake, kPlainOven, 95, 4, 0, spoiled},
        {"idle", kOven, 0, 0, 0, 0, kPlainOven, 3600, 0, 0, idle},
        // Cooked more often than the first mastery step needs: 3 % off.
        {"the bonus of a recipe cooked often", kOven, 2, 0, 600, kCake, kPlainOven, 582, 3, 0, done,
         3},
        // The mastery level does not count here.
        {"no bonus for the mastery level", kOven, 2, 0, 600, kCake, kPlainOven, 582, 2, 582,
         cooking, 2, 3},
        {"both bonuses, the fast oven's 10 % too", kOven, 2, 0, 600, kCake, kFastOven, 522, 3, 0,
         done, 3},
        {"a dish with no catalogue row never spoils", kOven, 2, 0, 600, 10099, kPlainOven, 100000,
         3, 99400, done},
    };
    for (const MachineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Game* g = start();
        Food* cake = g->foods->at(2);
        cake->cookCount = c.cookCount;
        cake->masteryLevel = c.masteryLevel;
        Box* box = machine(c.kind, c.state, c.elapsed, c.duration, c.food, c.itemIndex);
        // What the marks showed before must not matter.
        box->infoSprite->setVisible(!c.expectMarks.info);
        box->idleSprite->setVisible(!c.expectMarks.idle);
        away(c.gap);
        EXPECT_EQ(box->state, c.expectState);
        EXPECT_EQ(box->elapsed, c.expectElapsed);
        EXPECT_EQ(marks(box), c.expectMarks);
    }
}

// For these five states even 100,000 s must change nothing. The ready mark is turned on
// beforehand, so a catch-up that wrongly hid the marks would be noticed.
TEST_F(CatchUpTest, OtherMachineStatesKeepTheirCountsAndMarks) {
    Game* g = start();
    for (int state : {1, 5, 6, 7, 8}) {
        SCOPED_TRACE(state);
        g->boxes->removeAll();
        Box* box = machine(kBoxOven, state, 40, 600, kCake);
        box->readySprite->setVisible(true);
        away(100000);
        EXPECT_EQ(box->state, state);
        EXPECT_EQ(box->elapsed, 40);
        EXPECT_EQ(marks(box), (Marks{false, false, true, false}));
    }
}

// --- Kiosks ---

TEST_F(CatchUpTest, AKioskRunsAtMostOneRoundAndAPartTimerGoneLeavesItRunning) {
    Game* g = start();
    Box* running = kiosk(2, 0, 100);
    Box* halfway = kiosk(2, 10, 100);
    // This kiosk and the next differ in who works there: with id 777 state 5 finishes as 6, with
    // id 0 the box falls back to an ordinary round.
    Box* partTime = kiosk(5, 0, 100, 777);
    Box* deserted = kiosk(5, 30, 100, 0);
    Box* desertedDone = kiosk(6, 0, 100, 0);
    // The part-timer's marks are put on first, so finding them hidden later proves that the
    // catch-up cleared them.
    desertedDone->partTimerFrame->setVisible(true);
    desertedDone->applyDoneSprite->setVisible(true);
    Box* collected = kiosk(3, 0, 100);
    away(300);

    // Three rounds' time: done once, waiting to be collected.
    EXPECT_EQ(running->state, 3);
    EXPECT_EQ(running->elapsed, 0);
    EXPECT_TRUE(running->infoSprite->isVisible());
    EXPECT_TRUE(running->readySprite->isVisible());
    EXPECT_EQ(halfway->state, 3);

    EXPECT_EQ(partTime->state, 6);
    EXPECT_EQ(partTime->elapsed, 0);
    EXPECT_FALSE(partTime->infoSprite->isVisible());
    EXPECT_FALSE(partTime->readySprite->isVisible());
    EXPECT_TRUE(partTime->partTimerFrame->isVisible());
    EXPECT_TRUE(partTime->applyDoneSprite->isVisible());

    // Nobody works there any more: an ordinary round, from where it got to.
    for (const Box* box : {deserted, desertedDone}) {
        // The deserted kiosk has 30 + 300 = 330 s against a round of 100 s, yet it begins a new
        // round at 0 instead of ending in state 3. A count short of the duration is kept, as the
        // slow kiosk below shows with 30 + 50 = 80 of 1000.
        EXPECT_EQ(box->state, 2);
        EXPECT_EQ(box->elapsed, 0);
        EXPECT_FALSE(box->infoSprite->isVisible());
        EXPECT_FALSE(box->readySprite->isVisible());
        EXPECT_FALSE(box->partTimerFrame->isVisible());
        EXPECT_FALSE(box->applyDoneSprite->isVisible());
    }
    EXPECT_EQ(collected->state, 3);

    g->boxes->removeAll();
    Box* slow = kiosk(5, 30, 1000, 0);
    away(50);
    EXPECT_EQ(slow->state, 2);
    EXPECT_EQ(slow->elapsed, 80);
}

// --- Contests ---

TEST_F(CatchUpTest, WaitingContestStagesOpenWhenTheirWaitIsOver) {
    // A stage in state 3 opens, as state 1, once elapsed reaches standbyTime. 100 + 500 = 600 is
    // enough for a wait of 600 s and one second short for 601 s. The first and last of the 24
    // stages are used, so a loop that misses either end fails.
    Game* g = start();
    ASSERT_EQ(g->contests->count(), 24u);
    Contest* over = g->contests->at(0);
    Contest* waiting = g->contests->at(23);
    Contest* open = g->contests->at(7);
    for (Contest* stage : {over, waiting}) {
        stage->state = 3;
        stage->elapsed = 100;
    }
    over->standbyTime = 600;
    waiting->standbyTime = 601;
    open->state = 1;
    open->elapsed = 5;
    away(500);
    EXPECT_EQ(over->state, 1);
    EXPECT_EQ(over->elapsed, 0);
    EXPECT_EQ(waiting->state, 3);
    EXPECT_EQ(waiting->elapsed, 600);
    EXPECT_EQ(open->elapsed, 5);
}

// --- The report ---

TEST_F(CatchUpTest, TheReportOpensOnlyForCoinsEarnedOutsideTheTutorial) {
    struct Case {
        const char* name;
        int food;
        int tutorialStep;
        bool shown;
    };
    // Selling and paying are separate. Each case sells 450 dishes, but at a price of 0 they earn
    // nothing to report, and in the tutorial the coins are neither shown nor added.
    for (const Case& c : {Case{"coins earned", kCake, 0, true},
                          Case{"only dishes given away", kFreeDrink, 0, false},
                          Case{"the tutorial", kCake, 3, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Game* g = start();
        g->tutorialStep = c.tutorialStep;
        Box* box = counter(c.food, 1000);
        away(3600);
        // The counter loses its stock whatever is shown.
        EXPECT_EQ(box->stock, 550);
        EXPECT_EQ(reportShown(), c.shown);
        EXPECT_EQ(g->coin, c.shown ? 5500 : 1000);
    }
}

// At 0 half stars a serving takes 32 s, and 36000 / 32 = 1125, enough for both labels to need a
// separator.
TEST_F(CatchUpTest, TheReportsLabelsSeparateThousands) {
    Game* g = start();
    g->star = 0;
    counter(kCake, 1000000);
    away(36000);  // 1,125 servings at 10 coins
    EXPECT_EQ(g->sellInfoViewParts.servingsLabel->string(), "1,125");
    EXPECT_EQ(g->sellInfoViewParts.coinsLabel->string(), "11,250");
}

TEST_F(CatchUpTest, ItsOkButtonHidesTheReportWhoseCoinsWerePaidWhenItOpened) {
    Game* g = start();
    counter(kCake, 1000);
    away(3600);
    ASSERT_TRUE(reportShown());
    // This reference keeps the first popup alive to the end of the test, so its address cannot be
    // taken by a new one and the pointer comparison below really shows reuse.
    engine::RefPtr<engine::Sprite> report(g->sellInfoView);
    engine::MenuItemImage* ok = nullptr;
    for (engine::Node* child : g->sellInfoView->children())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            ok = dynamic_cast<engine::MenuItemImage*>(menu->childByTag(0));
    ASSERT_NE(ok, nullptr);

    // Another tag only clicks.
    ok->setTag(1);
    // The callback goes by the sender's tag: with 1 it plays the click and leaves the report open.
    // That is the first of the two sounds expected below; activate() with tag 0 makes the second.
    g->sellInfoCallback(ok);
    EXPECT_TRUE(reportShown());
    ok->setTag(0);
    ok->activate();
    EXPECT_FALSE(g->sellInfoView->isVisible());
    EXPECT_FALSE(g->sellInfoCover->isVisible());
    // Still 1000 + 450 x 10: closing the report adds nothing.
    EXPECT_EQ(g->coin, 5500);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(),
                ElementsAre("sound/uiclick.wav", "sound/uiclick.wav"));

    // The next report is the same popup, shown again.
    counter(kCake, 1000);
    // The first counter still holds 550 cakes, so both counters sell this time.
    away(3600);
    EXPECT_EQ(g->sellInfoView, report.get());
    EXPECT_TRUE(reportShown());
}

// The credit stops where a save still accepts the coins, so a long absence can never lock
// every later save behind Java's data-error alert.
TEST_F(CatchUpTest, CreditedCoinsStopAtTheLimitASaveAccepts) {
    Game* g = start();
    g->coin = 2147483000;
    Box* box = counter(kCake, 1000);
    box->food = kCake;
    g->foods->at(2)->price = 1000000;
    away(3600);
    // The limit is 2,147,483,546, which is 101 below the largest int. The 450 cakes earn
    // 450,000,000, but only 546 fit on top of 2,147,483,000. The label gives the coins credited,
    // not the coins earned.
    EXPECT_EQ(g->coin, 2147483546);
    EXPECT_EQ(g->sellInfoViewParts.coinsLabel->string(), "546");

    // This is 54 above the limit. Simply cutting the sum to the limit would take coins away, so
    // the room left has to count as 0.
    g->coin = 2147483600;  // beyond it already: kept as it is
    counter(kCake, 1000);
    away(3600);
    EXPECT_EQ(g->coin, 2147483600);
}

// uiScale applies to the popup as a whole, fontScale to the font size and the label boxes: the
// size of 36 becomes 18 at 960 x 640 and stays 36 at 800 x 480.
struct ScreenCase {
    int width, height;
    float uiScale, fontScale;
    engine::Point centre;
};

TEST_F(CatchUpTest, TheReportsNodesInBothLanguages) {
    for (const char* language : {"en", "ko"}) {
        for (const ScreenCase& screen : {ScreenCase{960, 640, 1.0f, 0.5f, {480, 320}},
                                         ScreenCase{800, 480, 0.7f, 1.0f, {400, 240}}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(screen.width));
            TearDown();
            SetUp();
            const std::string folder = std::string("image/") + language + "/";
            // The pictures have to be in place before the popup is built. The width of 500 puts
            // its middle at x = 250, which the button and label positions below depend on.
            ASSERT_TRUE(testkit::placePicture(assets, folder + "popup_login.png", 500, 300));
            ASSERT_TRUE(testkit::placePicture(assets, folder + "popup_bt_ok.png", 120, 50));
            ASSERT_TRUE(testkit::placePicture(assets, folder + "popup_bt_ok_on.png", 120, 50));
            Game* g = start(language, screen.width, screen.height);
            g->initSellInfoView();

            engine::Sprite* root = g->sellInfoView;
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->parent(), g);
            EXPECT_EQ(root->zOrder(), 600);
            // The popup must be drawn above its cover, or the cover would lie over the report.
            EXPECT_GT(root->zOrder(), g->sellInfoCover->zOrder());
            EXPECT_FALSE(root->isVisible());
            EXPECT_EQ(root->textureFile(), folder + "popup_login.png");
            EXPECT_EQ(root->position(), screen.centre);
            EXPECT_FLOAT_EQ(root->scale(), screen.uiScale);

            std::vector<engine::Menu*> menus;
            std::vector<engine::Label*> labels;
            for (engine::Node* child : root->children()) {
                // The root holds its children as plain nodes, so they are sorted by type here. The
                // labels keep their child order, servings before coins.
                if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
                if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
            }
            ASSERT_EQ(menus.size(), 1u);
            ASSERT_EQ(menus[0]->children().size(), 1u);
            auto* ok = dynamic_cast<engine::MenuItemImage*>(menus[0]->children()[0]);
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->tag(), 0);
            EXPECT_EQ(ok->normalImage()->textureFile(), folder + "popup_bt_ok.png");
            EXPECT_EQ(ok->selectedImage()->textureFile(), folder + "popup_bt_ok_on.png");
            EXPECT_EQ(ok->position(), engine::Point(250, 0));
            EXPECT_TRUE(ok->hasCallback());

            ASSERT_EQ(labels.size(), 2u);
            const engine::Label* servings = g->sellInfoViewParts.servingsLabel;
            const engine::Label* coins = g->sellInfoViewParts.coinsLabel;
            EXPECT_EQ(labels[0], servings);
            EXPECT_EQ(labels[1], coins);
            for (const engine::Label* label : {servings, coins}) {
                EXPECT_EQ(label->fontFile(), "NanumGothicEB.ttf");
                EXPECT_FLOAT_EQ(label->fontSize(), 36 * screen.fontScale);
                EXPECT_EQ(label->dimensions(),
                          engine::Size(200 * screen.fontScale, 40 * screen.fontScale));
                EXPECT_EQ(label->color(), engine::Color3B(255, 156, 0));
            }
            EXPECT_EQ(servings->alignment(), engine::TextAlignment::Right);
            EXPECT_EQ(coins->alignment(), engine::TextAlignment::Left);
            // Either side of the middle, clear of each other.
            EXPECT_LE(servings->position().x + servings->dimensions().width / 2, 250);
            // Positions are taken as label centres, so half the width gives the inner edge: the
            // servings must end at or before x = 250 and the coins begin at or after it.
            EXPECT_GE(coins->position().x - coins->dimensions().width / 2, 250);
            // In Korean the coins' y is 30 greater than the servings'; in English the two share a
            // line.
            EXPECT_FLOAT_EQ(coins->position().y - servings->position().y,
                            std::string(language) == "ko" ? 30 : 0);
        }
    }
}

// --- A friend's shop ---

TEST_F(CatchUpTest, AFriendsShopMovesOnWithoutPayingAnybody) {
    // The boxes move by an hour much as in the player's own shop: 450 cakes go, the drinks sell
    // out, and the oven's dish spoils, since 3600 s is well past 705 s. What differs is the
    // kiosks' marks and that hearts, contests, coins and the time stamp stay put.
    Game* g = start();
    g->isFriendCafe = true;
    g->friendId = 777;
    Box* counter1 = counter(kCake, 1000);
    Box* counter2 = counter(kDrink, 100);
    Box* oven = machine(kBoxOven, 2, 0, 600, kCake);
    Box* kioskDone = kiosk(2, 0, 100);
    // With id 0 the player's own shop would send this kiosk back to state 2. Here it goes on to 6
    // as if somebody worked there.
    Box* partTime = kiosk(5, 0, 100, 0);
    g->action = 5;
    g->actionTime = 100;
    g->contests->at(0)->state = 3;
    // Due after 60 of the 3600 s, so calculateTime() would open this stage; the friend's form has
    // to leave it waiting.
    g->contests->at(0)->standbyTime = 60;
    const int stamp = static_cast<int>(engine::Clock::time()) - 3600;
    g->timeStamp = stamp;

    g->calculateFriendTime();

    EXPECT_EQ(counter1->stock, 550);
    EXPECT_TRUE(counter1->foodSprite->isVisible());
    EXPECT_EQ(counter2->stock, 0);
    EXPECT_EQ(counter2->food, 0);
    EXPECT_FALSE(counter2->foodSprite->isVisible());
    EXPECT_EQ(oven->state, 4);
    // A round done shows nothing there; a part-timer stays on it.
    EXPECT_EQ(kioskDone->state, 3);
    EXPECT_FALSE(kioskDone->infoSprite->isVisible());
    EXPECT_FALSE(kioskDone->readySprite->isVisible());
    EXPECT_EQ(partTime->state, 6);
    EXPECT_TRUE(partTime->partTimerFrame->isVisible());
    EXPECT_TRUE(partTime->applyDoneSprite->isVisible());
    // Nobody is paid, and only the shop moved.
    EXPECT_EQ(g->coin, 1000);
    // Null rather than hidden: no report was built.
    EXPECT_EQ(g->sellInfoView, nullptr);
    EXPECT_EQ(g->action, 5);
    EXPECT_EQ(g->actionTime, 100);
    EXPECT_EQ(g->contests->at(0)->state, 3);
    // Unlike calculateTime(), this form does not move the stamp to the present, so another call
    // would start from the same time.
    EXPECT_EQ(g->timeStamp, stamp);
}

TEST_F(CatchUpTest, AFriendsMachinesShowTheirOwnMarks) {
    // By the state each ends in; "-" marks are left as they were.
    struct Case {
        int state, elapsed;
        int64_t gap;
        int expectState;
        const char* marks;  // info, idle, ready, bad: '1' shown, '0' hidden, '-' left
    };
    // An idle machine here only loses its ready and bad marks, whereas in the player's own shop it
    // also shows info and idle. Cooking hides info and idle and leaves the other two alone.
    const Case cases[] = {
        {0, 0, 3600, 0, "--00"},
        {2, 0, 100, 2, "00--"},
        {2, 0, 650, 3, "1010"},
        {2, 0, 705, 4, "1011"},
    };
    for (const Case& c : cases) {
        // A single run could not tell a mark left alone from one set to the value it already had,
        // so each case runs with the marks hidden and again with them shown.
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::to_string(c.state) + " to " + std::to_string(c.expectState) +
                         (before ? ", marks shown before" : ", marks hidden before"));
            TearDown();
            SetUp();
            Game* g = start();
            g->isFriendCafe = true;
            g->friendId = 777;
            Box* box = machine(kBoxOven, c.state, c.elapsed, 600, kCake);
            for (engine::Sprite* s :
                 {box->infoSprite, box->idleSprite, box->readySprite, box->badSprite})
                s->setVisible(before);
            g->timeStamp = static_cast<int>(engine::Clock::time() - c.gap);
            g->calculateFriendTime();
            EXPECT_EQ(box->state, c.expectState);
            const bool shown[] = {box->infoSprite->isVisible(), box->idleSprite->isVisible(),
                                  box->readySprite->isVisible(), box->badSprite->isVisible()};
            for (int i = 0; i < 4; ++i) {
                const bool expected = c.marks[i] == '-' ? before : c.marks[i] == '1';
                EXPECT_EQ(shown[i], expected) << "mark " << i;
            }
        }
    }
}

TEST_F(CatchUpTest, NoFriendsCatchUpForTheBuiltInFriendOrAShopWithoutATime) {
    Game* g = start();
    g->isFriendCafe = true;
    Box* box = counter(kCake, 1000);
    // Each pair fails one condition only: -1 comes with a usable stamp an hour old, and the stamp
    // of 0 with an ordinary id.
    for (const auto& [id, stamp] :
         {std::pair{-1, static_cast<int>(engine::Clock::time()) - 3600}, std::pair{777, 0}}) {
        SCOPED_TRACE(id);
        g->friendId = id;
        g->timeStamp = stamp;
        g->calculateFriendTime();
        EXPECT_EQ(box->stock, 1000);
        EXPECT_EQ(g->timeStamp, stamp);
    }
}

// --- Gaps from seconds to decades ---

struct GapCase {
    const char* name;
    int64_t gap;  // a negative one is a clock set back
    // A flag, because the gap back to a stamp of 1 depends on the clock and is worked out in the
    // test.
    bool stampOfOne = false;
};

TEST_F(CatchUpTest, GapsFromSecondsToDecadesMatchTheirClosedForms) {
    constexpr int64_t kYear = 365 * 86400;
    // Only 647 below the largest int, so adding an hour to such a count in 32 bits would overflow.
    constexpr int kNearTheEnd = 2147483000;
    const GapCase cases[] = {
        {"10 s", 10},
        {"an hour", 3600},
        {"30 days", 30 * 86400},
        {"10 years", 3650 * 86400},
        {"a time stamp of 1", 0, true},
        {"an hour ahead", -3600},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Game* g = start();
        const int64_t given =
            c.stampOfOne ? static_cast<int64_t>(engine::Clock::time()) - 1 : c.gap;
        // A clock set back counts as no time at all, though the stamp is still expected to move to
        // the present.
        const int64_t gap = std::max<int64_t>(given, 0);
        g->action = 2;
        g->actionTime = 100;
        // Selling this stock takes 8,000,000 s, so 30 days (2,592,000 s) leave some of it and ten
        // years do not.
        Box* cakes = counter(kCake, 1000000);
        Box* oven = machine(kBoxOven, 2, 100, 600, kCake);
        // Dishes that keep 2,205,000,000 s.
        Box* longDish = machine(kBoxCoffeeMachine, 2, 0, 2000000, kFreeDrink, kPlainCoffee);
        Box* nearTheEnd = machine(kBoxCoffeeMachine, 3, kNearTheEnd, 600, kFreeDrink);
        Box* shop = kiosk(2, 5, 7200);
        Contest* stage = g->contests->at(5);
        Contest* endless = g->contests->at(6);
        for (Contest* s : {stage, endless}) {
            s->state = 3;
            s->standbyTime = 2147483647;
        }
        // With 647 s left to wait, 10 s keep this stage shut and an hour opens it. The endless
        // stage has the same standbyTime of about 68 years but starts from the beginning.
        stage->elapsed = kNearTheEnd;

        away(given);

        EXPECT_EQ(g->timeStamp, static_cast<int>(engine::Clock::time()));
        EXPECT_EQ(g->elapsedTime, gap);
        // Hearts: one at 100 s and then every 180 s, up to the limit of 10.
        const int64_t hearts = gap < 100 ? 0 : (gap - 100) / 180 + 1;
        EXPECT_EQ(g->action, std::min<int64_t>(2 + hearts, 10));
        // Eight hearts fill the gap from 2 to 10 and reset the countdown. Short of that the
        // remainder counts: after 10 s it is 100 - 10 = 90.
        EXPECT_EQ(g->actionTime, hearts >= 8 ? 180 : 100 + hearts * 180 - gap);
        // Servings: an eighth of the gap at 10 half stars.
        const int64_t sold = std::min<int64_t>(gap / 8, 1000000);
        EXPECT_EQ(cakes->stock, 1000000 - sold);
        EXPECT_EQ(reportShown(), sold > 0);
        EXPECT_EQ(g->coin, 1000 + sold * 10);
        // The oven's 600 s dish keeps 105 s more.
        EXPECT_EQ(oven->state, gap + 100 >= 705 ? 4 : gap + 100 >= 600 ? 3 : 2);
        // The dish starts with 100 s already cooked, so its wait is gap + 100 - 600, which is gap
        // - 500.
        EXPECT_EQ(oven->elapsed, gap + 100 >= 705 ? 0 : gap + 100 >= 600 ? gap - 500 : gap + 100);
        // Counts stay within a year, or where a broken save had put them beyond.
        EXPECT_EQ(longDish->state, gap >= 2000000 ? 3 : 2);
        // After 30 days the wait is 2,592,000 - 2,000,000 = 592,000 s. After ten years it stops at
        // a year, 31,536,000 s.
        EXPECT_EQ(longDish->elapsed, gap >= 2000000 ? std::min(gap - 2000000, kYear) : gap);
        // The dish needs another 57,517,000 s to spoil, which ten years give and 30 days do not.
        // gap makes this sum 64 bits wide, so it can pass the range of an int.
        const bool spoils = kNearTheEnd + gap >= 2205000000;
        EXPECT_EQ(nearTheEnd->state, spoils ? 4 : 3);
        // A count already beyond a year is neither raised by the gap nor cut down to a year while
        // the dish still keeps.
        EXPECT_EQ(nearTheEnd->elapsed, spoils ? 0 : kNearTheEnd);
        EXPECT_EQ(shop->state, gap + 5 >= 7200 ? 3 : 2);
        EXPECT_EQ(shop->elapsed, gap + 5 >= 7200 ? 0 : gap + 5);
        // 2,147,483,000 + 647 is exactly the standbyTime, so the stage opens there; on a shorter
        // gap its count stays as it was.
        EXPECT_EQ(stage->state, gap >= 647 ? 1 : 3);
        EXPECT_EQ(stage->elapsed, gap >= 647 ? 0 : kNearTheEnd);
        EXPECT_EQ(endless->state, 3);
        EXPECT_EQ(endless->elapsed, std::min(gap, kYear));
    }
}

TEST_F(CatchUpTest, NoTimeStampNoCatchUp) {
    Game* g = start();
    Box* box = counter(kCake, 1000);
    // Zero and below mean there is no time stamp, and the catch-up then leaves the stamp itself
    // unchanged too. A stamp of 1 already counts as a real time, as the test above shows.
    for (int stamp : {0, -5}) {
        g->timeStamp = stamp;
        g->calculateTime();
        EXPECT_EQ(g->timeStamp, stamp);
        EXPECT_EQ(box->stock, 1000);
        EXPECT_EQ(g->coin, 1000);
    }
}

}  // namespace
