// The catch-up for time spent away, its menu-callback start and the away-sales report's
// button; there is nothing to catch up on until the simulation lands.
#include "app/game.h"

void Game::calculateTime() {}
void Game::mainCallback(engine::Node* /*sender*/) {}
void Game::sellInfoCallback(engine::Node* /*sender*/) {}
