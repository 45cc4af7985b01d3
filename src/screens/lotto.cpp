// The lottery roulette's buttons; they wait here until the roulette lands.
#include "app/game.h"

void Game::lottoCallback(engine::Node* /*sender*/) {}
