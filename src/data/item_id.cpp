// Catalogue rows looked up from item ids.
#include "data/item_id.h"

#include "app/game.h"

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
    if (itemId < 0) return nullptr;
    const int category = itemCategory(itemId);
    engine::Array<Item>* items = itemArrayOfCategory(category);
    if (!items) return nullptr;
    size_t row = static_cast<size_t>(itemIndex(itemId));
    if (category == kCategoryOven && row >= static_cast<size_t>(ovenItemCount)) return nullptr;
    if (category == kCategoryCoffeeMachine) row += static_cast<size_t>(ovenItemCount);
    return items->at(row);
}

Vending* Game::vendingForId(int itemId) const {
    if (itemId < 0 || itemCategory(itemId) != kCategoryKiosk || !vendings) return nullptr;
    return vendings->at(static_cast<size_t>(itemIndex(itemId)));
}
