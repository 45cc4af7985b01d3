// The three floors the route search is measured and checksummed on: an empty 16 x 16
// floor; a 2 x 2 table group every four cells, a quarter of the floor, with aisles between;
// and the far corner closed off, so the whole floor is searched.
#pragma once

#include <algorithm>
#include <iterator>

#include "app/game.h"
#include "cafe/grid.h"

namespace testkit {

enum RouteFloor { kEmptyFloor, kFurnishedFloor, kUnreachableFloor };

inline void setUpRouteFloor(Game& game, int kind) {
    constexpr int kSide = Game::kGridSide;
    game.mapSizeX = kSide;
    game.mapSizeY = kSide;
    setGridConstants(game);
    std::fill(std::begin(game.objectMap), std::end(game.objectMap), 0);
    if (kind == kFurnishedFloor) {
        for (int bx = 1; bx < kSide; bx += 4)
            for (int by = 1; by < kSide; by += 4)
                for (int x = bx; x < bx + 2; ++x)
                    for (int y = by; y < by + 2; ++y) game.objectMap[x * kSide + y] = 1;
    } else if (kind == kUnreachableFloor) {
        game.objectMap[14 * kSide + 15] = 1;
        game.objectMap[15 * kSide + 14] = 1;
    }
}

}  // namespace testkit
