// The confirm popup's buttons. Every press closes the popup; settling the codes (resales,
// purchases, the store) waits here until the item trade lands.
#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"

void Game::confirmCallback(engine::Node* /*sender*/) {
    if (isSound) engine::AudioEngine::shared().playEffect("sound/uiclick.wav");
    if (alertCover) alertCover->setVisible(false);
    if (confirmView) confirmView->setVisible(false);
}
