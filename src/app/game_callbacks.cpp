// The level-up popup's button, empty until its screen is built.
#include "app/game.h"

void Game::levelUpCallback(engine::Node* /*sender*/) {}
