// The pending social news, shown one by one; it waits here until the news land.
#include "app/game.h"

void Game::socialNews() {}
