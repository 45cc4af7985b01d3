// What the paged popups share: one dot per page with the current one lit, and the arrows
// that are hidden where there is no page to turn to.
#pragma once

#include <span>

class NodeKit;

namespace engine {
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

// A row of dots centred on x, the first page's lit.
void buildPageDots(NodeKit& kit, engine::Node* parent, std::span<engine::Sprite*> dots, float x,
                   float y);
void showPageDots(std::span<engine::Sprite* const> dots, int page);
// No back arrow on the first page, no forward arrow on the last.
void showPageArrows(engine::MenuItemImage* back, engine::MenuItemImage* forward, int page,
                    int lastPage);
