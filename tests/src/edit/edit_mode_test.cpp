// Edit mode on the played shop: what entering does to the floor and the figures, where the
// cook's batch goes, which object a touch picks up, what leaving puts back, and the hint
// bar's done button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using engine::Point;

// The played shop's objects, in the order of its records.
constexpr int kOven = 0;           // (5, 0)
constexpr int kCoffeeMachine = 1;  // (4, 0)
constexpr int kCounterA = 2;       // (3, 0)
constexpr int kCounterB = 3;       // (2, 0)
constexpr int kChair = 4;          // (2, 2)
// Index 5 is skipped because no test here names that object.
constexpr int kTable = 6;          // (2, 3)
constexpr int kOtherTable = 7;     // (3, 3)

// Both ids have to exist in the loaded food data, since price() dereferences the lookup without a
// null check.
constexpr int kCake = 10003;
constexpr int kDrink = 2;
// One hired server, beside the cook the played shop already has.
constexpr const char* kServerHired = "character=1:2;";

// Returns the live object in the shop's list, so writes through it change the running game. The
// index constants hold only while the list keeps its order; decorations the tests add go on the
// end and shift nothing.
Box& box(Game* g, int index) {
    return *g->boxes->at(static_cast<size_t>(index));
}

// Expected payments are read from the game's own food data, so the tests state which food is paid
// for and not a fixed amount.
int price(Game* g, int food) {
    return g->foodForId(food)->price;
}

class EditModeTest : public testkit::ShopFixture {
  protected:
    // The random script is set through a static call and is not tied to one game, so it is cleared
    // here before the fixture goes down. Several tests also call this by hand, followed by SetUp,
    // to get a fresh shop inside a loop.
    void TearDown() override {
        engine::Random::clearScript();
        ShopFixture::TearDown();
    }

    // The played shop with a server, no guest ever coming in (every draw is 1).
    Game* start(const std::string& extra = kServerHired, int width = 960, int height = 640) {
        // The script is set before the shop starts, so draws made while starting are scripted too.
        engine::Random::script(std::vector<long>(2000, 1));
        Game* g = startPlayedShop(extra, "en", width, height);
        // With the main timer off, stepSeconds can run the slides and fades without the shop's own
        // tick changing the states a test has set. A failed start gives null, which is passed on
        // for the caller's ASSERT_NE to catch.
        if (g) g->unschedule(&Game::mainTimer);
        return g;
    }

    // A guest standing on the map with the pictures a guest carries.
    static engine::RefPtr<Avatar> guestOnMap(Game* g) {
        // Builds the guest by hand, with the body under the map layer and the face under the body,
        // so a test can check that entering detaches the one and strips the other. The caller
        // keeps the returned reference, because entering empties the guest list.
        auto guest = engine::makeRef<Avatar>();
        engine::RefPtr<engine::Sprite> body = engine::Sprite::create();
        g->mapLayer->addChild(body.get(), 150);
        guest->bodySprite = body.get();
        engine::RefPtr<engine::Sprite> face = engine::Sprite::create();
        body->addChild(face.get());
        guest->faceSprite = face.get();
        guest->state = kGuestWaitingForFood;
        g->guests->append(guest.get());
        return guest;
    }

    // The buttons that are hidden on entering and shown again on leaving without condition. The
    // notice and news buttons are left out, since their return depends on noticeNum and on the
    // news list. The casts give the initializer list a single element type.
    static std::vector<engine::Node*> hud(Game* g) {
        std::vector<engine::Node*> nodes(std::begin(g->menuButtons), std::end(g->menuButtons));
        for (engine::Node* n : {static_cast<engine::Node*>(g->lottoButton),
                                static_cast<engine::Node*>(g->menuToggleButton),
                                static_cast<engine::Node*>(g->friendListButton),
                                static_cast<engine::Node*>(g->questButton),
                                static_cast<engine::Node*>(g->contestButton)})
            nodes.push_back(n);
        return nodes;
    }
};

// --- Entering ---

struct EnterCase {
    // Becomes the last part of the gtest name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    // Runs on the started shop before the coins are noted, so whatever it does to them does not
    // count as payment.
    std::function<void(Game*)> set;
    std::function<int(Game*)> paid;  // coins the entry pays
    // Checks that belong to this case alone; the tables, the chair and the second entry are
    // checked in the test body for each case.
    std::function<void(Game*)> expect;
};

class EnterTest : public EditModeTest, public ::testing::WithParamInterface<EnterCase> {};

// Each case puts the floor into one state, enters once and compares the coins gained with the
// case's own sum. Both tables and the chair must end free whatever the case touched, so a case
// that sets only a machine still guards the tables.
TEST_P(EnterTest, EnteringPaysOnlyForFoodStillOwedAndClearsTheFloor) {
    const EnterCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->servers->count(), 1u);
    c.set(g);
    const int before = g->coin;
    g->editMode = 1;
    g->startEditMode();
    EXPECT_EQ(g->coin - before, c.paid(g));
    c.expect(g);
    for (int i : {kTable, kOtherTable}) {
        EXPECT_EQ(box(g, i).state, kTableFree);
        EXPECT_EQ(box(g, i).food, 0);
        // A table may have no food picture at all, as when nothing was ever served on it, so the
        // picture is checked only if there is one.
        if (box(g, i).foodSprite) {
            EXPECT_FALSE(box(g, i).foodSprite->isVisible());
        }
    }
    EXPECT_EQ(box(g, kChair).state, kChairFree);

    // A second entry repeats the steps, with nothing left to pay.
    const int once = g->coin;
    // Picking up an object runs the entering steps again in the middle of a session, so they must
    // be repeatable. If the first entry left a food id or an eating state behind, the same meal
    // would be paid for twice.
    g->startEditMode();
    EXPECT_EQ(g->coin, once);
}

// For the cases in which entering must leave the coins as they were.
const auto nothing = [](Game*) { return 0; };
// Adds no checks of its own; it compares nothing, and the case rests on what the test body checks.
const auto unchanged = [](Game*) {};

INSTANTIATE_TEST_SUITE_P(
    Floor, EnterTest,
    ::testing::Values(EnterCase{"ServerCarryingIsPaidFor",
                                [](Game* g) {
                                    // A server in the carrying state holds food that is still
                                    // owed, so the entry pays the price of kCake once and then
                                    // clears both the state and the food id. Clearing the id is
                                    // what keeps the second entry from paying.
                                    Avatar& s = *g->servers->at(0);
                                    s.state = kServerCarrying;
                                    s.carriedFood = kCake;
                                },
                                [](Game* g) { return price(g, kCake); },
                                [](Game* g) {
                                    EXPECT_EQ(g->servers->at(0)->state, kServerIdle);
                                    EXPECT_EQ(g->servers->at(0)->carriedFood, 0);
                                }},
                      EnterCase{"ServerFetchingIsNotPaidFor",
                                [](Game* g) {
                                    // The same food id as in the carrying case, but another state.
                                    // The payment has to follow the state, and a test of
                                    // carriedFood alone would pay here by mistake.
                                    Avatar& s = *g->servers->at(0);
                                    s.state = kServerFetching;
                                    s.carriedFood = kCake;
                                },
                                nothing, unchanged},
                      EnterCase{"TableEatingIsPaidFor",
                                [](Game* g) {
                                    // The guest is still eating and has not paid, so the price of
                                    // the drink is due. The picture is made visible first, so that
                                    // the check for a hidden picture in the test body has
                                    // something to prove.
                                    box(g, kTable).state = kTableEating;
                                    box(g, kTable).food = kDrink;
                                    box(g, kTable).foodSprite->setVisible(true);
                                },
                                [](Game* g) { return price(g, kDrink); }, unchanged},
                      // Its guest paid when leaving; paying again would mint coins on every entry.
                      EnterCase{"DirtyTableIsOnlyFreed",
                                [](Game* g) {
                                    box(g, kTable).state = kTableDirty;
                                    box(g, kTable).food = kDrink;
                                    box(g, kTable).foodSprite->setVisible(true);
                                },
                                nothing, unchanged},
                      EnterCase{"TableEatingWithoutFood",
                                [](Game* g) { box(g, kOtherTable).state = kTableEating; }, nothing,
                                unchanged},
                      EnterCase{"MachinesWaitingForTheCookGoBack",
                                [](Game* g) {
                                    // The two waiting states go back to different places: an
                                    // ordered machine to idle, one being collected from to done,
                                    // so its finished food is not lost. The opacities 120 and 90
                                    // are below full so that the return to 255 shows.
                                    box(g, kOven).state = kMachineOrdered;
                                    box(g, kOven).sprite->setOpacity(120);
                                    box(g, kCoffeeMachine).state = kMachineCollecting;
                                    box(g, kCoffeeMachine).sprite->setOpacity(90);
                                },
                                nothing,
                                [](Game* g) {
                                    EXPECT_EQ(box(g, kOven).state, kMachineIdle);
                                    EXPECT_EQ(box(g, kCoffeeMachine).state, kMachineDone);
                                    EXPECT_EQ(box(g, kOven).sprite->opacity(), 255);
                                    EXPECT_EQ(box(g, kCoffeeMachine).sprite->opacity(), 255);
                                }},
                      EnterCase{"OtherMachineStatesAreKept",
                                [](Game* g) {
                                    // States that do not wait on the cook carry the player's
                                    // progress, so entering must leave them alone.
                                    box(g, kOven).state = kMachineCooking;
                                    box(g, kCoffeeMachine).state = kMachineSpoiled;
                                    box(g, kCounterA).state = kCounterStocked;
                                },
                                nothing,
                                [](Game* g) {
                                    EXPECT_EQ(box(g, kOven).state, kMachineCooking);
                                    EXPECT_EQ(box(g, kCoffeeMachine).state, kMachineSpoiled);
                                    EXPECT_EQ(box(g, kCounterA).state, kCounterStocked);
                                }},
                      EnterCase{"SeatedChairIsFreed",
                                [](Game* g) { box(g, kChair).state = kChairSeated; }, nothing,
                                unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditModeTest, EnteringHidesTheHudSlidesTheBarsAndStandsTheStaffHiddenOnTheirCells) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Avatar> guest = guestOnMap(g);
    // This reference keeps the body sprite alive after the guest is taken off the map, so its
    // parent and child count can still be read afterwards.
    engine::RefPtr<engine::Sprite> guestBody(guest->bodySprite);
    Avatar& server = *g->servers->at(0);
    server.state = kServerCarrying;
    server.carriedFood = kCake;
    // The path, the errand list and the tray are filled first; otherwise the checks that entering
    // clears them would pass on a server that had nothing to clear.
    server.path = {Point(1, 1), Point(2, 1)};
    server.todo.append(&box(g, kCounterA));
    server.traySprite->setVisible(true);
    // Out of the finder's way, so its answer stays the same.
    server.cell = Point(5, 5);
    guest->cell = Point(5, 5);
    // Asked before entering, because the server's own cell could influence the answer once it has
    // been moved. The entry is expected to pick the same cell.
    const Point standing = g->bestServerLocationFind();

    g->editMode = 1;
    g->startEditMode();

    for (engine::Node* n : hud(g)) EXPECT_FALSE(n->isVisible());
    EXPECT_FALSE(g->noticeButton->isVisible());
    EXPECT_FALSE(g->newsButton->isVisible());
    EXPECT_TRUE(g->guests->empty());
    EXPECT_EQ(guestBody->parent(), nullptr);
    EXPECT_EQ(guestBody->childCount(), 0u);

    EXPECT_EQ(server.cell, standing);
    ASSERT_NE(server.bodySprite, nullptr);
    EXPECT_EQ(server.bodySprite->parent(), g->mapLayer);
    // Drawing order grows with the cell's coordinate sum, so figures further to the front cover
    // those behind: a server on (2, 3) gets (2 + 3) * 10 + 100 = 150.
    EXPECT_EQ(server.bodySprite->zOrder(),
              static_cast<int>((server.cell.x + server.cell.y) * 10 + 100));
    // The server is put on the map but kept invisible. Leaving only has to show it again, unless
    // its cell was built over.
    EXPECT_FALSE(server.bodySprite->isVisible());
    EXPECT_FALSE(server.traySprite->isVisible());
    EXPECT_TRUE(server.todo.empty());
    EXPECT_TRUE(server.path.empty());
    EXPECT_EQ(server.state, kServerIdle);

    Avatar& cook = *g->chef;
    EXPECT_FALSE(cook.bodySprite->isVisible());
    EXPECT_FALSE(cook.chefSprite->isVisible());
    EXPECT_FALSE(cook.isBusy);
    EXPECT_EQ(cook.state, 0);

    // Long enough for the slides to finish, so the positions below are resting places and not
    // points on the way. The two top layers rest with their y at the window's full height.
    stepSeconds(0.35);
    EXPECT_EQ(g->editTextBar->position(),
              Point(static_cast<float>(g->winWidth / 2), 50 * g->fontScale));
    EXPECT_EQ(g->topMoneyLayer->position().y, static_cast<float>(g->winHeight));
    EXPECT_EQ(g->topLevelLayer->position().y, static_cast<float>(g->winHeight));
}

// On this screen the bar's height is a plain 30, not 50 times the font scale as on the larger one.
TEST_F(EditModeTest, TheHintBarComesUpTo30OnASmallScreen) {
    Game* g = start(kServerHired, 480, 320);
    ASSERT_NE(g, nullptr);
    g->editMode = 1;
    g->startEditMode();
    stepSeconds(0.35);
    EXPECT_EQ(g->editTextBar->position(), Point(static_cast<float>(g->winWidth / 2), 30));
}

TEST_F(EditModeTest, InAFriendsShopEnteringChangesNothing) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<Avatar> guest = guestOnMap(g);
    // The table and the server are set up to owe money, and a guest stands on the map, so that
    // skipped steps would show: in one's own shop the same floor would pay twice and be emptied.
    box(g, kTable).state = kTableEating;
    box(g, kTable).food = kDrink;
    g->servers->at(0)->state = kServerCarrying;
    g->servers->at(0)->carriedFood = kCake;
    // Set after the start, so the shop is loaded as one's own and only the entry sees the flag.
    g->isFriendCafe = true;
    const int coins = g->coin;

    g->editMode = 1;
    g->startEditMode();

    EXPECT_EQ(g->coin, coins);
    EXPECT_EQ(g->guests->count(), 1u);
    EXPECT_EQ(box(g, kTable).state, kTableEating);
    EXPECT_EQ(g->servers->at(0)->carriedFood, kCake);
    for (engine::Node* n : hud(g)) EXPECT_TRUE(n->isVisible());
}

// --- The cook's batch ---

struct BatchCase {
    const char* name;
    std::function<void(Game*)> set;
    int counter;  // the one that takes the batch, -1 none
    // Servings on the counter after the batch of 6 has been added. Read only for the counter that
    // takes the batch, so the value means nothing when counter is -1.
    int stockAfter;
};

class CookBatchTest : public EditModeTest, public ::testing::WithParamInterface<BatchCase> {};

// Gives the cook a batch of six cakes, enters edit mode and looks at both counters. The one named
// by the case must hold the batch, and the other must be as it was; in each case the cook ends
// empty-handed and idle, even when the batch is dropped.
TEST_P(CookBatchTest, TheCooksBatchGoesOutOnACounterThatCanTakeIt) {
    const BatchCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    c.set(g);
    Avatar& cook = *g->chef;
    cook.carriedFood = kCake;
    cook.carriedStock = 6;
    cook.state = 3;
    cook.isBusy = true;
    // Where the cook was walking plays no part.
    cook.target = &box(g, kCounterB);
    // Food and stock of each counter before entering, in the order A, B. The loop below reads it
    // with k, so both loops must go through the counters in the same order.
    std::vector<std::pair<int, int>> before;
    for (int i : {kCounterA, kCounterB}) before.emplace_back(box(g, i).food, box(g, i).stock);

    g->editMode = 1;
    g->startEditMode();

    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? kCounterA : kCounterB;
        const Box& counter = box(g, i);
        if (i == c.counter) {
            EXPECT_EQ(counter.food, kCake) << i;
            EXPECT_EQ(counter.stock, c.stockAfter) << i;
            EXPECT_EQ(counter.name, g->foodForId(kCake)->name);
            ASSERT_NE(counter.foodSprite, nullptr);
            EXPECT_TRUE(counter.foodSprite->isVisible());
            // The picture's file is checked only for a stock of exactly 6; the case that ends on
            // 10 checks just that the picture is visible.
            if (c.stockAfter == 6) {
                EXPECT_EQ(counter.foodSprite->texture()->key(),
                          g->writeablePath + "/cake/3_cake_2.png");
            }
        } else {
            EXPECT_EQ(std::make_pair(counter.food, counter.stock), before[k]) << i;
        }
    }
    EXPECT_EQ(cook.carriedFood, 0);
    EXPECT_EQ(cook.carriedStock, 0);
    EXPECT_EQ(cook.state, 0);
    EXPECT_FALSE(cook.isBusy);
    EXPECT_TRUE(cook.todo.empty());
    EXPECT_FALSE(cook.traySprite->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Counters, CookBatchTest,
                         ::testing::Values(BatchCase{"SameFoodCounterGetsTheServings",
                                                     [](Game* g) {
                                                         // Counter A holds another food and cannot take cake.
                                                         // Counter B has 4 cakes already, so 4 + 6 = 10.
                                                         box(g, kCounterA).food = kDrink;
                                                         box(g, kCounterA).stock = 3;
                                                         box(g, kCounterB).food = kCake;
                                                         box(g, kCounterB).stock = 4;
                                                     },
                                                     kCounterB, 10},
                                           BatchCase{"FirstEmptyCounterOtherwise",
                                                     [](Game* g) {
                                                         // With both counters empty the earlier one in the
                                                         // list takes the batch, so A ends with 0 + 6 = 6 and
                                                         // B stays empty.
                                                         box(g, kCounterA).food = 0;
                                                         box(g, kCounterA).stock = 0;
                                                         box(g, kCounterB).food = 0;
                                                         box(g, kCounterB).stock = 0;
                                                     },
                                                     kCounterA, 6},
                                           BatchCase{"NoCounterDropsIt",
                                                     [](Game* g) {
                                                         // Both counters hold food other than cake, so there
                                                         // is neither a match nor an empty place. The batch
                                                         // is lost and the counters keep their 3 and 1
                                                         // servings.
                                                         box(g, kCounterA).food = kDrink;
                                                         box(g, kCounterA).stock = 3;
                                                         box(g, kCounterB).food = kDrink + 1;
                                                         box(g, kCounterB).stock = 1;
                                                     },
                                                     -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Picking up ---

// A touch at an offset from the picture of one object.
struct PickCase {
    const char* name;
    int kind;
    // In pixels from the picture's own position, with positive y upwards.
    Point offset;
    bool hit;
};

class PickTest : public EditModeTest, public ::testing::WithParamInterface<PickCase> {
  protected:
    // The first object of the kind, or a decoration of that kind added on (1, 3), 80 high.
    Box* objectOfKind(Game* g, int kind) {
        // The returned pointer is not owning. A new decoration outlives this method because the
        // object list and the map layer keep hold of it and its picture.
        for (Box* b : *g->boxes)
            if (b->kind == kind) return b;
        auto deco = engine::makeRef<Box>();
        deco->kind = kind;
        deco->cell = kind == kBoxWallDeco ? Point(0, 3) : Point(1, 3);
        engine::RefPtr<engine::Sprite> picture = engine::Sprite::create();
        // The height of 80 is what the decoration cases build on: their vertical reach is half of
        // it, 40 pixels.
        picture->setContentSize(engine::Size(60, 80));
        picture->setPositionInPixels(g->getPositionFromPath(deco->cell, 80));
        g->mapLayer->addChild(picture.get(), 150);
        deco->sprite = picture.get();
        g->boxes->append(deco.get());
        return deco.get();
    }
};

TEST_P(PickTest, ATouchPicksAnObjectWithinItsKindsReach) {
    const PickCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->editMode = 1;
    Box* target = objectOfKind(g, c.kind);
    // Alone on the floor, so no other object is in reach.
    for (Box* b : *g->boxes)
        if (b != target) b->sprite->setPositionInPixels(Point(0, 0));
    // Taken from the target's picture, which was not moved, so the offsets of the cases are
    // measured from where the shop really placed the object.
    const Point at = target->sprite->positionInPixels();

    g->startEditModeFromTouchPoint(at + c.offset);

    // On a miss nothing may be held and the panel must stay hidden; on a hit both change together.
    EXPECT_EQ(g->editBox.get(), c.hit ? target : nullptr);
    EXPECT_EQ(g->editPanel->isVisible(), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, PickTest,
    ::testing::Values(PickCase{"OvenInside", kBoxOven, Point(29, -49), true},
                      PickCase{"OvenTooFarUp", kBoxOven, Point(0, 50), false},
                      PickCase{"CoffeeMachineTooFarAside", kBoxCoffeeMachine, Point(-30, 0), false},
                      PickCase{"CounterInside", kBoxCounter, Point(-29, 29), true},
                      PickCase{"CounterTooFarUp", kBoxCounter, Point(0, 30), false},
                      PickCase{"TableTooFarAside", kBoxTable, Point(30, 0), false},
                      PickCase{"ChairInside", kBoxChair, Point(0, -29), true},
                      PickCase{"FloorDecoWithinHalfItsHeight", kBoxFloorDeco, Point(0, 39), true},
                      PickCase{"FloorDecoAtHalfItsHeight", kBoxFloorDeco, Point(0, -40), false},
                      PickCase{"WallDecoWithinHalfItsHeight", kBoxWallDeco, Point(29, -39), true},
                      PickCase{"WallDecoTooFarAside", kBoxWallDeco, Point(30, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditModeTest, OfOverlappingObjectsTheOneInFrontIsPickedAndTheEarlierOnATie) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->editMode = 1;
    const Point p(400, 400);
    for (Box* b : *g->boxes) b->sprite->setPositionInPixels(Point(0, 0));
    // The tables (2, 3) and (3, 3) and the chair (2, 2) under one point.
    for (int i : {kChair, kTable, kOtherTable}) box(g, i).sprite->setPositionInPixels(p);
    g->startEditModeFromTouchPoint(p);
    EXPECT_EQ(g->editBox.get(), &box(g, kOtherTable));

    // The first pick is undone by hand, so the second touch starts with nothing held and the panel
    // hidden. The front table is then moved out of reach to leave only the tied pair.
    g->editPanel->setVisible(false);
    g->editBox = nullptr;
    box(g, kOtherTable).sprite->setPositionInPixels(Point(0, 0));
    box(g, kChair).cell = Point(3, 2);  // the same sum as the table (2, 3), later in the list
    g->startEditModeFromTouchPoint(p);
    // Chair and table now both have the sum 5. The chair is at index 4 and the table at index 6,
    // so the chair wins as the earlier one.
    EXPECT_EQ(g->editBox.get(), &box(g, kChair));
}

TEST_F(EditModeTest, APickUpLiftsTheObjectShowsThePanelAndTheMarkerAndEntersEditMode) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    Box& chair = box(g, kChair);
    chair.direction = 4;
    g->editMode = 1;
    // Values the pick-up cannot leave behind by accident, so the checks below prove that it writes
    // the cell and the placeable flag itself.
    g->editX = g->editY = -1;
    g->isEditPlaceable = false;
    box(g, kTable).state = kTableDirty;
    const Point at = chair.sprite->positionInPixels();

    g->startEditModeFromTouchPoint(at + Point(5, 5));

    ASSERT_EQ(g->editBox.get(), &chair);
    EXPECT_EQ(g->editX, 2);
    EXPECT_EQ(g->editY, 2);
    EXPECT_EQ(g->editStartDir, 4);
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(g->editMode, EditMode::moving);
    // The chair's cell (2, 2) has equal coordinates, so it lies straight below the map's origin
    // with no sideways shift. Each step of the coordinate sum is 30 pixels down, which makes 4 *
    // 30 = 120.
    const float cellX = static_cast<float>(g->mapOriginX);
    const float cellY = static_cast<float>(g->mapOriginY - 4 * 30);
    const float h = chair.sprite->contentSizeInPixels().height;
    EXPECT_EQ(chair.sprite->positionInPixels(), Point(cellX, cellY + h / 2 - 50));
    // A cell's normal order is its sum times 10 plus 100, for instance 200 on (5, 5), so 499 lifts
    // the held object above the figures around it.
    EXPECT_EQ(chair.sprite->zOrder(), 499);
    ASSERT_NE(chair.infoSprite, nullptr);
    const float back = chair.infoSprite->contentSizeInPixels().height;
    EXPECT_EQ(chair.infoSprite->positionInPixels(), Point(cellX, cellY + back / 2 - 44));
    EXPECT_EQ(chair.infoSprite->zOrder(), 499);
    EXPECT_TRUE(g->editPanel->isVisible());
    // The panel is centred on the lifted picture, not on the cell, so it has to be placed after
    // the picture has been moved.
    EXPECT_EQ(g->editPanel->positionInPixels(), chair.sprite->positionInPixels());
    const EditPanelParts& parts = g->editPanelParts;
    for (engine::Node* b : {static_cast<engine::Node*>(parts.rotateButton),
                            static_cast<engine::Node*>(parts.resellButton),
                            static_cast<engine::Node*>(parts.storeButton)})
        EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(g->editCursor->isVisible());
    EXPECT_EQ(g->editCursor->positionInPixels(), Point(cellX, cellY - 38));
    // Entering ran again: the dirty table is free.
    EXPECT_EQ(box(g, kTable).state, kTableFree);
}

TEST_F(EditModeTest, AMissChangesNothing) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->editMode = 1;
    box(g, kTable).state = kTableDirty;
    // Far from the objects on the floor, so nothing is in reach. The dirty table shows that the
    // entering steps did not run: a pick-up would have freed it.
    g->startEditModeFromTouchPoint(Point(-500, -500));
    EXPECT_EQ(g->editBox.get(), nullptr);
    EXPECT_FALSE(g->editPanel->isVisible());
    EXPECT_FALSE(g->editCursor->isVisible());
    EXPECT_EQ(box(g, kTable).state, kTableDirty);
}

TEST_F(EditModeTest, AWallDecorationShowsItsRotateButtonOnlyInTheCorner) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // One cell in the corner and one along each wall. The three rounds share one shop, so each has
    // to hide the panel first and take its decoration away again at the end.
    for (Point cell : {Point(0, 0), Point(0, 3), Point(2, 0)}) {
        g->editMode = 1;
        g->editPanel->setVisible(false);
        auto deco = engine::makeRef<Box>();
        deco->kind = kBoxWallDeco;
        deco->cell = cell;
        engine::RefPtr<engine::Sprite> picture = engine::Sprite::create();
        picture->setContentSize(engine::Size(60, 80));
        // Well away from the shop's own objects, so the touch can find only this decoration.
        picture->setPositionInPixels(Point(2000, 2000));
        g->mapLayer->addChild(picture.get(), 150);
        deco->sprite = picture.get();
        g->boxes->append(deco.get());
        g->startEditModeFromTouchPoint(Point(2000, 2000));
        ASSERT_EQ(g->editBox.get(), deco.get());
        EXPECT_EQ(g->editPanelParts.rotateButton->isVisible(), cell == Point(0, 0))
            << cell.x << "," << cell.y;
        // The next round touches the same point. A decoration left in the list would still be in
        // reach there and could be picked in place of the new one.
        deco->sprite->removeFromParent(true);
        g->boxes->remove(deco.get());
    }
}

// --- Leaving ---

struct ScreenCase {
    int width;
    int height;
    // 0 means that this screen's value is not checked. Otherwise the money bar must start that far
    // under the top, so 114 with a window height of 640 puts it at 526.
    int drop;  // below the window's top, when the layout tests fix it
};

class LeaveBarsTest : public EditModeTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LeaveBarsTest, TheTopBarsGoBackWhereTheStartPlacedThem) {
    const ScreenCase& c = GetParam();
    Game* g = start(kServerHired, c.width, c.height);
    ASSERT_NE(g, nullptr);
    // Noted before entering, so the test holds for any layout: the bars have to return to these
    // points whatever the start computed for the screen.
    const Point money = g->topMoneyLayer->position();
    const Point level = g->topLevelLayer->position();
    g->editMode = 1;
    g->startEditMode();
    stepSeconds(0.35);
    g->endEditMode();
    stepSeconds(0.15);
    // Still on the way.
    EXPECT_LT(g->topMoneyLayer->position().y, static_cast<float>(g->winHeight));
    // Strictly between the two resting places after 0.15 seconds, which proves that the bar slides
    // and does not jump. Another 0.2 seconds brings it to rest.
    EXPECT_GT(g->topMoneyLayer->position().y, money.y);
    stepSeconds(0.2);
    EXPECT_EQ(g->topMoneyLayer->position(), money);
    EXPECT_EQ(g->topLevelLayer->position(), level);
    if (c.drop > 0) {
        EXPECT_EQ(money.y, static_cast<float>(g->winHeight - c.drop));
    }
    // A negative y puts the hint bar below the window's lower edge, on the small screens as well
    // as the large.
    EXPECT_EQ(g->editTextBar->position(),
              Point(static_cast<float>(g->winWidth / 2), -60 * g->fontScale));
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaveBarsTest,
                         ::testing::Values(ScreenCase{480, 320, 0}, ScreenCase{800, 480, 0},
                                           ScreenCase{960, 640, 114}, ScreenCase{1024, 600, 0},
                                           ScreenCase{1136, 640, 114}, ScreenCase{1280, 720, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(EditModeTest, LeavingBringsBackTheHudTheNoticeOnlyWithNoticesAndTheNewsFadingIn) {
    for (int notices : {0, 2}) {
        for (bool news : {false, true}) {
            SCOPED_TRACE(std::to_string(notices) + (news ? " with news" : " without news"));
            // Each of the four combinations gets its own shop, so a button shown in one round
            // cannot pass for a result of the next.
            Game* g = start();
            ASSERT_NE(g, nullptr);
            g->noticeNum = notices;
            // News that came with the loaded shop would make the button appear in the rounds meant
            // to have none.
            g->newsList->removeAll();
            if (news) g->newsList->append(engine::makeRef<News>(1, 0, 7, "", "Mina", 1, 0).get());
            g->editMode = 1;
            g->startEditMode();
            g->endEditMode();
            for (engine::Node* n : hud(g)) EXPECT_TRUE(n->isVisible());
            EXPECT_EQ(g->noticeButton->isVisible(), notices > 0);
            EXPECT_EQ(g->newsButton->isVisible(), news);
            if (news) {
                // The button is visible at once but fully transparent. It is partway after 0.25
                // seconds and opaque by 0.55, so visibility alone would not show that the fade
                // runs.
                EXPECT_EQ(g->newsButton->opacity(), 0);
                stepSeconds(0.25);
                EXPECT_GT(g->newsButton->opacity(), 0);
                EXPECT_LT(g->newsButton->opacity(), 255);
                stepSeconds(0.3);
                EXPECT_EQ(g->newsButton->opacity(), 255);
            }
            EXPECT_EQ(g->editMode, EditMode::off);
            // The order matters: gtest calls TearDown once more after the body, so each round has
            // to end on a SetUp for that last call to have a fixture to take down.
            TearDown();
            SetUp();
        }
    }
}

TEST_F(EditModeTest, LeavingMovesOnlyTheStaffStandingOnANowTakenCellAndSaves) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "free");
        Game* g = start();
        ASSERT_NE(g, nullptr);
        g->editMode = 1;
        g->startEditMode();
        Avatar& server = *g->servers->at(0);
        Avatar& cook = *g->chef;
        // Where each stood when entering; an object was put there meanwhile.
        const Point serverCell(1, 4);
        const Point cookCell(4, 4);
        // Written after entering, because the entry gives the staff cells of its own and would
        // overwrite these.
        server.cell = serverCell;
        cook.cell = cookCell;
        if (taken) {
            // The map is one flat array with 16 entries for each x, so (1, 4) is entry 20 and (4,
            // 4) is entry 68. A nonzero entry marks the cell as taken.
            g->objectMap[1 * 16 + 4] = 1;
            g->objectMap[4 * 16 + 4] = 1;
        }
        // Asked after the cells are marked and before leaving, so the finders see the same floor
        // as endEditMode will.
        const Point serverFree = g->bestServerLocationFind();
        const Point cookFree = g->bestChefLocationFind();
        // Drops the calls made while starting and entering, so the list read below holds only what
        // leaving sent.
        java.clear();

        g->endEditMode();

        EXPECT_TRUE(server.bodySprite->isVisible());
        EXPECT_TRUE(server.hairSprite->isVisible());
        EXPECT_TRUE(cook.chefSprite->isVisible());
        if (taken) {
            EXPECT_EQ(server.cell, serverFree);
            EXPECT_NE(server.cell, serverCell);
            EXPECT_EQ(server.bodySprite->zOrder(),
                      static_cast<int>((server.cell.x + server.cell.y) * 10 + 100));
            EXPECT_EQ(cook.cell, cookFree);
            EXPECT_EQ(cook.chefSprite->position(), g->getPositionFromPath(cook.cell));
            EXPECT_EQ(cook.chefSprite->zOrder(),
                      static_cast<int>((cook.cell.x + cook.cell.y) * 10 + 100));
        } else {
            EXPECT_EQ(server.cell, serverCell);
            EXPECT_EQ(cook.cell, cookCell);
        }
        // The cook is drawn with two sprites that must stay together, whether or not he was moved.
        EXPECT_EQ(cook.chefSprite->position(), cook.bodySprite->position());
        EXPECT_EQ(g->editMode, EditMode::off);
        const std::vector<std::string> methods = java.methods();
        EXPECT_NE(std::find(methods.begin(), methods.end(), "setData"), methods.end());
        // Leaving by itself saves but does not sync; the sync comes from the done button's
        // callback.
        EXPECT_EQ(std::find(methods.begin(), methods.end(), "syncData"), methods.end());
        TearDown();
        SetUp();
    }
}

// --- The done button ---

TEST_F(EditModeTest, TheDoneButton) {
    // The callback is stopped by a running tutorial, by a tag other than 0 or by an object still
    // on the panel. The first three cases each set one of these, and the last sets none, so only
    // that one may leave edit mode.
    struct Case {
        const char* name;
        int tutorialStep;
        bool panelShown;
        int tag;
    };
    for (const Case& c :
         {Case{"tutorial", 5, false, 0}, Case{"other tag", 0, false, 1},
          Case{"object on the panel", 0, true, 0}, Case{"nothing on the panel", 0, false, 0}}) {
        SCOPED_TRACE(c.name);
        Game* g = start();
        ASSERT_NE(g, nullptr);
        g->isSound = true;
        g->editMode = 1;
        g->startEditMode();
        g->editPanel->setVisible(c.panelShown);
        // Set after entering, so the tutorial can affect only the callback. The panel is likewise
        // shown by hand, with no object really picked up.
        g->tutorialStep = c.tutorialStep;
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        engine::RefPtr<engine::Node> done = engine::Node::create();
        done->setTag(c.tag);

        g->editModeCallback(done.get());

        const std::vector<std::string> sounds = engine::AudioEngine::shared().effectPaths();
        // The click is played before the tag and the panel are looked at: a button with another
        // tag still sounds, and only the tutorial keeps it silent.
        EXPECT_EQ(sounds.empty(), c.tutorialStep > 0);
        if (!sounds.empty()) {
            EXPECT_EQ(sounds[0], "sound/uiclick.wav");
        }
        // At most one of the two can be true. In the tutorial and other-tag cases both are false,
        // so the game must stay in edit mode without an alert.
        const bool leaves = c.tutorialStep == 0 && c.tag == 0 && !c.panelShown;
        const bool alerts = c.tutorialStep == 0 && c.tag == 0 && c.panelShown;
        EXPECT_EQ(g->editMode, leaves ? EditMode::off : EditMode::moving);
        EXPECT_EQ(g->alertView->isVisible(), alerts);
        EXPECT_EQ(g->alertCover->isVisible(), alerts);
        if (alerts) {
            EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Item");
            EXPECT_EQ(g->alertViewParts.messageLabel->string(),
                      "Please confirm or cancle\nthe item edit.");
            EXPECT_EQ(g->alertViewParts.okButton->tag(), 0);
        }
        const std::vector<std::string> methods = java.methods();
        const bool synced = std::find(methods.begin(), methods.end(), "syncData") != methods.end();
        EXPECT_EQ(synced, leaves);
        if (leaves) {
            // The save first, then the sync.
            EXPECT_LT(std::find(methods.begin(), methods.end(), "setData"),
                      std::find(methods.begin(), methods.end(), "syncData"));
        }
        TearDown();
        SetUp();
    }
}

// --- Nothing left dangling ---

// The played shop with food on a counter, so guests come, sit and are served while edit mode
// comes and goes, and a rebuild while an object is on the panel.
TEST_F(EditModeTest, EnteringAndLeavingWhileGuestsWalkAndServersCarryLeavesNothingDangling) {
    // Calls startPlayedShop directly and not start(), because here the main timer must keep
    // running and the draws must not be scripted, or no guests would come. A second server makes
    // it likelier that someone is busy when edit mode begins.
    Game* g = startPlayedShop(std::string(kServerHired) + "character=2:2;", "en", 960, 640);
    ASSERT_NE(g, nullptr);
    box(g, kCounterA).food = kCake;
    // A large stock, so the counter can go on serving through the rounds.
    box(g, kCounterA).stock = 40;
    box(g, kCounterA).state = kCounterStocked;
    size_t guests = 0;
    bool carried = false;
    for (int round = 0; round < 6; ++round) {
        stepSeconds(7.3);
        // Added up over the rounds and checked at the end together with carried. Without guests
        // and busy servers the loop would pass while testing nothing.
        guests += g->guests->count();
        for (Avatar* server : *g->servers) carried = carried || server->state != kServerIdle;
        g->editMode = 1;
        g->startEditMode();
        EXPECT_TRUE(g->guests->empty());
        stepSeconds(0.4);
        const Point at = box(g, kTable).sprite->positionInPixels();
        g->startEditModeFromTouchPoint(at);
        stepSeconds(0.2);
        // Lets go of the table by hand, since the round never confirms or cancels the pick-up, and
        // then leaves with nothing held.
        g->editPanel->setVisible(false);
        g->editBox = nullptr;
        g->endEditMode();
    }
    EXPECT_GT(guests, 0u);
    EXPECT_TRUE(carried);
    // Gives actions and callbacks started before the last exit time to run, so one that still
    // points at a removed guest would show up here.
    stepSeconds(5);

    g->editMode = 1;
    g->startEditModeFromTouchPoint(box(g, kTable).sprite->positionInPixels());
    ASSERT_NE(g->editBox, nullptr);
    // Keeps the object alive through the rebuild, so the last check is about the game letting go
    // of it and not about the object's memory.
    const engine::RefPtr<Box> held = g->editBox;
    // Loads the shop again while the table is still on the panel. The objects are built anew, so
    // the game must not go on holding the old one.
    loadAnswer(g, testkit::playedShop());
    stepSeconds(3);
    EXPECT_EQ(g->editBox, nullptr);
}

}  // namespace
