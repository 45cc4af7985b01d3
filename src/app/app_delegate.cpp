// Launch: the shared view on the director, 20 frames a second in 2D, and the game scene.
#include "app/app_delegate.h"

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kFrameSeconds = 0.05;

}  // namespace

bool AppDelegate::onLaunch() {
    engine::Director& director = engine::Director::shared();
    director.setView(&engine::View::shared());
    director.setAnimationInterval(kFrameSeconds);
    director.setProjection(engine::Projection::TwoD);
    director.runWithScene(Game::scene());
    return true;
}
