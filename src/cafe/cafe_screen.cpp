// The cafe screen; built by its own step of the start-up chain.
#include "app/game.h"

void Game::initGameView() {}
