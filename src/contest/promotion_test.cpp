// The promotion test a recipe card starts; it waits here until the contest lands, and the
// cooking menu stays open while there is no test screen.
#include "app/game.h"

void Game::initPlayPromotionView() {}
void Game::refreshPlayPromotionView(bool /*show*/) {}
