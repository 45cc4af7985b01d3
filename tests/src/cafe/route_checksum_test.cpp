// Every route on the three floors the route benchmark walks, folded into one checksum
// per floor. The values were taken from the search before any speed work; a change of
// any route, even between equally cheap ones, shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/game.h"
#include "testkit/route_floors.h"

namespace {

constexpr int kSide = 16;

using testkit::kEmptyFloor;
using testkit::kFurnishedFloor;
using testkit::kUnreachableFloor;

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
        {"empty", kEmptyFloor, 0xc2b228f8b7d27645, 65280},
        {"furnished", kFurnishedFloor, 0xee86a2f610c95ee7, 48960},
        {"unreachable", kUnreachableFloor, 0xbab505b26c5511d9, 64264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        testkit::setUpRouteFloor(game, c.kind);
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
        {"empty", kEmptyFloor, 0xde5799ec0fd77e45},
        {"furnished", kFurnishedFloor, 0x5b23b796a2e38cf1},
        {"unreachable", kUnreachableFloor, 0x4e092ec6ec188067},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        testkit::setUpRouteFloor(game, c.kind);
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
