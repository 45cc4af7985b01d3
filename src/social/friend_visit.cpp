// The day record of friend visits and the visit loading picture; they wait here until friend
// visits land.
#include "app/game.h"

void Game::setExpCashHeartFromFriend(int /*exp*/, int /*coin*/, int /*heart*/) {}
void Game::friendVisitCheck() {}
void Game::initLodingFriendCafe() {}
