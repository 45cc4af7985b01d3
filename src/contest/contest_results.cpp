// The contest results and the gift box's opening steps; they wait here until the results land.
#include "app/game.h"

void Game::randomBoxAniCallback(engine::Node* /*node*/, int /*data*/) {}
