// The paged popups' frame, arrows and dots.
#include "screens/paging.h"

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

// Builds the shared parts of paged popups once and afterwards only switches them. The build
// functions hand the nodes to the caller, who keeps the page number and passes it to showPageDots
// and showPageArrows after each turn. No state is held here.
constexpr const char* kDotOn = "image/ui/popup/paging_2.png";
constexpr const char* kDotOff = "image/ui/popup/paging_1.png";
constexpr float kDotStep = 30;
constexpr float kPopupWidth = 960;
constexpr float kPopupHeight = 640;

}  // namespace

engine::Sprite* buildMenuPopup(NodeKit& kit) {
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), depth::kCafePopup);
    root->setContentSize(engine::Size(kPopupWidth, kPopupHeight));
    const PopupBackground background = popupBackground(kit.game(), "image/ui/popup/menu_bg");
    kit.sprite(root, background.picture, engine::Point(kPopupWidth / 2, kPopupHeight / 2))
        ->setScale(background.scale);
    // Dropped only after the sprite above has taken the picture.
    NodeKit::dropFromCache(background.picture);
    return root;
}

void buildPageArrows(NodeKit& kit, engine::Menu* menu, engine::MenuItemImage* (&arrows)[2],
                     void (Game::*callback)(engine::Node*), int backTag, engine::Point back,
                     engine::Point forward) {
    arrows[0] = kit.button(menu,
                           {"image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png", callback,
                            backTag, "image/ui/popup/bt_left_on.png"},
                           back);
    // The callback receives backTag + 1 from this arrow, so the caller must keep that value free
    // of other buttons.
    arrows[1] = kit.button(menu,
                           {"image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png",
                            callback, backTag + 1, "image/ui/popup/bt_right_on.png"},
                           forward);
}

void buildPageDots(NodeKit& kit, engine::Node* parent, std::span<engine::Sprite*> dots, float x,
                   float y) {
    // Five dots around x = 480 start at 480 - 30 * 4 / 2 = 420. An empty span places nothing.
    const float first = x - kDotStep * static_cast<float>(dots.size() - 1) / 2;
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i] = kit.sprite(parent, i == 0 ? kDotOn : kDotOff,
                             engine::Point(first + kDotStep * static_cast<float>(i), y), 2);
}

void showPageDots(std::span<engine::Sprite* const> dots, int page) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    // Null dots are skipped, and a page outside the row leaves every dot unlit.
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            dots[i]->setTexture(textures.addImage(static_cast<int>(i) == page ? kDotOn : kDotOff));
}

void showPageArrows(engine::MenuItemImage* back, engine::MenuItemImage* forward, int page,
                    int lastPage) {
    // Pages count from 0, so a single page, with page and lastPage both 0, hides both arrows.
    if (back) back->setVisible(page > 0);
    if (forward) forward->setVisible(page < lastPage);
}
