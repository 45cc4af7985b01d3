// The shop grid's fixed geometry.
#include "cafe/grid.h"

#include "app/game.h"
#include "data/item_id.h"
#include "engine/app/director.h"

namespace {

// One cell along x moves 60 left and 30 down on the map layer, and one along y moves 60 right and
// 30 down.
constexpr int kTileStepX = 60;
constexpr int kTileStepY = 30;
constexpr int kMapOriginX = 1340;
constexpr int kMapOriginY = 1070;
constexpr int kStepX[] = {1, 0, -1, 0};
constexpr int kStepY[] = {0, 1, 0, -1};

// How far above the cell's origin a figure's anchor stands: plainly, and for the height
// form before half the body's height is added.
constexpr float kStandingLift = 35;
constexpr float kBodyDrop = 65;

// Cell (2, 1) gives 1340 - 1 * 60 = 1280. Fractional cells work too, since nothing is rounded.
float standingX(const Game& game, engine::Point cell) {
    return static_cast<float>(game.mapOriginX) -
           (cell.x - cell.y) * static_cast<float>(game.tileStepX);
}

// The callers subtract this, so a larger x + y stands lower on the screen: cell (2, 1) gives 90.
float cellRise(const Game& game, engine::Point cell) {
    return (cell.x + cell.y) * static_cast<float>(game.tileStepY);
}

}  // namespace

// The position functions below read these fields from the game, so this must run before a cell is
// turned into a point.
void setGridConstants(Game& game) {
    game.tileStepX = kTileStepX;
    game.tileStepY = kTileStepY;
    game.mapOriginX = kMapOriginX;
    game.mapOriginY = kMapOriginY;
    game.dirCount = 4;
    for (int d = 0; d < 4; ++d) {
        game.dirX[d] = kStepX[d];
        game.dirY[d] = kStepY[d];
    }
}

engine::Point cellStandingPoint(const Game& game, engine::Point cell, float scale) {
    // For cell (2, 1) at scale 1 this is 1070 + 35 - 90 = 1015.
    const float y = static_cast<float>(game.mapOriginY) + kStandingLift - cellRise(game, cell);
    return {standingX(game, cell) * scale, y * scale};
}

engine::Point cellStandingPoint(const Game& game, engine::Point cell, int height, float scale) {
    const float y = static_cast<float>(game.mapOriginY) + static_cast<float>(height / 2) -
                    kBodyDrop - cellRise(game, cell);
    return {standingX(game, cell) * scale, y * scale};
}

float mapLayerUnit() {
    return 1.0f / engine::Director::shared().contentScaleFactor();
}

int restingDrop(int kind) {
    switch (kind) {
        case kBoxOven:
        case kBoxCoffeeMachine:
        case kBoxCounter:
            return 70;
        case kBoxKiosk:
            return 63;
        case kBoxFloorDeco:
            return 68;
        default:
            return 65;  // tables, chairs and chair backs
    }
}

engine::Point restingPoint(const Game& game, int x, int y, float height, int drop) {
    // The same sideways rule as standingX. Here the height is halved without truncation: cell (2,
    // 1), height 100 and drop 65 give (1280, 965), and the picture's lower edge is at 915, which
    // is 65 below 980.
    return {static_cast<float>(game.mapOriginX + (y - x) * game.tileStepX),
            height / 2 - static_cast<float>(drop) +
                static_cast<float>(game.mapOriginY - (x + y) * game.tileStepY)};
}

int cellDrawingOrder(int x, int y, int base) {
    // The factor 10 leaves room for bases that differ by less than 10 to stay within their own
    // diagonal. Cell (2, 1) gets 130 with the default base.
    return (x + y) * 10 + base;
}

int cellDrawingOrder(engine::Point cell, int base) {
    // A figure between two cells is truncated after the base is added: (1.25, 1) gives 122.
    return static_cast<int>((cell.x + cell.y) * 10 + static_cast<float>(base));
}
