// The premium store's buttons; they wait here until the store lands.
#include "app/game.h"

void Game::storeCallback(engine::Node* /*sender*/) {}
