// The premium store and its buttons; they wait here until the store lands.
#include "app/game.h"

void Game::storeCallback(engine::Node* /*sender*/) {}
void Game::initStoreView() {}
void Game::refreshStore() {}
