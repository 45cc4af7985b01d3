// The friend panel's sliding, filling and buttons; they wait here until the friend list lands,
// all but the panel's state, which the HUD and the return home follow.
#include "app/game.h"

void Game::friendListCallback(engine::Node* /*sender*/) {}
void Game::friendListRunAction() {
    isFriendListOpen = !isFriendListOpen;
}
void Game::setFriendList() {}
