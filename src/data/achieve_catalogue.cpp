// The achievement catalogue: 60 one-time goals on the player's long-run counters, built
// in the player's language only.
#include <cstddef>

#include "app/game.h"

namespace {

// One goal in both languages; initAchieveCatalogue picks one pair of texts and leaves the other
// unused. Rows with the same key are steps on the same measure, told apart by target: "level" has
// eight rows, from 10 to 80.
struct AchieveRow {
    // The row's index plus 1, as idsArePositions demands: the row at index 8 has id 9.
    int id;
    // Matches the key under which a value is reported, such as "chef" and "test1" from passTest; a
    // renamed key has to change in both places.
    const char* key;
    // The unit depends on the key. For "chef" it is a grade from 1 to 3; for "test1" it is a
    // number of recipes, as passTest reports how many hold grade 1, starting at 30. Within a key
    // the targets rise from row to row.
    int target;
    const char* englishTitle;
    const char* englishDescription;
    const char* koreanTitle;
    const char* koreanDescription;
};

// The achievement hook finds the level, guest, coin and cash rows by position, so the
// order is fixed; the texts keep their odd spacing byte for byte.
constexpr AchieveRow kAchieveRows[] = {
    {1, "level", 10, "Reach level 10", "You have reached level 10", "10레벨달성",
     "10레벨 획득완료"},
    {2, "level", 20, "Reach level 20", "You have reached level 20", "20레벨달성",
     "20레벨 획득완료"},
    {3, "level", 30, "Reach level 30", "You have reached level 30", "30레벨달성",
     "30레벨 획득완료"},
    {4, "level", 40, "Reach level 40", "You have reached level 40", "40레벨달성",
     "40레벨 획득완료"},
    {5, "level", 50, "Reach level 50", "You have reached level 50", "50레벨달성",
     "50레벨 획득완료"},
    {6, "level", 60, "Reach level 60", "You have reached level 60", "60레벨달성",
     "60레벨 획득완료"},
    {7, "level", 70, "Reach level 70", "You have reached level 70", "70레벨달성",
     "70레벨 획득완료"},
    {8, "level", 80, "Reach level 80", "You have reached level 80", "80레벨달성",
     "80레벨 획득완료"},
    {9, "chef", 1, "Mid-Class Cook", "You are now a mid-class cook", "중급요리사",
     "초급에서 중급 승급완료"},
    {10, "chef", 2, "Expert Cook", "You are now an expert cook", "고급요리사",
     "중급에서 고급 승급완료"},
    {11, "chef", 3, "Master Cook", "Yo are now a master cook", "달인요리사",
     "고급에서 달인 승급완료"},
    {12, "friend", 5, "I'm isolated", "You have\u00A0made 5 friends", "나는 왕따",
     "친구수 5명 달성"},
    {13, "friend", 10, "Few but good pals", "You have\u00A0made 10 friends", "우정은 좁고 깊게",
     "친구수 10명 달성"},
    {14, "friend", 50, "More friends, the better", "You have made 50 friends", "우정은 넓고 낮게",
     "친구수 50명 달성"},
    {15, "friend", 100, "We all are friends", "You have made 100 friends", "우리는 모두 친구",
     "친구수 100명 달성"},
    {16, "guest", 100, "Where is my customers?", "You have attracted 100customers", "파리만 날리네",
     "찾아온 손님 100명 달성"},
    {17, "guest", 300, "Terrible food, Terrible Service", "You have attracted 300 customers",
     "음식 꽝! 서비스 꽝", "찾아온 손님 300명 달성"},
    {18, "guest", 500, "Recommeded\u00A0by a magazine", "You have attracted 500 customers",
     "잡지에도 나온 곳", "찾아온 손님 500명 달성"},
    {19, "guest", 700, "Showed in a TV", "You have attracted 700 customers", "TV출연",
     "찾아온 손님 700명 달성"},
    {20, "guest", 900, "Crazy Orders", "You have attracted 900 customers", "주문폭주",
     "찾아온 손님 900명 달성"},
    {21, "expand", 120003, "Pastry Millionaire", "Expand to 10*10 complete", "돈좀 벌었수다",
     "10*10 상점 확장완료"},
    {22, "expand", 120007, "Money Rain On My Back Yard", "Expand to 14*14 complete", "로또 됐어요!",
     "14*14 상점 확장완료"},
    {23, "expand", 120009, "Land Lord", "Expand to 16*16 complete", "땅부자",
     "16*16 상점 확장완료"},
    {24, "quest", 10, "10 Quests Cleared!", "Cleared 10 quests", "퀘스트10 클리어!",
     "퀘스트 10개 클리어"},
    {25, "quest", 20, "20 Quests Cleared!", "Cleared 20 quests", "퀘스트20 클리어!",
     "퀘스트 20개 클리어"},
    {26, "quest", 30, "30 Quests Cleared!", "Cleared 30 quests", "퀘스트30 클리어!",
     "퀘스트 30개 클리어"},
    {27, "quest", 40, "40 Quests Cleared!", "Cleared 40 quests", "퀘스트40 클리어!",
     "퀘스트 40개 클리어"},
    {28, "quest", 50, "50 Quests Cleared!", "Cleared 50 quests", "퀘스트50 클리어!",
     "퀘스트 50개 클리어"},
    {29, "quest", 60, "60 Quests Cleared!", "Cleared 60 quests", "퀘스트60 클리어!",
     "퀘스트 60개 클리어"},
    {30, "move", 50, "Move Move!", "Edit position 50 times ", "이사가기", "배치 이동 50회 완료"},
    {31, "move", 100, "Master Mover", "Edit position 100 times", "이사달인",
     "배치 이동 100회 완료"},
    {32, "restore_cake", 100, "Reborn Cake", "Food recovered 100 times", "빵의 재탄생",
     "내 음식 살리기 100회"},
    {33, "restore_drink", 500, "Reborn Beverage", "Food recovered 500 times", "음료의재탄생",
     "내 음식 살리기 500회"},
    {34, "test1", 30, "Mid-class Pastry Chef", "Intermediate promotion test 30times", "중급파티셰",
     "중급 승급시험 30회"},
    {35, "test2", 50, "Expert Pastry Chef", "Expert promotion test 50 times", "고급파티셰",
     "고급 승급시험 50회"},
    {36, "test3", 70, "Master Pastry Chef", "Master promotion test 70 times", "달인파티셰",
     "달인 승급시험 70회"},
    {37, "contest", 1, "Rookie Pastry Chef", "Village bakery contest winner", "듣보잡파티셰",
     "동네베이커리 우승"},
    {38, "contest", 2, "Well Known Pastry Chef", "Amateur pastry contest winner", "들어본파티셰",
     "아마추어 베이커리 우승"},
    {39, "contest", 3, "Pro Pastry Chef", "1st place in Continental pastry contest ", "프로파티셰",
     "아시아 프로 우승"},
    {40, "contest", 4, "God of Cake", "Won World pastry championship", "케이크의 신",
     "세계국제 우승"},
    {41, "apply", 20, "Partimer ", "Applied for 20 times", "알바생", "apply 20회 완료"},
    {42, "apply", 30, "Employee", "Applied for 30 times", "사원", "apply 30회 완료"},
    {43, "apply", 50, "Manager", "Applied for 50 times", "대리", "apply 50회 완료"},
    {44, "apply", 100, "CEO", "Applied for 100 times", "CEO", "apply 100회 완료"},
    {45, "coin", 5000, "Lower class", "5,000 in stash", "서민", "5,000 코인 보유"},
    {46, "coin", 50000, "Mid class", "50,000 coin in stash", "중상층", "50,000 코인 보유"},
    {47, "coin", 1000000, "High class", "1,000,000 coin in stash", "상류층", "1,000,000 코인 보유"},
    {48, "coin", 5000000, "Nobles class", "5,000,000 coin in stash", "노블레스",
     "5,000,000 코인 보유"},
    {49, "coin", 10000000, "Money collector", "10,000,000 coin in stash", "돈 수집가",
     "10,000,000 코인 보유"},
    {50, "cash", 50, "Jewel Collector", "50 cash", "보석수집가", "50토파즈 보유"},
    {51, "collection", 40, "Master Collector", "40 Collection accomplished", "컬렉션 매니아",
     "컬렉션 40회 완료"},
    {52, "collection", 100, "Bakery Museum Construction ", "100 collection accomplished",
     "제과박물관건설추진", "컬렉션 100회 완료"},
    {53, "junk_cake", 100, "Burnt Bread Master", "Bread discharged 100 times", "탄빵왕",
     "버린 빵 100회"},
    {54, "junk_drink", 200, "Bomb Maker", "Beverage discharged 200 times", "폭탄제조자",
     "버린음료 200회"},
    {55, "cook_drink", 100, "Coffee Master", "Coffee manufacture 100 times", "커피왕",
     "커피제작 100회"},
    {56, "cook_cake", 100, "Bakery Master", "Bread manufacture 100 times", "제빵왕",
     "빵 제작 100회"},
    {57, "sellback", 100, "Business Man", "Item re-sale 100 times", "살림꾼",
     "아이템 되팔기 100회"},
    {58, "buy_machine", 30, "Coffee Collector", "30 coffee machines purchased", "커피수집가",
     "커피머신 30대 매입"},
    {59, "buy_oven", 20, "Oven Collector", "20 ovens purchased", "오븐 수집가", "오븐20대 매입"},
    {60, "buy_vending", 20, "kiosk Collector", "20 kiosk purchased", "가판대 수집가",
     "가판대20대 매입"},
};

// Taken from the table itself, so the list and the id check follow it when rows are added.
constexpr size_t kAchieveCount = std::size(kAchieveRows);

// Evaluated while compiling, so a wrong id stops the build. It finds skipped, repeated and swapped
// ids but compares nothing else: two rows that trade their texts, keys and targets and keep their
// ids still pass.
constexpr bool idsArePositions() {
    for (size_t i = 0; i < kAchieveCount; ++i) {
        // The index is cast to int because id is signed; a mixed comparison would convert id to
        // unsigned.
        if (kAchieveRows[i].id != static_cast<int>(i) + 1) return false;
    }
    return true;
}

// The id check alone would accept a table cut short at the end, since ids 1 to 59 would still be
// in place. The fixed count catches that, and must be raised with each added row.
static_assert(kAchieveCount == 60);
static_assert(idsArePositions());

}  // namespace

// Builds the list afresh, with each state at 0, still open. initData calls it once the language is
// settled and the levels are known to exist.
void Game::initAchieveCatalogue() {
    // Any other language gets the English texts; initData has by then turned every such value into
    // "en".
    bool korean = language == "ko";
    achieves = engine::makeRef<engine::Array<Achieve>>(kAchieveCount);
    for (const AchieveRow& row : kAchieveRows) {
        // The argument order differs from the row's: the key comes after the two texts. All three
        // are strings, so a mix-up would still compile. The constructor stores them as
        // std::string, so an Achieve does not point into the table.
        auto achieve = engine::makeRef<Achieve>(
            row.id, korean ? row.koreanTitle : row.englishTitle,
            korean ? row.koreanDescription : row.englishDescription, row.key, row.target);
        // Appending in table order puts the goal with id 9 at index 8. The local reference ends
        // with each pass, and the list's keeps the object alive.
        achieves->append(achieve.get());
    }
}
