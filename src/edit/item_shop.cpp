// The item shop's buttons and goods; they wait here until the item shop lands.
#include "app/game.h"

void Game::shopCallback(engine::Node* /*sender*/) {}
void Game::shopButtonCallback(engine::Node* /*sender*/) {}
