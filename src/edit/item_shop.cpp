// The item shop's popup, its buttons and goods; they wait here until the item shop lands.
#include "app/game.h"

void Game::initShopView() {}
void Game::refreshShop() {}
void Game::shopCallback(engine::Node* /*sender*/) {}
void Game::shopButtonCallback(engine::Node* /*sender*/) {}
