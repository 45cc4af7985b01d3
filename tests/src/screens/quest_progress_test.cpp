// The quests in hand: what a report counts, what a completion pays and where the slots go,
// which quest is drawn next, and when a completion waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "quest_kit.h"
#include "save/shop_reader.h"

namespace {

using screens_test::badgePicture;
using screens_test::GoalSpec;
using screens_test::makeQuest;
using screens_test::shown;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The first marks a newly drawn quest, the second a goal that has just been filled.
constexpr const char* kBadgeNew = "image/ui/cafe/menu_quest_new.png";
constexpr const char* kBadgeInProgress = "image/ui/cafe/menu_quest_ing.png";
// Entry 6 of the built-in catalogue: quest 2001, one photo, 500 coins, 50 exp and 3 Topaz.
constexpr int kQuest2001 = 6;
// The last entry of the built-in catalogue; the draw after it goes back to 7, not to 0.
constexpr int kLastEntry = 55;

// Copies a slot array into a vector so that the matchers print and compare it whole. The reference
// parameter accepts just arrays of exactly kQuestSlotCount values.
std::vector<int> slots(const int (&values)[Game::kQuestSlotCount]) {
    return {std::begin(values), std::end(values)};
}

class QuestProgressTest : public screens_test::QuestFixture {
  protected:
    // Entries 0 to 6 are never in hand here; the cycle starts at 7.
    static std::vector<engine::RefPtr<Quest>> withFillers(
        std::vector<engine::RefPtr<Quest>> cycled) {
        std::vector<engine::RefPtr<Quest>> all;
        // Seven fillers take entries 0 to 6, so the first quest passed in becomes entry 7. Their
        // goal "never" is a key that these tests do not report.
        for (int i = 0; i < 7; ++i) all.push_back(makeQuest(900 + i, {{"never", 0, 1}}));
        all.insert(all.end(), cycled.begin(), cycled.end());
        return all;
    }
};

// One report to a quest in slot 0. In these rows status 0 is a new quest that has not been looked
// at, 3 one that has been seen, and 1 one in progress.
struct HookCase {
    const char* name;
    GoalSpec goal;
    int status;
    int before;
    std::string key;
    int id;
    int amount;
    int progress;
    int statusAfter;
    bool badge;  // the in-progress badge, with the badge's children gone
    int tutorialStep = 0;
};

class QuestHookTest : public QuestProgressTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(QuestHookTest, CountsOnlyMatchingGoalsOfShownQuests) {
    const HookCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    // A second goal that is never met keeps the quest from completing.
    useQuests(g, withFillers({makeQuest(2100, {c.goal, {"edit", 2, 99}}),
                              makeQuest(2101, {{"never", 0, 1}})}));
    // Entry 7 is the quest under test.
    setSlot(g, 0, 7, c.status, c.before);
    // The other slots hold the quest whose goal is not reported, so the badge can change through
    // slot 0 alone.
    for (int slot = 1; slot < 4; ++slot) setSlot(g, slot, 8, 1);
    g->tutorialStep = c.tutorialStep;
    // An empty badge with one child lets both effects be seen: the picture set and the children
    // removed.
    g->questNewBadge->setTexture(nullptr);
    g->questNewBadge->addChild(engine::Sprite::create().get());

    g->questCheck(c.key, c.id, c.amount);

    EXPECT_EQ(g->sub1_Goal[0], c.progress);
    EXPECT_EQ(g->questStatus[0], c.statusAfter);
    EXPECT_EQ(badgePicture(g), c.badge ? kBadgeInProgress : "");
    EXPECT_EQ(g->questNewBadge->children().empty(), c.badge);
    EXPECT_EQ(g->questList[0], 7) << "nothing completed";
    // No slot is left waiting to complete, even where the first goal is full, because the second
    // one is still open.
    EXPECT_EQ(g->completeQuestSlot, -1);
}

// A matching report moves status 3 to 1 even with amount 0; a wrong key or id leaves it at 3. For
// "install" 50018 counts as 50004 and 50024 as 50010, but "pickup" knows just the first pair. The
// sum stops at the count, and 999 plus INT_MAX must not overflow on the way. The badge comes when
// the count is reached, 2 to 3, and not when it is already full.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuestHookTest,
    ::testing::Values(
        HookCase{"new_quest_counts_nothing", {"clean", 0, 3}, 0, 0, "clean", 0, 1, 0, 0, false},
        HookCase{"amount_0_only_starts_it", {"clean", 0, 3}, 3, 0, "clean", 0, 0, 0, 1, false},
        HookCase{"seen_quest_counts", {"clean", 0, 3}, 3, 0, "clean", 0, 1, 1, 1, false},
        HookCase{"other_key", {"clean", 0, 3}, 3, 0, "get_gift", 0, 1, 0, 3, false},
        HookCase{"other_id", {"cook_cake", 5, 3}, 3, 0, "cook_cake", 4, 1, 0, 3, false},
        HookCase{"exact_id", {"cook_cake", 5, 3}, 3, 0, "cook_cake", 5, 1, 1, 1, false},
        HookCase{
            "target_0_wants_id_0", {"get_coin", 0, 1000}, 3, 0, "get_coin", 7, 100, 0, 3, false},
        HookCase{"coins_add_up", {"get_coin", 0, 1000}, 1, 100, "get_coin", 0, 250, 350, 1, false},
        HookCase{
            "pickup_50018_is_50004", {"pickup", 50004, 2}, 3, 0, "pickup", 50018, 1, 1, 1, false},
        HookCase{"install_50018_is_50004",
                 {"install", 50004, 2},
                 3,
                 0,
                 "install",
                 50018,
                 1,
                 1,
                 1,
                 false},
        HookCase{"install_50024_is_50010",
                 {"install", 50010, 2},
                 3,
                 0,
                 "install",
                 50024,
                 1,
                 1,
                 1,
                 false},
        HookCase{"pickup_50024_stays", {"pickup", 50010, 2}, 3, 0, "pickup", 50024, 1, 0, 3, false},
        HookCase{"variant_never_counts_as_itself",
                 {"install", 50018, 2},
                 3,
                 0,
                 "install",
                 50018,
                 1,
                 0,
                 3,
                 false},
        HookCase{"capped_at_the_count",
                 {"get_coin", 0, 1000},
                 1,
                 900,
                 "get_coin",
                 0,
                 5000,
                 1000,
                 1,
                 true},
        HookCase{"huge_amount_capped",
                 {"get_coin", 0, 1000},
                 1,
                 999,
                 "get_coin",
                 0,
                 INT_MAX,
                 1000,
                 1,
                 true},
        HookCase{"crossing_the_count_badges", {"clean", 0, 3}, 1, 2, "clean", 0, 1, 3, 1, true},
        HookCase{"full_goal_again_no_badge", {"clean", 0, 3}, 1, 3, "clean", 0, 1, 3, 1, false},
        HookCase{"tutorial_counts_nothing", {"clean", 0, 3}, 3, 0, "clean", 0, 1, 0, 3, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// One report fills the goal of slot 0 and runs the whole completion: the pay, the Topaz record,
// the slots moving up, the new draw and the popup.
TEST_F(QuestProgressTest, CompletionPaysAndMovesTheSlotsUp) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 3);
    // Slots 1 to 3 differ in status, progress and cycles, so a field that did not move along with
    // its entry would show.
    setSlot(g, 1, 8, 1, 1, 0, 0, 2);
    setSlot(g, 2, 9, 3, 0, 0, 0, 1);
    setSlot(g, 3, 10, 0);
    g->exp = 0;
    g->coin = 1000;
    g->cash = 5;

    g->questCheck("photo", 1, 1);

    EXPECT_EQ(g->exp, 50);
    EXPECT_EQ(g->coin, 1500);
    EXPECT_EQ(g->cash, 8);
    // The record starts with the 3 Topaz paid and ends with the balance after them, 5 + 3 = 8;
    // 2001 is the quest's id and not its entry number.
    EXPECT_THAT(cashHistory(), ElementsAre("3::2::2001::quest_reward::8"));
    // Entry 6 leaves, the others move up one place, and the draw goes on after the last slot's 10,
    // giving 11.
    EXPECT_THAT(slots(g->questList), ElementsAre(8, 9, 10, 11));
    EXPECT_THAT(slots(g->questStatus), ElementsAre(1, 3, 0, 0));
    EXPECT_THAT(slots(g->sub1_Goal), ElementsAre(1, 0, 0, 0));
    // The newest quest keeps the cycle count of the slot it was drawn into.
    EXPECT_THAT(slots(g->repeatCnt), ElementsAre(2, 1, 0, 0));
    EXPECT_TRUE(shown(g->questCover));
    EXPECT_TRUE(shown(g->questCompletedView));
    EXPECT_EQ(g->questCompletedViewParts.titleLabel->string(), g->quests->at(kQuest2001)->title);
    EXPECT_EQ(g->questCompletedViewParts.expLabel->string(), "50");
    EXPECT_EQ(g->questCompletedViewParts.coinLabel->string(), "500");
    EXPECT_EQ(g->questCompletedViewParts.topazLabel->string(), "3");
    EXPECT_TRUE(shown(g->questCompletedViewParts.topazIcon));
    // The draw brought in a new quest, so this badge is the one that stays.
    EXPECT_EQ(badgePicture(g), kBadgeNew);
    EXPECT_TRUE(shown(g->questNewBadge));
    EXPECT_EQ(g->completeQuestSlot, -1);
    // The quest has left the slots by now; completedQuest keeps it for the popup.
    EXPECT_EQ(g->completedQuest.get(), g->quests->at(kQuest2001));
    EXPECT_EQ(g->coinLabel->string(), "1,500");
}

TEST_F(QuestProgressTest, EachCycleAddsHalfTheBaseExperience) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    for (int cycles : {0, 1, 2}) {
        SCOPED_TRACE(cycles);
        // The popup of the round before would hold back the next completion.
        g->questCover->setVisible(false);
        // The goal already stands at its count, so questCompleteCheck completes the quest without
        // a report.
        setSlot(g, 0, kQuest2001, 1, 1, 0, 0, cycles);
        g->exp = 0;
        g->questCompleteCheck();
        // The base of 50 grows by 25 for each cycle: 50, 75, 100.
        EXPECT_EQ(g->exp, 50 + 25 * cycles);
        EXPECT_EQ(g->questCompletedViewParts.expLabel->string(), std::to_string(g->exp));
    }
}

TEST_F(QuestProgressTest, ADamagedCycleCountLeavesTheExperienceAtItsLargest) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    // With INT_MAX cycles the bonus is far beyond what an int can hold, so the pay and the sum
    // with the 100 already there have to be limited and not wrap round to a negative number.
    setSlot(g, 0, kQuest2001, 1, 1, 0, 0, INT_MAX);
    g->exp = 100;
    g->questCompleteCheck();
    EXPECT_EQ(g->exp, INT_MAX);
}

// The search starts behind the entry in the last slot. From 55 it wraps to 7, and the new quest
// gets that slot's cycle count plus one, 2 + 1 = 3, while the old count moves up with entry 55.
TEST_F(QuestProgressTest, AfterTheLastEntryTheOfferWrapsAndCountsACycle) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 1, 1);
    setSlot(g, 1, 20);
    setSlot(g, 2, 30);
    setSlot(g, 3, kLastEntry, 3, 0, 0, 0, 2);
    g->questCompleteCheck();
    EXPECT_THAT(slots(g->questList), ElementsAre(20, 30, kLastEntry, 7));
    EXPECT_THAT(slots(g->repeatCnt), ElementsAre(0, 0, 2, 3));
}

// One draw, described by what is in hand, the level and the contests.
struct DrawCase {
    const char* name;
    int held[3];  // slots 1 to 3 before the completion; slot 3 is where the draw starts
    int level;
    bool fifthStagesOpen;
    int drawn;
    // How much the new slot's cycle count grows; it starts at 0 here, so it is also the count
    // expected.
    int wraps;
};

class QuestDrawTest : public QuestProgressTest, public ::testing::WithParamInterface<DrawCase> {};

// Entries 7 and 8 plain, 9 from level 5, 10 with a contest goal, 11 plain.
TEST_P(QuestDrawTest, SkipsHeldTooHighAndContestQuests) {
    const DrawCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    useQuests(g,
              withFillers({makeQuest(2200, {{"clean", 0, 1}}), makeQuest(2201, {{"clean", 0, 1}}),
                           makeQuest(2202, {{"clean", 0, 1}}, 5),
                           makeQuest(2203, {{"clean", 0, 1}, {"contest", 0, 1}}),
                           makeQuest(2204, {{"clean", 0, 1}})}));
    g->level = c.level;
    // The contest quest is left out just when all four of these stages are open. The rows with
    // false open one of them, which must not be enough.
    for (size_t stage : {4u, 10u, 16u, 22u})
        g->contests->at(stage)->state = c.fifthStagesOpen ? 1 : 0;
    // The stages but one open are not enough.
    if (!c.fifthStagesOpen) g->contests->at(4)->state = 1;
    // The quest to complete is a filler, so the draw cannot meet it again in the cycle from 7 on.
    setSlot(g, 0, 0, 1, 1);
    for (int slot = 1; slot < 4; ++slot) setSlot(g, slot, c.held[slot - 1]);

    // Called directly, so no report and no check of the goals comes before the draw.
    g->completeQuest(0, 0);

    EXPECT_THAT(slots(g->questList), ElementsAre(c.held[0], c.held[1], c.held[2], c.drawn));
    EXPECT_EQ(g->repeatCnt[3], c.wraps);
    EXPECT_EQ(g->questStatus[3], 0);
}

// With 8, 2 and 7 in hand at level 3 the search starts after 7: 8 is held, 9 wants level 5, so 10
// is drawn, or 11 once the contests rule out 10. With 7, 8 and 11 in hand it wraps, finds nothing
// that passes, and takes 9 as the first one not in hand, still counted as a wrap.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuestDrawTest,
    ::testing::Values(DrawCase{"next_entry", {1, 2, 7}, 3, false, 8, 0},
                      DrawCase{"held_and_too_high_skipped", {8, 2, 7}, 3, false, 10, 0},
                      DrawCase{"contest_skipped_once_fifth_stages_open", {8, 2, 7}, 3, true, 11, 0},
                      DrawCase{"level_reached", {8, 2, 7}, 5, true, 9, 0},
                      DrawCase{"wraps_to_7", {1, 2, 11}, 3, false, 7, 1},
                      DrawCase{"wraps_past_a_held_7", {7, 2, 11}, 3, false, 8, 1},
                      // No entry passes: the first one not in hand, whatever its level.
                      DrawCase{"none_passes_takes_first_not_held", {8, 11, 7}, 3, true, 9, 0},
                      DrawCase{"none_passes_after_a_wrap", {7, 8, 11}, 3, true, 9, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestProgressTest, AQuestMovedUpIsNotCountedInTheSameReport) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    useQuests(g,
              withFillers({makeQuest(2300, {{"clean", 0, 1}}), makeQuest(2301, {{"clean", 0, 1}}),
                           makeQuest(2302, {{"clean", 0, 1}}), makeQuest(2303, {{"never", 0, 1}}),
                           makeQuest(2304, {{"never", 0, 1}})}));
    // Entries 7 to 10, all in progress; the first three want the same single "clean".
    for (int slot = 0; slot < 4; ++slot) setSlot(g, slot, 7 + slot, 1);

    // Slot 0 completes and everything moves up while the report is still going through the slots.
    // Entry 8 lands in slot 0, which is already done, so it is not counted; slot 1 now holds 9,
    // which is.
    g->questCheck("clean", 0, 1);

    EXPECT_THAT(slots(g->questList), ElementsAre(8, 9, 10, 11));
    // The one two slots further counted, and waits behind the popup.
    EXPECT_THAT(slots(g->sub1_Goal), ElementsAre(0, 1, 0, 0));
    // Entry 9 is full as well, but the popup still belongs to the first quest.
    EXPECT_EQ(g->completedQuest->id, 2300);
}

TEST_F(QuestProgressTest, CompletionWaitsInAFriendsShopAndBehindThePopup) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 3);
    // More than any goal asks for, so this quest is ready to complete as soon as it is checked.
    setSlot(g, 1, 8, 1, 99, 99, 99);
    setSlot(g, 2, 20, 0);
    setSlot(g, 3, 30, 0);
    g->isFriendCafe = true;
    // The goal fills up during the visit, but the completion and its pay are put off.
    g->questCheck("photo", 1, 1);
    EXPECT_EQ(g->sub1_Goal[0], 1) << "progress counts while visiting";
    EXPECT_EQ(g->questList[0], kQuest2001);
    EXPECT_FALSE(shown(g->questCover));

    g->isFriendCafe = false;
    // The cover alone is enough to hold a completion back, without a popup on it.
    g->questCover->setVisible(true);
    g->questCheck("photo", 1, 1);
    g->questCompleteCheck();
    EXPECT_EQ(g->questList[0], kQuest2001) << "held back behind a popup";
    // Nothing has been paid while the completion was waiting.
    EXPECT_THAT(cashHistory(), IsEmpty());

    g->questCover->setVisible(false);
    g->questCompleteCheck();
    EXPECT_THAT(slots(g->questList), ElementsAre(8, 20, 30, 31)) << "one completion per call";
    // The call before raised the cover again, so this one does nothing although entry 8 is ready.
    g->questCompleteCheck();
    EXPECT_EQ(g->questList[0], 8) << "the next waits for the popup to close";
    g->questCover->setVisible(false);
    g->questCompleteCheck();
    // Entries 32 and 33 want levels 6 and 8.
    EXPECT_THAT(slots(g->questList), ElementsAre(20, 30, 31, 34));
    // The second completion adds no line to the Topaz history.
    EXPECT_THAT(cashHistory(), ElementsAre("3::2::2001::quest_reward::8"));
}

TEST_F(QuestProgressTest, TheSlotsSurviveASaveAndALoad) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setSlot(g, 0, kQuest2001, 3);
    setSlot(g, 1, 8, 1, 1, 2, 0, 4);
    setSlot(g, 2, kLastEntry, 3, 0, 0, 0, 1);
    setSlot(g, 3, 12, 1, 0, 0, 3, 1);
    // Completes slot 0 before the save, so the saved text has to hold the slots as they stand
    // after moving up, with the newly drawn quest among them.
    g->questCheck("photo", 1, 1);
    g->saveData();
    const std::vector<std::string> texts = savedTexts();
    ASSERT_FALSE(texts.empty());

    // A new game that has not started a shop, so whatever its slots hold afterwards was read from
    // the last save text.
    Game loaded;
    readShopRecords(loaded, texts.back());
    // The slot arrays have the same type, so one loop over pointers to members compares each of
    // them with the game that was saved.
    for (auto field : {&Game::questList, &Game::questStatus, &Game::sub1_Goal, &Game::sub2_Goal,
                       &Game::sub3_Goal, &Game::repeatCnt})
        EXPECT_THAT(slots(loaded.*field), ElementsAreArray(slots(g->*field)));
    // Checks the entries against fixed numbers too, as two games that were wrong in the same way
    // would still agree.
    EXPECT_THAT(slots(loaded.questList), ElementsAre(8, kLastEntry, 12, 13));
}

}  // namespace
