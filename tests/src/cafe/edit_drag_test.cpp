// The edit-mode drag through the engine's touch dispatch: the cell read from where the held
// object stands, the marker, which cells take which kinds of object, wall items turning to
// their wall, a chair turning to its table, and the object following the finger at every
// zoom and layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "touch_kit.h"

namespace {

using engine::Point;

constexpr int kItemIndex = 2;  // pictures numbered 3
// The usual height of a held sprite. It enters the cell calculation, so standingAt and editing
// must be given the same height for a cell to be read back correctly.
constexpr float kHeight = 100;

class EditDragTest : public cafe_test::TouchFixture {
  protected:
    // The edit panel at its real size, so the finger on the object misses its buttons.
    void SetUp() override {
        // The base fixture is set up first, since the sample art is placed into the assets it
        // provides.
        TouchFixture::SetUp();
        ASSERT_TRUE(cafe_test::placeSampleArt(assets));
    }

    // Where the shop's reader stands an object `h` high on the cell, in pixels.
    static Point standingAt(const Game* g, Point cell, float h = kHeight) {
        // A step along x goes 60 left and 30 down, a step along y 60 right and 30 down. From cell
        // (2, 2) to (2, 4) that is 120 right and 60 down; h / 2 - 65 is -15 for the usual height.
        return {static_cast<float>(g->mapOriginX) + (cell.y - cell.x) * 60,
                h / 2 - 65 + static_cast<float>(g->mapOriginY) - (cell.x + cell.y) * 30};
    }

    // The object being edited, held at `at` on the map layer with the edit panel on it. A
    // chair brings its back.
    engine::RefPtr<Box> editing(Game* g, int kind, Point at, int mode = 2, int direction = 0,
                                float h = kHeight) {
        // Sets up by hand the state of an edit in progress: the box, its sprite, the mode and the
        // panel. The caller keeps the returned reference to read what the drag did to the box.
        engine::RefPtr<Box> box = engine::makeRef<Box>();
        box->kind = kind;
        box->itemIndex = kItemIndex;
        box->direction = direction;
        box->sprite = mapSprite(g, at, engine::Size(60, h), 200);
        if (kind == kBoxChair) box->infoSprite = mapSprite(g, at, engine::Size(60, h), 209);
        // Mode 2 is used here for a newly bought object and mode 1 for one already placed, whose
        // own cell does not count as taken. A test using mode 1 must also set box->cell.
        g->editMode = mode;
        g->editBox = box;
        // The facing at the start equals the present one unless a test overrides it afterwards, as
        // CellCase::startDirection does.
        g->editStartDir = direction;
        // The panel has to stand on the object, because a finger too far from the panel pans the
        // map instead of dragging.
        g->editPanel->setPosition(at);
        g->editPanel->setVisible(true);
        return box;
    }

    // A finger put down on the held object and moved by `by` on the screen.
    void dragHeld(Game* g, Point by = Point(0, 0)) {
        // Whole points, as the handlers keep them, so the step moves by exactly `by`.
        const Point held = onScreen(g, g->editBox->sprite->position());
        const Point at(std::round(held.x), std::round(held.y));
        began({{1, at}});
        // The move is sent even when `by` is zero. The drag step then reads the cell without
        // shifting the object, which is what the cell tests want.
        moved({{1, at + by}});
        ended({{1, at + by}});
    }

    static std::string picture(const Game* g, const std::string& rest) {
        return g->writeablePath + "/item/" + rest;
    }
};

// One held object, the floor around it, and what the drag step makes of it.
struct CellCase {
    const char* name;
    int kind;
    Point at;  // the cell whose place the object is held over
    int side = 6;
    int mode = 2;
    int direction = 0;
    bool valid = false;
    // The value -100 means the cursor is expected on `at` itself. Wall items and doors held one
    // cell beyond their wall are pulled onto it, from (-1, 3) to (0, 3), and need the cell written
    // out; floor tiles are not.
    Point cell = Point(-100, -100);  // the cursor cell, when not `at`
    // Along a wall the facing is fixed and the button is hidden; at the corner (0, 0) two walls
    // meet and it is shown. Off the walls, and for other kinds, it keeps its state.
    int rotate = -1;              // the rotate button afterwards: 1 shown, 0 hidden, -1 as it was
    // Wall items face 2 on the wall where y is 0 and 0 on the wall where x is 0. The value -1
    // means the facing must not change.
    int turnedTo = -1;            // the facing afterwards, when it changed
    // Empty means no picture may be loaded. The held sprite starts without one, so an object that
    // did not turn must still have none.
    const char* newPicture = "";  // the picture loaded for it
    std::vector<Point> occupied = {};
    // A place along the wall where y is 0, marked as holding a decoration; wallYTaken does the
    // same for the other wall. At the corner the facing decides which of the two marks counts.
    int wallXTaken = -1;
    int wallYTaken = -1;
    Point ownCell = Point(-100, -100);  // the cell of the object moved, in mode 1
    // Matters at the corner: a decoration back at (0, 0) with facing 2 fits if it started with 2,
    // but not if it started with 0, since the taken mark on that side is then not its own.
    int startDirection = -1;
};

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class CellValidityTest : public EditDragTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellValidityTest, TheCursorCellTakesTheObjectByItsKind) {
    const CellCase& c = GetParam();
    Game* g = startAt(960, 640, tiledShop(c.side));
    engine::RefPtr<Box> box = editing(g, c.kind, standingAt(g, c.at), c.mode, c.direction);
    if (c.mode == 1) box->cell = c.ownCell;
    if (c.startDirection >= 0) g->editStartDir = c.startDirection;
    // The object map is a flat array with 16 cells for each x, whatever the shop's size: cell (2,
    // 2) is entry 2 * 16 + 2 = 34.
    for (Point cell : c.occupied)
        g->objectMap[static_cast<int>(cell.x) * 16 + static_cast<int>(cell.y)] = 1;
    if (c.wallXTaken >= 0) g->wallXDecoMap[c.wallXTaken] = 1;
    if (c.wallYTaken >= 0) g->wallYDecoMap[c.wallYTaken] = 1;
    engine::MenuItemImage* rotate = g->editPanelParts.rotateButton;
    // The button starts opposite to an expected 1 or 0, so the drag must really change it. For -1
    // it starts shown and must stay so.
    rotate->setVisible(c.rotate != 1);
    // Starting from the opposite answer makes sure the expected value was written by the drag and
    // not left over.
    g->isEditPlaceable = !c.valid;

    dragHeld(g);

    const Point cell = c.cell.x == -100 ? c.at : c.cell;
    EXPECT_EQ(g->editX, static_cast<int>(cell.x));
    EXPECT_EQ(g->editY, static_cast<int>(cell.y));
    EXPECT_EQ(g->isEditPlaceable, c.valid);
    // The marker snaps to the cell, 38 pixels below the point computed from the map's origin. For
    // cell (2, 2) it stands 4 * 30 + 38 = 158 below the origin, in the same column.
    EXPECT_EQ(g->editCursor->positionInPixels(),
              Point(static_cast<float>(g->mapOriginX) + (cell.y - cell.x) * 60,
                    static_cast<float>(g->mapOriginY) - (cell.x + cell.y) * 30 - 38));
    EXPECT_EQ(cafe_test::pictureOf(g->editCursor),
              c.valid ? "image/ui/etc/edit_bottom_1.png" : "image/ui/etc/edit_bottom.png");
    EXPECT_EQ(rotate->isVisible(), c.rotate != 0);
    EXPECT_EQ(box->direction, c.turnedTo >= 0 ? c.turnedTo : c.direction);
    // The expected path is built only when the case names a picture; prefixing the writeable path
    // to an empty name would ask for a picture that was not loaded.
    const std::string expectedPicture = *c.newPicture ? picture(g, c.newPicture) : "";
    EXPECT_EQ(cafe_test::pictureOf(box->sprite), expectedPicture);
    // The object and its panel stay where the finger holds them.
    EXPECT_EQ(box->sprite->position(), standingAt(g, c.at));
}

// Only what differs from a free, newly bought object on a 6 × 6 floor is written out.
const std::vector<CellCase>& cellCases() {
    // clang-format off
    static const std::vector<CellCase> cases = {
        {.name = "WallpaperOnTheDoorCell", .kind = kBoxWallpaper, .at = {1, 0}, .valid = true, .rotate = 0, .turnedTo = 2, .newPicture = "wallpaper/3_wall_1.png"},
        {.name = "WallpaperAtTheCorner", .kind = kBoxWallpaper, .at = {0, 0}, .valid = true, .rotate = 1},
        {.name = "WallpaperOnTheYWall", .kind = kBoxWallpaper, .at = {0, 3}, .direction = 2, .valid = true, .rotate = 0, .turnedTo = 0, .newPicture = "wallpaper/3_wall_7.png"},
        {.name = "WallpaperFacingItsWallAlready", .kind = kBoxWallpaper, .at = {4, 0}, .direction = 2, .valid = true, .rotate = 0},
        {.name = "WallpaperOffTheWalls", .kind = kBoxWallpaper, .at = {2, 2}},
        {.name = "WallpaperJustBeyondTheYWall", .kind = kBoxWallpaper, .at = {-1, 3}, .valid = true, .cell = {0, 3}, .rotate = 0},
        {.name = "WallpaperTwoBeyondTheYWall", .kind = kBoxWallpaper, .at = {-2, 3}},
        {.name = "WallpaperPastTheShopsEnd", .kind = kBoxWallpaper, .at = {6, 0}},
        {.name = "WallpaperOnTheLastPlaceOfABigShop", .kind = kBoxWallpaper, .at = {15, 0}, .side = 16, .valid = true, .rotate = 0, .turnedTo = 2, .newPicture = "wallpaper/3_wall_1.png"},
        {.name = "WallDecoOnTheDoorCell", .kind = kBoxWallDeco, .at = {1, 0}, .rotate = 0},
        {.name = "WallDecoOnTheXWall", .kind = kBoxWallDeco, .at = {3, 0}, .valid = true, .rotate = 0, .turnedTo = 2, .newPicture = "wall_deco/3_walldeco_1.png"},
        {.name = "WallDecoOnATakenXPlace", .kind = kBoxWallDeco, .at = {3, 0}, .rotate = 0, .wallXTaken = 3},
        {.name = "WallDecoMovedBackToItsXPlace", .kind = kBoxWallDeco, .at = {3, 0}, .mode = 1, .direction = 2, .valid = true, .rotate = 0, .wallXTaken = 3, .ownCell = {3, 0}},
        {.name = "WallDecoOnTheYWall", .kind = kBoxWallDeco, .at = {0, 4}, .direction = 2, .valid = true, .rotate = 0, .turnedTo = 0, .newPicture = "wall_deco/3_walldeco_7.png"},
        {.name = "WallDecoOnATakenYPlace", .kind = kBoxWallDeco, .at = {0, 4}, .direction = 2, .rotate = 0, .wallYTaken = 4},
        {.name = "WallDecoMovedBackToItsYPlace", .kind = kBoxWallDeco, .at = {0, 4}, .mode = 1, .valid = true, .rotate = 0, .wallYTaken = 4, .ownCell = {0, 4}},
        {.name = "WallDecoAtACornerTakenOnItsXSide", .kind = kBoxWallDeco, .at = {0, 0}, .direction = 2, .rotate = 1, .wallXTaken = 0},
        {.name = "WallDecoBackAtItsCornerOnTheXSide", .kind = kBoxWallDeco, .at = {0, 0}, .mode = 1, .direction = 2, .valid = true, .rotate = 1, .wallXTaken = 0, .ownCell = {0, 0}, .startDirection = 2},
        {.name = "WallDecoTurnedAtItsCornerOntoATakenXSide", .kind = kBoxWallDeco, .at = {0, 0}, .mode = 1, .direction = 2, .rotate = 1, .wallXTaken = 0, .ownCell = {0, 0}, .startDirection = 0},
        {.name = "WallDecoAtACornerFreeOnItsYSide", .kind = kBoxWallDeco, .at = {0, 0}, .valid = true, .rotate = 1, .wallXTaken = 0},
        {.name = "WallDecoJustAboveTheXWall", .kind = kBoxWallDeco, .at = {3, -1}, .valid = true, .cell = {3, 0}, .rotate = 0, .turnedTo = 2, .newPicture = "wall_deco/3_walldeco_1.png"},
        {.name = "WallDecoOffTheWalls", .kind = kBoxWallDeco, .at = {2, 2}},
        {.name = "WallDecoFarOff", .kind = kBoxWallDeco, .at = {-30, 20}},
        {.name = "DoorOnTheDoorCellTaken", .kind = kBoxDoor, .at = {1, 0}, .valid = true, .occupied = {{1, 0}}},
        {.name = "DoorBesideTheDoorCell", .kind = kBoxDoor, .at = {2, 0}},
        {.name = "DoorJustBeyondItsCell", .kind = kBoxDoor, .at = {1, -1}, .valid = true, .cell = {1, 0}},
        {.name = "FloorTileOnATakenCell", .kind = kBoxFloorTile, .at = {2, 2}, .valid = true, .occupied = {{2, 2}}},
        {.name = "FloorTilePastTheShopsEnd", .kind = kBoxFloorTile, .at = {6, 2}},
        {.name = "FloorTileJustOffTheFloor", .kind = kBoxFloorTile, .at = {-1, 2}},
        // A placed object moved onto another object's cell.
        {.name = "ObjectOnATakenCell", .kind = kBoxOven, .at = {2, 2}, .mode = 1, .occupied = {{2, 2}, {3, 3}}, .ownCell = {3, 3}},
        {.name = "ObjectMovedBackOntoItsOwnCell", .kind = kBoxOven, .at = {2, 2}, .mode = 1, .valid = true, .occupied = {{2, 2}}, .ownCell = {2, 2}},
        {.name = "PurchaseOnATakenCell", .kind = kBoxOven, .at = {2, 2}, .occupied = {{2, 2}}},
        {.name = "ObjectOnTheDoorCell", .kind = kBoxCounter, .at = {1, 0}},
        {.name = "ObjectJustOffTheFloor", .kind = kBoxTable, .at = {-1, 2}},
        {.name = "ObjectOnTheLastCellOfABigShop", .kind = kBoxKiosk, .at = {15, 15}, .side = 16, .valid = true},
        {.name = "ObjectPastTheLastCellOfABigShop", .kind = kBoxKiosk, .at = {16, 15}, .side = 16},
        {.name = "ObjectFarOff", .kind = kBoxFloorDeco, .at = {40, -7}},
    };
    // clang-format on
    return cases;
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cells, CellValidityTest, ::testing::ValuesIn(cellCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the kinds that need a free floor cell. Wall items, doors and floor tiles follow other
// rules and are tested through CellCase.
class FreeCellKindTest : public EditDragTest, public ::testing::WithParamInterface<int> {};

TEST_P(FreeCellKindTest, EveryFloorObjectTakesAFreeCellInsideTheShop) {
    Game* g = startAt(960, 640);
    editing(g, GetParam(), standingAt(g, Point(4, 2)));
    dragHeld(g);
    EXPECT_TRUE(g->isEditPlaceable);
    // Marks the cell under the object, entry 4 * 16 + 2 = 66, and drags again without moving. The
    // occupied cell is the only thing that changed between the two answers.
    g->objectMap[4 * 16 + 2] = 1;
    dragHeld(g);
    EXPECT_FALSE(g->isEditPlaceable);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FreeCellKindTest,
                         ::testing::Values(kBoxCoffeeMachine, kBoxOven, kBoxKiosk, kBoxCounter,
                                           kBoxTable, kBoxChair, kBoxFloorDeco));

TEST_F(EditDragTest, ACellOutsideTheArraysIsNeverLookedUpWhateverTheShopClaims) {
    Game* g = startAt(960, 640);
    // A size no reader gives; the wall and object arrays still hold 16 a side.
    g->mapSizeX = 20;
    // With 20 a side, the cells below lie inside the claimed shop, so its size alone no longer
    // rejects them and the limit of 16 has to.
    g->mapSizeY = 20;
    for (int kind : {kBoxOven, kBoxWallDeco, kBoxWallpaper}) {
        // Some of these would alias a real entry rather than run off the end: (0, 17) works out to
        // 17, which is cell (1, 1), and (3, 16) to 64, which is (4, 0). Others pass the end, as
        // (17, 0) does with 272.
        for (Point cell : {Point(17, 0), Point(0, 17), Point(16, 3), Point(3, 16)}) {
            SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(cell.x) + ", " +
                         std::to_string(cell.y));
            editing(g, kind, standingAt(g, cell));
            dragHeld(g);
            EXPECT_FALSE(g->isEditPlaceable);
        }
    }
}

// A sprite's position and height, and the cell read from them.
struct ReadCase {
    // Given directly rather than through standingAt, so the reading is checked against fixed
    // numbers and not against the helper's own formula.
    Point position;
    float height;
    int x;
    int y;
};

class CellReadTest : public EditDragTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(CellReadTest, TheCellIsReadFromTheSpritesPositionAndHeightRoundedHalfAway) {
    const ReadCase& c = GetParam();
    Game* g = startAt(1280, 720);
    editing(g, kBoxFloorDeco, c.position, 2, 0, c.height);
    dragHeld(g);
    // At (1340, 1035) height 100 gives 60 / 120 = 0.5 for both, which rounds to 1, and height 99
    // falls just short and gives 0. At (1340, 1095) the result is -0.5, which rounds to -1.
    EXPECT_EQ(g->editX, c.x);
    EXPECT_EQ(g->editY, c.y);
}

// x = (3370 - sx - 2 sy + h) / 120 and y = (sx + 690 - 2 sy + h) / 120.
INSTANTIATE_TEST_SUITE_P(
    Sprites, CellReadTest,
    ::testing::Values(ReadCase{{1340, 1035}, 100, 1, 1}, ReadCase{{1340, 1035}, 40, 0, 0},
                      ReadCase{{1340, 1035}, 99, 0, 0}, ReadCase{{1400, 1035}, 100, 0, 1},
                      ReadCase{{1340, 1095}, 100, -1, -1}, ReadCase{{1340, 1094}, 100, 0, 0},
                      ReadCase{{1100, 885}, 150, 5, 1}, ReadCase{{1340, 755}, 80, 5, 5}));

// The tables beside a chair held over (2, 2), in their order in Game::boxes.
struct ChairCase {
    const char* name;
    // The order counts: with tables at (2, 3) and (3, 2) the chair turns to whichever is listed
    // first. Diagonal tables and other kinds of object are ignored.
    std::vector<std::pair<int, Point>> neighbours;  // kind and cell
    int direction;
    // A table at larger x gives 0, at larger y 2, at smaller x 4 and at smaller y 6. Without a
    // table the facing stays.
    int turnedTo;
    // The picture number follows the facing: 0 uses 7, 2 uses 1, 4 uses 3 and 6 uses 5.
    const char* suffix;
    // The back is shown for the facings 4 and 6, where the chair is seen from behind, and hidden
    // for the others in the table.
    bool back;
};

class ChairFacingTest : public EditDragTest, public ::testing::WithParamInterface<ChairCase> {};

TEST_P(ChairFacingTest, AChairTurnsToTheFirstTableBesideItAndShowsItsBackFromBehind) {
    const ChairCase& c = GetParam();
    Game* g = startAt(960, 640);
    for (const auto& [kind, cell] : c.neighbours) {
        engine::RefPtr<Box> box = place(g, kind, 0);
        box->cell = cell;
    }
    engine::RefPtr<Box> chair = editing(g, kBoxChair, standingAt(g, Point(2, 2)), 2, c.direction);
    // The back starts in the state opposite to the expected one, so the drag itself has to show or
    // hide it.
    chair->infoSprite->setVisible(!c.back);
    dragHeld(g);

    // The chair turns and gets its picture only on a cell that can take it, so the checks below
    // make sense only once this holds.
    ASSERT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(chair->direction, c.turnedTo);
    EXPECT_EQ(cafe_test::pictureOf(chair->sprite),
              picture(g, std::string("chair/3_chair_") + c.suffix + ".png"));
    EXPECT_EQ(chair->infoSprite->isVisible(), c.back);
    if (c.back) {
        EXPECT_EQ(cafe_test::pictureOf(chair->infoSprite),
                  picture(g, std::string("chair/3_chairback_") + c.suffix + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ChairFacingTest,
    ::testing::Values(ChairCase{"TableOnPlusX", {{kBoxTable, {3, 2}}}, 6, 0, "7", false},
                      ChairCase{"TableOnMinusX", {{kBoxTable, {1, 2}}}, 0, 4, "3", true},
                      ChairCase{"TableOnPlusY", {{kBoxTable, {2, 3}}}, 0, 2, "1", false},
                      ChairCase{"TableOnMinusY", {{kBoxTable, {2, 1}}}, 0, 6, "5", true},
                      ChairCase{"BetweenTwoTablesTheFirstListed",
                                {{kBoxTable, {2, 3}}, {kBoxTable, {3, 2}}},
                                6,
                                2,
                                "1",
                                false},
                      ChairCase{"BetweenTwoTablesListedTheOtherWay",
                                {{kBoxTable, {3, 2}}, {kBoxTable, {2, 3}}},
                                6,
                                0,
                                "7",
                                false},
                      ChairCase{"OnlyOtherThingsBeside",
                                {{kBoxCounter, {3, 2}}, {kBoxTable, {3, 3}}, {kBoxChair, {2, 1}}},
                                4,
                                4,
                                "3",
                                true},
                      ChairCase{"LoneChairFromBehind", {}, 6, 6, "5", true},
                      ChairCase{"LoneChairFacingY", {}, 0, 0, "7", false},
                      // A facing no chair takes is drawn like facing 2.
                      ChairCase{"LoneChairWithAStrayFacing", {}, 3, 3, "1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditDragTest, AChairOnACellThatCannotTakeItKeepsItsFacingAndPicture) {
    Game* g = startAt(960, 640);
    engine::RefPtr<Box> table = place(g, kBoxTable, 0);
    // On a free cell this table would turn the chair to 0, as TableOnPlusX shows, so a facing of 4
    // afterwards proves that the taken cell prevented the turn.
    table->cell = Point(3, 2);
    engine::RefPtr<Box> chair = editing(g, kBoxChair, standingAt(g, Point(2, 2)), 2, 4);
    g->objectMap[2 * 16 + 2] = 1;
    dragHeld(g);
    EXPECT_FALSE(g->isEditPlaceable);
    EXPECT_EQ(chair->direction, 4);
    EXPECT_EQ(cafe_test::pictureOf(chair->sprite), "");
}

struct FollowCase {
    int width;
    int height;
    float zoom;  // 0: as the layout leaves it
};

class FollowFingerTest : public EditDragTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowFingerTest, TheObjectItsBackAndThePanelFollowTheFingerOverTheMapsScale) {
    const FollowCase& c = GetParam();
    Game* g = startAt(c.width, c.height);
    if (c.zoom > 0) g->mapLayer->setScale(c.zoom);
    // Read after the zoom is set, because the expected distance depends on the scale in force
    // during the drag.
    const float scale = g->mapLayer->scale();
    engine::RefPtr<Box> chair = editing(g, kBoxChair, standingAt(g, Point(2, 2)));
    const Point object = chair->sprite->position();
    const Point back = chair->infoSprite->position();
    const Point panel = g->editPanel->position();
    const Point layer = g->mapLayer->position();

    dragHeld(g, Point(30, -12));
    // A screen distance is divided by the map's scale to get the distance on the map: (30, -12)
    // becomes (37.5, -15) at 0.8 and (24, -9.6) at 1.25.
    const Point moved = Point(30, -12) * (1 / scale);
    EXPECT_EQ(chair->sprite->position(), object + moved);
    EXPECT_EQ(chair->infoSprite->position(), back + moved);
    EXPECT_EQ(g->editPanel->position(), panel + moved);
    // The map itself stays.
    EXPECT_EQ(g->mapLayer->position(), layer);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FollowFingerTest,
                         ::testing::Values(FollowCase{960, 640, 0}, FollowCase{1280, 720, 0},
                                           FollowCase{1136, 640, 0}, FollowCase{960, 640, 0.8f},
                                           FollowCase{1280, 720, 1.25f}));

TEST_F(EditDragTest, ADragOverTwoCellsSnapsTheMarkerAndBeyondThePanelsReachThePanPans) {
    Game* g = startAt(1280, 720);
    engine::RefPtr<Box> oven = editing(g, kBoxOven, standingAt(g, Point(2, 2)));
    // Two cells along +y: 120 across and 60 down, in several moves.
    const Point at = onScreen(g, oven->sprite->position());
    began({{1, at}});
    // Each step is measured from the starting point, so the four moves add up to (120, -60) and
    // not more. That changes y by (120 + 2 * 60) / 120 = 2 and x by (-120 + 120) / 120 = 0.
    for (int i = 1; i <= 4; ++i) moved({{1, at + Point(30, -15) * static_cast<float>(i)}});
    ended({{1, at + Point(120, -60)}});
    EXPECT_EQ(g->editX, 2);
    EXPECT_EQ(g->editY, 4);
    EXPECT_TRUE(g->isEditPlaceable);

    // A finger put down 121 from the panel moves the map, not the object.
    const Point object = oven->sprite->position();
    // Both positions are taken after the first drag, so the comparisons below concern the second
    // one alone.
    const Point layer = g->mapLayer->position();
    // The panel has followed the oven, so its present position is the one to measure from. At 121
    // to the right the finger is out of its reach and the touch goes to the map.
    const Point away = onScreen(g, g->editPanel->position() + Point(121, 0));
    drag(away, away + Point(20, 0));
    EXPECT_EQ(oven->sprite->position(), object);
    EXPECT_EQ(g->mapLayer->position(), layer + Point(20, 0));
}

}  // namespace
