// The contest stages and the employees, fixed in the game rather than in the downloaded
// catalogue. Readers address both lists by position.
#include <array>
#include <string>

#include "app/game.h"
#include "data/character.h"
#include "data/contest.h"

namespace {

// Builds the contest stages and the employee list from constant tables. A stage is put together
// from two of them: its own row, and the line shared by the six stages of its contest, found by
// dividing the position by this constant. Since positions serve as addresses, rows must not be
// reordered or inserted in the middle. Employee names follow the language at the time of the call,
// while contest names do not depend on it.
constexpr int kStagesPerContest = 6;

// What all six stages of one contest share. The names are Korean in every language.
struct ContestLine {
    const char* name;
    int level;
    int food1;  // cake numbers, counted from 1 among the cakes
    int food2;
    int food3;  // a drink number
    int entryCoin;
    int entryHeart;
};

constexpr std::array<ContestLine, 4> kContestLines = {{
    {"동네베이커리 경연대회", 1, 2, 6, 3, 5000, 10},
    {"아마추어 베이커리 경연대회", 15, 1, 5, 4, 10000, 15},
    {"아시아 프로 베이커리 경연대회", 25, 13, 22, 9, 40000, 20},
    {"세계국제 베이커리 대회", 35, 11, 41, 15, 80000, 25},
}};

struct StageRow {
    int id;  // a label for the Topaz history; the position gives the stage
    int kind;
    int score;
    int coin;
    int topaz;
    int exp;
    int standbyTime;
    int instantPrice;
};

// Six rows per contest, the sixth being the last stage with kind 2 and the same score as the
// fifth. From the second contest on, the first five ids run backwards: position 6 holds id 11 and
// position 10 holds id 7, so an id cannot stand in for a position.
constexpr std::array<StageRow, 24> kStageRows = {{
    {1, 1, 215, 200, 0, 10, 10800, 25},           {2, 1, 287, 400, 0, 200, 10800, 25},
    {3, 1, 359, 1000, 0, 300, 10800, 25},         {4, 1, 574, 4000, 0, 400, 10800, 25},
    {5, 1, 718, 8000, 10, 600, 10800, 25},        {6, 2, 718, 10000, 0, 2000, 21600, 60},
    {11, 1, 139, 1500, 0, 500, 21600, 45},        {10, 1, 184, 2000, 0, 600, 21600, 45},
    {9, 1, 231, 4000, 0, 650, 21600, 45},         {8, 1, 370, 8000, 0, 700, 21600, 45},
    {7, 1, 462, 15000, 20, 800, 21600, 45},       {12, 2, 462, 20000, 0, 3200, 32400, 90},
    {17, 1, 181, 5000, 0, 1000, 43200, 85},       {16, 1, 241, 8000, 0, 1500, 43200, 85},
    {15, 1, 302, 12000, 0, 2000, 43200, 85},      {14, 1, 482, 28000, 0, 3000, 43200, 85},
    {13, 1, 603, 60000, 50, 5000, 43200, 85},     {18, 2, 603, 100000, 0, 8000, 50400, 140},
    {23, 1, 306, 10000, 0, 2000, 57600, 95},      {22, 1, 408, 20000, 0, 2500, 57600, 95},
    {21, 1, 511, 40000, 0, 3000, 57600, 95},      {20, 1, 817, 70000, 0, 6000, 57600, 95},
    {19, 1, 1021, 110000, 100, 10000, 57600, 95}, {24, 2, 1021, 200000, 0, 50000, 129600, 360},
}};
// Guarantees that i / kStagesPerContest stays within kContestLines; the last stage, 23, gives 3.
static_assert(kStageRows.size() == kContestLines.size() * kStagesPerContest);

// The fields follow the parameter order of the Character constructor, with one name chosen from
// the two.
struct EmployeeRow {
    int id;
    const char* sheetName;
    const char* nameKo;
    const char* nameEn;
    int gender;
    int priceCurrency;
    int price;
    int level;
    int speed;
};

// Position 0 is the shop's cook; the staff screen offers the others.
constexpr std::array<EmployeeRow, 9> kEmployeeRows = {{
    {1000, "chef", "에밀리", "Emily", 2, 0, 0, 1, 3},
    {1001, "ryan", "라이언", "Ryan", 1, 0, 2000, 1, 0},
    {1002, "grace", "그레이스", "Grace", 2, 1, 30, 1, 1},
    {1003, "bella", "벨라", "Bella", 2, 0, 10000, 10, 0},
    {1004, "joy", "조이", "Joy", 2, 1, 150, 15, 3},
    {1005, "dadada", "안토니", "Anthony", 1, 0, 40000, 20, 1},
    {1006, "daniel", "다니엘", "Daniel", 1, 0, 200000, 30, 2},
    {1007, "matthew", "매튜", "Matthew", 1, 1, 120, 50, 2},
    {1008, "sophie", "소피", "Sophie", 2, 0, 600000, 60, 3},
}};

}  // namespace

// Replaces the whole list, and each stage starts in state 0, locked, the first one included.
void Game::initContests() {
    contests = engine::makeRef<engine::Array<Contest>>(kStageRows.size());
    for (size_t i = 0; i < kStageRows.size(); ++i) {
        // For i = 13, 13 / 6 = 2 picks the third contest, and the remainder 1 makes it that
        // contest's second stage.
        const ContestLine& line = kContestLines[i / kStagesPerContest];
        const StageRow& stage = kStageRows[i];
        // The constructor takes topaz before coin, while StageRow lists coin first. Both are
        // integers, so a swap would compile without notice.
        auto row = engine::makeRef<Contest>(
            stage.id, std::string(line.name), line.level, stage.kind, line.food1, line.food2,
            line.food3, stage.score, stage.topaz, stage.coin, stage.exp, stage.standbyTime,
            stage.instantPrice, 0, line.entryCoin, line.entryHeart);
        contests->append(row.get());
    }
}

// Also starts from a new list. The records begin with state 0, not hired, and that includes the
// cook at position 0.
void Game::initCharacters() {
    characters = engine::makeRef<engine::Array<Character>>();
    const bool korean = language == "ko";
    for (const EmployeeRow& e : kEmployeeRows) {
        auto row = engine::makeRef<Character>(e.id, std::string(e.sheetName),
                                              std::string(korean ? e.nameKo : e.nameEn), e.gender,
                                              e.priceCurrency, e.price, e.level, e.speed);
        characters->append(row.get());
    }
}
