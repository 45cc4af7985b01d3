// The roulette on the played shop: the draw against the odds Java posts, the wheel's turn, the
// spin in virtual time with its sound and lights, the payout of each kind, and the presses
// that must not spin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/animation/animation_cache.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/cafe/chain_kit.h"
#include "testkit/java_answers.h"
#include "testkit/shop_fixture.h"

namespace {

using cafe_test::HookRecorder;
using ::testing::ElementsAre;

// Ten equal shares of 10 % add up to 100, so prize n takes the draws from 100 x (n - 1) + 1 to 100
// x n per mille. The draw 0 falls to the first prize: 100 still wins prize 1 and 101 wins prize 2.
constexpr const char* kTenOdds = "10:10:10:10:10:10:10:10:10:10";
constexpr int kRouletteTag = 20;

// A test starts the shop, opens the wheel, presses the start with two scripted draws and steps
// virtual time until the prize is paid. What it checks is read from the calls recorded for Java,
// from the audio engine's log and from the game's own fields.
class LottoTest : public testkit::ShopFixture {
  protected:
    // The played shop (5 Topaz, 30000 coins, 20 hearts) with sound and music on, the odds
    // taken up by the tick unless there are none.
    Game* start(const char* odds = kTenOdds, const std::string& language = "en") {
        Game* g = startPlayedShop("", language);
        // A shop that failed to start is handed on as null, which the tests stop at with ASSERT_NE
        // before they touch the game.
        if (!g) return nullptr;
        g->isSound = true;
        g->isBgm = true;
        if (odds) postOdds(odds);
        // Both logs are emptied last, after the odds have been taken up, so that whatever they
        // hold later comes from the test's own steps and exact counts can be checked.
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // Posting alone changes nothing a test can rely on. The half second lets the tick run and take
    // the answer up, and a roulette that is already open gets its start button enabled in the same
    // way.
    void postOdds(const std::string& odds) {
        testkit::postAnswer("nativeRouletteValance", odds);
        stepSeconds(0.5);
    }

    // As the roulette button of the bottom bar opens it.
    static void open(Game* g) {
        // The local reference keeps the node alive for the length of the call. A bare node with
        // the tag is enough to stand for the button.
        engine::RefPtr<engine::Node> button = engine::makeRef<engine::Node>();
        button->setTag(kRouletteTag);
        g->bottomButtonCallback(button.get());
    }

    // The start pressed with the prize draw r and the angle draw d scripted.
    static void spin(Game* g, long r, long d = 0) {
        // The script has to be in place before the press, because the prize is drawn within the
        // press: DrawTest reads its kind and amount straight afterwards, without a frame in
        // between.
        engine::Random::script({r, d});
        g->lottoViewParts.startButton->activate();
    }

    // The Topaz records in the order they were sent. In the ones tested here the first field is
    // the number of Topaz, the second is 1 for a payment and 2 for a win, and the last is the
    // balance afterwards.
    std::vector<std::string> records() const {
        std::vector<std::string> found;
        for (const JavaCall& call : java.calls())
            if (call.method == "cashHistory") found.push_back(call.argument);
        return found;
    }

    // Counts the saves sent since start() emptied the log. The comparison adds 1 for a match and 0
    // otherwise.
    long saves() const {
        long n = 0;
        for (const std::string& method : java.methods()) n += method == "setData";
        return n;
    }

    // The save text last handed to Java.
    std::string lastSave() const {
        // Stays empty when nothing was saved, so a search for a field in it fails instead of
        // passing by accident. Later saves overwrite earlier ones.
        std::string text;
        for (const JavaCall& call : java.calls())
            if (call.method == "setData") text = call.argument;
        return text;
    }

    // Frames until the prize is paid; the seconds they took.
    double untilResult(const Game* g) {
        // The flag is tested before a frame is stepped, so without a spin running the result is 0
        // s and time does not move.
        int frames = 0;
        while (g->isLottoRunning && frames < kFramesToResult) {
            stepFrames(1);
            ++frames;
        }
        // Tells a finished spin from one that merely used up the frame limit.
        EXPECT_FALSE(g->isLottoRunning);
        return frames * kFrame;
    }
    // A bound that keeps a spin that does not end from hanging the test. At 20 frames a second it
    // is 10 s, well above the roughly six seconds a spin needs.
    static constexpr int kFramesToResult = 200;

    // Counts the plays of one sound since the log was last cleared. The comparison is between a
    // std::string and the path, so it goes by the text and not by the pointer.
    static long effects(const char* path) {
        long n = 0;
        for (const std::string& played : engine::AudioEngine::shared().effectPaths())
            n += played == path;
        return n;
    }
};

// Checks the state before any spin, then closes and reopens the view to show that it is built
// afresh and not kept hidden.
TEST_F(LottoTest, OpensAnewOnTheCentreWithTheMoneyAndTheThreeAnimations) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    engine::Sprite* root = g->lottoView;
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->parent(), g);
    EXPECT_EQ(root->zOrder(), 255);
    // Half of 960 x 640, so the root sits in the middle of the design area.
    EXPECT_EQ(root->position(), engine::Point(480, 320));
    EXPECT_EQ(root->contentSize(), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(root->scale(), g->uiScale);
    // The background has to be the first child. The cast gives null if another type of node is
    // there, and the assertion then stops the test before it is used.
    const auto* background = dynamic_cast<const engine::Sprite*>(root->children().front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->textureFile(), "image/ui/popup/roulette_bg_s.png");
    EXPECT_FLOAT_EQ(background->scale(), 2);

    // A reference to the game's own struct, so it follows what the game puts there. The pointers
    // in it belong to the open view and are not read through it after the close below.
    const LottoViewParts& p = g->lottoViewParts;
    EXPECT_EQ(p.lottoCoinLabel->string(), "30,000");
    EXPECT_EQ(p.lottoCashLabel->string(), "5");
    EXPECT_EQ(p.board->frameName(), "roulette_board.png");
    EXPECT_EQ(p.machine->frameName(), "roulette_light_01.png");
    EXPECT_EQ(p.question->opacity(), 255);
    // The casts give the list a single element type, without which the braces could not be
    // deduced. These nodes are present but fully transparent, while the twinkle and the light are
    // switched invisible.
    for (const engine::Node* clear : {static_cast<const engine::Node*>(p.congratulationLabel),
                                      static_cast<const engine::Node*>(p.amountLabel),
                                      static_cast<const engine::Node*>(p.receivedLabel),
                                      static_cast<const engine::Node*>(p.prize)})
        EXPECT_EQ(clear->opacity(), 0);
    EXPECT_FALSE(p.twinkle->isVisible());
    EXPECT_FALSE(p.light->isVisible());
    EXPECT_EQ(p.congratulationLabel->string(), "Congratulation.");
    EXPECT_TRUE(p.startButton->isEnabled());
    EXPECT_TRUE(p.closeButton->isEnabled());
    for (const char* name : {"twinkle_ani", "lotto_machine", "lotto_question"})
        EXPECT_TRUE(engine::AnimationCache::shared().contains(name)) << name;

    // A closed roulette is gone; the next opening builds it with the money of then.
    g->lottoViewParts.closeButton->activate();
    EXPECT_EQ(g->lottoView, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    // Set behind the view's back while it is closed, so the label can show 1,234 only if the
    // opening reads the money again.
    g->coin = 1234;
    open(g);
    ASSERT_NE(g->lottoView, nullptr);
    EXPECT_EQ(g->lottoViewParts.lottoCoinLabel->string(), "1,234");
}

// One draw and what it must lead to. The kinds are 1 for hearts, 2 for Topaz and 3 for coins. The
// sector is given in degrees as its start and its width, and the wheel may stop from the start up
// to start + width - 1.
struct DrawCase {
    const char* name;
    const char* odds;
    long r;
    int kind;
    int amount;
    int sectorStart;
    int sectorWidth;
};

// The second base adds GetParam() to the fixture, so the helpers of LottoTest work unchanged in
// the parameterized tests.
class DrawTest : public LottoTest, public ::testing::WithParamInterface<DrawCase> {};

// The turn eases out: after half its 6 s it has done 0.5^(1/6) of the angle.
TEST_P(DrawTest, TheDrawPicksThePrizeAndTheWheelStopsInItsSector) {
    const DrawCase& c = GetParam();
    Game* g = start(c.odds);
    ASSERT_NE(g, nullptr);
    open(g);
    // A wheel left turned by an earlier spin must not shift the result. If the turn began at 123
    // instead of 0, the halfway value below would be about 13 degrees higher and miss its
    // tolerance of 1.
    g->lottoViewParts.board->setRotation(123);
    // Larger than any sector, so the remainder is really put to work: a width of 40 leaves 7 and a
    // width of 58 leaves 21.
    const long second = 1000 + 7;
    spin(g, c.r, second);
    EXPECT_EQ(g->lottoPrizeKind, c.kind);
    EXPECT_EQ(g->lottoPrizeAmount, c.amount);
    // 5400 is 15 full turns. For the 500 coins the wheel stops at 5400 + 251 + 1007 % 40 = 5658,
    // which is 258 degrees into its last turn and inside the sector from 251 to 290.
    const float angle = static_cast<float>(5400 + c.sectorStart + second % c.sectorWidth);
    stepSeconds(3);
    // 0.5^(1/6) is about 0.891, so a turn to 5407 has reached about 4817 degrees at half time.
    EXPECT_NEAR(g->lottoViewParts.board->rotation(), angle * std::pow(0.5f, 1.0f / 6), 1.0f);
    // Brings the total to 6.1 s, just past the end of the 6 s turn, where the angle has to be
    // exact.
    stepSeconds(3.1);
    EXPECT_FLOAT_EQ(g->lottoViewParts.board->rotation(), angle);
}

// With even odds one draw is taken from inside each share, plus both sides of the first threshold.
// The last two rows show the rule for 0: with nine shares of 0 the first threshold is 0, so a draw
// of 0 still wins the first prize and a draw of 1 passes on to the tenth. The names become part of
// the test names, so they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Prizes, DrawTest,
    ::testing::Values(DrawCase{"R0", kTenOdds, 0, 3, 100, 0, 50},
                      DrawCase{"R100OnTheFirstThreshold", kTenOdds, 100, 3, 100, 0, 50},
                      DrawCase{"R101", kTenOdds, 101, 3, 500, 251, 40},
                      DrawCase{"R250", kTenOdds, 250, 3, 1000, 72, 49},
                      DrawCase{"R350", kTenOdds, 350, 3, 3000, 181, 35},
                      DrawCase{"R450", kTenOdds, 450, 1, 2, 302, 58},
                      DrawCase{"R550", kTenOdds, 550, 1, 8, 121, 47},
                      DrawCase{"R650", kTenOdds, 650, 1, 10, 216, 35},
                      DrawCase{"R750", kTenOdds, 750, 2, 1, 50, 23},
                      DrawCase{"R850", kTenOdds, 850, 2, 2, 168, 13},
                      DrawCase{"R999", kTenOdds, 999, 2, 5, 291, 11},
                      // The draw is taken per mille first.
                      DrawCase{"R1450", kTenOdds, 1450, 1, 2, 302, 58},
                      DrawCase{"AllOnTheFirst", "100:0:0:0:0:0:0:0:0:0", 999, 3, 100, 0, 50},
                      DrawCase{"LastPrizeOnly", "0:0:0:0:0:0:0:0:0:100", 0, 3, 100, 0, 50},
                      DrawCase{"LastPrizeOnlyAbove0", "0:0:0:0:0:0:0:0:0:100", 1, 2, 5, 291, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Odds under which the wheel must refuse to turn.
struct OddsCase {
    const char* name;
    const char* odds;  // null: none posted
};

class UnplayableOddsTest : public LottoTest, public ::testing::WithParamInterface<OddsCase> {};

// Before any odds every draw above 0 would win 5 Topaz; odds short of 100 % likewise.
TEST_P(UnplayableOddsTest, TheStartStaysDisabledAndAPressSpendsNothing) {
    // A null here makes start() skip the posting, so the game is left without odds.
    Game* g = start(GetParam().odds);
    ASSERT_NE(g, nullptr);
    open(g);
    engine::MenuItemImage* startButton = g->lottoViewParts.startButton;
    EXPECT_FALSE(startButton->isEnabled());
    EXPECT_EQ(startButton->disabledImage()->textureFile(),
              "image/ui/popup/roulette_bt_start_on.png");
    // Two attempts: through the disabled button, then straight through the callback, which passes
    // the button by. The callback therefore has to refuse by itself and cannot lean on the
    // button's state.
    startButton->activate();
    g->lottoCallback(startButton);
    EXPECT_FALSE(g->isLottoRunning);
    EXPECT_EQ(g->cash, 5);
    EXPECT_TRUE(records().empty());

    // Odds that arrive while it is open make it playable.
    postOdds(kTenOdds);
    // The button held since the opening is the one that changes, so the view is updated in place
    // and not rebuilt.
    EXPECT_TRUE(startButton->isEnabled());
}

// The sums are 30, 90, 100 and 110 after the case without odds. "Falling" does reach 100, but its
// second share is negative and takes the running total from 50 down to 40, so the sum alone does
// not make odds playable.
INSTANTIATE_TEST_SUITE_P(
    Odds, UnplayableOddsTest,
    ::testing::Values(OddsCase{"None", nullptr}, OddsCase{"ThirtyPercent", "10:10:10"},
                      OddsCase{"NinetyPercent", "10:10:10:10:10:10:10:10:10:0"},
                      OddsCase{"Falling", "50:-10:10:10:10:10:10:10:0:0"},
                      OddsCase{"OverAHundred", "10:10:10:10:10:10:10:10:10:20"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one spin through its three stages: the price taken at the press, the time in which
// nothing may be saved or synced, and the payout with a single save of both amounts.
TEST_F(LottoTest, ASpinPaysAtTheStartHoldsTheSavesAndPaysThePrizeAboutFiveSevenLater) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    // Set up before the press so that it hears whatever the spin reports from its first moment on.
    HookRecorder hooks;
    spin(g, 150);  // 500 coins
    const LottoViewParts& p = g->lottoViewParts;
    EXPECT_TRUE(g->isLottoRunning);
    EXPECT_EQ(g->cash, 4);
    // The payment is recorded at once and not with the prize: 1 Topaz spent, 4 left.
    EXPECT_THAT(records(), ElementsAre("1::1::0::lotto::4"));
    EXPECT_EQ(p.lottoCashLabel->string(), "4");
    EXPECT_EQ(g->cashLabel->string(), "4");
    // The music is turned down to 0.3 for the spin and comes back to 0.5 with the result, as
    // checked below.
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0.3f);
    EXPECT_FALSE(p.startButton->isEnabled());
    EXPECT_FALSE(p.closeButton->isEnabled());

    // The 5-second save comes and goes without writing anything.
    stepSeconds(5.6);
    // 5.6 s is chosen to lie past the regular save and still short of the result, so the prize
    // must not show in the coins yet.
    EXPECT_TRUE(g->isLottoRunning);
    EXPECT_EQ(g->coin, 30000);
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(hooks.count(Hook::kSaveData), 0);
    // A direct request while the wheel turns must be held back too. The loop looks through the
    // whole log since the start, so it also covers the seconds before.
    g->syncData();
    for (const std::string& method : java.methods()) {
        EXPECT_NE(method, "syncData");
        EXPECT_NE(method, "setData");
    }

    untilResult(g);
    EXPECT_EQ(g->coin, 30500);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0.5f);
    EXPECT_TRUE(p.startButton->isEnabled());
    EXPECT_TRUE(p.closeButton->isEnabled());
    // Exactly one save follows, and it holds the price and the prize together: 4 Topaz and 30500
    // coins.
    EXPECT_EQ(saves(), 1);
    EXPECT_NE(lastSave().find("coin=30500;"), std::string::npos);
    EXPECT_NE(lastSave().find("cash=4;"), std::string::npos);
    // The quest is told what was gained, 500, while the achievement is told the new total, 30500.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, 500}));
    EXPECT_THAT(hooks.of(Hook::kAchieveCheck),
                ElementsAre(HookCall{Hook::kAchieveCheck, "coin", 0, 30500}));
    // Still the one record from the press, because a prize in coins adds none.
    EXPECT_THAT(records(), ElementsAre("1::1::0::lotto::4"));
}

// The lights run 0.5 s, then 10 / (3 x step + 20) s a step for 22 steps, then the glow fades in
// over 0.5 s: 5.68 s in all. Each step starts on the frame after the last one ended, so the
// frames here are short; at 20 frames a second the 24 steps add about half a second.
TEST_F(LottoTest, TheResultComesWhenTheLightsStop) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    spin(g, 150);
    // 0 stands for not paid yet and ends the loop's wait as soon as it changes. If the result does
    // not come within 7 s it stays 0 and the check below fails.
    int paidAt = 0;
    for (int ms = 1; ms <= 7000 && paidAt == 0; ++ms) {
        engine::Director::shared().step(0.001f);
        if (!g->isLottoRunning) paidAt = ms;
    }
    // Counted from step 1, the light steps go from 10/23 = 0.43 s down to 10/86 = 0.12 s and add
    // up to about 4.68 s. With the two half seconds this makes 5.68 s, and the 30 ms leave room
    // for rounding each step to whole frames.
    EXPECT_NEAR(paidAt, 5676, 30);
    // The wheel is still easing out towards 5400 + 251, prize 1's sector start.
    EXPECT_GT(g->lottoViewParts.board->rotation(), 5590.0f);
    // The angle draw is 0 here, so the goal is 5651 itself. At 5.68 of 6 s the wheel has done
    // (5.68/6)^(1/6), about 0.991 of it, and stands near 5600.
    EXPECT_LT(g->lottoViewParts.board->rotation(), 5651.0f);
}

// The tick sound: 23 ms after the press, then 23, 26, 29 … ms apart, until the result.
TEST_F(LottoTest, TheTickSoundSlowsDownAndEndsWithTheSpin) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    spin(g, 150);
    std::vector<int> at;
    // The first five ticks fall at about 23, 46, 72, 101 and 133 ms, and the sixth would come near
    // 168, so 160 ms is enough for the gaps checked.
    for (int ms = 1; ms <= 160; ++ms) {
        engine::Director::shared().step(0.001f);
        // The count covers all ticks so far, so whatever it has grown by since the last
        // millisecond is stamped with the current one.
        const long n = effects("sound/roulette.wav");
        while (static_cast<long>(at.size()) < n) at.push_back(ms);
    }
    // Stops here if ticks are missing, since the next lines index the first five.
    ASSERT_GE(at.size(), 5u);
    // The first gap is measured from the press, the others from the tick before.
    const std::vector<int> gaps = {at[0], at[1] - at[0], at[2] - at[1], at[3] - at[2],
                                   at[4] - at[3]};
    const std::vector<int> expected = {23, 23, 26, 29, 32};
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1) << i;

    untilResult(g);
    EXPECT_FALSE(g->isLottoRunning);
    const long ticks = effects("sound/roulette.wav");
    EXPECT_GT(ticks, 40);
    // Two more seconds without a new tick show that the sound is stopped with the result and does
    // not run on by itself.
    stepSeconds(2);
    EXPECT_EQ(effects("sound/roulette.wav"), ticks);
}

// The sound is switched back on right after the press, so silence for the whole spin shows that
// the setting is taken at the press and not looked up at each tick.
TEST_F(LottoTest, WithTheSoundOffAtThePressNoTickPlays) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    g->isSound = false;
    spin(g, 150);
    g->isSound = true;
    untilResult(g);
    // Proves that the spin did run to its payout, without which the count of 0 would say nothing.
    EXPECT_EQ(g->coin, 30500);
    EXPECT_EQ(effects("sound/roulette.wav"), 0);
}

// The money and hearts are the totals after the spin, starting from 30000 coins, 5 Topaz and 20
// hearts. The price of 1 Topaz is already taken off, so a prize of another kind leaves 4.
struct PayoutCase {
    const char* name;
    const char* language;
    long r;
    int coin, cash, hearts;
    const char* amountText;
    const char* frame;
    std::vector<std::string> records;
    std::vector<HookCall> reports;  // the quest and achievement checks
};

class PayoutTest : public LottoTest, public ::testing::WithParamInterface<PayoutCase> {};

// Runs a whole spin for each kind of prize in both languages and compares the totals, labels,
// records, reports and layout with the case.
TEST_P(PayoutTest, EachKindIsPaidShownAndReported) {
    const PayoutCase& c = GetParam();
    Game* g = start(kTenOdds, c.language);
    ASSERT_NE(g, nullptr);
    open(g);
    HookRecorder hooks;
    spin(g, c.r);
    untilResult(g);
    // The prize is paid before the result is fully visible. This half second lets the fades
    // finish, so that the opacities below can be checked as exactly 255.
    stepSeconds(0.5);
    const LottoViewParts& p = g->lottoViewParts;
    EXPECT_EQ(g->coin, c.coin);
    EXPECT_EQ(g->cash, c.cash);
    EXPECT_EQ(g->action, c.hearts);
    EXPECT_EQ(g->actionLabel->string(), std::to_string(c.hearts));
    EXPECT_EQ(p.lottoCashLabel->string(), std::to_string(c.cash));
    EXPECT_EQ(p.lottoCoinLabel->string(), g->numberFormat(c.coin));
    EXPECT_EQ(p.amountLabel->string(), c.amountText);
    EXPECT_EQ(p.prize->frameName(), c.frame);
    EXPECT_EQ(records(), c.records);
    // Other hooks, such as the save, are left out. The order of the rest is kept, so the
    // achievement check must come before the quest check for coins.
    std::vector<HookCall> reports;
    for (const HookCall& call : hooks.calls)
        if (call.hook == Hook::kQuestCheck || call.hook == Hook::kAchieveCheck)
            reports.push_back(call);
    EXPECT_EQ(reports, c.reports);

    // Shown: the title and the two lines, the prize picture, the twinkle and the light.
    for (const engine::Node* node :
         {static_cast<const engine::Node*>(p.congratulationLabel),
          static_cast<const engine::Node*>(p.amountLabel),
          static_cast<const engine::Node*>(p.receivedLabel),
          static_cast<const engine::Node*>(p.prize), static_cast<const engine::Node*>(p.twinkle),
          static_cast<const engine::Node*>(p.light)}) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->opacity(), 255);
    }
    // The question mark gives its place to the prize picture.
    EXPECT_EQ(p.question->opacity(), 0);
    // Korean reads title, amount, received text; the others title, received text, amount.
    const bool amountAbove = p.amountLabel->position().y > p.receivedLabel->position().y;
    // The y axis points up, so the larger y is the upper line.
    EXPECT_EQ(amountAbove, std::string(c.language) == "ko");
}

// Topaz adds a second record with the new balance: 5 - 1 + 5 = 9 for the draw 999 and 5 - 1 + 2 =
// 6 for 850. Hearts report nothing, Topaz reports to the achievements, and coins report to the
// achievements and the quests.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PayoutTest,
    ::testing::Values(PayoutCase{"HeartsEn",
                                 "en",
                                 450,
                                 30000,
                                 4,
                                 22,
                                 "2 hearts",
                                 "roulette_item_02.png",
                                 {"1::1::0::lotto::4"},
                                 {}},
                      PayoutCase{"HeartsKo",
                                 "ko",
                                 650,
                                 30000,
                                 4,
                                 30,
                                 "하트 10개",
                                 "roulette_item_02.png",
                                 {"1::1::0::lotto::4"},
                                 {}},
                      PayoutCase{"TopazEn",
                                 "en",
                                 999,
                                 30000,
                                 9,
                                 20,
                                 "5 topaz",
                                 "roulette_item_01.png",
                                 {"1::1::0::lotto::4", "5::2::0::lotto_reward::9"},
                                 {{Hook::kAchieveCheck, "cash", 0, 9}}},
                      PayoutCase{"TopazKo",
                                 "ko",
                                 850,
                                 30000,
                                 6,
                                 20,
                                 "토파즈 2개",
                                 "roulette_item_01.png",
                                 {"1::1::0::lotto::4", "2::2::0::lotto_reward::6"},
                                 {{Hook::kAchieveCheck, "cash", 0, 6}}},
                      PayoutCase{"CoinsEn",
                                 "en",
                                 350,
                                 33000,
                                 4,
                                 20,
                                 "3000 coins",
                                 "roulette_item_03.png",
                                 {"1::1::0::lotto::4"},
                                 {{Hook::kAchieveCheck, "coin", 0, 33000},
                                  {Hook::kQuestCheck, "get_coin", 0, 3000}}},
                      PayoutCase{"CoinsKo",
                                 "ko",
                                 50,
                                 30100,
                                 4,
                                 20,
                                 "코인 100개",
                                 "roulette_item_03.png",
                                 {"1::1::0::lotto::4"},
                                 {{Hook::kAchieveCheck, "coin", 0, 30100},
                                  {Hook::kQuestCheck, "get_coin", 0, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LottoTest, TheLastTopazSpinsAndShowsNoneUntilThePrize) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->cash = 1;
    open(g);
    // 900 is the upper end of the ninth share, 801 to 900, and so still wins 2 Topaz and not the 5
    // of the tenth.
    spin(g, 900);  // 2 Topaz
    EXPECT_EQ(g->cash, 0);
    EXPECT_EQ(g->lottoViewParts.lottoCashLabel->string(), "0");
    // Still before the result, so the label must not give the prize away although its kind and
    // amount were settled at the press.
    stepSeconds(5.5);
    EXPECT_EQ(g->lottoViewParts.lottoCashLabel->string(), "0");
    untilResult(g);
    EXPECT_EQ(g->cash, 2);
    EXPECT_EQ(g->lottoViewParts.lottoCashLabel->string(), "2");
}

TEST_F(LottoTest, WithoutTopazTheRouletteGivesWayToTheStoreOffer) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->cash = 0;
    open(g);
    // The press gets as far as the callback, but the missing Topaz is noticed before anything is
    // paid, so no record is left.
    spin(g, 150);
    EXPECT_FALSE(g->isLottoRunning);
    // The roulette is hidden here and not closed: the view still exists, and its cover makes way
    // for the alert cover under the offer.
    EXPECT_FALSE(g->lottoView->isVisible());
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_TRUE(g->alertCover->isVisible());
    ASSERT_NE(g->confirmView, nullptr);
    EXPECT_TRUE(g->confirmView->isVisible());
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 200);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), g->translate("Not enough of Topaz"));
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              g->translate("You are out of topaz! Would you like to recharge?"));
    EXPECT_EQ(g->cash, 0);
    EXPECT_TRUE(records().empty());
}

// The two guards differ. The alert cover swallows a press before its click sound, while the
// tutorial lets the click be heard and then stops.
TEST_F(LottoTest, UnderTheAlertCoverNothingHappensAndDuringTheTutorialOnlyTheClick) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    // Drops the sounds of the opening, so that the list can be checked as empty.
    engine::AudioEngine::shared().clearCalls();
    g->alertCover->setVisible(true);
    spin(g, 150);
    g->lottoViewParts.closeButton->activate();
    EXPECT_TRUE(engine::AudioEngine::shared().effectPaths().empty());
    EXPECT_NE(g->lottoView, nullptr);

    g->alertCover->setVisible(false);
    // The refused press used none of its draws. They are removed before the next spin() writes its
    // own script.
    engine::Random::clearScript();
    g->tutorialStep = 3;
    spin(g, 150);
    g->lottoViewParts.closeButton->activate();
    // One click for the start and one for the close button, and neither has any further effect.
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(),
                ElementsAre("sound/uiclick.wav", "sound/uiclick.wav"));
    EXPECT_FALSE(g->isLottoRunning);
    EXPECT_EQ(g->cash, 5);
    EXPECT_NE(g->lottoView, nullptr);
}

TEST_F(LottoTest, ASecondSpinFadesTheOldResultOutFirst) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    open(g);
    spin(g, 150);
    untilResult(g);
    stepSeconds(0.5);
    const LottoViewParts& p = g->lottoViewParts;
    ASSERT_EQ(p.congratulationLabel->opacity(), 255);
    spin(g, 450);
    // Slightly more than the half second of the fade, so the old result is gone while the new one
    // is still seconds away.
    stepSeconds(0.55);
    for (const engine::Node* node :
         {static_cast<const engine::Node*>(p.congratulationLabel),
          static_cast<const engine::Node*>(p.amountLabel),
          static_cast<const engine::Node*>(p.receivedLabel),
          static_cast<const engine::Node*>(p.prize), static_cast<const engine::Node*>(p.twinkle),
          static_cast<const engine::Node*>(p.light)})
        EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(p.question->opacity(), 255);

    // The second result reads like the first.
    const float receivedY = p.receivedLabel->position().y;
    untilResult(g);
    // 20 hearts and the 2 just won. The first spin's coins left them alone.
    EXPECT_EQ(g->action, 22);
    EXPECT_EQ(p.amountLabel->string(), "2 hearts");
    // The line must come back to the same height. A layout that moved the text relative to where
    // it stood would drift with each spin.
    EXPECT_FLOAT_EQ(p.receivedLabel->position().y, receivedY);
    EXPECT_EQ(p.prize->frameName(), "roulette_item_02.png");
}

}  // namespace
