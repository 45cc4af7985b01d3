// What a tap on a placed object opens; it waits here until the taps land.
#include "app/game.h"

void Game::boxCallback(Box* /*box*/) {}
