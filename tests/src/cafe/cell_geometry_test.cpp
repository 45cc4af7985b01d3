// Where figures stand on a cell, the drawing order they take mid-step, the pairing of tables
// with the chairs facing them, and the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/grid.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::Point;

// Most tests here build a bare Game, write its fields directly, make one call and read the fields
// back. setGridConstants comes before the calls that turn cells into points, drawing orders or
// pairs. LaunchedGrid alone starts the whole app, to tie the standing-point formula to the floor
// sprites really built. Figures moves one avatar along a short path inside a map layer. Pairing
// fills game.boxes through makeBox and add, then compares the two lists and the partner links that
// linkTableChair leaves.
engine::RefPtr<Box> makeBox(int kind, int x, int y, int direction = 0) {
    auto box = engine::makeRef<Box>();
    box->kind = kind;
    box->cell = Point(static_cast<float>(x), static_cast<float>(y));
    box->direction = direction;
    return box;
}

// The expected points follow x = 1340 - 60 * cell.x + 60 * cell.y and y = 1005 - 30 * (cell.x +
// cell.y) + height / 2, both then multiplied by scale. The plain form counts as a height of 200,
// so the street cell (1, -3) gives 1340 - 60 - 180 = 1100 and 1005 + 60 + 100 = 1165.
TEST(CellStandingPoint, FollowsTheFormulaAtAnyScale) {
    Game game;
    setGridConstants(game);
    struct Case {
        const char* name;
        Point cell;
        // Zero selects the overload without a height, so a case cannot express a real height of 0.
        int height;  // 0: the plain form
        float scale;
        Point expected;
    };
    // The height is halved as an integer: 121 / 2 is 60 and gives 1065, while -121 / 2 is -60 and
    // gives 945, where rounding down would give 944. Scale applies to the finished sum: cell (2,
    // 1) is (1280, 1015) at full scale and (640, 507.5) at half.
    const std::vector<Case> cases = {
        {"origin", {0, 0}, 0, 1.0f, {1340, 1105}},
        {"origin, a body 120 high", {0, 0}, 120, 1.0f, {1340, 1065}},
        {"an odd height halves down", {0, 0}, 121, 1.0f, {1340, 1065}},
        {"a negative height halves toward zero", {0, 0}, -121, 1.0f, {1340, 945}},
        {"half scale", {2, 1}, 0, 0.5f, {640, 507.5f}},
        {"half scale, a body 120 high", {2, 1}, 120, 0.5f, {640, 487.5f}},
        {"the far corner", {15, 15}, 0, 1.0f, {1340, 205}},
        {"along x", {5, 0}, 0, 1.0f, {1040, 955}},
        {"along y", {0, 5}, 0, 1.0f, {1640, 955}},
        {"the street", {1, -3}, 0, 1.0f, {1100, 1165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point p = c.height == 0 ? cellStandingPoint(game, c.cell, c.scale)
                                      : cellStandingPoint(game, c.cell, c.height, c.scale);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

// Both overloads must agree exactly, hence EXPECT_EQ on floats: a height of 200 adds 200 / 2 =
// 100, the lift built into the plain form.
TEST(CellStandingPoint, ABody200HighStandsWhereThePlainFormPutsIt) {
    Game game;
    setGridConstants(game);
    for (float scale : {1.0f, 0.5f}) {
        // The ranges reach beyond the floor, to -1 and 16 along x and to the street at -3 along y,
        // since figures may stand there too.
        for (int x = -1; x <= 16; ++x) {
            for (int y = -3; y <= 16; ++y) {
                const Point cell(static_cast<float>(x), static_cast<float>(y));
                const Point plain = cellStandingPoint(game, cell, scale);
                const Point tall = cellStandingPoint(game, cell, 200, scale);
                EXPECT_EQ(plain.x, tall.x) << x << ", " << y;
                EXPECT_EQ(plain.y, tall.y) << x << ", " << y;
            }
        }
    }
}

// The parameter is the screen width; the test picks the matching height itself.
class LaunchedGrid : public testkit::ShopFixture, public ::testing::WithParamInterface<int> {};

// The floor, walls and objects stand at the grid's own pixels on every screen; a figure
// scaled by the small-screen layout would stand at half of them, off the shop.
TEST_P(LaunchedGrid, FiguresStandOverTheirFloorTileOnEveryScreen) {
    const int width = GetParam();
    Game* g = launchWithCatalogue("en", width, width == 960 ? 640 : 720);
    ASSERT_NE(g, nullptr);
    // Proves that the half-scale layout is in force at 960. With a scale of 1 on both screens, the
    // checks below could not tell a scaled figure from an unscaled one.
    EXPECT_FLOAT_EQ(g->layoutScale, width == 960 ? 0.5f : 1.0f);
    // The shop text names a floor tile for each cell, because the second loop needs a sprite at
    // each floorSprites[x][y].
    std::string shop = "level=1;mapSizeX=16;mapSizeY=16;";
    for (int x = 0; x < Game::kGridSide; ++x) {
        for (int y = 0; y < Game::kGridSide; ++y)
            shop += "floor=" + std::to_string(x) + ":" + std::to_string(y) + ":100003;";
    }
    loadAnswer(g, shop);
    for (int x = 0; x < Game::kGridSide; ++x) {
        for (int y = 0; y < Game::kGridSide; ++y) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const engine::Sprite* tile = g->floorSprites[x][y];
            ASSERT_NE(tile, nullptr);
            // Tile and figure positions can be compared only while the tile lies directly in the
            // map layer, whose coordinates getPositionFromPath uses.
            ASSERT_EQ(tile->parent(), g->mapLayer);
            const Point cell(static_cast<float>(x), static_cast<float>(y));
            const Point p = g->getPositionFromPath(cell);
            EXPECT_FLOAT_EQ(p.x, tile->position().x);
            // The plain form stands 81 above the tile's position. A body 120 high is lifted by 60
            // instead of 100, which leaves 41 in the check further down.
            EXPECT_FLOAT_EQ(p.y, tile->position().y + 81);
            // On the 960 screen layoutScale is 0.5, yet the launched game must still match the
            // formula at scale 1.
            const Point atScaleOne = cellStandingPoint(*g, cell, 1.0f);
            EXPECT_EQ(p.x, atScaleOne.x);
            EXPECT_EQ(p.y, atScaleOne.y);
            const Point tall = g->getPositionFromPath(cell, 120);
            EXPECT_FLOAT_EQ(tall.x, tile->position().x);
            EXPECT_FLOAT_EQ(tall.y, tile->position().y + 41);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchedGrid, ::testing::Values(960, 1280));

// The RefPtr members keep the sprites and the avatar alive for the length of a test, while the
// game and the avatar are handed plain pointers to them.
class Figures : public ::testing::Test {
  protected:
    void SetUp() override {
        setGridConstants(game);
        map = engine::Sprite::create();
        game.mapLayer = map.get();
        other = engine::Sprite::create();
        // Order 150 is also what the last path cell (2, 3) yields, which sets up the tie checked
        // in the first test.
        map->addChild(other.get(), 150);
        body = engine::Sprite::create();
        map->addChild(body.get(), 100);
        avatar = engine::makeRef<Avatar>();
        avatar->bodySprite = body.get();
        avatar->path = {{1, 0}, {1, 1}, {2, 3}};
    }

    Game game;
    engine::RefPtr<engine::Sprite> map;
    engine::RefPtr<engine::Sprite> other;
    engine::RefPtr<engine::Sprite> body;
    engine::RefPtr<Avatar> avatar;
};

// The order is 100 + 10 * (x + y) of the cell at path[step]: (1, 0) gives 110, (1, 1) gives 120
// and (2, 3) gives 150.
TEST_F(Figures, TakeTheOrderOfTheCellTheyEnter) {
    struct Case {
        int step;
        int z;
    };
    for (const Case& c : {Case{0, 110}, Case{1, 120}, Case{2, 150}}) {
        avatar->step = c.step;
        game.reorderAvatar(nullptr, avatar.get());
        EXPECT_EQ(body->zOrder(), c.z) << "step " << c.step;
        EXPECT_EQ(body->parent(), map.get());
    }
    // Drawn over an object already on that order, as the last one to take it.
    EXPECT_EQ(cafe_test::childIndex(other.get()), 0);
    EXPECT_EQ(cafe_test::childIndex(body.get()), 1);
}

// The path has three cells, so step 3 is the first index past its end. Reading it, or reading an
// emptied path at step 0, would go out of bounds; the order last set has to stay instead.
TEST_F(Figures, KeepTheirOrderOnceThePathIsDoneOrCleared) {
    avatar->step = 1;
    game.reorderAvatar(nullptr, avatar.get());
    ASSERT_EQ(body->zOrder(), 120);
    avatar->step = 3;
    game.reorderAvatar(nullptr, avatar.get());
    EXPECT_EQ(body->zOrder(), 120) << "the step past the end";
    avatar->path.clear();
    avatar->step = 0;
    game.reorderAvatar(nullptr, avatar.get());
    EXPECT_EQ(body->zOrder(), 120) << "the path cleared";
    // Cell (4, 4) would give order 180, so 120 shows that the negative step took nothing from the
    // path.
    avatar->path = {{4, 4}};
    avatar->step = -1;
    game.reorderAvatar(nullptr, avatar.get());
    EXPECT_EQ(body->zOrder(), 120) << "a step before the start";
}

class Pairing : public ::testing::Test {
  protected:
    void SetUp() override {
        setGridConstants(game);
        game.boxes = engine::makeRef<engine::Array<Box>>();
    }

    // The list keeps the box alive once the local reference is gone, so the returned pointer holds
    // until the box is removed. The order of the add calls matters, as pairing follows the list.
    Box* add(int kind, int x, int y, int direction = 0) {
        engine::RefPtr<Box> box = makeBox(kind, x, y, direction);
        game.boxes->append(box.get());
        return box.get();
    }

    std::vector<Box*> listed(const engine::RefPtr<engine::Array<Box>>& list) {
        return std::vector<Box*>(list->begin(), list->end());
    }

    Game game;
};

// Directions 0, 2, 4 and 6 face +x, +y, -x and -y, and a chair pairs when one step that way lands
// on the table. From (2, 3), direction 0 points at (3, 3) and pairs; direction 2 points at (2, 4)
// and does not.
TEST_F(Pairing, AChairPairsOnlyWhenItFacesTheTable) {
    struct Case {
        const char* name;
        int x, y, direction;
        bool paired;
    };
    // The table stands at (3, 3).
    const std::vector<Case> cases = {
        {"from -x, facing +x", 2, 3, 0, true},
        {"from -y, facing +y", 3, 2, 2, true},
        {"from +x, facing -x", 4, 3, 4, true},
        {"from +y, facing -y", 3, 4, 6, true},
        {"from -x, facing +y", 2, 3, 2, false},
        {"from +x, facing +x", 4, 3, 0, false},
        {"from +y, facing +y", 3, 4, 2, false},
        {"diagonal, facing +x", 2, 2, 0, false},
        {"two cells off", 1, 3, 0, false},
        {"a facing no chair takes", 2, 3, 1, false},
        {"a facing no chair takes, half of it a +x step", 2, 3, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.boxes->removeAll();
        Box* table = add(kBoxTable, 3, 3);
        Box* chair = add(kBoxChair, c.x, c.y, c.direction);
        game.linkTableChair();
        if (c.paired) {
            EXPECT_EQ(listed(game.tables), std::vector<Box*>{table});
            EXPECT_EQ(listed(game.chairs), std::vector<Box*>{chair});
            EXPECT_EQ(table->partner, chair);
            EXPECT_EQ(chair->partner, table);
        } else {
            EXPECT_TRUE(game.tables->empty());
            EXPECT_TRUE(game.chairs->empty());
            EXPECT_EQ(table->partner, nullptr);
            EXPECT_EQ(chair->partner, nullptr);
        }
    }
}

// List order decides between two chairs that both face the table. Running it both ways rules out a
// fixed preference for one side.
TEST_F(Pairing, TheFirstOfTwoFacingChairsWins) {
    for (bool westFirst : {true, false}) {
        SCOPED_TRACE(westFirst ? "the chair at -x first" : "the chair at +x first");
        game.boxes->removeAll();
        Box* west = nullptr;
        Box* east = nullptr;
        if (westFirst) west = add(kBoxChair, 2, 3, 0);
        east = add(kBoxChair, 4, 3, 4);
        if (!westFirst) west = add(kBoxChair, 2, 3, 0);
        // The table comes after both chairs, so the pairing cannot rely on tables being listed
        // first.
        Box* table = add(kBoxTable, 3, 3);
        game.linkTableChair();
        Box* winner = westFirst ? west : east;
        Box* loser = westFirst ? east : west;
        EXPECT_EQ(listed(game.tables), std::vector<Box*>{table});
        EXPECT_EQ(listed(game.chairs), std::vector<Box*>{winner});
        EXPECT_EQ(table->partner, winner);
        EXPECT_EQ(winner->partner, table);
        EXPECT_EQ(loser->partner, nullptr);
    }
}

// Entry i of tables belongs with entry i of chairs. chairB is listed before chairA but ends up
// second, because its table does.
TEST_F(Pairing, PairsKeepTheOrderOfTheTablesAndSkipTablesWithoutAChair) {
    // chairA at (1, 0) is next to this table but faces (1, 1), so the table stays alone and takes
    // no slot in either list.
    Box* lone = add(kBoxTable, 0, 0);
    Box* chairB = add(kBoxChair, 5, 4, 6);
    Box* tableA = add(kBoxTable, 1, 1);
    add(kBoxCounter, 2, 1);  // other kinds take no part, even on a faced cell
    Box* tableB = add(kBoxTable, 5, 3);
    Box* chairA = add(kBoxChair, 1, 0, 2);
    game.linkTableChair();
    EXPECT_EQ(listed(game.tables), (std::vector<Box*>{tableA, tableB}));
    EXPECT_EQ(listed(game.chairs), (std::vector<Box*>{chairA, chairB}));
    EXPECT_EQ(lone->partner, nullptr);
    EXPECT_EQ(tableA->partner, chairA);
    EXPECT_EQ(tableB->partner, chairB);
}

// The boxes still carry partners from the earlier call, so a second linkTableChair has to clear
// those links as well as the lists.
TEST_F(Pairing, ARebuildForgetsPairsThatNoLongerStand) {
    Box* table = add(kBoxTable, 3, 3);
    Box* chair = add(kBoxChair, 2, 3, 0);
    game.linkTableChair();
    ASSERT_EQ(table->partner, chair);
    // Turned away, as edit mode would leave it.
    chair->direction = 6;
    game.linkTableChair();
    EXPECT_TRUE(game.tables->empty());
    EXPECT_TRUE(game.chairs->empty());
    EXPECT_EQ(table->partner, nullptr);
    EXPECT_EQ(chair->partner, nullptr);
    // Two tables saved on one cell: the chair serves only the first.
    chair->direction = 0;
    Box* twin = add(kBoxTable, 3, 3);
    game.linkTableChair();
    EXPECT_EQ(listed(game.tables), std::vector<Box*>{table});
    EXPECT_EQ(listed(game.chairs), std::vector<Box*>{chair});
    EXPECT_EQ(twin->partner, nullptr);
}

// Even with no box list at all, both result lists must exist; the ASSERT stops the test before a
// null one is read.
TEST_F(Pairing, AShopWithoutObjectsLeavesBothListsEmpty) {
    game.boxes = nullptr;
    game.linkTableChair();
    ASSERT_TRUE(game.tables && game.chairs);
    EXPECT_TRUE(game.tables->empty());
    EXPECT_TRUE(game.chairs->empty());
}

// Slot 0 holds the open picture, slot 1 the closed one and slot 2 the frame, which stays visible
// throughout.
TEST(Door, OpensAndClosesBySwappingItsPictures) {
    Game game;
    engine::RefPtr<engine::Sprite> open = engine::Sprite::create();
    engine::RefPtr<engine::Sprite> closed = engine::Sprite::create();
    engine::RefPtr<engine::Sprite> frame = engine::Sprite::create();
    open->setVisible(false);
    game.doorSprites[0] = open.get();
    game.doorSprites[1] = closed.get();
    game.doorSprites[2] = frame.get();
    // Starts above zero so that the reset made by openDoor can be seen.
    game.doorTime = 2;

    game.openDoor();
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(closed->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(game.doorTime, 0);

    game.doorTime = 3;
    game.closeDoor();
    EXPECT_FALSE(open->isVisible());
    EXPECT_TRUE(closed->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(game.doorTime, 3) << "closing leaves the count to the tick";
}

// With a door, openDoor would set the count to 0; a count still at 2 shows that it stopped before
// touching anything.
TEST(Door, DoesNothingBeforeADoorIsBuilt) {
    Game game;
    game.doorTime = 2;
    game.openDoor();
    game.closeDoor();
    EXPECT_EQ(game.doorTime, 2);
}

}  // namespace
