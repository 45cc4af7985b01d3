// The edit panel's buttons: rotate, place and pay, cancel, store and resell; they wait here
// until the edit panel lands.
#include "app/game.h"

void Game::editCallback(engine::Node* /*sender*/) {}
