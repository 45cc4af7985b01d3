// The readers of the player's save: which answers hold a shop, and the record loop that
// applies one to the game, at start-up or on the return home from a friend's shop, and the
// social text the server answers the return home with.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "save/shop_grid.h"
#include "save/shop_text.h"

class Game;

// One run of a record loop over a text: the game it applies to, what it builds on the grid
// and how many of the other records named nothing.
struct ShopRecordLoop {
    Game& game;
    ShopGridBuilder grid;
    int skipped = 0;
};

using ShopRecordRule = void (*)(ShopRecordLoop&, std::string_view value);

struct ShopKeyRule {
    std::string_view key;
    ShopRecordRule apply;
};

// Applies every record of the text in its order by the first rule of its key; records of
// other keys are skipped.
void applyShopRules(ShopRecordLoop& loop, std::string_view text,
                    std::span<const ShopKeyRule> rules);

// The rules the loaders' tables share.
void ignoreShopRecord(ShopRecordLoop&, std::string_view);
template <void (ShopGridBuilder::*build)(std::string_view)>
void onShopGrid(ShopRecordLoop& loop, std::string_view value) {
    (loop.grid.*build)(value);
}
// A record that is one number of the game.
template <int Game::*field>
void setShopNumber(ShopRecordLoop& loop, std::string_view value) {
    loop.game.*field = shopNumber(value);
}
// A record that reads into the game, counted as skipped when it names nothing.
template <bool (*read)(Game&, std::string_view)>
void checkedShopRecord(ShopRecordLoop& loop, std::string_view value) {
    if (!read(loop.game, value)) ++loop.skipped;
}

// The square size the shop will have, taken before any record applies (the last
// "mapSizeX", within 6..16), or nothing when the text is no shop: every written text and
// the new player's have "level", "mapSizeX" and "mapSizeY".
std::optional<int> shopTextMapSize(std::string_view text);

// The last "mapSizeX" of a text, within 6..16, or nothing when it has none.
std::optional<int> shopTextSide(std::string_view text);

// Applies every record of the text in its order, the map size already set. Records of
// keys the loop does not know are skipped; so are records that fail their checks (a cell
// outside the shop, an index, item or object naming nothing), with a log line giving the
// count of the grid's and one of the player's records. The return home reads only the
// records a visit changes (the figures, the grid, staff, recipe mastery and achievements)
// and of the recipes only their mastery.
void readShopRecords(Game& game, std::string_view text, ShopReading reading = ShopReading::startUp);
// The records of the social text that the return home applies, checked as at start-up: the
// friends, with their pictures, and the friends at work on the player's kiosks.
void readSocialReturn(Game& game, std::string_view text);
