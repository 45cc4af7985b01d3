// The start-up reader of the player's save: which answers hold a shop, and the record loop
// that applies one to the game.
#pragma once

#include <optional>
#include <string_view>

class Game;

// The square size the shop will have, taken before any record applies (the last
// "mapSizeX", within 6..16), or nothing when the text is no shop: every written text and
// the new player's have "level", "mapSizeX" and "mapSizeY".
std::optional<int> shopTextMapSize(std::string_view text);

// Applies every record of the text in its order, the map size already set. Records of
// keys the loop does not know are skipped; so are records that fail their checks (a cell
// outside the shop, an index, item or object naming nothing), with a log line giving the
// count of the grid's and one of the player's records.
void readShopRecords(Game& game, std::string_view text);
