// A guest's visit, step by step; until it lands a new guest stays where it arrived.
#include "app/game.h"

void Game::guestCallback(engine::Node* /*node*/, Avatar* /*avatar*/) {}
