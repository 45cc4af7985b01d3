// Edit mode: the edit bar's done button waits here until edit mode lands; leaving edit mode
// already turns it off and saves.
#include "app/game.h"

void Game::editModeCallback(engine::Node* /*sender*/) {}

void Game::endEditMode() {
    editMode = 0;
    saveData();
}
