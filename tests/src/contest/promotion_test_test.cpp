// The promotion test on the played shop: the grade raised and capped, the mastery
// achievements by how many recipes hold the grade, the countdown's length, the cooks'
// timing, and the alert whose OK tears the screen down.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "data/achieve.h"
#include "data/food.h"
#include "engine/animation/animate.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;

// startTest() puts the first recipe up for promotion and runTest() takes it from the start sign to
// the alert, after which the grade and the achievements are read.
class PromotionTest : public testkit::ShopFixture {
  protected:
    Game* start() {
        Game* g = startPlayedShop();
        if (!g) return nullptr;
        g->unschedule(&Game::mainTimer);
        g->isBgm = true;
        engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // As the cooking menu does it, on the first drink.
    static void startTest(Game* g) {
        g->testFood = g->foods->at(0);
        // The OK of the alert takes this cover down again, so it has to be up for that to show.
        g->popupCover->setVisible(true);
        if (!g->promotionView) g->initPlayPromotionView();
        g->refreshPlayPromotionView(true);
    }

    // The test run by the director; the seconds it took to the alert.
    double runTest(Game* g) {
        // Gets past the start sign; until then the test is not playing and the loop would end at
        // once with 0.
        stepSeconds(0.5);
        double t = 0;
        for (; g->isPromotionPlaying && t < 20; t += 0.05) stepFrames(1);
        return t;
    }

    static std::vector<int> reached(const Game* g, const std::string& key) {
        std::vector<int> out;
        // State 2 marks a reached row; the targets come back in the catalogue's order.
        for (const Achieve* row : *g->achieves)
            if (row->key == key && row->state == 2) out.push_back(row->target);
        return out;
    }

    // Each cook runs one action: its work, then its completion loop (tag 2).
    static std::vector<bool> looping(const Game* g) {
        std::vector<bool> out;
        for (const engine::Sprite* cook : g->promotionViewParts.promotionCooks) {
            // The work and the loop follow each other, so finding tag 2 means the work is done.
            EXPECT_EQ(cook->numberOfRunningActions(), 1u);
            out.push_back(cook->actionByTag(2) != nullptr);
        }
        return out;
    }
};

TEST_F(PromotionTest, TheGradeRisesByOneUpToMasterAndReportsTheChefAchievement) {
    struct Case {
        int grade;
        int after;
        std::vector<int> chef;
    };
    // Each case starts from a fresh shop, so the report takes the first chef row, target 1,
    // whatever the grade. Grade 3 is the top: it stays at 3 and still reports.
    const Case cases[] = {{0, 1, {1}}, {1, 2, {1}}, {2, 3, {1}}, {3, 3, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        for (Food* food : *g->foods) food->masteryLevel = 0;
        g->foods->at(0)->masteryLevel = c.grade;
        startTest(g);
        runTest(g);
        EXPECT_EQ(g->foods->at(0)->masteryLevel, c.after);
        EXPECT_EQ(reached(g, "chef"), c.chef);
        TearDown();
        SetUp();
    }
}

TEST_F(PromotionTest, TheThirtiethRecipeAtAGradeReportsItsTestAchievement) {
    struct Case {
        int grade;
        int othersAtGrade;
        const char* key;
        std::vector<int> targets;
    };
    // The second number is how many other recipes already hold grade + 1, and the tested one joins
    // them: 29 + 1 = 30 reaches test1, 28 + 1 = 29 does not. In the same way 49 + 1 makes the 50
    // of test2 and 69 + 1 the 70 of test3.
    const Case cases[] = {
        {0, 29, "test1", {30}}, {0, 28, "test1", {}},   {1, 49, "test2", {50}},
        {1, 48, "test2", {}},   {2, 69, "test3", {70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.othersAtGrade);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        // Enough recipes for the largest count: the catalogue's own, padded with cakes.
        for (int n = 100; g->foods->count() < 80; ++n) {
            auto cake = engine::makeRef<Food>(1, 0, n, 0, "cake", 1, 600, 600, 0, 10, 4, 10, 20, 5,
                                              10, 20, 0, 0);
            g->foods->append(cake.get());
        }
        // Every grade goes to 0 first, so that only the recipes raised below can be counted.
        for (Food* food : *g->foods) food->masteryLevel = 0;
        for (int i = 1; i <= c.othersAtGrade; ++i)
            g->foods->at(static_cast<size_t>(i))->masteryLevel = c.grade + 1;
        g->foods->at(0)->masteryLevel = c.grade;
        startTest(g);
        runTest(g);
        EXPECT_EQ(reached(g, c.key), c.targets);
        EXPECT_FALSE(reached(g, "chef").empty());
        TearDown();
        SetUp();
    }
}

TEST_F(PromotionTest, TheCountdownOfFiveEndsAfterFourToSixSecondsWithTheAlert) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    startTest(g);
    ASSERT_NE(g->promotionView, nullptr);
    EXPECT_TRUE(g->promotionView->isVisible());
    EXPECT_EQ(g->promotionSecondsLeft, 5);
    const auto& calls = engine::AudioEngine::shared().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().path, "sound/tl_contest_02_v2.wav");
    EXPECT_FALSE(calls.back().loop);

    const double lasted = runTest(g);
    EXPECT_GE(lasted, 4.0);
    // The upper bound gives the six seconds one frame of slack.
    EXPECT_LE(lasted, 6.05);
    EXPECT_FALSE(g->isScheduled(&Game::enterFrame));
    EXPECT_TRUE(g->alertCover->isVisible());
    ASSERT_TRUE(g->alertView->isVisible());
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "promotion test");
    EXPECT_EQ(g->alertViewParts.okButton->tag(), 4);
    for (const engine::Sprite* digit : g->promotionViewParts.timeDigits)
        EXPECT_EQ(digit->textureFile(), "image/ui/contest/timecnt_00.png");

    // The OK button itself is handed over, with its tag of 4. The callback drops the view, takes
    // the cover down and brings the shop's music back.
    g->alertCallback(g->alertViewParts.okButton);
    EXPECT_EQ(g->promotionView, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_EQ(engine::AudioEngine::shared().calls().back().path, "sound/tl_main_v3.mp3");
}

TEST_F(PromotionTest, CookTwoFinishesFirstAndLoopsWhileTheOthersWork) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    startTest(g);
    stepSeconds(0.5);  // the start sign
    ASSERT_TRUE(g->isPromotionPlaying);
    // Times count from the end of the sign. The second cook is done between 1.9 and 2.1 s, the
    // first by 3.1 and the third by 4.6, each looping from then on.
    stepSeconds(1.9);
    EXPECT_THAT(looping(g), ElementsAre(false, false, false));
    stepSeconds(0.2);
    EXPECT_THAT(looping(g), ElementsAre(false, true, false));
    stepSeconds(1.0);  // 3.1 s
    EXPECT_THAT(looping(g), ElementsAre(true, true, false));
    stepSeconds(1.5);  // 4.6 s
    EXPECT_THAT(looping(g), ElementsAre(true, true, true));
}

}  // namespace
