// The catalogue build at start, the step the item update hands over to.
#include "app/game.h"

void Game::initData() {}
