// The collection book's buttons; they wait here until the collections land.
#include "app/game.h"

void Game::collectionCallback(engine::Node* /*sender*/) {}
