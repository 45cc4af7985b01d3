// The nodes the in-shop screens share, built once for the run while the player's shop loads:
// the dimming covers, the shop-expansion arrows, the object information popups, the edit
// nodes and the two banners. Later screens only show, hide, move and refill them. A builder
// leaves what is already built as it is, and the map-layer nodes wait for a map layer.
#pragma once

class Game;
namespace engine {
class Node;
}

// Full-screen dark layers under the popups, hidden.
void buildCovers(Game& game);
void buildExpandArrows(Game& game);
// Cook info, spoiled food, counter and kiosk, in that order, hidden.
void buildObjectInfoPopups(Game& game);
// The edit panel, the edit cursor and the edit hint bar.
void buildEditNodes(Game& game);
// The collection banner and the achievement banner, below the screen's lower edge.
void buildBanners(Game& game);
// Where the collection banner waits, in points: -40 under 700 pixels wide, else
// -90 x the font scale, but never so high that its top shows above the lower edge (at the
// halved font scale of 960 and 1136 wide screens the formula alone would leave a third of
// it on the screen). Whatever slides the banner out sends it back here.
float collectionBannerRestingY(const Game& game, const engine::Node& banner);
