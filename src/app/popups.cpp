// The shared alert and confirm popups that every screen opens with a code.
#include "app/game.h"

void Game::initAlertView() {}

void Game::initConfirmView() {}
