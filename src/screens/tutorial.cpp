// The tutorial: its message popup, the current step on it and the popup's button; they wait
// here until the tutorial lands.
#include "app/game.h"

void Game::initTutorialView() {}
void Game::refreshTutorial() {}
void Game::tutorialCallback(engine::Node* /*sender*/) {}
