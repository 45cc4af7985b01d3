// A server's errands; until they land a dispatched server stays where it stands.
#include "app/game.h"

void Game::doServerNextTodo(engine::Node* /*node*/, Avatar* /*server*/) {}
