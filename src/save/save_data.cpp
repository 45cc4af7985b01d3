// Writing the shop record text and the server sync; they wait here until the save
// writer lands.
#include "app/game.h"

void Game::saveData() {}
void Game::syncData() {}
