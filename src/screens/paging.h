// What the paged popups of the progression screens share: the 960 x 640 popup on the menu
// background, the arrows that are hidden where there is no page to turn to, and one dot per
// page with the current one lit.
#pragma once

#include <span>

#include "engine/base/types.h"

class Game;
class NodeKit;

namespace engine {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

// Hidden at the screen's centre over the cafe, scaled by Game::uiScale; the caller keeps it.
engine::Sprite* buildMenuPopup(NodeKit& kit);
// Back and forward, each showing its pressed picture while disabled; the forward arrow's tag
// follows the back arrow's.
void buildPageArrows(NodeKit& kit, engine::Menu* menu, engine::MenuItemImage* (&arrows)[2],
                     void (Game::*callback)(engine::Node*), int backTag, engine::Point back,
                     engine::Point forward);
// A row of dots centred on x, the first page's lit.
void buildPageDots(NodeKit& kit, engine::Node* parent, std::span<engine::Sprite*> dots, float x,
                   float y);
void showPageDots(std::span<engine::Sprite* const> dots, int page);
// No back arrow on the first page, no forward arrow on the last.
void showPageArrows(engine::MenuItemImage* back, engine::MenuItemImage* forward, int page,
                    int lastPage);
