// Topaz history records.
#include "app/cash_history.h"

// The returned words are string literals, so the caller never frees them. The switch has no
// default, which lets a compiler that checks enum switches point out a CashReason added without a
// word. Such a value, or one outside the enum, falls through to "" and leaves the reason field of
// the record empty.
const char* cashReasonWord(CashReason reason) {
    switch (reason) {
        case CashReason::LevelUp:
            return "level_up";
        case CashReason::QuestReward:
            return "quest_reward";
        case CashReason::InstaQuest:
            return "insta_quest";
        case CashReason::ContestReward:
            return "contest_reward";
        case CashReason::InstaContest:
            return "insta_contest";
        case CashReason::Floor:
            return "floor";
        case CashReason::Wall:
            return "wall";
        case CashReason::WallDeco:
            return "wall_deco";
        case CashReason::Door:
            return "door";
        case CashReason::Vending:
            return "vending";
        case CashReason::Item:
            return "item";
        case CashReason::Expand:
            return "expand";
        case CashReason::Coin:
            return "coin";
        case CashReason::DefenseCoupon:
            return "defense_coupon";
        case CashReason::Storage:
            return "storage";
        case CashReason::Cook:
            return "cook";
        case CashReason::InstaCook:
            return "insta_cook";
        case CashReason::Restore:
            return "restore";
        case CashReason::InstaSell:
            return "insta_sell";
        case CashReason::InstaVending:
            return "insta_vending";
        case CashReason::InstaAlba:
            return "insta_alba";
        case CashReason::Employ:
            return "employ";
        case CashReason::Lotto:
            return "lotto";
        case CashReason::LottoReward:
            return "lotto_reward";
    }
    return "";
}

// Only the four rewards are named, so a new CashReason counts as spent until it is listed here.
int cashReasonType(CashReason reason) {
    switch (reason) {
        case CashReason::LevelUp:
        case CashReason::QuestReward:
        case CashReason::ContestReward:
        case CashReason::LottoReward:
            return kCashGained;
        default:
            return kCashSpent;
    }
}

// The amount is written as passed; whether Topaz came or went is read from the type field. For
// example (LevelUp, 2, 7, 30) gives "2::2::7::level_up::30". Numbers and reason words hold no
// "::", so a record always splits into five fields.
std::string cashHistoryRecord(CashReason reason, int amount, int id, int balance) {
    return std::to_string(amount) + "::" + std::to_string(cashReasonType(reason)) +
           "::" + std::to_string(id) + "::" + cashReasonWord(reason) +
           "::" + std::to_string(balance);
}
