// The edit panel's rotate, OK and cancel on the played shop: what a purchase costs and how a
// shortage stops it, the floor and the wallpaper laid piece by piece, the door replaced, the
// reward that rises, the counters, chairs turned and turned back, wall slots, table pairs and
// the tutorial's placements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/achieve.h"
#include "data/item_id.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/edit/edit_panel_kit.h"
#include "testkit/edit_cursor.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::itemPicture;
using edit_test::objectOn;
using edit_test::shown;
using engine::Point;
using ::testing::ElementsAre;

// Plays the edit panel's buttons against a running shop and checks the balances, maps, sprites,
// saves and hook calls they leave behind. A test starts the shop, puts an unpaid purchase on the
// cursor or lifts a placed object, may move the cursor, and then presses a button. Purchases and
// lifted objects take different ways out: a finished or cancelled purchase turns edit mode off,
// while a lifted object leaves it in moving mode. Occupied cells are read from objectMap at x * 16
// + y. Tables of cases drive the tests for payment, rewards, counters and the tutorial.
constexpr Point kChairCell(2, 2);  // facing the table at (2, 3)
constexpr Point kTableCell(2, 3);

// Depth depends only on the sum of the coordinates, so cells on one diagonal share it: (2, 2) and
// (0, 4) both rest at 140, and (2, 3) at 150.
int restingZ(int x, int y) {
    return (x + y) * 10 + 100;
}

// --- Paying ---

struct PaymentCase {
    const char* name;
    int itemId;
    Point cell;
    int cash;
    int coin;
    int code;  // the shortage's confirm code; 0 when paid
    int cashAfter;
    int coinAfter;
    const char* record;  // "" when none is written
};

class PaymentTest : public EditPanelFixture, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, OkPaysForThePurchaseOrOffersTheStoreWhenShort) {
    const PaymentCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Both balances are set before the purchase goes on the cursor, so each case starts from exact
    // amounts and a single missing coin or topaz shows.
    g->cash = c.cash;
    g->coin = c.coin;
    const size_t objects = g->boxes->count();
    Box* bought = testkit::putPurchaseOnCursor(*g, c.itemId, static_cast<int>(c.cell.x),
                                               static_cast<int>(c.cell.y));
    ASSERT_NE(bought, nullptr);
    // An item whose category has a negative box kind, such as the floor, is laid on the shop and
    // does not join the box list, so the count must then stay the same.
    const bool isObject = boxKindOfCategory(itemCategory(c.itemId)) >= 0;

    press(edit_test::kOk);

    EXPECT_EQ(g->cash, c.cashAfter);
    EXPECT_EQ(g->coin, c.coinAfter);
    // Looks at the first character, so a case without a record needs an empty string and not a
    // null pointer.
    if (*c.record) {
        EXPECT_THAT(cashHistory(), ElementsAre(c.record));
    } else {
        EXPECT_TRUE(cashHistory().empty());
    }
    if (c.code != 0) {
        EXPECT_TRUE(shown(g->alertCover));
        EXPECT_TRUE(shown(g->confirmView));
        // The OK button's tag carries the reason for the question: 200 when topaz is short, 201
        // when coins are.
        EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), c.code);
        EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(),
                  c.code == 200 ? "Not enough topaz" : "Insufficient Coins");
        // Still on the panel, to cancel or to try again.
        EXPECT_EQ(g->editBox.get(), bought);
        EXPECT_TRUE(shown(g->editPanel));
        EXPECT_EQ(g->editMode, EditMode::placingPurchase);
        EXPECT_EQ(g->boxes->count(), objects);
        EXPECT_FALSE(hooks.count(Hook::kQuestCheck));
    } else {
        EXPECT_FALSE(shown(g->confirmView));
        EXPECT_EQ(g->boxes->count(), objects + (isObject ? 1 : 0));
    }
}

// The topaz cases hold exactly the price, so 14 - 14 leaves 0 and shows that an equal balance is
// enough, while 13 opens the question and takes nothing. For coins, 199 falls short of the table's
// 200, and 30000 - 200 leaves 29800. The case names become part of the test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Prices, PaymentTest,
    ::testing::Values(
        PaymentCase{"TopazTableForAllTheTopaz", 10003, Point(1, 1), 14, 100, 0, 0, 100,
                    "14::1::10003::item::0"},
        PaymentCase{"TopazKiosk", 50002, Point(1, 1), 20, 100, 0, 0, 100,
                    "20::1::50002::vending::0"},
        PaymentCase{"TopazWallpaper", 70003, Point(5, 0), 14, 100, 0, 0, 100,
                    "14::1::70003::wall::0"},
        PaymentCase{"TopazWallDecoration", 90003, Point(5, 0), 14, 100, 0, 0, 100,
                    "14::1::90003::wall_deco::0"},
        PaymentCase{"TopazFloor", 100003, Point(5, 5), 14, 100, 0, 0, 100,
                    "14::1::100003::floor::0"},
        PaymentCase{"TopazDoor", 130003, Point(1, 0), 14, 100, 0, 0, 100, "14::1::130003::door::0"},
        PaymentCase{"OneTopazShort", 10003, Point(1, 1), 13, 100, 200, 13, 100, ""},
        PaymentCase{"CoinsShort", 10000, Point(1, 1), 5, 199, 201, 5, 199, ""},
        PaymentCase{"CoinTableWithoutRecord", 10000, Point(1, 1), 5, 30000, 0, 5, 29800, ""},
        // A kiosk that is not sold is still charged in coins.
        PaymentCase{"CurrencyTwoInCoins", 50004, Point(1, 1), 5, 11500, 0, 5, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditPanelFixture, APaidObjectIsInstalledWhereTheCursorIsAndEditModeEnds) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* kiosk = testkit::putPurchaseOnCursor(*g, 50000, 1, 1);
    ASSERT_NE(kiosk, nullptr);
    // The cursor leaves the cell where the purchase first appeared, so the checks can tell the
    // cursor's cell from the starting one.
    dragTo(0, 4);

    press(edit_test::kOk);

    EXPECT_EQ(kiosk->cell, Point(0, 4));
    // Cell (0, 4) is index 4 and cell (1, 1) is index 17; the starting cell must not stay marked.
    EXPECT_EQ(g->objectMap[0 * 16 + 4], 1);
    EXPECT_EQ(g->objectMap[1 * 16 + 1], 0);
    EXPECT_EQ(kiosk->sprite->zOrder(), restingZ(0, 4));
    const float h = kiosk->sprite->contentSizeInPixels().height;
    // The map is drawn slanted: x shifts by (cell y - cell x) steps and y drops by (cell x + cell
    // y) steps, which for (0, 4) makes 4 of each. Half the picture's height is added because the
    // position is the sprite's middle.
    EXPECT_EQ(kiosk->sprite->positionInPixels(),
              Point(static_cast<float>(g->mapOriginX + 4 * g->tileStepX),
                    h / 2 - 63 + static_cast<float>(g->mapOriginY - 4 * g->tileStepY)));
    EXPECT_TRUE(g->boxes->contains(kiosk));
    EXPECT_FALSE(shown(g->editPanel));
    EXPECT_FALSE(shown(g->editCursor));
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_GE(saves(), 1);
    // One purchase reports twice, and the order counts: first with 5, which equals 50000 / 10000,
    // then with the full item id.
    std::vector<HookCall> quests = hooks.of(Hook::kQuestCheck);
    EXPECT_THAT(quests, ElementsAre(HookCall{Hook::kQuestCheck, "install", 5, 1},
                                    HookCall{Hook::kQuestCheck, "install", 50000, 1}));
}

TEST_F(EditPanelFixture, OkOnACellThatDoesNotTakeTheObjectDoesNothing) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* table = testkit::putPurchaseOnCursor(*g, 10000, 1, 1);
    ASSERT_NE(table, nullptr);
    // Cleared after the purchase is on the cursor. The payment cases place a table on this same
    // cell, so the flag alone must stop the OK.
    g->isEditPlaceable = false;
    const int coins = g->coin;

    press(edit_test::kOk);

    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(g->editBox.get(), table);
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_TRUE(hooks.calls.empty());
}

// --- The rising reward ---

struct RewardCase {
    const char* name;
    int effectKind;
    const char* icon;
    bool blue;
    int decoGained;
    int expGained;
};

class RewardTest : public EditPanelFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, ThePurchasesRewardRisesWithEveryDigitAndIsGranted) {
    const RewardCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // The effect is written into the first table row, which has to be the row of item 10000 bought
    // below.
    Item* row = g->tableItems->at(0);
    row->effectKind = c.effectKind;
    // Three different digits, so that a swapped or repeated digit picture is noticed.
    row->effectValue = 123;
    // Puts the next level far out of reach, so 123 points of experience cannot raise the level and
    // the plain difference can be compared.
    g->nextLevelExp = 1000000;
    const int deco = g->decoPoint;
    const int exp = g->exp;
    Box* table = testkit::putPurchaseOnCursor(*g, 10000, 1, 1);
    ASSERT_NE(table, nullptr);
    // Taken before the OK, while the table is still on the cursor; the reward must start 30 above
    // this point.
    const Point over = table->sprite->positionInPixels() + Point(0, 30);

    press(edit_test::kOk);

    EXPECT_EQ(g->decoPoint - deco, c.decoGained);
    EXPECT_EQ(g->exp - exp, c.expGained);
    // A case without an icon expects no rising layer at all, and the checks below would have
    // nothing to read.
    if (!c.icon) {
        EXPECT_TRUE(g->effectLayers->empty());
        return;
    }
    ASSERT_EQ(g->effectLayers->count(), 1u);
    // Holds a reference of its own, because the layer is dropped from the map and the list when it
    // has risen, and its position and parent are still read after that.
    engine::RefPtr<engine::Layer> amount(g->effectLayers->at(0));
    EXPECT_EQ(amount->parent(), g->mapLayer);
    EXPECT_EQ(amount->zOrder(), 500);
    EXPECT_EQ(amount->positionInPixels(), over);
    std::vector<engine::Texture*> pictures;
    for (engine::Node* child : amount->children())
        pictures.push_back(dynamic_cast<engine::Sprite*>(child)->texture());
    const auto& digits = c.blue ? g->blueDigitTextures : g->yellowDigitTextures;
    // One icon and three digits: 123 is drawn as the icon, then 1, 2 and 3 from left to right in
    // the child order.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0]->key(), c.icon);
    EXPECT_EQ(pictures[1], digits[1].get());
    EXPECT_EQ(pictures[2], digits[2].get());
    EXPECT_EQ(pictures[3], digits[3].get());

    // Risen and faded, it is gone from the map and the list.
    stepSeconds(0.6);
    EXPECT_EQ(amount->positionInPixels(), over + Point(0, 50));
    EXPECT_TRUE(g->effectLayers->empty());
    EXPECT_EQ(amount->parent(), nullptr);
}

// Kind 0 pays decoration points in yellow digits and kind 1 experience in blue ones. Kinds 2 and 3
// must change neither balance when the item is bought.
INSTANTIATE_TEST_SUITE_P(
    Effects, RewardTest,
    ::testing::Values(RewardCase{"DecorationPoints", 0, "image/ui/etc/item_+_deco.png", false, 123,
                                 0},
                      RewardCase{"Experience", 1, "image/ui/etc/item_+_lv.png", true, 0, 123},
                      RewardCase{"QuantityGrantsNothingHere", 2, nullptr, false, 0, 0},
                      RewardCase{"CookingTimeGrantsNothingHere", 3, nullptr, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Floor tiles, wallpaper and the door ---

TEST_F(EditPanelFixture, FloorTilesAreLaidOnePerOkAlongTheRowsEachPaid) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* cursor = testkit::putPurchaseOnCursor(*g, 100000, 2, 0);
    ASSERT_NE(cursor, nullptr);
    const int coins = g->coin;

    // Each OK lays one tile and moves the cursor one cell towards x 0 by itself, so there is no
    // drag between the presses.
    for (int x : {2, 1, 0}) {
        SCOPED_TRACE(x);
        press(edit_test::kOk);
        engine::Sprite* tile = g->floorSprites[x][0];
        EXPECT_EQ(itemPicture(g, tile), "item/floor/1_floor_1.png");
        EXPECT_EQ(tile->tag(), 100000);
    }
    // Each tile is paid on its own: three at 200 take 600 coins.
    EXPECT_EQ(g->coin, coins - 3 * 200);
    // Laying starts at the cursor and goes down in x, so the neighbour at x 3 keeps the floor it
    // had.
    EXPECT_EQ(g->floorSprites[3][0]->tag(), 100003);  // not painted
    // Past (0, 0) the cursor starts over at the far corner, and the purchase stays open for more
    // tiles.
    EXPECT_EQ(Point(static_cast<float>(g->editX), static_cast<float>(g->editY)), Point(5, 5));
    EXPECT_EQ(cursor->cell, Point(5, 5));
    EXPECT_EQ(g->editBox.get(), cursor);
    EXPECT_EQ(g->editMode, EditMode::placingPurchase);
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(cursor->sprite->zOrder(), 499);
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_TRUE(shown(g->editCursor));
    EXPECT_EQ(g->editPanel->positionInPixels(), cursor->sprite->positionInPixels());
    // A floor piece cannot be turned, sold or stored from the panel, so these three stay hidden
    // after the cursor has moved on.
    for (engine::Node* b : {static_cast<engine::Node*>(g->editPanelParts.rotateButton),
                            static_cast<engine::Node*>(g->editPanelParts.resellButton),
                            static_cast<engine::Node*>(g->editPanelParts.storeButton)})
        EXPECT_FALSE(shown(b));
    // The cursor's box only shows the piece to be laid and must not turn up among the placed
    // objects.
    EXPECT_FALSE(g->boxes->contains(cursor));
}

TEST_F(EditPanelFixture, WallpaperGoesDownTheDoorsWallTurnsInTheCornerAndComesBackRound) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* cursor = testkit::putPurchaseOnCursor(*g, 70000, 1, 0);
    ASSERT_NE(cursor, nullptr);
    // What one OK should lay and where the cursor should stand after it. The corner cell (0, 0)
    // belongs to both walls, so the facing tells them apart: 2 is the x wall and 0 the y wall.
    struct Piece {
        bool alongX;
        int place;
        const char* picture;
        Point next;
        int facing;
    };
    // Place 1 on the x wall is the door's, so it takes the gate picture. The second OK stays on
    // (0, 0) and only turns from 2 to 0, and the third then lays the y wall's first piece and
    // moves on to (0, 1).
    const Piece pieces[] = {
        {true, 1, "item/gate/1_gate_1.png", Point(0, 0), 2},
        {true, 0, "item/wallpaper/1_wall_1.png", Point(0, 0), 0},
        {false, 0, "item/wallpaper/1_wall_7.png", Point(0, 1), 0},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.picture);
        press(edit_test::kOk);
        engine::Sprite* piece = (p.alongX ? g->wallXSprites : g->wallYSprites)[p.place];
        EXPECT_EQ(itemPicture(g, piece), p.picture);
        EXPECT_EQ(piece->tag(), 70000);
        EXPECT_EQ(cursor->cell, p.next);
        EXPECT_EQ(cursor->direction, p.facing);
        // The starting facing has to follow the turn in the corner as well, not just the box's own
        // direction.
        EXPECT_EQ(g->editStartDir, p.facing);
    }
    EXPECT_EQ(itemPicture(g, cursor->sprite), "item/wallpaper/1_wall_7.png");

    // From the end of the y wall back to the far end of the x wall.
    dragTo(0, 5);
    press(edit_test::kOk);
    EXPECT_EQ(itemPicture(g, g->wallYSprites[5]), "item/wallpaper/1_wall_7.png");
    EXPECT_EQ(cursor->cell, Point(5, 0));
    EXPECT_EQ(cursor->direction, 2);
    EXPECT_EQ(itemPicture(g, cursor->sprite), "item/wallpaper/1_wall_1.png");
    EXPECT_EQ(g->editMode, EditMode::placingPurchase);
}

TEST_F(EditPanelFixture, ADoorReplacesAllThreeDoorPicturesAndEndsEditMode) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* cursor = testkit::putPurchaseOnCursor(*g, 130001, 1, 0);
    ASSERT_NE(cursor, nullptr);
    // Keeps the cursor's picture alive, so that its missing parent can still be checked once the
    // edit is over.
    engine::RefPtr<engine::Sprite> picture(cursor->sprite);
    const int coins = g->coin;

    press(edit_test::kOk);

    const char* expected[] = {"item/door/2_door_open.png", "item/door/2_door_close.png",
                              "item/door/2_door_frame_f.png"};
    // The open door, the closed door and the frame are separate sprites, and each must carry both
    // the new picture and the new item id.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(itemPicture(g, g->doorSprites[i]), expected[i]);
        EXPECT_EQ(g->doorSprites[i]->tag(), 130001);
    }
    EXPECT_EQ(g->coin, coins - 550);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_FALSE(shown(g->editPanel));
}

// --- Cancel ---

TEST_F(EditPanelFixture, ACancelledPurchaseIsDroppedUnpaid) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* chair = testkit::putPurchaseOnCursor(*g, 20000, 1, 1);
    ASSERT_NE(chair, nullptr);
    // A chair has two sprites, the seat and the back. Both are held here, as both must be off the
    // map after the cancel and are read once more then.
    engine::RefPtr<engine::Sprite> picture(chair->sprite);
    engine::RefPtr<engine::Sprite> back(chair->infoSprite);
    const int coins = g->coin;
    const size_t objects = g->boxes->count();

    press(edit_test::kCancel);

    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(g->boxes->count(), objects);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_FALSE(shown(g->editPanel));
    EXPECT_EQ(g->objectMap[1 * 16 + 1], 0);
    // The count of paired tables is still that of the fresh shop, so the dropped chair has left no
    // pair behind.
    EXPECT_EQ(g->tables->count(), 2u);
}

// --- Rotating a chair ---

TEST_F(EditPanelFixture, AChairTurnsThroughItsFourFacingsAndCancelTurnsItBack) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* chair = pickUp(kChairCell);
    ASSERT_NE(chair, nullptr);
    ASSERT_EQ(chair->direction, 2);
    struct Turn {
        int facing;
        const char* picture;
        const char* back;  // nullptr: hidden
    };
    // Each turn takes 2 from the facing and wraps from 0 to 6. The picture's number is one less
    // than the facing, with 0 giving 7, so facing 6 shows picture 5. Only facings 6 and 4 show the
    // separate back.
    const Turn turns[] = {
        {0, "item/chair/2_chair_7.png", nullptr},
        {6, "item/chair/2_chair_5.png", "item/chair/2_chairback_5.png"},
        {4, "item/chair/2_chair_3.png", "item/chair/2_chairback_3.png"},
        {2, "item/chair/2_chair_1.png", nullptr},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.facing);
        // Cleared on each round, so that every turn must bring exactly one report of its own.
        hooks.calls.clear();
        press(edit_test::kRotate);
        EXPECT_EQ(chair->direction, t.facing);
        EXPECT_EQ(itemPicture(g, chair->sprite), t.picture);
        EXPECT_EQ(shown(chair->infoSprite), t.back != nullptr);
        if (t.back) {
            EXPECT_EQ(itemPicture(g, chair->infoSprite), t.back);
        }
        EXPECT_THAT(hooks.calls, ElementsAre(HookCall{Hook::kQuestCheck, "edit", 2, 1}));
    }

    // Turned to face away, then cancelled: facing, pictures and place as they were.
    press(edit_test::kRotate);
    press(edit_test::kRotate);
    ASSERT_EQ(chair->direction, 6);
    // Counted just before the cancel, because putting the chair back must not write a save.
    const long savesBefore = saves();
    press(edit_test::kCancel);
    EXPECT_EQ(chair->direction, 2);
    EXPECT_EQ(itemPicture(g, chair->sprite), "item/chair/2_chair_1.png");
    EXPECT_FALSE(shown(chair->infoSprite));
    EXPECT_EQ(chair->sprite->zOrder(), restingZ(2, 2));
    const float h = chair->sprite->contentSizeInPixels().height;
    // For (2, 2) the sideways shift is 2 - 2 = 0 steps and the drop is 4.
    EXPECT_EQ(chair->sprite->positionInPixels(),
              Point(static_cast<float>(g->mapOriginX),
                    h / 2 - 65 + static_cast<float>(g->mapOriginY - 4 * g->tileStepY)));
    // The chair was already placed, so the cancel closes the panel but leaves edit mode on, unlike
    // a cancelled purchase.
    EXPECT_EQ(g->editMode, EditMode::moving);
    EXPECT_FALSE(shown(g->editPanel));
    EXPECT_EQ(saves(), savesBefore);
}

// --- Moving ---

TEST_F(EditPanelFixture, MovingATableAwayFromItsChairUnpairsThemAndBackPairsThemAgain) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->tables->count(), 2u);
    Box* table = pickUp(kTableCell);
    ASSERT_NE(table, nullptr);
    Box* chair = objectOn(g, kChairCell);
    dragTo(0, 4);
    press(edit_test::kOk);

    EXPECT_EQ(table->cell, Point(0, 4));
    // The move has to clear the old cell, index 35, as well as mark the new one, index 4.
    EXPECT_EQ(g->objectMap[2 * 16 + 3], 0);
    EXPECT_EQ(g->objectMap[0 * 16 + 4], 1);
    // These lists hold paired furniture only. The table is still placed, yet it leaves its list,
    // and the chair, which never moved, leaves the other.
    EXPECT_FALSE(g->tables->contains(table));
    EXPECT_FALSE(g->chairs->contains(chair));
    EXPECT_EQ(g->tables->count(), 1u);
    EXPECT_EQ(g->editMode, EditMode::moving);  // a moved object leaves edit mode on
    EXPECT_FALSE(shown(g->editPanel));

    // The second lift has to look on the new cell, which also shows that the table can be found
    // where it was put.
    ASSERT_EQ(pickUp(Point(0, 4)), table);
    dragTo(2, 3);
    press(edit_test::kOk);
    EXPECT_TRUE(g->tables->contains(table));
    EXPECT_TRUE(g->chairs->contains(chair));
    // The pair is linked from both sides, so a change to the pairing must set and clear both
    // partners.
    EXPECT_EQ(table->partner, chair);
    EXPECT_EQ(chair->partner, table);
    // Moving back counts like any other move, so two OKs give 2 and two reports, though the table
    // ends where it began.
    EXPECT_EQ(g->achieveData[kAchieveMoves], 2);
    EXPECT_EQ(hooks.of(Hook::kQuestCheck),
              std::vector<HookCall>(2, HookCall{Hook::kQuestCheck, "edit", 1, 1}));
}

// --- Counters ---

struct CounterCase {
    const char* name;
    int itemId;  // 0: a move of the table
    int counter;
    int before;
    int after;
    const char* reported;  // nullptr: nothing
};

class CounterTest : public EditPanelFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, PurchasesAndMovesCountAndReportFromTheirThreshold) {
    const CounterCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // More than enough of both currencies, so that no price in the table of cases can stop the
    // purchase being counted.
    g->coin = 1000000;
    g->cash = 1000;
    // Set after the start and just before the action, so that the single step to the threshold is
    // the one tested.
    g->achieveData[c.counter] = c.before;
    if (c.itemId != 0) {
        ASSERT_NE(testkit::putPurchaseOnCursor(*g, c.itemId, 1, 1), nullptr);
    } else {
        ASSERT_NE(pickUp(kTableCell), nullptr);
        dragTo(1, 1);
    }

    press(edit_test::kOk);

    EXPECT_EQ(g->achieveData[c.counter], c.after);
    const std::vector<HookCall> reports = hooks.of(Hook::kAchieveCheck);
    if (c.reported) {
        // The report carries the counter's new value: from 29, the coffee machine case must report
        // 30.
        EXPECT_THAT(reports, ElementsAre(HookCall{Hook::kAchieveCheck, c.reported, 0, c.after}));
    } else {
        EXPECT_TRUE(reports.empty());
    }
}

// Reports begin at 30 coffee machines, 20 ovens, 20 kiosks and 50 moves, and the cases one below
// must count in silence. A counter at -1 is retired: it stays at -1 and does not go up to 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, CounterTest,
    ::testing::Values(
        CounterCase{"ThirtiethCoffeeMachine", 60000, kAchieveCoffeeMachinesBought, 29, 30,
                    "buy_machine"},
        CounterCase{"TwentyNinthCoffeeMachine", 60000, kAchieveCoffeeMachinesBought, 28, 29,
                    nullptr},
        CounterCase{"TwentiethOven", 30000, kAchieveOvensBought, 19, 20, "buy_oven"},
        CounterCase{"TwentiethKiosk", 50000, kAchieveKiosksBought, 19, 20, "buy_vending"},
        CounterCase{"RetiredKioskCounter", 50000, kAchieveKiosksBought, -1, -1, nullptr},
        CounterCase{"FiftiethMove", 0, kAchieveMoves, 49, 50, "move"},
        CounterCase{"FortyNinthMove", 0, kAchieveMoves, 48, 49, nullptr},
        CounterCase{"RetiredMoveCounter", 0, kAchieveMoves, -1, -1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Wall decorations ---

// One decoration in the corner on the x wall, one in the corner on the y wall, one at y 3.
constexpr const char* kDecorations =
    "box=0:0:90000:2:0:0:0:0;box=0:0:90001:0:0:0:0:0;box=0:3:90002:0:0:0:0:0;";

TEST_F(EditPanelFixture, AWallDecorationFreesItsSlotAndTakesTheOneItMovesTo) {
    Game* g = start(kDecorations);
    ASSERT_NE(g, nullptr);
    // Shows that the added record took its slot when the shop was loaded; without this the freed
    // slot below would prove nothing.
    ASSERT_EQ(g->wallYDecoMap[3], 1);
    Box* deco = pickUp(Point(0, 3));
    ASSERT_NE(deco, nullptr);
    dragTo(0, 4);

    press(edit_test::kOk);

    // The y wall has its own map of slots, indexed by the cell's y, apart from the floor's
    // objectMap.
    EXPECT_EQ(g->wallYDecoMap[3], 0);
    EXPECT_EQ(g->wallYDecoMap[4], 1);
    EXPECT_EQ(deco->cell, Point(0, 4));
    // Decorations hang by fixed offsets, 33 across and 76 up, and the picture's height plays no
    // part, unlike for objects on the floor.
    EXPECT_EQ(deco->sprite->positionInPixels(),
              Point(static_cast<float>(g->mapOriginX + 33 + 4 * g->tileStepX),
                    static_cast<float>(g->mapOriginY + 76 - 4 * g->tileStepY)));
    // At y 4 this gives 135, which is 5 less than the 140 of an object standing on the same cell.
    EXPECT_EQ(deco->sprite->zOrder(), 4 * 10 + 95);
    EXPECT_EQ(g->achieveData[kAchieveMoves], 1);
}

TEST_F(EditPanelFixture, InTheCornerARotationTakesOnlyAFreeWallOrTheOneItCameFrom) {
    Game* g = start(kDecorations);
    ASSERT_NE(g, nullptr);
    Box* onX = nullptr;
    // Two decorations share the cell (0, 0), and a search by cell would return whichever comes
    // first. Facing 2 picks the one on the x wall.
    for (Box* b : *g->boxes)
        if (b->kind == kBoxWallDeco && b->direction == 2) onX = b;
    ASSERT_NE(onX, nullptr);
    g->editMode = 1;
    g->startEditModeFromTouchPoint(onX->sprite->positionInPixels());
    ASSERT_EQ(g->editBox.get(), onX);

    press(edit_test::kRotate);  // to the y wall, where the other one hangs
    // The turn itself goes through although the slot is taken; only the placeable flag and the
    // cursor's picture say no.
    EXPECT_EQ(onX->direction, 0);
    EXPECT_FALSE(g->isEditPlaceable);
    EXPECT_EQ(itemPicture(g, g->editCursor), "image/ui/etc/edit_bottom.png");
    press(edit_test::kOk);
    EXPECT_TRUE(shown(g->editPanel));  // not placed

    press(edit_test::kRotate);  // back to its own wall
    // Its own slot must count as free while it is being edited, or a decoration turned away could
    // not be put back.
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(itemPicture(g, g->editCursor), "image/ui/etc/edit_bottom_1.png");
}

// --- The tutorial's placements ---

struct TutorialCase {
    const char* name;
    int step;
    int itemId;
    Point cell;
    int next;
};

// Notes the coins when the tutorial is refreshed, for as long as it lives.
class CoinsAtRefresh : public HookObserver {
  public:
    // Members are set in the order they are declared: seen, then game_, then previous_.
    // Registering is therefore the last step, and a hook call that follows finds the game pointer
    // ready; moving previous_ above game_ would break that.
    explicit CoinsAtRefresh(const Game* g) : game_(g), previous_(setHookObserver(this)) {}
    // Puts the earlier observer back, so observers that overlap must end in the reverse order of
    // their start.
    ~CoinsAtRefresh() override { setHookObserver(previous_); }
    CoinsAtRefresh(const CoinsAtRefresh&) = delete;
    CoinsAtRefresh& operator=(const CoinsAtRefresh&) = delete;
    void hookCalled(const HookCall& call) override {
        // A later refresh overwrites an earlier one, so the value kept is that of the last
        // refresh.
        if (call.hook == Hook::kRefreshTutorial) seen = game_->coin;
    }
    // Stays -1 when no refresh was seen.
    int seen = -1;

  private:
    const Game* game_;
    HookObserver* previous_;
};

class TutorialPlacementTest : public EditPanelFixture,
                              public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialPlacementTest, TheScriptedOkPlacesForThePriceWhateverTheCoins) {
    const TutorialCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = c.step;
    Box* box = testkit::putPurchaseOnCursor(*g, c.itemId, static_cast<int>(c.cell.x),
                                            static_cast<int>(c.cell.y));
    ASSERT_NE(box, nullptr);
    // Set after the purchase is on the cursor. The price is taken off without a check of the
    // balance, so a price above 100 would leave the coins below zero.
    g->coin = 100;
    g->isEditPlaceable = false;  // no check of any kind
    const long savesBefore = saves();

    // Nothing but the OK acts.
    for (int button :
         {edit_test::kRotate, edit_test::kStore, edit_test::kResell, edit_test::kCancel}) {
        press(button);
        EXPECT_EQ(g->editBox.get(), box) << button;
        EXPECT_EQ(g->tutorialStep, c.step) << button;
    }
    // The Rotate press above must not have turned the object, which keeps the facing it came with.
    EXPECT_EQ(box->direction, 2);

    // The coins as the tutorial moves on; the next step may pay a quest of its own.
    CoinsAtRefresh coins(g);
    press(edit_test::kOk);

    // Kiosks have a price table of their own, so the category, the id divided by 10000, decides
    // where to look: 50000 gives 5 and goes to the vending rows.
    const int price = c.itemId / 10000 == kCategoryKiosk ? g->vendingForId(c.itemId)->price
                                                         : g->itemForId(c.itemId)->price;
    EXPECT_EQ(coins.seen, 100 - price);
    EXPECT_EQ(g->tutorialStep, c.next);
    EXPECT_TRUE(g->boxes->contains(box));
    EXPECT_EQ(box->cell, c.cell);
    EXPECT_EQ(g->objectMap[static_cast<int>(c.cell.x) * 16 + static_cast<int>(c.cell.y)], 1);
    const float h = box->sprite->contentSizeInPixels().height;
    // The scripted OK lowers all three kinds by 65, the kiosk included, whereas a kiosk bought in
    // the ordinary way sits at 63.
    EXPECT_FLOAT_EQ(box->sprite->positionInPixels().y,
                    h / 2 - 65 +
                        static_cast<float>(g->mapOriginY -
                                           static_cast<int>(c.cell.x + c.cell.y) * g->tileStepY));
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_FALSE(shown(g->editPanel));
    // The scripted placement leaves the saving to others: the OK itself adds no save and no topaz
    // record.
    EXPECT_EQ(saves(), savesBefore);
    EXPECT_TRUE(cashHistory().empty());
}

// Each OK moves the tutorial on by exactly one step. The steps differ in the kind they wait for:
// 32 a table, 35 a chair and 41 a kiosk.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialPlacementTest,
                         ::testing::Values(TutorialCase{"Table", 32, 10001, Point(4, 3), 33},
                                           TutorialCase{"Chair", 35, 20001, Point(4, 2), 36},
                                           TutorialCase{"Kiosk", 41, 50000, Point(0, 2), 42}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditPanelFixture, AScriptedStepTakesOnlyItsOwnKindOfObject) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = 41;
    // The same table and cell that step 32 accepts, so only the step can be the reason for the
    // refusal.
    Box* table = testkit::putPurchaseOnCursor(*g, 10001, 4, 3);
    ASSERT_NE(table, nullptr);
    const int coins = g->coin;
    press(edit_test::kOk);
    EXPECT_EQ(g->tutorialStep, 41);
    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(g->editBox.get(), table);
}

TEST_F(EditPanelFixture, AnUnpaidPurchaseIsNeitherStoredNorOfferedForSale) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* table = testkit::putPurchaseOnCursor(*g, 10000, 1, 1);
    ASSERT_NE(table, nullptr);
    // Both buttons are pressed by tag through the callback, so the refusal must come from the game
    // and not from a hidden button.
    press(edit_test::kStore);
    press(edit_test::kResell);
    EXPECT_TRUE(g->storageItems->empty());
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_EQ(g->editBox.get(), table);
    EXPECT_EQ(g->editMode, EditMode::placingPurchase);
}

TEST_F(EditPanelFixture, UnderAnOpenQuestionThePanelWaits) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // A placed table is needed here, since an unpaid purchase would not open the resale question.
    Box* table = pickUp(kTableCell);
    ASSERT_NE(table, nullptr);
    press(edit_test::kResell);
    // Must hold before going on: without the open question, Store and Cancel would act on the
    // lifted table.
    ASSERT_TRUE(shown(g->confirmView));

    press(edit_test::kStore);
    press(edit_test::kCancel);
    EXPECT_EQ(g->editBox.get(), table);
    EXPECT_TRUE(g->boxes->contains(table));
    EXPECT_TRUE(g->storageItems->empty());
}

}  // namespace
