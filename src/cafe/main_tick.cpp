// The main tick and the catch-up for time spent away. Until the simulation lands the tick
// only counts, and there is nothing to catch up on.
#include "app/game.h"

void Game::mainTimer(float /*dt*/) {
    ++tickCount;
}

void Game::calculateTime() {}
