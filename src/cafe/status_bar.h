// The status bar's level rule, which the shop loaders share: the exp a level needs to reach
// the next one.
#pragma once

class Game;

// From the level catalogue, a level below 1 taken as 1; at or past the catalogue's last row,
// or the top level, a need no exp reaches.
int nextLevelExpOf(const Game& game, int level);
