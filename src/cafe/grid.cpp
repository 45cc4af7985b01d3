// The shop grid's fixed geometry.
#include "cafe/grid.h"

#include "app/game.h"

namespace {

constexpr int kTileStepX = 60;
constexpr int kTileStepY = 30;
constexpr int kMapOriginX = 1340;
constexpr int kMapOriginY = 1070;
constexpr int kStepX[] = {1, 0, -1, 0};
constexpr int kStepY[] = {0, 1, 0, -1};

}  // namespace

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
