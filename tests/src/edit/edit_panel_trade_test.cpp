// The edit panel's put-in-storage and resell on the played shop: what is stored at once and
// under which id, what is refused or asked first, and the resale question with its price.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "data/states.h"
#include "edit/trade_rows.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/edit/edit_panel_kit.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::objectOn;
using edit_test::shown;
using engine::Point;
using ::testing::ElementsAre;

// The first number is the x index of the objectMap and the second the y index; an object's entry
// is x * 16 + y, so the oven on (5, 0) uses entry 80.
constexpr Point kOven(5, 0);
constexpr Point kCounter(3, 0);
constexpr Point kChair(2, 2);
constexpr Point kTable(2, 3);
constexpr Point kOtherTable(3, 3);
// A kiosk, a floor decoration and a wall decoration besides the played shop's objects.
constexpr const char* kMoreObjects =
    "box=0:2:50001:2:2:0:0:0:3;box=1:4:110002:2:0:0:0:0;box=0:5:90001:0:0:0:0:0;";
// These three cells repeat the first two fields of the records in kMoreObjects ("0:2", "1:4" and
// "0:5"), so a moved record needs its cell changed here too.
constexpr Point kKiosk(0, 2);
constexpr Point kFloorDeco(1, 4);
constexpr Point kWallDeco(0, 5);

// Gives the storage in its own order as (id, count) pairs, so one matcher can check ids, counts
// and the number of entries together. The source isn't included and is checked on its own.
std::vector<std::pair<int, int>> entries(const Game* g) {
    std::vector<std::pair<int, int>> found;
    for (const StorageItem* e : *g->storageItems) found.emplace_back(e->itemId, e->count);
    return found;
}

// Ten other ids stored: a full storage.
void fillStorage(Game* g, int firstId = 110000) {
    // Clearing first leaves exactly storageEnable entries, whatever was stored before. With ten
    // places the default ids run from 110000 to 110009, so a kiosk's 50001 has no entry and would
    // need a new one.
    g->storageItems->removeAll();
    for (int i = 0; i < g->storageEnable; ++i)
        g->storageItems->append(engine::makeRef<StorageItem>(firstId + i, 1, 0).get());
}

// --- Stored at once, under the object's id ---

struct StoredCase {
    const char* name;
    Point cell;
    // The id expected in the storage. Its category also decides whether the wall map or the object
    // map is checked for the freed cell.
    int storageId;
    // Runs after the pick-up, because the lambdas reach the object through g->editBox. Left empty
    // where the loaded state will do, so the test checks it before the call.
    std::function<void(Game*)> set = {};
};

class StoredTest : public EditPanelFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTest, AnIdleObjectGoesIntoStorageUnderItsIdAndLeavesTheShop) {
    const StoredCase& c = GetParam();
    Game* g = start(kMoreObjects);
    ASSERT_NE(g, nullptr);
    Box* box = pickUp(c.cell);
    ASSERT_NE(box, nullptr);
    if (c.set) c.set(g);
    // This reference keeps the sprite alive after its box has left the shop, so its parent can
    // still be read at the end.
    engine::RefPtr<engine::Sprite> picture(box->sprite);
    // Counted after the pick-up: a lifted object is still in boxes, and storing it is what takes
    // it out.
    const size_t objects = g->boxes->count();

    press(edit_test::kStore);

    // Exactly one entry is expected, which also shows that the storage was empty before the press.
    EXPECT_THAT(entries(g), ElementsAre(std::make_pair(c.storageId, 1)));
    EXPECT_EQ(g->storageItems->at(0)->source, 0);
    EXPECT_EQ(g->boxes->count(), objects - 1);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::moving);
    EXPECT_FALSE(shown(g->editPanel));
    const int x = static_cast<int>(c.cell.x);
    const int y = static_cast<int>(c.cell.y);
    // Wall decorations are kept in a map of their own by position along the wall. The tested one
    // on (0, 5) hangs on the y wall, so entry 5 of wallYDecoMap has to be free, not an objectMap
    // entry.
    if (itemCategory(c.storageId) == kCategoryWallDeco) {
        EXPECT_EQ(g->wallYDecoMap[y], 0);
    } else {
        EXPECT_EQ(g->objectMap[x * 16 + y], 0);
    }
    EXPECT_GE(saves(), 1);
    EXPECT_EQ(hooks.of(Hook::kQuestCheck).back(), (HookCall{Hook::kQuestCheck, "storage", 2, 1}));
}

// These states let an object go without a question: an oven that is idle or merely ordered, a
// counter with no servings, and a kiosk running or done without a part-timer. HeldTest has the
// states that don't.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredTest,
    ::testing::Values(StoredCase{"Table", kTable, 10001}, StoredCase{"Chair", kChair, 20001},
                      StoredCase{"IdleOven", kOven, 30000},
                      StoredCase{"OrderedOven", kOven, 30000,
                                 [](Game* g) { g->editBox->state = kMachineOrdered; }},
                      StoredCase{"EmptyCounter", kCounter, 40001},
                      StoredCase{"RunningKiosk", kKiosk, 50001},
                      StoredCase{"DoneKiosk", kKiosk, 50001,
                                 [](Game* g) { g->editBox->state = kKioskDone; }},
                      StoredCase{"CoffeeMachine", Point(4, 0), 60000},
                      StoredCase{"WallDecoration", kWallDeco, 90001},
                      StoredCase{"FloorDecoration", kFloorDeco, 110002}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditPanelFixture, ASecondPieceOfAnIdRaisesItsCountEvenInAFullStorage) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(pickUp(kTable), nullptr);
    press(edit_test::kStore);
    ASSERT_NE(pickUp(kOtherTable), nullptr);
    press(edit_test::kStore);
    // The second table joins the first one's entry: one pair with count 2, not two pairs with
    // count 1.
    EXPECT_THAT(entries(g), ElementsAre(std::make_pair(10001, 2)));

    // Full, but the chair's id has its entry already.
    fillStorage(g);
    // Changing an id in place keeps the storage at ten entries while giving the chair one to join,
    // so its count goes from 1 to 2 and no eleventh entry is needed.
    g->storageItems->at(4)->itemId = 20001;
    ASSERT_NE(pickUp(kChair), nullptr);
    press(edit_test::kStore);
    EXPECT_EQ(g->storageItems->count(), 10u);
    EXPECT_EQ(g->storageItems->at(4)->count, 2);
    EXPECT_FALSE(shown(g->alertView));
}

// The corner cell (0, 0) is entry 0 of both wall maps, and the direction tells which wall the
// piece hangs on: 2 for the x wall, 0 for the y wall. Storing after a turn must clear the wall the
// piece was loaded on, not the one it faces now.
TEST_F(EditPanelFixture, AStoredCornerDecorationFreesTheWallItFacedWhenPickedUp) {
    Game* g = start("box=0:0:90000:2:0:0:0:0;");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->wallXDecoMap[0], 1);
    // The y wall's corner entry starts out free, so a 1 found there at the end could come only
    // from the turn or the storing.
    g->wallYDecoMap[0] = 0;
    Box* deco = nullptr;
    for (Box* b : *g->boxes)
        if (b->kind == kBoxWallDeco) deco = b;
    g->editMode = 1;
    // Touching the middle of the sprite's own position picks the piece up; the assertion below
    // makes sure that no other object was hit.
    g->startEditModeFromTouchPoint(deco->sprite->positionInPixels());
    ASSERT_EQ(g->editBox.get(), deco);
    press(edit_test::kRotate);  // turned to the y wall before it goes
    ASSERT_EQ(deco->direction, 0);

    press(edit_test::kStore);

    EXPECT_EQ(g->wallXDecoMap[0], 0);
    EXPECT_EQ(g->wallYDecoMap[0], 0);
    EXPECT_THAT(entries(g), ElementsAre(std::make_pair(90000, 1)));
}

// --- Refused, or asked first ---

struct HeldCase {
    const char* name;
    Point cell;
    // Called without a check, unlike the one in StoredCase, so each case has to supply it. It too
    // runs after the pick-up and may use g->editBox.
    std::function<void(Game*)> set;
    int confirmCode;      // 0: an alert instead
    const char* message;  // the alert's or the question's
};

class HeldTest : public EditPanelFixture, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldTest, AnObjectThatCannotGoYetStaysInTheShop) {
    const HeldCase& c = GetParam();
    Game* g = start(kMoreObjects);
    ASSERT_NE(g, nullptr);
    Box* box = pickUp(c.cell);
    ASSERT_NE(box, nullptr);
    c.set(g);
    press(edit_test::kRotate);  // a turn made before stays
    const int facing = box->direction;
    // Moves the object away from its own cell, so the checks below can tell the cursor cell (1, 1)
    // from the cell the object still owns.
    dragTo(1, 1);
    // Taken after the turn and the drag, so that a save made by either isn't blamed on the refused
    // storing.
    const long savesBefore = saves();
    const std::vector<std::pair<int, int>> before = entries(g);

    press(edit_test::kStore);

    EXPECT_EQ(entries(g), before);
    EXPECT_TRUE(g->boxes->contains(box));
    EXPECT_EQ(box->direction, facing);
    EXPECT_EQ(box->cell, c.cell);
    // The own cell must stay marked as taken through the drag and the refusal; otherwise another
    // object could be put there.
    EXPECT_EQ(g->objectMap[static_cast<int>(c.cell.x) * 16 + static_cast<int>(c.cell.y)], 1);
    EXPECT_FALSE(shown(g->editPanel));
    EXPECT_EQ(g->editMode, EditMode::moving);
    EXPECT_EQ(saves(), savesBefore);
    EXPECT_TRUE(shown(g->alertCover));
    // Half the picture's height is part of both expected positions, so they hold for objects of
    // different heights.
    const float h = box->sprite->contentSizeInPixels().height;
    const float cellTop = static_cast<float>(g->mapOriginY);
    // The two outcomes leave different states: an alert ends the edit and puts the object back,
    // while a question keeps it as the edited object until it is answered.
    if (c.confirmCode == 0) {
        EXPECT_TRUE(shown(g->alertView));
        EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Storage");
        EXPECT_EQ(g->alertViewParts.messageLabel->string(), c.message);
        EXPECT_EQ(g->alertViewParts.okButton->tag(), 0);
        // Back on its own cell.
        const float y = cellTop - (c.cell.x + c.cell.y) * static_cast<float>(g->tileStepY);
        EXPECT_FLOAT_EQ(box->sprite->positionInPixels().y, h / 2 - 63 + y);
        EXPECT_EQ(g->editBox, nullptr);
    } else {
        EXPECT_TRUE(shown(g->confirmView));
        EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), c.confirmCode);
        EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Warning");
        EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(), c.message);
        // Set down on the cursor cell, drawn in its own cell's order, still the edited one.
        EXPECT_EQ(box->sprite->positionInPixels(),
                  Point(static_cast<float>(g->mapOriginX),
                        h / 2 - 70 + cellTop - 2 * static_cast<float>(g->tileStepY)));
        // The order comes from the owned cell, not the cursor's: the oven on (5, 0) gets 5 * 10 +
        // 100 = 150, where (1, 1) would give 120.
        EXPECT_EQ(box->sprite->zOrder(), static_cast<int>((c.cell.x + c.cell.y) * 10 + 100));
        EXPECT_EQ(g->editBox.get(), box);
    }
}

const char* const kFoodWarning =
    "Are you going to discharge the food and put the utensils in the storage?";
const char* const kKioskInUse = "Applied Vending machine\ncannot be stored in storage.";

// A full storage and a kiosk with a part-timer are refused with an alert. Food in an oven, cooking
// or spoiled, and servings on a counter lead to question 204, since storing would throw them away.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldTest,
    ::testing::Values(
        HeldCase{"FullStorageAndANewId", kKiosk, [](Game* g) { fillStorage(g); }, 0,
                 "Your storage is full.\nPlease empty your storage"},
        HeldCase{"KioskApplied", kKiosk, [](Game* g) { g->editBox->state = kKioskApplied; }, 0,
                 kKioskInUse},
        HeldCase{"KioskPartTimeRunning", kKiosk,
                 [](Game* g) { g->editBox->state = kKioskPartTimeRunning; }, 0, kKioskInUse},
        HeldCase{"KioskPartTimeDone", kKiosk,
                 [](Game* g) { g->editBox->state = kKioskPartTimeDone; }, 0, kKioskInUse},
        HeldCase{"OvenCooking", kOven, [](Game* g) { g->editBox->state = kMachineCooking; }, 204,
                 kFoodWarning},
        HeldCase{"OvenSpoiled", kOven, [](Game* g) { g->editBox->state = kMachineSpoiled; }, 204,
                 kFoodWarning},
        HeldCase{"CounterWithServings", kCounter, [](Game* g) { g->editBox->stock = 3; }, 204,
                 kFoodWarning}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Resale ---

TEST_F(EditPanelFixture, ResellAsksWithTheNameAndTheResalePrice) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box* table = pickUp(kTable);
    ASSERT_NE(table, nullptr);
    // Read before the press, to show that the question doesn't set the table down, as storing food
    // does in HeldTest.
    const Point lifted = table->sprite->positionInPixels();

    press(edit_test::kResell);

    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 1);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Re-sale");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "Do you want to sell Marble Table for 55coins?");
    // Under the question, the table stays lifted on the panel.
    EXPECT_EQ(g->editBox.get(), table);
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_EQ(table->sprite->positionInPixels(), lifted);
    EXPECT_TRUE(g->boxes->contains(table));
}

TEST_F(EditPanelFixture, AKioskWithAPartTimerIsNotResold) {
    Game* g = start(kMoreObjects);
    ASSERT_NE(g, nullptr);
    Box* kiosk = pickUp(kKiosk);
    ASSERT_NE(kiosk, nullptr);
    // Set after the pick-up, so the refusal comes from the resell button and not from lifting the
    // kiosk.
    kiosk->state = kKioskApplied;

    press(edit_test::kResell);

    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_TRUE(shown(g->alertView));
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Re-sale");
    EXPECT_EQ(g->alertViewParts.messageLabel->string(),
              "Unable to sell vending machine\nwhen part-time job is in progress");
    EXPECT_FALSE(shown(g->editPanel));
    // The refused kiosk is drawn in the order of its own cell again: (0 + 2) * 10 + 100 = 120.
    EXPECT_EQ(kiosk->sprite->zOrder(), static_cast<int>((kKiosk.x + kKiosk.y) * 10 + 100));
    EXPECT_TRUE(g->boxes->contains(kiosk));
}

}  // namespace
