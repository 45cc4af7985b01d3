// Filling the recipe book's cards and its buttons; they wait here until the cooking menu's
// rules land.
#include "app/game.h"

void Game::refreshMenu() {}
void Game::popMenuButtonCallback(engine::Node* /*sender*/) {}
