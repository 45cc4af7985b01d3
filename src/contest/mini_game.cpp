// The mixing mini-game; shaking mixes too. It waits here until the mini-game lands: its
// start screen is only the bare root the entry shows.
#include "app/game.h"
#include "app/node_kit.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kStartScreenDepth = 250;
constexpr float kStartScreenWidth = 936;
constexpr float kStartScreenHeight = 498;

}  // namespace

void Game::onAccelerate(const engine::Acceleration& /*acceleration*/) {}

void Game::initPlayGameMainView() {
    NodeKit kit(*this);
    playGameMainView = kit.popupRoot("", kit.screenCentre(), kStartScreenDepth);
    playGameMainView->setContentSize(engine::Size(kStartScreenWidth, kStartScreenHeight));
}
