// The mixing mini-game; shaking mixes too. It waits here until the mini-game lands.
#include "app/game.h"

void Game::onAccelerate(const engine::Acceleration& /*acceleration*/) {}
