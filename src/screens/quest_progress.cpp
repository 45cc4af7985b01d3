// Quest progress from the game's events; it waits here until the quests land.
#include "app/game.h"

void Game::questCheck(const std::string& /*key*/, int /*id*/, int /*amount*/) {}
void Game::questCompleteCheck() {}
