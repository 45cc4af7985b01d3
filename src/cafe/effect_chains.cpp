// The chained steps of the shop's small effects; each stage is one call on the node it
// moves, and names the next in the last callback of its action.
#include "app/game.h"
#include "cafe/effect_stages.h"
#include "engine/scene/layer.h"

namespace {

void endFloatingAmount(Game& game, engine::Node* node) {
    if (!node) return;
    engine::RefPtr<engine::Node> keep(node);
    if (game.effectLayers) game.effectLayers->remove(dynamic_cast<engine::Layer*>(node));
    node->removeFromParent(true);
}

}  // namespace

void Game::doNextEffect(engine::Node* node, int stage) {
    switch (stage) {
        case kEffectFloatingAmountDone:
            endFloatingAmount(*this, node);
            break;
        default:
            break;
    }
}
