// The Topaz history record Java keeps for every Topaz the player spends or gains.
// Code where Topaz moves builds the record here and sends it with java_cashHistory.
#pragma once

#include <string>

enum class CashReason {
    LevelUp,
    QuestReward,
    InstaQuest,
    ContestReward,
    InstaContest,
    Floor,
    Wall,
    WallDeco,
    Door,
    Vending,
    Item,
    Expand,
    Coin,
    DefenseCoupon,
    Storage,
    Cook,
    InstaCook,
    Restore,
    InstaSell,
    InstaVending,
    InstaAlba,
    Employ,
    Lotto,
    LottoReward,
};

inline constexpr int kCashSpent = 1;
inline constexpr int kCashGained = 2;

// The reason's word in the record, e.g. "level_up".
const char* cashReasonWord(CashReason reason);

// kCashGained for rewards, kCashSpent for everything the player pays for.
int cashReasonType(CashReason reason);

// "amount::type::id::reason::balance"; balance is the player's Topaz after the move.
std::string cashHistoryRecord(CashReason reason, int amount, int id, int balance);
