// Route searches on a full 16 x 16 shop floor: the game's search and best-cell search
// against a plain textbook A* (one binary heap, stale entries skipped) on the same floors.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "app/game.h"
#include "ratio_report.h"
#include "tests/testkit/route_floors.h"

namespace {

// Four benchmarks time route searches on three kinds of floor, two with the game's own methods and
// two with the searches written out here. A route is a string with one direction digit per step,
// and an empty string means none was found. Each benchmark prepares its floor once, outside the
// timed loop, and takes the floor kind as its argument. The main at the end pairs each game search
// with its baseline, so a ratio is printed per floor.
constexpr int kSide = 16;

using testkit::kEmptyFloor;
using testkit::kFurnishedFloor;
using testkit::kUnreachableFloor;
using testkit::setUpRouteFloor;

const char* floorName(int kind) {
    switch (kind) {
        case kEmptyFloor:
            return "empty";
        case kFurnishedFloor:
            return "furnished";
        default:
            return "unreachable";
    }
}

// The textbook search: same step costs and estimate, one std::priority_queue, a node
// pushed again whenever its cost drops and skipped when it comes out stale.
std::string textbookAStar(const Game& game, int xs, int ys, int xf, int yf) {
    struct Entry {
        int f;
        int g;
        int cell;
        // Reversed on purpose: std::priority_queue hands out the largest entry, and this makes the
        // smallest f count as largest.
        bool operator<(const Entry& o) const { return f > o.f; }
    };
    std::array<int, kSide * kSide> cost;
    // Holds the previous cell times 4 plus the direction taken: cell 17 left in direction 3 is
    // stored as 71. It needs no initial fill, since it is read only for cells that have been
    // reached.
    std::array<int, kSide * kSide> from;
    std::array<bool, kSide * kSide> closed{};
    // -1 marks a cell not reached yet, as 0 is the real cost of the start.
    cost.fill(-1);
    auto estimate = [&](int x, int y) {
        const int ex = xf - x;
        const int ey = yf - y;
        // The root is cut to a whole number before the multiplication: from (0, 0) to (15, 15) it
        // is 21.2, so the estimate is 210.
        return 10 * static_cast<int>(std::sqrt(static_cast<double>(ex * ex + ey * ey)));
    };
    std::priority_queue<Entry> open;
    const int start = xs * kSide + ys;
    cost[start] = 0;
    open.push({estimate(xs, ys), 0, start});
    while (!open.empty()) {
        const Entry e = open.top();
        open.pop();
        if (closed[e.cell]) continue;
        closed[e.cell] = true;
        const int x = e.cell / kSide;
        const int y = e.cell % kSide;
        // Tested when a cell comes out of the heap, not when it goes in, so a cheaper way found in
        // between still counts.
        if (x == xf && y == yf) {
            std::string route;
            // Walks back from the target, so the digits come out last step first and are reversed
            // on return. If start and target are the same cell the result is empty, just as for no
            // route.
            for (int c = e.cell; c != start; c = from[c] / 4) route.push_back('0' + from[c] % 4);
            return std::string(route.rbegin(), route.rend());
        }
        for (int d = 0; d < 4; ++d) {
            const int nx = x + game.dirX[d];
            const int ny = y + game.dirY[d];
            if (nx < 0 || ny < 0 || nx >= game.mapSizeX || ny >= game.mapSizeY) continue;
            const int n = nx * kSide + ny;
            // Only cells being entered are tested, so a start on an occupied cell can still be
            // left.
            if (game.objectMap[n] || closed[n]) continue;
            const int g = e.g + (d % 2 ? 14 : 10);
            // An equal cost is turned away too, which keeps the first way found and saves a push.
            if (cost[n] >= 0 && cost[n] <= g) continue;
            cost[n] = g;
            from[n] = e.cell * 4 + d;
            open.push({g + estimate(nx, ny), g, n});
        }
    }
    return "";
}

// The best-cell search of the game, done with the textbook search.
std::string textbookBestPath(const Game& game, int xs, int ys, int xt, int yt) {
    // Three rings around the target in order of preference: the four side neighbours, the four
    // diagonal ones, then the cells two away.
    static constexpr int kCandidates[12][2] = {{1, 0},   {-1, 0}, {0, 1},  {0, -1},
                                               {-1, -1}, {-1, 1}, {1, -1}, {1, 1},
                                               {2, 0},   {-2, 0}, {0, 2},  {0, -2}};
    std::string best;
    for (int i = 0; i < 12; ++i) {
        const int x = xt + kCandidates[i][0];
        const int y = yt + kCandidates[i][1];
        if (x < 0 || y < 0 || x >= game.mapSizeX || y >= game.mapSizeY) continue;
        std::string r = textbookAStar(game, xs, ys, x, y);
        // Compares the number of steps, not their cost. On a tie the earlier candidate stays.
        if (!r.empty() && (best.empty() || r.size() < best.size())) best = std::move(r);
        // Indices 3 and 7 end the first two rings. A farther ring is searched only if the nearer
        // ones gave no route, so a closed-in target costs up to twelve full searches.
        if ((i == 3 || i == 7) && !best.empty()) break;
    }
    return best;
}

void setLabel(benchmark::State& state, int kind, const std::string& route) {
    state.SetLabel(std::string(floorName(kind)) + ", route of " + std::to_string(route.size()));
}

void BM_PathFind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Game game;
    setUpRouteFloor(game, kind);
    std::string route;
    for (auto _ : state) {
        // Set anew in each round, so every search begins from the same values whatever the call
        // does to its arguments.
        int xs = 0, ys = 0, xf = 15, yf = 15;
        route = game.pathFind(xs, ys, xf, yf);
        benchmark::DoNotOptimize(route);
    }
    setLabel(state, kind, route);
}

void BM_TextbookAStar(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Game game;
    setUpRouteFloor(game, kind);
    std::string route;
    for (auto _ : state) {
        route = textbookAStar(game, 0, 0, 15, 15);
        benchmark::DoNotOptimize(route);
    }
    setLabel(state, kind, route);
}

// A guest walking to a chair on the far side: the target cell itself is blocked.
void BM_BestPathFind(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Game game;
    setUpRouteFloor(game, kind);
    // Cells are indexed x * 16 + y, so this is 238. The baseline below blocks the same cell;
    // without that the two would search different floors.
    game.objectMap[14 * kSide + 14] = 1;
    std::string route;
    for (auto _ : state) {
        route = game.bestPathFind(0, 0, 14, 14);
        benchmark::DoNotOptimize(route);
    }
    setLabel(state, kind, route);
}

void BM_TextbookBestPath(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Game game;
    setUpRouteFloor(game, kind);
    game.objectMap[14 * kSide + 14] = 1;
    std::string route;
    for (auto _ : state) {
        route = textbookBestPath(game, 0, 0, 14, 14);
        benchmark::DoNotOptimize(route);
    }
    setLabel(state, kind, route);
}

}  // namespace

// DenseRange includes both ends and steps by one. All four need the same range, because the report
// pairs runs by equal arguments.
BENCHMARK(BM_PathFind)->DenseRange(kEmptyFloor, kUnreachableFloor);
BENCHMARK(BM_TextbookAStar)->DenseRange(kEmptyFloor, kUnreachableFloor);
BENCHMARK(BM_BestPathFind)->DenseRange(kEmptyFloor, kUnreachableFloor);
BENCHMARK(BM_TextbookBestPath)->DenseRange(kEmptyFloor, kUnreachableFloor);

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"BM_PathFind", "BM_TextbookAStar"}, {"BM_BestPathFind", "BM_TextbookBestPath"}});
}
