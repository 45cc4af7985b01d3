// A guest's visit on the launched game with the placed clock and scripted draws: the walk
// in, the chair, the wait, the meal, the payment and the walk out, and each way a visit can
// go otherwise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/random.h"
#include "engine/scene/layer.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "visit_kit.h"

namespace {

using ::testing::ElementsAre;

// Follows guests through a furnished shop frame by frame and reads the shop's objects between
// waits. A test changes chairs, map, prices or counters where its case needs it, sends a guest,
// then steps until a state appears, so its waits must stand in the order of the visit. The guest's
// state runs 0 coming in, 1 at the door, 2 to the chair, 3 seated, 5 eating, 6 paid and walking to
// the door, 7 out to the street; a refused guest goes from the door to 7. The parameterised suites
// build on this fixture and vary one branch of that path.
class GuestTest : public cafe_test::VisitFixture {
  protected:
    // Both sprites must agree: picture 0 shown and picture 1 hidden. Any other combination, such
    // as both shown, counts as not open.
    static bool doorOpen(const Game* g) {
        return g->doorSprites[0]->isVisible() && !g->doorSprites[1]->isVisible();
    }
    // A guest sent in and followed until it has paid; later draws as given.
    engine::RefPtr<Avatar> visitUntilPaid(Game* g, long laterDraws = 1) {
        engine::RefPtr<Avatar> guest = sendGuest(g, laterDraws);
        if (!guest) return nullptr;
        // EXPECT is used because ASSERT can't return from a function with a result. A guest that
        // doesn't reach 6 fails the test here but is still returned, so callers only check for
        // null.
        EXPECT_GT(framesUntil([&] { return guest->state == 6; }), 0) << "the guest paid";
        return guest;
    }
};

TEST_F(GuestTest, AWholeVisitStepByStep) {
    Game* g = startFurnished();
    ASSERT_NE(g, nullptr);
    markGuestAnimations();
    ASSERT_EQ(g->chairs->count(), 2u);
    ASSERT_EQ(g->servers->count(), 1u);
    Box* counter = g->boxes->at(2);
    ASSERT_EQ(counter->kind, kBoxCounter);
    ASSERT_EQ(counter->stock, 20);
    Avatar* server = g->servers->at(0);
    const int price = g->foodForId(kCake3)->price;
    const int coins = g->coin;

    // The draws after the guest's looks are all 1: no other guest, the second chair, no gift.
    engine::RefPtr<Avatar> guest = sendGuest(g, 1);
    ASSERT_TRUE(guest);
    // The reference keeps the body alive after the shop has dropped the guest, so its parent and
    // children can still be read at the end of the test.
    engine::RefPtr<engine::Sprite> body = guest->bodySprite;
    EXPECT_EQ(guest->state, 0);
    EXPECT_EQ(guest->cell, engine::Point(1, -2));
    EXPECT_EQ(body->frameName(), "npc_1");  // toward +y
    EXPECT_EQ(guest->bottomSprite->frameName(), "npc_bottom1_1");
    EXPECT_EQ(guest->topSprite->frameName(), "npc_top1_1");
    EXPECT_EQ(guest->hairSprite->frameName(), "npc_hair1_1");
    EXPECT_FALSE(doorOpen(g));

    // Onto the door cell: the door opens.
    ASSERT_GT(framesUntil([&] { return guest->cell == kDoor; }), 0);
    EXPECT_TRUE(doorOpen(g));
    // The cell already names the door while the guest is still stepping onto it, so the door is
    // open before the visitor is counted; the count rises with state 1.
    EXPECT_EQ(g->doorTime, 0);
    EXPECT_EQ(g->guestCount, 0);

    ASSERT_GT(framesUntil([&] { return guest->state == 1; }), 0);
    EXPECT_EQ(g->guestCount, 1);
    EXPECT_FALSE(guest->isWalking);
    EXPECT_TRUE(guest->path.empty());
    // The chair is taken on the next frame.
    ASSERT_EQ(framesUntil([&] { return guest->state != 1; }), 1);
    // Chair and table with the same index belong together here. The chair's state goes 0 free, 1
    // taken by a guest on its way, 2 sat on, 3 once that guest has paid.
    Box* chair = g->chairs->at(1);
    Box* table = g->tables->at(1);
    EXPECT_EQ(guest->state, 2);
    EXPECT_EQ(chair->state, 1);
    EXPECT_EQ(guest->target, chair);
    EXPECT_EQ(guest->chair, chair);
    EXPECT_EQ(guest->table, table);
    // Stops the test on a short path, since front() and back() need elements. The path includes
    // the cell the guest stands on as well as the chair's own cell.
    ASSERT_GE(guest->path.size(), 2u);
    EXPECT_EQ(guest->path.front(), kDoor);
    EXPECT_EQ(guest->path.back(), chair->cell);
    EXPECT_EQ(g->objectMap[static_cast<int>(chair->cell.x) * 16 + static_cast<int>(chair->cell.y)],
              1);

    ASSERT_GT(framesUntil([&] { return guest->state == 3; }), 0);
    EXPECT_EQ(guest->cell, chair->cell);
    EXPECT_EQ(chair->state, 2);
    EXPECT_EQ(table->state, 1);
    // The sitting frame is put on by the next frame's step, not in the frame that sets state 3.
    stepFrames(1);
    EXPECT_EQ(body->frameName(), "npceat_1");  // the chair faces +y

    ASSERT_GT(framesUntil([&] { return server->state != 0; }), 0);
    EXPECT_EQ(server->state, 1);
    EXPECT_EQ(table->state, 2);
    EXPECT_EQ(server->target, counter);
    ASSERT_EQ(server->todo.count(), 1u);
    EXPECT_EQ(server->todo.at(0), table);

    ASSERT_GT(framesUntil([&] { return server->state == 2; }), 0);
    // The serving leaves the stock when the server has reached the counter, 20 to 19, not when it
    // sets out.
    EXPECT_EQ(counter->stock, 19);
    ASSERT_TRUE(server->traySprite->isVisible());
    EXPECT_EQ(server->traySprite->textureFile(), g->writeablePath + "/cake/3_cake_3.png");

    ASSERT_GT(framesUntil([&] { return guest->state == 5; }), 0);
    EXPECT_EQ(table->state, 3);
    EXPECT_EQ(table->food, kCake3);
    EXPECT_TRUE(table->foodSprite->isVisible());
    EXPECT_EQ(table->foodSprite->textureFile(), g->writeablePath + "/cake/3_cake_3.png");
    // Putting the plate down frees the server in the same frame in which the guest starts to eat.
    EXPECT_EQ(server->state, 0);
    EXPECT_FALSE(server->traySprite->isVisible());
    EXPECT_EQ(guest->step, 1);

    const int eating = framesUntil([&] { return guest->state == 6; });
    // Ten rounds of 0.7 s, each on whole frames.
    EXPECT_GE(eating, 139);
    // Ten rounds of 0.7 s are 7 s, or 140 frames of 0.05 s. A round that runs one frame over takes
    // 15 frames, which makes 150 for ten; one frame of slack is left at either end.
    EXPECT_LE(eating, 151);
    EXPECT_EQ(g->coin, coins + price);
    EXPECT_EQ(g->foodPoint, 61);
    // Adding half the divisor before the integer division rounds to the nearest step of 20: points
    // summing to 89 give 99 / 20 = 4, and 90 give 100 / 20 = 5.
    EXPECT_EQ(g->star, (g->decoPoint + 61 + 10) / 20);
    ASSERT_EQ(g->effectLayers->count(), 1u);
    // Held by reference because its position is read after the layer has left the map and the
    // effect list.
    engine::RefPtr<engine::Layer> coin = g->effectLayers->at(0);
    EXPECT_EQ(coin->parent(), g->mapLayer);
    EXPECT_EQ(coin->zOrder(), 500);
    const engine::Point start = coin->position();
    EXPECT_EQ(start, table->sprite->position() + engine::Point(0, 30));
    // The table stays in use after payment: state 4 keeps the food id and swaps the picture from
    // cake_3 to cake_4.
    EXPECT_EQ(table->state, 4);
    EXPECT_EQ(table->elapsed, 0);
    EXPECT_EQ(table->food, kCake3);
    EXPECT_EQ(table->foodSprite->textureFile(), g->writeablePath + "/cake/3_cake_4.png");
    EXPECT_TRUE(table->foodSprite->isVisible());
    EXPECT_EQ(chair->state, 3);
    EXPECT_TRUE(guest->faceSprite->isVisible());
    // Tag 20000 marks a face that shows a gift; the draw of 1 is odd, so this guest has none.
    EXPECT_NE(guest->faceSprite->tag(), 20000);
    EXPECT_EQ(guest->path.back(), kDoor);
    // The guest lets go of table and chair on payment, before it has walked away from them.
    EXPECT_FALSE(guest->table);
    EXPECT_FALSE(guest->chair);

    const int floating = framesUntil([&] { return coin->parent() == nullptr; });
    EXPECT_GE(floating, 10);
    // The float lasts about half a second, 10 frames of 0.05 s, with one more allowed for
    // rounding.
    EXPECT_LE(floating, 11);
    EXPECT_TRUE(g->effectLayers->empty());
    EXPECT_FLOAT_EQ(coin->position().y, start.y + 50);

    ASSERT_GT(framesUntil([&] { return guest->state == 7; }), 0);
    EXPECT_THAT(guest->path, ElementsAre(engine::Point(1, 0), engine::Point(1, -1),
                                         engine::Point(1, -2), engine::Point(1, -3)));
    EXPECT_TRUE(doorOpen(g));
    // Leaving the guest list also takes the body off the map and strips its children. The guest's
    // last cell can still be read because the test holds a reference.
    ASSERT_GT(framesUntil([&] { return g->guests->empty(); }), 0);
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_EQ(body->childCount(), 0u);
    EXPECT_EQ(guest->cell, engine::Point(1, -3));
}

// Measures one step in two parts: up to the change of drawing order, then up to the change of
// cell. The two counts add up because the second wait starts where the first ended.
TEST_F(GuestTest, StepsTakeFifteenFramesAndTurnTheDrawingOrderHalfWay) {
    Game* g = startFurnished();
    engine::RefPtr<Avatar> guest = sendGuest(g);
    ASSERT_TRUE(guest);
    engine::Sprite* body = guest->bodySprite;
    // Entering (1, -2) from the street: the body keeps its order for the first half.
    const int before = body->zOrder();
    const int half = framesUntil([&] { return body->zOrder() != before; });
    // The order follows from the cell as (x + y) * 10 + 100, so (1, -2) gives 90.
    EXPECT_EQ(body->zOrder(), static_cast<int>((1 + -2) * 10 + 100));
    const int whole = framesUntil([&] { return guest->cell != engine::Point(1, -2); });
    // 0.5 / 0.7 s a step, on whole frames of 0.05 s.
    EXPECT_GE(half, 7);
    // Half a step is about 0.357 s, or 7.1 frames, so it ends on the eighth; a whole step is about
    // 0.714 s, or 14.3 frames, and ends on the fifteenth.
    EXPECT_LE(half, 8);
    EXPECT_GE(half + whole, 15);
    EXPECT_LE(half + whole, 16);
    EXPECT_EQ(guest->cell, engine::Point(1, -1));
    // The cell runs one step ahead of the body: when the body arrives at (1, -2), the cell already
    // names (1, -1), the next one to walk to.
    EXPECT_EQ(body->position(),
              g->getPositionFromPath(engine::Point(1, -2),
                                     static_cast<int>(body->contentSizeInPixels().height)));
}

TEST_F(GuestTest, TheDoorOpensUnderTheGuestAndClosesOnTheThirdSecondAfter) {
    Game* g = startFurnished();
    engine::RefPtr<Avatar> guest = sendGuest(g);
    ASSERT_TRUE(guest);
    ASSERT_GT(framesUntil([&] { return doorOpen(g); }), 0);
    EXPECT_EQ(guest->cell, kDoor);
    const int open = framesUntil([&] { return !doorOpen(g); });
    EXPECT_GT(open, 40);
    // The door counts whole seconds but opens somewhere inside one, so its third tick comes more
    // than 2 s and at most 3 s later: 41 to 60 frames.
    EXPECT_LE(open, 60);
    EXPECT_EQ(g->doorTime, 3);
}

// --- Leaving unhappy at the door ---

struct UnhappyCase {
    // Becomes part of the test's name, so it must be unique in its suite and made of letters,
    // digits or underscores.
    const char* name;
    // Makes the shop refuse the guest; returns the chair it must find free afterwards, if any.
    std::function<Box*(Game*)> setUp;
    int guests;  // sent one a second; the last one is refused
};

// WithParamInterface adds the parameter without a second test base class, which lets the suite
// keep the fixture's helpers.
class UnhappyTest : public GuestTest, public ::testing::WithParamInterface<UnhappyCase> {};

TEST_P(UnhappyTest, CostsTwoFoodPointsAndTurnsBackAtTheDoor) {
    const UnhappyCase& c = GetParam();
    Game* g = startFurnished();
    markGuestAnimations();
    Box* freeAfter = c.setUp(g);
    std::vector<engine::RefPtr<Avatar>> sent;
    for (int i = 0; i < c.guests; ++i) sent.push_back(sendGuest(g));
    engine::RefPtr<Avatar> guest = sent.back();
    ASSERT_TRUE(guest);
    // Read once all guests are sent but before the last one reaches the door, so the difference is
    // the cost of this one refusal.
    const int points = g->foodPoint;
    ASSERT_GT(framesUntil([&] { return guest->state == 7; }), 0);

    EXPECT_EQ(g->foodPoint, points - 2);
    EXPECT_EQ(g->star, (g->decoPoint + points - 2 + 10) / 20);
    EXPECT_FALSE(guest->infoSprite->isVisible());
    ASSERT_TRUE(guest->faceSprite->isVisible());
    EXPECT_EQ(guest->faceSprite->textureFile(), "image/ui/cafe/npc_smile_1.png");
    const engine::Size size = guest->bodySprite->contentSizeInPixels();
    EXPECT_EQ(guest->faceSprite->positionInPixels(),
              engine::Point(size.width / 2, size.height - 25));
    EXPECT_THAT(guest->path, ElementsAre(engine::Point(1, 0), engine::Point(1, -1),
                                         engine::Point(1, -2), engine::Point(1, -3)));
    EXPECT_FALSE(guest->target);
    EXPECT_FALSE(guest->chair);
    // In the case without a route a free chair was there to pick, so a refusal must not leave it
    // marked as taken.
    if (freeAfter) {
        EXPECT_EQ(freeAfter->state, 0);
    }

    // Never further in than the door cell.
    ASSERT_GT(framesUntil([&] {
                  // These checks sit inside the condition and so run on every frame of the walk
                  // out, not just at its end.
                  EXPECT_LE(guest->cell.y, 0.0f);
                  EXPECT_EQ(guest->cell.x, 1.0f);
                  return !g->guests->contains(guest.get());
              }),
              0);
    EXPECT_EQ(guest->state, 7);
    // The guest before kept the only chair.
    for (size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_TRUE(sent[i]->chair) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnhappyTest,
                         ::testing::Values(UnhappyCase{"NoFreeChair",
                                                       [](Game* g) -> Box* {
                                                           for (Box* chair : *g->chairs)
                                                               chair->state = 1;
                                                           return nullptr;
                                                       },
                                                       1},
                                           UnhappyCase{"NoRouteToTheChair",
                                                       [](Game* g) -> Box* {
                                                           // Only the chair at (3, 2) is free,
                                                           // walled in at (4, 2) and (3, 1).
                                                           g->chairs->at(0)->state = 1;
                                                           // The map is indexed x * 16 + y, so (4, 2) is entry
                                                           // 66 and (3, 1) is entry 49; a 1 blocks the cell.
                                                           g->objectMap[4 * 16 + 2] = 1;
                                                           g->objectMap[3 * 16 + 1] = 1;
                                                           return g->chairs->at(1);
                                                       },
                                                       1},
                                           UnhappyCase{"TwoGuestsOneChair",
                                                       [](Game* g) -> Box* {
                                                           // One chair is left for two guests: the first takes
                                                           // it, and the second finds none when it reaches the
                                                           // door a second later.
                                                           g->chairs->at(0)->state = 1;
                                                           return nullptr;
                                                       },
                                                       2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The payment ---

struct PaymentCase {
    const char* name;
    int price;     // of cake 3; below 0: the counter shows a food the catalogue lacks
    int coin;      // before
    int paidCoin;  // after
    std::vector<int> digits;
};

class PaymentTest : public GuestTest, public ::testing::WithParamInterface<PaymentCase> {};

// Price, counter food and coins are all set before the guest is sent, so the whole visit runs on
// the case's values.
TEST_P(PaymentTest, CreditsThePriceUpToTheCeilingAndFloatsItsLastTwoDigits) {
    const PaymentCase& c = GetParam();
    Game* g = startFurnished();
    if (c.price >= 0) {
        g->foodForId(kCake3)->price = c.price;
    } else {
        // With no catalogue entry there is no price: the coins stay at 1000 and the effect shows a
        // single 0, yet the food point is still earned.
        g->boxes->at(2)->food = 10999;
    }
    g->coin = c.coin;
    engine::RefPtr<Avatar> guest = visitUntilPaid(g);
    ASSERT_TRUE(guest);

    EXPECT_EQ(g->coin, c.paidCoin);
    EXPECT_EQ(g->foodPoint, 61);
    ASSERT_EQ(g->effectLayers->count(), 1u);
    const std::vector<engine::Node*>& parts = g->effectLayers->at(0)->children();
    // The first child is the plus sign and the digits follow from left to right, at x 10 and then
    // 20.
    ASSERT_EQ(parts.size(), c.digits.size() + 1);
    const auto* plus = static_cast<const engine::Sprite*>(parts[0]);
    EXPECT_EQ(plus->textureFile(), "image/ui/etc/item_+_coin.png");
    EXPECT_EQ(plus->positionInPixels(), engine::Point(-10, 0));
    for (size_t i = 0; i < c.digits.size(); ++i) {
        const auto* digit = static_cast<const engine::Sprite*>(parts[i + 1]);
        // Compares texture pointers, so the digit must use the shop's shared yellow texture and
        // not a copy that looks the same.
        EXPECT_EQ(digit->texture(), g->yellowDigitTextures[c.digits[i]].get()) << i;
        EXPECT_EQ(digit->positionInPixels(), engine::Point(10.0f * static_cast<float>(i + 1), 0))
            << i;
    }
    // The guest leaves as any other does.
    EXPECT_EQ(g->tables->at(1)->state, 4);
    ASSERT_GT(framesUntil([&] { return !g->guests->contains(guest.get()); }), 0);
}

// The ceiling is 2147483546, 101 below the largest 32-bit int. From 2147483530 a price of 35 would
// give 2147483565, so the sum is cut to the ceiling. A balance already above it is neither raised
// nor cut down. The digits show the price, not the amount credited: 35 still floats when nothing
// is added.
INSTANTIATE_TEST_SUITE_P(
    Prices, PaymentTest,
    ::testing::Values(PaymentCase{"OneDigit", 7, 1000, 1007, {7}},
                      PaymentCase{"TwoDigits", 35, 1000, 1035, {3, 5}},
                      PaymentCase{"ThreeDigitsShowTheLastTwo", 135, 1000, 1135, {3, 5}},
                      PaymentCase{"NoCatalogueFood", -1, 1000, 1000, {0}},
                      PaymentCase{"UpToTheCeiling", 35, 2147483530, 2147483546, {3, 5}},
                      PaymentCase{"AtTheCeiling", 35, 2147483546, 2147483546, {3, 5}},
                      PaymentCase{"AboveTheCeilingStays", 35, 2147483600, 2147483600, {3, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two conditions decide the gift, the parity of the draw and whose shop it is; the screen size
// only moves the picture.
struct GiftCase {
    const char* name;
    long draw;  // every draw after the guest's looks; even ones let no guest in at 5 half stars
    bool friendsShop;
    int width;
    int height;
    bool gift;
    bool besideBalloon;
};

class GiftTest : public GuestTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftTest, AnEvenDrawInTheOwnShopSendsTheGuestOffWithAGift) {
    const GiftCase& c = GetParam();
    Game* g = startFurnished(furnishedShop(), c.width, c.height);
    // Set before the guest is sent, so it already holds when the guest reaches the door and isn't
    // counted.
    g->isFriendCafe = c.friendsShop;
    const int coins = g->coin;
    engine::RefPtr<Avatar> guest = visitUntilPaid(g, c.draw);
    ASSERT_TRUE(guest);

    // Paid and pleased in either shop, counted only in the own one.
    EXPECT_EQ(g->coin, coins + g->foodForId(kCake3)->price);
    EXPECT_EQ(g->foodPoint, 61);
    EXPECT_EQ(g->guestCount, c.friendsShop ? 0 : 1);
    engine::Sprite* face = guest->faceSprite;
    EXPECT_TRUE(face->isVisible());
    // The balloon appears only together with a gift; a guest without one shows the plain smile.
    EXPECT_EQ(guest->infoSprite->isVisible(), c.gift);
    if (!c.gift) {
        EXPECT_EQ(face->textureFile(), "image/ui/cafe/npc_smile.png");
        EXPECT_NE(face->tag(), 20000);
        return;
    }
    EXPECT_EQ(face->tag(), 20000);
    EXPECT_EQ(face->textureFile(), "image/ui/cafe/collection.png");
    // Only a 60 by 60 region from the picture's corner is shown, not the whole texture.
    EXPECT_EQ(face->textureRect(), engine::Rect(0, 0, 60, 60));
    const engine::Size body = guest->bodySprite->contentSizeInPixels();
    const float balloon = guest->infoSprite->contentSizeInPixels().width;
    // At 960 by 640 the gift sits 10 short of the balloon's right edge and 25 below the top of the
    // body; at 1280 by 720 it is centred 5 above the body.
    EXPECT_EQ(face->positionInPixels(), c.besideBalloon
                                            ? engine::Point(balloon - 10, body.height - 25)
                                            : engine::Point(body.width / 2, body.height + 5));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GiftTest,
    ::testing::Values(GiftCase{"Even", 2, false, 960, 640, true, true},
                      GiftCase{"EvenOnAWideScreen", 2, false, 1280, 720, true, false},
                      GiftCase{"Odd", 1, false, 960, 640, false, false},
                      GiftCase{"EvenInAFriendsShop", 2, true, 960, 640, false, false},
                      GiftCase{"OddInAFriendsShop", 1, true, 960, 640, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestTest, WithoutARouteFromTheSeatTheGuestGoesStraightToTheStreet) {
    Game* g = startFurnished();
    engine::RefPtr<Avatar> guest = sendGuest(g);
    ASSERT_TRUE(guest);
    ASSERT_GT(framesUntil([&] { return guest->state == 5; }), 0);
    // The chair at (3, 2) is walled in while the guest eats.
    g->objectMap[4 * 16 + 2] = 1;
    g->objectMap[3 * 16 + 1] = 1;
    // Seat and position are copied now, because the guest's cell moves on in the frame that ends
    // the meal.
    const engine::Point seat = guest->cell;
    const engine::Point seated = guest->bodySprite->position();
    // Waits for any state but 5: without a route the guest is at 7 by the end of the same frame,
    // so a wait for 6 would miss it.
    ASSERT_GT(framesUntil([&] { return guest->state != 5; }), 0);

    // The walk to the door ended where it began; the fixed way out starts from the seat.
    EXPECT_EQ(guest->state, 7);
    // The step indexes the fixed way out (1, 0), (1, -1), (1, -2), (1, -3), so step 1 is the cell
    // (1, -1). The body hasn't moved yet.
    EXPECT_EQ(guest->step, 1);
    EXPECT_EQ(guest->cell, engine::Point(1, -1));
    EXPECT_EQ(guest->bodySprite->position(), seated);
    EXPECT_EQ(g->objectMap[static_cast<int>(seat.x) * 16 + static_cast<int>(seat.y)], 1);
    // The cell changes when the first step is done, which carries the body from the seat to (1,
    // -1) in one go.
    ASSERT_GT(framesUntil([&] { return guest->cell != engine::Point(1, -1); }), 0);
    EXPECT_EQ(
        guest->bodySprite->position(),
        g->getPositionFromPath(engine::Point(1, -1),
                               static_cast<int>(guest->bodySprite->contentSizeInPixels().height)));
}

struct CountCase {
    const char* name;
    int countBefore;
    bool friendsShop;
    int countAfter;
    bool firstGuestAchievement;  // "Where is my customers?", 100 guests
};

class VisitorCountTest : public GuestTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(VisitorCountTest, CountsOnTheDoorCellAndChecksTheAchievementFromTheHundredth) {
    const CountCase& c = GetParam();
    Game* g = startFurnished();
    g->guestCount = c.countBefore;
    engine::RefPtr<Avatar> guest = sendGuest(g);
    ASSERT_TRUE(guest);
    // The flag is read when the guest gets to the door cell, so setting it while the guest is
    // still on the street is early enough.
    g->isFriendCafe = c.friendsShop;
    ASSERT_GT(framesUntil([&] { return guest->state != 0; }), 0);
    EXPECT_EQ(g->guestCount, c.countAfter);
    // State 2 means reached. The neighbouring entry must stay at 0, which shows that a hundred
    // guests don't set off the next one as well.
    EXPECT_EQ(g->achieves->at(15)->state, c.firstGuestAchievement ? 2 : 0);
    EXPECT_EQ(g->achieves->at(16)->state, 0);
}

// Starting at 100 still reaches the achievement at 101, so the check is for at least 100, not for
// exactly 100. A negative count is left alone: -5 stays -5 instead of becoming -4.
INSTANTIATE_TEST_SUITE_P(Counts, VisitorCountTest,
                         ::testing::Values(CountCase{"First", 0, false, 1, false},
                                           CountCase{"NinetyNinth", 98, false, 99, false},
                                           CountCase{"Hundredth", 99, false, 100, true},
                                           CountCase{"HundredAndFirst", 100, false, 101, true},
                                           CountCase{"InAFriendsShop", 99, true, 99, false},
                                           CountCase{"ANegativeCountStays", -5, false, -5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
