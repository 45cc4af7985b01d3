// The achievement hook on the played shop: which row a report reaches, one per report, the
// reports that change nothing, the banner's text and its run, and the counters' one raise.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/achieve.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::Point;

// Reads and writes the achievement rows directly, so a test can set up any starting state without
// sending reports, which would run the banner.
class AchieveCheckTest : public testkit::ShopFixture {
  protected:
    Game* start(const std::string& language = "en", int width = 960, int height = 640) {
        Game* g = startPlayedShop("", language, width, height);
        // With the main timer off, stepping the clock does not run the shop's tick, which could
        // change the shop under the test. Null is passed on for the test to assert.
        if (g) g->unschedule(&Game::mainTimer);
        return g;
    }

    // The ids reached, in id order.
    static std::vector<int> reached(const Game* g) {
        // Any state other than 0 counts as reached, both the one a report leaves and the 2 that
        // reach() writes.
        std::vector<int> ids;
        for (const Achieve* row : *g->achieves)
            if (row->state != 0) ids.push_back(row->id);
        return ids;
    }

    // Ids start at 1 and rows at 0, so id 45 is the row at index 44.
    static void reach(Game* g, std::initializer_list<int> ids) {
        for (int id : ids) g->achieves->at(static_cast<size_t>(id - 1))->state = 2;
    }

    static std::string bannerText(const Game* g) {
        return g->achieveBannerParts.textLabel->string();
    }
};

// One run of reports under a single key. The rows reached are compared as a whole, so a row
// reached by mistake fails the case as much as a missing one.
struct ReportCase {
    const char* name;
    std::vector<int> reachedBefore;
    const char* key;
    std::vector<int> values;  // reported one after another
    std::vector<int> reachedAfter;
};

class ReportTest : public AchieveCheckTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, AReportReachesTheFirstOpenRowOfItsKeyThatTheValueMeets) {
    const ReportCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    for (int id : c.reachedBefore) reach(g, {id});
    // Each report reaches one row at most. Level 30 reaches only row 1, though it meets the target
    // of row 2 as well; the next report finds row 1 taken and moves on to row 2.
    for (int value : c.values) g->achieveCheck(c.key, value);
    EXPECT_EQ(reached(g), c.reachedAfter);
}

// The key that no row has comes with a huge value, so a check that compared values without looking
// at the key would reach something and fail.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReportTest,
    ::testing::Values(
        ReportCase{"LevelThirtyReachesLevelTenFirst", {}, "level", {30}, {1}},
        ReportCase{"TheNextLevelReportReachesTwenty", {}, "level", {30, 31}, {1, 2}},
        ReportCase{"LevelBelowEveryTarget", {}, "level", {9}, {}},
        ReportCase{"CoinReachesTheLowestOpenCoinRow", {}, "coin", {60000}, {45}},
        ReportCase{"ALaterCoinReportReachesTheNext", {}, "coin", {60000, 60000}, {45, 46}},
        ReportCase{"CoinPastTheFirstRow", {45}, "coin", {60000}, {45, 46}},
        // Ids 48 and 49 carry the key "chef" but lie in the coins' range.
        ReportCase{"ChefReachesOnlyItsGrades", {}, "chef", {1, 1, 3, 3, 3}, {9, 10, 11}},
        ReportCase{"CashReachedBeforeDoesNothing", {50}, "cash", {500}, {50}},
        ReportCase{"CashReachesTheTopazRow", {}, "cash", {50}, {50}},
        ReportCase{"GuestRows", {16}, "guest", {350}, {16, 17}},
        ReportCase{"AnotherKeyByItsOwnRows", {}, "buy_vending", {20}, {60}},
        ReportCase{"FriendFive", {}, "friend", {5}, {12}},
        ReportCase{"AKeyNoRowHas", {}, "nothing", {100000000}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both states are tried with a report that reaches row 1 in the ordinary shop, so it is the state
// alone that holds it back.
TEST_F(AchieveCheckTest, DuringTheTutorialOrInAFriendsShopAReportChangesNothing) {
    for (bool friendsShop : {false, true}) {
        SCOPED_TRACE(friendsShop ? "friend's shop" : "tutorial");
        Game* g = start();
        ASSERT_NE(g, nullptr);
        // Text and position are noted before the report, because an unchanged banner is judged
        // against them.
        const std::string text = bannerText(g);
        const Point at = g->achieveBanner->position();
        if (friendsShop) {
            g->isFriendCafe = true;
        } else {
            g->tutorialStep = 3;
        }
        g->achieveCheck("level", 30);
        // One second is longer than the banner's rise of 0.3 s, so a banner that had started would
        // be caught in view and still running.
        stepSeconds(1);
        EXPECT_TRUE(reached(g).empty());
        EXPECT_EQ(bannerText(g), text);
        EXPECT_EQ(g->achieveBanner->position(), at);
        EXPECT_EQ(g->achieveBanner->numberOfRunningActions(), 0u);
        // Each pass needs a fresh shop, so the fixture is taken down and set up by hand. The
        // set-up after the last pass gives the framework's own TearDown a fixture to take down.
        TearDown();
        SetUp();
    }
}

// The height y is where the banner rests while shown; it ends its run at -y, below the screen.
struct BannerCase {
    const char* language;
    int width;
    int height;
    const char* text;
    float y;
};

class BannerTest : public AchieveCheckTest, public ::testing::WithParamInterface<BannerCase> {};

// The run is 0.3 s up, 4 s at rest and 0.3 s down. The steps of 0.15 s look at the middle of each
// slide, where the banner must lie strictly between its ends, and then at the end itself, 4.6 s
// after the report.
TEST_P(BannerTest, TheBannerComesUpStaysFourSecondsAndGoesBackDown) {
    const BannerCase& c = GetParam();
    Game* g = start(c.language, c.width, c.height);
    ASSERT_NE(g, nullptr);
    const float x = static_cast<float>(g->winWidth) / 2;
    const float startY = g->achieveBanner->position().y;
    EXPECT_LT(startY, 0);

    g->achieveCheck("friend", 5);
    EXPECT_EQ(bannerText(g), c.text);
    stepSeconds(0.15);
    EXPECT_GT(g->achieveBanner->position().y, startY);
    EXPECT_LT(g->achieveBanner->position().y, c.y);
    stepSeconds(0.15);
    EXPECT_EQ(g->achieveBanner->position(), Point(x, c.y));
    // This reaches 4.3 s, the last moment at rest before the way down begins.
    stepSeconds(4.0);
    EXPECT_EQ(g->achieveBanner->position(), Point(x, c.y));
    stepSeconds(0.15);
    EXPECT_LT(g->achieveBanner->position().y, c.y);
    EXPECT_GT(g->achieveBanner->position().y, -c.y);
    stepSeconds(0.15);
    EXPECT_EQ(g->achieveBanner->position(), Point(x, -c.y));
    EXPECT_EQ(g->achieveBanner->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BannerTest,
    ::testing::Values(BannerCase{"en", 480, 320, "I'm isolated Acheivement obtained!", 27},
                      BannerCase{"en", 960, 640, "I'm isolated Acheivement obtained!", 27.5f},
                      BannerCase{"ko", 960, 640, "나는 왕따 업적 달성!", 27.5f},
                      BannerCase{"en", 1280, 720, "I'm isolated Acheivement obtained!", 55}),
    [](const auto& info) {
        // Gives names such as en960x640, of letters and digits only, as the framework requires of
        // parameter names.
        return std::string(info.param.language) + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

TEST_F(AchieveCheckTest, ANewerReportWhileTheBannerRunsShowsItsTitleForTheFullFourSeconds) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    const float x = static_cast<float>(g->winWidth) / 2;
    // The resting height is 55 design units times the layout scale, which makes 27.5 on the 960 x
    // 640 screen used here.
    const float y = 55 * g->layoutScale;
    g->achieveCheck("level", 10);
    stepSeconds(3);
    g->achieveCheck("friend", 5);
    EXPECT_EQ(bannerText(g), "I'm isolated Acheivement obtained!");
    // A single action shows that the new run replaced the old one; two together would both move
    // the banner.
    EXPECT_EQ(g->achieveBanner->numberOfRunningActions(), 1u);
    // Where the first run would have gone down, the second still shows.
    stepSeconds(3.5);
    EXPECT_EQ(g->achieveBanner->position(), Point(x, y));
    // Now 7.6 s in all and 4.6 s after the second report, so its whole run is over.
    stepSeconds(1.1);
    EXPECT_EQ(g->achieveBanner->position(), Point(x, -y));
}

// The returned value must equal the stored one. A counter at -1 stays there, since it no longer
// counts, and one at INT_MAX stays too, where one more would overflow.
TEST_F(AchieveCheckTest, ACounterRisesOnlyWhileItCounts) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    struct Case {
        int counter;
        int before;
        int after;
    };
    for (const Case& c :
         {Case{kAchieveMoves, 0, 1}, Case{kAchieveSellbacks, 49, 50},
          Case{kAchieveKiosksBought, -1, -1}, Case{kAchieveQuests, INT_MAX, INT_MAX}}) {
        // The value is written straight into the shop's data, so the cases do not depend on one
        // another.
        g->achieveData[c.counter] = c.before;
        EXPECT_EQ(g->raiseAchieveCounter(c.counter), c.after) << c.counter;
        EXPECT_EQ(g->achieveData[c.counter], c.after) << c.counter;
    }
    // A place outside the sixteen is no counter.
    for (int outside : {-1, kAchieveCounters}) EXPECT_EQ(g->raiseAchieveCounter(outside), -1);
}

}  // namespace
