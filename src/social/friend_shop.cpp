// A friend's shop from its shop record text; it waits here until friend visits land, and
// the shop on screen stays as it is.
#include "app/game.h"

void Game::loadFriendData(std::string /*text*/) {}
