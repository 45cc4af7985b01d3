// What the item trade reads of an object's catalogue row, whichever list holds it: what it
// was bought for, its name and the reward it brings, what it sells back for, and the storage
// entry it goes back into.
#pragma once

#include <optional>
#include <string>

class Box;
class Game;

// The fields an Item row and a kiosk's Vending row share.
struct TradeRow {
    int id = 0;
    std::string name = {};
    int currency = 0;  // 1 Topaz; anything else is paid in coins
    int price = 0;
    int effectKind = 0;  // an EffectKind
    int effectValue = 0;
};

// The row of an item id, or none when no catalogue row has it.
std::optional<TradeRow> tradeRowForId(const Game& game, int itemId);
// The row of a placed object or an edit cursor, by its kind and catalogue index.
std::optional<TradeRow> tradeRowOf(const Game& game, const Box& box);

// The item id an object was bought as; -1 for a kind no item is placed as.
int itemIdOf(const Box& box);
// The id an object is stored under, which is the item id it was bought as; -1 for the
// floor, wallpaper and door cursors, which cannot be stored.
int storageIdOf(const Box& box);

// The coins the row sells back for: 100 per Topaz of a Topaz price, else a tenth of the
// coin price with the rest dropped.
int resaleValue(const TradeRow& row);

// What one stored piece of the item id sells back for; 0 for an id of no row, and for a shop
// expansion, which is no object.
int storedResaleValue(const Game& game, int itemId);

// One more piece under the storage id: its entry counts one more, or a new entry (id, 1,
// stored object) goes at the end. The capacity is the caller's to check.
void addToStorage(Game& game, int storageId);
// Whether storing a piece of the id needs an entry the storage has no room for.
bool storageRefuses(const Game& game, int storageId);
