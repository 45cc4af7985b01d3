// The object information popups' buttons: instant finishes, restores and sales; they wait
// here until those popups land.
#include "app/game.h"

void Game::cookInfoCallback(engine::Node* /*sender*/) {}
void Game::badInfoCallback(engine::Node* /*sender*/) {}
void Game::counterInfoCallback(engine::Node* /*sender*/) {}
void Game::vendingInfoCallback(engine::Node* /*sender*/) {}
