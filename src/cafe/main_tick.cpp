// The main tick. Until the simulation lands it only counts.
#include "app/game.h"

void Game::mainTimer(float /*dt*/) {
    ++tickCount;
}
