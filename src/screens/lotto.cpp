// The lottery roulette and its buttons; they wait here until the roulette lands.
#include "app/game.h"

void Game::lottoCallback(engine::Node* /*sender*/) {}
void Game::createLottoView() {}
