// The social popup's actions in a friend's shop and Java's answers to them; they wait here
// until the social actions land.
#include "app/game.h"

void Game::refreshSocialPopupView(int /*mode*/) {}
void Game::socialActionCallback(engine::Node* /*sender*/) {}
void Game::socialActionCheck() {}
