// Filling the recipe book's cards; it waits here until the cooking menu's rules land.
#include "app/game.h"

void Game::refreshMenu() {}
