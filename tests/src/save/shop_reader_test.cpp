// The start-up reader: which answers hold a shop and its size, and what each single-value
// record does to the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "save/shop_reader.h"
#include "testkit/game_fixture.h"

namespace {

// An empty size marks a text that is not accepted as a shop; otherwise size is the one number the
// reader gives for the shop.
struct SizeCase {
    const char* what;
    std::string text;
    std::optional<int> size;
};

// clang-format off
const SizeCase kSizeCases[] = {
    {"a written shop", "level=3;mapSizeX=9;mapSizeY=9;", 9},
    {"the width decides", "level=3;mapSizeX=9;mapSizeY=2;", 9},
    {"the last width", "mapSizeX=7;level=3;mapSizeY=7;mapSizeX=12;", 12},
    {"too wide", "level=3;mapSizeX=40;mapSizeY=40;", 16},
    {"too small", "level=3;mapSizeX=0;mapSizeY=0;", 6},
    {"negative", "level=3;mapSizeX=-5;mapSizeY=6;", 6},
    {"past 32 bits", "level=3;mapSizeX=99999999999;mapSizeY=6;", 16},
    {"no digits", "level=3;mapSizeX=abc;mapSizeY=6;", 6},
    {"bare keys count", "level;mapSizeX;mapSizeY", 6},
    {"no level", "mapSizeX=6;mapSizeY=6;", std::nullopt},
    {"no width", "level=3;mapSizeY=6;", std::nullopt},
    {"no depth", "level=3;mapSizeX=6;", std::nullopt},
    {"keys are case-sensitive", "level=3;MapSizeX=6;mapSizeY=6;", std::nullopt},
    {"a key inside a value", "cafeName=level;mapSizeX=6;mapSizeY=6;", std::nullopt},
    {"the server's failure", "serverError", std::nullopt},
    {"no_data with a ';'", "no_data;", std::nullopt},
    {"nothing", "", std::nullopt},
};
// clang-format on

TEST(ShopTextMapSize, OnlyAShopHasASize) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.what);
        // The expected sizes are held to 6 through 16: widths 40 and 99999999999 both give 16,
        // while 0, -5 and "abc" give 6. The text is printed on failure.
        EXPECT_EQ(shopTextMapSize(c.text), c.size) << c.text;
    }
}

class ShopReaderTest : public testkit::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game_ = launch();
        // A fatal failure in SetUp keeps the test body from running, so game() is not used on a
        // null pointer.
        ASSERT_NE(game_, nullptr);
        // Taken off the scheduler so that it cannot run between setting a field and checking it.
        game_->unschedule(&Game::UpdateCheckForItem);
    }
    Game& game() { return *game_; }

  private:
    Game* game_ = nullptr;
};

// Pairs a record's key with a pointer to the int member it fills, so one loop can set and check
// the fields by table.
struct NumberRow {
    const char* key;
    int Game::*field;
};

const NumberRow kNumberRows[] = {
    {"isApplyNoti", &Game::isApplyNoti},
    {"isStealNoti", &Game::isStealNoti},
    {"totalSeq", &Game::totalSeq},
    {"tutorialStep", &Game::tutorialStep},
    {"level", &Game::level},
    {"exp", &Game::exp},
    {"action", &Game::action},
    {"actionLimit", &Game::actionLimit},
    {"actionTime", &Game::actionTime},
    {"coin", &Game::coin},
    {"cash", &Game::cash},
    {"defense", &Game::defense},
    {"foodPoint", &Game::foodPoint},
    {"decoPoint", &Game::decoPoint},
    {"timeStamp", &Game::timeStamp},
};

TEST_F(ShopReaderTest, EachSingleValueGoesToItsField) {
    // The value grows by one per row, from 101 to 115, so a result left from an earlier row cannot
    // pass for the current one.
    int value = 101;
    for (const NumberRow& row : kNumberRows) {
        SCOPED_TRACE(row.key);
        // Resetting every listed field to -7 shows both kinds of error: a record that misses its
        // field and one that also writes to another.
        for (const NumberRow& other : kNumberRows) game().*other.field = -7;
        readShopRecords(game(), std::string(row.key) + "=" + std::to_string(value) + ";");
        for (const NumberRow& other : kNumberRows)
            EXPECT_EQ(game().*other.field, other.field == row.field ? value : -7) << other.key;
        ++value;
    }
}

TEST_F(ShopReaderTest, TheLastOfAKeyWinsAndNumbersFollowTheCuttingRules) {
    // The second level replaces 2 and is read up to its first non-digit, giving 12. The empty coin
    // value replaces 5 with 0, cash stops at the largest 32-bit int, and the minus sign of exp is
    // kept.
    readShopRecords(game(), "level=2;coin=5;level=12abc;coin=;cash=99999999999;exp=-3;");
    EXPECT_EQ(game().level, 12);
    EXPECT_EQ(game().coin, 0);
    EXPECT_EQ(game().cash, 2147483647);
    EXPECT_EQ(game().exp, -3);
}

TEST_F(ShopReaderTest, TheCafeNameIsTakenWhole) {
    // Only the first '=' parts key from value; the later '=' and the ':' belong to the name.
    readShopRecords(game(), "cafeName=Mina: the 2nd = best;");
    EXPECT_EQ(game().cafeName, "Mina: the 2nd = best");
    // The last record needs no closing ';', and bytes outside ASCII come through unchanged.
    readShopRecords(game(), "cafeName=달빛");
    EXPECT_EQ(game().cafeName, "달빛");
}

TEST_F(ShopReaderTest, RecordsWithoutARuleChangeNothing) {
    // Each starting value differs from the one in the records below, for example 8 against 12 and
    // 3, so a field wrongly written would show.
    game().mapSizeX = 8;
    game().mapSizeY = 8;
    game().profileID = 0;
    game().defense = 4;
    game().level = 5;
    game().cafeName = "kept";
    readShopRecords(game(),
                    "deviceID=other-device;macAddress=02:00:00:00:00:99;"
                    // The size was fixed before the loop.
                    "mapSizeX=12;mapSizeY=3;"
                    // Written, but no reader takes them.
                    "profileID=5;sync_defense=9;itemVer=2.0;"
                    "Level=9;level 9;=9;;unknown=1;"
                    // Read by rules of their own, which leave these fields alone.
                    "box=1:1:30000:2:0:0:0:0:1;floor=0:0:100003;character=3:1;"
                    "friend_list=777|12|Mina||x;social_box=3|0|50000|1|777||Mina;");
    EXPECT_EQ(game().mapSizeX, 8);
    EXPECT_EQ(game().mapSizeY, 8);
    EXPECT_EQ(game().profileID, 0);
    EXPECT_EQ(game().defense, 4);
    EXPECT_EQ(game().level, 5);
    EXPECT_EQ(game().cafeName, "kept");
}

}  // namespace
