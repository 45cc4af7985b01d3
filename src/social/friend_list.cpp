// The friend panel's sliding and filling; they wait here until the friend list lands.
#include "app/game.h"

void Game::friendListRunAction() {}
void Game::setFriendList() {}
