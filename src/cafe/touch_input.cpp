// The shop floor's touch input: panning, pinch zoom, the edit-mode drag and taps; it waits
// here until the touch input lands.
#include "app/game.h"

void Game::onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesMoved(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesCancelled(const std::vector<engine::Touch*>& /*touches*/) {}
