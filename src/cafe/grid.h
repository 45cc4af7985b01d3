// The shop grid's fixed geometry: the cell steps and the origin on the map layer, in pixels,
// and the four walking directions. The creation step sets it once; a floor built without
// the start-up (a test or a benchmark) sets it the same way.
#pragma once

#include "engine/base/types.h"

class Game;

// Direction d moves by (dirX[d], dirY[d]): 0 is +x, 1 is +y, 2 is -x, 3 is -y.
void setGridConstants(Game& game);

// Where a walking figure stands on a cell, the grid's pixels multiplied by scale, in single
// precision. The second form lifts a body of that pixel height (halved, truncated) so that
// its feet meet the floor; a body 200 high stands where the first form puts it.
engine::Point cellStandingPoint(const Game& game, engine::Point cell, float scale);
engine::Point cellStandingPoint(const Game& game, engine::Point cell, int height, float scale);

// The drawing order on the map layer of what stands on cell (x, y): the placed objects and
// the figures walking by share it, so a figure passes behind or in front of them. A layer of
// its own on the cell (a wall decoration, a chair's back) gives its own base.
inline constexpr int kCellOrderBase = 100;
int cellDrawingOrder(int x, int y, int base = kCellOrderBase);
int cellDrawingOrder(engine::Point cell, int base = kCellOrderBase);

// Map-layer units per pixel of the grid constants. The world keeps its full pixel extent on
// every screen here, so this is 1 wherever the engine's content scale is.
float mapLayerUnit();

// How far below its cell's top corner a placed object's picture ends, by BoxKind: 70 for
// machines and counters, 63 for kiosks, 68 for floor decorations, 65 for the rest.
int restingDrop(int kind);
// The pixel point on the map layer where a picture of that pixel height rests on cell
// (x, y), its lower edge that far below the cell's top corner.
engine::Point restingPoint(const Game& game, int x, int y, float height, int drop);
