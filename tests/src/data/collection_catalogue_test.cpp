// The collection book and the piece drops find pieces and sets by position; the position
// of a piece must agree with its id and its set.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/game.h"

namespace {

// The index is the set's position, which is also its id minus 20000. Both the piece test and the
// reward test look names up here, so the order matters.
const char* const kSetsKo[6] = {"셰프도구", "요리재료", "요리도구",
                                "신선과일", "식용식물", "향신료"};
// The escaped bytes are the UTF-8 form of the curly apostrophe, U+2019. A plain apostrophe would
// not compare equal.
const char* const kSetsEn[6] = {"Chef\xE2\x80\x99s kits", "Ingredients",       "Kitchen utensils",
                                "Fresh fruits",           "Consumable plants", "Spices"};

TEST(CollectionCatalogue, PiecesAgreeWithTheirPositions) {
    for (const char* language : {"ko", "en"}) {
        Game game;
        // The language is set first because the init call fills in the names for it.
        game.language = language;
        game.initCollections();
        ASSERT_EQ(game.collections->count(), 24u);
        const bool korean = std::string(language) == "ko";
        for (int p = 0; p < 24; ++p) {
            SCOPED_TRACE(std::string(language) + " position " + std::to_string(p));
            const Collection* piece = game.collections->at(static_cast<size_t>(p));
            char icon[32];
            // Icons count from one, while positions and ids count from zero. Position 17 has icon
            // collection_coll_18, id 10017, slot 1 (17 % 4) and set 20004 (17 / 4 is 4), whose
            // name is the fifth in the tables above.
            std::snprintf(icon, sizeof icon, "collection_coll_%02d", p + 1);
            EXPECT_EQ(piece->id, 10000 + p);
            EXPECT_EQ(piece->slot, p % 4);
            EXPECT_EQ(piece->set, 20000 + p / 4);
            EXPECT_EQ(piece->setName, korean ? kSetsKo[p / 4] : kSetsEn[p / 4]);
            EXPECT_EQ(piece->icon, icon);
            // The fourth piece of each set weighs 10 and the other three 30, so the weights of one
            // set add up to 100.
            EXPECT_EQ(piece->weight, p % 4 == 3 ? 10 : 30);
            EXPECT_EQ(piece->count, 0);
        }
    }
}

TEST(CollectionCatalogue, PieceNamesFollowTheLanguage) {
    Game ko;
    ko.language = "ko";
    ko.initCollections();
    Game en;
    en.language = "en";
    en.initCollections();
    // Samples the first piece, one from the middle and the last, so a name missing from either
    // language list would shift at least the final one.
    EXPECT_EQ(ko.collections->at(0)->name, "제빵가운");
    EXPECT_EQ(en.collections->at(0)->name, "Bakery Gown");
    EXPECT_EQ(ko.collections->at(17)->name, "무궁화");
    EXPECT_EQ(en.collections->at(17)->name, "Hibiscus");
    EXPECT_EQ(en.collections->at(17)->setName, "Consumable plants");
    EXPECT_EQ(ko.collections->at(23)->name, "메이플시럽");
    EXPECT_EQ(en.collections->at(23)->name, "Maple Syrup");
}

TEST(CollectionCatalogue, SixRewardsOneSetEach) {
    struct Row {
        int coin, exp, heart;
    };
    // The rows are in set order and are shared by both languages, because only the reward's name
    // depends on the language.
    const Row rows[6] = {{2000, 30, 0}, {1500, 20, 0}, {1500, 0, 10},
                         {1500, 0, 10}, {1000, 0, 10}, {2000, 0, 15}};
    for (const char* language : {"ko", "en"}) {
        Game game;
        game.language = language;
        game.initCollectionRewards();
        ASSERT_EQ(game.collectionRewards->count(), 6u);
        const bool korean = std::string(language) == "ko";
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE(std::string(language) + " position " + std::to_string(r));
            const CollectionReward* reward = game.collectionRewards->at(static_cast<size_t>(r));
            // The id equals the set id carried by the pieces at positions 4r to 4r + 3. For r = 5
            // that is 20005, shared with pieces 20 to 23.
            EXPECT_EQ(reward->id, 20000 + r);
            EXPECT_EQ(reward->name, korean ? kSetsKo[r] : kSetsEn[r]);
            EXPECT_EQ(reward->coin, rows[r].coin);
            EXPECT_EQ(reward->exp, rows[r].exp);
            EXPECT_EQ(reward->heart, rows[r].heart);
            EXPECT_EQ(reward->reserved10, 0);
            EXPECT_EQ(reward->count, 0);
        }
    }
}

TEST(CollectionCatalogue, FirstRewardNamesItsOwnPieces) {
    Game game;
    game.initCollectionRewards();
    const CollectionReward* reward = game.collectionRewards->at(0);
    // The members are piece ids, not positions. These four are the pieces at positions 0 to 3,
    // whose set is 20000, the id of this reward. No language is chosen because ids are the only
    // thing compared.
    EXPECT_EQ(reward->member1, 10000);
    EXPECT_EQ(reward->member2, 10001);
    EXPECT_EQ(reward->member3, 10002);
    EXPECT_EQ(reward->member4, 10003);
}

}  // namespace
