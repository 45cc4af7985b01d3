// Every route on the three floors the route benchmark walks, folded into one checksum
// per floor. The values were taken from the search before any speed work; a change of
// any route, even between equally cheap ones, shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/game.h"

namespace {

constexpr int kSide = 16;

enum FloorKind { kEmpty, kFurnished, kUnreachable };

// The same floors as bench/path_find_bench.cpp: an empty floor; 2 x 2 table groups every
// four cells; the far corner closed off.
void setUpFloor(Game& game, int kind) {
    game.mapSizeX = kSide;
    game.mapSizeY = kSide;
    game.dirCount = 4;
    const int dx[4] = {1, 0, -1, 0};
    const int dy[4] = {0, 1, 0, -1};
    for (int d = 0; d < 4; ++d) {
        game.dirX[d] = dx[d];
        game.dirY[d] = dy[d];
    }
    std::fill(std::begin(game.objectMap), std::end(game.objectMap), 0);
    if (kind == kFurnished) {
        for (int bx = 1; bx < kSide; bx += 4)
            for (int by = 1; by < kSide; by += 4)
                for (int x = bx; x < bx + 2; ++x)
                    for (int y = by; y < by + 2; ++y) game.objectMap[x * kSide + y] = 1;
    } else if (kind == kUnreachable) {
        game.objectMap[14 * kSide + 15] = 1;
        game.objectMap[15 * kSide + 14] = 1;
    }
}

// FNV-1a over the route texts, each closed by a separator so "0" + "1" differs from "01".
struct Checksum {
    uint64_t value = 14695981039346656037ull;
    void add(const std::string& text) {
        for (char c : text) mix(static_cast<unsigned char>(c));
        mix('|');
    }
    void mix(unsigned char byte) {
        value ^= byte;
        value *= 1099511628211ull;
    }
};

TEST(RouteChecksum, EveryStartAndFinishOnTheBenchmarkFloors) {
    struct Case {
        const char* name;
        int kind;
        uint64_t routes;
        size_t found;
    };
    const Case cases[] = {
        {"empty", kEmpty, 0xc2b228f8b7d27645, 65280},
        {"furnished", kFurnished, 0xee86a2f610c95ee7, 48960},
        {"unreachable", kUnreachable, 0xbab505b26c5511d9, 64264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        setUpFloor(game, c.kind);
        Checksum sum;
        size_t found = 0;
        for (int start = 0; start < kSide * kSide; ++start) {
            for (int finish = 0; finish < kSide * kSide; ++finish) {
                int xs = start / kSide, ys = start % kSide;
                int xf = finish / kSide, yf = finish % kSide;
                const std::string route = game.pathFind(xs, ys, xf, yf);
                if (!route.empty()) ++found;
                sum.add(route);
            }
        }
        EXPECT_EQ(sum.value, c.routes) << std::hex << sum.value;
        EXPECT_EQ(found, c.found);
    }
}

// The best-cell search from every start to every other target cell, on the same floors.
TEST(RouteChecksum, BestCellRoutesOnTheBenchmarkFloors) {
    struct Case {
        const char* name;
        int kind;
        uint64_t routes;
    };
    const Case cases[] = {
        {"empty", kEmpty, 0xde5799ec0fd77e45},
        {"furnished", kFurnished, 0x5b23b796a2e38cf1},
        {"unreachable", kUnreachable, 0x4e092ec6ec188067},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        setUpFloor(game, c.kind);
        Checksum sum;
        for (int start = 0; start < kSide * kSide; ++start) {
            for (int target = 0; target < kSide * kSide; target += 2) {
                sum.add(game.bestPathFind(start / kSide, start % kSide, target / kSide,
                                          target % kSide));
            }
        }
        EXPECT_EQ(sum.value, c.routes) << std::hex << sum.value;
    }
}

}  // namespace
