// The membership login; its start poll waits here until the login screens are built.
#include "app/game.h"

void Game::qvmReadyLogin(float /*dt*/) {}
