// The shop floor's touch input: panning, pinch zoom, the edit-mode drag and taps; the
// handlers wait here until the touch input lands. The conversions between the screen and
// the map layer are in use already: drops fly to the HUD through them.
#include "app/game.h"
#include "engine/ui/sprite.h"

void Game::onTouchesBegan(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesMoved(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/) {}
void Game::onTouchesCancelled(const std::vector<engine::Touch*>& /*touches*/) {}

// The map layer hangs by its centre from the screen's origin.
engine::Point Game::convertToGameViewPoint(engine::Point point) const {
    if (!mapLayer) return point;
    const engine::Point layer = mapLayer->position();
    const float scale = mapLayer->scale();
    return {(point.x - layer.x) / scale + worldSize.width / 2,
            (point.y - layer.y) / scale + worldSize.height / 2};
}

engine::Point Game::convertToWindowPoint(engine::Point point) const {
    if (!mapLayer) return point;
    const engine::Point layer = mapLayer->position();
    const float scale = mapLayer->scale();
    return {(point.x - worldSize.width / 2) * scale + layer.x,
            (point.y - worldSize.height / 2) * scale + layer.y};
}
