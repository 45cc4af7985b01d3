// The collection book and its buttons; they wait here until the collections land.
#include "app/game.h"

void Game::collectionCallback(engine::Node* /*sender*/) {}
void Game::initCollectionView() {}
void Game::refreshCollection() {}
