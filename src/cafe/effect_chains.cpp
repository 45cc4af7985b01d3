// The chained steps of the shop's small effects; each stage is one call on the node it
// moves, and names the next in the last callback of its action.
#include "app/game.h"
#include "cafe/effect_stages.h"
#include "cafe/reward_drops.h"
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
        case kEffectDropHop:
            hopDrop(*this, node);
            break;
        case kEffectDropWait:
            holdDrop(*this, node);
            break;
        case kEffectDropFlight:
            flyDrop(*this, node);
            break;
        case kEffectDropLanded:
            landDrop(*this, node);
            break;
        case kEffectGlowDone:
            endGlow(node);
            break;
        case kEffectFriendPickup:
            pickUpInFriendShop(*this, node);
            break;
        case kEffectFriendDropHop:
            hopInFriendShop(node);
            break;
        case kEffectFriendShopShown:
            endShopLoading(*this, false);
            break;
        case kEffectFloatingAmountDone:
            endFloatingAmount(*this, node);
            break;
        case kEffectHomeShopShown:
            endShopLoading(*this, true);
            break;
        default:
            break;
    }
}
