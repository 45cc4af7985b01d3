// The shop grid's fixed geometry: the cell steps and the origin on the map layer, in pixels,
// and the four walking directions. The creation step sets it once; a floor built without
// the start-up (a test or a benchmark) sets it the same way.
#pragma once

class Game;

// Direction d moves by (dirX[d], dirY[d]): 0 is +x, 1 is +y, 2 is -x, 3 is -y.
void setGridConstants(Game& game);
