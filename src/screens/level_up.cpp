// The level-up popup. Until its screen lands it is only the root and the effect sprite
// that the level-up shows and turns.
#include "app/game.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kLevelUpDepth = 260;
constexpr const char* kEffectPicture = "image/ui/popup/levelup_effect_01.png";

}  // namespace

void Game::initLevelUpView() {
    auto root = engine::Sprite::create();
    root->setPosition(winSize.width / 2, winSize.height / 2);
    root->setScale(uiScale);
    root->setVisible(false);
    addChild(root.get(), kLevelUpDepth);
    levelUpView = root.get();

    auto effect = engine::Sprite::create(kEffectPicture);
    root->addChild(effect.get());
    levelUpViewParts.levelUpEffect = effect.get();
}
