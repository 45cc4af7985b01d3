// The contest's results on the played shop: the stage the cooked batches reach, taking the
// rewards on both popups through the ladder's states, the gift box's weighted draw with its
// prizes and the event box, and the tutorial's gift box and reward.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "contest/contest_results.h"
#include "contest/contest_state.h"
#include "data/achieve.h"
#include "data/contest.h"
#include "data/food.h"
#include "data/quest.h"
#include "data/storage_item.h"
#include "data/vending.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;

// Plays the contest's results on a loaded shop: a score is set through the foods' cook counts, a
// popup is built over the mixing screen, and its buttons are pressed by tag through the game's own
// callback. What follows is read from the game's records and from the recorded Java calls, which
// tests clear just before the step they judge.
class ContestResultsTest : public testkit::ShopFixture {
  protected:
    Game* start(int contest = 0) {
        Game* g = startPlayedShop();
        if (!g) return nullptr;
        // The tick is stopped so that stepping time for the box's flashes does not also run the
        // shop and change the coins or the stage's wait.
        g->unschedule(&Game::mainTimer);
        g->level = 40;
        g->nextLevelExp = 1 << 30;  // no level step in between
        g->contestIndex = contest;
        java.clear();
        return g;
    }

    // Contest 1 judges cakes 2 and 6 and drink 3; the score sits on the first cake.
    static void score(Game* g, int batches) {
        // The counts of the played shop are cleared first, so the score is exactly the batches
        // given.
        for (Food* food : *g->foods) food->cookCount = 0;
        // The drinks come first in the list, so cake n is at drinkFoodCount + n - 1: this is cake
        // 2, and drink 3 is simply at index 2.
        g->foods->at(static_cast<size_t>(g->drinkFoodCount + 1))->cookCount = batches;
    }

    static Contest& stage(Game* g, int s) { return *contestStageRecord(*g, g->contestIndex, s); }

    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->contestCallback(sender.get());
    }

    // What a won round leaves: the mixing screen behind the win popup.
    static void won(Game* g) {
        // The mixing screen is built first because the popup stands over it, and taking the reward
        // has to close both.
        g->initPlayContestGame();
        g->initContestResultView();
        g->contestResultView->setVisible(true);
    }
    static void lost(Game* g) {
        g->initPlayContestGame();
        g->initFailContestView();
        g->failContestView->setVisible(true);
    }

    // Opens the box and runs its flashes through to the prize.
    void openBox(Game* g, long draw) {
        // The draw is scripted before the press that takes it. The flashes are over after 1.5
        // seconds, and the prize and the close button are there only then.
        engine::Random::script({draw});
        press(g, 6);
        stepSeconds(1.5);
    }

    static std::vector<int> reached(const Game* g, const std::string& key) {
        std::vector<int> out;
        // A row in state 2 counts as reached; its target tells which step of the achievement it
        // is.
        for (const Achieve* row : *g->achieves)
            if (row->key == key && row->state == 2) out.push_back(row->target);
        return out;
    }

    std::vector<std::string> cashRecords() const {
        std::vector<std::string> out;
        for (const JavaCall& call : java.calls())
            if (call.method == "cashHistory") out.push_back(call.argument);
        return out;
    }
    int calls(const std::string& method) const {
        int n = 0;
        for (const JavaCall& call : java.calls()) n += call.method == method;
        return n;
    }
};

// The edges are tested from both sides: 214 gives stage 0 and 215 stage 1, 573 gives 3 and 574
// gives 4. A score of 718 stays at 4 until stage 4's own record is in state 2, and then reaches 5.
TEST_F(ContestResultsTest, TheCookedBatchesReachAStageByTheThresholds) {
    struct Case {
        int batches;
        int stage;
        int fourthState;
    };
    const Case cases[] = {{0, 0, 0},   {214, 0, 0}, {215, 1, 0}, {573, 3, 0},
                          {574, 4, 0}, {718, 4, 0}, {718, 5, 2}};
    Game* g = start();
    ASSERT_NE(g, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batches);
        score(g, c.batches);
        stage(g, 4).state = c.fourthState;
        EXPECT_EQ(judgeContestStage(*g), c.stage);
        EXPECT_EQ(g->contestStage, c.stage);
    }
    // All three recipes count.
    score(g, 100);
    g->foods->at(static_cast<size_t>(g->drinkFoodCount + 5))->cookCount = 100;
    g->foods->at(2)->cookCount = 15;
    // 100 from cake 2, 100 from cake 6 and 15 from drink 3, each batch counting once.
    EXPECT_EQ(contestScore(*g), 215);
}

TEST_F(ContestResultsTest, TakingALostResultPaysTheStageAndMakesItWait) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    score(g, 0);
    g->isBgm = true;
    const int coins = g->coin;
    const int exp = g->exp;
    const int topaz = g->cash;
    lost(g);
    java.clear();
    // A score of 0 stays on stage 0, which pays 200 coins and 10 experience but no Topaz, so no
    // cash record may appear. The stage then waits with its time counted from 0.
    press(g, 10);
    EXPECT_EQ(g->coin, coins + 200);
    EXPECT_EQ(g->exp, exp + 10);
    EXPECT_EQ(g->cash, topaz);
    EXPECT_TRUE(cashRecords().empty());
    EXPECT_EQ(stage(g, 0).state, ContestState::waiting);
    EXPECT_EQ(stage(g, 0).elapsed, 0);
    EXPECT_EQ(g->failContestView, nullptr);
    EXPECT_EQ(g->playContestGameView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
    ASSERT_NE(g->contestView, nullptr);
    EXPECT_TRUE(g->contestView->isVisible());
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0.5f);
    EXPECT_EQ(calls("syncData"), 1);
    EXPECT_TRUE(reached(g, "contest").empty());
}

TEST_F(ContestResultsTest, AFirstPlaceIsReportedOnceOnEitherPopup) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        score(g, 574);
        if (win) {
            won(g);
            // The box must be opened before the win popup can be closed. Draw 0 gives an object
            // and no Topaz, and the Topaz is read after it, so the 10 below come from the stage
            // alone.
            openBox(g, 0);
        } else {
            lost(g);
        }
        EXPECT_TRUE(reached(g, "contest").empty()) << "not while the popup is built";
        const int topaz = g->cash;
        java.clear();
        press(g, win ? 1 : 10);
        EXPECT_THAT(reached(g, "contest"), ElementsAre(1));
        for (int s = 0; s < 4; ++s) EXPECT_EQ(stage(g, s).state, ContestState::passed);
        EXPECT_EQ(stage(g, 4).state, ContestState::passed);
        EXPECT_EQ(stage(g, 5).state, ContestState::open);
        EXPECT_TRUE(isContestFinished(*g, 0));
        // Stage 4 of contest 1 gives 10 Topaz: its id on the win popup, 0 on the other.
        EXPECT_EQ(g->cash, topaz + 10);
        EXPECT_THAT(cashRecords(), ElementsAre("10::2::" + std::string(win ? "5" : "0") +
                                               "::contest_reward::" + std::to_string(g->cash)));
        EXPECT_EQ(calls("syncData"), 1);
        // Each turn of the loop needs a fresh shop, as the first one has already passed these
        // stages and reached the achievement.
        TearDown();
        SetUp();
    }
}

TEST_F(ContestResultsTest, RewardsStopAtTheLimitsASaveAccepts) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        score(g, 574);  // stage 4: 10 Topaz with its coins
        // Both amounts are set so near the limit that the rewards would pass it: the 10 Topaz
        // overshoot by 5, and the pocket's 200000 coins by far more than the 100 left.
        g->coin = kSaveCoinLimit - 100;
        g->cash = kSaveTopazLimit - 5;
        if (win) {
            won(g);
            openBox(g, 19975);  // the coin pocket
            EXPECT_EQ(g->coin, kSaveCoinLimit);
            // Lowered again so that the stage's own coins, paid on closing, meet the limit too and
            // not just the box's.
            g->coin = kSaveCoinLimit - 100;
        } else {
            lost(g);
        }
        press(g, win ? 1 : 10);
        EXPECT_EQ(g->coin, kSaveCoinLimit);
        EXPECT_EQ(g->cash, kSaveTopazLimit);
        TearDown();
        SetUp();
    }
}

TEST_F(ContestResultsTest, TheSameScoreAfterTheWaitReachesTheSameStageAndWaitsAgain) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    score(g, 215);
    lost(g);
    press(g, 10);
    // Reaching stage 1 passes the stage below it and makes stage 1 itself wait.
    EXPECT_EQ(stage(g, 0).state, ContestState::passed);
    EXPECT_EQ(stage(g, 1).state, ContestState::waiting);
    stage(g, 1).state = ContestState::open;  // the wait ran out
    stage(g, 1).elapsed = 0;
    lost(g);
    EXPECT_EQ(g->contestStage, 1);
    stage(g, 1).elapsed = 0;
    press(g, 10);
    // The same 215 reaches no further, so stage 1 goes back to waiting instead of being passed.
    EXPECT_EQ(stage(g, 1).state, ContestState::waiting);
    EXPECT_EQ(stage(g, 1).elapsed, 0);
}

TEST_F(ContestResultsTest, TheWinPopupsCloseWaitsForTheBoxToBeOpened) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    won(g);
    EXPECT_FALSE(g->contestResultViewParts.closeButton->isEnabled());
    // The press goes straight to the callback and so gets round the disabled button; the popup
    // must refuse by itself while the box is closed.
    press(g, 1);
    EXPECT_NE(g->contestResultView, nullptr);
    engine::Random::script({0});
    press(g, 6);
    EXPECT_FALSE(g->contestResultViewParts.openButton->isVisible());
    stepSeconds(1.0);
    EXPECT_FALSE(g->contestResultViewParts.closeButton->isEnabled()) << "still flashing";
    stepSeconds(0.5);
    EXPECT_TRUE(g->contestResultViewParts.closeButton->isEnabled());
    EXPECT_EQ(g->contestResultViewParts.prizeList->textureFile(),
              "image/ui/contest/contest_gift_presentstatus.png");
}

TEST_F(ContestResultsTest, TheDrawPicksTheColumnAndGrantsItsPrize) {
    // The last draw of a column belongs to it: 3400 is still column 0 and 3401 opens column 1.
    // Column 9 takes the 24 draws from 9976 to 9999.
    EXPECT_EQ(giftColumn(0), 0);
    EXPECT_EQ(giftColumn(3400), 0);
    EXPECT_EQ(giftColumn(3401), 1);
    EXPECT_EQ(giftColumn(9975), 8);
    EXPECT_EQ(giftColumn(9976), 9);
    EXPECT_EQ(giftColumn(9999), 9);

    struct Case {
        int contest;
        long draw;
        int coins;
        int topaz;
        int presentId;  // 0: nothing new in the event box
    };
    const Case cases[] = {
        {0, 3400, 0, 0, 40000},    // a counter
        {0, 5000, 0, 0, 10002},    // a table
        {0, 19975, 200000, 0, 0},  // the coin pocket; the draw is taken mod 10000
        {0, 9976, 0, 20, 0},       // the Topaz pocket
        {3, 9976, 0, 50, 0},       // fifty in the fourth contest
        {0, 9801, 200000, 0, 0},   // a kiosk the catalogue lacks: the coin pocket
        {3, 0, 200000, 0, 0},      // a wall decoration the catalogue lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        Game* g = start(c.contest);
        ASSERT_NE(g, nullptr);
        // Emptied so that whatever is in the event box afterwards is the prize. In the table,
        // 19975 counts as 9975, which falls in column 8, the coin pocket.
        g->presentItems->removeAll();
        won(g);
        const int coins = g->coin;
        const int topaz = g->cash;
        java.clear();
        openBox(g, c.draw);
        EXPECT_EQ(g->coin, coins + c.coins);
        EXPECT_EQ(g->cash, topaz + c.topaz);
        if (c.topaz > 0)
            EXPECT_THAT(cashRecords(),
                        ElementsAre(std::to_string(c.topaz) +
                                    "::2::0::contest_reward::" + std::to_string(g->cash)));
        else
            EXPECT_TRUE(cashRecords().empty());
        if (c.presentId) {
            ASSERT_EQ(g->presentItems->count(), 1u);
            EXPECT_EQ(g->presentItems->at(0)->itemId, c.presentId);
            EXPECT_EQ(g->presentItems->at(0)->count, 1);
            EXPECT_EQ(g->presentItems->at(0)->source, 1);
        } else {
            EXPECT_EQ(g->presentItems->count(), 0u);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ContestResultsTest, AKioskJoinsOnlyAnEntryThatIsNoEventGiftOtherItemsAnyEntry) {
    struct Case {
        long draw;
        int itemId;
        int source;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {9801, 50030, 2, {1, 1}},  // a kiosk beside an event gift of its id: a new entry
        {9801, 50030, 1, {2}},     // beside a prize of its id: joined
        {0, 40000, 2, {2}},        // any other item joins whatever entry has its id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        // The sample catalogue's kiosks stop short of the prize's row; pad it out.
        while (g->vendings->count() <= 30) g->vendings->append(g->vendings->at(0));
        // The padding above stops at 31 kiosks, so index 30 exists. Without it the draw of 9801
        // would turn into the coin pocket, as in the test before, and no kiosk would reach the
        // event box.
        g->presentItems->removeAll();
        auto entry = engine::makeRef<StorageItem>(c.itemId, 1, c.source);
        g->presentItems->append(entry.get());
        won(g);
        openBox(g, c.draw);
        std::vector<int> counts;
        for (const StorageItem* item : *g->presentItems) {
            EXPECT_EQ(item->itemId, c.itemId);
            counts.push_back(item->count);
        }
        // Two entries of 1 mean the prize stood apart from the one already there, and a single 2
        // means it was added to it.
        EXPECT_EQ(counts, c.counts);
        TearDown();
        SetUp();
    }
}

TEST_F(ContestResultsTest, TheTutorialsBoxGivesTheCounterAndItsRewardOnlyTheStagesCoinsAndExp) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->presentItems->removeAll();
    g->tutorialStep = 49;
    score(g, 0);
    won(g);
    press(g, 1);  // not yet
    EXPECT_EQ(g->tutorialStep, 49);
    // Outside the tutorial this draw gives the Topaz pocket; in step 49 the box gives the counter,
    // 40000, whatever is drawn.
    engine::Random::script({9976});
    press(g, 6);
    stepSeconds(1.5);
    EXPECT_EQ(g->tutorialStep, 50);
    ASSERT_EQ(g->presentItems->count(), 1u);
    EXPECT_EQ(g->presentItems->at(0)->itemId, 40000);

    // Step 51 pays the tutorial quest at once.
    const Quest* quest = g->questInSlot(0);
    ASSERT_NE(quest, nullptr);
    // The quest's pay is read before the press, because reaching step 51 pays it together with the
    // stage's 200 coins and 10 experience. The Topaz may rise by the quest's share alone.
    const int coins = g->coin + quest->coin;
    const int exp = g->exp + quest->exp;
    const int topaz = g->cash + quest->topaz;
    java.clear();
    press(g, 10);  // not this step's button
    EXPECT_EQ(g->tutorialStep, 50);
    press(g, 1);
    EXPECT_EQ(g->tutorialStep, 51);
    EXPECT_EQ(g->coin, coins + 200);
    EXPECT_EQ(g->exp, exp + 10);
    EXPECT_EQ(g->cash, topaz);
    EXPECT_EQ(stage(g, 0).state, ContestState::waiting);
    EXPECT_EQ(g->contestResultView, nullptr);
    EXPECT_EQ(g->playContestGameView, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    // Unlike a result taken outside the tutorial, this one sends no sync.
    EXPECT_EQ(calls("syncData"), 0);
}

}  // namespace
