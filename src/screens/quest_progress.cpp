// The four quests in hand: progress from the events the whole game reports, completion with
// its rewards, and the choice of the next quest on offer.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cash_history.h"
#include "app/game.h"
#include "bridge/java_requests.h"
#include "engine/scene/color_layer.h"
#include "save/save_data.h"

namespace {

// Entries before this one are the tutorial's and quest 2001, offered once; the offer cycles
// through the rest.
constexpr int kFirstCycledQuest = 7;
// A quest with a contest goal is no longer offered once every contest's fifth stage is open.
constexpr size_t kFifthStages[] = {4, 10, 16, 22};
constexpr const char* kBadgeInProgress = "image/ui/cafe/menu_quest_ing.png";
constexpr const char* kBadgeNew = "image/ui/cafe/menu_quest_new.png";

// Variant stands count for the stands their goals were written for.
int baseStandId(const std::string& key, int id) {
    if ((key == "pickup" || key == "install") && id == 50018) return 50004;
    if (key == "install" && id == 50024) return 50010;
    return id;
}

struct Goal {
    const std::string& key;
    int target;
    int count;
    int& progress;
};

std::array<Goal, 3> goalsOf(Game& game, const Quest& quest, int slot) {
    return {Goal{quest.goal1Key, quest.goal1Target, quest.goal1Count, game.sub1_Goal[slot]},
            Goal{quest.goal2Key, quest.goal2Target, quest.goal2Count, game.sub2_Goal[slot]},
            Goal{quest.goal3Key, quest.goal3Target, quest.goal3Count, game.sub3_Goal[slot]}};
}

// An empty goal has count 0 and is met from the start.
bool allGoalsMet(Game& game, const Quest& quest, int slot) {
    const auto goals = goalsOf(game, quest, slot);
    return std::all_of(goals.begin(), goals.end(),
                       [](const Goal& goal) { return goal.progress >= goal.count; });
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

bool fifthStagesOpen(const Game& game) {
    if (!game.contests) return false;
    return std::all_of(std::begin(kFifthStages), std::end(kFifthStages), [&](size_t i) {
        const Contest* stage = game.contests->at(i);
        return stage && stage->state >= 1;
    });
}

bool hasContestGoal(const Quest& quest) {
    return quest.goal1Key == "contest" || quest.goal2Key == "contest" ||
           quest.goal3Key == "contest";
}

bool heldInEarlierSlots(const Game& game, int entry) {
    return std::find(game.questList, game.questList + Game::kQuestSlotCount - 1, entry) !=
           game.questList + Game::kQuestSlotCount - 1;
}

// Walks the offer from `from`: the entry after it, wrapping from the last entry to the first
// cycled one. Each entry is looked at once at most, so any catalogue ends the walk; the wraps
// taken up to the entry found are counted into `wraps`.
template <typename Accept>
int walkOffer(int from, int count, int& wraps, Accept accept) {
    std::vector<bool> seen(static_cast<size_t>(count), false);
    int entry = from;
    int taken = 0;
    while (true) {
        if (entry >= count - 1 || entry < -1) {
            entry = kFirstCycledQuest;
            ++taken;
        } else {
            ++entry;
        }
        if (seen[static_cast<size_t>(entry)]) return -1;
        seen[static_cast<size_t>(entry)] = true;
        if (accept(entry)) {
            wraps += taken;
            return entry;
        }
    }
}

}  // namespace

Quest* Game::questInSlot(int slot) const {
    if (!quests || slot < 0 || slot >= kQuestSlotCount || questList[slot] < 0) return nullptr;
    return quests->at(static_cast<size_t>(questList[slot]));
}

int Game::questExpReward(const Quest& quest, int cycles) {
    const double reward = quest.exp + quest.exp * 0.5 * cycles;
    // A cycle count from a damaged save must not overflow the conversion.
    return static_cast<int>(
        std::clamp(reward, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void Game::questCheck(const std::string& key, int id, int amount) {
    if (tutorialStep > 0) return;
    id = baseStandId(key, id);
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        if (questStatus[slot] == 0) continue;
        completeQuestSlot = -1;
        Quest* quest = questInSlot(slot);
        if (!quest) continue;
        for (const Goal& goal : goalsOf(*this, *quest, slot)) {
            if (goal.key.empty() || goal.key != key || goal.target != id) continue;
            completeQuestSlot = slot;
            questStatus[slot] = 1;
            const int before = goal.progress;
            const int64_t now = static_cast<int64_t>(before) + amount;
            // The badge tells once that a goal has just been reached.
            if (now >= goal.count && before != goal.count) setQuestBadge(kBadgeInProgress);
            goal.progress = static_cast<int>(std::min<int64_t>(now, goal.count));
        }
        // The quest that moves into this slot waits for the next report.
        if (completeQuestSlot >= 0 && !isFriendCafe && !isShown(questCover) &&
            allGoalsMet(*this, *quest, slot))
            completeQuest(slot, quest->id);
    }
    completeQuestSlot = -1;
}

void Game::questCompleteCheck() {
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        Quest* quest = questInSlot(slot);
        if (!quest || questStatus[slot] == 0 || isShown(questCover)) continue;
        if (allGoalsMet(*this, *quest, slot)) completeQuest(slot, quest->id);
    }
}

void Game::completeQuest(int slot, int rewardRecordId) {
    Quest* quest = questInSlot(slot);
    if (!quest) return;
    completeQuestSlot = slot;
    // Its follow-ups are paid when the popup closes, after the slots have moved on.
    completedQuest = quest;
    const int reward = questExpReward(*quest, repeatCnt[slot]);
    showQuestCompleted(*quest, reward, true);

    creditFigure(exp, reward);
    creditCoins(coin, quest->coin);
    if (quest->topaz > 0) {
        creditTopaz(cash, quest->topaz);
        java_cashHistory(
            cashHistoryRecord(CashReason::QuestReward, quest->topaz, rewardRecordId, cash));
    }
    setCoinAndCash();

    moveQuestsUp(slot);
    drawNextQuest();
    completeQuestSlot = -1;
    setQuestBadge(kBadgeNew);
}

void Game::moveQuestsUp(int slot) {
    for (int t = std::max(slot, 0); t < kQuestSlotCount - 1; ++t) {
        questList[t] = questList[t + 1];
        questStatus[t] = questStatus[t + 1];
        sub1_Goal[t] = sub1_Goal[t + 1];
        sub2_Goal[t] = sub2_Goal[t + 1];
        sub3_Goal[t] = sub3_Goal[t + 1];
        repeatCnt[t] = repeatCnt[t + 1];
    }
}

void Game::drawNextQuest() {
    constexpr int kLast = kQuestSlotCount - 1;
    const int count = quests ? static_cast<int>(quests->count()) : 0;
    if (count <= kFirstCycledQuest) return;
    const int from = questList[kLast];
    const bool contestsDone = fifthStagesOpen(*this);
    int entry = walkOffer(from, count, repeatCnt[kLast], [&](int c) {
        const Quest* quest = quests->at(static_cast<size_t>(c));
        return quest && level >= quest->level && !(contestsDone && hasContestGoal(*quest)) &&
               !heldInEarlierSlots(*this, c);
    });
    // No entry passes the level and contest tests: any quest not in hand will do.
    if (entry < 0)
        entry = walkOffer(from, count, repeatCnt[kLast],
                          [&](int c) { return !heldInEarlierSlots(*this, c); });
    if (entry < 0) entry = from;
    putQuestInLastSlot(entry);
}

void Game::putQuestInLastSlot(int index) {
    constexpr int kLast = kQuestSlotCount - 1;
    questList[kLast] = index;
    questStatus[kLast] = 0;
    sub1_Goal[kLast] = 0;
    sub2_Goal[kLast] = 0;
    sub3_Goal[kLast] = 0;
}
