// The storage popup, its buttons and goods; they wait here until the storage lands.
#include "app/game.h"

void Game::storageCallback(engine::Node* /*sender*/) {}
void Game::storageButtonCallback(engine::Node* /*sender*/) {}
void Game::initStorageView() {}
void Game::refreshStorage() {}
