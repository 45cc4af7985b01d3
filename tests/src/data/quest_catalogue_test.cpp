// The quest list is addressed by position from the save and the offer cycle, and its
// goals must be ones the progress hook can ever report; the expected rows below are the
// catalogue as designed, written the way the design table writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/game.h"

namespace {

// One quest's title in both copies. The table keeps catalogue order because the test pairs it with
// the quests by position; the id is there to prove that the pairing holds.
struct TitleRow {
    int id;
    const char* english;
    const char* korean;
};

// One quest in one language, with its texts in full. The id and language together select the quest
// to compare.
struct QuotedRow {
    int id;
    const char* language;
    const char* title;
    const char* introText;
    const char* doneText;
    // Slots without a goal are written as "", which is also what the catalogue must hold there.
    const char* goalLabels[3];
};

// index | id | level | portrait | goal 1 | goal 2 | goal 3 | coin | exp | Topaz | price;
// a goal is "key target ×count (picture)" and – is an empty goal.
// clang-format off
constexpr const char* kRowTable[] = {
    "0 | 10001 | 0 | 5 | name 0 ×1 (10002_1) | – | – | 100 | 10 | 0 | 2",
    "1 | 10002 | 0 | 5 | employ 0 ×1 (10007_1) | – | – | 100 | 10 | 0 | 2",
    "2 | 10003 | 0 | 5 | cook_cake 1 ×1 (10001_1) | cook_drink 1 ×1 (10001_2) | – | 100 | 10 | 0 | 1",
    "3 | 10004 | 0 | 5 | install 1 ×1 (10003_1) | install 2 ×1 (10003_2) | – | 100 | 10 | 0 | 2",
    "4 | 10005 | 0 | 5 | install 12 ×1 (30000_13) | – | – | 100 | 10 | 1 | 2",
    "5 | 10006 | 0 | 5 | contest 0 ×1 (20014_1) | – | – | 100 | 10 | 1 | 2",
    "6 | 2001 | 0 | 5 | photo 1 ×1 (40000_1) | – | – | 500 | 50 | 3 | 6",
    "7 | 2002 | 0 | 3 | expand 0 ×1 (10005_1) | storage 1 ×1 (10004_3) | – | 100 | 10 | 0 | 2",
    "8 | 2003 | 0 | 2 | install 3 ×1 (10006_1) | install 6 ×1 (10006_2) | install 4 ×1 (10006_3) | 150 | 15 | 0 | 3",
    "9 | 2004 | 0 | 1 | clean 0 ×10 (10008_1) | get_coin 0 ×100 (10008_2) | – | 100 | 10 | 0 | 2",
    "10 | 2005 | 0 | 3 | install 7 ×1 (10011_1) | install 10 ×1 (10011_2) | install 13 ×1 (10011_3) | 100 | 10 | 0 | 2",
    "11 | 2006 | 0 | 6 | install 9 ×1 (10012_1) | install 11 ×1 (10012_2) | – | 150 | 15 | 0 | 3",
    "12 | 2007 | 0 | 2 | edit 1 ×1 (10004_1) | edit 2 ×1 (10004_2) | storage 2 ×1 (10004_3) | 100 | 10 | 0 | 2",
    "13 | 2008 | 0 | 6 | friend 1 ×1 (10014_1) | apply 2 ×1 (10014_2) | – | 200 | 20 | 1 | 3",
    "14 | 2009 | 0 | 4 | clean 0 ×20 (10008_1) | get_coin 0 ×1000 (10008_2) | – | 150 | 15 | 0 | 3",
    "15 | 2010 | 0 | 4 | cook_cake 2 ×30 (20009_2) | cook_drink 1 ×30 (10001_2) | – | 300 | 30 | 0 | 3",
    "16 | 2011 | 0 | 6 | get 10000 ×1 (20003_1) | reward 20000 ×1 (20003_2) | – | 100 | 10 | 0 | 2",
    "17 | 2012 | 0 | 2 | test 0 ×1 (20004_1) | cook_cake 33 ×10 (30000_11) | – | 500 | 50 | 1 | 3",
    "18 | 2013 | 0 | 5 | friend 1 ×3 (10014_1) | restore 2 ×6 (20005_2) | apply 2 ×3 (10014_2) | 450 | 45 | 0 | 3",
    "19 | 2014 | 8 | 1 | get_coin 0 ×1000 (10008_2) | cook_drink 4 ×3 (30000_10) | – | 400 | 40 | 0 | 3",
    "20 | 2015 | 0 | 3 | pickup 0 ×4 (20007_1) | reward 0 ×1 (20007_2) | – | 300 | 30 | 0 | 3",
    "21 | 2016 | 0 | 2 | cook_cake 2 ×1 (20009_2) | clean 0 ×30 (10008_1) | get_coin 0 ×2000 (10008_2) | 300 | 30 | 0 | 3",
    "22 | 2017 | 0 | 2 | get 10012 ×1 (20009_1) | cook_cake 4 ×2 (20011_1) | cook_drink 1 ×10 (10001_2) | 400 | 40 | 0 | 3",
    "23 | 2018 | 0 | 6 | test 0 ×1 (20004_1) | cook_drink 3 ×2 (20012_2) | – | 450 | 45 | 0 | 3",
    "24 | 2019 | 8 | 4 | cook_cake 12 ×10 (30000_1) | friend 1 ×5 (10014_1) | restore 1 ×1 (20005_2) | 300 | 30 | 0 | 3",
    "25 | 2020 | 0 | 5 | get_gift 0 ×10 (10009_1) | cook_cake 1 ×5 (10001_1) | clean 0 ×30 (10008_1) | 250 | 25 | 0 | 3",
    "26 | 2021 | 10 | 1 | install 50004 ×1 (20013_1) | pickup 50004 ×2 (20013_2) | reward 0 ×1 (20007_2) | 500 | 50 | 0 | 3",
    "27 | 2022 | 0 | 3 | contest 0 ×1 (20014_1) | cook_drink 1 ×20 (10001_2) | cook_cake 36 ×20 (30000_5) | 500 | 50 | 0 | 3",
    "28 | 2023 | 0 | 2 | cook_cake 6 ×6 (30000_2) | get 10010 ×1 (20015_2) | get 10006 ×1 (20015_3) | 500 | 50 | 0 | 3",
    "29 | 2024 | 0 | 3 | get_coin 0 ×3000 (10008_2) | get 10007 ×1 (20016_2) | reward 20001 ×1 (20016_3) | 400 | 40 | 0 | 3",
    "30 | 2025 | 26 | 4 | cook_drink 4 ×5 (30000_10) | cook_cake 10 ×7 (20042_2) | install 50010 ×1 (20017_3) | 3000 | 300 | 0 | 6",
    "31 | 2026 | 0 | 3 | clean 0 ×40 (10008_1) | apply 2 ×10 (10014_2) | apply 1 ×5 (20018_3) | 550 | 55 | 0 | 3",
    "32 | 2027 | 6 | 1 | contest 0 ×5 (20014_1) | cook_drink 3 ×22 (20012_2) | cook_cake 30 ×15 (30000_9) | 400 | 40 | 0 | 3",
    "33 | 2028 | 8 | 4 | cook_cake 12 ×10 (30000_1) | get 10023 ×1 (20020_2) | get_gift 0 ×15 (10009_1) | 450 | 45 | 0 | 3",
    "34 | 2029 | 0 | 5 | install 50001 ×1 (20021_1) | pickup 50001 ×6 (20021_2) | get_coin 0 ×400 (10008_2) | 650 | 65 | 0 | 4",
    "35 | 2030 | 4 | 2 | cook_cake 49 ×50 (30000_7) | test 0 ×2 (20004_1) | cook_drink 1 ×14 (10001_2) | 450 | 45 | 0 | 3",
    "36 | 2031 | 0 | 4 | friend 1 ×10 (10014_1) | apply 2 ×20 (10014_2) | reward 20005 ×1 (20023_3) | 700 | 70 | 0 | 4",
    "37 | 2032 | 11 | 6 | cook_drink 4 ×8 (30000_10) | cook_cake 14 ×20 (30000_3) | cook_cake 13 ×10 (30000_8) | 700 | 70 | 0 | 4",
    "38 | 2033 | 0 | 6 | reward 0 ×4 (20007_2) | get_gift 0 ×20 (10009_1) | get 10020 ×2 (20025_3) | 750 | 75 | 0 | 4",
    "39 | 2034 | 0 | 5 | install 11 ×1 (10012_2) | get_coin 0 ×4000 (10008_2) | get 10018 ×1 (20026_3) | 850 | 85 | 0 | 4",
    "40 | 2035 | 0 | 4 | apply 1 ×10 (20018_3) | cook_drink 2 ×2 (20027_2) | get 10020 ×1 (20025_3) | 750 | 75 | 0 | 4",
    "41 | 2036 | 4 | 3 | cook_cake 49 ×40 (30000_7) | cook_drink 1 ×50 (10001_2) | test 0 ×1 (20004_1) | 850 | 85 | 0 | 4",
    "42 | 2037 | 0 | 6 | clean 0 ×60 (10008_1) | reward 0 ×5 (20007_2) | get 10015 ×1 (20029_3) | 800 | 80 | 0 | 4",
    "43 | 2038 | 0 | 2 | apply 2 ×15 (10014_2) | friend 1 ×20 (10014_1) | cook_cake 33 ×30 (30000_11) | 850 | 85 | 0 | 4",
    "44 | 2039 | 0 | 6 | get 10018 ×3 (20026_3) | get 10005 ×1 (20031_2) | cook_drink 2 ×20 (20027_2) | 950 | 95 | 0 | 4",
    "45 | 2040 | 0 | 3 | get_gift 0 ×25 (10009_1) | get 10016 ×2 (20032_2) | reward 20004 ×2 (20032_3) | 900 | 90 | 0 | 4",
    "46 | 2041 | 0 | 5 | cook_cake 4 ×10 (20011_1) | cook_cake 33 ×10 (30000_11) | contest 0 ×4 (20014_1) | 900 | 90 | 0 | 4",
    "47 | 2042 | 0 | 4 | test 0 ×3 (20004_1) | get 10004 ×3 (20034_2) | get_coin 0 ×5000 (10008_2) | 1000 | 100 | 0 | 4",
    "48 | 2043 | 20 | 4 | cook_cake 16 ×10 (30000_12) | cook_cake 17 ×10 (30000_6) | friend 1 ×30 (10014_1) | 1000 | 100 | 0 | 4",
    "49 | 2044 | 0 | 1 | cook_cake 6 ×5 (30000_2) | cook_drink 2 ×30 (20027_2) | clean 0 ×70 (10008_1) | 1200 | 120 | 0 | 5",
    "50 | 2045 | 4 | 6 | cook_cake 36 ×10 (30000_5) | cook_cake 49 ×40 (30000_7) | get_coin 0 ×10000 (10008_2) | 1100 | 110 | 0 | 5",
    "51 | 2046 | 0 | 2 | get_gift 0 ×12 (10009_1) | get 10019 ×1 (20038_2) | get 10021 ×3 (20038_3) | 2000 | 200 | 0 | 5",
    "52 | 2047 | 0 | 5 | reward 20001 ×3 (20016_3) | reward 20002 ×2 (20039_2) | reward 20000 ×5 (20003_2) | 2500 | 250 | 0 | 6",
    "53 | 2048 | 0 | 2 | get 10003 ×2 (20040_1) | get 10011 ×2 (20040_2) | get 10007 ×2 (20016_2) | 2700 | 270 | 0 | 6",
    "54 | 2049 | 28 | 3 | get_coin 0 ×6000 (10008_2) | cook_cake 18 ×6 (30000_4) | cook_drink 5 ×10 (20008_1) | 3000 | 300 | 0 | 6",
    "55 | 2050 | 20 | 4 | contest 0 ×5 (20014_1) | cook_cake 33 ×30 (30000_11) | cook_cake 17 ×10 (30000_6) | 1000 | 100 | 0 | 4",
};
// clang-format on

constexpr TitleRow kTitles[] = {
    {10001, "Tamber Lodge Open", "Tamber Lodge OPEN"},
    {10002, "Hire Waiter", "점원을 고용하자"},
    {10003, "Show me your skill", "실력을 보여줘"},
    {10004, "There is NO space to sit", "자리가 부족해"},
    {10005, "What is \"Collection\"?", "컬렉션이 뭐야?"},
    {10006, "Challenge a contest", "콘테스트 도전"},
    {2001, "Upload picture", "프로필 사진 올리기"},
    {2002, "Your Rival?!", "라이벌 등장?!"},
    {2003, "Various Cakes", "다양한 케익"},
    {2004, "Clean empty plates", "빈 접시는 직접"},
    {2005, "You Can't My Rival", "라이벌 실격?!"},
    {2006, "Boring Store", "가게가 심심해"},
    {2007, "Store-Keeping", "정리 정돈은 필수"},
    {2008, "Part-Time Job", "아르바이트"},
    {2009, "Wanna hang out with me?", "산책할까?"},
    {2010, "Share Your Cakes ", "케익을 나눠주자"},
    {2011, "Collection Trade", "컬렉션 트레이드"},
    {2012, "Upgrade!!", "승급의 효과"},
    {2013, "Best Friend", "친구를 소중히"},
    {2014, "Coin Box", "저금통"},
    {2015, "Broken the vending machine? ", "가판대 고장?!"},
    {2016, "Habit that keep your store clean!", "청소하는 습관"},
    {2017, "Fresh Strawberry ", "신선한 딸기"},
    {2018, "I'm very nervous getting test~", "시험이 무서워"},
    {2019, "Cake Party!! ", "케익 파티"},
    {2020, "Customers Feeling", "손님의 기분"},
    {2021, "2 Movie Ticket ", "영화표가 2장"},
    {2022, "Love Rival?!!", "사랑의 라이벌?!"},
    {2023, "Mothers Know-How ", "엄마의 노하우"},
    {2024, "How much is it?", "얼마면 돼"},
    {2025, "Sweet Sweet", "달콤 달콤 달콤해"},
    {2026, "I am a King!", "내가 왕이다"},
    {2027, "Fire\u00A0Work Festival", "불꽃 축제"},
    {2028, "Feel So Good", "기분이 좋아"},
    {2029, "I like a candy", "버블껌 있나요?"},
    {2030, "Secret of my mom", "엄마의 비밀"},
    {2031, "Collection Mania", "수집광의 견제"},
    {2032, "It's HOT today", "남자의 취향"},
    {2033, "I am Vogue Guru", "유행의 선두 주자"},
    {2034, "Tiny Coin", "작은 동전"},
    {2035, "Soft Cappuccino", "커피만들기"},
    {2036, "I am the BEST", "내가 제일 잘 나가"},
    {2037, "Where is My Collection?", "컬렉션 분실 사건"},
    {2038, "I miss my friends", "그리운 친구들"},
    {2039, "Seed of Sunflower", "해바라기 씨"},
    {2040, "Loving flowers ", "꽃보다 예쁜 나"},
    {2041, "Contest Winner ", "우승은 저절로"},
    {2042, "Glutinous Rice Cake", "승급시험화이팅!"},
    {2043, "Cake from the heart!", "정성 가득 케익"},
    {2044, "Reserve the cake", "케익 예약"},
    {2045, "Oriental Taste", "서민 스타일"},
    {2046, "Thankful People", "고마운 사람"},
    {2047, "Teacher is collection mania", "선생님도 수집광"},
    {2048, "Mother's Taste", "엄마의 손맛"},
    {2049, "Rival tastes my cake!", "라이벌의 시식?!"},
    {2050, "One More Step", "한 걸음 더"},
};

// Neighbouring string pieces join into one text, so a line break exists only where \n is written.
// The samples cover quests with one, two and three goals, each in both languages.
constexpr QuotedRow kQuotedRows[] = {
    {10001,
     "en",
     "Tamber Lodge Open",
     "Emily..You will manage your own bakery,\n"
     "it means you have huge responsibility\n"
     "as owner of this bakery now.",
     "You can do this very well!",
     {"Create your\nLodge name", "", ""}},
    {10001,
     "ko",
     "Tamber Lodge OPEN",
     "이제 이곳은 에밀리의 이름을 걸고\n"
     "당신 스스로 운영하게 될 거에요.\n"
     "굉장한 일이지만 그만큼 책임감도 필요하죠.",
     "분명 잘 할 수 있을 거에요.",
     {"매장 이름 짓기", "", ""}},
    {2002,
     "en",
     "Your Rival?!",
     "What is this place? Tamber Lodge? O.M.G!\n"
     "Are you kidding me? Do you really think\n"
     "you can be my rival with the tiny store?",
     "You can not beat me like that !",
     {"Expand shop", "Pick up the item\nin a cabinet", ""}},
    {2002,
     "ko",
     "라이벌 등장?!",
     "여기가 탬버 로지야?\n"
     "세상에! 이렇게 작은 가게로\n"
     "내 라이벌이 될 수 있을 것 같아?",
     "그래봤자 나한텐 안 돼!",
     {"매장 확장하기", "보관 아이템\n꺼내기", ""}},
    {2021,
     "en",
     "2 Movie Ticket ",
     "I got 2 movie tickets!\n"
     "You wanna go to watch movie with me?",
     "You want some Caramel Popcorn?  ",
     {"Tap on the popcorn\n vending machine to place", "Remove the popcorn vending machine  ",
      "Get Collection Rewards"}},
    {2021,
     "ko",
     "영화표가 2장",
     "의도치 않게 영화표 2장이 생겼는데,\n"
     "뭐, 필요하면 같이 가줄 수도 있고.",
     "카라멜 팝콘.. 살찐다, 너.",
     {"팝콘 가판대\n설치하기", "팝콘 가판대\n수거하기", "컬렉션 보상받기"}},
    {2047,
     "en",
     "Teacher is collection mania",
     "I used to be collection mania.\n"
     "You never get collections than me!\n"
     "Show me your collections ~",
     "It's FUN",
     {"Get Ingredients collection rewards ", "Get Kitchen Utensils collection rewards",
      "Get Chef\u2019s kits collection rewards"}},
    {2047,
     "ko",
     "선생님도 수집광",
     "저도 한 때는 수집광이었답니다.\n"
     "컬렉션을 구경하러 오는 손님도 있었죠.\n"
     "그런 의미에서 컬렉션을 구경해도 될까요?",
     "즐겁잖아요.",
     {"요리재료 컬렉션\n보상받기", "요리도구 컬렉션\n보상받기", "셰프도구 컬렉션\n보상받기"}},
};

// Builds only the quest catalogue in a Game of its own. The language has to be set before
// initQuestCatalogue, which picks the texts while it builds. The caller owns the Game and must
// keep it for as long as it uses quests from it, since the tests hold plain pointers and
// references into the list.
std::unique_ptr<Game> buildQuests(const std::string& language) {
    auto game = std::make_unique<Game>();
    game->language = language;
    game->initQuestCatalogue();
    return game;
}

// A view of one goal of a quest. The strings are references into the Quest, so a Goal must not
// outlive it; target and count are copies.
struct Goal {
    const std::string& key;
    int target;
    const std::string& label;
    int count;
    const std::string& image;
};

// Gathers the three numbered groups of fields into an array, in order, so that the checks can loop
// over them. Nothing is filtered: an unused goal comes back as an entry with an empty key. The
// quest passed in must outlive the result.
std::array<Goal, 3> goalsOf(const Quest& q) {
    return {Goal{q.goal1Key, q.goal1Target, q.goal1Label, q.goal1Count, q.goal1Image},
            Goal{q.goal2Key, q.goal2Target, q.goal2Label, q.goal2Count, q.goal2Image},
            Goal{q.goal3Key, q.goal3Target, q.goal3Label, q.goal3Count, q.goal3Image}};
}

// Writes a goal as the table does, for example "cook_cake 2 ×30 (20009_2)". An empty key alone
// decides for the dash, so leftover values in an unused goal would not show here;
// GoalsFillFromTheFirstAndEmptyGoalsAreBlank checks those. The label is left out because it
// depends on the language.
std::string goalCell(const Goal& goal) {
    if (goal.key.empty()) return "–";
    return goal.key + " " + std::to_string(goal.target) + " ×" + std::to_string(goal.count) + " (" +
           goal.image + ")";
}

// Rebuilds a whole line of kRowTable from a quest, so one text comparison covers its numbers and
// goals and a failure prints both rows in full. Spacing and separators must match the table
// exactly. The index comes from the caller, as a quest's position is not read from the quest.
std::string rowLine(size_t index, const Quest& q) {
    std::string line = std::to_string(index) + " | " + std::to_string(q.id) + " | " +
                       std::to_string(q.level) + " | " + std::to_string(q.portrait);
    for (const Goal& goal : goalsOf(q)) line += " | " + goalCell(goal);
    // This order must stay that of the table's last four columns. In "100 | 10 | 0 | 2" the quest
    // pays 100 coins, 10 exp and no Topaz, and its instant price is 2.
    for (int value : {q.coin, q.exp, q.topaz, q.instantPrice}) {
        line += " | " + std::to_string(value);
    }
    return line;
}

// Tells whether a UTF-8 text contains at least one composed Hangul syllable, U+AC00 to U+D7A3.
// Separate letters of the Korean alphabet lie outside that range and don't count. An empty text
// gives false.
bool hasHangul(const std::string& text) {
    // Written as i + 2 < size because size() - 2 would wrap to a huge number for a text shorter
    // than two bytes. The bound also keeps the reads of the two following bytes inside the text.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        auto b0 = static_cast<unsigned char>(text[i]);
        // Only a byte of the form 1110xxxx starts a three-byte character. Continuation bytes have
        // the form 10xxxxxx and can't match, so stepping one byte at a time never starts in the
        // middle of a character.
        if ((b0 & 0xF0) != 0xE0) continue;
        // Joins 4, 6 and 6 payload bits. The bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00, the
        // first syllable. The curly apostrophe E2 80 99 gives 0x2019, which the range below turns
        // away.
        unsigned cp = (b0 & 0x0Fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6 |
                      (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
    }
    return false;
}

// Counts line breaks plus one, so an empty text is one line and a break at the very end adds
// another.
int lineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const char* const kLanguages[] = {"en", "ko"};

// The choice is an exact, case-sensitive match on "ko". The empty string, "KO" and "ko_KR" all
// fall back to English. The first title is enough to tell the copies apart because they differ
// there in "OPEN" and "Open".
TEST(QuestCatalogue, OnlyExactlyKoBuildsTheKoreanCopy) {
    struct Case {
        const char* language;
        const char* firstTitle;
    };
    const Case cases[] = {
        {"ko", "Tamber Lodge OPEN"}, {"en", "Tamber Lodge Open"}, {"ja", "Tamber Lodge Open"},
        {"", "Tamber Lodge Open"},   {"KO", "Tamber Lodge Open"}, {"ko_KR", "Tamber Lodge Open"},
    };
    for (const Case& c : cases) {
        auto game = buildQuests(c.language);
        ASSERT_TRUE(game->quests) << c.language;
        ASSERT_EQ(game->quests->count(), 56u) << c.language;
        EXPECT_EQ(game->quests->at(0)->title, c.firstTitle) << c.language;
    }
}

// Both languages are held against the same table, so ids, levels, goals, pictures and rewards may
// not differ between the copies.
TEST(QuestCatalogue, RowsStandInOrderWithTheirGoalsAndRewards) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        auto game = buildQuests(language);
        // Stops on a wrong count before the loop uses table indexes to read the quest list.
        ASSERT_EQ(game->quests->count(), std::size(kRowTable));
        for (size_t i = 0; i < std::size(kRowTable); ++i) {
            const Quest& q = *game->quests->at(i);
            EXPECT_EQ(rowLine(i, q), kRowTable[i]);
            // Portrait 5 must give "left_quest_etc_05". The 0 is a fixed part of the text, which
            // works because the portraits in the table have one digit.
            EXPECT_EQ(q.icon, "left_quest_etc_0" + std::to_string(q.portrait)) << q.id;
        }
    }
}

TEST(QuestCatalogue, TitlesInBothCopies) {
    auto english = buildQuests("en");
    auto korean = buildQuests("ko");
    ASSERT_EQ(std::size(kTitles), 56u);
    for (size_t i = 0; i < std::size(kTitles); ++i) {
        // Stops at the first quest out of place, since every title after it would otherwise be
        // reported as wrong too.
        ASSERT_EQ(english->quests->at(i)->id, kTitles[i].id);
        EXPECT_EQ(english->quests->at(i)->title, kTitles[i].english) << kTitles[i].id;
        EXPECT_EQ(korean->quests->at(i)->title, kTitles[i].korean) << kTitles[i].id;
    }
    // Spelled out in bytes so a retyped expectation cannot lose them.
    EXPECT_EQ(english->quests->at(32)->title, "Fire\xC2\xA0Work Festival");
    EXPECT_EQ(english->quests->at(4)->title, R"(What is "Collection"?)");
    // These titles end in a space, which is part of the expected text. Checking it by itself
    // catches the case where the space was trimmed from the catalogue and from kTitles together.
    for (int index : {15, 20, 22, 24, 26, 28, 45, 46}) {
        EXPECT_EQ(english->quests->at(index)->title.back(), ' ') << index;
    }
}

// Compares complete texts, including line breaks and spaces at the end of a line, for a few quests
// in both languages.
TEST(QuestCatalogue, QuotedRowsKeepEveryByte) {
    for (const QuotedRow& row : kQuotedRows) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.language);
        auto game = buildQuests(row.language);
        const Quest* quest = nullptr;
        // Searches by id, so these rows don't depend on the order of the catalogue. If the id is
        // absent the pointer stays null and the assertion below ends the test.
        for (Quest* q : *game->quests) {
            if (q->id == row.id) quest = q;
        }
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->title, row.title);
        EXPECT_EQ(quest->introText, row.introText);
        EXPECT_EQ(quest->doneText, row.doneText);
        auto goals = goalsOf(*quest);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(goals[g].label, row.goalLabels[g]) << g;
    }
    auto english = buildQuests("en");
    const Quest& movie = *english->quests->at(26);
    // The last three bytes must be the question mark and two spaces, so a trimmed ending fails
    // here even if the quoted row lost its spaces as well.
    EXPECT_EQ(movie.doneText.substr(movie.doneText.size() - 3), "?  ");
    EXPECT_EQ(movie.goal1Label, "Tap on the popcorn\n vending machine to place");
    // The three escapes are the UTF-8 bytes of the curly apostrophe, U+2019. A hex escape takes in
    // every hex digit that follows, and it ends correctly here only because "s" isn't one.
    EXPECT_EQ(english->quests->at(52)->goal3Label, "Get Chef\xE2\x80\x99s kits collection rewards");
}

// These three positions are the same quests as englishInKorean in the next test. Translating one
// of them means changing both places.
TEST(QuestCatalogue, KoreanDoneTextsThatStayEnglish) {
    auto korean = buildQuests("ko");
    EXPECT_EQ(korean->quests->at(11)->doneText, "Wow, good job!");  // 2006
    EXPECT_EQ(korean->quests->at(13)->doneText, "It's so cool!");   // 2008
    EXPECT_EQ(korean->quests->at(50)->doneText, "Delicious!");      // 2045
}

// Every text must exist, labels must sit only on real goals, and each copy must be in
// its own language (a row pasted into the wrong copy shows up here).
TEST(QuestCatalogue, EveryRowHasItsTextsInItsLanguage) {
    // Ids, not positions, of the quests whose done text is English in the Korean copy too.
    const std::set<int> englishInKorean = {2006, 2008, 2045};
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        bool korean = std::string(language) == "ko";
        auto game = buildQuests(language);
        for (Quest* q : *game->quests) {
            SCOPED_TRACE(q->id);
            EXPECT_FALSE(q->title.empty());
            EXPECT_FALSE(q->introText.empty());
            EXPECT_FALSE(q->doneText.empty());
            // Introductions may take up to three lines; goal labels below may take two.
            EXPECT_LE(lineCount(q->introText), 3);
            if (korean) {
                // Quest 10001 is the one whose Korean title is written in Latin letters, so it
                // must have no Hangul while every other title must.
                EXPECT_EQ(hasHangul(q->title), q->id != 10001);
                EXPECT_TRUE(hasHangul(q->introText));
                // count gives 1 for the listed ids, which turns the expectation round: those texts
                // must have no Hangul and the rest must have some.
                EXPECT_EQ(hasHangul(q->doneText), !englishInKorean.count(q->id));
            } else {
                EXPECT_FALSE(hasHangul(q->title + q->introText + q->doneText));
            }
            for (const Goal& goal : goalsOf(*q)) {
                if (goal.key.empty()) continue;
                EXPECT_FALSE(goal.label.empty());
                EXPECT_LE(lineCount(goal.label), 2) << goal.label;
                // Works in both directions: a Korean label must contain Hangul and an English one
                // must not.
                EXPECT_EQ(hasHangul(goal.label), korean) << goal.label;
            }
        }
    }
}

// Goals must be packed to the front, so a quest with two uses slots 1 and 2. An unused slot has to
// be blank in every field, because its key alone marks it as unused.
TEST(QuestCatalogue, GoalsFillFromTheFirstAndEmptyGoalsAreBlank) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        auto game = buildQuests(language);
        std::map<int, int> rowsByGoalCount;
        for (Quest* q : *game->quests) {
            int goals = 0;
            // Starts false for each quest. Once an empty slot is met it stays true, so a goal in
            // slot 3 after an empty slot 2 fails.
            bool emptySeen = false;
            for (const Goal& goal : goalsOf(*q)) {
                if (goal.key.empty()) {
                    emptySeen = true;
                    EXPECT_EQ(goal.target, 0) << q->id;
                    EXPECT_EQ(goal.count, 0) << q->id;
                    EXPECT_EQ(goal.label, "") << q->id;
                    EXPECT_EQ(goal.image, "") << q->id;
                } else {
                    EXPECT_FALSE(emptySeen) << q->id << ": a goal after an empty one";
                    EXPECT_GE(goal.count, 1) << q->id;
                    ++goals;
                }
            }
            // A number of goals not met before starts at 0 in the map. A quest with no goals would
            // add the key 0 and make the comparison below fail.
            ++rowsByGoalCount[goals];
        }
        // 5 + 13 + 38 accounts for the 56 quests. The extra parentheses keep the commas inside the
        // braces from being read as further macro arguments.
        EXPECT_EQ(rowsByGoalCount, (std::map<int, int>{{1, 5}, {2, 13}, {3, 38}}));
    }
}

// What the event handlers pass to the quest hook, after its stand-id replacements
// (pickup and install 50018 count as 50004, install 50024 as 50010). A goal outside
// this can never advance.
bool isInstalledStandId(int id) {
    // The two left-out ids reach the hook under another number, so a goal that names them could
    // never advance. Installing 50018 moves a goal for 50004, for instance. The pickup rule below
    // excludes only 50018, because 50024 is replaced on install alone.
    return id >= 50000 && id <= 59999 && id != 50018 && id != 50024;
}
// A range of 24 ids, used for both "get" and "collection".
bool isPieceId(int id) {
    return id >= 10000 && id <= 10023;
}

// Maps each goal key to a test of the targets that can arrive with it. The map is built on the
// first call and the same object is returned each time, which callers depend on: an iterator from
// find is compared with end() from a second call, and that is valid only within one map.
const std::map<std::string, std::function<bool(int)>>& reportedKeys() {
    static const std::map<std::string, std::function<bool(int)>> keys = {
        {"get_coin", [](int id) { return id == 0; }},
        {"install",
         [](int id) {
             // Categories of objects that get placed: shop expansions (12) are not.
             static const std::set<int> placed = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13};
             // Accepts either a category number or the id of a single stand: 3 and 50004 pass, 12
             // and 50018 do not.
             return placed.count(id) > 0 || isInstalledStandId(id);
         }},
        {"pickup", [](int id) { return id == 0 || (id >= 50000 && id <= 59999 && id != 50018); }},
        {"get", isPieceId},
        {"collection", isPieceId},
        {"reward", [](int id) { return id == 0 || (id >= 20000 && id <= 20005); }},
        {"storage", [](int id) { return id == 1 || id == 2; }},
        {"edit", [](int id) { return id == 1 || id == 2; }},
        {"restore", [](int id) { return id == 1 || id == 2; }},
        {"apply", [](int id) { return id == 1 || id == 2; }},
        {"friend", [](int id) { return id == 1; }},
        {"photo", [](int id) { return id == 1; }},
        {"contest", [](int id) { return id == 0; }},
        {"test", [](int id) { return id == 0; }},
        {"clean", [](int id) { return id == 0; }},
        {"get_gift", [](int id) { return id == 0; }},
        {"expand", [](int id) { return id == 0; }},
        {"cook_cake", [](int id) { return id >= 1; }},
        {"cook_drink", [](int id) { return id >= 1; }},
    };
    return keys;
}

// The English copy is enough here, since the row test holds both languages to the same goals. The
// loop does two things: it checks each goal against reportedKeys and counts the goals by key.
TEST(QuestCatalogue, EveryGoalIsOneTheProgressHookCanReport) {
    auto game = buildQuests("en");
    std::map<std::string, int> goalsByKey;
    for (Quest* q : *game->quests) {
        // The tutorial quests are those with five-digit ids, 10001 to 10006. They are the reason
        // why "install 12" can stand in quest 10005 although reportedKeys refuses that target.
        bool tutorial = q->id >= 10000 && q->id <= 19999;
        for (const Goal& goal : goalsOf(*q)) {
            if (goal.key.empty()) continue;
            // Counted before any goal is skipped, so the totals below include "name", "employ" and
            // the tutorial's goals.
            ++goalsByKey[goal.key];
            if (goal.key == "name" || goal.key == "employ") {
                // Never reported: only the tutorial completes these quests.
                EXPECT_TRUE(q->id == 10001 || q->id == 10002) << q->id << " " << goal.key;
                // Moves on before the lookup, because these two keys are missing from reportedKeys
                // and would fail as unknown.
                continue;
            }
            auto known = reportedKeys().find(goal.key);
            // Ends the test on an unknown key, since reading known->second from the end iterator
            // would be undefined behaviour.
            ASSERT_NE(known, reportedKeys().end()) << q->id << ": unknown key " << goal.key;
            // Tutorial goals are shown but never counted, so only their keys matter.
            if (!tutorial) {
                // Runs the key's own rule on the target: "storage 2" passes, while "storage 3"
                // would fail here with its quest id and goal in the message.
                EXPECT_TRUE(known->second(goal.target))
                    << q->id << ": " << goal.key << " " << goal.target << " is never reported";
            }
        }
    }
    // The counts add up to 145, which agrees with the goals per quest found above: 5 * 1 + 13 * 2
    // + 38 * 3. Adding or changing a goal means updating this map as well as its row in kRowTable.
    const std::map<std::string, int> expected = {
        {"cook_cake", 27}, {"get", 19},     {"cook_drink", 15}, {"install", 15}, {"reward", 11},
        {"get_coin", 10},  {"clean", 7},    {"apply", 7},       {"friend", 6},   {"contest", 5},
        {"test", 5},       {"get_gift", 5}, {"pickup", 3},      {"storage", 2},  {"edit", 2},
        {"restore", 2},    {"name", 1},     {"employ", 1},      {"photo", 1},    {"expand", 1},
    };
    // Comparing whole maps also reports a key that appears in only one of them, not just a changed
    // count.
    EXPECT_EQ(goalsByKey, expected);
}

}  // namespace
