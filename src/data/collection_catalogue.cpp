// The 24 collection pieces and the rewards for their six sets of four, fixed in the game.
// The piece at position p has id 10000 + p and belongs to the set at position p / 4.
#include <array>
#include <string>

#include "app/game.h"
#include "data/collection.h"

namespace {

// Builds the piece list and the reward list from constant tables, taking Korean texts when the
// language is "ko" and English ones otherwise. Both builders find the set name by position in one
// shared table, so a piece and its reward carry the same name. The language has to be settled
// before they run, because the chosen texts are copied into the records and do not follow a later
// change. Each call installs a new list whose counts start at 0.
constexpr int kPiecesPerSet = 4;

struct SetName {
    const char* ko;
    const char* en;
};

// The English name of the first set has a typographic apostrophe.
constexpr std::array<SetName, 6> kSetNames = {{
    {"셰프도구", "Chef\u2019s kits"},
    {"요리재료", "Ingredients"},
    {"요리도구", "Kitchen utensils"},
    {"신선과일", "Fresh fruits"},
    {"식용식물", "Consumable plants"},
    {"향신료", "Spices"},
}};

struct PieceRow {
    int id;
    // Equals the row's position modulo kPiecesPerSet.
    int slot;
    // The id of the reward row, 20000 + position / kPiecesPerSet. It is written out in the table,
    // so a moved row needs it changed by hand.
    int set;
    const char* nameKo;
    const char* nameEn;
    const char* icon;
    // The four weights of a set add up to 100: 30 + 30 + 30 + 10.
    int weight;
};

constexpr std::array<PieceRow, 24> kPieceRows = {{
    {10000, 0, 20000, "제빵가운", "Bakery Gown", "collection_coll_01", 30},
    {10001, 1, 20000, "제빵모자", "Bakery Cap", "collection_coll_02", 30},
    {10002, 2, 20000, "제빵앞치마", "Bakery Apron", "collection_coll_03", 30},
    {10003, 3, 20000, "오븐장갑", "Oven Glove", "collection_coll_04", 10},
    {10004, 0, 20001, "밀가루", "Flour", "collection_coll_05", 30},
    {10005, 1, 20001, "베이킹파우더", "Baking Powder", "collection_coll_06", 30},
    {10006, 2, 20001, "생크림", "Whipping Cream", "collection_coll_07", 30},
    {10007, 3, 20001, "계란", "Egg", "collection_coll_08", 10},
    {10008, 0, 20002, "밀대", "Roller", "collection_coll_09", 30},
    {10009, 1, 20002, "거품기", "Hand Mixer", "collection_coll_10", 30},
    {10010, 2, 20002, "계량컵", "Measuring Cup", "collection_coll_11", 30},
    {10011, 3, 20002, "사각틀", "Square Mold", "collection_coll_12", 10},
    {10012, 0, 20003, "딸기", "Strawberry", "collection_coll_13", 30},
    {10013, 1, 20003, "레몬", "Lemon", "collection_coll_14", 30},
    {10014, 2, 20003, "바나나", "Banana", "collection_coll_15", 30},
    {10015, 3, 20003, "키위", "Kiwi", "collection_coll_16", 10},
    {10016, 0, 20004, "백합", "Lily", "collection_coll_17", 30},
    {10017, 1, 20004, "무궁화", "Hibiscus", "collection_coll_18", 30},
    {10018, 2, 20004, "해바라기", "Sunflower", "collection_coll_19", 30},
    {10019, 3, 20004, "장미", "Rose", "collection_coll_20", 10},
    {10020, 0, 20005, "시나몬가루", "Cinnamon Powder", "collection_coll_21", 30},
    {10021, 1, 20005, "로즈마리가루", "Rosemary Powder", "collection_coll_22", 30},
    {10022, 2, 20005, "코코아가루", "Cocoa Powder", "collection_coll_23", 30},
    {10023, 3, 20005, "메이플시럽", "Maple Syrup", "collection_coll_24", 10},
}};
// Keeps p / kPiecesPerSet inside kSetNames: the last piece, 23, gives 5, the last name. Adding a
// piece without completing a set stops the build.
static_assert(kPieceRows.size() == kSetNames.size() * kPiecesPerSet);

struct RewardRow {
    int id;
    // Sized by kPiecesPerSet, but initCollectionRewards passes the four entries one by one, so
    // another set size means changing that call and CollectionReward too.
    int members[kPiecesPerSet];
    int coin;
    int exp;
    int heart;
    int reserved10;
};

// The member ids are stored only (the collection book takes a set's pieces by position), and
// from the third set on they are kept as the shipped data has them.
constexpr std::array<RewardRow, 6> kRewardRows = {{
    {20000, {10000, 10001, 10002, 10003}, 2000, 30, 0, 0},
    {20001, {10004, 10005, 10006, 10007}, 1500, 20, 0, 0},
    {20002, {10009, 10010, 10011, 10012}, 1500, 0, 10, 0},
    {20003, {10014, 10015, 10016, 10017}, 1500, 0, 10, 0},
    {20004, {10018, 10019, 10020, 10021}, 1000, 0, 10, 0},
    {20005, {10022, 10023, 10000, 10001}, 2000, 0, 15, 0},
}};
// Reward r takes its name from kSetNames[r], so the two tables must have equal length and the same
// order.
static_assert(kRewardRows.size() == kSetNames.size());

}  // namespace

// Appends in table order, which makes a piece's list position equal to its id minus 10000.
void Game::initCollections() {
    collections = engine::makeRef<engine::Array<Collection>>(kPieceRows.size());
    const bool korean = language == "ko";
    for (size_t p = 0; p < kPieceRows.size(); ++p) {
        const PieceRow& piece = kPieceRows[p];
        // Integer division picks the set: p = 9 gives 9 / 4 = 2, the third name, in line with the
        // row's set id 20002.
        const SetName& set = kSetNames[p / kPiecesPerSet];
        auto row = engine::makeRef<Collection>(piece.id, piece.slot, piece.set,
                                               std::string(korean ? set.ko : set.en),
                                               std::string(korean ? piece.nameKo : piece.nameEn),
                                               std::string(piece.icon), piece.weight);
        // The local reference ends with each pass of the loop, and the one held by the list keeps
        // the record.
        collections->append(row.get());
    }
}

// Rewards are one per set, so the row index serves directly as the set index, without the division
// used for the pieces.
void Game::initCollectionRewards() {
    collectionRewards = engine::makeRef<engine::Array<CollectionReward>>(kRewardRows.size());
    const bool korean = language == "ko";
    for (size_t r = 0; r < kRewardRows.size(); ++r) {
        const RewardRow& reward = kRewardRows[r];
        const SetName& set = kSetNames[r];
        auto row = engine::makeRef<CollectionReward>(
            reward.id, std::string(korean ? set.ko : set.en), reward.members[0], reward.members[1],
            reward.members[2], reward.members[3], reward.coin, reward.exp, reward.heart,
            reward.reserved10);
        collectionRewards->append(row.get());
    }
}
