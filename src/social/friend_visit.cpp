// The day record of friend visits; it waits here until friend visits land.
#include "app/game.h"

void Game::setExpCashHeartFromFriend(int /*exp*/, int /*coin*/, int /*heart*/) {}
