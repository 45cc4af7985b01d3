// The per-second timers on a launched game with the sample catalogue: cooking with its
// bonuses, dishes that spoil, kiosk rounds and part-timers, tables that clear or lose their
// guest, hearts and the contests' waits, and the popups kept current while they show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "tick_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kTiramisu = 10006;  // a 60 s cake in the sample catalogue
constexpr int kButterCookie = 10003;
constexpr int kCafeLatte = 2;
constexpr const char* kFinish = "sound/finish.wav";

class ObjectTimersTest : public cafe_test::TickFixture {
  protected:
    // The order counts. The clock is aligned once the shop runs, so that seconds(g, n) covers n
    // whole ticks; guests are kept out so that none disturbs the tables; and the sounds of the
    // launch are cleared last, so that sounds() starts empty.
    Game* start() {
        Game* g = startShop();
        alignToSecond(g);
        keepGuestsOut();
        engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // Cakes are numbered from 1 and follow the drinks in the catalogue, so cake(g, 6) is the row
    // at drinkFoodCount + 5, the tiramisu. It returns the live row, so a change to it reaches the
    // machines that cook it.
    static Food& cake(Game* g, int number) {
        return *g->foods->at(static_cast<size_t>(g->drinkFoodCount + number - 1));
    }
};

// --- Cooking machines ---

struct CookCase {
    const char* name;
    int kind;
    int itemIndex;  // ovens: 0 no bonus, 1 takes 5 %, 2 takes 10 %; coffee machines alike
    // A level above 0 takes 3 % off the cooking time once; level 3 gives no more than level 1.
    int masteryLevel;
    int duration;
    int seconds;  // counted until done
};

class CookTimeTest : public ObjectTimersTest, public ::testing::WithParamInterface<CookCase> {};

// The cooking time is the duration less the recipe's and the machine's percentages, rounded to a
// whole second. Stopping one second short shows that the dish is neither early nor late.
TEST_P(CookTimeTest, IsDoneAfterTheRoundedShortenedTime) {
    const CookCase& c = GetParam();
    Game* g = start();
    const int food = c.kind == kBoxOven ? kTiramisu : kCafeLatte;
    // Row 1 of the catalogue is the second drink, which is the cafe latte placed in the coffee
    // machine.
    Food& recipe = c.kind == kBoxOven ? cake(g, 6) : *g->foods->at(1);
    recipe.masteryLevel = c.masteryLevel;
    engine::RefPtr<Box> machine = place(g, c.kind, 2, food, c.duration, 0, c.itemIndex);

    seconds(g, c.seconds - 1);
    EXPECT_EQ(machine->state, 2);
    // The elapsed time counts real seconds. The bonuses shorten the goal and do not speed up the
    // counting.
    EXPECT_EQ(machine->elapsed, c.seconds - 1);
    seconds(g, 1);
    EXPECT_EQ(machine->state, 3);
    // The counter starts again from 0, because from here on it measures how long the finished dish
    // has been kept.
    EXPECT_EQ(machine->elapsed, 0);
}

// A mastered 60 second dish takes 58.2, so 58 seconds; with the fast oven's 10 % as well it is
// 52.2, so 52. A mastered 50 second dish comes to 48.5 and is rounded up to 49.
INSTANTIATE_TEST_SUITE_P(
    Bonuses, CookTimeTest,
    ::testing::Values(CookCase{"NoBonus", kBoxOven, 0, 0, 60, 60},
                      CookCase{"Mastered", kBoxOven, 0, 1, 60, 58},
                      CookCase{"MasteredAndFastOven", kBoxOven, 2, 1, 60, 52},
                      CookCase{"MasteryLevelThreeCountsAsOne", kBoxOven, 0, 3, 60, 58},
                      CookCase{"FivePercentOven", kBoxOven, 1, 0, 60, 57},
                      CookCase{"HalfSecondRoundsUp", kBoxOven, 0, 1, 50, 49},
                      CookCase{"FastCoffeeMachine", kBoxCoffeeMachine, 2, 0, 60, 54},
                      CookCase{"MasteredCoffee", kBoxCoffeeMachine, 0, 1, 60, 58}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectTimersTest, AFinishedDishShowsItsPictureAndBalloonAndChimesOnce) {
    Game* g = start();
    g->isSound = true;
    // One second short of the full 30, so that the single tick below finishes both machines.
    engine::RefPtr<Box> oven = place(g, kBoxOven, 2, kButterCookie, 30, 29);
    engine::RefPtr<Box> coffee = place(g, kBoxCoffeeMachine, 2, kCafeLatte, 30, 29);
    // These three are turned on by hand, so that the marks below show them being hidden and not
    // merely never shown.
    oven->idleSprite->setVisible(true);
    oven->badSprite->setVisible(true);
    oven->steamSprite->setVisible(true);
    seconds(g, 1);

    EXPECT_EQ(oven->state, 3);
    // One digit for each of the machine's five marks. The dish's picture and the balloon are on,
    // and the rest are off, although the oven started with them on.
    EXPECT_EQ(machineMarks(*oven), "11000");
    EXPECT_EQ(machineMarks(*coffee), "11000");
    EXPECT_EQ(oven->readySprite->textureFile(), g->writeablePath + "/cake/3_cake_3.png");
    EXPECT_EQ(coffee->readySprite->textureFile(), g->writeablePath + "/drink/2_drink_3.png");
    EXPECT_THAT(sounds(), ElementsAre(kFinish, kFinish));

    seconds(g, 1);
    // The count is still 2, because the chime belongs to the moment of finishing and not to each
    // second a dish stands ready.
    EXPECT_EQ(sounds().size(), 2u);
}

// An animation is started again each second, and the count must stay at one, so that replays do
// not pile up on the sprite. An idle machine plays on idleSprite and a cooking one on steamSprite,
// while a spoiled one plays neither.
TEST_F(ObjectTimersTest, CookingAndIdleMachinesReplayTheirAnimationEachSecond) {
    Game* g = start();
    engine::RefPtr<Box> idle = place(g, kBoxOven, 0);
    // 600 seconds keep this oven cooking through the whole loop.
    engine::RefPtr<Box> cooking = place(g, kBoxOven, 2, kTiramisu, 600, 0);
    engine::RefPtr<Box> spoiled = place(g, kBoxOven, 4, kTiramisu);
    for (int i = 0; i < 3; ++i) {
        seconds(g, 1);
        EXPECT_EQ(idle->idleSprite->numberOfRunningActions(), 1u);
        EXPECT_EQ(cooking->steamSprite->numberOfRunningActions(), 1u);
        EXPECT_EQ(cooking->idleSprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(spoiled->idleSprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(spoiled->steamSprite->numberOfRunningActions(), 0u);
    }
}

struct KeepCase {
    // Decoration points lengthen the keeping time by one percent each, on top of a fixed 5 %.
    int decoPoint;
    int elapsedAtSpoiling;
};

class KeepingTimeTest : public ObjectTimersTest, public ::testing::WithParamInterface<KeepCase> {};

// Starts a finished dish two seconds before its limit, so that the first tick leaves it good and
// the second spoils it. Reaching the limit is enough; it need not be passed.
TEST_P(KeepingTimeTest, ADishSpoilsOnceItsElapsedReachesTheKeepingTime) {
    const KeepCase& c = GetParam();
    Game* g = start();
    g->decoPoint = c.decoPoint;
    // A keeping time of 100 makes the percentages readable as seconds.
    cake(g, 6).keepTime = 100;
    engine::RefPtr<Box> oven = place(g, kBoxOven, 3, kTiramisu, 60, c.elapsedAtSpoiling - 2);
    oven->readySprite->setVisible(true);
    // A visible idle sprite has to be hidden again by the spoiling.
    oven->idleSprite->setVisible(true);
    // Without a texture to begin with, the file name checked below can only have been set when the
    // dish spoiled.
    oven->infoSprite->setTexture(nullptr);

    seconds(g, 1);
    EXPECT_EQ(oven->state, 3);
    EXPECT_EQ(oven->elapsed, c.elapsedAtSpoiling - 1);
    seconds(g, 1);
    EXPECT_EQ(oven->state, 4);
    EXPECT_EQ(oven->elapsed, 0);
    // The dish's picture and the balloon stay on and the bad mark joins them, while the idle
    // sprite turned on above is off.
    EXPECT_EQ(machineMarks(*oven), "11010");
    EXPECT_EQ(oven->infoSprite->textureFile(), "image/ui/etc/info.png");
    // A spoiled dish stays as it is.
    seconds(g, 3);
    EXPECT_EQ(oven->state, 4);
    EXPECT_EQ(oven->elapsed, 0);
}

// With a keeping time of 100, 0 points give 100 x 1.05 = 105 seconds, 50 give 155 and 100 give
// 205.
INSTANTIATE_TEST_SUITE_P(Decorations, KeepingTimeTest,
                         ::testing::Values(KeepCase{0, 105}, KeepCase{100, 205},
                                           KeepCase{50, 155}));

// The limit keeps its fraction. From 106 the first tick gives 107, which is below 107.06, and the
// second gives 108, which is past it. A limit cut to a whole number would have spoiled the dish
// one second sooner.
TEST_F(ObjectTimersTest, AKeepingTimeWithAFractionSpoilsOnTheNextWholeSecond) {
    Game* g = start();
    g->decoPoint = 1;  // 101 x 1.06 = 107.06
    cake(g, 6).keepTime = 101;
    engine::RefPtr<Box> oven = place(g, kBoxOven, 3, kTiramisu, 60, 106);
    seconds(g, 1);
    EXPECT_EQ(oven->state, 3);
    seconds(g, 1);
    EXPECT_EQ(oven->state, 4);
}

struct AgeingCase {
    const char* name;
    int state;
    bool inFriendShop;
    int tutorialStep;
    int elapsedAfter;  // from 10, two seconds on
};

class AgeingTest : public ObjectTimersTest, public ::testing::WithParamInterface<AgeingCase> {};

// Three conditions meet here: a running tutorial stops the machine's clock, a visit stops it for a
// restored dish alone, and otherwise it runs. From 10 the elapsed time is 12 when it runs and 10
// when it stands, and the state must be the same in both cases.
TEST_P(AgeingTest, DishesAgeUnlessTheTutorialRunsOrARestoredOneIsVisited) {
    const AgeingCase& c = GetParam();
    Game* g = start();
    g->isFriendCafe = c.inFriendShop;
    // Any step other than 0 means that the tutorial is running.
    g->tutorialStep = c.tutorialStep;
    engine::RefPtr<Box> oven = place(g, kBoxOven, c.state, kTiramisu, 60, 10);
    seconds(g, 2);
    EXPECT_EQ(oven->state, c.state);
    EXPECT_EQ(oven->elapsed, c.elapsedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgeingTest,
                         ::testing::Values(AgeingCase{"CookingAtHome", 2, false, 0, 12},
                                           AgeingCase{"CookingInTheTutorial", 2, false, 4, 10},
                                           AgeingCase{"CookingInAFriendsShop", 2, true, 0, 12},
                                           AgeingCase{"DoneAtHome", 3, false, 0, 12},
                                           AgeingCase{"DoneInTheTutorial", 3, false, 4, 10},
                                           AgeingCase{"DoneInAFriendsShop", 3, true, 0, 12},
                                           AgeingCase{"RestoredAtHome", 6, false, 0, 12},
                                           AgeingCase{"RestoredInAFriendsShop", 6, true, 0, 10},
                                           AgeingCase{"RestoredInTheTutorial", 6, false, 4, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A visit stops the clock of a restored dish but not the comparison with its limit. With no
// decorations the limit is 100 x 1.05 = 105, which is already reached, so the next tick spoils the
// dish without adding a second.
TEST_F(ObjectTimersTest, ARestoredDishInAFriendsShopStillSpoilsWhenItsTimeIsAlreadyUp) {
    Game* g = start();
    g->isFriendCafe = true;
    g->decoPoint = 0;
    cake(g, 6).keepTime = 100;
    engine::RefPtr<Box> oven = place(g, kBoxOven, 6, kTiramisu, 60, 105);
    seconds(g, 1);
    EXPECT_EQ(oven->state, 4);
}

// Sets one of each timer going and checks that the tutorial holds back the oven alone. The
// starting values are far enough from their limits that three seconds finish none of them.
TEST_F(ObjectTimersTest, TheTutorialFreezesMachinesOnly) {
    Game* g = start();
    g->tutorialStep = 7;
    engine::RefPtr<Box> oven = place(g, kBoxOven, 2, kTiramisu, 60, 10);
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, 2, 0, 1800, 10);
    // A dirty table clears on its fifth second, so after three it is still counting.
    engine::RefPtr<Box> table = place(g, kBoxTable, 4);
    g->actionTime = 50;
    Contest& stage = *g->contests->at(0);
    // State 3 is a stage that waits to open, and its 100 seconds are not over by 13.
    stage.state = 3;
    stage.standbyTime = 100;
    stage.elapsed = 10;

    seconds(g, 3);
    EXPECT_EQ(oven->elapsed, 10);
    EXPECT_EQ(kiosk->elapsed, 13);
    EXPECT_EQ(table->elapsed, 3);
    EXPECT_EQ(g->actionTime, 47);
    EXPECT_EQ(stage.elapsed, 13);
}

// --- Kiosks ---

struct RoundCase {
    const char* name;
    int state;
    bool inFriendShop;
    int stateAfter;
    // The coin belongs to the owner, so a round watched in a friend's shop ends without showing
    // it.
    bool coinShown;
    // The part-timer's frame and the done mark show at home and on a visit alike.
    bool partTimerMarksShown;
};

class KioskRoundTest : public ObjectTimersTest, public ::testing::WithParamInterface<RoundCase> {};

// Runs a three second round, looks one second before the end and again at the end. A kiosk's own
// round goes from state 2 to 3 and a part-time one from 5 to 6, both with the elapsed time back at
// 0.
TEST_P(KioskRoundTest, EndsWhenItsElapsedReachesTheDuration) {
    const RoundCase& c = GetParam();
    Game* g = start();
    g->isFriendCafe = c.inFriendShop;
    g->isSound = true;
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, c.state, 0, 3, 0);
    // A part-time kiosk needs someone in the job. With an id of 0 it would fall back to state 2,
    // as PartTimerGoneTest shows, and never reach its end here.
    kiosk->partTimerId = 4242;

    seconds(g, 2);
    EXPECT_EQ(kiosk->state, c.state);
    EXPECT_EQ(kiosk->elapsed, 2);
    EXPECT_THAT(sounds(), IsEmpty());
    seconds(g, 1);
    EXPECT_EQ(kiosk->state, c.stateAfter);
    EXPECT_EQ(kiosk->elapsed, 0);
    EXPECT_EQ(kiosk->infoSprite->isVisible(), c.coinShown);
    EXPECT_EQ(kiosk->readySprite->isVisible(), c.coinShown);
    EXPECT_EQ(kiosk->partTimerFrame->isVisible(), c.partTimerMarksShown);
    EXPECT_EQ(kiosk->applyDoneSprite->isVisible(), c.partTimerMarksShown);
    // The chime is for the owner, so a visited kiosk finishes in silence even with the sound on.
    EXPECT_EQ(sounds().size(), c.inFriendShop ? 0u : 1u);

    // A finished round stays finished, its marks shown again every second.
    kiosk->infoSprite->setVisible(false);
    // The marks are hidden by hand to see that the following ticks bring back the ones that belong
    // to the finished state.
    kiosk->partTimerFrame->setVisible(false);
    seconds(g, 2);
    EXPECT_EQ(kiosk->state, c.stateAfter);
    EXPECT_EQ(kiosk->infoSprite->isVisible(), c.coinShown);
    EXPECT_EQ(kiosk->partTimerFrame->isVisible(), c.partTimerMarksShown);
}

// The same two rounds, at home and on a visit. The state they end in does not depend on the shop,
// but the coin does.
INSTANTIATE_TEST_SUITE_P(Rounds, KioskRoundTest,
                         ::testing::Values(RoundCase{"OwnRound", 2, false, 3, true, false},
                                           RoundCase{"OwnRoundVisited", 2, true, 3, false, false},
                                           RoundCase{"PartTime", 5, false, 6, false, true},
                                           RoundCase{"PartTimeVisited", 5, true, 6, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoneCase {
    const char* name;
    int state;
    bool inFriendShop;
    // Applications left for this shop; at 0 the job is not offered here.
    int friendApplyLeft;
    // Applications left for the day; at 0 the job is not offered in any shop.
    int applyLeft;
    int isFriend;
    // From a start of 40: a running part-time round starts over at 0, while a finished one keeps
    // its 40.
    int elapsedAfter;
    bool applyShown;
};

class PartTimerGoneTest : public ObjectTimersTest,
                          public ::testing::WithParamInterface<GoneCase> {};

// With no part-timer left the kiosk goes back to its own round, state 2, from state 5 or 6. The
// job is offered again only on a visit, to a friend's shop, and with both application counts above
// 0.
TEST_P(PartTimerGoneTest, TheKioskRunsOnItsOwnAndMayOfferTheJobAgain) {
    const GoneCase& c = GetParam();
    Game* g = start();
    g->isFriendCafe = c.inFriendShop;
    g->friendApplyLeft = c.friendApplyLeft;
    g->applyLeft = c.applyLeft;
    g->isFriend = c.isFriend;
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, c.state, 0, 1800, 40);
    kiosk->partTimerId = 0;
    // Turned on beforehand, so that the check below shows the tick taking the frame away.
    kiosk->partTimerFrame->setVisible(true);
    kiosk->applyDoneSprite->setVisible(true);

    seconds(g, 1);
    EXPECT_EQ(kiosk->state, 2);
    EXPECT_EQ(kiosk->elapsed, c.elapsedAfter);
    EXPECT_FALSE(kiosk->partTimerFrame->isVisible());
    EXPECT_EQ(kiosk->applySprite->isVisible(), c.applyShown);
}

// The first visited friend row meets the conditions for the offer, and the rows after it each
// break one: not a friend, none left here, none left for the day. At home the job is not offered,
// whatever the counts are.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartTimerGoneTest,
    ::testing::Values(GoneCase{"RunningAtHome", 5, false, 1, 3, 1, 0, false},
                      GoneCase{"RunningVisitedFriend", 5, true, 1, 3, 1, 0, true},
                      GoneCase{"RunningVisitedStranger", 5, true, 1, 3, 0, 0, false},
                      GoneCase{"RunningNoApplicationLeftHere", 5, true, 0, 3, 1, 0, false},
                      GoneCase{"RunningNoApplicationLeftToday", 5, true, 1, 0, 1, 0, false},
                      // A finished part-time round keeps its elapsed time.
                      GoneCase{"DoneAtHome", 6, false, 1, 3, 1, 40, false},
                      GoneCase{"DoneVisitedFriend", 6, true, 1, 3, 1, 40, true},
                      GoneCase{"DoneVisitedStranger", 6, true, 1, 3, 0, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

// State 4 has no running clock. The round would need two more seconds to finish, yet after five it
// still stands at 1.
TEST_F(ObjectTimersTest, AnAppliedKioskWaits) {
    Game* g = start();
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, 4, 0, 3, 1);
    seconds(g, 5);
    EXPECT_EQ(kiosk->state, 4);
    EXPECT_EQ(kiosk->elapsed, 1);
}

class PartTimePopupTest : public ObjectTimersTest {
  protected:
    // The on-duty popup, open over the alert cover.
    void openWorkPopup(Game* g) {
        // The fixture's member holds a reference of its own, while the game is given the plain
        // pointer.
        popup = engine::Sprite::create();
        g->addChild(popup.get(), 280);
        g->partTimeWorkView = popup.get();
        PartTimeWorkViewParts& parts = g->partTimeWorkViewParts;
        // Goes over the addresses of the two label fields, so that one loop can both create each
        // label and store it in the game's parts.
        for (engine::Label** label : {&parts.workedTimeLabel, &parts.percentLabel}) {
            engine::RefPtr<engine::Label> made = engine::Label::create("", "", 10);
            // The label has to become a child before made goes out of scope, because the popup is
            // what keeps it alive for the pointer stored in the parts.
            popup->addChild(made.get());
            *label = made.get();
        }
        engine::RefPtr<engine::ProgressTimer> bar =
            engine::ProgressTimer::create(engine::Sprite::create().get());
        popup->addChild(bar.get());
        parts.progressBar = bar.get();
        // The on-duty popup lies over the alert cover, while the cook-info and kiosk popups use
        // popupCover. PopupOwnerTest relies on this difference.
        g->alertCover->setVisible(true);
    }

    engine::RefPtr<engine::Sprite> popup;
};

TEST_F(PartTimePopupTest, ShowsTheTimeWorkedAndTheShareDone) {
    Game* g = start();
    openWorkPopup(g);
    // Two seconds bring it to 1500, which reads 25m 0s. 1500 of 1800 is 83.3 %, shown as 83.
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, 5, 0, 1800, 1498);
    kiosk->partTimerId = 77;
    // A second kiosk on duty ticks at the same time. If it wrote to the popup too, the figures
    // would be those of 102 seconds, so this shows that the selected kiosk alone fills it.
    engine::RefPtr<Box> other = place(g, kBoxKiosk, 5, 0, 1800, 100);
    other->partTimerId = 78;
    g->selectedBox = kiosk;

    seconds(g, 2);
    const PartTimeWorkViewParts& parts = g->partTimeWorkViewParts;
    EXPECT_EQ(parts.workedTimeLabel->string(), "25m 0s");
    EXPECT_EQ(parts.percentLabel->string(), "83 %");
    // The bar is set to the same whole percentage as the label, without the fraction.
    EXPECT_FLOAT_EQ(parts.progressBar->percentage(), 83);

    // Hidden, it is left alone.
    popup->setVisible(false);
    // One more second would read 25m 1s if the hidden popup were still being updated.
    seconds(g, 1);
    EXPECT_EQ(parts.workedTimeLabel->string(), "25m 0s");
}

enum class Popup { kCookInfo, kKiosk, kOnDuty };

struct OwnerCase {
    const char* name;
    Popup popup;
    bool showsTheFinishingObject;
};

// Builds on PartTimePopupTest because the on-duty cases need its popup; the other two popups are
// the game's own.
class PopupOwnerTest : public PartTimePopupTest, public ::testing::WithParamInterface<OwnerCase> {
  protected:
    // Two objects of the popup's kind, the first finishing its job in the next second.
    std::pair<engine::RefPtr<Box>, engine::RefPtr<Box>> twoObjects(Game* g, Popup shown) {
        // The first object is at 59 of 60 seconds and ends with the next tick, while the other has
        // most of its time left.
        if (shown == Popup::kCookInfo)
            return {place(g, kBoxOven, 2, kTiramisu, 60, 59),
                    place(g, kBoxOven, 2, kTiramisu, 60, 10)};
        const int state = shown == Popup::kOnDuty ? 5 : 2;
        engine::RefPtr<Box> finishing = place(g, kBoxKiosk, state, 0, 1800, 1799);
        engine::RefPtr<Box> other = place(g, kBoxKiosk, state, 0, 1800, 10);
        // The ids matter for the on-duty pair, since a part-time round without a part-timer would
        // go back to state 2 instead of finishing.
        finishing->partTimerId = 77;
        other->partTimerId = 78;
        return {finishing, other};
    }
};

// In both variants the first object finishes, and the only difference is which one is selected.
// The popup and its cover have to close together when its own object ends, and both have to stay
// when another one does.
TEST_P(PopupOwnerTest, ClosesWithItsCoverOnlyWhenTheObjectItShowsFinishes) {
    const OwnerCase& c = GetParam();
    Game* g = start();
    // The cook-info popup and popupCover are the defaults. The kiosk case changes the popup alone,
    // and the on-duty case changes the cover as well.
    engine::Node* shown = g->cookInfoView;
    engine::Node* cover = g->popupCover;
    if (c.popup == Popup::kKiosk) shown = g->vendingInfoView;
    if (c.popup == Popup::kOnDuty) {
        openWorkPopup(g);
        shown = popup.get();
        cover = g->alertCover;
    }
    ASSERT_NE(shown, nullptr);
    shown->setVisible(true);
    cover->setVisible(true);
    auto [finishing, other] = twoObjects(g, c.popup);
    g->selectedBox = c.showsTheFinishingObject ? finishing : other;

    seconds(g, 1);
    // The job ends whichever object the popup shows: 6 for a part-time round and 3 for a dish or
    // an ordinary round.
    EXPECT_EQ(finishing->state, c.popup == Popup::kOnDuty ? 6 : 3);
    EXPECT_EQ(shown->isVisible(), !c.showsTheFinishingObject);
    EXPECT_EQ(cover->isVisible(), !c.showsTheFinishingObject);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupOwnerTest,
                         ::testing::Values(OwnerCase{"CookInfoOnIt", Popup::kCookInfo, true},
                                           OwnerCase{"CookInfoOnAnother", Popup::kCookInfo, false},
                                           OwnerCase{"KioskOnIt", Popup::kKiosk, true},
                                           OwnerCase{"KioskOnAnother", Popup::kKiosk, false},
                                           OwnerCase{"OnDutyOnIt", Popup::kOnDuty, true},
                                           OwnerCase{"OnDutyOnAnother", Popup::kOnDuty, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CountdownCase {
    const char* name;
    Popup popup;
    int duration;
    int elapsed;
    // What the label reads two seconds after the start, since the object also ticks during the
    // second in which another one is selected.
    const char* shown;
};

class PopupCountdownTest : public ObjectTimersTest,
                           public ::testing::WithParamInterface<CountdownCase> {};

// The label first gets a text of its own. It must survive a tick while another object is selected
// and be replaced on the next, once the object itself is selected.
TEST_P(PopupCountdownTest, TheOpenPopupShowsWhatIsLeftOfTheJob) {
    const CountdownCase& c = GetParam();
    Game* g = start();
    const bool cooking = c.popup == Popup::kCookInfo;
    // Changes the shared recipe before the first tick, so the shortened time holds for the whole
    // count.
    if (cooking) cake(g, 6).masteryLevel = 1;
    // A mastered recipe in the oven that cooks 10 % faster.
    engine::RefPtr<Box> box = cooking ? place(g, kBoxOven, 2, kTiramisu, c.duration, c.elapsed, 2)
                                      : place(g, kBoxKiosk, 2, 0, c.duration, c.elapsed);
    engine::Node* popup = cooking ? g->cookInfoView : g->vendingInfoView;
    engine::Label* label =
        cooking ? g->cookInfoParts.cookTimeLabel : g->vendingInfoParts.vendingTimeLabel;
    ASSERT_NE(label, nullptr);
    popup->setVisible(true);
    label->setString("untouched");

    // On another object, it is left alone.
    g->selectedBox = place(g, box->kind, 0);
    seconds(g, 1);
    EXPECT_EQ(label->string(), "untouched");

    // The object went on counting while it was not selected, so two seconds have passed when its
    // popup is first refreshed.
    g->selectedBox = box;
    seconds(g, 1);
    EXPECT_EQ(label->string(), c.shown);
    EXPECT_TRUE(popup->isVisible());
}

// 60 seconds less 13 % are 52, and two seconds later 50 are left. 4200 become 3654, and less 2
// that is 3652, or 1hr 0min 52sec. Kiosks have no bonus: 3725 - 2 = 3723 reads 1hr 2min 3sec, and
// 75 - 16 leaves 59sec.
INSTANTIATE_TEST_SUITE_P(
    Popups, PopupCountdownTest,
    ::testing::Values(CountdownCase{"CookingShortened", Popup::kCookInfo, 60, 0, "50sec"},
                      CountdownCase{"CookingLong", Popup::kCookInfo, 4200, 0, "1hr 0min 52sec"},
                      CountdownCase{"KioskRound", Popup::kKiosk, 3725, 0, "1hr 2min 3sec"},
                      CountdownCase{"KioskLastSeconds", Popup::kKiosk, 75, 14, "59sec"}),
    [](const auto& info) { return std::string(info.param.name); });

// The share done is elapsed over duration, so a duration of 0 needs its own answer. Starting below
// zero keeps the round running long enough for the popup to be filled.
TEST_F(PartTimePopupTest, ARoundOfNoLengthNeverDividesByIt) {
    Game* g = start();
    openWorkPopup(g);
    // After one tick the elapsed time is -4, still below the duration of 0, so the round does not
    // end and the popup is refreshed with nothing to divide by.
    engine::RefPtr<Box> kiosk = place(g, kBoxKiosk, 5, 0, 0, -5);
    kiosk->partTimerId = 77;
    g->selectedBox = kiosk;

    seconds(g, 1);
    EXPECT_EQ(kiosk->state, 5);
    EXPECT_EQ(kiosk->elapsed, -4);
    const PartTimeWorkViewParts& parts = g->partTimeWorkViewParts;
    // A negative time worked is shown as zero and not as minus four seconds.
    EXPECT_EQ(parts.workedTimeLabel->string(), "0s");
    EXPECT_EQ(parts.percentLabel->string(), "0 %");
    EXPECT_FLOAT_EQ(parts.progressBar->percentage(), 0);

    // A round below zero ends by the same comparison as any other.
    engine::RefPtr<Box> negative = place(g, kBoxKiosk, 2, 0, -3, 0);
    // The elapsed time goes from 0 to 1, which is already above -3, so the round ends on its first
    // tick.
    seconds(g, 1);
    EXPECT_EQ(negative->state, 3);
    EXPECT_EQ(negative->elapsed, 0);
}

struct SoundCase {
    const char* name;
    bool isSound;
    bool isMixPlaying;
    bool inFriendShop;
    int sounds;  // an oven and a kiosk finish
};

class FinishSoundTest : public ObjectTimersTest, public ::testing::WithParamInterface<SoundCase> {};

// An oven and a kiosk finish in the same tick, so the number of chimes tells which of them were
// heard. Turning the sound off or playing the mini-game silences both, while a visit silences the
// kiosk alone.
TEST_P(FinishSoundTest, ChimesWithTheSoundOnOutsideTheMiniGameAndForKiosksAtHome) {
    const SoundCase& c = GetParam();
    Game* g = start();
    g->isSound = c.isSound;
    g->isMixPlaying = c.isMixPlaying;
    g->isFriendCafe = c.inFriendShop;
    // The returned references are dropped, as the game keeps the placed objects itself.
    place(g, kBoxOven, 2, kTiramisu, 60, 59);
    place(g, kBoxKiosk, 2, 0, 60, 59);
    seconds(g, 1);
    EXPECT_EQ(sounds().size(), static_cast<size_t>(c.sounds));
    // A count alone would accept some other sound, so the file is checked as well.
    for (const std::string& path : sounds()) EXPECT_EQ(path, kFinish);
}

// In the friend's shop the one chime left is the oven's.
INSTANTIATE_TEST_SUITE_P(Cases, FinishSoundTest,
                         ::testing::Values(SoundCase{"AtHome", true, false, false, 2},
                                           SoundCase{"SoundOff", false, false, false, 0},
                                           SoundCase{"MiniGame", true, true, false, 0},
                                           SoundCase{"FriendsShop", true, false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tables ---

TEST_F(ObjectTimersTest, ADirtyTableIsClearedOnTheFifthSecond) {
    Game* g = start();
    auto [table, chair] = tableWithChair(g, 4, {3, 3}, {3, 2});
    // The chair's state is set by hand, so that its return to 0 below is a change the clearing
    // makes.
    chair->state = 3;
    table->foodSprite->setVisible(true);

    // Four seconds leave the table and chair as they were; the clearing comes when the count
    // reaches five.
    seconds(g, 4);
    EXPECT_EQ(table->state, 4);
    EXPECT_EQ(table->elapsed, 4);
    EXPECT_EQ(chair->state, 3);
    seconds(g, 1);
    // The table, its chair and the plate are cleared in the same tick, so the next guest never
    // finds a free chair at a dirty table.
    EXPECT_EQ(table->state, 0);
    EXPECT_EQ(table->elapsed, 0);
    EXPECT_EQ(chair->state, 0);
    EXPECT_FALSE(table->foodSprite->isVisible());
    // Once free it counts no more: the dirty test took this second.
    seconds(g, 1);
    EXPECT_EQ(table->elapsed, 0);
}

// Follows a guest whose order never comes. On the fifth second the table and chair are freed, the
// shop loses food points, and the guest changes its face, finds a path to the door and is already
// walking when the tick is over.
TEST_F(ObjectTimersTest, AGuestWaitingTooLongLeavesUnhappyForTheDoor) {
    Game* g = start();
    auto [table, chair] = tableWithChair(g, 1, {3, 3}, {3, 2});
    engine::RefPtr<Avatar> guest = seatedGuest(g, table.get(), chair.get());
    // Shares the chair but has no table. It is there to show that the guest is looked up by its
    // table and not just by the cell it sits on.
    engine::RefPtr<Avatar> other = seatedGuest(g, nullptr, chair.get());
    // The grid is indexed as x times the side plus y, so these mark the table on (3, 3) and the
    // chair on (3, 2) as taken. The path has to start on the chair although its cell is blocked.
    g->objectMap[3 * Game::kGridSide + 3] = 1;
    g->objectMap[3 * Game::kGridSide + 2] = 1;
    // The penalty is 2 points, which leaves 49.
    g->foodPoint = 51;

    seconds(g, 4);
    EXPECT_EQ(table->state, 1);
    EXPECT_EQ(guest->state, 3);
    seconds(g, 1);

    EXPECT_EQ(table->state, 0);
    EXPECT_EQ(table->elapsed, 0);
    EXPECT_EQ(chair->state, 0);
    EXPECT_EQ(g->foodPoint, 49);
    // The stars are the decoration and food points divided by 20 and rounded to the nearest, with
    // the 10 doing the rounding. Without decorations, 51 points would give 3 stars and 49 give 2.
    EXPECT_EQ(g->star, (g->decoPoint + 49 + 10) / 20);
    EXPECT_FALSE(guest->infoSprite->isVisible());
    EXPECT_TRUE(guest->faceSprite->isVisible());
    EXPECT_EQ(guest->faceSprite->textureFile(), "image/ui/cafe/npc_smile_1.png");
    EXPECT_EQ(guest->faceSprite->positionInPixels(), engine::Point(30, 95));
    ASSERT_FALSE(guest->path.empty());
    EXPECT_EQ(guest->path.front(), engine::Point(3, 2));
    EXPECT_EQ(guest->path.back(), engine::Point(1, 0));
    // From (3, 2) to (1, 0) takes two steps along each axis. These four steps and the starting
    // cell make five, the shortest way there is.
    EXPECT_EQ(guest->path.size(), 5u);
    for (size_t i = 1; i < guest->path.size(); ++i) {
        const engine::Point a = guest->path[i - 1];
        const engine::Point b = guest->path[i];
        // Neighbouring cells differ by exactly one along one axis, so the guest neither jumps nor
        // cuts a corner.
        EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1.0f) << i;
    }
    // Placed on the seat, it is on its first step to the door, done with table and chair.
    const engine::Point seat = g->getPositionFromPath(engine::Point(3, 2), 120);
    const engine::Point next = g->getPositionFromPath(guest->path[1], 120);
    // The part of the first step already covered, measured along x: 0 is on the seat and 1 on the
    // next cell. It may be a little above 0, because the walk begins within the same tick.
    const float along = (guest->bodySprite->position().x - seat.x) / (next.x - seat.x);
    EXPECT_GE(along, 0.0f);
    EXPECT_LT(along, 1.0f);
    // The seat's cell stays blocked after the guest has left, as the chair is still standing
    // there.
    EXPECT_EQ(g->objectMap[3 * Game::kGridSide + 2], 1);
    EXPECT_EQ(guest->step, 1);
    // The cell is already the one being walked to, while the body is still on its way from the
    // seat.
    EXPECT_EQ(guest->cell, guest->path[1]);
    EXPECT_TRUE(guest->isWalking);
    EXPECT_EQ(guest->state, 6);
    // Both references are let go, so the leaving guest no longer holds a table and chair that are
    // free for others.
    EXPECT_FALSE(guest->table);
    EXPECT_FALSE(guest->chair);
    // Another guest on the same chair cell is no guest of this table.
    EXPECT_EQ(other->state, 3);
    EXPECT_TRUE(other->path.empty());
}

// The same wait with nobody seated: the table and chair are freed on the fifth second, but the
// food points stay at 51, since there is no unhappy guest to pay for.
TEST_F(ObjectTimersTest, AWaitingTableWithoutItsGuestIsFreedAlone) {
    Game* g = start();
    auto [table, chair] = tableWithChair(g, 1, {3, 3}, {3, 2});
    g->foodPoint = 51;
    seconds(g, 5);
    EXPECT_EQ(table->state, 0);
    EXPECT_EQ(chair->state, 0);
    EXPECT_EQ(g->foodPoint, 51);
}

// They start at 3, and six more seconds would take them past the limit of five if they were
// counted. Tables in states 2 and 3, chairs and counters have to keep their 3.
TEST_F(ObjectTimersTest, OtherTableStatesAndChairsDoNotCount) {
    Game* g = start();
    engine::RefPtr<Box> serving = place(g, kBoxTable, 2, 0, 0, 3);
    engine::RefPtr<Box> eating = place(g, kBoxTable, 3, 0, 0, 3);
    engine::RefPtr<Box> chair = place(g, kBoxChair, 2, 0, 0, 3);
    engine::RefPtr<Box> counter = place(g, kBoxCounter, 1, kButterCookie, 0, 3);
    seconds(g, 6);
    for (const Box* box : {serving.get(), eating.get(), chair.get(), counter.get()})
        EXPECT_EQ(box->elapsed, 3) << box->kind << " " << box->state;
    EXPECT_EQ(serving->state, 2);
    EXPECT_EQ(eating->state, 3);
}

// --- Hearts ---

struct HeartCase {
    const char* name;
    int action;
    int actionLimit;
    // Seconds until the next heart. It starts again from 180 when one is given.
    int actionTime;
    int actionAfter;
    int actionTimeAfter;
    const char* timeLabel;  // "" when left as it was
};

class HeartTimerTest : public ObjectTimersTest, public ::testing::WithParamInterface<HeartCase> {};

// Clearing the label first tells a label that was not written from one that was: at or above the
// limit it must still be empty.
TEST_P(HeartTimerTest, CountsDownToTheNextHeartBelowTheLimit) {
    const HeartCase& c = GetParam();
    Game* g = start();
    g->action = c.action;
    g->actionLimit = c.actionLimit;
    g->actionTime = c.actionTime;
    g->actionTimeLabel->setString("");
    seconds(g, 1);
    EXPECT_EQ(g->action, c.actionAfter);
    EXPECT_EQ(g->actionTime, c.actionTimeAfter);
    EXPECT_EQ(g->actionTimeLabel->string(), c.timeLabel);
}

// 95 seconds become 94, shown as 1:34. From 1 the count runs out, gives one heart and goes back to
// 180, or 3:00, unless that heart reaches the limit, when the label reads MAX. A count of -40 also
// gives just one heart. With 23 hearts of 10 nothing is counted, and the surplus is kept.
INSTANTIATE_TEST_SUITE_P(Cases, HeartTimerTest,
                         ::testing::Values(HeartCase{"CountsDown", 8, 10, 95, 8, 94, "1:34"},
                                           HeartCase{"OneMoreHeart", 8, 10, 1, 9, 180, "3:00"},
                                           HeartCase{"TheLastHeart", 9, 10, 1, 10, 180, "MAX"},
                                           HeartCase{"BelowOne", 8, 10, -40, 9, 180, "3:00"},
                                           HeartCase{"AtTheLimit", 10, 10, 50, 10, 50, ""},
                                           HeartCase{"AboveTheLimit", 23, 10, 50, 23, 50, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectTimersTest, TheHeartLabelCountsDownOnceASecond) {
    Game* g = start();
    // As saved: the start has caught up the seconds the loading took.
    g->actionTime = 95;
    // The three texts are collected and compared as a list, so a skipped or repeated second shows
    // in its place.
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        seconds(g, 1);
        shown.push_back(g->actionTimeLabel->string());
    }
    EXPECT_THAT(shown, ElementsAre("1:34", "1:33", "1:32"));
}

// --- Contest waits ---

class ContestWaitTest : public ObjectTimersTest {
  protected:
    // The catalogue lists six stages for each contest in a row, so stage 5 of contest 2 is at 2 x
    // 6 + 5 = 17.
    static Contest& stage(Game* g, int contest, int index) {
        return *g->contests->at(static_cast<size_t>(contest * 6 + index));
    }
    // Also sets the elapsed times to 0, so a test that needs another value has to set it after
    // this call.
    static void setStages(Game* g, int contest, std::vector<int> states) {
        for (size_t i = 0; i < states.size(); ++i) {
            Contest& s = stage(g, contest, static_cast<int>(i));
            s.state = states[i];
            s.elapsed = 0;
        }
    }

    // The contest popup, open, with a stand-by label per contest.
    void openContestView(Game* g) {
        // The fixture keeps the popup alive, and the popup keeps its labels, for the plain
        // pointers handed to the game.
        view = engine::Sprite::create();
        g->addChild(view.get(), 255);
        g->contestView = view.get();
        // The loop variable is a reference to the pointer itself, so that assigning it fills the
        // game's own array.
        for (engine::Label*& label : g->contestViewParts.standbyLabels) {
            engine::RefPtr<engine::Label> made = engine::Label::create("", "", 10);
            view->addChild(made.get());
            label = made.get();
        }
    }

    engine::RefPtr<engine::Sprite> view;
};

// The current stage is the first one not yet passed, that is, not in state 2. It alone is counted
// while its state is 3, and on reaching its wait it opens: state 1, with the elapsed time back at
// 0.
TEST_F(ContestWaitTest, TheCurrentStageOfEachContestWaitsUntilItOpens) {
    Game* g = start();
    setStages(g, 0, {3, 0, 0, 0, 0, 0});
    stage(g, 0, 0).standbyTime = 3;
    // Two stages are passed, so the third is the current one. The fourth also waits but has to
    // stay at 0 until its turn comes.
    setStages(g, 1, {2, 2, 3, 0, 0, 0});
    stage(g, 1, 2).standbyTime = 100;
    stage(g, 1, 3).state = 3;  // not the current stage
    setStages(g, 2, {2, 2, 2, 2, 2, 2});
    // A value that is neither 0 nor reached by counting, so even a single tick on this passed
    // stage would show.
    stage(g, 2, 5).elapsed = 7;
    setStages(g, 3, {3, 0, 0, 0, 0, 0});
    stage(g, 3, 0).standbyTime = 5;
    stage(g, 3, 0).elapsed = 6;  // past its wait already

    seconds(g, 2);
    EXPECT_EQ(stage(g, 0, 0).state, 3);
    EXPECT_EQ(stage(g, 0, 0).elapsed, 2);
    // The third second completes the wait of 3 and opens the stage.
    seconds(g, 1);
    EXPECT_EQ(stage(g, 0, 0).state, 1);
    EXPECT_EQ(stage(g, 0, 0).elapsed, 0);
    EXPECT_EQ(stage(g, 1, 2).elapsed, 3);
    EXPECT_EQ(stage(g, 1, 3).elapsed, 0);
    // A contest passed through is never counted.
    EXPECT_EQ(stage(g, 2, 5).elapsed, 7);
    EXPECT_EQ(stage(g, 2, 5).state, 2);
    EXPECT_EQ(stage(g, 3, 0).elapsed, 6);
    EXPECT_EQ(stage(g, 3, 0).state, 3);
}

// Four contests show the cases side by side: two that go on waiting, one that opens in this very
// second, and one that is already open and has no wait to show.
TEST_F(ContestWaitTest, TheOpenPopupShowsWhatIsLeftOfEachWait) {
    Game* g = start();
    openContestView(g);
    setStages(g, 0, {3, 0, 0, 0, 0, 0});
    stage(g, 0, 0).standbyTime = 3730;
    stage(g, 0, 0).elapsed = 3;
    setStages(g, 1, {2, 3, 0, 0, 0, 0});
    stage(g, 1, 1).standbyTime = 80;
    stage(g, 1, 1).elapsed = 3;
    setStages(g, 2, {3, 0, 0, 0, 0, 0});
    stage(g, 2, 0).standbyTime = 2;
    stage(g, 2, 0).elapsed = 1;
    setStages(g, 3, {1, 0, 0, 0, 0, 0});
    g->contestViewParts.standbyLabels[3]->setString("untouched");

    seconds(g, 1);
    const auto& labels = g->contestViewParts.standbyLabels;
    // After the tick 3730 - 4 = 3726 seconds are left, or 01:02:06, and in the second contest 80 -
    // 4 = 76, or 00:01:16.
    EXPECT_EQ(labels[0]->string(), "Stand by duration[ 01:02:06 ]");
    EXPECT_EQ(labels[1]->string(), "Stand by duration[ 00:01:16 ]");
    // The stage that has just opened redraws the list instead.
    EXPECT_EQ(labels[2]->string(), "");
    EXPECT_EQ(labels[3]->string(), "untouched");

    view->setVisible(false);
    // The wait itself goes on, but the hidden popup keeps the text of the second before.
    seconds(g, 1);
    EXPECT_EQ(labels[0]->string(), "Stand by duration[ 01:02:06 ]");
}

}  // namespace
