// The expansion tab shows these rows in order, one size at a time; the purchase and the
// achievements find them by id.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"

namespace {

TEST(ExtendItems, OneRowPerSizeFromSevenToSixteen) {
    Game game;
    // The list is created first and its address kept, so the test can tell appending to it from
    // replacing it with a new one.
    game.extendItems = engine::makeRef<engine::Array<Item>>();
    engine::Array<Item>* list = game.extendItems.get();
    game.initExtendItems();
    ASSERT_EQ(game.extendItems.get(), list);  // appended to the list the build made
    ASSERT_EQ(list->count(), 10u);

    const int levels[10] = {4, 7, 9, 14, 19, 25, 31, 37, 43, 50};
    const int prices[10] = {1000, 2000, 4000, 20000, 28000, 50000, 84000, 120000, 168000, 252000};
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        const Item* item = list->at(static_cast<size_t>(p));
        // Position 0 is size 7 and position 9 is size 16. The name, picture key and effect value
        // all follow from this number, while the id and shop order follow from the position.
        const int size = p + 7;
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(item->id, 120000 + p);
        EXPECT_EQ(item->shopOrder, p + 1);
        EXPECT_EQ(item->imageKey, "extend_" + name);
        EXPECT_EQ(item->name, name);
        EXPECT_EQ(item->effectValue, size);
        EXPECT_EQ(item->level, levels[p]);
        EXPECT_EQ(item->price, prices[p]);
        EXPECT_EQ(item->category, 10);
        EXPECT_EQ(item->currency, 0);
        EXPECT_EQ(item->effectKind, 0);
        EXPECT_EQ(item->quantityUp, 0);
        EXPECT_EQ(item->reserved12, 1);
        EXPECT_EQ(item->badge, 0);
    }
}

// Here no list is set before the call, so initExtendItems has to create one itself and still add
// the ten rows.
TEST(ExtendItems, BuiltEvenWithoutTheList) {
    Game game;
    game.language = "ko";
    game.initExtendItems();
    // Checked before the count, since a null list could not be asked for it.
    ASSERT_TRUE(game.extendItems);
    ASSERT_EQ(game.extendItems->count(), 10u);
    EXPECT_EQ(game.extendItems->at(0)->name, "7x7");  // never translated
    EXPECT_EQ(game.extendItems->at(9)->id, 120009);
}

}  // namespace
