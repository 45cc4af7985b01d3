// The achievement and recipe-mastery book's buttons; they wait here until the book lands.
#include "app/game.h"

void Game::masteryCallback(engine::Node* /*sender*/) {}
