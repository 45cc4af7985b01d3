// The friend every player has: first in the friend list, at the top level, with her own
// picture.
#pragma once

class Game;

// Appends her to Game::friends, which must exist.
void appendBuiltInFriend(Game& game);
