// The pending social news, shown one by one, and the part-time popups of a kiosk; they wait
// here until the news and the part-time jobs land.
#include "app/game.h"

void Game::socialNews() {}
void Game::initPartTimeView() {}
