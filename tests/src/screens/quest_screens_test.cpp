// The quest popup as the quest button opens it: what it marks seen, how it lays out a quest,
// its tabs, the finish-now purchase and the close with its tutorial steps; and the completion
// popup: where it stands, its entrance and what its OK reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "quest_kit.h"

namespace {

using screens_test::badgePicture;
using screens_test::makeQuest;
using screens_test::pictureOf;
using screens_test::shown;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the quest popup through the HUD's callback, drives it with tagged senders and reads back
// the slots, labels and pictures held by Game. The tests put quests into the four slots before
// opening, because the opening fills the tabs and marks the selected slot seen. A finished quest
// leads to the completion popup, whose OK goes through the same questCallback as the tabs and the
// close. Both popups share tutorialStep: at 0 no tutorial runs, while other values decide whether
// a press acts, is ignored or moves the tutorial on.
constexpr int kQuestButtonTag = 21;
constexpr int kCloseTag = 0;
constexpr int kFinishNowTag = 5;
// An index into g->quests, not a quest id: entry 6 holds id 2001. The slots, questList and
// selectedQuestIndex work with the index, while the cash history names the id.
constexpr int kQuest2001 = 6;  // 500 coins, 50 exp, 3 Topaz, 6 Topaz to finish now
constexpr const char* kTabOn = "image/ui/quest/quest_rotate_bg_on.png";
constexpr const char* kTab = "image/ui/quest/quest_rotate_bg.png";

// Calls the game's callbacks directly instead of sending touches, so a press gets through even
// where the real button would be disabled. Tests that care about the enabled state check it
// themselves.
class QuestScreensTest : public screens_test::QuestFixture {
  protected:
    // Wraps a bare tag in a throwaway 1x1 menu item, so the tag is all that tells the callback
    // which button was pressed. Tabs and the completion OK are passed as the real items instead.
    static void press(Game* g, void (Game::*callback)(engine::Node*), int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        (g->*callback)(sender.get());
    }
    static void quest(Game* g, int tag) { press(g, &Game::questCallback, tag); }
    // The quest button of the HUD.
    static void open(Game* g) { press(g, &Game::bottomButtonCallback, kQuestButtonTag); }

    // Lists the tabs' normal pictures in slot order, so one comparison shows both which tab is lit
    // and that the other three are not.
    static std::vector<std::string> tabPictures(const Game* g) {
        std::vector<std::string> out;
        for (engine::MenuItemImage* tab : g->questViewParts.tabs)
            out.push_back(pictureOf(tab->normalImage()));
        return out;
    }
    // Names of the Java calls recorded since the last java.clear(), in the form the matchers take.
    std::vector<std::string> methods() const { return java.methods(); }
};

// Four slots with statuses 0, 1, 3 and 0 cover new, in progress and seen in one opening. The
// second new quest sits in an unselected slot, to show that opening marks just the selected one.
TEST_F(QuestScreensTest, OpeningMarksTheSelectedQuestSeenAndFillsTheTabs) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 0);
    setSlot(g, 1, 7, 1);
    setSlot(g, 2, 8, 3);
    setSlot(g, 3, 9, 0);
    open(g);

    ASSERT_TRUE(shown(g->questView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->questView->zOrder(), 255);
    // Slot 0 goes from 0 to 3 because it is selected on opening. Slot 3 is new as well but keeps
    // its 0 until its tab is pressed.
    EXPECT_THAT(std::vector<int>(g->questStatus, g->questStatus + 4), ElementsAre(3, 1, 3, 0));
    EXPECT_EQ(g->selectedQuestIndex, kQuest2001);
    EXPECT_THAT(tabPictures(g), ElementsAre(kTabOn, kTab, kTab, kTab));
    const QuestViewParts& parts = g->questViewParts;
    for (int slot = 0; slot < 4; ++slot) {
        // questList holds the quest index for each slot, so the tab's title and icon are looked up
        // through it and not by slot number.
        const Quest* q = g->quests->at(static_cast<size_t>(g->questList[slot]));
        EXPECT_EQ(parts.tabTitles[slot]->string(), q->title);
        EXPECT_EQ(pictureOf(parts.tabIcons[slot]), "image/ui/quest/" + q->icon + ".png");
    }
    // Seen now, so no mark; in progress; seen; still new.
    EXPECT_FALSE(shown(parts.stateMarks[0]));
    EXPECT_EQ(pictureOf(parts.stateMarks[1]), "image/ui/quest/left_quest_ing.png");
    EXPECT_TRUE(shown(parts.stateMarks[1]));
    EXPECT_FALSE(shown(parts.stateMarks[2]));
    EXPECT_EQ(pictureOf(parts.stateMarks[3]), "image/ui/quest/left_quest_new.png");
    EXPECT_TRUE(shown(parts.stateMarks[3]));
    EXPECT_EQ(parts.titleLabel->string(), g->quests->at(kQuest2001)->title);
    EXPECT_EQ(parts.storyLabel->string(), g->quests->at(kQuest2001)->introText);
    EXPECT_EQ(parts.coinLabel->string(), "500");
    EXPECT_EQ(parts.topazLabel->string(), "3");
    EXPECT_TRUE(shown(parts.topazIcon));
    EXPECT_EQ(parts.instantPriceLabel->string(), "6");

    // A tab selects its slot, which is then seen too; the popup keeps it for the next opening.
    g->questCallback(parts.tabs[3]);
    // Pressing the fourth tab selects slot 3 and turns its status from 0 to 3, the same change the
    // opening made to slot 0.
    EXPECT_EQ(g->selectedQuestSlot, 3);
    EXPECT_EQ(g->questStatus[3], 3);
    EXPECT_THAT(tabPictures(g), ElementsAre(kTab, kTab, kTab, kTabOn));
    // The Topaz reward is shown just for quests that pay at least 1, so the expected visibility
    // comes from the quest's own data.
    EXPECT_EQ(parts.topazLabel->isVisible(), g->quests->at(9)->topaz >= 1);
    quest(g, kCloseTag);
    EXPECT_FALSE(shown(g->questView));
    EXPECT_FALSE(shown(g->popupCover));
    open(g);
    // The reopened popup returns to slot 3 instead of slot 0, and the selected index follows that
    // slot's quest, 9.
    EXPECT_EQ(g->selectedQuestSlot, 3);
    EXPECT_EQ(g->selectedQuestIndex, 9);
}

// One row of the layout test. The number of goals, one to three, decides the arrangement; progress
// has three entries whatever that number, and those beyond the goals stay 0.
struct LayoutCase {
    const char* name;
    std::vector<screens_test::GoalSpec> goals;
    int progress[3];
    std::vector<std::string> texts;  // the progress labels shown
};

class QuestLayoutTest : public QuestScreensTest,
                        public ::testing::WithParamInterface<LayoutCase> {};

// Opens a quest with one, two or three goals and checks that the unused goal parts are hidden and
// that the used ones stand symmetrically round the title's x.
TEST_P(QuestLayoutTest, ShowsOneGoalCentredTwoSideBySideOrThree) {
    const LayoutCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    // The table now holds a single quest, so the four slots must all point at index 0; any other
    // index would lie outside it.
    useQuests(g, {makeQuest(2400, c.goals)});
    for (int slot = 0; slot < 4; ++slot)
        setSlot(g, slot, 0, 1, c.progress[0], c.progress[1], c.progress[2]);
    open(g);

    const QuestViewParts& parts = g->questViewParts;
    const size_t count = c.goals.size();
    std::vector<std::string> texts;
    std::vector<float> xs;
    for (size_t goal = 0; goal < 3; ++goal) {
        const bool on = goal < count;
        EXPECT_EQ(shown(parts.goalBoxes[goal]), on) << goal;
        EXPECT_EQ(shown(parts.goalLabels[goal]), on) << goal;
        EXPECT_EQ(shown(parts.goalPictures[goal]), on) << goal;
        EXPECT_EQ(shown(parts.progressLabels[goal]), on) << goal;
        if (!on) continue;
        texts.push_back(parts.progressLabels[goal]->string());
        xs.push_back(parts.goalBoxes[goal]->position().x);
        EXPECT_EQ(parts.goalLabels[goal]->string(), "goal " + std::to_string(goal + 1));
        const std::string picture = "image/ui/quest/2400_" + std::to_string(goal + 1) + ".png";
        EXPECT_EQ(pictureOf(parts.goalPictures[goal]), picture);
        // The goal picture stays on its sprite, but the shared cache must not keep holding it
        // after the popup has been laid out.
        EXPECT_FALSE(engine::TextureCache::shared().contains(picture)) << "dropped once set";
        EXPECT_FLOAT_EQ(parts.goalPictures[goal]->position().x, xs.back());
    }
    EXPECT_EQ(texts, c.texts);
    // Centred on the detail area: the goals stand evenly round its middle.
    const float middle = (xs.front() + xs.back()) / 2;
    if (count == 3) {
        EXPECT_FLOAT_EQ(xs[1], middle);
    }
    if (count >= 2) {
        EXPECT_GT(xs[1], xs[0]);
    }
    const float titleX = parts.titleLabel->position().x;
    // The title label serves as the reference for the centre of the detail area, which saves the
    // test from repeating a fixed coordinate.
    EXPECT_FLOAT_EQ(middle, titleX);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuestLayoutTest,
    ::testing::Values(LayoutCase{"one", {{"clean", 0, 3}}, {2, 0, 0}, {"2/3"}},
                      LayoutCase{"two",
                                 {{"clean", 0, 3}, {"get_coin", 0, 1000}},
                                 {3, 250, 0},
                                 {"3/3", "250/1000"}},
                      LayoutCase{"three",
                                 {{"clean", 0, 3}, {"get_coin", 0, 1000}, {"edit", 2, 5}},
                                 {0, 0, 4},
                                 {"0/3", "0/1000", "4/5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Separates the experience shown from the experience paid once a quest has been repeated more than
// fifty times. Each cycle adds 25 to the base of 50.
TEST_F(QuestScreensTest, ThePopupShowsAtMostFiftyCyclesTheCompletionPaysThemAll) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    // The last argument sets 60 cycles. The popup caps them at 50 and shows 50 + 25 * 50 = 1300,
    // while the completion pays 50 + 25 * 60 = 1550.
    setSlot(g, 0, kQuest2001, 3, 0, 0, 0, 60);
    open(g);
    EXPECT_EQ(g->questViewParts.expLabel->string(), std::to_string(50 + 25 * 50));

    // Zeroed first, so that the value after the completion is exactly what the quest paid.
    g->exp = 0;
    g->questCheck("photo", 1, 1);
    EXPECT_EQ(g->exp, 50 + 25 * 60);
    EXPECT_EQ(g->questCompletedViewParts.expLabel->string(), std::to_string(50 + 25 * 60));
}

TEST_F(QuestScreensTest, TutorialMarksShowWhileTheTutorialRunsAndGoForGoodAfter) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    // Quests 0 to 2 carry the tutorial mark and quest 6 in the last slot does not, although its
    // sprite exists too and is merely hidden.
    for (int slot = 0; slot < 3; ++slot) setSlot(g, slot, slot, 0);
    setSlot(g, 3, kQuest2001, 0);
    g->tutorialStep = 2;
    open(g);
    const QuestViewParts& parts = g->questViewParts;
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(parts.tutorialMarks[slot]);
        EXPECT_EQ(shown(parts.tutorialMarks[slot]), slot < 3) << slot;
        EXPECT_EQ(pictureOf(parts.tutorialMarks[slot]), "image/ui/quest/quest_tutorial.png");
    }
    engine::Sprite* first = parts.tutorialMarks[0];
    EXPECT_EQ(first->parent(), g->questView);

    g->tutorialStep = 0;
    g->refreshQuest();
    // After the tutorial the pointers are cleared as well as the sprites removed. The loop over
    // the children catches a mark that lost its pointer but stayed in the popup.
    for (engine::Sprite* mark : parts.tutorialMarks) EXPECT_EQ(mark, nullptr);
    for (engine::Node* child : g->questView->children())
        EXPECT_NE(pictureOf(child), "image/ui/quest/quest_tutorial.png");
}

// Holds exactly the price, the lowest amount that must still be accepted. The price is taken first
// and the reward comes after it: 6 - 6 = 0, then 0 + 3 = 3.
TEST_F(QuestScreensTest, FinishNowWithExactlyThePricePaysTheQuestsOwnTopaz) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 0);
    g->cash = 6;
    open(g);
    quest(g, kFinishNowTag);

    // Two separate entries in this order: 6 spent on quest 2001, then 3 received as its reward.
    // The last field is the balance after each step, 0 and then 3.
    EXPECT_THAT(cashHistory(),
                ElementsAre("6::1::2001::insta_quest::0", "3::2::0::quest_reward::3"));
    EXPECT_EQ(g->cash, 3);
    EXPECT_EQ(g->coin, 1500);
    EXPECT_FALSE(shown(g->questView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_TRUE(shown(g->questCompletedView));
    EXPECT_TRUE(shown(g->questCover));
    // The finished quest gives up its slot at once, and the quest at the next index, 7, takes it.
    EXPECT_EQ(g->questList[0], 7);
    EXPECT_EQ(g->cashLabel->string(), "3");
}

// With 5 Topaz against a price of 6 the purchase must stop before anything is taken. The confirm
// popup opens over the quest popup, which stays open beneath it.
TEST_F(QuestScreensTest, FinishNowOneTopazShortOffersTheStoreAndChangesNothing) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 1, kQuest2001, 0);
    g->cash = 5;
    open(g);
    // The quest was put in slot 1, so its tab has to be selected first; finish-now acts on the
    // selected slot.
    g->questCallback(g->questViewParts.tabs[1]);
    quest(g, kFinishNowTag);

    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 200);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Not enough topaz");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "You are out of topaz!\nWould you like to recharge?");
    EXPECT_EQ(g->cash, 5);
    EXPECT_EQ(g->questList[1], kQuest2001);
    EXPECT_THAT(cashHistory(), IsEmpty());
    EXPECT_TRUE(shown(g->questView));
    EXPECT_FALSE(shown(g->questCompletedView));
}

TEST_F(QuestScreensTest, TabsAndFinishNowDoNothingDuringTheTutorial) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    g->tutorialStep = 2;
    // Far more than a price of 6, so a lack of Topaz cannot be the reason that finish-now does
    // nothing.
    g->cash = 100;
    open(g);
    ASSERT_TRUE(shown(g->questView));
    g->questCallback(g->questViewParts.tabs[2]);
    quest(g, kFinishNowTag);
    EXPECT_EQ(g->selectedQuestSlot, 0);
    EXPECT_EQ(g->cash, 100);
    EXPECT_THAT(cashHistory(), IsEmpty());
    // Opening takes the tutorial from step 2 to 3, and the two ignored presses leave it there.
    EXPECT_EQ(g->tutorialStep, 3);
}

// One row of the close test: the tutorial step at the press, the step expected afterwards, and
// whether the popup goes away.
struct CloseCase {
    int step;
    int stepAfter;
    bool closes;
};

class QuestCloseTest : public QuestScreensTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(QuestCloseTest, CloseActsOnlyAtItsTutorialSteps) {
    const CloseCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    open(g);
    // Set after the opening, since opening can itself move the tutorial on and would then spoil
    // the step under test.
    g->tutorialStep = c.step;
    quest(g, kCloseTag);
    EXPECT_EQ(g->tutorialStep, c.stepAfter);
    EXPECT_EQ(shown(g->questView), !c.closes);
    EXPECT_EQ(shown(g->popupCover), !c.closes);
}

// Six steps wait for the close and go up by one. At 4 and 17, each just past such a step, the
// press is ignored, and at 0 the popup closes without starting a tutorial.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuestCloseTest,
    ::testing::Values(CloseCase{3, 4, true}, CloseCase{10, 11, true}, CloseCase{16, 17, true},
                      CloseCase{29, 30, true}, CloseCase{38, 39, true}, CloseCase{44, 45, true},
                      CloseCase{4, 4, false}, CloseCase{17, 17, false}, CloseCase{0, 0, true}),
    [](const auto& info) { return "step_" + std::to_string(info.param.step); });

TEST_F(QuestScreensTest, ClosingShowsTheNewBadgeOnlyWhileAQuestIsNew) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    // Slots 0 to 3 get quests 7 to 10, and just slot 2 is new. It is not the selected one, so the
    // first opening leaves it new.
    for (int slot = 0; slot < 4; ++slot) setSlot(g, slot, 7 + slot, slot == 2 ? 0 : 3);
    open(g);
    // Hidden by hand, so that the badge seen after the close must have been put there by the
    // close.
    g->questNewBadge->setVisible(false);
    quest(g, kCloseTag);
    EXPECT_TRUE(shown(g->questNewBadge));
    EXPECT_EQ(badgePicture(g), "image/ui/cafe/menu_quest_new.png");

    open(g);
    // Selecting the tab marks the last new quest seen, which leaves the close nothing to announce.
    g->questCallback(g->questViewParts.tabs[2]);
    quest(g, kCloseTag);
    EXPECT_FALSE(shown(g->questNewBadge));
}

struct EntranceCase {
    int width;
    int height;
    bool fixed;  // the fixed heights, else the layout's
};

class QuestEntranceTest : public QuestScreensTest,
                          public ::testing::WithParamInterface<EntranceCase> {};

// Follows the popup from below the screen edge to its resting place, once for each screen size,
// and checks that OK stays disabled until the movement is over.
TEST_P(QuestEntranceTest, SlidesUpOvershootsAndSettlesThenEnablesItsOk) {
    const EntranceCase& c = GetParam();
    Game* g = startShop("", c.width, c.height);
    ASSERT_TRUE(g);
    g->initQuestCompletedView();
    engine::Sprite* root = g->questCompletedView;
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->zOrder(), 300);
    EXPECT_FLOAT_EQ(root->contentSize().width, 946);
    EXPECT_FLOAT_EQ(root->contentSize().height, 270);
    // The start is checked in pixels against screenWidth, but the later positions are compared in
    // layout units, where winWidth gives the centre.
    EXPECT_FLOAT_EQ(root->positionInPixels().x, static_cast<float>(g->screenWidth / 2));
    EXPECT_FLOAT_EQ(root->positionInPixels().y, -60);
    EXPECT_FLOAT_EQ(root->scale(), g->uiScale);

    // The quest's one goal already stands at its target, so questCompleteCheck finds it finished
    // and starts the entrance.
    setSlot(g, 0, kQuest2001, 1, 1);
    g->questCompleteCheck();
    engine::MenuItemImage* ok = g->questCompletedViewParts.okButton;
    EXPECT_FALSE(ok->isEnabled());
    // 135 is half the popup's height of 270. The peak y1 lies above the resting y2: 70 then 37
    // with fixed heights, otherwise 135 then 71 times layoutScale.
    const float y1 = c.fixed ? 135 - 65 : 135 * g->layoutScale;
    const float y2 = c.fixed ? 135 - 98 : (135 - 64) * g->layoutScale;
    // Four frames bring the popup to its peak; the next six bring it back down to rest, and only
    // then is OK enabled.
    stepFrames(4);
    EXPECT_NEAR(root->position().y, y1, 0.01);
    EXPECT_FALSE(ok->isEnabled()) << "not while it slides";
    stepFrames(6);
    EXPECT_NEAR(root->position().y, y2, 0.01);
    EXPECT_FLOAT_EQ(root->position().x, static_cast<float>(g->winWidth / 2));
    EXPECT_TRUE(ok->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuestEntranceTest,
    ::testing::Values(EntranceCase{480, 320, true}, EntranceCase{800, 480, true},
                      EntranceCase{1024, 600, true}, EntranceCase{960, 640, false},
                      EntranceCase{1280, 720, false}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Follows one OK press through its effects: the level-up test, the coin report, the two
// achievements, and the next finished quest taking over the popup.
TEST_F(QuestScreensTest, TheCompletionOkReportsAndCompletesTheNextQuest) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    // Slot 1 counts coins, slot 2 is done already and waits behind the popup.
    useQuests(
        g, {makeQuest(2500, {{"photo", 1, 1}}, 0, 500, 50, 3),
            makeQuest(2501, {{"get_coin", 0, 10000}, {"edit", 2, 9}}),
            makeQuest(2502, {{"clean", 0, 1}}, 0, 100, 10, 0), makeQuest(2503, {{"never", 0, 1}})});
    setSlot(g, 0, 0, 3);
    setSlot(g, 1, 1, 1);
    setSlot(g, 2, 2, 1, 1);
    setSlot(g, 3, 3, 0);
    g->achieveData[0] = 9;
    g->cash = 47;
    // Exactly the 50 experience of quest 2500 is missing, so its reward reaches the threshold and
    // the level rises by one.
    g->exp = g->nextLevelExp - 50;
    const int level = g->level;
    g->questCheck("photo", 1, 1);
    EXPECT_EQ(g->cash, 50);
    // Lets the entrance finish, which is what enables OK. The Java record is then cleared, so the
    // setData found later comes from the press.
    stepSeconds(0.5);
    java.clear();

    g->questCallback(g->questCompletedViewParts.okButton);

    EXPECT_EQ(g->level, level + 1) << "the level-up test runs on the OK";
    EXPECT_THAT(methods(), ::testing::Contains("setData"));
    // Quest 2502 also carries 100 coins, but the count stands at 500: just the acknowledged quest
    // has been reported so far.
    EXPECT_EQ(g->sub1_Goal[0], 500) << "the quest's coins reported";
    EXPECT_EQ(g->achieveData[0], 10);
    EXPECT_EQ(g->achieves->at(23)->state, 2) << "ten quests cleared";
    EXPECT_EQ(g->achieves->at(49)->state, 2) << "Topaz paid, so the Topaz held is checked";
    // The next held-back quest completes at once.
    EXPECT_TRUE(shown(g->questCompletedView));
    EXPECT_EQ(g->completedQuest->id, 2502);
    EXPECT_EQ(g->questCompletedViewParts.titleLabel->string(), "title 2502");
}

TEST_F(QuestScreensTest, AQuestWithoutTopazLeavesTheTopazAchievementAlone) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    useQuests(
        g, {makeQuest(2600, {{"clean", 0, 1}}, 0, 100, 10, 0), makeQuest(2601, {{"never", 0, 1}})});
    for (int slot = 0; slot < 4; ++slot) setSlot(g, slot, slot == 0 ? 0 : 1, 3);
    // Already above the 50 Topaz that completed achievement 49 in the test before. Its state stays
    // 0 because a quest paying no Topaz does not trigger that check.
    g->cash = 60;
    g->questCheck("clean", 0, 1);
    stepSeconds(0.5);
    g->questCallback(g->questCompletedViewParts.okButton);
    EXPECT_EQ(g->achieves->at(49)->state, 0);
    EXPECT_EQ(g->achieveData[0], 1);
    EXPECT_FALSE(shown(g->questCompletedView));
    EXPECT_FALSE(shown(g->questCover));
}

TEST_F(QuestScreensTest, DuringTheTutorialTheCompletionOkOnlyMovesTheTutorialOn) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 1, 1);
    g->questCompleteCheck();
    stepSeconds(0.5);
    // Set after the completion has been shown, so that just the OK press runs under the tutorial.
    // Step 8 becomes 9.
    g->tutorialStep = 8;
    g->exp = g->nextLevelExp;
    const int level = g->level;
    java.clear();

    g->questCallback(g->questCompletedViewParts.okButton);

    EXPECT_EQ(g->tutorialStep, 9);
    EXPECT_EQ(g->level, level + 1);
    // The count of cleared quests stays 0 although a quest was completed, while the level-up test
    // still runs.
    EXPECT_EQ(g->achieveData[0], 0);
    EXPECT_THAT(cashHistory(), IsEmpty());
    EXPECT_FALSE(shown(g->questCompletedView));
}

}  // namespace
