// The item update: the first step of the start-up chain, polled while the loading screen is up.
#include "app/game.h"

void Game::UpdateCheckForItem(float /*dt*/) {}
