// The return home from a friend's shop; it waits here until the return home lands, and the
// shop on screen stays as it is.
#include "app/game.h"

void Game::reloadData() {}
