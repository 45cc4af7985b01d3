// The settings popup, its switches and help pages; they wait here until the settings land.
#include "app/game.h"

void Game::settingCallback(engine::Node* /*sender*/) {}
void Game::initSettingView() {}
