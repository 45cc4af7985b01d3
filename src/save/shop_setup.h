// The shop set-up that follows the record loop of the start-up load: the figures the save
// does not hold, the shared nodes, the grids and the staff, then the hand-over to the music.
#pragma once

class Game;

// Runs once per start, right after the records of the player's own save were applied.
void setUpShop(Game& game);
