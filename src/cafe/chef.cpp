// The chef's work queue: the walk to each queued machine or counter and the work there; it
// waits here until the chef lands, and the queue stays as the callers left it.
#include "app/game.h"

void Game::doNextTodo() {}
