// The chef on a launched game with the sample catalogue: the walk to an ordered machine and
// the cooking there, the collection of a batch with its bonuses, experience, drop and
// counters, the batch put out on its counter, and the queue going on past work it cannot do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/reward_drops.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/animation/animate.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/ui/sprite.h"
#include "testkit/java_answers.h"
#include "testkit/shop_texts.h"
#include "tick_kit.h"

namespace {

using cafe_test::HookRecorder;
using engine::Point;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr int kButterCookie = 10003;  // cake 3
constexpr int kCafeLatte = 2;         // drink 2
// Differs from the idle oven text below in the fifth and seventh fields; the seventh now carries
// the food id 10003.
constexpr const char* kOrderedOven = "box=5:0:30000:2:1:0:10003:0:1;";

class ChefTest : public cafe_test::TickFixture {
  protected:
    // A bare shop with the cook hired, standing on (2, 2).
    Game* shopWithCook() {
        // Reports the failure here and returns null, so callers need an ASSERT_NE before they use
        // the game.
        Game* g = startShop(bareShop("character=0:1;"));
        if (!g || !g->chef) {
            ADD_FAILURE() << "no cook";
            return nullptr;
        }
        standChefAt(g, Point(2, 2));
        // Clears the calls made while the shop started, so that sounds() lists only what the test
        // itself sets off.
        engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // The chef has two sprites, one for moving and working and one for resting. Both are moved
    // along with the cell, so that neither is left at the old place when they swap visibility.
    static void standChefAt(Game* g, Point cell) {
        Avatar& chef = *g->chef;
        chef.cell = cell;
        chef.bodySprite->setPosition(g->getPositionFromPath(cell));
        chef.chefSprite->setPosition(g->getPositionFromPath(cell));
    }

    // A machine or counter on its cell, its sprite where the cell is; a queued machine is
    // faded as its order left it.
    engine::RefPtr<Box> object(Game* g, int kind, int state, int food, Point cell,
                               int itemIndex = 0) {
        engine::RefPtr<Box> box = place(g, kind, state, food, 30, 0, itemIndex);
        box->cell = cell;
        box->sprite->setPosition(g->getPositionFromPath(cell));
        // The kind is tested as well, because a counter has states of its own and is not faded.
        // Starting at 150 lets a later check for 255 show that the chef's work restored the
        // machine.
        if (kind != kBoxCounter && (state == kMachineOrdered || state == kMachineCollecting))
            box->sprite->setOpacity(150);
        return box;
    }

    // Only appends; nothing moves until the test calls doNextTodo.
    static void queue(Game* g, std::initializer_list<Box*> boxes) {
        for (Box* box : boxes) g->chef->todo.append(box);
    }

    // Gives the game's own food record, so a change made through it is what the chef's code then
    // reads. The id has to exist, as the pointer is dereferenced unchecked.
    static Food& foodOf(Game* g, int id) { return *g->foodForId(id); }

    // At rest the still sprite replaces the moving one. Position and drawing order must match
    // between the two, otherwise the chef would jump or slip behind an object at the swap.
    static void expectIdle(Game* g) {
        const Avatar& chef = *g->chef;
        EXPECT_FALSE(chef.isBusy);
        EXPECT_EQ(chef.state, 0);
        EXPECT_FALSE(chef.bodySprite->isVisible());
        EXPECT_TRUE(chef.chefSprite->isVisible());
        EXPECT_EQ(chef.chefSprite->position(), chef.bodySprite->position());
        EXPECT_EQ(chef.chefSprite->zOrder(), chef.bodySprite->zOrder());
        EXPECT_EQ(chef.bodySprite->textureFile(), "character/chef_s.png");
    }
};

// --- The cook chain on the new player's furniture ---

// The cook on (3, 1) and the oven on (5, 0), ordered before the restart; the coffee machine on
// (4, 0) blocks the way in front, so the cook goes round to (5, 1).
class CookChainTest : public ChefTest {
  protected:
    // Rewrites the saved text before it is loaded, so the oven is already ordered when the shop
    // comes up. If a searched fragment were absent, find would give npos and replace would throw.
    // The 15 is the length of "tutorialStep=1;".
    Game* loadOrderedOven() {
        std::string text = testkit::fixtureA();
        const std::string idle = "box=5:0:30000:2:0:0:0:0:1;";
        text.replace(text.find(idle), idle.size(), kOrderedOven);
        text.replace(text.find("tutorialStep=1;"), 15, "tutorialStep=0;");
        Game* g = launchWithCatalogue("en");
        if (!g) return nullptr;
        // Cleared after the launch but before the load, because the chef sets off during loading
        // and the sounds from then on belong to the test.
        engine::AudioEngine::shared().clearCalls();
        testkit::postAnswer("nativeLoadData", text);
        g->loadData(0);
        return g;
    }
};

// Follows the whole chain through time: two walking steps, one second of cooking, then rest. The
// shop is saved when cooking starts, but synced only once the queue has run out.
TEST_F(CookChainTest, TheCookWalksToTheOvenCooksForASecondAndStandsIdle) {
    HookRecorder hooks;
    Game* g = loadOrderedOven();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->chef, nullptr);
    Avatar& chef = *g->chef;
    Box& oven = *g->boxes->at(0);
    ASSERT_EQ(oven.kind, kBoxOven);
    EXPECT_TRUE(chef.isBusy);
    EXPECT_EQ(chef.target.get(), &oven);
    // The path begins with the cell the chef stands on, so three entries mean two steps.
    EXPECT_THAT(chef.path, ElementsAre(Point(3, 1), Point(4, 1), Point(5, 1)));
    // The first step is under way: the body walks, its still twin is hidden.
    EXPECT_EQ(chef.cell, Point(4, 1));
    EXPECT_TRUE(chef.bodySprite->isVisible());
    EXPECT_FALSE(chef.chefSprite->isVisible());
    EXPECT_TRUE(chef.isWalking);

    // Frame by frame: when the second step starts, when the oven cooks, when the cook rests.
    double secondStep = -1;
    double cooking = -1;
    double idle = -1;
    // The expected end is 1.25 + 1.0 = 2.25 s, which leaves the 60 frames some slack. A moment
    // that does not come keeps its -1 and fails the time checks after the loop.
    for (int frame = 1; frame <= 60 && idle < 0; ++frame) {
        stepFrames(1);
        const double t = frame * kFrame;
        if (secondStep < 0 && chef.cell == Point(5, 1)) secondStep = t;
        if (cooking < 0 && oven.state == kMachineCooking) {
            cooking = t;
            EXPECT_EQ(machineMarks(oven), "00001") << "only the steam shows";
            EXPECT_EQ(oven.sprite->opacity(), 255);
            EXPECT_THAT(sounds(), Contains("sound/ovenopen.wav"));
            EXPECT_EQ(chef.bodySprite->position(), g->getPositionFromPath(Point(5, 1)));
            EXPECT_TRUE(chef.bodySprite->isVisible());
            EXPECT_FALSE(chef.chefSprite->isVisible());
            // One save and no sync at this point: the sync has to wait for the second of cooking
            // to pass.
            EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
            EXPECT_EQ(hooks.count(Hook::kSyncData), 0);
            EXPECT_THAT(java.methods(), Not(Contains("setLoginSession")));
        }
        if (idle < 0 && !chef.isBusy) idle = t;
    }
    // 0.5 s straight steps at the chef's pace of 0.8, within a frame.
    EXPECT_NEAR(secondStep, 0.625, 0.051);
    // Two steps of 0.5 / 0.8 = 0.625 s make 1.25 s; the tolerance allows for an event being
    // noticed at the next frame boundary.
    EXPECT_NEAR(cooking, 1.25, 0.051);
    EXPECT_NEAR(idle - cooking, 1.0, 0.051);
    expectIdle(g);
    // Cell (5, 1) gives 100 + 10 * (5 + 1) = 160.
    EXPECT_EQ(chef.chefSprite->zOrder(), 160);
    EXPECT_EQ(chef.cell, Point(5, 1));
    EXPECT_EQ(oven.state, kMachineCooking);
    EXPECT_EQ(hooks.count(Hook::kSyncData), 1);
    EXPECT_EQ(hooks.calls.back(), HookCall{Hook::kSyncData});
    // The forced sync reaches Java: the session first, the shop text last.
    const std::vector<std::string> asked = java.methods();
    ASSERT_THAT(asked, Contains("setLoginSession"));
    EXPECT_EQ(asked.back(), "syncData");
}

TEST_F(CookChainTest, TheCookingAnimationFacesTheOvenForOneSecond) {
    Game* g = loadOrderedOven();
    ASSERT_NE(g, nullptr);
    // Registered while the chef is still walking, since the animation has to be in the cache
    // before cooking starts.
    cafe_test::playableAnimation("chefcook_5", 4);
    Avatar& chef = *g->chef;
    for (int frame = 0; frame < 60 && g->boxes->at(0)->state != kMachineCooking; ++frame)
        stepFrames(1);
    ASSERT_EQ(g->boxes->at(0)->state, kMachineCooking);
    // The oven lies at (5, 0), one cell toward -y: facing "5". Four frames over the second.
    std::vector<std::string> frames;
    // Samples fall 1, 6, 11 and 16 frames into the second. At five frames per quarter second that
    // lands once in each of the four pictures.
    for (int i = 0; i < 4; ++i) {
        stepFrames(i == 0 ? 1 : 5);
        frames.push_back(chef.bodySprite->frameName());
    }
    EXPECT_THAT(frames, ElementsAre("chefcook_5_01.png", "chefcook_5_02.png", "chefcook_5_03.png",
                                    "chefcook_5_04.png"));
    EXPECT_TRUE(chef.isBusy);
    // Frames 17 to 20 complete the second, and the chef is free on the last of them.
    stepFrames(4);
    EXPECT_FALSE(chef.isBusy);
    EXPECT_EQ(chef.bodySprite->frameName(), "") << "the standing picture, by texture";
}

// The tutorial step before the machine starts, and the step expected afterwards.
struct TutorialCase {
    int step;
    int after;
};

void PrintTo(const TutorialCase& c, std::ostream* out) {
    *out << "step " << c.step;
}

class TutorialCookTest : public ChefTest, public ::testing::WithParamInterface<TutorialCase> {};

// Starting a machine moves the tutorial from 18 to 19 and from 23 to 24. Other steps, 0 among
// them, stay put, and the refresh hook is called only when the step changed.
TEST_P(TutorialCookTest, OnlyTheTwoCookingStepsMoveOn) {
    const TutorialCase& c = GetParam();
    HookRecorder hooks;
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = c.step;
    // Cell (2, 1) touches the chef's (2, 2), so the oven is started inside doNextTodo and no time
    // has to pass.
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(2, 1));
    queue(g, {oven.get()});
    g->doNextTodo();
    EXPECT_EQ(oven->state, kMachineCooking);
    EXPECT_EQ(g->tutorialStep, c.after);
    EXPECT_EQ(hooks.count(Hook::kRefreshTutorial), c.after != c.step ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialCookTest,
                         ::testing::Values(TutorialCase{18, 19}, TutorialCase{23, 24},
                                           TutorialCase{17, 17}, TutorialCase{19, 19},
                                           TutorialCase{0, 0}));

TEST_F(ChefTest, ACoffeeMachineStartsWithItsOwnSound) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> machine =
        object(g, kBoxCoffeeMachine, kMachineOrdered, kCafeLatte, Point(1, 2));
    // Has to come before doNextTodo, which starts the cooking animation within the call.
    cafe_test::playableAnimation("chefcook_3", 4);
    queue(g, {machine.get()});
    g->doNextTodo();
    EXPECT_EQ(machine->state, kMachineCooking);
    EXPECT_THAT(sounds(), ElementsAre("sound/coffeeopen.wav"));
    // The machine lies toward -x: the cook faces "3".
    stepFrames(1);
    EXPECT_EQ(g->chef->bodySprite->frameName(), "chefcook_3_01.png");
}

// The sound switch must silence the sound alone; the machine still has to start.
TEST_F(ChefTest, WithTheSoundOffTheMachinesStartSilently) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->isSound = false;
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(2, 1));
    queue(g, {oven.get()});
    g->doNextTodo();
    EXPECT_EQ(oven->state, kMachineCooking);
    EXPECT_THAT(sounds(), IsEmpty());
}

// --- Collecting a batch ---

struct BatchCase {
    const char* name;
    int cookCount;
    int mastery1;
    int mastery2;
    int mastery3;
    int masteryLevel;
    int quantity;
    int quantityUp;
    int foodExp;
    int servings;   // on the tray
    int expGained;  // with the bonus
    int cookCountAfter;
};

void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchTest : public ChefTest, public ::testing::WithParamInterface<BatchCase> {};

// The bonuses look at the count before this batch is added. With bounds 3 + 2 = 5, a count of 5
// leaves 100 servings at 100 although it then rises to 6, while a count of 6 gives 103.
TEST_P(BatchTest, BonusesAndMasteryFollowTheBatchesCounted) {
    const BatchCase& c = GetParam();
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    Food& cake = foodOf(g, kButterCookie);
    cake.cookCount = c.cookCount;
    cake.mastery1 = c.mastery1;
    cake.mastery2 = c.mastery2;
    cake.mastery3 = c.mastery3;
    cake.masteryLevel = c.masteryLevel;
    cake.quantity = c.quantity;
    cake.exp = c.foodExp;
    // The machine's own bonus is a percentage: 20 turns a batch of 10 into 12, and the 3 % of
    // mastery on top is lost again when the result is cut to a whole number.
    g->machineItems->at(0)->quantityUp = c.quantityUp;
    // A starting value other than zero tells adding the experience from overwriting it.
    g->exp = 7;
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCollecting, kButterCookie, Point(2, 1));
    // A counter a walk away: the batch stays on the tray for now.
    engine::RefPtr<Box> counter =
        object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(5, 5));
    queue(g, {oven.get(), counter.get()});
    g->doNextTodo();

    const Avatar& chef = *g->chef;
    EXPECT_EQ(chef.carriedFood, kButterCookie);
    EXPECT_EQ(chef.carriedStock, c.servings);
    EXPECT_EQ(g->exp, 7 + c.expGained);
    EXPECT_EQ(cake.cookCount, c.cookCountAfter);
    ASSERT_EQ(g->rewardDrops->count(), 1u);
    // The drop's tag encodes the food's plain experience: 5 gives 30005, and 100 gives 30100 even
    // where 103 were credited.
    EXPECT_EQ(g->rewardDrops->at(0)->tag(), 30000 + c.foodExp) << "the base exp, bonus or not";
}

// Experience is cut after the bonus joins the player's total: 7 + 15.45 = 22.45 becomes 22, a gain
// of 15. The bonus needs a count above the third bound, so at 3 + 2 + 1 = 6 a food worth 100 gives
// just 100, and at 7 it gives 103.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchTest,
    ::testing::Values(
        // Past mastery1 + mastery2 the servings rise 3 %: int(10 x 1.03) = 10.
        BatchCase{"PastTwoBounds", 6, 3, 2, 10, 2, 10, 0, 5, 10, 5, 7},
        BatchCase{"PastTwoBoundsWithTheMachinesBonus", 6, 3, 2, 10, 2, 10, 20, 5, 12, 5, 7},
        BatchCase{"AtTheSecondBound", 5, 3, 2, 10, 2, 10, 0, 5, 10, 5, 6},
        BatchCase{"HundredAtTheSecondBound", 5, 3, 2, 10, 2, 100, 0, 5, 100, 5, 6},
        BatchCase{"HundredPastTheSecondBound", 6, 3, 2, 10, 2, 100, 0, 5, 103, 5, 7},
        // Past all three bounds the exp rises 3 % too: int(exp + 15.45) adds 15.
        BatchCase{"ExpPastThreeBounds", 7, 3, 2, 1, 3, 10, 0, 15, 10, 15, 7},
        BatchCase{"HundredExpPastThreeBounds", 7, 3, 2, 1, 3, 10, 0, 100, 10, 103, 7},
        BatchCase{"HundredExpAtTheThirdBound", 6, 3, 2, 1, 2, 10, 0, 100, 10, 100, 6},
        // The count stops at the bound of the mastery level until the test raises it.
        BatchCase{"LevelZeroBelowItsBound", 2, 3, 2, 1, 0, 10, 0, 5, 10, 5, 3},
        BatchCase{"LevelZeroAtItsBound", 3, 3, 2, 1, 0, 10, 0, 5, 10, 5, 3},
        BatchCase{"LevelOneBelowItsBound", 4, 3, 2, 1, 1, 10, 0, 5, 10, 5, 5},
        BatchCase{"LevelOneAtItsBound", 5, 3, 2, 1, 1, 10, 0, 5, 10, 5, 5},
        BatchCase{"LevelThreeCountsNoMore", 9, 3, 2, 1, 3, 10, 0, 5, 10, 5, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Only 3 points are left and the batch is worth 50. The sum has to stop at INT_MAX, since signed
// overflow is undefined in C++.
TEST_F(ChefTest, ExperienceCreditsStopAtTheIntegerRange) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->exp = INT_MAX - 3;
    foodOf(g, kButterCookie).exp = 50;
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCollecting, kButterCookie, Point(2, 1));
    queue(g, {oven.get()});
    g->doNextTodo();
    EXPECT_EQ(g->exp, INT_MAX);
}

// Collecting takes no time of its own: the machine is reset, the drop created, the quest told and
// the shop saved within the one call. With no counter queued the tray stays visible even though
// the chef is resting.
TEST_F(ChefTest, ACollectedBatchLeavesTheMachineIdleAndDropsItsExperience) {
    HookRecorder hooks;
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCollecting, kButterCookie, Point(2, 1));
    // Shown beforehand, so that the marks checked below are the work of the collection and not
    // just the way the machine was built.
    oven->readySprite->setVisible(true);
    oven->infoSprite->setVisible(true);
    const Food& cake = foodOf(g, kButterCookie);
    queue(g, {oven.get()});
    g->doNextTodo();

    EXPECT_EQ(oven->state, kMachineIdle);
    EXPECT_EQ(machineMarks(*oven), "10100");
    EXPECT_EQ(oven->infoSprite->textureFile(), "image/ui/etc/info.png");
    EXPECT_EQ(oven->sprite->opacity(), 255);
    EXPECT_EQ(g->cookFoodId, kButterCookie);
    EXPECT_EQ(g->cookFood, &cake);
    const Avatar& chef = *g->chef;
    EXPECT_TRUE(chef.traySprite->isVisible());
    EXPECT_EQ(chef.traySprite->textureFile(), writable.file("cake/3_cake_3.png"));

    ASSERT_EQ(g->rewardDrops->count(), 1u);
    // The reference keeps the drop alive while the clock moves on, even if the game lets go of it.
    engine::RefPtr<engine::Sprite> drop = g->rewardDrops->at(0);
    EXPECT_EQ(drop->textureFile(), "image/ui/cafe/light_lv.png");
    EXPECT_EQ(drop->parent(), g->mapLayer);
    EXPECT_EQ(drop->zOrder(), 500);
    const Point start = oven->sprite->position() + Point(-25, 50);
    EXPECT_EQ(drop->position(), start);
    EXPECT_THAT(sounds(), ElementsAre("sound/itemdrop.wav"));
    // The quest check gets the food's number field and an amount of 1 for one batch, however many
    // servings it holds.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "cook_cake", cake.number, 1}));
    // Saved once for the batch; the queue ran empty, so the cook rests and syncs.
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
    EXPECT_EQ(hooks.count(Hook::kSyncData), 1);
    expectIdle(g);

    // One jump of 0.3 s, then the drop's own hop begins.
    stepSeconds(0.3);
    // The first jump ends 20 to the left of and 30 below the start. The next check asks only for a
    // move past 20.5, as the following hop is then partway through.
    EXPECT_NEAR(drop->position().x, start.x - 20, 0.01);
    EXPECT_NEAR(drop->position().y, start.y - 30, 0.01);
    stepSeconds(0.1);
    EXPECT_LT(drop->position().x, start.x - 20.5) << "the drop's hop toward -x";
}

// Entry 10 of achieveData counts cakes and entry 11 drinks; key names the achievement that goes
// with the counter.
struct CounterCase {
    const char* name;
    int kind;
    int food;
    int counter;  // index of the counter among the achievement counters
    const char* key;
    int before;
    int after;
    bool reached;
};

void PrintTo(const CounterCase& c, std::ostream* out) {
    *out << c.name;
}

class CookCounterTest : public ChefTest, public ::testing::WithParamInterface<CounterCase> {};

// The achievement is asked for at 100 and above, not only on reaching 100: 149 to 150 still sets
// state 2, while 98 to 99 leaves it at 0. A counter at -1 is out of use and must not be raised to
// 0.
TEST_P(CookCounterTest, CountsFromAHundredAskForTheAchievement) {
    const CounterCase& c = GetParam();
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->achieveData[c.counter] = c.before;
    engine::RefPtr<Box> machine = object(g, c.kind, kMachineCollecting, c.food, Point(2, 1));
    queue(g, {machine.get()});
    g->doNextTodo();
    EXPECT_EQ(g->achieveData[c.counter], c.after);
    const Achieve* row = nullptr;
    for (const Achieve* a : *g->achieves)
        if (a->key == c.key) row = a;
    // A key that matches no achievement would leave row null, so this stops the test before the
    // state is read.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->state, c.reached ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CookCounterTest,
    ::testing::Values(
        CounterCase{"CakeTo99", kBoxOven, kButterCookie, 10, "cook_cake", 98, 99, false},
        CounterCase{"CakeTo100", kBoxOven, kButterCookie, 10, "cook_cake", 99, 100, true},
        CounterCase{"CakeTo150", kBoxOven, kButterCookie, 10, "cook_cake", 149, 150, true},
        CounterCase{"CakeNoLongerCounted", kBoxOven, kButterCookie, 10, "cook_cake", -1, -1, false},
        CounterCase{"DrinkTo100", kBoxCoffeeMachine, kCafeLatte, 11, "cook_drink", 99, 100, true},
        CounterCase{"DrinkTo99", kBoxCoffeeMachine, kCafeLatte, 11, "cook_drink", 98, 99, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both counters start at different values, so raising the wrong one, or both, would show.
TEST_F(ChefTest, ADrinkCountsItsOwnQuestAndCounterOnly) {
    HookRecorder hooks;
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->achieveData[10] = 40;
    g->achieveData[11] = 50;
    engine::RefPtr<Box> machine =
        object(g, kBoxCoffeeMachine, kMachineCollecting, kCafeLatte, Point(2, 1));
    queue(g, {machine.get()});
    g->doNextTodo();
    EXPECT_EQ(g->achieveData[10], 40);
    EXPECT_EQ(g->achieveData[11], 51);
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "cook_drink", 2, 1}));
    EXPECT_EQ(g->chef->traySprite->textureFile(), writable.file("drink/2_drink_3.png"));
}

// --- The batch on its counter ---

TEST_F(ChefTest, TheBatchJoinsTheServingsOnItsCounter) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    Food& cake = foodOf(g, kButterCookie);
    cake.quantity = 20;
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCollecting, kButterCookie, Point(2, 1));
    engine::RefPtr<Box> counter =
        object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(3, 2));
    counter->stock = 4;
    queue(g, {oven.get(), counter.get()});
    g->doNextTodo();

    EXPECT_EQ(counter->stock, 4 + 20);
    EXPECT_EQ(counter->food, kButterCookie);
    EXPECT_EQ(counter->state, kCounterStocked);
    EXPECT_EQ(counter->name, cake.name);
    EXPECT_TRUE(counter->foodSprite->isVisible());
    EXPECT_EQ(counter->foodSprite->textureFile(), writable.file("cake/3_cake_2.png"));
    const Avatar& chef = *g->chef;
    EXPECT_FALSE(chef.traySprite->isVisible());
    EXPECT_EQ(chef.carriedFood, 0);
    EXPECT_EQ(chef.carriedStock, 0);
    expectIdle(g);
}

// Walking toward -x the chef shows the carrying animation, with the tray behind the body at order
// -1 and 10 pixels right of its middle. Toward +x it is the ordinary walk, with the tray at order
// 0 and 10 pixels left.
TEST_F(ChefTest, TheTrayRidesBehindOnlyWhileCarryingAwayFromTheViewer) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    Avatar& chef = *g->chef;
    cafe_test::playableAnimation("chefwalk_7", 6);
    cafe_test::playableAnimation("chefserving_3", 6);
    struct Leg {
        Point counterCell;
        int trayZ;
        const char* animation;
    };
    // From (2, 2): a counter at (4, 2) is reached by a step toward +x ("7"), one at (0, 2)
    // by a step toward -x ("3").
    for (const Leg& leg :
         {Leg{Point(4, 2), 0, "chefwalk_7"}, Leg{Point(0, 2), -1, "chefserving_3"}}) {
        SCOPED_TRACE(leg.animation);
        standChefAt(g, Point(2, 2));
        // Filling the tray by hand skips the collection, so the walk to the counter is the only
        // thing under test.
        chef.carriedFood = kButterCookie;
        chef.carriedStock = 5;
        engine::RefPtr<Box> counter =
            object(g, kBoxCounter, kCounterStocked, kButterCookie, leg.counterCell);
        queue(g, {counter.get()});
        g->doNextTodo();
        const engine::Size size = chef.bodySprite->contentSizeInPixels();
        const float x = size.width / 2 + (leg.trayZ < 0 ? 10.0f : -10.0f);
        EXPECT_EQ(chef.traySprite->positionInPixels(), Point(x, size.height / 2 + 10));
        EXPECT_EQ(chef.traySprite->zOrder(), leg.trayZ);
        stepFrames(1);
        EXPECT_EQ(chef.bodySprite->frameName(), std::string(leg.animation) + "_01.png");
        // Lets the walk finish before the next leg puts the chef back on (2, 2); the limit keeps a
        // chef who stays busy from looping forever.
        for (int i = 0; i < 40 && chef.isBusy; ++i) stepFrames(1);
        EXPECT_EQ(counter->stock, 5);
    }
}

// --- The queue goes on ---

TEST_F(ChefTest, AMachineFoundInAnotherStateIsSkippedAndTheNextTaskDone) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> idle = object(g, kBoxOven, kMachineIdle, kButterCookie, Point(2, 1));
    engine::RefPtr<Box> cooking = object(g, kBoxOven, kMachineCooking, kButterCookie, Point(3, 2));
    engine::RefPtr<Box> ordered =
        object(g, kBoxCoffeeMachine, kMachineOrdered, kCafeLatte, Point(1, 2));
    queue(g, {idle.get(), cooking.get(), ordered.get()});
    g->doNextTodo();
    EXPECT_EQ(idle->state, kMachineIdle);
    EXPECT_EQ(cooking->state, kMachineCooking);
    EXPECT_EQ(ordered->state, kMachineCooking) << "the chef is not stuck";
    EXPECT_TRUE(g->chef->todo.empty());
    // Outlasts the one second of cooking by a little.
    stepSeconds(1.1);
    expectIdle(g);
}

// An object in the queue must still be in game.boxes when its turn comes. The local reference
// keeps the sold oven alive, so its untouched state can be read.
TEST_F(ChefTest, AnObjectGoneFromTheShopIsSkipped) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> sold = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(4, 4));
    engine::RefPtr<Box> ordered = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(2, 1));
    queue(g, {sold.get(), ordered.get()});
    g->boxes->remove(sold.get());
    g->doNextTodo();
    EXPECT_EQ(sold->state, kMachineOrdered);
    EXPECT_EQ(ordered->state, kMachineCooking);
    EXPECT_EQ(g->chef->target.get(), ordered.get());
}

// The check against game.boxes is needed again on arrival, because the object can go while the
// chef walks. One step takes 0.625 s, and a chef who had cooked anyway would still be busy after
// 1.0 s.
TEST_F(ChefTest, AnObjectSoldOnTheWayIsSkippedOnArrival) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> far = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(4, 2));
    queue(g, {far.get()});
    g->doNextTodo();
    ASSERT_TRUE(g->chef->isWalking);
    g->boxes->remove(far.get());
    stepSeconds(1.0);
    EXPECT_EQ(far->state, kMachineOrdered);
    expectIdle(g);
}

// The oven must not stay locked in its collecting state when the lookup finds no food. The counter
// set aside for the batch is emptied for the same reason, as no servings will come for it.
TEST_F(ChefTest, ABatchOfNoFoodOfItsKindGivesNothingAndFreesItsCounter) {
    HookRecorder hooks;
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    g->exp = 7;
    // Drink 2 in an oven is cake 2 to the lookup; number 99 names no cake at all.
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCollecting, 10099, Point(2, 1));
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, 10099, Point(3, 2));
    queue(g, {oven.get(), counter.get()});
    g->doNextTodo();
    const Avatar& chef = *g->chef;
    EXPECT_EQ(chef.carriedFood, 0);
    EXPECT_EQ(chef.carriedStock, 0);
    EXPECT_EQ(g->exp, 7);
    EXPECT_TRUE(g->rewardDrops->empty());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(hooks.of(Hook::kQuestCheck).empty());
    EXPECT_EQ(oven->state, kMachineIdle);
    EXPECT_EQ(oven->sprite->opacity(), 255);
    EXPECT_EQ(counter->state, kCounterEmpty);
    EXPECT_EQ(counter->food, 0);
    EXPECT_EQ(counter->stock, 0);
    expectIdle(g);
}

// The skipped oven leaves the tray empty when the chef gets to the counter. Servings already there
// must outlive that visit, so only a counter without stock may be cleared.
TEST_F(ChefTest, ACounterThatHoldsServingsKeepsThemWhenNoBatchComes) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> idle = object(g, kBoxOven, kMachineIdle, kButterCookie, Point(2, 1));
    engine::RefPtr<Box> counter =
        object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(3, 2));
    counter->stock = 4;
    counter->foodSprite->setVisible(true);
    queue(g, {idle.get(), counter.get()});
    g->doNextTodo();
    EXPECT_EQ(counter->state, kCounterStocked);
    EXPECT_EQ(counter->food, kButterCookie);
    EXPECT_EQ(counter->stock, 4);
    EXPECT_TRUE(counter->foodSprite->isVisible());
}

// Edit mode stops the chain at the next step and leaves the chef busy, with the second oven still
// queued. The far oven has already left the queue, which is why one entry remains and not two.
TEST_F(ChefTest, EditModeEndsTheChainWhereItStands) {
    HookRecorder hooks;
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Box> far = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(4, 2));
    engine::RefPtr<Box> next = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(2, 1));
    queue(g, {far.get(), next.get()});
    g->doNextTodo();
    g->editMode = 1;
    // Enough time for the 0.625 s step and a second of cooking, had the chain gone on.
    stepSeconds(2);
    const Avatar& chef = *g->chef;
    EXPECT_FALSE(chef.isWalking);
    EXPECT_TRUE(chef.isBusy) << "edit mode resets the staff itself";
    EXPECT_EQ(chef.todo.count(), 1u);
    EXPECT_EQ(far->state, kMachineOrdered);
    EXPECT_EQ(next->state, kMachineOrdered);
    EXPECT_EQ(hooks.count(Hook::kSyncData), 0);
}

TEST_F(ChefTest, AnUnreachableObjectIsWorkedFromWhereTheChefStands) {
    Game* g = shopWithCook();
    ASSERT_NE(g, nullptr);
    // The oven's four sides are taken.
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineOrdered, kButterCookie, Point(4, 4));
    // The occupancy map is one flat array with x as the major index: cell (3, 4) lies at 3 *
    // kGridSide + 4, and a value of 1 blocks the cell.
    for (const Point cell : {Point(3, 4), Point(5, 4), Point(4, 3), Point(4, 5), Point(4, 4)})
        g->objectMap[static_cast<int>(cell.x) * Game::kGridSide + static_cast<int>(cell.y)] = 1;
    for (const Point cell :
         {Point(3, 3), Point(5, 5), Point(3, 5), Point(5, 3), Point(2, 4), Point(4, 2)})
        g->objectMap[static_cast<int>(cell.x) * Game::kGridSide + static_cast<int>(cell.y)] = 1;
    queue(g, {oven.get()});
    g->doNextTodo();
    EXPECT_EQ(oven->state, kMachineCooking);
    // With no path the chef stays on (2, 2) and the oven starts anyway, so a walled-in machine
    // cannot hold up the queue.
    EXPECT_EQ(g->chef->cell, Point(2, 2));
}

// Both ways into the chain, the start and the callback, have to cope with a null chef. The
// recorder exists before the shop starts, so the empty list covers the loading too.
TEST_F(ChefTest, WithoutACookNothingHappens) {
    HookRecorder hooks;
    Game* g = startShop(bareShop());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->chef, nullptr);
    g->doNextTodo();
    g->chefCallback();
    EXPECT_TRUE(hooks.calls.empty());
}

}  // namespace
