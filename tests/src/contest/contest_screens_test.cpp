// The contest popup on the played shop: the cards by level, wait and place, choosing a card,
// the entry popup's costs and recipes, a start paid whole or refused whole, cancel and close,
// the side-bar button's animation, and the tutorial's two contest steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "contest/contest_state.h"
#include "data/contest.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Drives the contest popup from the outside: a test readies a played shop through the fixture,
// writes levels, amounts or stage records straight into the Game, and sends button tags to the
// popup's callback. What came of it is read back from the node tree, the Game's fields, the
// recorded sound effects and the recorded Java calls. Records have to be set before the popup is
// opened or refreshed, since its cards are filled at that moment. The parameterised suites keep
// their numbers in tables, so one test body covers both sides of each limit.
constexpr float kFrame = 0.05f;

// The pictures and texts a node shows below it, in drawing order of building, skipping what
// is hidden.
void collect(const engine::Node* node, std::vector<std::string>& out) {
    // Depth first: a node's own entry comes before those of its children. The node passed in adds
    // nothing itself, and its own visibility is not looked at.
    for (const engine::Node* child : node->children()) {
        // Skipping here drops the whole subtree, so a visible label under a hidden parent is not
        // reported either.
        if (!child->isVisible()) continue;
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            out.push_back(label->string());
        } else if (const auto* item = dynamic_cast<const engine::MenuItemImage*>(child)) {
            out.push_back(item->displayedImage()->textureFile());
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            // Sprites without a picture file add no entry of their own, but their children are
            // still visited below.
            if (!sprite->textureFile().empty()) out.push_back(sprite->textureFile());
        }
        collect(child, out);
    }
}

// Shared steps for the suites below. The parameterised fixtures derive from it, so they use the
// same opening, pressing and reading helpers.
class ContestScreensTest : public testkit::ShopFixture {
  protected:
    // Returns null when the shop could not be started, so callers check the result with ASSERT_NE
    // before using it. The extra text changes the starting player, as in "level=35;".
    Game* start(const std::string& extra = "") {
        Game* g = startPlayedShop(extra);
        if (!g) return nullptr;
        // With the main timer off, frames stepped by a test do not run it, and the hearts, coins
        // and waits a test has set are not changed by it.
        g->unschedule(&Game::mainTimer);
        g->isSound = true;
        // Both recorders are emptied last, so the lists compared later hold only what the test
        // itself caused, not what starting the shop did.
        java.clear();
        engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // Gives the live record, not a copy: writing to the result changes the game. The pointer is
    // not checked, so contest and stage must exist; the tests use contests 0 to 3 and stages 0 to
    // 5.
    static Contest& stage(Game* g, int contest, int s) {
        return *contestStageRecord(*g, contest, s);
    }

    // What the side-bar button does: the popup under the popup cover, built and filled.
    static void open(Game* g) {
        g->popupCover->setVisible(true);
        // Built only when there is none, but refilled each time. After a close has set contestView
        // to null, the next open builds a new popup.
        if (!g->contestView) g->initContestView();
        g->refreshContestView();
    }

    // The callback tells buttons apart by tag alone, so a throwaway item stands in for the real
    // one: 0 closes the popup, 2 to 5 are the cards of contests 0 to 3, 7 is the entry popup's OK
    // and 8 its cancel. No touch is sent, so this says nothing about where the real button lies.
    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->contestCallback(sender.get());
    }

    // What the content layer shows over one card, by the card it lies nearest to.
    static std::vector<std::string> card(const Game* g, int contest) {
        // Needs an opened popup, because contentLayer is null after a close. Unlike collect, it
        // reads only direct children and does not skip hidden ones.
        std::vector<std::string> out;
        const ContestViewParts& p = g->contestViewParts;
        for (const engine::Node* child : p.contentLayer->children()) {
            int nearest = 0;
            float best = 1e9f;
            for (int c = 0; c < kContestCount; ++c) {
                const engine::Point at = p.contestButtons[c]->position();
                const float dx = child->position().x - at.x;
                const float dy = child->position().y - at.y;
                // Squared distances are enough to find the smallest. The strict comparison gives a
                // node exactly between two cards to the lower contest number.
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = c;
                }
            }
            if (nearest != contest) continue;
            if (const auto* label = dynamic_cast<const engine::Label*>(child))
                out.push_back(label->string());
            else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                out.push_back(sprite->textureFile());
        }
        return out;
    }

    static std::vector<std::string> entryPopup(const Game* g) {
        std::vector<std::string> out;
        collect(g->contestInfoView, out);
        return out;
    }

    // The confirm popup's purpose is read from its OK button's tag. In these tests 200 offers
    // topaz, 201 coins, 202 hearts, and 203 asks about joining a waiting contest at once. The view
    // is checked for null first, as it may not have been built yet.
    static bool confirmShown(const Game* g, int code) {
        return g->confirmView && g->confirmView->isVisible() &&
               g->confirmViewParts.confirmOkButton->tag() == code;
    }

    // Other Java calls are left out and the order is kept, so a test can compare the whole list
    // and also catch a record too many.
    std::vector<JavaCall> cashRecords() const {
        std::vector<JavaCall> out;
        for (const JavaCall& call : java.calls())
            if (call.method == "cashHistory") out.push_back(call);
        return out;
    }

    void stepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) stepFrames(1);
    }
};

const std::vector<std::string> kLocked15 = {"image/ui/contest/contest_bg_waiting.png",
                                            "image/ui/popup/menu_unlock.png", "Lv. 15"};

TEST_F(ContestScreensTest, ANewPlayerSeesTheFirstContestAtFifthPlaceAndTheOthersLocked) {
    // The new player has 20 hearts and 30,000 coins and is below level 15, so only contest 0 is
    // open.
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    EXPECT_TRUE(g->contestView->isVisible());
    EXPECT_THAT(card(g, 0), ElementsAre("image/ui/contest/contest_no5.png",
                                        "image/ui/etc/item_+_cash.png", "10", "600", "8,000"));
    EXPECT_EQ(card(g, 1), kLocked15);
    EXPECT_THAT(card(g, 2), ElementsAre("image/ui/contest/contest_bg_waiting.png",
                                        "image/ui/popup/menu_unlock.png", "Lv. 25"));
    EXPECT_THAT(card(g, 3), ElementsAre("image/ui/contest/contest_bg_waiting.png",
                                        "image/ui/popup/menu_unlock.png", "Lv. 35"));
    // No contest is waiting, so all the countdown labels have to be hidden.
    for (const engine::Label* wait : g->contestViewParts.standbyLabels)
        EXPECT_FALSE(wait->isVisible());
    // The hearts and coins the popup's own bar and label show.
    EXPECT_EQ(g->contestViewParts.heartLabel->string(), "20");
    EXPECT_EQ(g->contestViewParts.contestCoinLabel->string(), "30,000");

    // A locked card's tap does nothing: no entry popup, no cover.
    for (int tag : {3, 4, 5}) press(g, tag);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), IsEmpty());
}

TEST_F(ContestScreensTest, AtLevelThirtyFiveAllFourShowFirstPlacesRewards) {
    // Level 35 is exactly what the last contest asks for, so this also checks that a level equal
    // to the limit unlocks it.
    Game* g = start("level=35;");
    ASSERT_NE(g, nullptr);
    open(g);
    const char* rewards[4][3] = {{"10", "600", "8,000"},
                                 {"20", "800", "15,000"},
                                 {"50", "5,000", "60,000"},
                                 {"100", "10,000", "110,000"}};
    for (int c = 0; c < kContestCount; ++c) {
        EXPECT_THAT(card(g, c),
                    ElementsAre("image/ui/contest/contest_no5.png", "image/ui/etc/item_+_cash.png",
                                rewards[c][0], rewards[c][1], rewards[c][2]))
            << c;
    }
}

TEST_F(ContestScreensTest, AfterFirstPlaceTheCardShowsThePrizeAndItsTapDoesNothing) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Stage 0 is fifth place and stage 4 first place. With those passed, the open record is stage
    // 5, the one after first place.
    for (int s = 0; s <= kFirstPlaceStage; ++s) stage(g, 0, s).state = ContestState::passed;
    stage(g, 0, 5).state = ContestState::open;
    open(g);
    EXPECT_THAT(card(g, 0), ElementsAre("image/ui/contest/contest_no1.png",
                                        "image/ui/contest/contest_1st.jpg"));
    press(g, 2);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    // The game's current stage is 5 although no entry popup was made; the check is on the stage
    // number, not on an entry.
    EXPECT_EQ(g->contestStage, 5);
}

// One waiting stage and what its card must show. The elapsed and stand-by times are in seconds,
// and the time left is their difference.
struct WaitCase {
    const char* name;
    int contest;
    int stage;
    int standbyTime;  // 0: the catalogue's
    int elapsed;
    const char* text;
    const char* price;
};

class WaitingCardTest : public ContestScreensTest,
                        public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingCardTest, AWaitingCardShowsItsPlaceCountdownAndInstantPrice) {
    const WaitCase& c = GetParam();
    Game* g = start("level=35;");
    ASSERT_NE(g, nullptr);
    // The earlier stages are passed so that the card arrives at the stage under test instead of
    // showing an earlier place.
    for (int s = 0; s < c.stage; ++s) stage(g, c.contest, s).state = ContestState::passed;
    Contest& waiting = stage(g, c.contest, c.stage);
    waiting.state = ContestState::waiting;
    if (c.standbyTime > 0) waiting.standbyTime = c.standbyTime;
    waiting.elapsed = c.elapsed;
    open(g);
    // Stages count up while places count down: stage 0 gives contest_no5 and stage 2 gives
    // contest_no3.
    const std::string badge = "image/ui/contest/contest_no" + std::to_string(5 - c.stage) + ".png";
    EXPECT_THAT(card(g, c.contest), ElementsAre("image/ui/contest/contest_bg_waiting.png", badge,
                                                "image/en/contest_bt_immediately.png", c.price));
    const engine::Label* label = g->contestViewParts.standbyLabels[c.contest];
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->string(), c.text);
    // A countdown belongs to one card, so a wait in one contest must not show the label of
    // another.
    for (int other = 0; other < kContestCount; ++other)
        if (other != c.contest) {
            EXPECT_FALSE(g->contestViewParts.standbyLabels[other]->isVisible());
        }
}

// In the first case 21600 - 3725 seconds have passed, leaving 3725, which is 1 h, 2 min and 5 s.
// 129600 s reads as 36:00:00, so hours run on past 24 rather than turning into days. The price
// stays 45 with an hour left and with 59 s left: it does not fall as the wait runs down.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitingCardTest,
    ::testing::Values(
        WaitCase{"AnHourAndMore", 1, 0, 0, 21600 - 3725, "Stand by duration[ 01:02:05 ]", "45"},
        WaitCase{"UnderAMinute", 1, 2, 0, 21600 - 59, "Stand by duration[ 00:00:59 ]", "45"},
        WaitCase{"HoursPastADay", 3, 0, 129600, 0, "Stand by duration[ 36:00:00 ]", "95"},
        WaitCase{"JustBegun", 0, 1, 0, 0, "Stand by duration[ 03:00:00 ]", "25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContestScreensTest, AWaitRunOutShowsTheCardOpen) {
    Game* g = start("level=20;");
    ASSERT_NE(g, nullptr);
    stage(g, 1, 0).state = ContestState::waiting;
    // Equal to the stand-by time, the first second at which the wait is over. The record itself
    // still says waiting when the popup opens, so the card has to go by the time as well as the
    // state.
    stage(g, 1, 0).elapsed = 21600;
    open(g);
    EXPECT_THAT(card(g, 1), ElementsAre("image/ui/contest/contest_no5.png",
                                        "image/ui/etc/item_+_cash.png", "20", "800", "15,000"));
    EXPECT_FALSE(g->contestViewParts.standbyLabels[1]->isVisible());
}

TEST_F(ContestScreensTest, ChoosingAWaitingContestAsksFirstAndTakesNothing) {
    Game* g = start("level=20;");
    ASSERT_NE(g, nullptr);
    stage(g, 1, 0).state = ContestState::waiting;
    open(g);
    press(g, 3);
    EXPECT_TRUE(confirmShown(g, 203));
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Join Contest");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "Instand participation\nmay cost a cash.\n\nWill you proceed?");
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->contestInfoView, nullptr);
    // The question alone costs nothing. The chosen contest and stage are already stored, as the
    // two checks below show, while the entry popup is still absent.
    EXPECT_EQ(g->cash, 5);
    EXPECT_EQ(g->contestIndex, 1);
    EXPECT_EQ(g->contestStage, 0);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
}

TEST_F(ContestScreensTest, NoCardTakesATapWhileTheAlertCoverIsUp) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    // A marker value: had the tap on contest 0 got through, the index would have become 0 instead
    // of staying 3.
    g->contestIndex = 3;
    g->alertCover->setVisible(true);
    press(g, 2);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_EQ(g->contestIndex, 3);
    // Nor does the close button.
    press(g, 0);
    EXPECT_NE(g->contestView, nullptr);
    EXPECT_TRUE(g->popupCover->isVisible());
}

// The texts and pictures are listed in the order the popup builds them: coin cost, heart cost,
// then picture and name for each of the three recipes.
struct EntryCase {
    int contest;
    std::vector<std::string> shown;
};

class EntryPopupTest : public ContestScreensTest,
                       public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryPopupTest, TheEntryPopupShowsTheFirstStagesCostsAndTheThreeRecipes) {
    const EntryCase& c = GetParam();
    Game* g = start("level=35;");
    ASSERT_NE(g, nullptr);
    open(g);
    // Card tags begin at 2, so contest 3 is pressed with tag 5.
    press(g, 2 + c.contest);
    ASSERT_NE(g->contestInfoView, nullptr);
    EXPECT_TRUE(g->contestInfoView->isVisible());
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->contestInfoView->zOrder(), 320);
    std::vector<std::string> expected = {"image/en/popup_contest_bg_s.png",
                                         "image/en/contest_bt_ok.png",
                                         "image/en/contest_bt_cancle.png"};
    // Recipe pictures lie under the game's writeable path, which is known only once the game runs.
    // The table therefore marks them with a leading slash, and the path is put in front here.
    for (const std::string& shown : c.shown)
        expected.push_back(shown.front() == '/' ? g->writeablePath + shown : shown);
    EXPECT_EQ(entryPopup(g), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, EntryPopupTest,
    ::testing::Values(
        EntryCase{0,
                  {"5,000", "10", "/cake/2_cake_1.png", "Blueberry Muffin", "/cake/6_cake_1.png",
                   "Tiramisu", "/drink/3_drink_1.png", "Cappuccino"}},
        EntryCase{1,
                  {"10,000", "15", "/cake/1_cake_1.png", "Chocolate Muffin", "/cake/5_cake_1.png",
                   "Strawberry Shortcake", "/drink/4_drink_1.png", "Vanilla Latte"}},
        EntryCase{2,
                  {"40,000", "20", "/cake/13_cake_1.png", "Red Velvet Cake", "/cake/22_cake_1.png",
                   "Financier", "/drink/9_drink_1.png", "Lemonade"}},
        EntryCase{3,
                  {"80,000", "25", "/cake/11_cake_1.png", "Roll Cake", "/cake/41_cake_1.png",
                   "Pudding", "/drink/15_drink_1.png", "Sweet Potato Latte"}}));

// Amounts before and after one press of OK on contest index 1, whose entry costs 10,000 coins and
// 15 hearts. On a refusal the amounts after equal those before.
struct StartCase {
    const char* name;
    int hearts;
    int coins;
    int topaz;
    int state;  // of contest 2's first stage
    int elapsed;
    int code;  // the store offered; 0 when the entry is paid
    int heartsAfter;
    int coinsAfter;
    int topazAfter;
    std::vector<std::string> cashRecords;
};

class StartTest : public ContestScreensTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, AStartIsPaidWholeOrRefusedWhole) {
    const StartCase& c = GetParam();
    Game* g = start("level=20;");
    ASSERT_NE(g, nullptr);
    g->action = c.hearts;
    g->coin = c.coins;
    g->cash = c.topaz;
    Contest& entered = stage(g, 1, 0);
    entered.state = c.state;
    entered.elapsed = c.elapsed;
    // The choice is written directly and the entry popup built by hand, so a waiting stage gets to
    // OK without first passing the question with code 203.
    g->contestIndex = 1;
    g->contestStage = 0;
    open(g);
    g->alertCover->setVisible(true);
    g->initContestInfoView();
    // Cleared again after the setup, so that only calls made by the OK press are compared.
    java.clear();

    press(g, 7);
    // The entry popup goes away whether the start is paid or refused.
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_EQ(g->action, c.heartsAfter);
    EXPECT_EQ(g->coin, c.coinsAfter);
    EXPECT_EQ(g->cash, c.topazAfter);
    std::vector<JavaCall> records;
    for (const std::string& r : c.cashRecords) records.push_back({"cashHistory", r, false});
    // The full list is compared, so a refused start, or one that costs no topaz, must leave no
    // cash record at all.
    EXPECT_EQ(cashRecords(), records);
    EXPECT_EQ(g->isContestEntered, c.code == 0);
    if (c.code != 0) {
        EXPECT_TRUE(confirmShown(g, c.code));
        EXPECT_TRUE(g->alertCover->isVisible());
        EXPECT_EQ(g->contestView, nullptr);
        EXPECT_EQ(g->playGameMainView, nullptr);
        // A refusal leaves the stage as it was, so a wait already under way keeps its progress.
        EXPECT_EQ(entered.state, c.state);
        EXPECT_EQ(entered.elapsed, c.elapsed);
        return;
    }
    EXPECT_FALSE(g->confirmView && g->confirmView->isVisible());
    // Paying ends the wait for good: the record becomes open and its elapsed time goes back to
    // zero.
    EXPECT_EQ(entered.state, ContestState::open);
    EXPECT_EQ(entered.elapsed, 0);
    // Hidden, kept for the result; the start screen over the popup cover.
    ASSERT_NE(g->contestView, nullptr);
    EXPECT_FALSE(g->contestView->isVisible());
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_TRUE(g->popupCover->isVisible());
    ASSERT_NE(g->playGameMainView, nullptr);
    EXPECT_TRUE(g->playGameMainView->isVisible());
    // The shop's own labels must show the new amounts too, not just the fields behind them.
    EXPECT_EQ(g->actionLabel->string(), std::to_string(c.heartsAfter));
    EXPECT_EQ(g->coinLabel->string(), g->numberFormat(c.coinsAfter));
    EXPECT_EQ(g->cashLabel->string(), std::to_string(c.topazAfter));
}

constexpr int kOpen = ContestState::open;
constexpr int kWaiting = ContestState::waiting;

// Hearts are checked before coins and before topaz: with 14 hearts and 9,999 coins the offer is
// hearts. A wait costs 45 topaz on top, so 50 leaves 5 and 44 is refused with nothing taken. The
// first number in a cash record is the topaz spent and the last the topaz left.
INSTANTIATE_TEST_SUITE_P(
    Costs, StartTest,
    ::testing::Values(
        StartCase{"HeartsAndCoinsShortOffersHearts", 14, 9999, 5, kOpen, 0, 202, 14, 9999, 5, {}},
        StartCase{"CoinsShortOffersCoins", 15, 9999, 5, kOpen, 0, 201, 15, 9999, 5, {}},
        StartCase{"EnoughIsTaken", 15, 10000, 5, kOpen, 0, 0, 0, 0, 5, {}},
        StartCase{"AWaitJustBegunCostsItsPrice",
                  20,
                  30000,
                  50,
                  kWaiting,
                  0,
                  0,
                  5,
                  20000,
                  5,
                  {"45::1::11::insta_contest::5"}},
        StartCase{"AWaitUnderWayCostsItsPrice",
                  20,
                  30000,
                  45,
                  kWaiting,
                  100,
                  0,
                  5,
                  20000,
                  0,
                  {"45::1::11::insta_contest::0"}},
        StartCase{"TopazShortOffersTopaz", 20, 30000, 44, kWaiting, 100, 200, 20, 30000, 44, {}},
        StartCase{"HeartsShortBeforeTopaz", 1, 30000, 0, kWaiting, 100, 202, 1, 30000, 0, {}},
        // Past its stand-by time the wait no longer counts: entered free, and opened.
        StartCase{"AWaitRunOutIsFree", 15, 10000, 0, kWaiting, 21600, 0, 0, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContestScreensTest, CancelClosesTheEntryAndCloseTheContests) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    press(g, 2);
    ASSERT_NE(g->contestInfoView, nullptr);
    press(g, 8);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    ASSERT_NE(g->contestView, nullptr);
    EXPECT_TRUE(g->contestView->isVisible());
    // The hearts are still the full 20: opening the entry popup takes nothing, only its OK does.
    EXPECT_EQ(g->action, 20);

    press(g, 0);
    EXPECT_EQ(g->contestView, nullptr);
    // The kept part pointers must be cleared along with the view, or they would still refer to the
    // popup that was closed.
    EXPECT_EQ(g->contestViewParts.contentLayer, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    // One click for each of the three presses: the card, cancel and close.
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(),
                ElementsAre("sound/uiclick.wav", "sound/uiclick.wav", "sound/uiclick.wav"));
    // A popup built again after its teardown.
    open(g);
    EXPECT_THAT(card(g, 0), ::testing::Contains("image/ui/contest/contest_no5.png"));
}

// The case names give the limits: contest 1's entry costs 10 hearts and 5,000 coins, and being one
// short of either turns the button off.
struct IconCase {
    const char* name;
    int hearts;
    int coins;
    int passedUpTo;  // contest 1's stages below this are passed
    int openStage;   // and this one open; the others as the new player has them
    bool on;
};

class ContestIconTest : public ContestScreensTest,
                        public ::testing::WithParamInterface<IconCase> {};

TEST_P(ContestIconTest, TheButtonAnimatesWhileSomeStageBeforeFirstPlaceCanBeEntered) {
    const IconCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Once on, so that turning off is seen to stop the animation.
    g->activateContest();
    ASSERT_TRUE(g->isContestIconOn);
    g->action = c.hearts;
    g->coin = c.coins;
    for (int s = 0; s < c.passedUpTo; ++s) stage(g, 0, s).state = ContestState::passed;
    stage(g, 0, c.openStage).state = ContestState::open;
    g->activateContest();
    EXPECT_EQ(g->isContestIconOn, c.on);
    EXPECT_EQ(g->contestIconAni->isVisible(), c.on);
    // Exactly one action when on: the second call must not add another to the one already running.
    // When off, hiding the button is not enough; its action has to be gone as well.
    EXPECT_EQ(g->contestIconAni->numberOfRunningActions(), c.on ? 1u : 0u);
}

// ALaterStage passes stages 0 to 2 and opens 3, the last one that counts. The open stages 4 and 5
// leave the button off even with 99 hearts and 99,999 coins, so those two are not short of means.
INSTANTIATE_TEST_SUITE_P(
    Stages, ContestIconTest,
    ::testing::Values(IconCase{"TenHearts", 10, 5000, 0, 0, true},
                      IconCase{"NineHearts", 9, 5000, 0, 0, false},
                      IconCase{"CoinsShort", 10, 4999, 0, 0, false},
                      IconCase{"ALaterStage", 10, 5000, 3, 3, true},
                      IconCase{"FirstPlaceOpenNeverCounts", 99, 99999, 4, 4, false},
                      IconCase{"TheLastStageNeverCounts", 99, 99999, 5, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContestScreensTest, TheAnimationStartsOnceAndRepeatsEverySixTenths) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Four frames of our own under the animation's name.
    engine::Texture* texture = engine::TextureCache::shared().addImage("image/ui/etc/1x1.png");
    // Kept here so that the frames live through the test, and so that the displayed frame can be
    // compared by address.
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(engine::makeRef<engine::SpriteFrame>("icon" + std::to_string(i), texture,
                                                              engine::Rect(0, 0, 1, 1)));
    // The 0.8 given here is not the pace the test expects, which is 0.15 s a picture.
    auto animation = engine::makeRef<engine::Animation>(frames, 0.8f);
    engine::AnimationCache::shared().addAnimation(animation.get(), "contest_icon_ani");
    // Starting the shop may have turned the button on already. Stopping it and clearing the flag
    // makes the calls below start the animation from its first picture.
    g->contestIconAni->stopAllActions();
    g->isContestIconOn = false;

    g->activateContest();
    g->activateContest();
    ASSERT_EQ(g->contestIconAni->numberOfRunningActions(), 1u);
    std::vector<engine::SpriteFrame*> shown;
    for (int i = 0; i < 16; ++i) {
        stepFrames(1);
        shown.push_back(g->contestIconAni->displayFrame());
    }
    // Each frame for 0.15 s, the first again from 0.6 s.
    const std::vector<int> expected = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1, 1};
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], frames[static_cast<size_t>(expected[i])].get()) << "frame " << i;
}

TEST_F(ContestScreensTest, WithoutTheButtonNothingChanges) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // The new player could afford the first stage, so it is the missing button alone that keeps
    // the flag false.
    g->contestButton = nullptr;
    g->isContestIconOn = false;
    g->activateContest();
    EXPECT_FALSE(g->isContestIconOn);
}

// One press during one tutorial step. Step 46 takes only the first contest's card and step 47 only
// the entry popup's OK; when acts is false the press must change nothing.
struct TutorialCase {
    int step;
    int tag;
    bool acts;
};

class ContestTutorialTest : public ContestScreensTest,
                            public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(ContestTutorialTest, OnlyTheFirstContestAndItsOkMoveTheTutorialOn) {
    const TutorialCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = 45;
    // Values other than the first contest and stage, so that step 46 is seen to set both to 0
    // rather than find them there.
    g->contestIndex = 2;
    g->contestStage = 3;
    open(g);
    // Step 47 begins with the entry popup for contest 0 already up, so that state is built here.
    // The other steps have only the contest popup.
    if (c.step == 47) {
        g->contestIndex = 0;
        g->contestStage = 0;
        g->alertCover->setVisible(true);
        g->initContestInfoView();
    }
    // The step under test is set only once the popups stand, just before the press.
    g->tutorialStep = c.step;
    // Contest 1 waiting: the tutorial enters it for nothing but its costs all the same.
    stage(g, 0, 0).state = ContestState::waiting;
    g->action = 20;
    g->coin = 30000;
    java.clear();
    engine::AudioEngine::shared().clearCalls();

    press(g, c.tag);
    if (!c.acts) {
        EXPECT_EQ(g->tutorialStep, c.step);
        EXPECT_EQ(g->action, 20);
        EXPECT_EQ(g->coin, 30000);
        // The entry popup is there only if the setup built it: an ignored press neither opens nor
        // closes one.
        EXPECT_EQ(g->contestInfoView != nullptr, c.step == 47);
        EXPECT_NE(g->contestView, nullptr);
        EXPECT_FALSE(g->confirmView && g->confirmView->isVisible());
        EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), IsEmpty());
        return;
    }
    EXPECT_EQ(g->tutorialStep, c.step + 1);
    if (c.step == 46) {
        EXPECT_EQ(g->contestIndex, 0);
        EXPECT_EQ(g->contestStage, 0);
        EXPECT_TRUE(g->alertCover->isVisible());
        ASSERT_NE(g->contestInfoView, nullptr);
        EXPECT_TRUE(g->contestInfoView->isVisible());
        EXPECT_FALSE(g->confirmView && g->confirmView->isVisible());
        return;
    }
    EXPECT_TRUE(g->isContestEntered);
    // The normal costs are taken, 10 of 20 hearts and 5,000 of 30,000 coins. The topaz stays at 5,
    // so the wait is not charged.
    EXPECT_EQ(g->action, 10);
    EXPECT_EQ(g->coin, 25000);
    EXPECT_EQ(g->cash, 5);
    EXPECT_THAT(java.calls(), IsEmpty());
    // Unlike a normal paid start, which hides the contest popup and keeps it, the tutorial's start
    // removes it.
    EXPECT_EQ(g->contestView, nullptr);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    ASSERT_NE(g->playGameMainView, nullptr);
    EXPECT_TRUE(g->playGameMainView->isVisible());
    EXPECT_EQ(g->actionLabel->string(), "10");
    EXPECT_EQ(g->coinLabel->string(), "25,000");
}

// Steps 45 and 48 lie on either side of the two contest steps. They are given tags that would act
// one step later or earlier, to show that each tag works in its own step only.
INSTANTIATE_TEST_SUITE_P(Steps, ContestTutorialTest,
                         ::testing::Values(TutorialCase{46, 2, true}, TutorialCase{46, 3, false},
                                           TutorialCase{46, 0, false}, TutorialCase{46, 7, false},
                                           TutorialCase{47, 7, true}, TutorialCase{47, 8, false},
                                           TutorialCase{47, 2, false}, TutorialCase{45, 2, false},
                                           TutorialCase{48, 7, false}));

}  // namespace
