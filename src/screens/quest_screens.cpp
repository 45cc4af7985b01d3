// The quest popups and their buttons; they wait here until the quest screens land.
#include "app/game.h"

void Game::questCallback(engine::Node* /*sender*/) {}
void Game::initQuestView() {}
void Game::refreshQuest() {}
