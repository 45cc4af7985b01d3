// The confirm popup's buttons. Every press closes the popup; settling the codes (resales,
// purchases, the store) waits here until the item trade lands.
#include "app/game.h"
#include "app/ui_rules.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"

void Game::confirmCallback(engine::Node* /*sender*/) {
    playClickSound(*this);
    if (alertCover) alertCover->setVisible(false);
    if (confirmView) confirmView->setVisible(false);
}
