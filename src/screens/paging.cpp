// The paging dots and arrows of the paged popups.
#include "screens/paging.h"

#include "app/node_kit.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kDotOn = "image/ui/popup/paging_2.png";
constexpr const char* kDotOff = "image/ui/popup/paging_1.png";
constexpr float kDotStep = 30;

}  // namespace

void buildPageDots(NodeKit& kit, engine::Node* parent, std::span<engine::Sprite*> dots, float x,
                   float y) {
    const float first = x - kDotStep * static_cast<float>(dots.size() - 1) / 2;
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i] = kit.sprite(parent, i == 0 ? kDotOn : kDotOff,
                             engine::Point(first + kDotStep * static_cast<float>(i), y), 2);
}

void showPageDots(std::span<engine::Sprite* const> dots, int page) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            dots[i]->setTexture(textures.addImage(static_cast<int>(i) == page ? kDotOn : kDotOff));
}

void showPageArrows(engine::MenuItemImage* back, engine::MenuItemImage* forward, int page,
                    int lastPage) {
    if (back) back->setVisible(page > 0);
    if (forward) forward->setVisible(page < lastPage);
}
