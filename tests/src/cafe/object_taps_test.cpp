// Taps on placed objects, through Game::boxCallback on a launched game with the sample
// catalogue: what each kind and state opens in the own shop and in a friend's, the tutorial's
// six steps, the counter a finished batch goes to, the cook-info and counter popups' figures,
// the dirty table cleaned for a coin, and taps that come through the fingers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/new_player_text.h"
#include "tap_kit.h"
#include "touch_kit.h"

namespace {

using cafe_test::HookRecorder;
using cafe_test::shownPopups;
using cafe_test::sounds;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Cake ids hold the cake's number above a base: 10006 shows the picture 6_cake_1.png and 10003
// shows 3_cake_1.png, while the drink 2 is its plain number and shows 2_drink_1.png.
constexpr int kTiramisu = 10006;
constexpr int kButterCookie = 10003;
constexpr int kCafeLatte = 2;
constexpr const char* kClick = "sound/uiclick.wav";
constexpr const char* kCollectSound = "sound/itemdrop.wav";

// The two cells the tutorial watches: (5, 0) for steps 17, 19 and 21, and (4, 0) for steps 22, 24
// and 26. A machine placed on one of them answers those steps whatever its kind.
constexpr Point kOvenCell{5, 0};
constexpr Point kCoffeeCell{4, 0};

class ObjectTapsTest : public cafe_test::TapFixture {
  protected:
    // The count is cast to int so that it compares with plain int expectations without a signed
    // and unsigned mix.
    static int chefQueueLength(const Game* g) { return static_cast<int>(g->chef->todo.count()); }

    // Copies the chef's queue, front first, into a vector that ElementsAre can compare in order.
    // The pointers are borrowed, so the caller has to keep the objects alive while it reads them.
    static std::vector<Box*> chefQueue(const Game* g) {
        std::vector<Box*> queue;
        for (Box* box : g->chef->todo) queue.push_back(box);
        return queue;
    }

    static std::string text(const engine::Label* label) { return label->string(); }

    // A cooking machine's dish, as the dispatch and the fills use it.
    static int dishOf(int kind) { return kind == kBoxOven ? kTiramisu : kCafeLatte; }
};

// --- The dispatch table ---

enum class Shop { kOwn, kStrangersShop, kFriendsShop };

// One tap and its expected outcome. The last two fields have defaults, so a row names them only
// when it opens the social popup or needs a bare counter.
struct DispatchCase {
    const char* name;
    int kind;
    int state;
    Shop shop;
    // An empty string means that no popup may show. The social popup is not listed here: a row
    // that opens it has "" in this field and its mode in socialMode.
    const char* shows;  // the popups that show after the tap
    const char* sound;  // the one sound it plays, or null
    // Written as the bare number, so that a collected oven reads 3 before the tap and 5 after it,
    // and a row whose tap does nothing repeats the number it started with.
    int stateAfter;
    int socialMode = 0;  // the social popup's mode opened, 0 none
    bool empty = false;  // a counter showing nothing
};

class DispatchTest : public ObjectTapsTest, public ::testing::WithParamInterface<DispatchCase> {};

// Builds one object in the wanted state on (3, 3), switches to the wanted shop, taps it once and
// compares the selection, popups, sound, state and social hook with the row. Because they are
// compared together, a tap that opens the right popup but also changes the state still fails.
TEST_P(DispatchTest, OpensWhatTheKindStateAndShopOffer) {
    const DispatchCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // The PartTimeKiosk and PartTimeDoneKiosk rows expect "work" and "done" to show, so these
    // popups have to be in place before the tap.
    standInPartTimePopups(g);
    const bool isMachine = c.kind == kBoxOven || c.kind == kBoxCoffeeMachine;
    // Machines hold a dish of their own kind, counters and tables a butter cookie unless the row
    // asks for an empty one, and kiosks, chairs and decorations hold nothing.
    int food = isMachine ? dishOf(c.kind) : 0;
    if (c.kind == kBoxCounter || c.kind == kBoxTable) food = c.empty ? 0 : kButterCookie;
    engine::RefPtr<Box> box = object(g, c.kind, c.state, food, Point(3, 3));
    // Leaves 1700 of 1800 seconds to go, so a cooking machine or a running round is in the middle
    // of its job when tapped.
    box->duration = 1800;
    box->elapsed = 100;
    box->stock = c.kind == kBoxCounter && !c.empty ? 20 : 0;
    // A dirty table is cleaned while its plate shows. ADirtyTableWhosePlateIsGoneGivesNothing
    // leaves this out, and there the table stays dirty.
    if (c.kind == kBoxTable) box->foodSprite->setVisible(true);
    // A finished dish needs a counter to go to. Without this one the collecting rows would open
    // the counter shop's "confirm" popup and leave the machine at 3 instead of 5.
    if (isMachine) object(g, kBoxCounter, kCounterEmpty, 0, Point(0, 4));
    // The argument is 1 for a friend's shop and 0 for a stranger's. The visit starts after the
    // objects are placed, so they belong to the shop being visited when the tap comes.
    if (c.shop != Shop::kOwn) visitFriend(g, c.shop == Shop::kFriendsShop ? 1 : 0);
    // Made last before the tap, so that the social check below sees the tap's calls and not those
    // of the set-up.
    HookRecorder hooks;

    g->boxCallback(box.get());

    // The object is selected even when the tap opens nothing, as with an ordered oven or a chair.
    EXPECT_EQ(g->selectedBox, box.get());
    EXPECT_EQ(shownPopups(g), c.shows);
    if (c.sound) {
        // ElementsAre with one value also fails on a second sound, so a tap that clicks twice is
        // caught.
        EXPECT_THAT(sounds(), ElementsAre(c.sound));
    } else {
        EXPECT_THAT(sounds(), IsEmpty());
    }
    EXPECT_EQ(box->state, c.stateAfter);
    // The social popup is seen through its refresh hook, whose number is the mode: 1 for a
    // friend's finished dish and 4 for a friend's spoiled one. With mode 0 the hook must not be
    // called at all.
    const std::vector<HookCall> social = hooks.of(Hook::kRefreshSocialPopupView);
    if (c.socialMode) {
        EXPECT_THAT(social, ElementsAre(HookCall{Hook::kRefreshSocialPopupView, "", c.socialMode}));
    } else {
        EXPECT_THAT(social, IsEmpty());
    }
}

constexpr Shop kOwn = Shop::kOwn;
constexpr Shop kStranger = Shop::kStrangersShop;
constexpr Shop kFriend = Shop::kFriendsShop;

// The same state gives different results by shop: a done oven is collected at home (3 to 5),
// ignored in a stranger's shop and offered for theft in a friend's, where it stays 3. A done kiosk
// at home starts its next round (3 to 2) with the collect sound in place of the click. The row's
// name becomes the test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKindAndState, DispatchTest,
    ::testing::Values(
        DispatchCase{"IdleOven", kBoxOven, kMachineIdle, kOwn, "menu:cake", kClick, 0},
        DispatchCase{"IdleCoffeeMachine", kBoxCoffeeMachine, kMachineIdle, kOwn, "menu:drink",
                     kClick, 0},
        DispatchCase{"IdleOvenInAFriendsShop", kBoxOven, kMachineIdle, kFriend, "", nullptr, 0},
        DispatchCase{"OrderedOven", kBoxOven, kMachineOrdered, kOwn, "", nullptr, 1},
        DispatchCase{"CollectingOven", kBoxOven, kMachineCollecting, kOwn, "", nullptr, 5},
        DispatchCase{"DefendedOven", kBoxOven, kMachineDefended, kOwn, "", nullptr, 8},
        DispatchCase{"CookingOven", kBoxOven, kMachineCooking, kOwn, "cook", kClick, 2},
        DispatchCase{"CookingCoffeeMachine", kBoxCoffeeMachine, kMachineCooking, kOwn, "cook",
                     kClick, 2},
        DispatchCase{"CookingOvenInAFriendsShop", kBoxOven, kMachineCooking, kFriend, "", nullptr,
                     2},
        DispatchCase{"DoneOvenIsCollected", kBoxOven, kMachineDone, kOwn, "", kClick, 5},
        DispatchCase{"DoneCoffeeIsCollected", kBoxCoffeeMachine, kMachineDone, kOwn, "", kClick, 5},
        DispatchCase{"RestoredOvenIsCollected", kBoxOven, kMachineRestored, kOwn, "", kClick, 5},
        DispatchCase{"DoneOvenOfAStranger", kBoxOven, kMachineDone, kStranger, "", nullptr, 3},
        DispatchCase{"DoneOvenOfAFriendOffersTheft", kBoxOven, kMachineDone, kFriend, "", kClick, 3,
                     1},
        DispatchCase{"RestoredOvenOfAFriend", kBoxOven, kMachineRestored, kFriend, "", nullptr, 6},
        DispatchCase{"SpoiledOven", kBoxOven, kMachineSpoiled, kOwn, "bad", kClick, 4},
        DispatchCase{"SpoiledOvenOfAStranger", kBoxOven, kMachineSpoiled, kStranger, "", nullptr,
                     4},
        DispatchCase{"SpoiledCoffeeOfAFriendOffersRestoring", kBoxCoffeeMachine, kMachineSpoiled,
                     kFriend, "", kClick, 4, 4},
        DispatchCase{"StolenOven", kBoxOven, kMachineStolen, kOwn, "alert", kClick, 7},
        DispatchCase{"StolenOvenOfAFriend", kBoxOven, kMachineStolen, kFriend, "", nullptr, 7},
        DispatchCase{"RunningKiosk", kBoxKiosk, kKioskRunning, kOwn, "kiosk", kClick, 2},
        DispatchCase{"RunningKioskOfAFriend", kBoxKiosk, kKioskRunning, kFriend, "offer", kClick,
                     2},
        DispatchCase{"RunningKioskOfAStranger", kBoxKiosk, kKioskRunning, kStranger, "", nullptr,
                     2},
        DispatchCase{"DoneKioskIsCollected", kBoxKiosk, kKioskDone, kOwn, "", kCollectSound, 2},
        DispatchCase{"DoneKioskOfAFriend", kBoxKiosk, kKioskDone, kFriend, "offer", kClick, 3},
        DispatchCase{"AppliedKiosk", kBoxKiosk, kKioskApplied, kOwn, "", nullptr, 4},
        DispatchCase{"AppliedKioskOfAStranger", kBoxKiosk, kKioskApplied, kStranger, "alert",
                     kClick, 4},
        DispatchCase{"PartTimeKiosk", kBoxKiosk, kKioskPartTimeRunning, kOwn, "work", kClick, 5},
        DispatchCase{"PartTimeKioskOfAStranger", kBoxKiosk, kKioskPartTimeRunning, kStranger,
                     "work", kClick, 5},
        DispatchCase{"PartTimeDoneKiosk", kBoxKiosk, kKioskPartTimeDone, kOwn, "done", kClick, 6},
        DispatchCase{"PartTimeDoneKioskOfAFriend", kBoxKiosk, kKioskPartTimeDone, kFriend, "",
                     nullptr, 6},
        DispatchCase{"StockedCounter", kBoxCounter, kCounterStocked, kOwn, "counter", kClick, 1},
        DispatchCase{"StockedCounterOfAFriendOnlyClicks", kBoxCounter, kCounterStocked, kFriend, "",
                     kClick, 1},
        DispatchCase{"EmptyCounter", kBoxCounter, kCounterEmpty, kOwn, "", nullptr, 0, 0, true},
        DispatchCase{"EmptyCounterOfAFriend", kBoxCounter, kCounterEmpty, kFriend, "", nullptr, 0,
                     0, true},
        DispatchCase{"DirtyTableIsCleaned", kBoxTable, kTableDirty, kOwn, "", nullptr, 0},
        DispatchCase{"DirtyTableOfAFriend", kBoxTable, kTableDirty, kFriend, "", nullptr, 4},
        DispatchCase{"WaitingTable", kBoxTable, kTableWaiting, kOwn, "", nullptr, 1},
        DispatchCase{"Chair", kBoxChair, kChairSeated, kOwn, "", nullptr, 2},
        DispatchCase{"FloorDecoration", kBoxFloorDeco, 0, kOwn, "", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An idle oven on the tutorial's own cell would open the cake menu outside the tutorial. During a
// step that expects no tap on an object, the same tap sets selectedBox and goes no further.
TEST_F(ObjectTapsTest, ATapDuringAnotherTutorialStepOnlySelects) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineIdle, 0, kOvenCell);
    // Step 18 lies between the taps of steps 17 and 19 and is not one of the six that a tap on an
    // object completes.
    g->tutorialStep = 18;
    HookRecorder hooks;
    g->boxCallback(oven.get());
    EXPECT_EQ(g->selectedBox, oven.get());
    EXPECT_EQ(shownPopups(g), "");
    EXPECT_EQ(g->tutorialStep, 18);
    EXPECT_THAT(hooks.calls, IsEmpty());
    EXPECT_THAT(sounds(), IsEmpty());
}

// --- The tutorial ---

struct TutorialCase {
    // The value of tutorialStep before the tap. The right tap adds one, so a row with 17 ends at
    // 18.
    int step;
    Point cell;
    int kind;
    int state;
    // The collecting steps 21 and 26 have "" here, since they send the chef instead of opening a
    // popup.
    const char* shows;
    bool queued;  // the machine and its counter went onto the chef's queue
};

class TutorialTapTest : public ObjectTapsTest,
                        public ::testing::WithParamInterface<TutorialCase> {};

// Puts a machine on the step's cell, taps it and expects the step to rise by one with one refresh
// of the tutorial. The last two rows put the other kind of machine on the cell and still expect
// the step's own menu.
TEST_P(TutorialTapTest, EachStepOnItsCellRaisesTheStep) {
    const TutorialCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // Steps 21 and 26 need a counter to send their dish to. The other four steps open a popup and
    // leave it alone.
    object(g, kBoxCounter, kCounterEmpty, 0, Point(3, 0));
    engine::RefPtr<Box> machine = object(g, c.kind, c.state, dishOf(c.kind), c.cell);
    machine->duration = 30;
    // A busy chef leaves both entries on the queue. An idle one would take the machine off at once
    // and the length would be 1 instead of 2.
    g->chef->isBusy = true;
    g->tutorialStep = c.step;
    HookRecorder hooks;

    g->boxCallback(machine.get());

    EXPECT_EQ(g->tutorialStep, c.step + 1);
    EXPECT_EQ(hooks.count(Hook::kRefreshTutorial), 1);
    EXPECT_EQ(shownPopups(g), c.shows);
    // Two entries are the machine and its counter. The steps that open a popup must leave the
    // queue empty.
    EXPECT_EQ(chefQueueLength(g), c.queued ? 2 : 0);
    // One click for each step, the collecting ones included.
    EXPECT_THAT(sounds(), ElementsAre(kClick));
}

// The steps test only the cell: whatever stands on (5, 0) at step 17, in whatever state, opens
// the cake menu.
INSTANTIATE_TEST_SUITE_P(
    SixSteps, TutorialTapTest,
    ::testing::Values(
        TutorialCase{17, kOvenCell, kBoxOven, kMachineIdle, "menu:cake", false},
        TutorialCase{19, kOvenCell, kBoxOven, kMachineCooking, "cook", false},
        TutorialCase{21, kOvenCell, kBoxOven, kMachineDone, "", true},
        TutorialCase{22, kCoffeeCell, kBoxCoffeeMachine, kMachineIdle, "menu:drink", false},
        TutorialCase{24, kCoffeeCell, kBoxCoffeeMachine, kMachineCooking, "cook", false},
        TutorialCase{26, kCoffeeCell, kBoxCoffeeMachine, kMachineDone, "", true},
        TutorialCase{17, kOvenCell, kBoxCoffeeMachine, kMachineCooking, "menu:cake", false},
        TutorialCase{22, kCoffeeCell, kBoxOven, kMachineDone, "menu:drink", false}),
    [](const auto& info) {
        // Gives names such as Step17OnOvenState0 and Step17OnCoffeeState2. Steps 17 and 22 both
        // occur twice, so the step alone would make duplicate names, which the framework rejects.
        return "Step" + std::to_string(info.param.step) + "On" +
               (info.param.kind == kBoxOven ? "Oven" : "Coffee") + "State" +
               std::to_string(info.param.state);
    });

// Step 17 wants (5, 0). The coffee machine on (4, 0) differs from it in x and the counter on (5,
// 1) in y, so comparing just one coordinate would let one of them through.
TEST_F(ObjectTapsTest, ATutorialStepWaitsForItsOwnCell) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> coffee = object(g, kBoxCoffeeMachine, kMachineIdle, 0, kCoffeeCell);
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kTiramisu, Point(5, 1));
    counter->stock = 5;
    g->tutorialStep = 17;
    HookRecorder hooks;
    // Both taps move the selection although neither advances the tutorial. The hook check below
    // also shows that the tutorial was not refreshed.
    for (Box* box : {coffee.get(), counter.get()}) {
        g->boxCallback(box);
        EXPECT_EQ(g->selectedBox, box);
    }
    EXPECT_EQ(g->tutorialStep, 17);
    EXPECT_EQ(shownPopups(g), "");
    EXPECT_THAT(hooks.calls, IsEmpty());
}

// Checks the two cook-info steps with an oven that would be shortened outside the tutorial. Here
// the full duration counts: 3700 - 40 = 3660 seconds, read as 1hr 1min 0sec. With both bonuses it
// would have been 3219 - 40 = 3179 seconds, under an hour and at a price of 1.
TEST_F(ObjectTapsTest, TheTutorialsCookInfoCountsNoBonusAndClampsAtZero) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // Drinks come first in the catalogue, so the sixth cake, the tiramisu, is at drinkFoodCount +
    // 5. Its mastery would take 3 % off the time.
    g->foods->at(static_cast<size_t>(g->drinkFoodCount + 5))->masteryLevel = 1;
    // The last argument is the machine's item index; oven 2 cooks 10 % faster outside the
    // tutorial.
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell, 2);
    oven->duration = 3700;
    oven->elapsed = 40;
    g->tutorialStep = 19;
    g->boxCallback(oven.get());
    EXPECT_EQ(text(g->cookInfoParts.cookTimeLabel), "1hr 1min 0sec");
    EXPECT_EQ(text(g->cookInfoParts.priceLabel), "2");

    g->cookInfoView->setVisible(false);
    // Moving the same oven to the coffee machine's cell is enough for step 24, since the step
    // looks at the cell and not at the kind.
    oven->cell = kCoffeeCell;
    // The machine is 100 seconds past its end: 3700 - 3800 is below zero and is shown as 0sec,
    // with the lowest price, 1.
    oven->elapsed = 3800;
    g->tutorialStep = 24;
    g->boxCallback(oven.get());
    EXPECT_EQ(text(g->cookInfoParts.cookTimeLabel), "0sec");
    EXPECT_EQ(text(g->cookInfoParts.priceLabel), "1");
    EXPECT_EQ(g->tutorialStep, 25);
}

// Outside the tutorial a collect without a counter offers the counter shop. In the tutorial it
// shows nothing, yet the step still rises and the tutorial is refreshed, while the dish stays on
// its machine.
TEST_F(ObjectTapsTest, TheTutorialsCollectWithoutACounterQueuesNothingAndOpensNothing) {
    for (int step : {21, 26}) {
        SCOPED_TRACE(step);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        const bool oven = step == 21;
        engine::RefPtr<Box> machine =
            object(g, oven ? kBoxOven : kBoxCoffeeMachine, kMachineDone,
                   dishOf(oven ? kBoxOven : kBoxCoffeeMachine), oven ? kOvenCell : kCoffeeCell);
        g->tutorialStep = step;
        HookRecorder hooks;
        g->boxCallback(machine.get());
        EXPECT_EQ(g->tutorialStep, step + 1);
        EXPECT_EQ(hooks.count(Hook::kRefreshTutorial), 1);
        EXPECT_EQ(shownPopups(g), "");
        // The cover is checked as well as the popups, because a cover left on without its popup
        // would not appear in shownPopups.
        EXPECT_FALSE(g->alertCover->isVisible());
        EXPECT_EQ(chefQueueLength(g), 0);
        EXPECT_FALSE(g->chef->isBusy);
        EXPECT_EQ(machine->state, kMachineDone);
        // Each pass launches its own game, so the fixture is taken down and set up by hand. The
        // closing SetUp leaves it ready for the next pass, or for the framework's own TearDown
        // after the last. g must not be used past this point.
        TearDown();
        SetUp();
    }
}

// --- Collecting a finished dish ---

TEST_F(ObjectTapsTest, ACollectQueuesTheMachineThenItsCounterOnABusyChef) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // The only counter, so the choice needs no scripted draw to be predictable.
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterEmpty, 0, Point(3, 0));
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
    // With the chef busy nothing leaves the queue, so both entries and their order can be read.
    g->chef->isBusy = true;
    g->boxCallback(oven.get());

    // The order matters: the chef takes the front entry first, so the machine with the dish has to
    // come before the counter it is carried to.
    EXPECT_THAT(chefQueue(g), ElementsAre(oven.get(), counter.get()));
    EXPECT_EQ(oven->state, kMachineCollecting);
    // The machine is drawn at 150 of 255 while its dish waits to be fetched. An opacity of 255
    // elsewhere shows that a collect did not start.
    EXPECT_EQ(oven->sprite->opacity(), 150);
    // The counter is reserved at the tap: it already counts as stocked with this dish although its
    // stock is still 0. A later collect of another dish therefore cannot take it as an empty
    // counter.
    EXPECT_EQ(counter->state, kCounterStocked);
    EXPECT_EQ(counter->food, kTiramisu);
    EXPECT_EQ(counter->stock, 0);
    EXPECT_EQ(g->chef->target, nullptr) << "a busy chef is not sent again";
}

// With an idle chef the machine goes straight from the queue to the target, and only the counter
// is left waiting. Compare the busy case above, where both stay queued and the target is null.
TEST_F(ObjectTapsTest, ACollectSendsAnIdleChefToTheMachineAtOnce) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterEmpty, 0, Point(3, 0));
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
    g->boxCallback(oven.get());

    EXPECT_TRUE(g->chef->isBusy);
    EXPECT_EQ(g->chef->target, oven.get());
    EXPECT_THAT(chefQueue(g), ElementsAre(counter.get()));
}

// The empty counter was placed first, yet the one already holding the tiramisu is chosen. Of the
// two that hold it, the earlier one wins. No stock is set on it, which is how a counter looks
// between its reservation and the chef's arrival.
TEST_F(ObjectTapsTest, TheCounterWithTheSameDishWinsEvenWhenReserved) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    object(g, kBoxCounter, kCounterEmpty, 0, Point(0, 3));
    object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(0, 4));
    engine::RefPtr<Box> same = object(g, kBoxCounter, kCounterStocked, kTiramisu, Point(0, 5));
    object(g, kBoxCounter, kCounterStocked, kTiramisu, Point(1, 5));
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
    g->chef->isBusy = true;
    // Three draws are offered and three must remain, which shows that a matching dish settles the
    // choice without chance.
    engine::Random::script({1, 1, 1});
    g->boxCallback(oven.get());
    EXPECT_THAT(chefQueue(g), ElementsAre(oven.get(), same.get()));
    EXPECT_EQ(engine::Random::scriptedLeft(), 3u) << "no draw";
    // The script is shared by the whole program, so unused draws have to be dropped or a later
    // test would receive them.
    engine::Random::clearScript();
}

// Two counters are empty, so the draw is taken modulo 2: 0 picks the first, 1 the second, and 7
// the second again as 7 % 2 = 1. If the counter with the cookie were counted too, a draw of 1
// would land on it.
TEST_F(ObjectTapsTest, TheDrawPicksAmongTheEmptyCounters) {
    for (long draw : {0L, 1L, 7L}) {
        SCOPED_TRACE(draw);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        engine::RefPtr<Box> first = object(g, kBoxCounter, kCounterEmpty, 0, Point(0, 3));
        object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(0, 4));
        engine::RefPtr<Box> second = object(g, kBoxCounter, kCounterEmpty, 0, Point(0, 5));
        engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
        // Keeps the machine on the queue beside the chosen counter, so that one comparison shows
        // both.
        g->chef->isBusy = true;
        engine::Random::script({draw});
        g->boxCallback(oven.get());
        EXPECT_THAT(chefQueue(g),
                    ElementsAre(oven.get(), draw % 2 == 0 ? first.get() : second.get()));
        // Clears the script before the game is taken down and relaunched, so the next pass starts
        // with just its own draw.
        engine::Random::clearScript();
        TearDown();
        SetUp();
    }
}

// A counter holding another dish is no place for this one, so the tap ends in a question and not
// in a collect.
TEST_F(ObjectTapsTest, WithNoCounterToTakeItTheCounterShopIsOffered) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    object(g, kBoxCounter, kCounterStocked, kButterCookie, Point(0, 4));
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
    g->chef->isBusy = true;
    // The oven is put on the queue by hand first. Finding exactly this one entry afterwards shows
    // that the failed collect neither added nor removed anything.
    g->chef->todo.append(oven.get());
    g->boxCallback(oven.get());

    EXPECT_EQ(shownPopups(g), "confirm");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 2);
    EXPECT_EQ(text(g->confirmViewParts.confirmTitleLabel), "Not enough food stall");
    EXPECT_EQ(text(g->confirmViewParts.confirmMessageLabel),
              "Need more shelf.\nadd more shelf.\nInstant sale is allowed to\nsell all foods on "
              "the shelf");
    EXPECT_THAT(chefQueue(g), ElementsAre(oven.get())) << "the queue is as it was";
    // State and opacity are those from before the tap, so the dish can still be collected once
    // there is a counter.
    EXPECT_EQ(oven->state, kMachineDone);
    EXPECT_EQ(oven->sprite->opacity(), 255);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
}

// Without a chef a collect stops before it reserves anything: the empty counter stays empty, the
// machines keep their states and not even the click is heard. One machine is done and the other
// restored, since both states lead to a collect.
TEST_F(ObjectTapsTest, WithNoCookACollectChangesNothing) {
    // The argument false launches the shop without a cook, which the assertion on the chef
    // confirms before anything else relies on it.
    Game* g = startTapShop(false);
    ASSERT_TRUE(g);
    ASSERT_FALSE(g->chef);
    engine::RefPtr<Box> empty = object(g, kBoxCounter, kCounterEmpty, 0, Point(3, 0));
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineDone, kTiramisu, kOvenCell);
    engine::RefPtr<Box> coffee = object(g, kBoxCoffeeMachine, kMachineRestored, 2, kCoffeeCell);
    for (Box* machine : {oven.get(), coffee.get()}) g->boxCallback(machine);

    EXPECT_EQ(oven->state, kMachineDone);
    EXPECT_EQ(coffee->state, kMachineRestored);
    EXPECT_EQ(oven->sprite->opacity(), 255);
    EXPECT_EQ(empty->state, kCounterEmpty);
    EXPECT_EQ(empty->food, 0);
    EXPECT_EQ(shownPopups(g), "");
    EXPECT_THAT(sounds(), IsEmpty());
}

// --- The cook-info popup ---

struct CookInfoCase {
    const char* name;
    int kind;
    int itemIndex;  // 1 takes 5 %, 2 takes 10 %
    // Belongs to the recipe, while itemIndex belongs to the machine. A mastered recipe takes 3 %
    // off, and the two reductions are added together.
    int masteryLevel;
    int duration;
    int elapsed;
    const char* time;
    // One plus one more for each full hour left: 3599 seconds cost 1 and 3600 cost 2.
    const char* price;
};

class CookInfoTest : public ObjectTapsTest, public ::testing::WithParamInterface<CookInfoCase> {};

// The time shown is the duration less its bonuses, rounded to a whole second, minus the elapsed
// time and not below zero. The price follows from that remaining time and not from the full
// duration.
TEST_P(CookInfoTest, ShowsTheShortenedRemainingTimeAndItsPrice) {
    const CookInfoCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    Food* food = g->foodForId(dishOf(c.kind));
    // Set on the catalogue's own row, which the popup reads through the dish id the machine
    // carries.
    food->masteryLevel = c.masteryLevel;
    engine::RefPtr<Box> machine =
        object(g, c.kind, kMachineCooking, dishOf(c.kind), Point(3, 3), c.itemIndex);
    machine->duration = c.duration;
    machine->elapsed = c.elapsed;
    g->boxCallback(machine.get());

    const CookInfoViewParts& parts = g->cookInfoParts;
    EXPECT_EQ(text(parts.cookTimeLabel), c.time);
    EXPECT_EQ(text(parts.priceLabel), c.price);
    EXPECT_EQ(text(parts.nameLabel), food->name);
    EXPECT_EQ(
        parts.dishPicture->textureFile(),
        g->writeablePath + (c.kind == kBoxOven ? "/cake/6_cake_1.png" : "/drink/2_drink_1.png"));
    EXPECT_TRUE(g->popupCover->isVisible());
}

// For the mastered dish in the fast oven, 3 % and 10 % add up to 13 %, so 1000 becomes 870
// seconds, or 14min 30sec; one after the other they would give 873. Half a second rounds up: 50
// less 3 % is 48.5, shown as 49sec. In the last row 100 less 10 % is 90, already passed at 95, so
// it reads 0sec and still costs 1.
INSTANTIATE_TEST_SUITE_P(
    Figures, CookInfoTest,
    ::testing::Values(
        CookInfoCase{"AnHourAndMore", kBoxOven, 0, 0, 3725, 0, "1hr 2min 5sec", "2"},
        CookInfoCase{"JustUnderAnHour", kBoxOven, 0, 0, 3600, 1, "59min 59sec", "1"},
        CookInfoCase{"AnHourToTheSecond", kBoxOven, 0, 0, 3700, 100, "1hr 0min 0sec", "2"},
        CookInfoCase{"Seconds", kBoxCoffeeMachine, 0, 0, 60, 15, "45sec", "1"},
        CookInfoCase{"MasteredAndFastOvenRounded", kBoxOven, 2, 1, 1000, 0, "14min 30sec", "1"},
        CookInfoCase{"HalfASecondRoundsUp", kBoxOven, 0, 1, 50, 0, "49sec", "1"},
        CookInfoCase{"FastCoffeeMachine", kBoxCoffeeMachine, 1, 0, 4000, 0, "1hr 3min 20sec", "2"},
        CookInfoCase{"PastTheEndReadsZero", kBoxOven, 2, 0, 100, 95, "0sec", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Objects whose dish or machine cannot be found in the catalogue are selected and otherwise left
// alone. The ids and indexes sit just outside the valid ranges, where a wrong bound would read
// past a list.
TEST_F(ObjectTapsTest, AnObjectNamingNoCatalogueRowOffersNothing) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    const int drinks = g->drinkFoodCount;
    // The catalogue holds the drinks and then the cakes, so the number of cakes is what remains
    // after the drinks.
    const int cakes = static_cast<int>(g->foods->count()) - drinks;
    const int ovens = g->ovenItemCount;
    struct Case {
        int kind, state, food, itemIndex;
    };
    // Cake numbers and drink ids start at 1, so cakes + 1, drinks + 1 and the bare unit (cake 0)
    // all miss. Item indexes start at 0, so both ovens and -1 are outside the range.
    for (const Case& c :
         {Case{kBoxOven, kMachineCooking, kItemIdUnit + cakes + 1, 0},
          Case{kBoxOven, kMachineCooking, kTiramisu, ovens},
          Case{kBoxOven, kMachineCooking, kTiramisu, -1},
          Case{kBoxCoffeeMachine, kMachineCooking, drinks + 1, 0},
          Case{kBoxOven, kMachineSpoiled, kItemIdUnit, 0}, Case{kBoxOven, kMachineStolen, 0, 0},
          Case{kBoxCounter, kCounterStocked, 20003, 0},
          Case{kBoxCounter, kCounterStocked, drinks + 1, 0}}) {
        engine::RefPtr<Box> box = object(g, c.kind, c.state, c.food, Point(3, 3), c.itemIndex);
        // A duration and a stock are set so that the missing row is the only reason left for
        // nothing to open.
        box->duration = 100;
        box->stock = 4;
        g->boxCallback(box.get());
        EXPECT_EQ(g->selectedBox, box.get());
        EXPECT_EQ(shownPopups(g), "") << c.kind << " " << c.state << " " << c.food;
        EXPECT_EQ(box->state, c.state);
    }
    // Checked once after the loop, so a click from any of the eight taps would show here.
    EXPECT_THAT(sounds(), IsEmpty());
}

// --- Spoiled and stolen dishes ---

TEST_F(ObjectTapsTest, ASpoiledDishShowsItsRestorePrice) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // A price of four digits makes the thousands separator visible in the label.
    g->foodForId(kTiramisu)->rebirthPrice = 1234;
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineSpoiled, kTiramisu, Point(3, 3));
    g->boxCallback(oven.get());
    EXPECT_EQ(text(g->badInfoParts.badInfoPriceLabel), "1,234");
    EXPECT_TRUE(g->popupCover->isVisible());
}

TEST_F(ObjectTapsTest, AStolenDishIsReportedAndClosingTheAlertLeavesTheMachineIdle) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineStolen, kTiramisu, Point(3, 3));
    g->boxCallback(oven.get());
    EXPECT_EQ(text(g->alertViewParts.titleLabel), "Food stolen incident");
    EXPECT_EQ(text(g->alertViewParts.messageLabel),
              "\"Tiramisu\"\nYour food has been stolen!\nCheck the news\nand find out the thief!");
    // The button's tag is how alertCallback knows which alert is being closed, so it has to be
    // right for the clearing below to happen.
    EXPECT_EQ(g->alertViewParts.okButton->tag(), Game::kAlertFoodStolen);
    EXPECT_TRUE(g->alertCover->isVisible());

    // The callback is given only the button. It frees the oven tapped above, so the tap's
    // selection has to last until the alert is closed.
    g->alertCallback(g->alertViewParts.okButton);
    EXPECT_EQ(oven->state, kMachineIdle);
    EXPECT_EQ(oven->food, 0);
}

// --- Counters ---

struct CounterCase {
    int food;
    int stock;
    // The price of one serving, written over the catalogue's so that the takings are known.
    int price;
    const char* stockLine;
    const char* profitLine;
    // One plus one more for each full hundred servings: 99 give 1, 100 give 2 and 250 give 3.
    const char* instantPrice;
    const char* picture;
};

class CounterPopupTest : public ObjectTapsTest,
                         public ::testing::WithParamInterface<CounterCase> {};

// The profit line is stock times price, without separators. The instant sale price depends on the
// stock alone and does carry them.
TEST_P(CounterPopupTest, ShowsTheServingsLeftTheirTakingsAndTheInstantSalePrice) {
    const CounterCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    Food* food = g->foodForId(c.food);
    food->price = c.price;
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, c.food, Point(3, 0));
    counter->stock = c.stock;
    g->boxCallback(counter.get());

    const CounterInfoViewParts& parts = g->counterInfoParts;
    EXPECT_EQ(shownPopups(g), "counter");
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_EQ(text(parts.nameLabel), food->name);
    EXPECT_EQ(text(parts.stockLabel), c.stockLine);
    EXPECT_EQ(text(parts.profitLabel), c.profitLine);
    EXPECT_EQ(text(parts.priceLabel), c.instantPrice);
    EXPECT_EQ(parts.dishPicture->textureFile(), g->writeablePath + c.picture);
}

// 250 servings at 40 make 10000. Stocks of 99 and 100 sit on both sides of a price step. The last
// row's 150000 x 20000 = 3000000000 is beyond a signed 32-bit int, so the product has to be formed
// in a wider type, and its sale price of 1,501 shows the separator.
INSTANTIATE_TEST_SUITE_P(
    Figures, CounterPopupTest,
    ::testing::Values(
        CounterCase{kButterCookie, 250, 40, "250 Left", "Profit: 10000", "3", "/cake/3_cake_1.png"},
        CounterCase{kCafeLatte, 99, 5, "99 Left", "Profit: 495", "1", "/drink/2_drink_1.png"},
        CounterCase{kCafeLatte, 100, 5, "100 Left", "Profit: 500", "2", "/drink/2_drink_1.png"},
        CounterCase{kTiramisu, 150000, 20000, "150000 Left", "Profit: 3000000000", "1,501",
                    "/cake/6_cake_1.png"}),
    [](const auto& info) { return "Stock" + std::to_string(info.param.stock); });

// --- Tables ---

TEST_F(ObjectTapsTest, ADirtyTableIsCleanedForOneCoin) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    auto [table, chair] = tableWithChair(g, kTableDirty, Point(2, 4), Point(2, 5));
    table->food = kButterCookie;
    // The plate has to show for the table to be cleaned, and hiding it is part of what is checked
    // below.
    table->foodSprite->setVisible(true);
    // A known position for the table's picture, from which the rising coin's place follows.
    table->sprite->setPositionInPixels(Point(300, 200));
    const int coins = g->coin;
    const size_t layers = g->effectLayers->count();
    HookRecorder hooks;
    g->boxCallback(table.get());

    EXPECT_EQ(table->state, kTableFree);
    EXPECT_EQ(table->food, 0);
    EXPECT_FALSE(table->foodSprite->isVisible());
    EXPECT_EQ(chair->state, kChairFree);
    EXPECT_EQ(g->coin, coins + 1);
    // The order is fixed: the quests hear of the cleaning and then of the coin, each with an
    // amount of 1, while the achievement gets the new total of coins and not the gain.
    EXPECT_THAT(hooks.calls, ElementsAre(HookCall{Hook::kQuestCheck, "clean", 0, 1},
                                         HookCall{Hook::kQuestCheck, "get_coin", 0, 1},
                                         HookCall{Hook::kAchieveCheck, "coin", 0, coins + 1}));
    EXPECT_EQ(hooks.count(Hook::kSaveData), 0) << "the next periodic save keeps it";

    ASSERT_EQ(g->effectLayers->count(), layers + 1);
    const engine::Layer* rising = g->effectLayers->last();
    // The effect starts 30 pixels above the table's picture, at 200 + 30.
    EXPECT_EQ(rising->positionInPixels(), Point(300, 230));
    EXPECT_EQ(rising->zOrder(), 500);
    // The effect is a coin picture and a digit, 10 pixels to each side of the layer's centre. The
    // digit is compared by texture with entry 1 of the shared yellow digits, because it has no
    // file name of its own to check here.
    ASSERT_EQ(rising->children().size(), 2u);
    const auto* plus = dynamic_cast<const engine::Sprite*>(rising->children()[0]);
    const auto* one = dynamic_cast<const engine::Sprite*>(rising->children()[1]);
    EXPECT_EQ(plus->textureFile(), "image/ui/etc/item_+_coin.png");
    EXPECT_EQ(plus->positionInPixels(), Point(-10, 0));
    EXPECT_EQ(one->texture(), g->yellowDigitTextures[1].get());
    EXPECT_EQ(one->positionInPixels(), Point(10, 0));

    // After 0.6 seconds the effect must have removed itself, or effectLayers would grow with each
    // table cleaned.
    stepSeconds(0.6);
    EXPECT_EQ(g->effectLayers->count(), layers) << "the rising coin has gone";
}

// The plate is not turned on here and the chair is already vacated. The tap then changes nothing:
// no coin, no quest progress, and the table stays dirty with its dish.
TEST_F(ObjectTapsTest, ADirtyTableWhosePlateIsGoneGivesNothing) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    auto [table, chair] = tableWithChair(g, kTableDirty, Point(2, 4), Point(2, 5));
    table->food = kButterCookie;
    chair->state = kChairVacated;
    const int coins = g->coin;
    HookRecorder hooks;
    g->boxCallback(table.get());

    EXPECT_EQ(table->state, kTableDirty);
    EXPECT_EQ(table->food, kButterCookie);
    EXPECT_EQ(chair->state, kChairVacated);
    EXPECT_EQ(g->coin, coins);
    EXPECT_THAT(hooks.calls, IsEmpty());
}

// --- Through the fingers ---

// The new player's furniture loaded as saved, the tick stopped, tapped on the pictures of
// its objects.
class FingerTapTest : public cafe_test::TouchFixture {
  protected:
    // Builds a save from the new player's text. extraObjects replaces the oven's entry, so a
    // caller that still wants an oven has to include one. Both searched pieces must occur in the
    // text exactly as written, as replace throws when find has found nothing.
    static std::string newPlayerShop(bool tutorialOver, const std::string& extraObjects = "") {
        std::string text(kNewPlayerText);
        // 15 is the length of "tutorialStep=1;", and the new text is equally long. Step 0 means
        // that no tutorial is running.
        if (tutorialOver) text.replace(text.find("tutorialStep=1;"), 15, "tutorialStep=0;");
        const std::string oven = "box=5:0:30000:2:0:0:0:0:1;";
        text.replace(text.find(oven), oven.size(), extraObjects.empty() ? oven : extraObjects);
        return text + "timeStamp=" + std::to_string(static_cast<int64_t>(kStartTime)) + ";";
    }

    // Returns the first object on the cell. When there is none it records a failure and returns
    // null without stopping the test, so callers assert the pointer before they use it.
    static Box* boxOn(const Game* g, Point cell) {
        for (Box* box : *g->boxes)
            if (box->cell == cell) return box;
        ADD_FAILURE() << "nothing on (" << cell.x << ", " << cell.y << ")";
        return nullptr;
    }

    // Taps the spot where the object's picture is drawn. The touch has to find the object by
    // itself, unlike the tests above, which hand it to boxCallback.
    void tapOn(const Game* g, const Box& box) { tap(onScreen(g, box.sprite->positionInPixels())); }
};

TEST_F(FingerTapTest, AFingerCollectsTheOvensBatchAndTheKiosksRound) {
    // The oven on (5, 0) and the kiosk on (5, 4) are loaded in state 3, done, and the oven holds
    // the butter cookie 10003.
    Game* g = startAt(960, 640,
                      newPlayerShop(true,
                                    "box=5:0:30000:2:3:0:10003:0:1;"
                                    "box=5:4:50000:2:3:0:0:0:3;"));
    ASSERT_TRUE(g && g->chef);
    Box* oven = boxOn(g, kOvenCell);
    Box* kiosk = boxOn(g, Point(5, 4));
    ASSERT_TRUE(oven && kiosk);

    tapOn(g, *oven);
    EXPECT_EQ(g->selectedBox, oven);
    EXPECT_EQ(oven->state, kMachineCollecting);
    EXPECT_TRUE(g->chef->isBusy);
    EXPECT_EQ(g->chef->target, oven);
    // The idle chef has already taken the oven as target, so the single entry left is the counter,
    // marked with the cookie before any serving arrives.
    ASSERT_EQ(g->chef->todo.count(), 1u);
    EXPECT_EQ(g->chef->todo.at(0)->food, kButterCookie) << "a counter is reserved";

    const int hearts = g->action;
    // Forgets the calls made so far, so that setData below has to come from the kiosk's tap.
    java.clear();
    tapOn(g, *kiosk);
    EXPECT_EQ(g->selectedBox, kiosk);
    EXPECT_EQ(kiosk->state, kKioskRunning);
    // Starting the kiosk's next round costs one heart.
    EXPECT_EQ(g->action, hearts - 1);
    EXPECT_THAT(java.methods(), ::testing::Contains("setData"));
}

TEST_F(FingerTapTest, TheTutorialTakesAFingerOnlyOnItsStepsCell) {
    Game* g = startAt(960, 640, newPlayerShop(false));
    ASSERT_TRUE(g);
    Box* oven = boxOn(g, kOvenCell);
    Box* coffee = boxOn(g, kCoffeeCell);
    ASSERT_TRUE(oven && coffee);
    // Jumps straight to the step for the oven; the save itself starts at step 1.
    g->tutorialStep = 17;

    // The coffee machine comes first, to show that a wrong tap leaves the tutorial waiting and the
    // right one still works after it.
    tapOn(g, *coffee);
    EXPECT_EQ(g->selectedBox, coffee);
    EXPECT_EQ(g->tutorialStep, 17);
    EXPECT_EQ(shownPopups(g), "");

    tapOn(g, *oven);
    EXPECT_EQ(g->tutorialStep, 18);
    EXPECT_EQ(shownPopups(g), "menu:cake");
}

}  // namespace
