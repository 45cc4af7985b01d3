// The cafe screen's HUD layouts and the build steps initGameView runs in turn; shared by
// the screen, HUD and friend panel sources.
#pragma once

#include "engine/base/types.h"

class Game;

namespace engine {
class Menu;
class Node;
}  // namespace engine

// Small screens use the "_320" art; the 1280 layout builds what the large one does,
// except the friend slots' label boxes.
enum class HudLayout { Small, Medium, Wide1280, Large };

HudLayout hudLayoutFor(int screenWidth, int screenHeight);
// Distance between the seven slide-in buttons in the 1280 and large layouts.
int bottomBarStep(int screenHeight);
// Where the world's centre sits before the shop is loaded, and again on the way home.
engine::Point worldNodePosition(int screenWidth, int screenHeight, bool isLargeScreen);
// How far below the window's top edge the top panels rest in a layout.
int topPanelDrop(HudLayout layout);
// The y at which both top panels rest in the game's layout: the cafe screen puts them
// there and leaving edit mode brings them back.
float topPanelRestingY(const Game& game);
// Where a button of the bottom bar's slide-in menu comes to rest, out or folded away.
float bottomBarRestingY(const Game& game, const engine::Node& button, bool out);
// Every HUD node of the layout, in the layout's order; returns the HUD menu, which
// the game layer holds.
engine::Menu* buildHud(Game& game, HudLayout layout);
// The friend panel, after every HUD node; its six slot buttons join the HUD menu.
void buildFriendPanel(Game& game, HudLayout layout, engine::Menu* hudMenu);
