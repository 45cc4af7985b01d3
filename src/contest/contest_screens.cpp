// The contest screens, their buttons and the contest entry; they wait here until the contest
// lands.
#include "app/game.h"

void Game::contestCallback(engine::Node* /*sender*/) {}
void Game::activateContest() {}
void Game::refreshContestView() {}
void Game::initContestView() {}
