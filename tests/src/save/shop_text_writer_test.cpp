// The save writer: a whole shop byte for byte, and the rules of the records one by one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/sprite.h"
#include "save/shop_text.h"
#include "save/shop_text_writer.h"
#include "testkit/java_answers.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The values of every record of the key, in text order.
std::vector<std::string> recordsOf(const std::string& text, std::string_view key) {
    // Repeated keys are kept, so a matcher naming one value also proves that no second record of
    // that key exists. The values are collected as strings of their own and can outlive the text.
    std::vector<std::string> values;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (record.key == key) values.emplace_back(record.value);
    }
    return values;
}

// Lists a key once per record, repeats included; the order test folds the runs itself.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) keys.emplace_back(record.key);
    return keys;
}

// Filled by position, so the order of the fields matters to each brace list below. {kBoxCounter,
// 2, 0, 40001} means cell 2:0 and item 40001, with direction 2 and zeros for the rest.
struct BoxSpec {
    int kind;
    float x;
    float y;
    int itemId;
    int direction = 2;
    int state = 0;
    int elapsed = 0;
    int food = 0;
    int stock = 0;
    int seq = 0;
};

// Launches a game, empties its box list and offers helpers that lay tiles and boxes. The tests
// change the game through game() and read the result back from written().
class ShopTextWriterTest : public testkit::ShopFixture {
  protected:
    void SetUp() override {
        ShopFixture::SetUp();
        game_ = launchWithCatalogue();
        // A fatal failure in SetUp keeps the test body from running, so game() can dereference the
        // pointer without a check.
        ASSERT_NE(game_, nullptr);
        // A fresh list makes the box records come from addBox alone.
        game_->boxes = engine::makeRef<engine::Array<Box>>();
        game_->mapSizeX = 6;
        game_->mapSizeY = 6;
    }

    Game& game() { return *game_; }

    std::string written() {
        // Starts from a leftover record to show that the writer replaces the string: if "stale;"
        // survived, it would break the byte comparison and appear as an extra key in the order
        // test.
        std::string text = "stale;";
        writeShopText(game(), text);
        return text;
    }

    // Makes a sprite whose tag is the item id that the tile records show. The fixture holds a
    // reference in sprites_, so the raw pointer handed out stays good for the whole test.
    engine::Sprite* tagged(int tag) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        sprite->setTag(tag);
        sprites_.push_back(sprite);
        return sprite.get();
    }

    // Lays a square shop of the given size and clears the slots beyond it. A test can therefore go
    // from a large grid to a small one without old tiles staying behind. The door slots are filled
    // whatever the size.
    void layGrid(int size, int wallpaper, int floor, int door) {
        game().mapSizeX = size;
        game().mapSizeY = size;
        for (int i = 0; i < Game::kGridSide; ++i) {
            game().wallXSprites[i] = i < size ? tagged(wallpaper) : nullptr;
            game().wallYSprites[i] = i < size ? tagged(wallpaper) : nullptr;
            for (int j = 0; j < Game::kGridSide; ++j)
                game().floorSprites[i][j] = i < size && j < size ? tagged(floor) : nullptr;
        }
        // Taken by reference to the pointer, since the array slot itself has to change.
        for (engine::Sprite*& sprite : game().doorSprites) sprite = tagged(door);
    }

    // The item id goes in twice, as the sprite's tag and as the catalogue index. The returned
    // pointer lets a test alter the box once it is in the list, for example to take its sprite
    // away.
    Box* addBox(const BoxSpec& s) {
        auto box = engine::makeRef<Box>();
        box->kind = s.kind;
        box->cell = engine::Point(s.x, s.y);
        box->sprite = tagged(s.itemId);
        box->itemIndex = itemIndex(s.itemId);
        box->direction = s.direction;
        box->state = s.state;
        box->elapsed = s.elapsed;
        box->food = s.food;
        box->stock = s.stock;
        box->seq = s.seq;
        game().boxes->append(box.get());
        return box.get();
    }

    // Kind and number together pick the entry; they are also the first two fields of its foodData
    // record, so food(1, 3) is the one written as 1:3:6:1.
    Food* food(int kind, int number) {
        for (Food* f : *game().foods)
            if (f->kind == kind && f->number == number) return f;
        // Puts the missing pair into the test log, which a bare null would not show.
        ADD_FAILURE() << "no food " << kind << ":" << number;
        return nullptr;
    }

    void setContestLine(int line, std::initializer_list<int> states) {
        int stage = 0;
        for (int state : states)
            game().contests->at(static_cast<size_t>(line * 6 + stage++))->state = state;
    }

    // The shop of the written fixture: a level 3 player a little way into the game.
    void buildFixtureBShop() {
        Game& g = game();
        // The timeStamp record comes from this clock, so it has to stand still for the text to be
        // comparable.
        engine::Clock::place(1700000000);
        // The device id and the MAC address reach the writer as answers of the Java side; a test
        // can post others after this function to replace them.
        testkit::postAnswer("nativeSetDeviceId", "dev-01");
        testkit::postAnswer("nativeSetMacAddress", "02:00:00:00:00:00");
        g.userDefault->setString("itemVer", "1.000000");

        g.level = 3;
        g.exp = 120;
        g.tutorialStep = 0;
        g.action = 8;
        g.actionLimit = 10;
        g.actionTime = 95;
        g.coin = 31250;
        g.cash = 5;
        g.defense = 0;
        g.profileID = 0;
        g.foodPoint = 42;
        g.decoPoint = 30;
        g.isApplyNoti = 1;
        g.isStealNoti = 1;
        layGrid(6, 70002, 100003, 130000);

        // The values after the item id are direction, state, elapsed, food, stock and seq. This
        // oven faces 2, is in state 2 with 40 elapsed, holds food 10003 and has serial 1. The
        // order of these calls is the order of the box records.
        addBox({kBoxOven, 5, 0, 30000, 2, 2, 40, 10003, 0, 1});
        addBox({kBoxCoffeeMachine, 4, 0, 60000, 2, 3, 15, 2, 0, 2});
        // The counter has a stock of 12 but no serial: its ninth field depends on the food it
        // shows.
        addBox({kBoxCounter, 3, 0, 40001, 2, 1, 0, 10003, 12});
        addBox({kBoxCounter, 2, 0, 40001});
        addBox({kBoxChair, 2, 2, 20001});
        addBox({kBoxChair, 3, 2, 20001});
        addBox({kBoxTable, 2, 3, 10001});
        addBox({kBoxTable, 3, 3, 10001});
        addBox({kBoxKiosk, 0, 2, 50000, 0, 2, 300, 0, 0, 3});

        // Characters left at their starting state get no record, so the text holds just 0:1 and
        // 1:2.
        g.characters->at(0)->state = 1;
        g.characters->at(1)->state = 2;
        food(0, 2)->cookCount = 4;
        food(1, 3)->cookCount = 6;
        food(1, 3)->masteryLevel = 1;
        g.collections->at(5)->count = 1;
        // The record carries the first two numbers, 10002:1; the third argument is not part of it.
        g.storageItems->append(engine::makeRef<StorageItem>(10002, 1, 0).get());
        g.storageEnable = 10;
        g.presentItems->append(engine::makeRef<StorageItem>(50001, 1, 2).get());
        // Achievement ids count from 1 and the list from 0, so ids 2, 5 and 9 sit at places 1, 4
        // and 8.
        for (int id : {2, 5, 9}) g.achieves->at(static_cast<size_t>(id - 1))->state = 2;
        g.achieveData[10] = 3;
        g.achieveData[11] = 4;
        // A negative value in the last of the 16 places checks both the sign and that the list is
        // written to its end.
        g.achieveData[15] = -1;
        // One row per quest slot: quest, status, three goals, repeat count. The game keeps these
        // as six separate arrays, so the loop below turns rows into columns and questList becomes
        // 4, 5, 6, 7.
        const int quests[4][6] = {
            {4, 1, 10, 0, 0, 0}, {5, 1, 0, 0, 0, 0}, {6, 0, 3, 0, 0, 1}, {7, 2, 0, 0, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            g.questList[i] = quests[i][0];
            g.questStatus[i] = quests[i][1];
            g.sub1_Goal[i] = quests[i][2];
            g.sub2_Goal[i] = quests[i][3];
            g.sub3_Goal[i] = quests[i][4];
            g.repeatCnt[i] = quests[i][5];
        }
        setContestLine(0, {2, 3});
        g.contests->at(1)->elapsed = 120;
        for (int line = 1; line < 4; ++line) setContestLine(line, {1});
        // Equals the highest serial handed out above, to the kiosk.
        g.totalSeq = 3;
    }

  private:
    Game* game_ = nullptr;
    // Holds the references behind the raw pointers returned by tagged().
    std::vector<engine::RefPtr<engine::Sprite>> sprites_;
};

// Compares the complete text, so a change in order, separators or number format shows here even if
// the tests of single records still pass.
TEST_F(ShopTextWriterTest, AWholeShopByteForByte) {
    buildFixtureBShop();
    EXPECT_EQ(written(), testkit::fixtureB());
}

TEST_F(ShopTextWriterTest, TheTimeIsTheClocksSecondNotTheGames) {
    buildFixtureBShop();
    // A value that must not turn up: the record has to ignore the game's own field.
    game().timeStamp = 5;
    // The clock then stands at 1700000061.7, and the fraction is cut; rounding would give
    // 1700000062.
    engine::Clock::advance(61.7);
    EXPECT_THAT(recordsOf(written(), "timeStamp"), ElementsAre("1700000061"));
}

TEST_F(ShopTextWriterTest, OutsideTextsLoseTheirSeparatorsOnly) {
    buildFixtureBShop();
    // Posted after the shop is built, because building it posts harmless answers of its own.
    testkit::postAnswer("nativeSetDeviceId", "dev;level=99");
    testkit::postAnswer("nativeSetMacAddress", "02:00:00=00;00:00");
    game().userDefault->setString("itemVer", "1.5;coin=1");
    const std::string text = written();
    EXPECT_THAT(recordsOf(text, "deviceID"), ElementsAre("devlevel99"));
    EXPECT_THAT(recordsOf(text, "macAddress"), ElementsAre("02:00:000000:00"));
    EXPECT_THAT(recordsOf(text, "itemVer"), ElementsAre("1.5coin1"));
    // Had the ';' and '=' of the device id survived, a second level record with 99 would be listed
    // beside the 3.
    EXPECT_THAT(recordsOf(text, "level"), ElementsAre("3"));
    EXPECT_THAT(recordsOf(text, "coin"), ElementsAre("31250"));
}

TEST_F(ShopTextWriterTest, ANeverStoredItemVersionIsEmpty) {
    buildFixtureBShop();
    game().userDefault->remove("itemVer");
    // One record with an empty value, which is different from no record at all.
    EXPECT_THAT(recordsOf(written(), "itemVer"), ElementsAre(""));
}

TEST_F(ShopTextWriterTest, TheRecordKindsInTheirOrder) {
    buildFixtureBShop();
    // Rewards with a count of 0 write nothing, so one is set to make the key appear in the order.
    game().collectionRewards->at(4)->count = 2;
    std::vector<std::string> order;
    // Folds neighbouring records of the same key into one entry. A key that came back later, after
    // another kind, would be listed twice and fail the comparison.
    for (const std::string& key : keysOf(written()))
        if (order.empty() || order.back() != key) order.push_back(key);
    EXPECT_THAT(
        order,
        ElementsAre("deviceID", "macAddress", "level", "exp", "profileID", "mapSizeX", "mapSizeY",
                    "action", "actionLimit", "actionTime", "coin", "cash", "sync_defense",
                    "tutorialStep", "foodPoint", "decoPoint", "timeStamp", "isApplyNoti",
                    "isStealNoti", "door", "wallX", "wallY", "floor", "box", "character",
                    "foodData", "collection", "collectionReward", "storage", "storageEnable",
                    "present", "achieve", "achieveData", "questList", "questStatus", "sub1_Goal",
                    "sub2_Goal", "sub3_Goal", "repeatCnt", "contest", "totalSeq", "itemVer"));
    EXPECT_THAT(recordsOf(written(), "collectionReward"), ElementsAre("4:2"));
}

TEST_F(ShopTextWriterTest, AchievementsReachedOrNone) {
    buildFixtureBShop();
    // The ids share a single record, and each is followed by ':', the last one too.
    EXPECT_THAT(recordsOf(written(), "achieve"), ElementsAre("2:5:9:"));
    for (Achieve* a : *game().achieves) a->state = 0;
    const std::string none = written();
    EXPECT_THAT(recordsOf(none, "achieve"), IsEmpty());
    // Searches the raw text as well; the '=' keeps achieveData from matching.
    EXPECT_EQ(none.find("achieve="), std::string::npos);
    // Place 59 is id 60. State 1 counts as reached just like the 2 used by the fixture.
    game().achieves->at(59)->state = 1;
    EXPECT_THAT(recordsOf(written(), "achieve"), ElementsAre("60:"));
}

TEST_F(ShopTextWriterTest, EachContestLineAtItsFirstStageNotPassed) {
    using States = std::vector<int>;  // stages 0 on; the rest stay locked
    struct Case {
        const char* what;
        States lines[4];
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"first stages locked", {{0}, {0}, {0}, {0}}, {"0:0:0:0", "1:0:0:0", "2:0:0:0", "3:0:0:0"}},
        {"waiting or open further on",
         {{2, 2, 3}, {1}, {2, 2, 2, 2, 2, 1}, {2, 0}},
         {"0:2:3:77", "1:0:1:0", "2:5:1:0", "3:1:0:0"}},
        {"one line passed to its end",
         {{2, 2, 2, 2, 2, 2}, {1}, {1}, {1}},
         {"1:0:1:0", "2:0:1:0", "3:0:1:0"}},
        {"everything passed", {States(6, 2), States(6, 2), States(6, 2), States(6, 2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int line = 0; line < 4; ++line) {
            for (int stage = 0; stage < 6; ++stage) {
                Contest* s = game().contests->at(static_cast<size_t>(line * 6 + stage));
                const States& states = c.lines[line];
                // Stages the case does not list are set to 0 explicitly, because the cases share
                // one game and would otherwise see the previous states.
                s->state = stage < static_cast<int>(states.size())
                               ? states[static_cast<size_t>(stage)]
                               : 0;
                // Just one stage has a time, so the 77 shows that the elapsed value is taken from
                // the chosen stage and not from the start of the line.
                s->elapsed = line == 0 && stage == 2 ? 77 : 0;
            }
        }
        EXPECT_EQ(recordsOf(written(), "contest"), c.records);
    }
}

// Ovens, coffee machines and kiosks end with their serial. A counter ends with 1 if it shows a
// cake such as 10003, and with 0 for a drink such as 7 or when empty. The other kinds here stop
// after eight fields, though their cases pass a serial of 5 to show that it is left out.
TEST_F(ShopTextWriterTest, TheNinthFieldByKind) {
    struct Case {
        const char* what;
        BoxSpec box;
        std::string record;
    };
    const Case cases[] = {
        {"coffee machine: its serial",
         {kBoxCoffeeMachine, 1, 1, 60001, 2, 2, 9, 3, 0, 17},
         "1:1:60001:2:2:9:3:0:17"},
        {"oven: its serial",
         {kBoxOven, 1, 1, 30002, 4, 4, 0, 10005, 0, 18},
         "1:1:30002:4:4:0:10005:0:18"},
        {"kiosk: its serial",
         {kBoxKiosk, 1, 1, 50001, 6, 5, 60, 0, 0, 19},
         "1:1:50001:6:5:60:0:0:19"},
        {"counter showing a cake",
         {kBoxCounter, 1, 1, 40000, 2, 1, 0, 10003, 12},
         "1:1:40000:2:1:0:10003:12:1"},
        {"counter showing a drink",
         {kBoxCounter, 1, 1, 40000, 2, 1, 0, 7, 5},
         "1:1:40000:2:1:0:7:5:0"},
        {"empty counter", {kBoxCounter, 1, 1, 40000}, "1:1:40000:2:0:0:0:0:0"},
        {"table: eight fields",
         {kBoxTable, 1, 1, 10001, 2, 4, 3, 10003, 0, 5},
         "1:1:10001:2:4:3:10003:0"},
        {"chair: eight fields", {kBoxChair, 1, 1, 20001, 6, 2, 0, 0, 0, 5}, "1:1:20001:6:2:0:0:0"},
        {"floor decoration: eight fields",
         {kBoxFloorDeco, 1, 1, 110004, 0, 0, 0, 0, 0, 5},
         "1:1:110004:0:0:0:0:0"},
        {"wall decoration: eight fields",
         {kBoxWallDeco, 0, 3, 90002, 0, 0, 0, 0, 0, 5},
         "0:3:90002:0:0:0:0:0"},
        {"a cell with a fraction", {kBoxTable, 2.7f, 3.2f, 10001}, "2:3:10001:2:0:0:0:0"},
        {"a cell cut toward zero", {kBoxTable, -0.5f, 15.99f, 10001}, "0:15:10001:2:0:0:0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty list, since the matcher expects exactly one box record.
        game().boxes = engine::makeRef<engine::Array<Box>>();
        addBox(c.box);
        // The fractional cells are cut toward zero: -0.5 is written as 0, where rounding down
        // would give -1, and 15.99 as 15.
        EXPECT_THAT(recordsOf(written(), "box"), ElementsAre(c.record));
    }
}

TEST_F(ShopTextWriterTest, BoxesInListOrderAndOnlyWithAPicture) {
    addBox({kBoxTable, 3, 3, 10001});
    // The box stays in the list and loses its sprite, so the writer has to skip it without
    // disturbing its neighbours.
    addBox({kBoxChair, 1, 1, 20001})->sprite = nullptr;
    addBox({kBoxTable, 0, 0, 10002});
    EXPECT_THAT(recordsOf(written(), "box"),
                ElementsAre("3:3:10001:2:0:0:0:0", "0:0:10002:2:0:0:0:0"));
}

TEST_F(ShopTextWriterTest, TileRecordsCoverTheShopXOuter) {
    for (int size : {6, 9, 16}) {
        SCOPED_TRACE(size);
        layGrid(size, 70002, 100003, 130001);
        const std::string text = written();
        EXPECT_EQ(recordsOf(text, "wallX").size(), static_cast<size_t>(size));
        EXPECT_EQ(recordsOf(text, "wallY").size(), static_cast<size_t>(size));
        const std::vector<std::string> floors = recordsOf(text, "floor");
        // Stops this test on a wrong count, because the lines below index into the list.
        ASSERT_EQ(floors.size(), static_cast<size_t>(size * size));
        EXPECT_EQ(floors[0], "0:0:100003");
        // The second number runs first, so place 1 is 0:1 and place size is 1:0. The new player
        // text stores its cells the other way round.
        EXPECT_EQ(floors[1], "0:1:100003");
        EXPECT_EQ(floors[static_cast<size_t>(size)], "1:0:100003");
        EXPECT_EQ(floors.back(),
                  std::to_string(size - 1) + ":" + std::to_string(size - 1) + ":100003");
        EXPECT_EQ(recordsOf(text, "wallY").back(), std::to_string(size - 1) + ":70002");
        // All door slots are filled, yet there is one record, with the index 1.
        EXPECT_THAT(recordsOf(text, "door"), ElementsAre("1:130001"));
    }
}

TEST_F(ShopTextWriterTest, ASlotNeverLaidWritesNothing) {
    layGrid(6, 70002, 100003, 130000);
    // Emptying slot 1 alone removes the door record, although the rest of the door slots are still
    // laid.
    game().doorSprites[1] = nullptr;
    game().wallXSprites[2] = nullptr;
    game().wallYSprites[0] = nullptr;
    game().floorSprites[1][4] = nullptr;
    game().wallXSprites[3]->setTag(-1);  // laid without a known item: written as it is
    const std::string text = written();
    EXPECT_THAT(recordsOf(text, "door"), IsEmpty());
    // An empty slot leaves a gap and the later ones keep their own index: 1 is followed by 3.
    EXPECT_THAT(recordsOf(text, "wallX"),
                ElementsAre("0:70002", "1:70002", "3:-1", "4:70002", "5:70002"));
    EXPECT_EQ(recordsOf(text, "wallY").size(), 5u);
    const std::vector<std::string> floors = recordsOf(text, "floor");
    // 6 times 6 cells less the one removed.
    EXPECT_EQ(floors.size(), 35u);
    EXPECT_EQ(std::count(floors.begin(), floors.end(), "1:4:100003"), 0);
}

TEST_F(ShopTextWriterTest, AShopSizeOutsideTheGridStaysOnIt) {
    layGrid(16, 70002, 100003, 130000);
    // The size is written as it stands, but the loop over the tiles is held to the grid: 40 gives
    // 16 times 16, or 256 floor records, and -3 gives none.
    for (int size : {40, -3}) {
        game().mapSizeX = size;
        game().mapSizeY = size;
        const std::string text = written();
        EXPECT_THAT(recordsOf(text, "mapSizeX"), ElementsAre(std::to_string(size)));
        EXPECT_EQ(recordsOf(text, "floor").size(), size > 0 ? 256u : 0u);
    }
}

TEST_F(ShopTextWriterTest, ListsWrittenWhereInUse) {
    // The fixture already has entries in these lists; the lines below add one more to several of
    // them, so both old and new entries must appear in place order.
    buildFixtureBShop();
    game().characters->at(4)->state = 3;
    game().collections->at(23)->count = 9;
    game().storageItems->append(engine::makeRef<StorageItem>(90001, 3, 0).get());
    const std::string text = written();
    EXPECT_THAT(recordsOf(text, "character"), ElementsAre("0:1", "1:2", "4:3"));
    // Kind, number, cook count and mastery level. Foods that were not touched write no record.
    EXPECT_THAT(recordsOf(text, "foodData"), ElementsAre("0:2:4:0", "1:3:6:1"));
    EXPECT_THAT(recordsOf(text, "collection"), ElementsAre("5:1", "23:9"));
    EXPECT_THAT(recordsOf(text, "storage"), ElementsAre("10002:1", "90001:3"));
    // Unlike the lists above, the counters form one record with all 16 places, zeros included,
    // because a value is known by its position alone.
    EXPECT_THAT(recordsOf(text, "achieveData"), ElementsAre("0:0:0:0:0:0:0:0:0:0:3:4:0:0:0:-1"));
}

}  // namespace
