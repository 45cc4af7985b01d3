// Resale prices, storage ids and storage entries of the traded objects.
#include <gtest/gtest.h>

#include <climits>

#include "app/game.h"
#include "data/box.h"
#include "data/item_id.h"
#include "edit/trade_rows.h"

namespace {

TEST(TradeRowsTest, AResaleIsAHundredCoinsPerTopazOrATenthOfTheCoins) {
    struct Case {
        int currency;
        int price;
        int coins;
    };
    // The columns are currency, price and expected coins. Currency 1 pays the price times 100, so
    // 5 gives 500; currencies 0 and 2 pay a tenth rounded down, so 1999 gives 199 and 9 gives 0.
    // In the last case 214748364 times 100 passes the range of an int, and the result has to stop
    // at INT_MAX.
    for (const Case& c : {Case{1, 5, 500}, Case{0, 1999, 199}, Case{0, 9, 0}, Case{2, 11500, 1150},
                          Case{1, INT_MAX / 10, INT_MAX}}) {
        SCOPED_TRACE(c.price);
        TradeRow row;
        row.currency = c.currency;
        row.price = c.price;
        EXPECT_EQ(resaleValue(row), c.coins);
    }
}

TEST(TradeRowsTest, EachKindIsStoredUnderItsBasePlusItsIndex) {
    struct Case {
        int kind;
        int id;
    };
    for (const Case& c :
         {Case{kBoxTable, 10003}, Case{kBoxChair, 20003}, Case{kBoxOven, 30003},
          Case{kBoxCounter, 40003}, Case{kBoxKiosk, 50003}, Case{kBoxCoffeeMachine, 60003},
          Case{kBoxWallDeco, 90003}, Case{kBoxFloorDeco, 110003}, Case{kBoxFloorTile, -1},
          Case{kBoxWallpaper, -1}, Case{kBoxDoor, -1}}) {
        SCOPED_TRACE(c.kind);
        Box box;
        box.kind = c.kind;
        // Index 3 ends up as the last digit of each id; floor tiles, wallpaper and doors have no
        // id and give -1.
        box.itemIndex = 3;
        EXPECT_EQ(storageIdOf(box), c.id);
    }
}

TEST(TradeRowsTest, StorageCountsPiecesPerIdAndRefusesOnlyANewEntryWhenFull) {
    Game game;
    game.storageEnable = 2;
    EXPECT_FALSE(storageRefuses(game, 10000));
    addToStorage(game, 10000);
    addToStorage(game, 20000);
    // The limit of 2 counts entries, not pieces: a third id is refused, while another piece of
    // 20000 joins its entry.
    EXPECT_TRUE(storageRefuses(game, 30000));
    EXPECT_FALSE(storageRefuses(game, 20000));
    addToStorage(game, 20000);
    ASSERT_EQ(game.storageItems->count(), 2u);
    EXPECT_EQ(game.storageItems->at(0)->count, 1);
    EXPECT_EQ(game.storageItems->at(1)->itemId, 20000);
    EXPECT_EQ(game.storageItems->at(1)->count, 2);
    EXPECT_EQ(game.storageItems->at(1)->source, 0);
}

}  // namespace
