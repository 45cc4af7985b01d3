// The catalogue property list: line layouts, hostile lines, the fourteen keys in order
// with the two counts, and the sample catalogue shipped in assets/catalogue.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/data/plist.h"
#include "engine/platform/file_utils.h"
#include "testkit/temp_dir.h"

namespace {

using engine::PlistValue;

// Builds by hand the shape the readers take: a dictionary whose keys each hold an array of
// strings, one string per catalogue row. Tests that use it exercise the line readers without
// touching a file or the plist parser.
PlistValue dictWith(std::initializer_list<std::pair<std::string, std::vector<std::string>>> keys) {
    PlistValue dict = PlistValue::makeDict();
    for (const auto& [key, lines] : keys) {
        PlistValue array = PlistValue::makeArray();
        for (const auto& line : lines) array.append(PlistValue::makeString(line));
        dict.set(key, std::move(array));
    }
    return dict;
}

// The arrays as the catalogue build creates them before reading the file.
void createArrays(Game& game) {
    // The readers append to arrays that already exist and skip a null one, so each Game in these
    // tests needs this call before it reads anything.
    game.levels = engine::makeRef<engine::Array<Level>>();
    game.foods = engine::makeRef<engine::Array<Food>>();
    game.machineItems = engine::makeRef<engine::Array<Item>>();
    game.counterItems = engine::makeRef<engine::Array<Item>>();
    game.tableItems = engine::makeRef<engine::Array<Item>>();
    game.chairItems = engine::makeRef<engine::Array<Item>>();
    game.floorItems = engine::makeRef<engine::Array<Item>>();
    game.floorDecoItems = engine::makeRef<engine::Array<Item>>();
    game.wallItems = engine::makeRef<engine::Array<Item>>();
    game.wallDecoItems = engine::makeRef<engine::Array<Item>>();
    game.doorItems = engine::makeRef<engine::Array<Item>>();
    game.extendItems = engine::makeRef<engine::Array<Item>>();
    game.vendings = engine::makeRef<engine::Array<Vending>>();
}

// Googletest builds a new fixture object for each test, so the arrays start empty and rows cannot
// leak from one test to the next. Within a test they do pile up, because the readers append.
class CatalogueReaders : public testing::Test {
  protected:
    void SetUp() override { createArrays(game); }
    Game game;
};

TEST_F(CatalogueReaders, LevelLineFillsEveryFieldInOrder) {
    // A level line has nine fields split by colons. The second line counts up from 7 to 13, so two
    // swapped members would both show a wrong number. 2.5 and 0.75 have exact binary forms, so
    // rounding plays no part in the result.
    game.setLevelData(
        "level", game.levels.get(),
        dictWith({{"level", {"Hi:0:100:2:3:50:1:30:2.5", "Up:7:8:9:10:11:12:13:0.75"}}}));
    // ASSERT stops the test here when a row is missing; going on would index past the end of the
    // array.
    ASSERT_EQ(game.levels->count(), 2u);
    const Level* hi = game.levels->at(0);
    EXPECT_EQ(hi->text, "Hi");
    EXPECT_EQ(hi->reserved1, 0);
    EXPECT_EQ(hi->exp, 100);
    EXPECT_EQ(hi->machineLimit, 2);
    EXPECT_EQ(hi->counterLimit, 3);
    EXPECT_EQ(hi->coin, 50);
    EXPECT_EQ(hi->topaz, 1);
    EXPECT_EQ(hi->actionLimit, 30);
    EXPECT_FLOAT_EQ(hi->decoDivisor, 2.5f);
    const Level* up = game.levels->at(1);
    EXPECT_EQ(up->reserved1, 7);
    EXPECT_EQ(up->exp, 8);
    EXPECT_EQ(up->machineLimit, 9);
    EXPECT_EQ(up->counterLimit, 10);
    EXPECT_EQ(up->coin, 11);
    EXPECT_EQ(up->topaz, 12);
    EXPECT_EQ(up->actionLimit, 13);
    EXPECT_FLOAT_EQ(up->decoDivisor, 0.75f);
}

TEST_F(CatalogueReaders, FoodLineFillsEveryFieldInOrder) {
    // A food line is a name and seventeen numbers. The first line has plausible values, but some
    // repeat, such as kind and the field after it, both 1. The second line gives each field its
    // own number, so it is the one that pins down the order.
    game.setFoodData("cake", game.foods.get(),
                     dictWith({{"cake",
                                {"Choco:1:1:2:0:3:60:600:0:10:5:4:30:5:10:20:3:1",
                                 "Tart:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37"}}}));
    ASSERT_EQ(game.foods->count(), 2u);
    const Food* choco = game.foods->at(0);
    EXPECT_EQ(choco->name, "Choco");
    EXPECT_EQ(choco->kind, 1);
    EXPECT_EQ(choco->number, 2);
    EXPECT_EQ(choco->level, 3);
    EXPECT_EQ(choco->cookTime, 60);
    EXPECT_EQ(choco->keepTime, 600);
    EXPECT_EQ(choco->chargeCurrency, 0);
    EXPECT_EQ(choco->charge, 10);
    EXPECT_EQ(choco->exp, 5);
    EXPECT_EQ(choco->quantity, 4);
    EXPECT_EQ(choco->price, 30);
    EXPECT_EQ(choco->badge, 1);

    const Food* t = game.foods->at(1);
    // The members stand in line order, so entry i must hold 21 + i: price is entry 11 and reads
    // 32. A field added to the line layout needs a member at the same place here and a larger loop
    // bound.
    const int got[] = {t->kind,         t->menuOrder, t->number,         t->reserved4, t->level,
                       t->cookTime,     t->keepTime,  t->chargeCurrency, t->charge,    t->exp,
                       t->quantity,     t->price,     t->mastery1,       t->mastery2,  t->mastery3,
                       t->rebirthPrice, t->badge};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(got[i], 21 + i) << "field " << i + 1;
    EXPECT_EQ(t->name, "Tart");
    // These two members have no field in the line, so reading a row must leave them at zero.
    EXPECT_EQ(t->cookCount, 0);
    EXPECT_EQ(t->masteryLevel, 0);
}

TEST_F(CatalogueReaders, ItemLineFillsEveryFieldAndShortLinesReadAsZero) {
    game.setItemData(
        "table", game.tableItems.get(),
        dictWith({{"table", {"Desk:10003:4:desk_4:5:6:7:8:9:10:11:12:13", "Table:10001:2"}}}));
    ASSERT_EQ(game.tableItems->count(), 2u);
    const Item* d = game.tableItems->at(0);
    EXPECT_EQ(d->name, "Desk");
    EXPECT_EQ(d->id, 10003);
    EXPECT_EQ(d->shopOrder, 4);
    EXPECT_EQ(d->imageKey, "desk_4");
    const int got[] = {d->category,    d->currency,   d->level,      d->price, d->effectKind,
                       d->effectValue, d->quantityUp, d->reserved12, d->badge};
    // The label counts fields from zero with the name as field 0, so category is field 4 and
    // carries the value 5.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], 5 + i) << "field " << i + 4;

    const Item* t = game.tableItems->at(1);
    EXPECT_EQ(t->id, 10001);
    EXPECT_EQ(t->shopOrder, 2);
    EXPECT_EQ(t->imageKey, "");
    // One sum stands for nine checks that a missing field reads as zero. When it fails, it does
    // not tell which member was set.
    EXPECT_EQ(t->category + t->currency + t->level + t->price + t->effectKind + t->effectValue +
                  t->quantityUp + t->reserved12 + t->badge,
              0);
}

TEST_F(CatalogueReaders, KioskLineFillsEveryFieldInOrder) {
    // A kiosk line has 21 fields. Unlike an item line, it has one more number before the image
    // key, so the two layouts cannot share field positions.
    game.setVendingData(
        "vending", game.vendings.get(),
        dictWith({{"vending",
                   {"Stand:50002:2:3:stand_3:5:6:7:8:9:10:11:12:13:14:15:16:17:7:19:20",
                    "Off:50003:1:0:off:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0"}}}));
    ASSERT_EQ(game.vendings->count(), 2u);
    const Vending* v = game.vendings->at(0);
    EXPECT_EQ(v->name, "Stand");
    EXPECT_EQ(v->id, 50002);
    EXPECT_EQ(v->shopOrder, 2);
    EXPECT_EQ(v->reserved3, 3);
    EXPECT_EQ(v->imageKey, "stand_3");
    const int got[] = {v->currency,    v->level,      v->price,     v->effectKind, v->effectValue,
                       v->duration,    v->coin,       v->exp,       v->reserved14, v->partTimeCoin,
                       v->partTimeExp, v->reserved17, v->reserved18};
    // Here the value equals the field's position counted from zero: currency is field 5 and reads
    // 5, reserved18 is field 17 and reads 17.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], 5 + i) << "field " << i + 5;
    // The flag's text is 7, which shows that it is not compared with 1. The second row has 0 there
    // and must read as false.
    EXPECT_TRUE(v->flag19);
    EXPECT_EQ(v->reserved20, 19);
    EXPECT_EQ(v->badge, 20);
    EXPECT_FALSE(game.vendings->at(1)->flag19);
}

TEST_F(CatalogueReaders, NumberFieldsReadLikeTheServerWritesThem) {
    struct Case {
        const char* field;
        int expected;
    };
    // Reading skips leading blanks, takes an optional sign and stops at the first character that
    // is not a decimal digit, so 0x1F gives 0 and 12abc gives 12. Values out of range clamp to the
    // nearest limit: 2147483648 is one above INT_MAX and reads as INT_MAX. The 23-digit cases do
    // not fit 64 bits either, so widening the type alone would not pass them.
    const Case cases[] = {
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-15", -15},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"0x1F", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        // The cases share one fixture. Without this, the second case would find two rows, and
        // position 0 would still hold the first case's result.
        game.tableItems->removeAll();
        game.setItemData("table", game.tableItems.get(),
                         dictWith({{"table", {std::string("T:10000:") + c.field}}}));
        ASSERT_EQ(game.tableItems->count(), 1u);
        EXPECT_EQ(game.tableItems->at(0)->shopOrder, c.expected) << '"' << c.field << '"';
    }
}

TEST_F(CatalogueReaders, DecorationDivisorReadsAsADecimalAndSaturates) {
    struct Case {
        const char* field;
        float expected;
    };
    // A value too large even for a double clamps to the largest finite float instead of becoming
    // infinity, and the word nan gives zero, so no special float value gets into a level.
    const Case cases[] = {
        {"2.5", 2.5f}, {"3", 3.0f},   {" 0.25x", 0.25f},  {"", 0.0f},
        {"abc", 0.0f}, {"nan", 0.0f}, {"1e400", FLT_MAX}, {"-1e400", -FLT_MAX},
    };
    for (const Case& c : cases) {
        game.levels->removeAll();
        // The prefix supplies the first eight fields, so the text under test lands in the ninth,
        // the divisor.
        game.setLevelData("level", game.levels.get(),
                          dictWith({{"level", {std::string("L:1:2:3:4:5:6:7:") + c.field}}}));
        ASSERT_EQ(game.levels->count(), 1u);
        EXPECT_FLOAT_EQ(game.levels->at(0)->decoDivisor, c.expected) << '"' << c.field << '"';
    }
}

TEST_F(CatalogueReaders, HostileLinesNeverCrashAndKeepPositions) {
    // This is 1,048,576 digits, far more than a number field can hold, yet as a name it must
    // survive whole. The colon string below splits into 100,001 empty fields where a kiosk has 21,
    // so the surplus must be ignored.
    const std::string huge(1 << 20, '9');
    const std::string colons(100000, ':');
    game.setVendingData("vending", game.vendings.get(),
                        dictWith({{"vending",
                                   {"", ":", colons, huge, "name only", huge + ":" + huge,
                                    "::::::::::::::::::::::::::::::"}}}));
    // Seven lines give seven rows, even for the empty one. Dropping a bad line would shift each
    // row after it.
    ASSERT_EQ(game.vendings->count(), 7u);
    EXPECT_EQ(game.vendings->at(0)->id, 0);
    EXPECT_EQ(game.vendings->at(3)->name, huge);
    EXPECT_EQ(game.vendings->at(4)->name, "name only");
    // Here the digits fall in the id field, so they clamp as any other oversized number does.
    EXPECT_EQ(game.vendings->at(5)->id, INT_MAX);

    // An entry that is not text reads as an empty line, so later rows keep their place.
    PlistValue dict = PlistValue::makeDict();
    PlistValue lines = PlistValue::makeArray();
    lines.append(PlistValue::makeString("A:0:1"));
    lines.append(PlistValue::makeInteger(5));
    lines.append(PlistValue::makeString("C:2:3"));
    dict.set("floor", std::move(lines));
    dict.set("door", PlistValue::makeString("not an array"));
    game.setItemData("floor", game.floorItems.get(), dict);
    game.setItemData("door", game.doorItems.get(), dict);
    ASSERT_EQ(game.floorItems->count(), 3u);
    // The integer entry still takes position 1, with an empty name. If it were skipped, the row
    // with id 2 would move up from position 2.
    EXPECT_EQ(game.floorItems->at(1)->name, "");
    EXPECT_EQ(game.floorItems->at(2)->id, 2);
    EXPECT_EQ(game.doorItems->count(), 0u);

    // No array to fill, or a key the file lacks: nothing happens.
    game.setFoodData("drink", nullptr, dictWith({{"drink", {"X:0:1:1"}}}));
    game.setFoodData("drink", game.foods.get(), dictWith({{"cake", {"X:1:1:1"}}}));
    EXPECT_EQ(game.foods->count(), 0u);
}

TEST_F(CatalogueReaders, KeysAreReadInOrderWithCountsTakenBetweenThem) {
    // The keys are given here in a different order from the one expected in the arrays: cakes come
    // before drinks, and coffee machines before ovens. The result must follow the reader's own key
    // order.
    game.readCatalogueData(dictWith({
        {"cake", {"C1:1:1:1", "C2:1:2:2"}},
        {"drink", {"D1:0:1:1", "D2:0:2:2", "D3:0:3:3"}},
        {"coffeemaachine", {"Espresso:60000:1:esp", "Drip:60001:2:drip"}},
        {"coffeemachine_oven", {"Oven1:30000:1:o1", "Oven2:30001:2:o2", "Oven3:30002:3:o3"}},
        // Spelled the ordinary way, the key is not the coffee machines'.
        {"coffeemachine", {"Wrong:60009:9:wrong"}},
    }));
    ASSERT_EQ(game.foods->count(), 5u);
    // The count is taken once the drinks are in and before the cakes are added, so it is 3 and not
    // 5. It also marks where the cakes begin, which is why C1 sits at position 3. The oven count
    // works the same way for the machines.
    EXPECT_EQ(game.drinkFoodCount, 3);
    EXPECT_EQ(game.foods->at(3)->name, "C1");
    ASSERT_EQ(game.machineItems->count(), 5u);
    EXPECT_EQ(game.ovenItemCount, 3);
    EXPECT_EQ(game.machineItems->at(0)->name, "Oven1");
    EXPECT_EQ(game.machineItems->at(3)->name, "Espresso");
    // Two id ranges share the machine array. Drip is second in the 60000 range and sits at
    // position 4, after three ovens; Oven3 is third in the 30000 range and sits at position 2.
    EXPECT_EQ(game.itemForId(60001)->name, "Drip");
    EXPECT_EQ(game.itemForId(30002)->name, "Oven3");
    // This id is one past the last oven. Position 3 does hold a row, Espresso, but the lookup must
    // return null and not a machine from the other range.
    EXPECT_EQ(game.itemForId(30003), nullptr);
    EXPECT_EQ(game.itemForId(60002), nullptr);
}

// The catalogue file as the item update leaves it in the writable folder.
class CatalogueFile : public testing::Test {
  protected:
    // The file helper is shared by the whole process, so the old writable path is saved before it
    // is replaced. The data folder is made here because install writes into it.
    void SetUp() override {
        saved_ = files().writablePath();
        files().setWritablePath(dir_.path());
        files().makeDirs(dir_.file("data"));
        createArrays(game);
    }
    // Googletest calls this even after a fatal failure in the test body, so later tests in the
    // process get the original path back.
    void TearDown() override { files().setWritablePath(saved_); }

    static engine::FileUtils& files() { return engine::FileUtils::shared(); }

    // Copies a sample from the source tree, so tests work on their own copy. The ASSERT macros
    // require a void function, and a failure here leaves only install; the calling test carries
    // on. TL_SOURCE_DIR must be a string literal, since it is joined to the text beside it at
    // compile time.
    void install(const char* name) {
        const auto text = files().read(std::string(TL_SOURCE_DIR "/assets/catalogue/") + name);
        ASSERT_TRUE(text.has_value()) << name;
        ASSERT_TRUE(files().write(dir_.file(std::string("data/") + name), *text));
    }

    // Adds up the same thirteen arrays that createArrays makes, so zero means that each of them is
    // empty. A new array has to be added in both places.
    size_t total() const {
        return game.levels->count() + game.foods->count() + game.machineItems->count() +
               game.counterItems->count() + game.tableItems->count() + game.chairItems->count() +
               game.floorItems->count() + game.floorDecoItems->count() + game.wallItems->count() +
               game.wallDecoItems->count() + game.doorItems->count() + game.extendItems->count() +
               game.vendings->count();
    }

    testkit::TempDir dir_;
    std::string saved_;
    Game game;
};

TEST_F(CatalogueFile, PathDependsOnTheLanguage) {
    // The file name is appended directly, so the folder path must end with a separator. The empty
    // language shows that a code other than ko leads to the English file.
    EXPECT_EQ(Game::catalogueDataPath("ko"), dir_.path() + "data/dataKO.plist");
    EXPECT_EQ(Game::catalogueDataPath("en"), dir_.path() + "data/dataEN.plist");
    EXPECT_EQ(Game::catalogueDataPath(""), dir_.path() + "data/dataEN.plist");
}

TEST_F(CatalogueFile, SampleCatalogueFillsEveryArrayInBothLanguages) {
    install("dataKO.plist");
    install("dataEN.plist");
    for (const char* language : {"ko", "en"}) {
        SCOPED_TRACE(language);
        Game fresh;
        // A new Game for each language, because a second read into the same arrays would append to
        // the first one's rows.
        createArrays(fresh);
        fresh.readCatalogueFile(language);
        EXPECT_EQ(fresh.levels->count(), 80u);
        EXPECT_GE(fresh.drinkFoodCount, 15);
        EXPECT_GE(fresh.foods->count() - static_cast<size_t>(fresh.drinkFoodCount), 49u);
        EXPECT_GE(fresh.ovenItemCount, 1);
        // Strictly greater, so at least one coffee machine must follow the ovens.
        EXPECT_GT(fresh.machineItems->count(), static_cast<size_t>(fresh.ovenItemCount));
        for (auto* items :
             {fresh.counterItems.get(), fresh.tableItems.get(), fresh.chairItems.get(),
              fresh.floorItems.get(), fresh.floorDecoItems.get(), fresh.wallItems.get(),
              fresh.wallDecoItems.get(), fresh.doorItems.get()}) {
            EXPECT_GE(items->count(), 3u);
        }
        EXPECT_EQ(fresh.tableItems->count(), fresh.chairItems->count());
        EXPECT_GE(fresh.vendings->count(), 3u);
        EXPECT_EQ(fresh.extendItems->count(), 0u);

        // The positions other subsystems rely on.
        for (size_t i = 0; i < fresh.levels->count(); ++i) {
            // The field holds the row number counted from one: position 0 carries 1 and position
            // 79 carries 80.
            EXPECT_EQ(fresh.levels->at(i)->reserved1, static_cast<int>(i) + 1);
        }
        for (const Food* food : *fresh.foods) {
            // A food's number counts from one within its kind, and kind 1 starts after the drinks.
            // With 15 drinks, number 1 of kind 1 gives 1 - 1 + 15 = 15, the first row past them,
            // while number 15 of kind 0 gives 14. The check compares pointers, so it needs the
            // very same row and not just equal contents.
            const size_t row =
                static_cast<size_t>(food->number - 1 + food->kind * fresh.drinkFoodCount);
            EXPECT_EQ(fresh.foods->at(row), food) << food->name;
        }
        for (auto* items :
             {fresh.counterItems.get(), fresh.tableItems.get(), fresh.chairItems.get(),
              fresh.floorItems.get(), fresh.floorDecoItems.get(), fresh.wallItems.get(),
              fresh.wallDecoItems.get(), fresh.doorItems.get(), fresh.machineItems.get()}) {
            for (const Item* item : *items) {
                // Comparing pointers also catches a repeated id: the lookup returns one row for
                // it, so the other row would fail.
                EXPECT_EQ(fresh.itemForId(item->id), item) << item->name;
            }
        }
        for (const Vending* v : *fresh.vendings) EXPECT_EQ(fresh.vendingForId(v->id), v);
    }

    Game ko;
    createArrays(ko);
    ko.readCatalogueFile("ko");
    Game en;
    createArrays(en);
    en.readCatalogueFile("en");
    // Only the text may differ between the two files. Row counts and prices have to match, so that
    // a position means the same food in both languages.
    EXPECT_EQ(ko.foods->at(0)->name, "아메리카노");
    EXPECT_EQ(en.foods->at(0)->name, "Americano");
    EXPECT_EQ(ko.foods->count(), en.foods->count());
    EXPECT_EQ(ko.foods->at(5)->price, en.foods->at(5)->price);
}

TEST_F(CatalogueFile, MissingOrUnreadableFileLeavesEverythingEmpty) {
    // Nothing is installed yet, so the data folder exists but is empty. The same Game serves all
    // three steps, and rows added by one of them would still show in the next total.
    game.readCatalogueFile("ko");
    EXPECT_EQ(total(), 0u);
    EXPECT_EQ(game.drinkFoodCount, 0);
    EXPECT_EQ(game.ovenItemCount, 0);

    // Korean players never fall back to the English file.
    install("dataEN.plist");
    game.readCatalogueFile("ko");
    EXPECT_EQ(total(), 0u);

    // The text breaks off inside a key, so it cannot be parsed as a whole. The write is asserted
    // because without the file this step would only repeat the missing file case.
    ASSERT_TRUE(files().write(dir_.file("data/dataKO.plist"), "<plist><dict><key>level"));
    game.readCatalogueFile("ko");
    EXPECT_EQ(total(), 0u);
}

}  // namespace
