// The HUD's button bars: the bottom bar's slide and the bar buttons; they wait here until the
// bar buttons are wired.
#include "app/game.h"

void Game::bottomButtonCallback(engine::Node* /*sender*/) {}
void Game::topButtonCallback(engine::Node* /*sender*/) {}
void Game::menuRunAction() {}
