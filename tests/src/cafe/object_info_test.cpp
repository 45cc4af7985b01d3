// The object information popups' buttons on a loaded shop with the sample catalogue, each
// popup opened by a tap on its object: the instant finish of a dish with its price worked out
// afresh, throwing away, restoring and discarding with their achievement counters, the
// instant sale of a counter, the instant end of a kiosk's round, the shortfall of Topaz, the
// tutorial's instant finish, and an object that changed under its open popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "button_kit.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"
#include "screen_kit.h"
#include "tap_kit.h"

namespace {

using cafe_test::HookRecorder;
using cafe_test::itemTagged;
using cafe_test::pictureOf;
using cafe_test::shown;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The number a dish goes by in cash records and picture names differs from its id: 10006 appears
// as 6 (`/cake/6_cake_3.png`), while the drink with id 2 stays 2.
constexpr int kTiramisu = 10006;  // first mastery bound 7
constexpr int kCafeLatte = 2;     // first mastery bound 5
constexpr int kButterCookie = 10003;
// Ovens and coffee machines are placed on cells of their own. Counters and kiosks share `kCell`,
// so a test that needs both at once must put one of them elsewhere.
constexpr Point kOvenCell{5, 0};
constexpr Point kCoffeeCell{4, 0};
constexpr Point kCell{3, 3};
constexpr const char* kClick = "sound/uiclick.wav";
constexpr const char* kFinish = "sound/finish.wav";

// Achievement counters of the save.
constexpr int kCakesRestored = 2;
// These constants are indices into `achieveData`. Cakes and drinks are counted apart, so a test
// picks the index by the kind of machine.
constexpr int kDrinksRestored = 3;
constexpr int kCakesThrownAway = 8;
constexpr int kDrinksThrownAway = 9;

// Selects which of the four popups a case works on. It stands in for a view pointer because the
// parameter tables are built before any `Game` exists.
enum class Popup { kCook, kBad, kCounter, kKiosk };

// Common steps for the button tests: place an object, open its popup by a tap, press a button by
// its tag, then look at the balance, the object, the sounds and the recorded calls. The
// expectations rely on the loaded shop starting with 5 Topaz and 1000 coins.
class ObjectInfoTest : public cafe_test::TapFixture {
  protected:
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a popup is added. The null after it is reached just for a value outside the
    // enumeration.
    static engine::Sprite* rootOf(const Game* g, Popup popup) {
        switch (popup) {
            case Popup::kCook:
                return g->cookInfoView;
            case Popup::kBad:
                return g->badInfoView;
            case Popup::kCounter:
                return g->counterInfoView;
            case Popup::kKiosk:
                return g->vendingInfoView;
        }
        return nullptr;
    }

    // The tap that opens the object's popup; what it played and sent is then forgotten.
    void open(Game* g, Box* box, Popup popup) {
        // Goes through the game's own tap handler instead of showing the view directly, so the
        // game itself settles which object the popup belongs to. The box must be in a state whose
        // tap opens this popup, otherwise the next assertion fails.
        g->boxCallback(box);
        ASSERT_TRUE(shown(rootOf(g, popup)));
        // Clearing here lets later checks list exactly what the button press caused, without the
        // sounds and Java calls of the tap.
        engine::AudioEngine::shared().clearCalls();
        java.clear();
    }

    // Tag 0 closes every popup. Tag 1 finishes or restores, and tag 2 throws away, discards or
    // sells. A missing button fails the assertion before the null item is used, but a fatal
    // assertion leaves just this helper, so the calling test runs on.
    static void press(Game* g, Popup popup, int tag) {
        engine::MenuItem* item = itemTagged(rootOf(g, popup), tag);
        ASSERT_TRUE(item) << "no button tagged " << tag;
        item->activate();
    }

    // Keeps the arguments of the `cashHistory` calls in the order they were made. Other Java calls
    // are dropped, so an empty result does not prove that nothing was sent; tests that need that
    // check `java.methods()`.
    std::vector<std::string> history() const {
        std::vector<std::string> records;
        for (const JavaCall& call : java.calls())
            if (call.method == "cashHistory") records.push_back(call.argument);
        return records;
    }

    // The popup and its cover are gone.
    static void expectClosed(const Game* g, Popup popup) {
        // The view and the cover are checked separately, since a cover left behind would still
        // count as an open popup here even with the view gone.
        EXPECT_FALSE(shown(rootOf(g, popup)));
        EXPECT_FALSE(shown(g->popupCover));
    }

    // The pointer leads to the game's own catalogue entry, so a write through it changes the price
    // or the mastery that the game then reads. It must be an id the sample catalogue holds, as
    // callers dereference the result at once.
    static Food* food(Game* g, int foodId) { return g->foodForId(foodId); }
};

// --- Finishing a dish at once ---

struct InstantCookCase {
    // Becomes part of the test's name, so it has to be unique within the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    int kind;
    int itemIndex;  // ovens and coffee machines: 0 none, 1 five, 2 ten per cent faster
    // The count earns the mastery bonus, and it must exceed the dish's first bound: with a bound
    // of 7, 8 dishes take 3 % off and 7 take nothing off.
    int cookCount;
    int masteryLevel;
    int duration;
    // Taken off after the bonuses have shortened the duration. With a 10 % faster oven, 9000 s
    // become 8100, and 1800 s gone leave 6300.
    int elapsed;
    // One Topaz plus one for each full hour left: 3599 s cost 1, 3600 s cost 2 and 7200 s cost 3.
    // A dish with no time left still costs 1.
    int price;
};

// Separate fixture so that the price table runs as one named test per row, each with a freshly set
// up shop.
class InstantCookTest : public ObjectInfoTest,
                        public ::testing::WithParamInterface<InstantCookCase> {};

// The balance is set to exactly the expected price, which catches errors both ways: a higher price
// would open the shortfall offer, a lower one would leave Topaz over.
TEST_P(InstantCookTest, TheExactPriceFinishesTheDishAndLeavesNoTopaz) {
    const InstantCookCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    const bool isOven = c.kind == kBoxOven;
    const int dish = isOven ? kTiramisu : kCafeLatte;
    food(g, dish)->cookCount = c.cookCount;
    food(g, dish)->masteryLevel = c.masteryLevel;
    // The returned reference is held for the whole test, so the box can still be examined after
    // the press.
    engine::RefPtr<Box> machine =
        object(g, c.kind, kMachineCooking, dish, isOven ? kOvenCell : kCoffeeCell, c.itemIndex);
    machine->duration = c.duration;
    machine->elapsed = c.elapsed;
    // Steam is switched on so that its absence from the marks afterwards shows that finishing hid
    // it.
    machine->steamSprite->setVisible(true);
    open(g, machine.get(), Popup::kCook);
    // Set after the popup has opened, so the press has to compare the price with the balance of
    // that moment.
    g->cash = c.price;
    // Created after the tap, so that the hook counts cover just the button press.
    HookRecorder hooks;

    press(g, Popup::kCook, 1);

    EXPECT_EQ(g->cash, 0);
    const std::string number = isOven ? "6" : "2";
    // The record holds the price first and the balance left last, here 0. The dish's short number
    // is the third field.
    EXPECT_THAT(history(),
                ElementsAre(std::to_string(c.price) + "::1::" + number + "::insta_cook::0"));
    EXPECT_EQ(machine->state, kMachineDone);
    // The elapsed time starts again from 0 in the new state; a leftover value would carry the
    // cooking time into it.
    EXPECT_EQ(machine->elapsed, 0);
    EXPECT_EQ(machine->food, dish);
    // The marks are one digit per sprite: the first is the balloon, the second the dish, the third
    // the idle look and the last the steam.
    EXPECT_EQ(machineMarks(*machine), "11000") << "the balloon and the dish show, nothing else";
    EXPECT_EQ(pictureOf(machine->readySprite),
              g->writeablePath + (isOven ? "/cake/6_cake_3.png" : "/drink/2_drink_3.png"));
    expectClosed(g, Popup::kCook);
    // The exact list also shows that this button adds no click before the finishing sound, unlike
    // the kiosk's instant finish.
    EXPECT_THAT(sounds(), ElementsAre(kFinish));
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
    EXPECT_EQ(g->cashLabel->string(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Prices, InstantCookTest,
    ::testing::Values(
        InstantCookCase{"NoneLeft", kBoxOven, 0, 0, 0, 60, 60, 1},
        InstantCookCase{"JustUnderAnHour", kBoxOven, 0, 0, 0, 3599, 0, 1},
        InstantCookCase{"AnHour", kBoxOven, 0, 0, 0, 3600, 0, 2},
        InstantCookCase{"JustUnderTwoHours", kBoxOven, 0, 0, 0, 7200, 1, 2},
        InstantCookCase{"TwoHours", kBoxOven, 0, 0, 0, 7200, 0, 3},
        // 4000 s less 3 % is 3880, less the 400 gone is 3480.
        InstantCookCase{"CookedPastTheFirstBound", kBoxOven, 0, 8, 0, 4000, 400, 1},
        InstantCookCase{"CookedUpToTheFirstBound", kBoxOven, 0, 7, 0, 4000, 400, 2},
        InstantCookCase{"AGradeAloneTakesNothingOff", kBoxOven, 0, 0, 1, 4000, 400, 2},
        // 3711 s less 3 % is 3599.67, taken down to 3599.
        InstantCookCase{"TruncatedNotRounded", kBoxOven, 0, 8, 0, 3711, 0, 1},
        InstantCookCase{"AFasterOven", kBoxOven, 2, 0, 0, 9000, 1800, 2},
        // 4800 s less 13 % is 4176, less the 1800 gone is 2376.
        InstantCookCase{"BothBonusesOnACoffeeMachine", kBoxCoffeeMachine, 2, 6, 0, 4800, 1800, 1},
        InstantCookCase{"BothBonusesOnALongerDish", kBoxCoffeeMachine, 2, 6, 0, 9000, 1800, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// While `isMixPlaying` is set the dish still finishes, but its sound is held back. The flag is
// raised after the popup opens, so the tap itself runs under normal conditions.
TEST_F(ObjectInfoTest, TheFinishIsSilentDuringTheMixingGame) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell);
    oven->duration = 60;
    open(g, oven.get(), Popup::kCook);
    g->isMixPlaying = true;
    press(g, Popup::kCook, 1);
    EXPECT_EQ(oven->state, kMachineDone);
    EXPECT_THAT(sounds(), IsEmpty());
}

// --- Short of Topaz ---

struct ShortfallCase {
    // Used as the test's name suffix, so it must be unique in the table.
    const char* name;
    Popup popup;
    // The button that costs Topaz. It is 2 on the counter's popup and 1 on the other three.
    int tag;
};

class ShortfallTest : public ObjectInfoTest, public ::testing::WithParamInterface<ShortfallCase> {};

// Each object costs 2 Topaz and the player has 1.
TEST_P(ShortfallTest, OffersTheStoreAndChangesNothing) {
    const ShortfallCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box;
    switch (c.popup) {
        case Popup::kCook:
            box = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell);
            // A full hour left gives 1 + 3600 / 3600 = 2 Topaz. One second less would cost 1,
            // which the player could pay, and the shortfall would not occur.
            box->duration = 3600;
            break;
        case Popup::kBad:
            // Restoring takes its price from the catalogue entry and not from a time, so the price
            // is set there.
            food(g, kTiramisu)->rebirthPrice = 2;
            box = object(g, kBoxOven, kMachineSpoiled, kTiramisu, kOvenCell);
            break;
        case Popup::kCounter:
            box = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
            // 100 servings are the smallest stock that costs 2, from 1 + 100 / 100.
            box->stock = 100;
            break;
        case Popup::kKiosk:
            box = object(g, kBoxKiosk, kKioskRunning, 0, kCell);
            box->duration = 3600;
            break;
    }
    const int state = box->state;
    const int stock = box->stock;
    open(g, box.get(), c.popup);
    g->cash = 1;
    // Taken after the popup opened and before the press, so the later comparison isolates what the
    // button did to the sprites.
    const std::string marks = machineMarks(*box);
    HookRecorder hooks;

    press(g, c.popup, c.tag);

    // The offer lies on a cover of its own, `alertCover`. The popup's cover has to go at the same
    // time, which `expectClosed` checks below.
    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 200);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Not enough topaz");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "You are out of topaz!\nWould you like to recharge?");
    expectClosed(g, c.popup);
    EXPECT_EQ(g->cash, 1);
    EXPECT_EQ(g->coin, 1000);
    EXPECT_EQ(box->state, state);
    EXPECT_EQ(box->stock, stock);
    EXPECT_EQ(machineMarks(*box), marks);
    // No hook at all may fire, so a refused purchase neither saves nor moves a quest or
    // achievement on.
    EXPECT_THAT(hooks.calls, IsEmpty());
    EXPECT_THAT(java.methods(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, ShortfallTest,
                         ::testing::Values(ShortfallCase{"CookInfo", Popup::kCook, 1},
                                           ShortfallCase{"SpoiledDish", Popup::kBad, 1},
                                           ShortfallCase{"Counter", Popup::kCounter, 2},
                                           ShortfallCase{"Kiosk", Popup::kKiosk, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Throwing away and discarding ---

struct WasteCase {
    const char* name;
    // Also decides the machine's starting state: cooking for the first, spoiled for the second.
    // Both share one test because the result must be the same.
    Popup popup;  // the cook-info popup throws away, the spoiled-dish popup discards
    int kind;
    int countBefore;
    int countAfter;
    // Whether the achievement check is called. It starts at 100 cakes or 200 drinks and goes on
    // beyond that: the 201st drink is reported as well.
    bool reported;
};

// Runs both ways of wasting a dish through one table, since they share the counters.
class WasteTest : public ObjectInfoTest, public ::testing::WithParamInterface<WasteCase> {};

// Throwing away is free: no cash record may appear, and the dish's counter goes up by one unless
// it is negative or already at the largest int.
TEST_P(WasteTest, TheMachineGoesIdleAndTheDishIsCounted) {
    const WasteCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    const bool isOven = c.kind == kBoxOven;
    const int counter = isOven ? kCakesThrownAway : kDrinksThrownAway;
    g->achieveData[counter] = c.countBefore;
    const int state = c.popup == Popup::kCook ? kMachineCooking : kMachineSpoiled;
    const int dish = isOven ? kTiramisu : kCafeLatte;
    engine::RefPtr<Box> machine = object(g, c.kind, state, dish, isOven ? kOvenCell : kCoffeeCell);
    machine->duration = 600;
    machine->elapsed = 20;
    // The sprites are set by hand to match the starting state, so the marks after the press prove
    // that each starting look was cleared.
    machine->badSprite->setVisible(state == kMachineSpoiled);
    machine->readySprite->setVisible(state == kMachineSpoiled);
    machine->steamSprite->setVisible(state == kMachineCooking);
    open(g, machine.get(), c.popup);
    HookRecorder hooks;

    // Tag 2 throws away on the one popup and discards on the other, so the same press serves both.
    press(g, c.popup, 2);

    EXPECT_EQ(machine->state, kMachineIdle);
    EXPECT_EQ(machine->elapsed, 0);
    EXPECT_EQ(machine->food, dish) << "the machine keeps naming its last dish";
    EXPECT_EQ(machineMarks(*machine), "10100") << "the balloon and the idle look";
    expectClosed(g, c.popup);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    EXPECT_EQ(g->achieveData[counter], c.countAfter);
    // The other kind's counter must stay at its starting 0, which would expose a mix-up of the two
    // indices.
    EXPECT_EQ(g->achieveData[isOven ? kDrinksThrownAway : kCakesThrownAway], 0);
    const std::vector<HookCall> achievements = hooks.of(Hook::kAchieveCheck);
    if (c.reported) {
        // The check receives the count after the increase: going from 99 to 100 cakes reports 100.
        EXPECT_THAT(achievements,
                    ElementsAre(HookCall{Hook::kAchieveCheck, isOven ? "junk_cake" : "junk_drink",
                                         0, c.countAfter}));
    } else {
        EXPECT_THAT(achievements, IsEmpty());
    }
    EXPECT_EQ(hooks.count(Hook::kSaveData), 0) << "the next periodic save keeps it";
    EXPECT_THAT(history(), IsEmpty());
}

// The rows stand on both sides of each limit. A counter at -1 stays -1 and is not reported. One at
// `INT_MAX` stays there, since adding one would overflow a signed int, yet it is still reported
// because it lies above the limit.
INSTANTIATE_TEST_SUITE_P(
    Counters, WasteTest,
    ::testing::Values(
        WasteCase{"The199thDrink", Popup::kCook, kBoxCoffeeMachine, 198, 199, false},
        WasteCase{"The200thDrink", Popup::kCook, kBoxCoffeeMachine, 199, 200, true},
        WasteCase{"The201stDrink", Popup::kBad, kBoxCoffeeMachine, 200, 201, true},
        WasteCase{"The99thCake", Popup::kBad, kBoxOven, 98, 99, false},
        WasteCase{"The100thCake", Popup::kBad, kBoxOven, 99, 100, true},
        WasteCase{"TheFirstCake", Popup::kCook, kBoxOven, 0, 1, false},
        WasteCase{"ACakeCounterSetAside", Popup::kCook, kBoxOven, -1, -1, false},
        WasteCase{"ADrinkCounterSetAside", Popup::kBad, kBoxCoffeeMachine, -1, -1, false},
        WasteCase{"ACounterAtItsLimit", Popup::kCook, kBoxOven, INT_MAX, INT_MAX, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Restoring ---

struct RestoreCase {
    const char* name;
    int kind;
    int countBefore;
    int countAfter;
    // Restored cakes are reported from 100 on and restored drinks from 500 on, so the drink limit
    // differs from the one for thrown-away drinks.
    bool reported;
};

// Parameterised by machine and counter; the price and the starting look are the same for each row.
class RestoreTest : public ObjectInfoTest, public ::testing::WithParamInterface<RestoreCase> {};

// Restoring puts a spoiled dish back to done, charges the catalogue's price and feeds both a quest
// and an achievement counter.
TEST_P(RestoreTest, TheSpoiledDishIsDoneAgainForItsPrice) {
    const RestoreCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    const bool isOven = c.kind == kBoxOven;
    const int counter = isOven ? kCakesRestored : kDrinksRestored;
    g->achieveData[counter] = c.countBefore;
    const int dish = isOven ? kTiramisu : kCafeLatte;
    food(g, dish)->rebirthPrice = 3;
    engine::RefPtr<Box> machine =
        object(g, c.kind, kMachineSpoiled, dish, isOven ? kOvenCell : kCoffeeCell);
    machine->elapsed = 500;
    machine->badSprite->setVisible(true);
    // Steam is switched on deliberately, although the dish is spoiled, to pin down that restoring
    // leaves that sprite alone. An instant finish hides it.
    machine->steamSprite->setVisible(true);
    open(g, machine.get(), Popup::kBad);
    HookRecorder hooks;

    press(g, Popup::kBad, 1);

    // The shop starts with 5 Topaz and the dish costs 3, so 2 remain; the same 2 ends the cash
    // record.
    EXPECT_EQ(g->cash, 2);
    EXPECT_THAT(history(), ElementsAre("3::1::0::restore::2"));
    EXPECT_EQ(machine->state, kMachineDone);
    EXPECT_EQ(machine->elapsed, 0);
    EXPECT_EQ(machineMarks(*machine), "11001") << "the steam keeps its visibility";
    EXPECT_EQ(pictureOf(machine->readySprite),
              g->writeablePath + (isOven ? "/cake/6_cake_3.png" : "/drink/2_drink_3.png"));
    expectClosed(g, Popup::kBad);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    // The quest is told of one restored dish whatever the counter holds, so it also fires in the
    // row where the counter is set aside at -1.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "restore", 1, 1}));
    EXPECT_EQ(g->achieveData[counter], c.countAfter);
    const std::vector<HookCall> achievements = hooks.of(Hook::kAchieveCheck);
    if (c.reported) {
        EXPECT_THAT(achievements, ElementsAre(HookCall{Hook::kAchieveCheck,
                                                       isOven ? "restore_cake" : "restore_drink", 0,
                                                       c.countAfter}));
    } else {
        EXPECT_THAT(achievements, IsEmpty());
    }
    // A restore spends Topaz and is saved at once, whereas throwing a dish away is not.
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
}

// -1 marks a counter that is not advanced: it stays -1 and no achievement check follows, while the
// dish is still restored and paid for.
INSTANTIATE_TEST_SUITE_P(
    Counters, RestoreTest,
    ::testing::Values(RestoreCase{"The499thDrink", kBoxCoffeeMachine, 498, 499, false},
                      RestoreCase{"The500thDrink", kBoxCoffeeMachine, 499, 500, true},
                      RestoreCase{"The99thCake", kBoxOven, 98, 99, false},
                      RestoreCase{"The100thCake", kBoxOven, 99, 100, true},
                      RestoreCase{"The101stCake", kBoxOven, 100, 101, true},
                      RestoreCase{"ACounterSetAside", kBoxOven, -1, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Selling a counter at once ---

TEST_F(ObjectInfoTest, ACountersServingsAllGoAtOnceForOneTopaz) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    // Fixed here so that the sums are known: 30 servings at 20 coins bring 600, and 1000 + 600
    // gives 1600.
    food(g, kButterCookie)->price = 20;
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
    counter->stock = 30;
    counter->foodSprite->setVisible(true);
    open(g, counter.get(), Popup::kCounter);
    HookRecorder hooks;

    press(g, Popup::kCounter, 2);

    EXPECT_EQ(g->cash, 4);
    EXPECT_THAT(history(), ElementsAre("1::1::0::insta_sell::4"));
    EXPECT_EQ(g->coin, 1600);
    EXPECT_EQ(g->coinLabel->string(), "1,600");
    // The quest gets the coins gained, 600, while the achievement check below gets the new
    // balance, 1600. Swapping the two would still look plausible, so both are pinned.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, 600}));
    EXPECT_THAT(hooks.of(Hook::kAchieveCheck),
                ElementsAre(HookCall{Hook::kAchieveCheck, "coin", 0, 1600}));
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
    EXPECT_EQ(counter->state, kCounterEmpty);
    // The counter forgets its dish, unlike a machine, which keeps naming its last one after a
    // discard.
    EXPECT_EQ(counter->food, 0);
    EXPECT_EQ(counter->stock, 0);
    EXPECT_FALSE(counter->foodSprite->isVisible());
    expectClosed(g, Popup::kCounter);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
}

// The price is 1 plus one Topaz per full hundred servings, by whole-number division: 99 cost 1,
// 100 cost 2 and 250 cost 3. The balance is set to that exact price, so it must end at 0.
TEST_F(ObjectInfoTest, ACountersPriceGrowsWithEachHundredServings) {
    struct Case {
        int stock;
        int price;
    };
    for (const Case& c : {Case{1, 1}, Case{99, 1}, Case{100, 2}, Case{250, 3}}) {
        SCOPED_TRACE(c.stock);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
        counter->stock = c.stock;
        open(g, counter.get(), Popup::kCounter);
        g->cash = c.price;
        press(g, Popup::kCounter, 2);
        EXPECT_EQ(g->cash, 0);
        // The coin price is read from the catalogue here, so this check follows the sample data
        // instead of a number fixed in the test.
        EXPECT_EQ(g->coin, 1000 + c.stock * food(g, kButterCookie)->price);
        EXPECT_EQ(counter->stock, 0);
        // Ends the fixture's cycle and begins another, so the next pass loads a fresh shop with
        // 1000 coins. The closing `SetUp` is needed after the last pass too, because GoogleTest
        // calls `TearDown` once more itself.
        TearDown();
        SetUp();
    }
}

// The coins stop at what a save accepts; the quests count what was credited.
TEST_F(ObjectInfoTest, ASaleBeyondTheCoinLimitCreditsUpToIt) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
    counter->stock = 50;
    open(g, counter.get(), Popup::kCounter);
    // Leaves room for 100 coins. 50 servings overshoot that as long as the cookie's sample price
    // is above 2 coins; the surplus is lost and the quest is told of 100.
    g->coin = kSaveCoinLimit - 100;
    HookRecorder hooks;
    press(g, Popup::kCounter, 2);
    EXPECT_EQ(g->coin, kSaveCoinLimit);
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, 100}));
}

// --- Finishing a kiosk's round at once ---

TEST_F(ObjectInfoTest, AKiosksRoundEndsAtOnceAndWaitsToBeCollected) {
    struct Case {
        int duration;
        int elapsed;
        int price;
    };
    // The price follows the same hourly rule as a dish: 14400 - 3600 = 10800 s is three full hours
    // and costs 4. A single second gone brings a one-hour round from 2 down to 1, and a round with
    // nothing left still costs 1.
    for (const Case& c :
         {Case{3600, 0, 2}, Case{3600, 1, 1}, Case{1800, 1800, 1}, Case{14400, 3600, 4}}) {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.elapsed);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        engine::RefPtr<Box> kiosk = object(g, kBoxKiosk, kKioskRunning, 0, kCell, 1);
        kiosk->duration = c.duration;
        kiosk->elapsed = c.elapsed;
        open(g, kiosk.get(), Popup::kKiosk);
        g->cash = c.price;
        HookRecorder hooks;

        press(g, Popup::kKiosk, 1);

        EXPECT_EQ(g->cash, 0);
        EXPECT_THAT(history(), ElementsAre(std::to_string(c.price) + "::1::1::insta_vending::0"));
        // The round moves to done and no coins are checked here, because the takings wait for a
        // later tap on the kiosk.
        EXPECT_EQ(kiosk->state, kKioskDone);
        EXPECT_EQ(kiosk->elapsed, 0);
        EXPECT_TRUE(kiosk->infoSprite->isVisible());
        EXPECT_TRUE(kiosk->readySprite->isVisible());
        expectClosed(g, Popup::kKiosk);
        // The order counts: the button clicks first, then the finishing sound follows.
        EXPECT_THAT(sounds(), ElementsAre(kClick, kFinish));
        EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
        TearDown();
        SetUp();
    }
}

// --- Closing ---

TEST_F(ObjectInfoTest, EveryCloseButtonClosesWithAClick) {
    // All four objects stand in one shop, each on a cell of its own, and the popups are opened in
    // turn. That works without a fresh shop because closing must leave the objects as they were.
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> cooking = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell);
    cooking->duration = 60;
    engine::RefPtr<Box> spoiled =
        object(g, kBoxCoffeeMachine, kMachineSpoiled, kCafeLatte, kCoffeeCell);
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
    counter->stock = 3;
    engine::RefPtr<Box> kiosk = object(g, kBoxKiosk, kKioskRunning, 0, Point(1, 1));
    kiosk->duration = 60;
    // Raw pointers are enough here, since the references above keep the boxes alive until the test
    // ends.
    const std::pair<Box*, Popup> popups[] = {{cooking.get(), Popup::kCook},
                                             {spoiled.get(), Popup::kBad},
                                             {counter.get(), Popup::kCounter},
                                             {kiosk.get(), Popup::kKiosk}};
    for (const auto& [box, popup] : popups) {
        SCOPED_TRACE(static_cast<int>(popup));
        const int state = box->state;
        open(g, box, popup);
        press(g, popup, 0);
        expectClosed(g, popup);
        EXPECT_EQ(box->state, state);
        EXPECT_THAT(sounds(), ElementsAre(kClick));
        EXPECT_THAT(java.methods(), IsEmpty());
    }
}

// --- An object that changed under its popup ---

struct ChangedCase {
    const char* name;
    Popup popup;
    // Each paid button is covered, and the throw-away and discard buttons as well, since these
    // also must not act on a state that has passed.
    int tag;
};

// Its cases make the game check the object again on the press instead of trusting what held when
// the popup opened.
class ChangedUnderThePopupTest : public ObjectInfoTest,
                                 public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedUnderThePopupTest, ClosesThePopupAndChargesNothing) {
    const ChangedCase& c = GetParam();
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> box;
    int changedState = 0;
    switch (c.popup) {
        case Popup::kCook:
            box = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell);
            box->duration = 60;
            changedState = kMachineDone;
            break;
        case Popup::kBad:
            box = object(g, kBoxOven, kMachineSpoiled, kTiramisu, kOvenCell);
            changedState = kMachineIdle;
            break;
        case Popup::kCounter:
            box = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
            box->stock = 1;
            // The state stays the same for the counter, so the press has to notice the empty stock
            // itself; checking the state alone would not be enough.
            changedState = kCounterStocked;
            break;
        case Popup::kKiosk:
            box = object(g, kBoxKiosk, kKioskRunning, 0, kCell);
            box->duration = 60;
            changedState = kKioskDone;
            break;
    }
    open(g, box.get(), c.popup);
    // A server takes the counter's last serving; the other objects move on to another state.
    if (c.popup == Popup::kCounter) box->stock = 0;
    // Written straight to the box after the popup opened, as if time or a server had changed it,
    // without going through a game method that might close the popup.
    box->state = changedState;
    const std::string marks = machineMarks(*box);
    HookRecorder hooks;

    press(g, c.popup, c.tag);

    // The popup closes quietly: no charge, no shortfall offer, no hook and no Java call, and the
    // box keeps the state it had moved to.
    expectClosed(g, c.popup);
    EXPECT_EQ(g->cash, 5);
    EXPECT_EQ(g->coin, 1000);
    EXPECT_EQ(box->state, changedState);
    EXPECT_EQ(machineMarks(*box), marks);
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_THAT(hooks.calls, IsEmpty());
    EXPECT_THAT(java.methods(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, ChangedUnderThePopupTest,
    ::testing::Values(ChangedCase{"CookingFinished", Popup::kCook, 1},
                      ChangedCase{"CookingFinishedBeforeTheThrow", Popup::kCook, 2},
                      ChangedCase{"SpoiledDishGone", Popup::kBad, 1},
                      ChangedCase{"SpoiledDishGoneBeforeTheDiscard", Popup::kBad, 2},
                      ChangedCase{"CounterEmptiedByAServer", Popup::kCounter, 2},
                      ChangedCase{"KioskRoundEnded", Popup::kKiosk, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a catalogue entry there is no coin price to sell at. Both an absent dish, 0, and an id
// the catalogue does not know, 10099, must end with the Topaz unspent and the 5 servings still in
// stock.
TEST_F(ObjectInfoTest, ACounterWhoseDishIsGoneOrUnknownSellsNothing) {
    for (int dish : {0, 10099}) {
        SCOPED_TRACE(dish);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
        counter->stock = 5;
        open(g, counter.get(), Popup::kCounter);
        // Changed after the popup opened, because the popup needs a valid dish to be shown
        // properly.
        counter->food = dish;
        press(g, Popup::kCounter, 2);
        expectClosed(g, Popup::kCounter);
        EXPECT_EQ(g->cash, 5);
        EXPECT_EQ(g->coin, 1000);
        EXPECT_EQ(counter->stock, 5);
        EXPECT_THAT(java.methods(), IsEmpty());
        TearDown();
        SetUp();
    }
}

// --- The tutorial ---

TEST_F(ObjectInfoTest, TheTutorialsInstantFinishTakesThePlainPriceUncheckedAndSendsNothing) {
    struct Case {
        int tapStep;
        int kind;
        Point cell;
    };
    // The tutorial passes through this twice, once with the oven and once with the coffee machine.
    // The tap moves step 19 to 20 and the press moves it to 21; for the coffee machine it is 24,
    // 25 and 26.
    for (const Case& c :
         {Case{19, kBoxOven, kOvenCell}, Case{24, kBoxCoffeeMachine, kCoffeeCell}}) {
        SCOPED_TRACE(c.tapStep);
        Game* g = startTapShop();
        ASSERT_TRUE(g);
        const int dish = c.kind == kBoxOven ? kTiramisu : kCafeLatte;
        // Bonuses the tutorial's price does not count.
        food(g, dish)->cookCount = 100;
        engine::RefPtr<Box> machine = object(g, c.kind, kMachineCooking, dish, c.cell, 2);
        // Chosen so that the bonuses would matter: 3700 s cost 1 + 3700 / 3600 = 2, but the 10 %
        // from the machine alone would leave 3330 s and a price of 1.
        machine->duration = 3700;
        machine->steamSprite->setVisible(true);
        g->tutorialStep = c.tapStep;
        open(g, machine.get(), Popup::kCook);
        ASSERT_EQ(g->tutorialStep, c.tapStep + 1);
        // One Topaz short of the price, which outside the tutorial would bring up the store offer.
        g->cash = 1;
        HookRecorder hooks;

        press(g, Popup::kCook, 1);

        EXPECT_EQ(g->tutorialStep, c.tapStep + 2);
        // The exact list shows that the tutorial refresh is the single hook called, so this finish
        // does not save.
        EXPECT_THAT(hooks.calls, ElementsAre(HookCall{Hook::kRefreshTutorial}));
        EXPECT_EQ(g->cash, -1) << "3700 s left cost 2, taken whatever the player holds";
        EXPECT_EQ(g->cashLabel->string(), "-1");
        EXPECT_THAT(java.methods(), IsEmpty());
        EXPECT_EQ(machine->state, kMachineDone);
        EXPECT_EQ(machineMarks(*machine), "11000");
        expectClosed(g, Popup::kCook);
        EXPECT_THAT(sounds(), ElementsAre(kFinish));
        TearDown();
        SetUp();
    }
}

// Just tag 1 at steps 20 and 25 has an effect while the tutorial runs. Closing and throwing away
// are ignored at those steps, and finishing is ignored at other steps such as 19, 21 and 1.
TEST_F(ObjectInfoTest, TheCookInfoPopupOnlyFinishesInTheTutorial) {
    struct Case {
        int step;
        int tag;
    };
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> oven = object(g, kBoxOven, kMachineCooking, kTiramisu, kOvenCell);
    oven->duration = 60;
    open(g, oven.get(), Popup::kCook);
    // One open popup serves all the cases, since each press must change nothing. If one did act,
    // the later cases would fail along with it.
    for (const Case& c : {Case{20, 0}, Case{20, 2}, Case{25, 0}, Case{25, 2}, Case{19, 1},
                          Case{21, 1}, Case{1, 1}, Case{1, 0}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " tag " << c.tag);
        g->tutorialStep = c.step;
        press(g, Popup::kCook, c.tag);
        EXPECT_TRUE(shown(g->cookInfoView));
        EXPECT_TRUE(shown(g->popupCover));
        EXPECT_EQ(oven->state, kMachineCooking);
        EXPECT_EQ(g->cash, 5);
        EXPECT_EQ(g->tutorialStep, c.step);
        // Even the click is missing, so an ignored press gives no sign at all.
        EXPECT_THAT(sounds(), IsEmpty());
    }
}

// Step 20 limits the cook-info popup to its finish button, but the counter's popup still sells,
// charges 1 Topaz for 10 servings and records it as it does outside the tutorial.
TEST_F(ObjectInfoTest, TheOtherPopupsWorkAsUsualInTheTutorial) {
    Game* g = startTapShop();
    ASSERT_TRUE(g);
    engine::RefPtr<Box> counter = object(g, kBoxCounter, kCounterStocked, kButterCookie, kCell);
    counter->stock = 10;
    open(g, counter.get(), Popup::kCounter);
    g->tutorialStep = 20;
    press(g, Popup::kCounter, 2);
    EXPECT_EQ(g->cash, 4);
    EXPECT_EQ(counter->stock, 0);
    EXPECT_THAT(history(), ElementsAre("1::1::0::insta_sell::4"));
    expectClosed(g, Popup::kCounter);
}

}  // namespace
