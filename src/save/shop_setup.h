// The shop set-up that follows the record loop of the start-up load: the figures the save
// does not hold, the shared nodes, the grids and the staff, then the hand-over to the music.
#pragma once

#include "save/shop_grid.h"

class Game;

// Runs once per start, right after the records of the player's own save were applied.
void setUpShop(Game& game);

// The steps the return home shares with it. The grids are cleared whole, not only within the
// shop's size, so no mark of an earlier or larger shop stays.
void markOccupiedCells(Game& game);
// Only expansions past the current width stay on offer, renumbered so that the next size
// comes first; the expansion purchase trims the same way.
void pruneExpansions(Game& game);
// The cook and the servers of the hired employees, each server on a cell of its own, then an
// order paid before the load queued on the cook again. On the return home and in a friend's
// shop nobody has a shadow and a server's tray stands five pixels lower.
void placeStaff(Game& game, ShopReading reading);
