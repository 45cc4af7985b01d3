// The game start over the screens the start-up chain builds: which requests go to Java, what
// the HUD shows for each notice count, what is torn down, and the tick that begins; and the
// main callback, which repeats the start's closing steps from a menu item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "testkit/catalogue_rows.h"
#include "testkit/game_fixture.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The badge picture in place before the start on screens at least 700 wide; narrower ones get the
// _320 variant.
constexpr const char* kBuiltBadge = "image/ui/cafe/menu_quest_new.png";

class GameStartTest : public testkit::GameFixture {
  protected:
    // The layer as the chain leaves it before the start: loading screen, login views, the
    // cafe screen behind them and a loaded new player's figures.
    Game* prepare(int width = 960, int height = 640) {
        Game* g = launch(width, height);
        // This callback and qvmReadyLogin are taken off the schedule so that the chain cannot move
        // on by itself when a test steps the clock. The screens are built by hand here instead.
        g->unschedule(&Game::UpdateCheckForItem);
        g->language = "en";
        g->qvmInitStartView();
        g->qvmInitAgreementView();
        g->qvmInitLoginView();
        g->qvmInitLoginCompleteView();
        g->initGameView();
        g->unschedule(&Game::qvmReadyLogin);
        g->initAchieveCatalogue();
        g->levels = testkit::levelRows(80);
        // Level 1 with 5 of 20 exp is short of a level-up, so a test that wants one has to raise
        // exp itself.
        g->level = 1;
        g->nextLevelExp = 20;
        g->exp = 5;
        g->boxes = engine::makeRef<engine::Array<Box>>();
        g->newsList = engine::makeRef<engine::Array<News>>();
        g->friends = engine::makeRef<engine::Array<Friend>>();
        addFriends(*g, 1);  // the built-in one
        return g;
    }

    static void addFriends(Game& g, int count) {
        for (int i = 0; i < count; ++i) {
            // The first entry of an empty list gets id -1 and so becomes the built-in friend;
            // later ones get 100 + i. After prepare has added that one, a call with 5 gives ids
            // 100 to 104.
            const int id = g.friends->empty() ? -1 : 100 + i;
            g.friends->append(engine::makeRef<Friend>(id, 3, "friend", 0, "", false).get());
        }
    }

    // Finds the catalogue row for this number of friends, or returns null if there is none.
    static const Achieve* friendAchievement(const Game& g, int target) {
        for (const Achieve* row : *g.achieves)
            if (row->key == "friend" && row->target == target) return row;
        return nullptr;
    }

    static std::string badgePicture(const Game& g) { return g.noticeBadge->textureFile(); }

    // What the start shows in any case.
    static std::vector<const engine::Node*> hud(const Game& g) {
        return {g.mapLayer,         g.topMoneyLayer,    g.topLevelLayer, g.questButton,
                g.friendListButton, g.menuToggleButton, g.lottoButton,   g.contestButton};
    }
};

// One screen size and notice count, with the button state and badge picture expected after the
// start.
struct NoticeCase {
    int count;
    int width;
    int height;
    bool buttonShown;
    const char* badge;
};

class NoticeCountTest : public GameStartTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeCountTest, ShowsTheNoticeButtonAndItsBadgeForTheCount) {
    const NoticeCase& c = GetParam();
    Game* g = prepare(c.width, c.height);
    // Checked before the start, so that rows whose badge stays the same show it was left alone,
    // and rows that change show the start swapped it.
    ASSERT_EQ(badgePicture(*g),
              c.width < 700 ? "image/ui/cafe/menu_quest_new_320.png" : kBuiltBadge);
    // The answer has to be posted before startGame, since noticeNum is compared right after that
    // call without the clock being stepped.
    testkit::postAnswer("nativeSetNoticeNum", c.count);
    g->startGame();

    // ElementsAre fixes both order and number: these two requests, the approval first, and nothing
    // else.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showGcmApproval", "0", true},
                                          JavaCall{"showEvent", "1", true}));
    EXPECT_EQ(g->noticeNum, c.count);
    EXPECT_EQ(g->noticeButton->isVisible(), c.buttonShown);
    EXPECT_EQ(badgePicture(*g), c.badge);
}

// Only a count of 2 changes the badge; 1 and 3 show the button with the built one, while 0 and -1
// keep the button hidden. The row at width 700 pins the edge of the size switch: it still takes
// the large picture, and 480 takes the _320 one.
INSTANTIATE_TEST_SUITE_P(
    Counts, NoticeCountTest,
    ::testing::Values(NoticeCase{0, 960, 640, false, kBuiltBadge},
                      NoticeCase{1, 960, 640, true, kBuiltBadge},
                      NoticeCase{2, 960, 640, true, "image/ui/cafe/menu_event.png"},
                      NoticeCase{2, 700, 480, true, "image/ui/cafe/menu_event.png"},
                      NoticeCase{2, 480, 320, true, "image/ui/cafe/menu_event_320.png"},
                      NoticeCase{3, 960, 640, true, kBuiltBadge},
                      NoticeCase{-1, 960, 640, false, kBuiltBadge}));

TEST_F(GameStartTest, UncoversTheHudAndTearsDownTheStartUpScreens) {
    Game* g = prepare();
    // These references keep the nodes alive after startGame has cleared the game's own pointers.
    // Without them the parent and children checks below could read freed objects. The update panel
    // needs only a plain pointer because it remains a child of the game.
    engine::RefPtr<engine::Sprite> loading(g->loadingView);
    engine::RefPtr<engine::Sprite> login(g->memberLoginView);
    engine::RefPtr<engine::TextField> field(g->phoneNumberField);
    engine::RefPtr<engine::Sprite> startView(g->memberStartView);
    engine::Sprite* updatePanel = g->updateView;
    g->startGame();

    for (const engine::Node* node : hud(*g)) EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(g->newsButton->isVisible());
    EXPECT_FALSE(g->homeButton->isVisible());

    EXPECT_EQ(g->loadingView, nullptr);
    EXPECT_EQ(g->memberLoginView, nullptr);
    EXPECT_EQ(g->phoneNumberField, nullptr);
    EXPECT_EQ(g->loadingBar, nullptr);
    EXPECT_EQ(g->memberStartView, nullptr);
    EXPECT_EQ(loading->parent(), nullptr);
    EXPECT_TRUE(loading->children().empty());
    EXPECT_EQ(login->parent(), nullptr);
    EXPECT_TRUE(login->children().empty());
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_EQ(startView->parent(), nullptr);
    // The item-update panel stays, hidden.
    EXPECT_EQ(g->updateView, updatePanel);
    EXPECT_EQ(updatePanel->parent(), g);
    EXPECT_FALSE(updatePanel->isVisible());

    // The exp text is drawn.
    EXPECT_EQ(g->expLabel->string(), "5/20");
    EXPECT_EQ(g->level, 1);
}

TEST_F(GameStartTest, DuringTheTutorialShowsItsPopupAndAsksJavaNothing) {
    Game* g = prepare();
    auto tutorial = engine::Sprite::create();
    tutorial->setVisible(false);
    g->addChild(tutorial.get());
    g->tutorialView = tutorial.get();
    // A step other than 0 puts the game in the tutorial. The count of 2 posted next would
    // otherwise show the button and the event badge, yet noticeNum must stay 0.
    g->tutorialStep = 1;
    testkit::postAnswer("nativeSetNoticeNum", 2);
    g->startGame();

    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_EQ(g->noticeNum, 0);
    EXPECT_FALSE(g->noticeButton->isVisible());
    EXPECT_EQ(badgePicture(*g), kBuiltBadge);
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_TRUE(g->topLevelLayer->isVisible());
    EXPECT_EQ(g->loadingView, nullptr);
}

TEST_F(GameStartTest, TakesALevelThatIsDue) {
    Game* g = prepare();
    // Level 1 needs 20 exp, so 26 leaves 6 after the level-up, and level 2 needs 30: the label
    // reads 6/30.
    g->exp = 26;
    g->startGame();
    EXPECT_EQ(g->level, 2);
    EXPECT_EQ(g->expLabel->string(), "6/30");
    EXPECT_EQ(g->levelLabel->string(), "LV. 2");
    // The level-up is recorded after the start's other requests, hence back(). The record reads as
    // amount 2, type 2, item 0 and a balance of 2.
    EXPECT_EQ(java.calls().back(), (JavaCall{"cashHistory", "2::2::0::level_up::2", false}));
}

TEST_F(GameStartTest, TheMainTickRunsEveryHalfSecondFromHalfASecondOn) {
    Game* g = prepare();
    g->startGame();
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer));
    EXPECT_EQ(g->tickCount, 0);
    // The first tick also waits the full half second: none at 0.45, one at 0.5, and 2.0 / 0.5 = 4
    // more after that, which makes 5.
    stepSeconds(0.45);
    EXPECT_EQ(g->tickCount, 0);
    stepSeconds(0.05);
    EXPECT_EQ(g->tickCount, 1);
    stepSeconds(2.0);
    EXPECT_EQ(g->tickCount, 5);
}

struct FriendCase {
    int entries;  // the built-in friend counted
    int tutorialStep;
    bool reached;
};

class FriendCountTest : public GameStartTest, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(FriendCountTest, ReportsFriendsBesidesTheBuiltInOneOnceTheyAreFive) {
    const FriendCase& c = GetParam();
    Game* g = prepare();
    // prepare has already added the built-in friend, so one fewer is added here. Six entries
    // therefore mean five friends that count, and five entries only four.
    addFriends(*g, c.entries - 1);
    g->tutorialStep = c.tutorialStep;
    g->startGame();
    ASSERT_NE(friendAchievement(*g, 5), nullptr);
    EXPECT_EQ(friendAchievement(*g, 5)->state, c.reached ? 2 : 0);
    // The row for 10 stays at 0 even with 11 entries, ten of which count; the start reports the
    // target of 5 alone.
    EXPECT_EQ(friendAchievement(*g, 10)->state, 0);
}

// 5 and 6 entries lie on either side of the target. The second row with 6 differs only in its
// tutorial step, which holds the report back.
INSTANTIATE_TEST_SUITE_P(Entries, FriendCountTest,
                         ::testing::Values(FriendCase{1, 0, false}, FriendCase{5, 0, false},
                                           FriendCase{6, 0, true}, FriendCase{6, 1, false},
                                           FriendCase{11, 0, true}));

// The main callback acts for tag 0 only; it asks Java nothing, and draws the exp bar too.
TEST_F(GameStartTest, TheMainCallbackStartsTheGameFromItsItemTaggedZero) {
    Game* g = prepare();
    addFriends(*g, 5);
    g->isSound = true;
    // Half the hearts and a time stamp one hour old give the callback something to catch up on;
    // the result has to stop at actionLimit.
    g->action = 5;
    g->actionLimit = 10;
    g->actionTime = 100;
    // Read once and cut to whole seconds, because timeStamp and elapsedTime are later compared
    // with it exactly.
    const int now = static_cast<int>(engine::Clock::time());
    g->timeStamp = now - 3600;
    auto item = engine::MenuItemImage::create("image/ui/etc/1x1.png");
    // Drops whatever was played while the screens were built, so that the list below holds the
    // click alone.
    engine::AudioEngine::shared().clearCalls();

    // Tag 1 comes first: it plays the click and leaves the screens, the HUD, the timer and the
    // time stamp as they were. What is checked after tag 0 must therefore come from that second
    // call.
    item->setTag(1);
    g->mainCallback(item.get());
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    EXPECT_NE(g->loadingView, nullptr);
    EXPECT_NE(g->memberLoginView, nullptr);
    EXPECT_FALSE(g->questButton->isVisible());
    EXPECT_FALSE(g->isScheduled(&Game::mainTimer));
    EXPECT_EQ(g->timeStamp, now - 3600);

    item->setTag(0);
    g->mainCallback(item.get());
    EXPECT_THAT(java.calls(), IsEmpty());
    for (const engine::Node* node : hud(*g)) EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(g->noticeButton->isVisible());
    EXPECT_EQ(g->loadingView, nullptr);
    EXPECT_EQ(g->memberLoginView, nullptr);
    EXPECT_EQ(g->phoneNumberField, nullptr);
    EXPECT_EQ(g->expLabel->string(), "5/20");
    // 5 of 20 exp is 25 percent.
    EXPECT_FLOAT_EQ(g->expBar->percentage(), 25);
    // The hour away is caught up: the hearts are full.
    EXPECT_EQ(g->timeStamp, now);
    EXPECT_EQ(g->elapsedTime, 3600);
    EXPECT_EQ(g->action, 10);
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer));
    EXPECT_EQ(friendAchievement(*g, 5)->state, 2);
    // The tick follows the same timing on this path, with its first run half a second after the
    // callback.
    stepSeconds(0.5);
    EXPECT_EQ(g->tickCount, 1);
}

}  // namespace
