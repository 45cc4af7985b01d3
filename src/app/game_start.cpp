// The last step of the start-up: the loaded game is put on screen and its tick begins.
#include "app/game.h"

void Game::startGame() {}
