// The settings popup's switches and help pages; they wait here until the settings land.
#include "app/game.h"

void Game::settingCallback(engine::Node* /*sender*/) {}
