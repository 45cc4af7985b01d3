// Edit mode: picking an object up from the floor, entering the mode and the edit bar's done
// button wait here until edit mode lands; leaving edit mode already turns it off and saves.
#include "app/game.h"

void Game::startEditModeFromTouchPoint(engine::Point /*point*/) {}
void Game::startEditMode() {}
void Game::editModeCallback(engine::Node* /*sender*/) {}

void Game::endEditMode() {
    editMode = 0;
    saveData();
}
