// The item id scheme that ties a placed object, a stored item, a shop button and a
// saved record to its catalogue row, and the kinds and badges the catalogue uses.
#pragma once

constexpr int kItemIdUnit = 10000;

enum ItemCategory : int {
    kCategoryTable = 1,
    kCategoryChair = 2,
    kCategoryOven = 3,
    kCategoryCounter = 4,
    kCategoryKiosk = 5,
    kCategoryCoffeeMachine = 6,
    kCategoryWallpaper = 7,
    kCategoryWallDeco = 9,
    kCategoryFloor = 10,
    kCategoryFloorDeco = 11,
    kCategoryExpansion = 12,
    kCategoryDoor = 13,
};

enum BoxKind : int {
    kBoxCoffeeMachine = 0,
    kBoxOven = 1,
    kBoxKiosk = 2,
    kBoxCounter = 10,
    kBoxTable = 11,
    kBoxChair = 12,
    kBoxFloorDeco = 20,
    // Edit-mode cursors only: these purchases are drawn as tagged sprites, not boxes.
    kBoxFloorTile = 30,
    kBoxWallpaper = 31,
    kBoxWallDeco = 32,
    kBoxDoor = 33,
};

enum ItemBadge : int {
    kBadgeNone = 0,
    kBadgeHot = 1,
    kBadgeLimited = 2,
    kBadgeNew = 3,
    kBadgeSale = 4,
};

enum EffectKind : int {
    kEffectDecoration = 0,
    kEffectExp = 1,
    kEffectQuantity = 2,
    kEffectCookTime = 3,
};

constexpr int itemCategory(int itemId) {
    return itemId / kItemIdUnit;
}
constexpr int itemIndex(int itemId) {
    return itemId % kItemIdUnit;
}
constexpr int makeItemId(int category, int index) {
    return category * kItemIdUnit + index;
}

// The machines cook: the coffee machines and the ovens.
constexpr bool isMachineKind(int kind) {
    return kind == kBoxCoffeeMachine || kind == kBoxOven;
}

// The kind of the Box an item of this category is placed as, or -1 when it is drawn
// without one (wallpaper, floor tiles, doors, expansions) or the category is unused.
constexpr int boxKindOfCategory(int category) {
    switch (category) {
        case kCategoryTable:
            return kBoxTable;
        case kCategoryChair:
            return kBoxChair;
        case kCategoryOven:
            return kBoxOven;
        case kCategoryCounter:
            return kBoxCounter;
        case kCategoryKiosk:
            return kBoxKiosk;
        case kCategoryCoffeeMachine:
            return kBoxCoffeeMachine;
        case kCategoryWallDeco:
            return kBoxWallDeco;
        case kCategoryFloorDeco:
            return kBoxFloorDeco;
        default:
            return -1;
    }
}

// The category of the item a Box of this kind was bought as, the edit cursors' included;
// -1 for a kind no item is placed as.
constexpr int categoryOfBoxKind(int kind) {
    switch (kind) {
        case kBoxTable:
            return kCategoryTable;
        case kBoxChair:
            return kCategoryChair;
        case kBoxOven:
            return kCategoryOven;
        case kBoxCounter:
            return kCategoryCounter;
        case kBoxKiosk:
            return kCategoryKiosk;
        case kBoxCoffeeMachine:
            return kCategoryCoffeeMachine;
        case kBoxWallDeco:
            return kCategoryWallDeco;
        case kBoxFloorDeco:
            return kCategoryFloorDeco;
        case kBoxFloorTile:
            return kCategoryFloor;
        case kBoxWallpaper:
            return kCategoryWallpaper;
        case kBoxDoor:
            return kCategoryDoor;
        default:
            return -1;
    }
}
