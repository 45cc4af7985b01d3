// Contest stages and employees are read by position all over the game, so each row must
// sit where the readers expect it and carry its values in the right fields.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"

namespace {

// Contests lie one after another in a single flat array, six stages to each, so contest 2 stage 4
// is position 2 * 6 + 4 = 16. Both numbers count from 0, and nothing here checks their range:
// callers first assert that the array holds 24 rows. The pointer is borrowed from the catalogue,
// so it is used only while the Game lives.
Contest* stage(Game& game, int contest, int stage) {
    return game.contests->at(static_cast<size_t>(contest * 6 + stage));
}

TEST(ContestCatalogue, FourContestsOfSixStages) {
    Game game;
    game.language = "en";
    game.initContests();
    // This must stop the test on a wrong count, because the loops below read up to position 23.
    ASSERT_EQ(game.contests->count(), 24u);

    // Holds what the six stages of a contest share. The exception is topaz, which is expected on
    // the fifth stage alone. Scores, rewards and waits differ by stage and are checked in a
    // separate test.
    struct Line {
        std::string name;
        int level, food1, food2, food3, entryCoin, entryHeart, topaz;
    };
    const Line lines[] = {
        {"동네베이커리 경연대회", 1, 2, 6, 3, 5000, 10, 10},
        {"아마추어 베이커리 경연대회", 15, 1, 5, 4, 10000, 15, 20},
        {"아시아 프로 베이커리 경연대회", 25, 13, 22, 9, 40000, 20, 50},
        {"세계국제 베이커리 대회", 35, 11, 41, 15, 80000, 25, 100},
    };
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s < 6; ++s) {
            SCOPED_TRACE("contest " + std::to_string(c) + " stage " + std::to_string(s));
            const Contest* row = stage(game, c, s);
            EXPECT_EQ(row->name, lines[c].name);  // Korean whatever the language
            EXPECT_EQ(row->level, lines[c].level);
            EXPECT_EQ(row->food1, lines[c].food1);
            EXPECT_EQ(row->food2, lines[c].food2);
            EXPECT_EQ(row->food3, lines[c].food3);
            EXPECT_EQ(row->entryCoin, lines[c].entryCoin);
            EXPECT_EQ(row->entryHeart, lines[c].entryHeart);
            // Only the last stage, s == 5, is of kind 2; the five before it are kind 1.
            EXPECT_EQ(row->kind, s == 5 ? 2 : 1);
            // For contest 1, position 10 (stage 4) carries 20 Topaz and its other five positions
            // carry 0.
            EXPECT_EQ(row->topaz, s == 4 ? lines[c].topaz : 0);
            EXPECT_EQ(row->state, 0);
            EXPECT_EQ(row->elapsed, 0);
        }
        // The last stage needs the fifth stage's score but waits longer and skips dearer.
        const Contest* fifth = stage(game, c, 4);
        const Contest* last = stage(game, c, 5);
        EXPECT_EQ(last->score, fifth->score);
        EXPECT_GT(last->standbyTime, fifth->standbyTime);
        EXPECT_GT(last->instantPrice, fifth->instantPrice);
    }
}

// Looking a stage up by id - 1 would go wrong: id 11 would give position 10, which holds id 7. In
// the second, third and fourth contests the first five ids run backwards, while the sixth is the
// highest of its group.
TEST(ContestCatalogue, IdsAreLabelsNotPositions) {
    Game game;
    game.initContests();
    const int ids[24] = {1,  2,  3,  4,  5,  6,  11, 10, 9,  8,  7,  12,
                         17, 16, 15, 14, 13, 18, 23, 22, 21, 20, 19, 24};
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(game.contests->at(i)->id, ids[i]) << i;
}

TEST(ContestCatalogue, EveryStageCarriesItsScoreRewardsAndWaits) {
    Game game;
    game.initContests();
    // Values mostly different, so a swap of score, coins, Topaz, exp or the waits shows.
    struct Stage {
        // The field order here is the column order of the table below, so a new field has to be
        // added to each row in the same place.
        int score, coin, topaz, exp, standbyTime, instantPrice;
    };
    // Two stages stand on each line, so three lines make one contest and the seventh line holds
    // positions 12 and 13. Each fifth and sixth stage share a score, such as 718 for positions 4
    // and 5.
    const Stage stages[24] = {
        {215, 200, 0, 10, 10800, 25},          {287, 400, 0, 200, 10800, 25},
        {359, 1000, 0, 300, 10800, 25},        {574, 4000, 0, 400, 10800, 25},
        {718, 8000, 10, 600, 10800, 25},       {718, 10000, 0, 2000, 21600, 60},
        {139, 1500, 0, 500, 21600, 45},        {184, 2000, 0, 600, 21600, 45},
        {231, 4000, 0, 650, 21600, 45},        {370, 8000, 0, 700, 21600, 45},
        {462, 15000, 20, 800, 21600, 45},      {462, 20000, 0, 3200, 32400, 90},
        {181, 5000, 0, 1000, 43200, 85},       {241, 8000, 0, 1500, 43200, 85},
        {302, 12000, 0, 2000, 43200, 85},      {482, 28000, 0, 3000, 43200, 85},
        {603, 60000, 50, 5000, 43200, 85},     {603, 100000, 0, 8000, 50400, 140},
        {306, 10000, 0, 2000, 57600, 95},      {408, 20000, 0, 2500, 57600, 95},
        {511, 40000, 0, 3000, 57600, 95},      {817, 70000, 0, 6000, 57600, 95},
        {1021, 110000, 100, 10000, 57600, 95}, {1021, 200000, 0, 50000, 129600, 360},
    };
    for (size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        const Contest* row = game.contests->at(i);
        const Stage& want = stages[i];
        EXPECT_EQ(row->score, want.score);
        EXPECT_EQ(row->coin, want.coin);
        EXPECT_EQ(row->topaz, want.topaz);
        EXPECT_EQ(row->exp, want.exp);
        EXPECT_EQ(row->standbyTime, want.standbyTime);
        EXPECT_EQ(row->instantPrice, want.instantPrice);
    }
}

// Runs the same nine rows under both languages. Only the displayed name may change; the ids, sheet
// names and numbers have to stay equal.
TEST(EmployeeCatalogue, NineInPositionOrderWithTheLanguagesNames) {
    struct Row {
        int id;
        std::string sheetName, ko, en;
        int gender, priceCurrency, price, level, speed;
    };
    // Position i holds id 1000 + i. A sheet name can't be derived from the displayed name: 1005
    // uses "dadada" for Anthony.
    const Row rows[] = {
        {1000, "chef", "에밀리", "Emily", 2, 0, 0, 1, 3},
        {1001, "ryan", "라이언", "Ryan", 1, 0, 2000, 1, 0},
        {1002, "grace", "그레이스", "Grace", 2, 1, 30, 1, 1},
        {1003, "bella", "벨라", "Bella", 2, 0, 10000, 10, 0},
        {1004, "joy", "조이", "Joy", 2, 1, 150, 15, 3},
        {1005, "dadada", "안토니", "Anthony", 1, 0, 40000, 20, 1},
        {1006, "daniel", "다니엘", "Daniel", 1, 0, 200000, 30, 2},
        {1007, "matthew", "매튜", "Matthew", 1, 1, 120, 50, 2},
        {1008, "sophie", "소피", "Sophie", 2, 0, 600000, 60, 3},
    };
    for (const char* language : {"ko", "en"}) {
        // A new Game for each language keeps the second catalogue from being added to the first,
        // and the language is set before initCharacters so that it can decide the names.
        Game game;
        game.language = language;
        game.initCharacters();
        ASSERT_EQ(game.characters->count(), 9u);
        for (size_t i = 0; i < 9; ++i) {
            SCOPED_TRACE(std::string(language) + " position " + std::to_string(i));
            const Character* c = game.characters->at(i);
            const Row& r = rows[i];
            EXPECT_EQ(c->id, r.id);
            EXPECT_EQ(c->sheetName, r.sheetName);
            // The std::string wrapper makes this compare text; two plain char pointers would
            // compare addresses.
            EXPECT_EQ(c->name, std::string(language) == "ko" ? r.ko : r.en);
            EXPECT_EQ(c->gender, r.gender);
            EXPECT_EQ(c->priceCurrency, r.priceCurrency);
            EXPECT_EQ(c->price, r.price);
            EXPECT_EQ(c->level, r.level);
            EXPECT_EQ(c->speed, r.speed);
            EXPECT_EQ(c->state, 0);
        }
    }
}

}  // namespace
