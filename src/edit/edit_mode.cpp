// Edit mode: picking an object up from the floor, entering the mode and the edit bar's done
// button; they wait here until edit mode lands.
#include "app/game.h"

void Game::startEditModeFromTouchPoint(engine::Point /*point*/) {}
void Game::startEditMode() {}
void Game::editModeCallback(engine::Node* /*sender*/) {}
