// The profile popup and its edit popup; their buttons wait here until the profile lands.
#include "app/game.h"

void Game::profileCallback(engine::Node* /*sender*/) {}
void Game::profileEditCallback(engine::Node* /*sender*/) {}
void Game::initProfileView() {}
