// The friend panel's sliding, filling and buttons; they wait here until the friend list lands.
#include "app/game.h"

void Game::friendListCallback(engine::Node* /*sender*/) {}
void Game::friendListRunAction() {}
void Game::setFriendList() {}
