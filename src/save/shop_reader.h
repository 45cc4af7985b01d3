// The readers of the player's save: which answers hold a shop, and the record loop that
// applies one to the game, at start-up or on the return home from a friend's shop, and the
// social text the server answers the return home with.
#pragma once

#include <optional>
#include <string_view>

#include "save/shop_grid.h"

class Game;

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
