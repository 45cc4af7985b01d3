// Topaz history records: the words and types Java's history keeps.
#include "app/cash_history.h"

#include <gtest/gtest.h>

namespace {

// Type 2 goes with level_up and the three reward words, type 1 with every other row. A new reason
// needs both its word and its type here.
TEST(CashHistory, ReasonWordsAndTypes) {
    struct Case {
        CashReason reason;
        const char* word;
        int type;
    };
    const Case cases[] = {
        {CashReason::LevelUp, "level_up", 2},
        {CashReason::QuestReward, "quest_reward", 2},
        {CashReason::InstaQuest, "insta_quest", 1},
        {CashReason::ContestReward, "contest_reward", 2},
        {CashReason::InstaContest, "insta_contest", 1},
        {CashReason::Floor, "floor", 1},
        {CashReason::Wall, "wall", 1},
        {CashReason::WallDeco, "wall_deco", 1},
        {CashReason::Door, "door", 1},
        {CashReason::Vending, "vending", 1},
        {CashReason::Item, "item", 1},
        {CashReason::Expand, "expand", 1},
        {CashReason::Coin, "coin", 1},
        {CashReason::DefenseCoupon, "defense_coupon", 1},
        {CashReason::Storage, "storage", 1},
        {CashReason::Cook, "cook", 1},
        {CashReason::InstaCook, "insta_cook", 1},
        {CashReason::Restore, "restore", 1},
        {CashReason::InstaSell, "insta_sell", 1},
        {CashReason::InstaVending, "insta_vending", 1},
        {CashReason::InstaAlba, "insta_alba", 1},
        {CashReason::Employ, "employ", 1},
        {CashReason::Lotto, "lotto", 1},
        {CashReason::LottoReward, "lotto_reward", 2},
    };
    for (const Case& c : cases) {
        // STREQ compares the characters, not the pointers. The spelling matters because the word
        // becomes a field of the record string.
        EXPECT_STREQ(cashReasonWord(c.reason), c.word);
        EXPECT_EQ(cashReasonType(c.reason), c.type) << c.word;
    }
}

// A record joins five fields with "::": amount, type, item, word and balance. The type is not
// passed in but follows from the reason, so QuestReward puts the 2 after the 5. The amount stays
// positive when Topaz is spent, as the lottery's 1 shows.
TEST(CashHistory, RecordFields) {
    // a lottery spin: one Topaz spent, nothing bought, 99 left
    EXPECT_EQ(cashHistoryRecord(CashReason::Lotto, 1, 0, 99), "1::1::0::lotto::99");
    EXPECT_EQ(cashHistoryRecord(CashReason::QuestReward, 5, 10003, 1204),
              "5::2::10003::quest_reward::1204");
}

}  // namespace
