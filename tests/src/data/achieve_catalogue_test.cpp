// The achievement hook reaches rows by position, so the order, keys and targets are
// pinned here row by row in both copies, with the texts' odd spacing kept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/game.h"

namespace {

// One expected row. Its id is the position plus one, and the position is what the catalogue is
// indexed with.
struct EnglishRow {
    int position;
    int id;
    const char* key;
    int target;
    const char* title;
    const char* description;
};

// No key and no target here: those are compared with the English row at the same index, so the two
// tables must keep the same order and length.
struct KoreanRow {
    int id;
    const char* title;
    const char* description;
};

// The odd texts are expected values and have to match the catalogue byte by byte: "Yo are now a
// master cook", "100customers", trailing blanks and no-break spaces. Rows of one key stand in
// rising order of target, as in chef 1, 2, 3, and a row put in the middle shifts the position and
// id of all that follow.
constexpr EnglishRow kEnglishRows[] = {
    {0, 1, "level", 10, "Reach level 10", "You have reached level 10"},
    {1, 2, "level", 20, "Reach level 20", "You have reached level 20"},
    {2, 3, "level", 30, "Reach level 30", "You have reached level 30"},
    {3, 4, "level", 40, "Reach level 40", "You have reached level 40"},
    {4, 5, "level", 50, "Reach level 50", "You have reached level 50"},
    {5, 6, "level", 60, "Reach level 60", "You have reached level 60"},
    {6, 7, "level", 70, "Reach level 70", "You have reached level 70"},
    {7, 8, "level", 80, "Reach level 80", "You have reached level 80"},
    {8, 9, "chef", 1, "Mid-Class Cook", "You are now a mid-class cook"},
    {9, 10, "chef", 2, "Expert Cook", "You are now an expert cook"},
    {10, 11, "chef", 3, "Master Cook", "Yo are now a master cook"},
    {11, 12, "friend", 5, "I'm isolated", "You have\u00A0made 5 friends"},
    {12, 13, "friend", 10, "Few but good pals", "You have\u00A0made 10 friends"},
    {13, 14, "friend", 50, "More friends, the better", "You have made 50 friends"},
    {14, 15, "friend", 100, "We all are friends", "You have made 100 friends"},
    {15, 16, "guest", 100, "Where is my customers?", "You have attracted 100customers"},
    {16, 17, "guest", 300, "Terrible food, Terrible Service", "You have attracted 300 customers"},
    {17, 18, "guest", 500, "Recommeded\u00A0by a magazine", "You have attracted 500 customers"},
    {18, 19, "guest", 700, "Showed in a TV", "You have attracted 700 customers"},
    {19, 20, "guest", 900, "Crazy Orders", "You have attracted 900 customers"},
    {20, 21, "expand", 120003, "Pastry Millionaire", "Expand to 10*10 complete"},
    {21, 22, "expand", 120007, "Money Rain On My Back Yard", "Expand to 14*14 complete"},
    {22, 23, "expand", 120009, "Land Lord", "Expand to 16*16 complete"},
    {23, 24, "quest", 10, "10 Quests Cleared!", "Cleared 10 quests"},
    {24, 25, "quest", 20, "20 Quests Cleared!", "Cleared 20 quests"},
    {25, 26, "quest", 30, "30 Quests Cleared!", "Cleared 30 quests"},
    {26, 27, "quest", 40, "40 Quests Cleared!", "Cleared 40 quests"},
    {27, 28, "quest", 50, "50 Quests Cleared!", "Cleared 50 quests"},
    {28, 29, "quest", 60, "60 Quests Cleared!", "Cleared 60 quests"},
    {29, 30, "move", 50, "Move Move!", "Edit position 50 times "},
    {30, 31, "move", 100, "Master Mover", "Edit position 100 times"},
    {31, 32, "restore_cake", 100, "Reborn Cake", "Food recovered 100 times"},
    {32, 33, "restore_drink", 500, "Reborn Beverage", "Food recovered 500 times"},
    {33, 34, "test1", 30, "Mid-class Pastry Chef", "Intermediate promotion test 30times"},
    {34, 35, "test2", 50, "Expert Pastry Chef", "Expert promotion test 50 times"},
    {35, 36, "test3", 70, "Master Pastry Chef", "Master promotion test 70 times"},
    {36, 37, "contest", 1, "Rookie Pastry Chef", "Village bakery contest winner"},
    {37, 38, "contest", 2, "Well Known Pastry Chef", "Amateur pastry contest winner"},
    {38, 39, "contest", 3, "Pro Pastry Chef", "1st place in Continental pastry contest "},
    {39, 40, "contest", 4, "God of Cake", "Won World pastry championship"},
    {40, 41, "apply", 20, "Partimer ", "Applied for 20 times"},
    {41, 42, "apply", 30, "Employee", "Applied for 30 times"},
    {42, 43, "apply", 50, "Manager", "Applied for 50 times"},
    {43, 44, "apply", 100, "CEO", "Applied for 100 times"},
    {44, 45, "coin", 5000, "Lower class", "5,000 in stash"},
    {45, 46, "coin", 50000, "Mid class", "50,000 coin in stash"},
    {46, 47, "coin", 1000000, "High class", "1,000,000 coin in stash"},
    {47, 48, "coin", 5000000, "Nobles class", "5,000,000 coin in stash"},
    {48, 49, "coin", 10000000, "Money collector", "10,000,000 coin in stash"},
    {49, 50, "cash", 50, "Jewel Collector", "50 cash"},
    {50, 51, "collection", 40, "Master Collector", "40 Collection accomplished"},
    {51, 52, "collection", 100, "Bakery Museum Construction ", "100 collection accomplished"},
    {52, 53, "junk_cake", 100, "Burnt Bread Master", "Bread discharged 100 times"},
    {53, 54, "junk_drink", 200, "Bomb Maker", "Beverage discharged 200 times"},
    {54, 55, "cook_drink", 100, "Coffee Master", "Coffee manufacture 100 times"},
    {55, 56, "cook_cake", 100, "Bakery Master", "Bread manufacture 100 times"},
    {56, 57, "sellback", 100, "Business Man", "Item re-sale 100 times"},
    {57, 58, "buy_machine", 30, "Coffee Collector", "30 coffee machines purchased"},
    {58, 59, "buy_oven", 20, "Oven Collector", "20 ovens purchased"},
    {59, 60, "buy_vending", 20, "kiosk Collector", "20 kiosk purchased"},
};

// A row added to one table needs its partner at the same index in the other; index 8, for example,
// is id 9 in both, the chef row with target 1.
constexpr KoreanRow kKoreanRows[] = {
    {1, "10레벨달성", "10레벨 획득완료"},
    {2, "20레벨달성", "20레벨 획득완료"},
    {3, "30레벨달성", "30레벨 획득완료"},
    {4, "40레벨달성", "40레벨 획득완료"},
    {5, "50레벨달성", "50레벨 획득완료"},
    {6, "60레벨달성", "60레벨 획득완료"},
    {7, "70레벨달성", "70레벨 획득완료"},
    {8, "80레벨달성", "80레벨 획득완료"},
    {9, "중급요리사", "초급에서 중급 승급완료"},
    {10, "고급요리사", "중급에서 고급 승급완료"},
    {11, "달인요리사", "고급에서 달인 승급완료"},
    {12, "나는 왕따", "친구수 5명 달성"},
    {13, "우정은 좁고 깊게", "친구수 10명 달성"},
    {14, "우정은 넓고 낮게", "친구수 50명 달성"},
    {15, "우리는 모두 친구", "친구수 100명 달성"},
    {16, "파리만 날리네", "찾아온 손님 100명 달성"},
    {17, "음식 꽝! 서비스 꽝", "찾아온 손님 300명 달성"},
    {18, "잡지에도 나온 곳", "찾아온 손님 500명 달성"},
    {19, "TV출연", "찾아온 손님 700명 달성"},
    {20, "주문폭주", "찾아온 손님 900명 달성"},
    {21, "돈좀 벌었수다", "10*10 상점 확장완료"},
    {22, "로또 됐어요!", "14*14 상점 확장완료"},
    {23, "땅부자", "16*16 상점 확장완료"},
    {24, "퀘스트10 클리어!", "퀘스트 10개 클리어"},
    {25, "퀘스트20 클리어!", "퀘스트 20개 클리어"},
    {26, "퀘스트30 클리어!", "퀘스트 30개 클리어"},
    {27, "퀘스트40 클리어!", "퀘스트 40개 클리어"},
    {28, "퀘스트50 클리어!", "퀘스트 50개 클리어"},
    {29, "퀘스트60 클리어!", "퀘스트 60개 클리어"},
    {30, "이사가기", "배치 이동 50회 완료"},
    {31, "이사달인", "배치 이동 100회 완료"},
    {32, "빵의 재탄생", "내 음식 살리기 100회"},
    {33, "음료의재탄생", "내 음식 살리기 500회"},
    {34, "중급파티셰", "중급 승급시험 30회"},
    {35, "고급파티셰", "고급 승급시험 50회"},
    {36, "달인파티셰", "달인 승급시험 70회"},
    {37, "듣보잡파티셰", "동네베이커리 우승"},
    {38, "들어본파티셰", "아마추어 베이커리 우승"},
    {39, "프로파티셰", "아시아 프로 우승"},
    {40, "케이크의 신", "세계국제 우승"},
    {41, "알바생", "apply 20회 완료"},
    {42, "사원", "apply 30회 완료"},
    {43, "대리", "apply 50회 완료"},
    {44, "CEO", "apply 100회 완료"},
    {45, "서민", "5,000 코인 보유"},
    {46, "중상층", "50,000 코인 보유"},
    {47, "상류층", "1,000,000 코인 보유"},
    {48, "노블레스", "5,000,000 코인 보유"},
    {49, "돈 수집가", "10,000,000 코인 보유"},
    {50, "보석수집가", "50토파즈 보유"},
    {51, "컬렉션 매니아", "컬렉션 40회 완료"},
    {52, "제과박물관건설추진", "컬렉션 100회 완료"},
    {53, "탄빵왕", "버린 빵 100회"},
    {54, "폭탄제조자", "버린음료 200회"},
    {55, "커피왕", "커피제작 100회"},
    {56, "제빵왕", "빵 제작 100회"},
    {57, "살림꾼", "아이템 되팔기 100회"},
    {58, "커피수집가", "커피머신 30대 매입"},
    {59, "오븐 수집가", "오븐20대 매입"},
    {60, "가판대 수집가", "가판대20대 매입"},
};

// The language goes in before the builder runs, because it chooses the copy. The game is a bare
// one, with no launch and no screen, and it holds the rows, so references to them are good only as
// long as the returned pointer is kept.
std::unique_ptr<Game> buildAchieves(const std::string& language) {
    auto game = std::make_unique<Game>();
    game->language = language;
    game->initAchieveCatalogue();
    return game;
}

TEST(AchieveCatalogue, EnglishCopyRowByRow) {
    auto game = buildAchieves("en");
    // These counts stop the test before at() can go past the end. Sixty on both sides also means
    // that no catalogue row is left out of the comparison.
    ASSERT_EQ(game->achieves->count(), 60u);
    ASSERT_EQ(std::size(kEnglishRows), 60u);
    for (const EnglishRow& row : kEnglishRows) {
        SCOPED_TRACE(row.id);
        // Read by the row's own position, not by a search for its id, so two rows that changed
        // places would fail on the id.
        const Achieve& a = *game->achieves->at(row.position);
        EXPECT_EQ(a.id, row.id);
        EXPECT_EQ(a.key, row.key);
        EXPECT_EQ(a.target, row.target);
        EXPECT_EQ(a.title, row.title);
        EXPECT_EQ(a.description, row.description);
        // State 0 is a row not reached yet; a reached one has state 2.
        EXPECT_EQ(a.state, 0);
    }
}

TEST(AchieveCatalogue, KoreanCopyKeepsKeysAndTargets) {
    auto game = buildAchieves("ko");
    ASSERT_EQ(game->achieves->count(), 60u);
    ASSERT_EQ(std::size(kKoreanRows), 60u);
    for (size_t i = 0; i < 60; ++i) {
        SCOPED_TRACE(kKoreanRows[i].id);
        const Achieve& a = *game->achieves->at(i);
        EXPECT_EQ(a.id, kKoreanRows[i].id);
        EXPECT_EQ(a.title, kKoreanRows[i].title);
        EXPECT_EQ(a.description, kKoreanRows[i].description);
        // The hook works with keys and targets, so these must not change with the language; only
        // the texts may.
        EXPECT_EQ(a.key, kEnglishRows[i].key);
        EXPECT_EQ(a.target, kEnglishRows[i].target);
        EXPECT_EQ(a.state, 0);
    }
}

TEST(AchieveCatalogue, OnlyExactlyKoBuildsTheKoreanCopy) {
    // The comparison takes the whole string: ko_KR is not cut down to ko, and an empty code or ja
    // gives English too. The first title is enough to tell the copies apart, since the tests above
    // go through them row by row.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "10레벨달성"},        {"en", "Reach level 10"}, {"", "Reach level 10"},
        {"ko_KR", "Reach level 10"}, {"ja", "Reach level 10"},
    };
    for (const auto& [language, firstTitle] : cases) {
        // The game is a temporary and lives to the end of the comparison, long enough for the
        // title read from it.
        EXPECT_EQ(buildAchieves(language)->achieves->at(0)->title, firstTitle) << language;
    }
}

// The irregular bytes, spelled out so a retyped expectation cannot smooth them away.
TEST(AchieveCatalogue, EnglishTextsKeepTheirIrregularSpacing) {
    auto game = buildAchieves("en");
    // Takes an id and turns it into an index, so at(12) is the row at position 11.
    auto at = [&](int id) -> const Achieve& { return *game->achieves->at(id - 1); };
    // C2 A0 is the no-break space U+00A0 in UTF-8. The escape ends at the m, which is not a hex
    // digit.
    EXPECT_EQ(at(12).description, "You have\xC2\xA0made 5 friends");
    EXPECT_EQ(at(13).description, "You have\xC2\xA0made 10 friends");
    // Split in two because b is a hex digit: written in one piece, the last escape would take it
    // in as \xA0b, a value too large for one byte.
    EXPECT_EQ(at(18).title,
              "Recommeded\xC2\xA0"
              "by a magazine");
    EXPECT_EQ(at(16).description, "You have attracted 100customers");
    EXPECT_EQ(at(30).description, "Edit position 50 times ");
    EXPECT_EQ(at(39).description, "1st place in Continental pastry contest ");
    EXPECT_EQ(at(41).title, "Partimer ");
    EXPECT_EQ(at(52).title, "Bakery Museum Construction ");
}

// The hook takes "level" at 0-7, "guest" at 15-19, "coin" at 44-48 and "cash" at 49
// only, and searches 8-59 by key for the rest, first row first; a row of those four
// keys elsewhere could never be reached, and a key's rows out of target order would
// be reached out of turn.
TEST(AchieveCatalogue, RowsSitWhereTheHookLooks) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        auto game = buildAchieves(language);
        // First and last position, both included. A key that is not in this map is left free to
        // sit anywhere as far as this check goes.
        std::map<std::string, std::pair<int, int>> fixedRanges = {
            {"level", {0, 7}}, {"guest", {15, 19}}, {"coin", {44, 48}}, {"cash", {49, 49}}};
        std::map<std::string, int> lastTarget;
        std::map<std::string, int> rowsByKey;
        for (size_t i = 0; i < game->achieves->count(); ++i) {
            const Achieve& a = *game->achieves->at(i);
            // Ids run without a gap from 1, so id - 1 is the position everywhere in these tests.
            EXPECT_EQ(a.id, static_cast<int>(i) + 1);
            // The entry is made at 0 when a key is first met.
            ++rowsByKey[a.key];
            auto range = fixedRanges.find(a.key);
            if (range != fixedRanges.end()) {
                EXPECT_GE(static_cast<int>(i), range->second.first) << a.key;
                EXPECT_LE(static_cast<int>(i), range->second.second) << a.key;
            }
            auto last = lastTarget.find(a.key);
            // The first row of a key has nothing before it to compare with. From the second on the
            // target has to be strictly greater, so a repeated target fails as well: expand passes
            // with 120003, 120007, 120009.
            if (last != lastTarget.end()) {
                EXPECT_GT(a.target, last->second) << a.id;
            }
            lastTarget[a.key] = a.target;
        }
        // With the ranges above, these counts leave no hole: eight level rows fill 0-7, five guest
        // rows 15-19, five coin rows 44-48 and the one cash row 49. The counts add up to the sixty
        // rows.
        const std::map<std::string, int> expected = {
            {"level", 8},         {"chef", 3},      {"friend", 4},      {"guest", 5},
            {"expand", 3},        {"quest", 6},     {"move", 2},        {"restore_cake", 1},
            {"restore_drink", 1}, {"test1", 1},     {"test2", 1},       {"test3", 1},
            {"contest", 4},       {"apply", 4},     {"coin", 5},        {"cash", 1},
            {"collection", 2},    {"junk_cake", 1}, {"junk_drink", 1},  {"cook_drink", 1},
            {"cook_cake", 1},     {"sellback", 1},  {"buy_machine", 1}, {"buy_oven", 1},
            {"buy_vending", 1},
        };
        // Whole maps are compared, so a misspelt key fails twice, as one too many and as one
        // missing from its group.
        EXPECT_EQ(rowsByKey, expected);
    }
}

}  // namespace
