// The bottom bar's slide; it waits here until the bar buttons are wired.
#include "app/game.h"

void Game::menuRunAction() {}
