// The quest popups' buttons; they wait here until the quest screens land.
#include "app/game.h"

void Game::questCallback(engine::Node* /*sender*/) {}
