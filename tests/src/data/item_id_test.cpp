// The item id scheme: category, placed kind and catalogue row of every category, and the
// picture names of placed items by kind and facing.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "data/item_id.h"
#include "data/item_pictures.h"

namespace {

// Each array gets rows named after their array and position, and 4 ovens before 3
// coffee machines in machineItems.
class ItemIds : public testing::Test {
  protected:
    // Runs before each test of the fixture, so every test gets freshly filled arrays. The order
    // matters for machineItems alone, where the ovens must come first.
    void SetUp() override {
        fill(game.tableItems, "table", 3);
        fill(game.chairItems, "chair", 3);
        fill(game.machineItems, "oven", 4);
        // Uses add because fill would replace the array and lose the four ovens. The coffee
        // machines take positions 4 to 6, though their names start again at coffee0.
        add(game.machineItems, "coffee", 3);
        fill(game.counterItems, "counter", 3);
        fill(game.wallItems, "wall", 3);
        fill(game.wallDecoItems, "walldeco", 3);
        fill(game.floorItems, "floor", 3);
        fill(game.floorDecoItems, "floordeco", 3);
        fill(game.extendItems, "extend", 3);
        fill(game.doorItems, "door", 3);
        // Has to equal the number of ovens filled in above, as it is the border between the two
        // kinds in the shared array. With 4, id 60000 leads to position 4 + 0.
        game.ovenItemCount = 4;
        game.vendings = engine::makeRef<engine::Array<Vending>>();
        for (int i = 0; i < 3; ++i) {
            auto* v = new Vending(50000 + i, i + 1, 0, "kiosk" + std::to_string(i), "", 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            game.vendings->append(v);
            // Drops the reference that came with new. The array keeps its own, so the kiosk lives
            // as long as the array does.
            v->release();
        }
    }

    // Starts a new array, dropping the one held before, then leaves the rows to add.
    static void fill(engine::RefPtr<engine::Array<Item>>& items, const std::string& name, int n) {
        items = engine::makeRef<engine::Array<Item>>();
        add(items, name, n);
    }
    // Appends n rows numbered from 0, whatever the array already holds. Every number passed to
    // Item is 0, so the lookup can't succeed by matching a stored id: it has to work out the
    // position, and the name shows which row it reached.
    static void add(engine::RefPtr<engine::Array<Item>>& items, const std::string& name, int n) {
        for (int i = 0; i < n; ++i) {
            auto* item = new Item(0, 0, "", 0, name + std::to_string(i), 0, 0, 0, 0, 0, 0, 0, 0);
            items->append(item);
            item->release();
        }
    }

    Game game;
};

// Takes each id through the whole chain: id to category and index, back to the same id, category
// to Box kind, and id to the catalogue row.
TEST_F(ItemIds, EveryCategoryLeadsToItsKindAndRow) {
    struct Case {
        int id;
        int category;
        int kind;  // -1: drawn without a Box
        const char* row;
    };
    const Case cases[] = {
        {10002, kCategoryTable, kBoxTable, "table2"},
        {20000, kCategoryChair, kBoxChair, "chair0"},
        {30003, kCategoryOven, kBoxOven, "oven3"},
        {40001, kCategoryCounter, kBoxCounter, "counter1"},
        {60000, kCategoryCoffeeMachine, kBoxCoffeeMachine, "coffee0"},
        {60002, kCategoryCoffeeMachine, kBoxCoffeeMachine, "coffee2"},
        {70001, kCategoryWallpaper, -1, "wall1"},
        {90002, kCategoryWallDeco, kBoxWallDeco, "walldeco2"},
        {100000, kCategoryFloor, -1, "floor0"},
        {110001, kCategoryFloorDeco, kBoxFloorDeco, "floordeco1"},
        {120002, kCategoryExpansion, -1, "extend2"},
        {130000, kCategoryDoor, -1, "door0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(itemCategory(c.id), c.category);
        // Splitting and joining must be exact opposites: 60002 splits into the coffee machine
        // category and index 2, and these two give 60002 again.
        EXPECT_EQ(makeItemId(itemCategory(c.id), itemIndex(c.id)), c.id);
        EXPECT_EQ(boxKindOfCategory(c.category), c.kind);
        const Item* row = game.itemForId(c.id);
        // Stops here on a missing row, because the next line reads through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, c.row);
    }

    // Coffee machines sit after the four ovens: 60002 is position 6, 30003 position 3.
    EXPECT_EQ(game.itemForId(60002), game.machineItems->at(6));
    EXPECT_EQ(game.itemForId(30003), game.machineItems->at(3));

    // Kiosks stay out of the table above because their rows are Vending objects, found through
    // vendingForId.
    EXPECT_EQ(boxKindOfCategory(kCategoryKiosk), kBoxKiosk);
    ASSERT_NE(game.vendingForId(50002), nullptr);
    EXPECT_EQ(game.vendingForId(50002)->name, "kiosk2");
    EXPECT_EQ(game.itemForId(50000), nullptr);  // kiosks are not items
    EXPECT_EQ(game.vendingForId(10000), nullptr);
}

TEST_F(ItemIds, IdsWithoutARowFindNothing) {
    // 10003 is one past the three tables. 30004 would reach coffee0 at position 4 if ovens were
    // not bounded by ovenItemCount, and 60003 would be position 7 of an array of seven. 135000 has
    // the door category but an index far past its rows.
    for (int id : {10003, 30004, 60003, 80000, 0, -1, 140000, 135000}) {
        EXPECT_EQ(game.itemForId(id), nullptr) << id;
    }
    EXPECT_EQ(game.vendingForId(50003), nullptr);
    EXPECT_EQ(boxKindOfCategory(8), -1);
    // With no catalogue built, both lookups have to return null instead of reading an array that
    // isn't there.
    Game empty;
    EXPECT_EQ(empty.itemForId(10000), nullptr);
    EXPECT_EQ(empty.vendingForId(50000), nullptr);
}

// A drink's id is its number and a cake's is 10000 plus its number. Numbers start at 1, so 0 and
// 10000 name nothing.
TEST(FoodIds, NameADrinkOrACakeByKindAndNumber) {
    Game game;
    game.foods = engine::makeRef<engine::Array<Food>>();
    for (int kind = 0; kind < 2; ++kind) {
        // The limit 3 - kind gives three drinks and two cakes. The uneven counts let 10003 fail
        // although drink 3 exists.
        for (int number = 1; number <= 3 - kind; ++number) {
            auto food = engine::makeRef<Food>(kind, number, number, 0,
                                              (kind ? "cake" : "drink") + std::to_string(number), 1,
                                              60, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            game.foods->append(food.get());
        }
    }
    // Marks where the cakes begin: 10001 must reach position 3, right after the drinks. Id 4 must
    // find nothing, although position 3 is occupied, because it would be a fourth drink.
    game.drinkFoodCount = 3;
    const struct {
        int id;
        const char* name;  // nullptr: no food
    } cases[] = {
        {1, "drink1"},    {3, "drink3"},    {10001, "cake1"}, {10002, "cake2"},
        {0, nullptr},     {4, nullptr},     {9999, nullptr},  {10000, nullptr},
        {10003, nullptr}, {20001, nullptr}, {-1, nullptr},    {-10001, nullptr},
    };
    for (const auto& c : cases) {
        const Food* food = game.foodForId(c.id);
        // A null name means no food is expected, so it must not reach the text comparison.
        if (c.name) {
            ASSERT_NE(food, nullptr) << c.id;
            EXPECT_EQ(food->name, c.name) << c.id;
        } else {
            EXPECT_EQ(food, nullptr) << c.id;
        }
    }
    EXPECT_EQ(Game().foodForId(1), nullptr) << "before the catalogue";
}

// File numbers are index + 1. Most kinds have two views, 7 for facing 0 and 1 for the others
// tried. Chairs have four: facings 0, 2 and 4 give 7, 1 and 3, and 6 or an unlisted value such as
// 3 or -2 gives 5.
TEST(ItemPictures, PlacedObjectsByKindAndFacing) {
    struct Case {
        int kind;
        int index;
        // Ovens, coffee machines and kiosks take their file name from this key and not from the
        // index; the other kinds leave it empty. A floor tile has no placed picture and gives an
        // empty path.
        const char* key;
        int facing;
        const char* picture;
    };
    const Case cases[] = {
        {kBoxTable, 0, "", 0, "/w/item/table/1_table_7.png"},
        {kBoxTable, 2, "", 2, "/w/item/table/3_table_1.png"},
        {kBoxTable, 2, "", 4, "/w/item/table/3_table_1.png"},
        {kBoxTable, 2, "", 6, "/w/item/table/3_table_1.png"},
        {kBoxChair, 1, "", 0, "/w/item/chair/2_chair_7.png"},
        {kBoxChair, 1, "", 2, "/w/item/chair/2_chair_1.png"},
        {kBoxChair, 1, "", 4, "/w/item/chair/2_chair_3.png"},
        {kBoxChair, 1, "", 6, "/w/item/chair/2_chair_5.png"},
        {kBoxChair, 1, "", 1, "/w/item/chair/2_chair_5.png"},
        {kBoxChair, 1, "", 3, "/w/item/chair/2_chair_5.png"},
        {kBoxChair, 1, "", -2, "/w/item/chair/2_chair_5.png"},
        {kBoxTable, 1, "", 3, "/w/item/table/2_table_1.png"},
        {kBoxOven, 3, "oven_4", 0, "/w/item/oven/oven_4_7.png"},
        {kBoxOven, 3, "oven_4", 6, "/w/item/oven/oven_4_1.png"},
        {kBoxCoffeeMachine, 0, "drip", 2, "/w/item/coffeemachine/drip_1.png"},
        {kBoxCounter, 4, "", 0, "/w/item/counter/5_counter_7.png"},
        {kBoxKiosk, 0, "stand", 4, "/w/item/vending/stand_1.png"},
        {kBoxWallDeco, 0, "", 2, "/w/item/wall_deco/1_walldeco_1.png"},
        {kBoxFloorDeco, 5, "", 0, "/w/item/floor_deco/6_floordeco_7.png"},
        {kBoxFloorTile, 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placedItemPicture("/w", c.kind, c.index, c.key, c.facing), c.picture)
            << "kind " << c.kind << " facing " << c.facing;
    }
}

// The picture name is worked out even for facings where the back is hidden, so callers have to ask
// showsChairBack separately. Facing 6 gives view 5 and the other three give view 3.
TEST(ItemPictures, ChairBacksShowOnlyFromBehind) {
    const struct {
        int facing;
        bool shown;
        const char* picture;
    } cases[] = {
        {0, false, "/w/item/chair/1_chairback_3.png"},
        {2, false, "/w/item/chair/1_chairback_3.png"},
        {4, true, "/w/item/chair/1_chairback_3.png"},
        {6, true, "/w/item/chair/1_chairback_5.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(showsChairBack(c.facing), c.shown) << c.facing;
        EXPECT_EQ(chairBackPicture("/w", 0, c.facing), c.picture) << c.facing;
    }
}

TEST(ItemPictures, FloorsWallsAndDoors) {
    EXPECT_EQ(floorTilePicture("/w", 2), "/w/item/floor/3_floor_1.png");
    EXPECT_EQ(wallpaperPicture("/w", 0, true, 0), "/w/item/wallpaper/1_wall_1.png");
    // The gate replaces the wallpaper only when the third argument is true and the last is 1. With
    // false, the same 1 still gives plain wallpaper, in view 7.
    EXPECT_EQ(wallpaperPicture("/w", 0, true, 1), "/w/item/gate/1_gate_1.png");
    EXPECT_EQ(wallpaperPicture("/w", 0, true, 2), "/w/item/wallpaper/1_wall_1.png");
    EXPECT_EQ(wallpaperPicture("/w", 0, false, 1), "/w/item/wallpaper/1_wall_7.png");
    // Door id 130000 is index 0: its pictures use number 1.
    const DoorPictures door = doorPictures("/w", itemIndex(130000));
    EXPECT_EQ(door.closed, "/w/item/door/1_door_close.png");
    EXPECT_EQ(door.open, "/w/item/door/1_door_open.png");
    EXPECT_EQ(door.frame, "/w/item/door/1_door_frame_f.png");
}

// Unlike the item pictures, the food number goes into the name unchanged, because foods already
// count from 1. The flag selects both the folder and the middle of the file name, and 12 shows
// that numbers are not padded.
TEST(ItemPictures, FoodsByKindNumberAndView) {
    EXPECT_EQ(foodPicture("/w", false, 2, 3), "/w/drink/2_drink_3.png");
    EXPECT_EQ(foodPicture("/w", true, 3, 2), "/w/cake/3_cake_2.png");
    EXPECT_EQ(foodPicture("/w", true, 12, 1), "/w/cake/12_cake_1.png");
}

}  // namespace
