// The shop texts the save tests share: the new player's, a written shop, what a server adds
// to it, and the hostile rows every reader must skip or clamp.
#include "testkit/shop_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/file_utils.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace testkit {

namespace {

// Supplies the save tests with record texts and with the checks that go with the hostile ones.
// Each hostile row pairs a text with a function run on the loaded game; most rows are appended to
// fixture A, so their checks compare against the new player's shop that fixture A describes. The
// shared helpers hold that baseline, and the lambdas in hostileRows adapt it to single rows. Texts
// that need the server carry the mark PORT, which is replaced by the port's digits; since digits
// cannot contain the mark, the search ends.
std::string withPort(std::string text, uint16_t port) {
    const std::string mark = "PORT";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(port));
    return text;
}

// The new player's shop as it loads, with what a row adds after its eight objects.
void expectNewPlayerShop(const Game& game, size_t objects) {
    // Same order as the box records in fixture A, so this also checks that loading keeps the order
    // and that an added object comes after these eight.
    const int kinds[] = {kBoxOven,  kBoxCoffeeMachine, kBoxCounter, kBoxCounter,
                         kBoxChair, kBoxChair,         kBoxTable,   kBoxTable};
    ASSERT_TRUE(game.boxes);
    // The count is 8 when the row must be skipped, 9 when it adds a machine and 10 for the row
    // that adds two counters.
    ASSERT_EQ(game.boxes->count(), objects);
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(game.boxes->at(i)->kind, kinds[i]) << "object " << i;
    }
    // Floor tiles and wall pieces are counted on the map layer by the item ids fixture A gives
    // them as tags: 6 x 6 cells make 36 tiles, and 6 pieces along each of two walls make 12.
    int tiles = 0;
    int walls = 0;
    for (const engine::Node* child : game.mapLayer->children()) {
        if (child->tag() == 100003) ++tiles;
        if (child->tag() == 70002) ++walls;
    }
    EXPECT_EQ(tiles, 36);
    EXPECT_EQ(walls, 12);
    for (const engine::Sprite* door : game.doorSprites) EXPECT_NE(door, nullptr);
}

// A machine the row adds last, standing idle and empty.
void expectIdleMachine(const Game& game, int kind, int food) {
    expectNewPlayerShop(game, 9);
    // A failed ASSERT in the helper leaves only the helper, so the count is tested again before
    // the last object is used.
    if (!game.boxes || game.boxes->count() != 9) return;
    const Box& machine = *game.boxes->last();
    EXPECT_EQ(machine.kind, kind);
    EXPECT_EQ(machine.state, 0);
    EXPECT_EQ(machine.food, food);
    EXPECT_EQ(machine.duration, 0);
    // An ASSERT, because the next lines use the sprite and would crash on null.
    ASSERT_NE(machine.idleSprite, nullptr);
    EXPECT_TRUE(machine.idleSprite->isVisible());
    EXPECT_FALSE(machine.readySprite->isVisible());
}

}  // namespace

// Each record ends with ";", so further records can be appended directly. The text is built on the
// first call and lives to the end of the run, so the reference stays valid.
const std::string& fixtureA() {
    // clang-format off
    static const std::string text =
        "level=1;exp=0;mapSizeX=6;mapSizeY=6;action=20;actionLimit=10;actionTime=180;coin=30000;"
        "cash=5;profileID=0;tutorialStep=1;foodPoint=30;decoPoint=30;door=1:130000;wallX=0:70002;"
        "wallX=1:70002;wallX=2:70002;wallX=3:70002;wallX=4:70002;wallX=5:70002;wallY=0:70002;"
        "wallY=1:70002;wallY=2:70002;wallY=3:70002;wallY=4:70002;wallY=5:70002;floor=0:0:100003;"
        "floor=1:0:100003;floor=2:0:100003;floor=3:0:100003;floor=4:0:100003;floor=5:0:100003;"
        "floor=0:1:100003;floor=1:1:100003;floor=2:1:100003;floor=3:1:100003;floor=4:1:100003;"
        "floor=5:1:100003;floor=0:2:100003;floor=1:2:100003;floor=2:2:100003;floor=3:2:100003;"
        "floor=4:2:100003;floor=5:2:100003;floor=0:3:100003;floor=1:3:100003;floor=2:3:100003;"
        "floor=3:3:100003;floor=4:3:100003;floor=5:3:100003;floor=0:4:100003;floor=1:4:100003;"
        "floor=2:4:100003;floor=3:4:100003;floor=4:4:100003;floor=5:4:100003;floor=0:5:100003;"
        "floor=1:5:100003;floor=2:5:100003;floor=3:5:100003;floor=4:5:100003;floor=5:5:100003;"
        "box=5:0:30000:2:0:0:0:0:1;box=4:0:60000:2:0:0:0:0:2;box=3:0:40001:2:0:0:0:0:0;"
        "box=2:0:40001:2:0:0:0:0:0;box=2:2:20001:2:0:0:0:0;box=3:2:20001:2:0:0:0:0;"
        "box=2:3:10001:2:0:0:0:0;box=3:3:10001:2:0:0:0:0;character=0:1;storageEnable=10;"
        "contest=0:0:1:0;contest=1:0:1:0;contest=2:0:1:0;contest=3:0:1:0;"
        "achieveData=0:0:0:0:0:0:0:0:0:0:0:0:0:0:0;questList=0:1:2:3;questStatus=0:0:0:0;"
        "sub1_Goal=0:0:0:0;sub2_Goal=0:0:0:0;sub3_Goal=0:0:0:0;repeatCnt=0:0:0:0;defense=0;"
        "totalSeq=2;";
    // clang-format on
    return text;
}

// The floor records run with the second number changing fastest (0:0, 0:1, 0:2), the other way
// round from fixture A, though both cover the same 36 cells. Keep the record order when editing: a
// comparison with written text depends on it.
const std::string& fixtureB() {
    // clang-format off
    static const std::string text =
        "deviceID=dev-01;macAddress=02:00:00:00:00:00;level=3;exp=120;profileID=0;mapSizeX=6;"
        "mapSizeY=6;action=8;actionLimit=10;actionTime=95;coin=31250;cash=5;sync_defense=0;"
        "tutorialStep=0;foodPoint=42;decoPoint=30;timeStamp=1700000000;isApplyNoti=1;isStealNoti=1;"
        "door=1:130000;wallX=0:70002;wallX=1:70002;wallX=2:70002;wallX=3:70002;wallX=4:70002;"
        "wallX=5:70002;wallY=0:70002;wallY=1:70002;wallY=2:70002;wallY=3:70002;wallY=4:70002;"
        "wallY=5:70002;floor=0:0:100003;floor=0:1:100003;floor=0:2:100003;floor=0:3:100003;"
        "floor=0:4:100003;floor=0:5:100003;floor=1:0:100003;floor=1:1:100003;floor=1:2:100003;"
        "floor=1:3:100003;floor=1:4:100003;floor=1:5:100003;floor=2:0:100003;floor=2:1:100003;"
        "floor=2:2:100003;floor=2:3:100003;floor=2:4:100003;floor=2:5:100003;floor=3:0:100003;"
        "floor=3:1:100003;floor=3:2:100003;floor=3:3:100003;floor=3:4:100003;floor=3:5:100003;"
        "floor=4:0:100003;floor=4:1:100003;floor=4:2:100003;floor=4:3:100003;floor=4:4:100003;"
        "floor=4:5:100003;floor=5:0:100003;floor=5:1:100003;floor=5:2:100003;floor=5:3:100003;"
        "floor=5:4:100003;floor=5:5:100003;box=5:0:30000:2:2:40:10003:0:1;box=4:0:60000:2:3:15:2:0:2;"
        "box=3:0:40001:2:1:0:10003:12:1;box=2:0:40001:2:0:0:0:0:0;box=2:2:20001:2:0:0:0:0;"
        "box=3:2:20001:2:0:0:0:0;box=2:3:10001:2:0:0:0:0;box=3:3:10001:2:0:0:0:0;"
        "box=0:2:50000:0:2:300:0:0:3;character=0:1;character=1:2;foodData=0:2:4:0;foodData=1:3:6:1;"
        "collection=5:1;storage=10002:1;storageEnable=10;present=50001:1:2;achieve=2:5:9:;"
        "achieveData=0:0:0:0:0:0:0:0:0:0:3:4:0:0:0:-1;questList=4:5:6:7;questStatus=1:1:0:2;"
        "sub1_Goal=10:0:3:0;sub2_Goal=0:0:0:0;sub3_Goal=0:0:0:0;repeatCnt=0:0:1:0;contest=0:1:3:120;"
        "contest=1:0:1:0;contest=2:0:1:0;contest=3:0:1:0;totalSeq=3;itemVer=1.000000;";
    // clang-format on
    return text;
}

// These records part their fields with "|", which leaves the ":" inside the photo addresses
// intact. Friend 777 has the same photo address in the friend list and in a social record, while
// 778 has none, so both cases occur.
std::string fixtureC(uint16_t port) {
    return withPort(
        "defense=2;cafeName=Mina Cafe;"
        "friend_list=777|12|Mina|http://127.0.0.1:PORT/777_74.jpg|x;"
        "friend_list=778|0|Nobody||x;"
        "social_box=3|0|50000|1|777|http://127.0.0.1:PORT/777_74.jpg|Mina;"
        "social_box=1|2|30000|0|777||Mina;"
        "social_box=9|1|50000|3|778||Joon;",
        port);
}

// An appended row comes after fixture A's records, so a key it repeats is read a second time, as
// with "coin=777" after "coin=30000".
std::string HostileRow::answer() const {
    return wholeAnswer ? text : fixtureA() + text;
}

std::vector<HostileRow> hostileRows(uint16_t port) {
    // The rows keep these pointers after the function returns, which works because string literals
    // live for the whole run.
    constexpr const char* kObjects = "placed objects";
    constexpr const char* kPlayer = "player records";
    constexpr const char* kSetUp = "shop set-up";
    constexpr const char* kLoader = "loader";
    // Sizes are clamped at both ends: row 5 asks for 40 and must get 16, then asks for 0 and must
    // get 6. The value is captured by copy, as the check runs long after this call.
    auto shopSize = [](int size) {
        return [size](const Game& g) {
            EXPECT_EQ(g.mapSizeX, size);
            EXPECT_EQ(g.mapSizeY, size);
        };
    };
    // Used for overflow and odd syntax: 99999999999 does not fit an int and must load as INT_MAX,
    // "coin;" must give 0, and "coin=777" must count although its closing ";" is absent.
    auto coins = [](int coin) { return [coin](const Game& g) { EXPECT_EQ(g.coin, coin); }; };
    // The bars are drawn without a division by zero; a level outside the catalogue takes
    // the need of the nearest row, or one no exp reaches.
    auto fullHearts = [](const Game& g) {
        EXPECT_FLOAT_EQ(g.actionBar->percentage(), 100);
        EXPECT_EQ(g.actionTimeLabel->string(), "MAX");
    };
    // A negative row stands for a level past the catalogue, where the need is 100000000. Level 0
    // must take the need at index 1, and level 200 the fixed number. The bar is at 0 because
    // fixture A has exp=0.
    auto need = [](int row) {
        return [row](const Game& g) {
            EXPECT_EQ(g.nextLevelExp, row < 0 ? 100000000 : g.levels->at(row)->exp);
            EXPECT_FLOAT_EQ(g.expBar->percentage(), 0);
        };
    };
    // Eight objects, 36 tiles and 12 wall pieces mean that the bad row added nothing and removed
    // nothing.
    auto skipped = [](const Game& g) { expectNewPlayerShop(g, 8); };
    // The machine itself is kept and only its work is dropped. Row 7 puts 3 in the fifth field and
    // 19999 in the seventh, yet the oven must load in state 0 with food 10000.
    auto idleOven = [](const Game& g) { expectIdleMachine(g, kBoxOven, 10000); };
    // Row 8 gives a coffee machine 10000, the value an idle oven holds, and it must come out as 0.
    auto idleCoffee = [](const Game& g) { expectIdleMachine(g, kBoxCoffeeMachine, 0); };
    // Fixture A's staff, recipes, pieces, achievements and contests stand.
    auto staff = [](const Game& g) {
        // Fixture A has only "character=0:1", so the first character is in state 1 and the rest
        // stay at 0; "character=12:1" must change none of them.
        for (const Character* c : *g.characters)
            EXPECT_EQ(c->state, c == g.characters->at(0) ? 1 : 0);
    };
    auto recipes = [](const Game& g) {
        for (const Food* f : *g.foods) EXPECT_EQ(f->cookCount, 0);
    };
    auto pieces = [](const Game& g) {
        for (const Collection* c : *g.collections) EXPECT_EQ(c->count, 0);
    };
    auto noAchievement = [](const Game& g) {
        for (const Achieve* a : *g.achieves) EXPECT_EQ(a->state, 0);
    };
    auto contests = [](const Game& g) {
        // The list holds the contests in groups of six, and fixture A sets the first of each group
        // to state 1: indexes 0, 6, 12 and 18.
        int index = 0;
        for (const Contest* c : *g.contests) {
            EXPECT_EQ(c->state, index % 6 == 0 ? 1 : 0) << index;
            EXPECT_EQ(c->elapsed, 0) << index;
            ++index;
        }
    };
    // The new player's objects as they were read, no news.
    auto socialUntouched = [](const Game& g) {
        // The shop's shape alone would not show a social record that took effect on an object, so
        // state, elapsed time and part-timer are checked on each one as well.
        expectNewPlayerShop(g, 8);
        for (const Box* box : *g.boxes) {
            EXPECT_EQ(box->state, 0);
            EXPECT_EQ(box->elapsed, 0);
            EXPECT_EQ(box->partTimerId, 0);
        }
        EXPECT_EQ(g.newsList->count(), 0u);
    };
    auto noFriendFile = [](const Game& g) {
        // Fixture A lists no friends, so the single entry is there without the row, and a count of
        // 2 would mean that the bad friend was taken in.
        EXPECT_EQ(g.friends->count(), 1u);
        const std::filesystem::path folder(g.writeablePath);
        EXPECT_FALSE(std::filesystem::exists(folder / "profile"));
        EXPECT_FALSE(std::filesystem::exists(folder / "x.jpg"));
        // The row's id is "../../x": joined to the profile folder, it would climb two levels and
        // put x.jpg beside the writable folder, so that place is checked too.
        EXPECT_FALSE(std::filesystem::exists(folder / ".." / "x.jpg"));
    };
    // The values are the number, the text, the reader, wholeAnswer, refused and the check. Numbers
    // 5 and 15 occur twice, so a number does not identify a single row.
    std::vector<HostileRow> rows = {
        {1, "box=99:0:30000:2:0:0:0:0:1;", kObjects, false, false, skipped},
        {2, "box=-1:0:30000:2:0:0:0:0:1;", kObjects, false, false, skipped},
        {3, "floor=16:0:100003;", kObjects, false, false, skipped},
        {4, "wallX=40:70002;", kObjects, false, false, skipped},
        {5, "mapSizeX=40;", kLoader, false, false, shopSize(16)},
        {5, "mapSizeX=0;", kLoader, false, false, shopSize(6)},
        {6, "box=1:1:30099:2:0:0:0:0:1;", kObjects, false, false, skipped},
        {7, "box=5:0:30000:2:3:0:19999:0:1;", kObjects, false, false, idleOven},
        {8, "box=4:0:60000:2:3:0:10000:0:2;", kObjects, false, false, idleCoffee},
        {9, "character=12:1;", kPlayer, false, false, staff},
        {10, "food=9999:1:1;", kPlayer, false, false, recipes},
        {11, "collection=30:1;", kPlayer, false, false, pieces},
        {12, "achieve=0:61:;", kPlayer, false, false, noAchievement},
        {13, "contest=7:99:3:0;", kPlayer, false, false, contests},
        {14, "actionLimit=0;", kSetUp, false, false, fullHearts},
        {15, "level=0;", kSetUp, false, false, need(1)},
        {15, "level=200;", kSetUp, false, false, need(-1)},
        {16, "coin=99999999999;", kLoader, false, false, coins(INT_MAX)},
        {17, "friend_list=../../x|5|Evil|http://127.0.0.1:PORT/x.jpg|x;", kPlayer, false, false,
         noFriendFile},
        {18, "social_box=3|0|59999|1|777||M;", kPlayer, false, false, socialUntouched},
        // The figures of fixture A stand.
        {19, ";;", kLoader, false, false, coins(30000)},
        // All key: "coin" with an empty value.
        {20, "coin;", kLoader, false, false, coins(0)},
        {21, "coin=777", kLoader, false, false, coins(777)},
        {22, "serverError", kLoader, true, true},
        {23, "storage=99999:1;", kPlayer, false, false,
         [](const Game& g) { EXPECT_EQ(g.storageItems->count(), 0u); }},
        {24, "present=123456:1:2;", kPlayer, false, false,
         [](const Game& g) { EXPECT_EQ(g.presentItems->count(), 0u); }},
        {25, "contest=3:2147483647:3:0;", kPlayer, false, false, contests},
        {26, "social_box=0|2|30000|0|777||M;", kPlayer, false, false, socialUntouched},
        {27, "social_box=99|0|50000|1|777||M;", kPlayer, false, false, socialUntouched},
        {28, "social_box=|||||;social_box=1|2;", kPlayer, false, false, socialUntouched},
        // Found by fuzzing: each loaded a shop that the writer wrote differently the second
        // time round.
        {29, "contest=3:0:3:2;contest=3:0:0:0;", kPlayer, false, false,
         [](const Game& g) {
             // Group 3, entry 0 is index 3 * 6 + 0 = 18. Both records name this contest, and the
             // later one must win completely, leaving neither the 3 nor the 2 of the earlier one.
             const Contest& first = *g.contests->at(18);
             EXPECT_EQ(first.state, 0);
             EXPECT_EQ(first.elapsed, 0);
         }},
        {30, "tutorialStep=3;", kSetUp, false, false,
         [](const Game& g) {
             // Step 3 must fall back to 1, the step fixture A itself carries, with both machines
             // as that save loads them.
             EXPECT_EQ(g.tutorialStep, 1);
             EXPECT_EQ(g.boxes->at(0)->food, 10000);  // the oven, as its save loads it
             EXPECT_EQ(g.boxes->at(1)->food, 0);      // the coffee machine
         }},
        {31, "box=1:4:40001:2:1:0:10003:12:1;box=1:5:40001:2:3:0:1:0;tutorialStep=2;", kSetUp,
         false, false,
         [](const Game& g) {
             // The two counters follow the eight objects, at indexes 8 and 9. Their records carry
             // state, food and stock, but with tutorialStep=2 both must load empty.
             expectNewPlayerShop(g, 10);
             for (size_t i : {8, 9}) {
                 const Box& counter = *g.boxes->at(i);
                 EXPECT_EQ(counter.kind, kBoxCounter);
                 EXPECT_EQ(counter.state, 0) << i;
                 EXPECT_EQ(counter.food, 0) << i;
                 EXPECT_EQ(counter.stock, 0) << i;
             }
         }},
    };
    // Runs over all the rows; a text without the mark comes back unchanged.
    for (HostileRow& row : rows) row.text = withPort(row.text, port);
    return rows;
}

const std::string& playedShop() {
    static const std::string text = [] {
        // The file is read once, on the first call. If it cannot be read the text is empty, which
        // startPlayedShop reports as a failed check.
        std::string read = engine::FileUtils::shared()
                               .read(TL_SOURCE_DIR "/tests/testkit/played_shop.txt")
                               .value_or("");
        while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
        // Line ends at the end of the file are gone by now, so records a test appends follow the
        // last one directly instead of starting with a newline in their key.
        return read;
    }();
    return text;
}

}  // namespace testkit
