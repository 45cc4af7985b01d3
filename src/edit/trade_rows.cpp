// Catalogue rows, resale prices and storage entries of the objects the edit panel trades.
#include "edit/trade_rows.h"

#include <climits>
#include <cstdint>

#include "app/game.h"
#include "data/item_id.h"

namespace {

// Finds what an object is worth and keeps the stored items. A placed box is turned into an item
// id, the id into a catalogue row, and the row into coins; -1 or an empty result means the object
// can't be traded. Stored objects are stacked, one entry to an id, so only a new id needs a free
// slot. addToStorage does not check for room itself; storageRefuses answers that separately.
constexpr int kTopaz = 1;
constexpr int64_t kCoinsPerTopaz = 100;
constexpr int kCoinResaleDivisor = 10;
constexpr int kStoredObject = 0;

StorageItem* storedEntry(const Game& game, int storageId) {
    if (!game.storageItems) return nullptr;
    for (StorageItem* entry : *game.storageItems)
        if (entry->itemId == storageId) return entry;
    return nullptr;
}

}  // namespace

std::optional<TradeRow> tradeRowForId(const Game& game, int itemId) {
    // Kiosks are kept in a table of their own; both kinds of row are brought to one shape so that
    // callers need not tell them apart.
    if (itemCategory(itemId) == kCategoryKiosk) {
        const Vending* v = game.vendingForId(itemId);
        if (!v) return std::nullopt;
        return TradeRow{v->id, v->name, v->currency, v->price, v->effectKind, v->effectValue};
    }
    const Item* item = game.itemForId(itemId);
    if (!item) return std::nullopt;
    return TradeRow{item->id,    item->name,       item->currency,
                    item->price, item->effectKind, item->effectValue};
}

std::optional<TradeRow> tradeRowOf(const Game& game, const Box& box) {
    const int itemId = itemIdOf(box);
    if (itemId < 0) return std::nullopt;
    return tradeRowForId(game, itemId);
}

int itemIdOf(const Box& box) {
    const int category = categoryOfBoxKind(box.kind);
    // An index of kItemIdUnit or more would run into another category's ids, so it gives no id at
    // all.
    if (category < 0 || box.itemIndex < 0 || box.itemIndex >= kItemIdUnit) return -1;
    return makeItemId(category, box.itemIndex);
}

int storageIdOf(const Box& box) {
    // Floor tiles, wallpaper and doors are never stored, though itemIdOf still gives them an id
    // for trading.
    if (box.kind == kBoxFloorTile || box.kind == kBoxWallpaper || box.kind == kBoxDoor) return -1;
    return itemIdOf(box);
}

int resaleValue(const TradeRow& row) {
    // Coin goods return a tenth, rounded down: 1250 gives 125 and 99 gives 9. Topaz goods return
    // 100 coins for each Topaz, so a price of 20 gives 2000.
    if (row.currency != kTopaz) return row.price / kCoinResaleDivisor;
    // A price the catalogue allows may still not fit once turned into coins.
    const int64_t coins = row.price * kCoinsPerTopaz;
    // The product is worked out in 64 bits, so 30,000,000 Topaz gives 3,000,000,000 and is cut to
    // INT_MAX instead of wrapping.
    if (coins > INT_MAX) return INT_MAX;
    if (coins < INT_MIN) return INT_MIN;
    return static_cast<int>(coins);
}

int storedResaleValue(const Game& game, int itemId) {
    // Expansions have no resale value even when a row prices them.
    if (itemCategory(itemId) == kCategoryExpansion) return 0;
    const std::optional<TradeRow> row = tradeRowForId(game, itemId);
    return row ? resaleValue(*row) : 0;
}

void addToStorage(Game& game, int storageId) {
    if (StorageItem* entry = storedEntry(game, storageId)) {
        // A full count stays at INT_MAX rather than overflowing.
        if (entry->count < INT_MAX) ++entry->count;
        return;
    }
    if (!game.storageItems) game.storageItems = engine::makeRef<engine::Array<StorageItem>>();
    game.storageItems->append(engine::makeRef<StorageItem>(storageId, 1, kStoredObject).get());
}

bool storageRefuses(const Game& game, int storageId) {
    // An id already stored joins its entry and takes no new slot, so it is accepted even when all
    // slots are in use.
    if (storedEntry(game, storageId)) return false;
    const size_t held = game.storageItems ? game.storageItems->count() : 0;
    // Both sides are widened to a signed type, so a negative slot count would not turn into a huge
    // unsigned one.
    return static_cast<int64_t>(held) >= static_cast<int64_t>(game.storageEnable);
}
