// The writer of the player's save: the whole shop record text rebuilt from the game's
// fields on every save, never patched.
#pragma once

#include <string>

class Game;

// Replaces out with the text of the game as it stands, the clock's second as its time.
void writeShopText(const Game& game, std::string& out);
