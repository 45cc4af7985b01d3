// Routes, best cells next to objects and staff resting cells on small authored floors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "cafe/grid.h"
#include "data/item_id.h"

namespace {

// A shop floor as the creation step and a shop loader leave it.
class Floor : public ::testing::Test {
  protected:
    void SetUp() override { open(6); }

    void open(int side) {
        game.mapSizeX = side;
        game.mapSizeY = side;
        setGridConstants(game);
        std::fill(std::begin(game.objectMap), std::end(game.objectMap), 0);
        game.boxes = engine::makeRef<engine::Array<Box>>();
        game.servers = engine::makeRef<engine::Array<Avatar>>();
    }

    void block(int x, int y) { game.objectMap[x * 16 + y] = 1; }

    std::string route(int xs, int ys, int xf, int yf) { return game.pathFind(xs, ys, xf, yf); }

    // Walks a route from the start and says where it ends, failing on a step off the
    // floor or onto an object.
    std::pair<int, int> walk(int x, int y, const std::string& steps) {
        for (char c : steps) {
            const int d = c - '0';
            x += game.dirX[d];
            y += game.dirY[d];
            EXPECT_TRUE(x >= 0 && y >= 0 && x < game.mapSizeX && y < game.mapSizeY);
            EXPECT_EQ(game.objectMap[x * 16 + y], 0) << "stepped on (" << x << ", " << y << ")";
        }
        return {x, y};
    }

    void place(int kind, int x, int y) {
        auto* box = new Box();
        box->kind = kind;
        box->cell = engine::Point(static_cast<float>(x), static_cast<float>(y));
        game.boxes->append(box);
        box->release();
        block(x, y);
    }

    void hire(int x, int y) {
        auto* server = new Avatar();
        server->cell = engine::Point(static_cast<float>(x), static_cast<float>(y));
        game.servers->append(server);
        server->release();
    }

    Game game;
};

TEST_F(Floor, RoutesFollowCostsAndHeapOrder) {
    struct Case {
        const char* name;
        int side;
        std::vector<std::pair<int, int>> blocked;
        int xs, ys, xf, yf;
        const char* expected;
    };
    std::vector<std::pair<int, int>> wall;
    for (int x = 0; x <= 4; ++x) wall.emplace_back(x, 2);
    // Chairs all round the finish: it can be seen but not reached.
    std::vector<std::pair<int, int>> ring = {{2, 3}, {4, 3}, {3, 2}, {3, 4}};
    // Equally cheap detours round a table and through a furnished room: which one comes
    // out depends on the exact heap moves, including the replace-and-pour rule.
    std::vector<std::pair<int, int>> room = {{0, 8}, {1, 9},  {2, 6},   {2, 12}, {3, 7},
                                             {3, 8}, {3, 12}, {4, 1},   {5, 2},  {6, 4},
                                             {9, 2}, {9, 3},  {10, 11}, {13, 8}, {13, 9}};
    const Case cases[] = {
        {"diagonal", 6, {}, 0, 0, 2, 2, "0101"},
        {"straight along y", 6, {}, 0, 0, 0, 3, "111"},
        {"corner to corner", 6, {}, 0, 0, 5, 5, "0001110101"},
        {"corner back", 6, {}, 5, 5, 0, 0, "2223332323"},
        {"one gap in a wall", 6, wall, 0, 0, 0, 4, "10000011222221"},
        {"round a table", 6, {{3, 2}}, 1, 2, 5, 2, "030001"},
        {"round a table from further", 6, {{3, 2}}, 0, 2, 5, 2, "0030001"},
        {"through a furnished room", 14, room, 4, 2, 13, 2, "1000033000001"},
        {"start is finish", 6, {}, 3, 3, 3, 3, ""},
        {"finish occupied", 6, {{2, 2}}, 0, 0, 2, 2, ""},
        {"finish walled off by chairs", 6, ring, 0, 0, 3, 3, ""},
        {"occupied start is not tested", 6, {{0, 0}}, 0, 0, 1, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.side);
        for (auto [x, y] : c.blocked) block(x, y);
        const std::string r = route(c.xs, c.ys, c.xf, c.yf);
        EXPECT_EQ(r, c.expected);
        if (!r.empty()) {
            EXPECT_EQ(walk(c.xs, c.ys, r), std::make_pair(c.xf, c.yf));
        }
    }
}

TEST_F(Floor, CellsOffTheFloorHaveNoRoute) {
    const int cells[][4] = {{-1, 0, 2, 2}, {0, 0, 6, 0}, {0, 0, 0, -1}, {7, 7, 1, 1}, {0, 0, 0, 6}};
    for (const auto& c : cells) {
        EXPECT_EQ(route(c[0], c[1], c[2], c[3]), "")
            << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    }
}

// The heaps are shared from call to call; a walled-off search that empties them must not
// leave anything behind for the next one.
TEST_F(Floor, SearchesDoNotLeakIntoEachOther) {
    open(16);
    for (int y = 0; y < 16; ++y) block(8, y);
    EXPECT_EQ(route(0, 0, 15, 15), "");
    game.objectMap[8 * 16 + 15] = 0;
    const std::string r = route(0, 0, 15, 15);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(walk(0, 0, r), std::make_pair(15, 15));
    EXPECT_EQ(r.size(), 30u);
    open(6);
    EXPECT_EQ(route(0, 0, 2, 2), "0101");
}

TEST_F(Floor, LongRoutesOnAFurnishedFloorAreShortest) {
    open(16);
    // Rows of tables with aisles; every route must still be as short as a breadth-first
    // count says.
    for (int x = 2; x < 14; x += 3) {
        for (int y = 1; y < 15; ++y) {
            if (y != 7) block(x, y);
        }
    }
    for (int xf : {0, 4, 10, 15}) {
        for (int yf : {0, 7, 15}) {
            if (game.objectMap[xf * 16 + yf]) continue;
            const std::string r = route(0, 15, xf, yf);
            EXPECT_EQ(walk(0, 15, r), std::make_pair(xf, yf));
            // Shortest in steps: breadth-first distance.
            std::vector<int> dist(256, -1);
            std::vector<std::pair<int, int>> queue = {{0, 15}};
            dist[15] = 0;
            for (size_t q = 0; q < queue.size(); ++q) {
                auto [x, y] = queue[q];
                for (int d = 0; d < 4; ++d) {
                    int nx = x + game.dirX[d], ny = y + game.dirY[d];
                    if (nx < 0 || ny < 0 || nx > 15 || ny > 15) continue;
                    if (game.objectMap[nx * 16 + ny] || dist[nx * 16 + ny] >= 0) continue;
                    dist[nx * 16 + ny] = dist[x * 16 + y] + 1;
                    queue.emplace_back(nx, ny);
                }
            }
            EXPECT_EQ(static_cast<int>(r.size()), dist[xf * 16 + yf]) << xf << "," << yf;
        }
    }
}

TEST_F(Floor, BestPathGoesToTheNearestReachableCellBesideTheTarget) {
    // Next to the target already: no search.
    block(3, 3);
    EXPECT_EQ(game.bestPathFind(2, 3, 3, 3), "");
    EXPECT_EQ(game.bestPathFind(3, 4, 3, 3), "");

    // From (0, 3) the left neighbour (2, 3) is two steps away; it beats the earlier
    // candidates (4, 3) and the ones above and below.
    EXPECT_EQ(game.bestPathFind(0, 3, 3, 3), "00");

    // Equal lengths: the earlier candidate wins. From (3, 0) the cells (4, 3)... are
    // farther than (3, 2), which is two steps straight up.
    EXPECT_EQ(game.bestPathFind(3, 0, 3, 3), "11");

    // (5, 1): (4, 3) and (3, 2) are both three steps away; (4, 3) comes first.
    const std::string tie = game.bestPathFind(5, 1, 3, 3);
    EXPECT_EQ(walk(5, 1, tie), std::make_pair(4, 3));
}

TEST_F(Floor, BestPathTieBetweenRightAndLeftGoesRight) {
    // From (3, 1), with (3, 2) taken, the cells right and left of the target (3, 3) are
    // both three steps away and the one above it five: the right one is tried first.
    block(3, 3);
    block(3, 2);
    const std::string route = game.bestPathFind(3, 1, 3, 3);
    EXPECT_EQ(route.size(), 3u);
    EXPECT_EQ(walk(3, 1, route), std::make_pair(4, 3));
}

TEST_F(Floor, BestPathFallsBackToDiagonalsThenTwoStepsAway) {
    // Straight neighbours taken: a diagonal is used; the one equal to the start gives ""
    // and is ignored, so the walker is sent to another diagonal.
    block(3, 3);
    for (auto [x, y] : {std::pair{4, 3}, {2, 3}, {3, 4}, {3, 2}}) block(x, y);
    const std::string r = game.bestPathFind(2, 2, 3, 3);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(walk(2, 2, r), std::make_pair(2, 4));

    // Diagonals taken as well: two steps away; (1, 3) and (3, 1) are both four steps
    // from the start and (1, 3) comes first.
    for (auto [x, y] : {std::pair{2, 2}, {2, 4}, {4, 2}, {4, 4}}) block(x, y);
    const std::string far = game.bestPathFind(0, 0, 3, 3);
    EXPECT_EQ(far.size(), 4u);
    EXPECT_EQ(walk(0, 0, far), std::make_pair(1, 3));

    // Nothing reachable.
    for (auto [x, y] : {std::pair{5, 3}, {1, 3}, {3, 5}, {3, 1}}) block(x, y);
    EXPECT_EQ(game.bestPathFind(0, 0, 3, 3), "");
}

TEST_F(Floor, ChefRestsAmongTheMachinesAndIgnoresPeople) {
    // No machine and no counter: (1, 1).
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(1, 1));

    // A single machine at x = 0 counts as x 1.
    place(kBoxOven, 0, 4);
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(1, 4));

    // Machines and counters average; tables and chairs do not count.
    place(kBoxCoffeeMachine, 4, 4);
    place(kBoxCounter, 2, 1);
    place(kBoxTable, 5, 5);
    place(kBoxChair, 5, 4);
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(2, 3));
    block(2, 3);
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(3, 3));
    hire(3, 3);
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(3, 3));
}

TEST_F(Floor, ServersRestAmongTablesAndKeepOutOfStaffsWay) {
    // Nothing placed: the middle of the grid.
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(3, 3));
    hire(3, 3);
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(4, 3));
    game.chef = engine::makeRef<Avatar>();
    game.chef->cell = engine::Point(4, 3);
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(3, 4));

    place(kBoxTable, 0, 0);
    place(kBoxCounter, 2, 0);
    place(kBoxOven, 5, 5);
    // Centre (1, 0); the ovens do not count, and offsets off the floor are skipped.
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(1, 0));
    block(1, 0);
    block(1, 1);
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(2, 1));
}

TEST_F(Floor, EveryRestingCellTakenSendsStaffToTheDoor) {
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) block(x, y);
    EXPECT_EQ(game.bestChefLocationFind(), engine::Point(1, 0));
    EXPECT_EQ(game.bestServerLocationFind(), engine::Point(1, 0));
}

}  // namespace
