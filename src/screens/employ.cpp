// Staff hiring's buttons; they wait here until the staff screen lands.
#include "app/game.h"

void Game::employCallback(engine::Node* /*sender*/) {}
