// Catalogue rows looked up from item ids.
#include "data/item_id.h"

#include "app/game.h"

// Turns numeric ids into catalogue records. An item id splits into a category, which picks the
// list, and a row within it, so 20003 is row 3 of the chairs; food ids use the same unit but
// number their rows from 1. Ovens share a list with coffee machines, and drinks with cakes, so
// these lookups are right only after the catalogue reader has set ovenItemCount and
// drinkFoodCount. Kiosks have their own lookup, and an unknown category gives null.
engine::Array<Item>* Game::itemArrayOfCategory(int category) const {
    switch (category) {
        case kCategoryTable:
            return tableItems.get();
        case kCategoryChair:
            return chairItems.get();
        case kCategoryOven:
        case kCategoryCoffeeMachine:
            return machineItems.get();
        case kCategoryCounter:
            return counterItems.get();
        case kCategoryWallpaper:
            return wallItems.get();
        case kCategoryWallDeco:
            return wallDecoItems.get();
        case kCategoryFloor:
            return floorItems.get();
        case kCategoryFloorDeco:
            return floorDecoItems.get();
        case kCategoryExpansion:
            return extendItems.get();
        case kCategoryDoor:
            return doorItems.get();
        default:
            return nullptr;
    }
}

Item* Game::itemForId(int itemId) const {
    // A negative id has a negative remainder, which would turn into a huge row once cast to
    // size_t.
    if (itemId < 0) return nullptr;
    const int category = itemCategory(itemId);
    engine::Array<Item>* items = itemArrayOfCategory(category);
    if (!items) return nullptr;
    size_t row = static_cast<size_t>(itemIndex(itemId));
    // Without this check, oven id 30015 in a list with 15 ovens would return the first coffee
    // machine.
    if (category == kCategoryOven && row >= static_cast<size_t>(ovenItemCount)) return nullptr;
    if (category == kCategoryCoffeeMachine) row += static_cast<size_t>(ovenItemCount);
    return items->at(row);
}

Vending* Game::vendingForId(int itemId) const {
    if (itemId < 0 || itemCategory(itemId) != kCategoryKiosk || !vendings) return nullptr;
    return vendings->at(static_cast<size_t>(itemIndex(itemId)));
}

Food* Game::foodForId(int foodId) const {
    if (foodId < 0 || !foods) return nullptr;
    const int kind = foodId / kItemIdUnit;
    const int number = foodId % kItemIdUnit;
    // Kind 0 is a drink and 1 a cake. Number 0 is refused because the position below subtracts 1.
    if (kind > 1 || number < 1) return nullptr;
    // Drinks fill the list up to drinkFoodCount; a drink number past them is no drink.
    if (kind == 0 && number > drinkFoodCount) return nullptr;
    // With 12 drinks, cake id 10003 gives 3 - 1 + 12 = 14, and drink id 3 gives 2.
    return foods->at(static_cast<size_t>(number - 1 + kind * drinkFoodCount));
}
