// Edit mode: the edit bar's done button; it waits here until edit mode lands.
#include "app/game.h"

void Game::editModeCallback(engine::Node* /*sender*/) {}
