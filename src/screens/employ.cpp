// Staff hiring's popup and buttons; they wait here until the staff screen lands.
#include "app/game.h"

void Game::employCallback(engine::Node* /*sender*/) {}
void Game::initEmployView() {}
void Game::refreshEmploy() {}
