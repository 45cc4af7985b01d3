// The tutorial popup's button; it waits here until the tutorial lands.
#include "app/game.h"

void Game::tutorialCallback(engine::Node* /*sender*/) {}
