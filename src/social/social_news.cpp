// The pending social news; it waits here until the news popup lands.
#include "app/game.h"

void Game::socialNews() {}
