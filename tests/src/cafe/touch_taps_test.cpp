// Taps on the shop floor through the engine's touch dispatch: the tap's tolerance, reward
// drops, a guest's gift with scripted draws, placed objects and their marks, the front-most
// pick, and the expansion arrows; and where each of them takes no tap.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/hook_calls.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/shop_teardown.h"
#include "touch_kit.h"

namespace {

using engine::Point;
using ::testing::ElementsAre;

// A drop's own wait, stopped when the drop is collected.
constexpr int kWaitTag = 77;

// Lays down reward drops whose collection can be read from the drop itself. A fresh drop carries a
// long wait under kWaitTag, and taking the drop stops that wait, so a missing action means the tap
// landed. The sign holds both at home, where a collected drop lives on while it flies, and in a
// friend's shop, where it leaves the list at once.
class TouchTapsTest : public cafe_test::TouchFixture {
  protected:
    // A coin drop worth 5 at the map point, waiting on a long action of its own.
    static engine::Sprite* coinDrop(Game* g, Point at) {
        engine::Sprite* drop = mapSprite(g, at, engine::Size(40, 40), 500);
        // The tag carries the worth as 20000 plus the coins, so 20005 pays the 5 that fCoin shows
        // after a pick-up in a friend's shop.
        drop->setTag(20005);
        // The wait is far longer than the few seconds a test here steps, so it cannot run out by
        // itself and pass for a collection.
        engine::RefPtr<engine::Delay> wait = engine::Delay::create(100);
        wait->setTag(kWaitTag);
        drop->runAction(wait.get());
        // The order of the list matters: with two drops under the finger, the one appended first
        // is taken. The returned pointer owns nothing, so a test that looks at a drop after it has
        // left the shop must hold its own reference.
        g->rewardDrops->append(drop);
        return drop;
    }
    static bool collected(const engine::Sprite* drop) { return !drop->actionByTag(kWaitTag); }
};

struct ToleranceCase {
    Point release;  // from the touch-down point
    bool tap;
};

class TapToleranceTest : public TouchTapsTest,
                         public ::testing::WithParamInterface<ToleranceCase> {};

// The tolerance is a square, not a circle: (10, 10) is about 14.1 away from the touch-down point
// and is still a tap, while (10.5, 0) is nearer and is not. One axis beyond 10 loses the tap,
// whatever the other does.
TEST_P(TapToleranceTest, TenPointsOnEachAxisIsStillATap) {
    const ToleranceCase& c = GetParam();
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    const Point release = at + c.release;
    // The drop lies under the release, not under the touch-down point, so the released finger is
    // right on it in each case and a miss can come from the tolerance alone.
    engine::Sprite* drop = coinDrop(g, onMap(g, release));
    tap(at, release);
    EXPECT_EQ(collected(drop), c.tap);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, TapToleranceTest,
    ::testing::Values(ToleranceCase{{10, 10}, true}, ToleranceCase{{-10, -10}, true},
                      ToleranceCase{{10.5f, 0}, false}, ToleranceCase{{0, 10.5f}, false},
                      ToleranceCase{{-10.5f, 3}, false}, ToleranceCase{{4, -10.5f}, false}));

struct DropReachCase {
    Point drop;  // from the released map point
    bool collected;
};

class DropReachTest : public TouchTapsTest, public ::testing::WithParamInterface<DropReachCase> {};

// This reach is a square too, and open at its edge: (-27.9, -27.9) is about 39.5 away and is
// collected, (28, 0) is not. It goes 8 beyond the 40-point drop's own half of 20, so a drop can be
// taken slightly beside its picture.
TEST_P(DropReachTest, ADropIsCollectedOnlyWithinLessThan28OnEachAxis) {
    const DropReachCase& c = GetParam();
    Game* g = startAt(1280, 720);
    const Point at = middle(g);
    // The offset is added after the conversion to the map, so the 28 is measured in map points and
    // not in screen points.
    engine::Sprite* drop = coinDrop(g, onMap(g, at) + c.drop);
    tap(at);
    EXPECT_EQ(collected(drop), c.collected);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, DropReachTest,
    ::testing::Values(DropReachCase{{27.9f, 0}, true}, DropReachCase{{-27.9f, -27.9f}, true},
                      DropReachCase{{28, 0}, false}, DropReachCase{{0, 28}, false},
                      DropReachCase{{0, -28}, false}, DropReachCase{{-28, 10}, false}));

TEST_F(TouchTapsTest, TheFirstDropUnderTheFingerFliesHomeOrIsPickedUpInAFriendsShop) {
    Game* g = startAt(960, 640);
    g->isSound = true;
    const Point at = middle(g);
    // Held, as both leave the shop along the way.
    const engine::RefPtr<engine::Sprite> first = coinDrop(g, onMap(g, at) + Point(5, 0));
    // This drop lies exactly under the finger while the first is 5 off, so the nearer one is
    // passed over for the earlier one, and one tap takes a single drop.
    const engine::RefPtr<engine::Sprite> second = coinDrop(g, onMap(g, at));
    engine::AudioEngine::shared().clearCalls();
    began({{1, at}});
    ended({{1, at}});
    EXPECT_TRUE(collected(first.get()));
    EXPECT_FALSE(collected(second.get()));
    EXPECT_FALSE(g->isSingleTouch);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    // At home it flies to the coin counter.
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    // The one running action is the flight, which has replaced the wait. At home the tap leaves
    // fCoin alone; the second drop below shows it rising in a friend's shop.
    EXPECT_EQ(g->fCoin, 0);
    // One second covers the whole flight, at whose end the drop leaves the list.
    stepSeconds(1);
    EXPECT_FALSE(g->rewardDrops->contains(first.get()));

    g->isFriendCafe = true;
    // With the first drop gone the second is now the one found. The test steps no time of its own
    // after this tap: the coins are counted and the drop is off the list without a flight to wait
    // for.
    tap(at);
    EXPECT_TRUE(collected(second.get()));
    EXPECT_EQ(g->fCoin, 5);
    EXPECT_FALSE(g->rewardDrops->contains(second.get()));
}

TEST_F(TouchTapsTest, ACollectedDropsFlightGoesWithTheShopItFliesIn) {
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    const engine::RefPtr<engine::Sprite> drop = coinDrop(g, onMap(g, at));
    tap(at);
    ASSERT_TRUE(collected(drop.get()));
    ASSERT_EQ(drop->numberOfRunningActions(), 1u);
    // Three frames leave the drop in the middle of its flight, so the teardown meets a running
    // action.
    stepFrames(3);

    testkit::takeDownShop(*g);
    // Long enough for the flight to have ended had it survived the teardown, so an end step that
    // still reached for the old shop would run here.
    stepSeconds(3);
    EXPECT_EQ(drop->parent(), nullptr);
    EXPECT_EQ(drop->numberOfRunningActions(), 0u);
    // The one reference left is the test's own: no layer, list or action still holds the drop.
    EXPECT_EQ(drop->refCount(), 1u);
}

// One drop stays in place through all three taps, and the last, with both conditions lifted,
// collects it. That shows the two misses came from the tutorial step and from edit mode, not from
// where the drop lies.
TEST_F(TouchTapsTest, DropsWaitDuringTheTutorialAndInEditMode) {
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    engine::Sprite* drop = coinDrop(g, onMap(g, at));
    g->tutorialStep = 2;
    tap(at);
    EXPECT_FALSE(collected(drop));
    g->tutorialStep = 0;
    g->editMode = 1;
    tap(at);
    EXPECT_FALSE(collected(drop));
    g->editMode = 0;
    tap(at);
    EXPECT_TRUE(collected(drop));
}

// --- The gift of a leaving guest ---

class GiftTest : public TouchTapsTest {
  protected:
    // The map point of a tap in the middle of the screen, where the guest's gift is hit.
    static Point giftPoint(const Avatar& guest) {
        // The result is 20 above the body's position: 60 is half of the body's 120, less 40. It is
        // a point on the map, so it has to go through onScreen before it can be tapped.
        const Point body = guest.bodySprite->positionInPixels();
        return {body.x, body.y + 60 - 40};
    }
};

struct GiftReachCase {
    Point tap;  // from the gift's middle
    bool hit;
};

class GiftReachTest : public GiftTest, public ::testing::WithParamInterface<GiftReachCase> {};

// The gift's box is open at 30 to each side and at 60 up and down from its middle. As the middle
// is 20 above the body's position, the box runs from 40 below that position to 80 above it.
TEST_P(GiftReachTest, TheGiftIsTappedAroundTheGuestsUpperBody) {
    const GiftReachCase& c = GetParam();
    Game* g = startAt(960, 640);
    engine::RefPtr<Avatar> guest = giftGuest(g, onMap(g, middle(g)));
    keepGuestsOut();
    tap(onScreen(g, giftPoint(*guest) + c.tap));
    // The untouched gift shows as tag 20000 on the face sprite. Taking it clears the tag to 0 and
    // costs one of the 8 hearts; checking both rules out a gift given free and a heart spent for
    // nothing.
    EXPECT_EQ(guest->faceSprite->tag(), c.hit ? 0 : 20000);
    EXPECT_EQ(g->action, c.hit ? 7 : 8);
}

INSTANTIATE_TEST_SUITE_P(Offsets, GiftReachTest,
                         ::testing::Values(GiftReachCase{{29.5f, 59.5f}, true},
                                           GiftReachCase{{-29.5f, -59.5f}, true},
                                           GiftReachCase{{30, 0}, false},
                                           GiftReachCase{{0, 60}, false},
                                           GiftReachCase{{0, -60}, false}));

TEST_F(GiftTest, WithoutHeartsTheStoreIsOfferedAndTheGiftStays) {
    Game* g = startAt(960, 640);
    g->isSound = true;
    engine::RefPtr<Avatar> guest = giftGuest(g, onMap(g, middle(g)));
    // The tap below is one that would take the gift if there were a heart, so the missing heart
    // alone turns it into the store's offer.
    g->action = 0;
    const int coins = g->coin;
    engine::AudioEngine::shared().clearCalls();
    tap(onScreen(g, giftPoint(*guest)));

    ASSERT_NE(g->confirmView, nullptr);
    EXPECT_TRUE(g->confirmView->isVisible());
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 202);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Insufficient hearts");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "You are out of heart.\nHeart can be recharged every 3minutes.\nPurchase more "
              "hearts\nfor faster gameplay ");
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    // The refused tap leaves everything as it was: the tag and both sprites stay, so the gift is
    // still there for a later tap, and no heart, coin or drop changes.
    EXPECT_EQ(guest->faceSprite->tag(), 20000);
    EXPECT_TRUE(guest->faceSprite->isVisible());
    EXPECT_TRUE(guest->infoSprite->isVisible());
    EXPECT_EQ(g->action, 0);
    EXPECT_EQ(g->coin, coins);
    EXPECT_TRUE(g->rewardDrops->empty());
}

// The draws are listed in the order they are taken: whether there is a piece, then, if there is
// one, which piece, and last the coins. The piece's number is also the one in its picture's name.
// A gained of -1 means that the player's coins rise by the full number drawn.
struct GiftCase {
    const char* name;
    int giftTag;
    std::vector<long> draws;
    int piece;  // 0 for none
    int coins;
    int coinsBefore = 1000;
    int gained = -1;  // when not all the coins
};

class GiftDrawTest : public GiftTest, public ::testing::WithParamInterface<GiftCase> {};

// In these cases a first draw of 0 or 8 brings a piece and 1 or 3 brings none. The second draw
// counts up from 10000, so 5 gives piece 10005. An odd last draw gives two coins and an even one
// gives one.
TEST_P(GiftDrawTest, AHeartBuysOneOrTwoCoinsAndSometimesAPiece) {
    const GiftCase& c = GetParam();
    Game* g = startAt(1280, 720);
    g->isSound = true;
    const Point bodyAt = onMap(g, middle(g));
    engine::RefPtr<Avatar> guest = giftGuest(g, bodyAt, c.giftTag);
    g->coin = c.coinsBefore;
    const int gained = c.gained >= 0 ? c.gained : c.coins;
    cafe_test::HookRecorder hooks;
    engine::AudioEngine::shared().clearCalls();
    // Scripted only now, after the shop and the guest are set up, so that no draw of the setup
    // uses up the values meant for the gift.
    engine::Random::script(c.draws);
    began({{1, onScreen(g, giftPoint(*guest))}});
    ended({{1, onScreen(g, giftPoint(*guest))}});
    // An empty script also proves how many draws were made: three for a gift with a piece, two for
    // one without.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);

    EXPECT_EQ(g->action, 7);
    EXPECT_EQ(g->actionLabel->string(), "7");
    EXPECT_EQ(g->coin, c.coinsBefore + gained);
    EXPECT_EQ(guest->faceSprite->tag(), 0);
    EXPECT_FALSE(guest->faceSprite->isVisible());
    EXPECT_FALSE(guest->infoSprite->isVisible());
    EXPECT_FALSE(g->isSingleTouch);

    // Both drops leave from 40 above the body's position (half of 120, less 20).
    std::vector<std::string> pictures;
    std::vector<int> tags;
    for (const engine::Sprite* drop : *g->rewardDrops) {
        pictures.push_back(cafe_test::pictureOf(drop));
        tags.push_back(drop->tag());
        EXPECT_EQ(drop->parent(), g->mapLayer);
        EXPECT_EQ(drop->zOrder(), 500);
        EXPECT_EQ(drop->position(), bodyAt + Point(0, 40));
        EXPECT_EQ(drop->numberOfRunningActions(), 1u);
    }
    std::vector<std::string> expectedPictures;
    std::vector<int> expectedTags;
    std::vector<HookCall> quests;
    // The piece is dropped and reported before the coins, and the lists are compared in order.
    // Piece 10005 makes a drop tagged 110005; two coins make one tagged 20002.
    if (c.piece) {
        expectedPictures.push_back("image/collection/coll_small_" + std::to_string(c.piece) +
                                   ".png");
        expectedTags.push_back(100000 + c.piece);
        quests.push_back({Hook::kQuestCheck, "get", c.piece, 1});
    }
    expectedPictures.push_back("image/ui/cafe/light_coin.png");
    expectedTags.push_back(20000 + c.coins);
    quests.push_back({Hook::kQuestCheck, "get_gift", 0, 1});
    // The drop shows the coins drawn, the quest counts the coins really gained. Starting from
    // 2147483545, a draw of two raises the coins by 1: the drop is still tagged 20002, but the
    // quest hears 1.
    quests.push_back({Hook::kQuestCheck, "get_coin", 0, gained});
    EXPECT_EQ(pictures, expectedPictures);
    EXPECT_EQ(tags, expectedTags);
    EXPECT_EQ(hooks.of(Hook::kQuestCheck), quests);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/itemdrop.wav"));

    // The spent heart rises from 50 above the guest: the minus picture and a pink 1.
    ASSERT_EQ(g->effectLayers->count(), 1u);
    // Held by the test because the layer is gone from the map and from the list 0.6 seconds later,
    // and its parent is read after that.
    const engine::RefPtr<engine::Layer> heart = g->effectLayers->at(0);
    EXPECT_EQ(heart->position(), bodyAt + Point(0, 50));
    EXPECT_EQ(heart->zOrder(), 500);
    ASSERT_EQ(heart->childCount(), 2u);
    EXPECT_EQ(cafe_test::pictureOf(heart->children()[0]), "image/ui/etc/heart_minus.png");
    EXPECT_EQ(heart->children()[0]->position(), Point(-10, 0));
    EXPECT_EQ(static_cast<const engine::Sprite*>(heart->children()[1])->texture(),
              g->pinkDigitTextures[1].get());
    EXPECT_EQ(heart->children()[1]->position(), Point(10, 0));
    stepSeconds(0.6);
    EXPECT_EQ(heart->parent(), nullptr);
    EXPECT_TRUE(g->effectLayers->empty());
}

// In LowTagNoPiece the first draw of 0 would bring a piece under tag 20000. Under tag 10000 it is
// still taken but brings none, and no piece is drawn, so the 1 goes to the coins and gives two.
// The names become part of the test names, so they must be unique and without spaces or signs.
INSTANTIATE_TEST_SUITE_P(
    Draws, GiftDrawTest,
    ::testing::Values(GiftCase{"PieceAndTwoCoins", 20000, {8, 5, 1}, 10005, 2},
                      GiftCase{"LastPieceAndOneCoin", 20000, {0, 23, 4}, 10023, 1},
                      GiftCase{"NoPieceOneCoin", 20000, {1, 0}, 0, 1},
                      GiftCase{"NoPieceTwoCoins", 20000, {3, 7}, 0, 2},
                      // A gift tag of 10000 or below never holds a piece.
                      GiftCase{"LowTagNoPiece", 10000, {0, 1}, 0, 2},
                      // Coins stop at what a save accepts; only the coin gained counts.
                      GiftCase{"CoinsAtTheSavesLimit", 20000, {1, 1}, 0, 2, 2147483545, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct HopCase {
    int width;
    int height;
    float unit;
};

class GiftHopTest : public GiftTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(GiftHopTest, TheDropsHopOnceByTheLayoutsScaleThenGoOnWithTheirChain) {
    const HopCase& c = GetParam();
    Game* g = startAt(c.width, c.height);
    // The distances below are multiplied by the table's unit, so they mean something only if the
    // layout really has that scale.
    ASSERT_FLOAT_EQ(g->layoutScale, c.unit);
    engine::RefPtr<Avatar> guest = giftGuest(g, onMap(g, middle(g)));
    // The 0 brings a piece, the 9 picks 10009 and the last 0 gives one coin, which makes two drops
    // with the piece first in the list.
    engine::Random::script({0, 9, 0});
    tap(onScreen(g, giftPoint(*guest)));
    ASSERT_EQ(g->rewardDrops->count(), 2u);
    engine::RefPtr<engine::Sprite> piece = g->rewardDrops->at(0);
    engine::RefPtr<engine::Sprite> coin = g->rewardDrops->at(1);
    const Point start = piece->position();
    // Half-way the hop is 70 x the scale high above its straight line, less a quarter.
    stepSeconds(0.15);
    // The straight line falls 30 over the whole hop, so 15 by the middle, where the hop itself is
    // at its full 70. That leaves the piece 55 above its start at scale 1 and 27.5 at scale 0.5.
    EXPECT_NEAR(piece->position().y, start.y + c.unit * (70 - 15), 0.5f);
    stepFrames(3);
    // The two drops start at one point and land apart, so neither hides the other. At scale 0.5
    // the piece comes down 10 to the right and 15 below its start, the coin 25 to the right and 10
    // below.
    EXPECT_EQ(piece->position(), start + Point(20, -30) * c.unit);
    EXPECT_EQ(coin->position(), start + Point(50, -20) * c.unit);
    // The chain's hop stage follows at once.
    EXPECT_EQ(piece->numberOfRunningActions(), 1u);
    EXPECT_EQ(coin->numberOfRunningActions(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GiftHopTest,
                         ::testing::Values(HopCase{960, 640, 0.5f}, HopCase{1280, 720, 1.0f}));

TEST_F(GiftTest, GiftsWaitInTheTutorialInEditModeAndInAFriendsShopAndTheTapGoesOn) {
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    engine::RefPtr<Avatar> guest = giftGuest(g, onMap(g, middle(g)));
    const Point at = onScreen(g, giftPoint(*guest));
    const engine::RefPtr<Box> counter = place(g, kBoxCounter, 0);
    // The counter is put under the gift at the same map point, so a tap the gift lets pass is seen
    // by the recorder.
    counter->sprite->setPositionInPixels(onMap(g, at));
    keepGuestsOut();

    g->tutorialStep = 3;
    tap(at);
    g->tutorialStep = 0;
    g->isFriendCafe = true;
    tap(at);
    g->isFriendCafe = false;
    EXPECT_THAT(taps.tapped, ElementsAre(counter.get(), counter.get()));
    // With an object already on the panel, so the touch drags it rather than picking the
    // counter up (which would clear the guests away).
    g->editMode = 1;
    ASSERT_NE(g->editPanel, nullptr);
    g->editPanel->setVisible(true);
    tap(at);
    g->editPanel->setVisible(false);
    EXPECT_EQ(taps.tapped.size(), 2u);
    EXPECT_EQ(guest->faceSprite->tag(), 20000);
    EXPECT_EQ(g->action, 8);

    g->editMode = 0;
    // With all three conditions lifted the same tap takes the gift, and the recorder stays at two:
    // the gift is asked before the objects, and once it takes the tap the counter gets nothing.
    tap(at);
    EXPECT_EQ(guest->faceSprite->tag(), 0);
    EXPECT_EQ(taps.tapped.size(), 2u);
}

TEST_F(GiftTest, AShopRebuiltWhileTheGiftsDropsHopTakesThemWithTheirActions) {
    Game* g = startAt(960, 640);
    engine::RefPtr<Avatar> guest = giftGuest(g, onMap(g, middle(g)));
    // These draws give a piece and two coins, so both kinds of drop are in mid-hop when the shop
    // goes.
    engine::Random::script({0, 2, 1});
    tap(onScreen(g, giftPoint(*guest)));
    ASSERT_EQ(g->rewardDrops->count(), 2u);
    std::vector<engine::RefPtr<engine::Sprite>> drops(g->rewardDrops->begin(),
                                                      g->rewardDrops->end());
    engine::RefPtr<engine::Layer> heart = g->effectLayers->at(0);
    stepFrames(2);

    testkit::takeDownShop(*g);
    // The heart's layer is taken off by hand, with the cleanup flag set so that its actions stop,
    // and then dropped from the list, which also holds a reference. Without both steps its count
    // could not come down to the test's own 1.
    g->mapLayer->removeChild(heart.get(), true);
    g->effectLayers->removeAll();
    stepSeconds(3);
    for (const auto& drop : drops) {
        EXPECT_EQ(drop->parent(), nullptr);
        EXPECT_EQ(drop->numberOfRunningActions(), 0u);
        EXPECT_EQ(drop->refCount(), 1u);
    }
    EXPECT_EQ(heart->numberOfRunningActions(), 0u);
    EXPECT_EQ(heart->refCount(), 1u);
}

// --- Placed objects ---

struct KindCase {
    int kind;
    bool takesTaps;
};

class ObjectKindTest : public TouchTapsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ObjectKindTest, OnlyMachinesKiosksCountersAndTablesTakeTaps) {
    const KindCase& c = GetParam();
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    const engine::RefPtr<Box> box = place(g, c.kind, 0);
    // The tap falls on the sprite's own position, well inside its box, so the kind alone decides
    // whether it is taken.
    box->sprite->setPositionInPixels(onMap(g, middle(g)));
    tap(middle(g));
    EXPECT_EQ(taps.tapped.size(), c.takesTaps ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObjectKindTest,
                         ::testing::Values(KindCase{kBoxCoffeeMachine, true},
                                           KindCase{kBoxOven, true}, KindCase{kBoxKiosk, true},
                                           KindCase{kBoxCounter, true}, KindCase{kBoxTable, true},
                                           KindCase{kBoxChair, false},
                                           KindCase{kBoxFloorDeco, false},
                                           KindCase{kBoxWallDeco, false}));

// Where a tap lands against the object's sprite, and which of its marks are shown.
struct HitCase {
    const char* name;
    int kind;
    Point tap;         // from the sprite's position, on the map layer
    const char* mark;  // "balloon", "frame", "apply" or ""
    bool friendsShop;
    bool hit;
};

class ObjectHitTest : public TouchTapsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ObjectHitTest, AnObjectIsHitOnItsSpriteOrOnAShownMark) {
    const HitCase& c = GetParam();
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    g->isFriendCafe = c.friendsShop;
    const engine::RefPtr<Box> box = place(g, c.kind, 0);
    // The object is moved and the tap stays in the middle of the screen. Taking the offset away
    // from the tapped point leaves the tap at exactly that offset from the sprite.
    const Point at = onMap(g, middle(g)) - c.tap;
    box->sprite->setPositionInPixels(at);
    // The marks stand 100 up inside the sprite: their boxes are centred 50 above it.
    const std::string mark = c.mark;
    engine::Sprite* shown = mark == "balloon" ? box->infoSprite
                            : mark == "frame" ? box->partTimerFrame
                            : mark == "apply" ? box->applySprite
                                              : nullptr;
    // All three marks get the same place, so a hit depends on which one is shown and on whether it
    // counts for this kind and shop, not on where it stands.
    for (engine::Sprite* part : {box->infoSprite, box->partTimerFrame, box->applySprite})
        part->setPositionInPixels(Point(0, 100));
    if (shown) shown->setVisible(true);
    tap(middle(g));
    EXPECT_EQ(taps.tapped.size(), c.hit ? 1u : 0u);
}

// The frame counts on a kiosk but not on a table, the balloon does not count on a counter, and the
// apply mark counts in a friend's shop but not at home. The misses meant for a mark all lie
// outside the sprite, which would otherwise take the tap itself.
INSTANTIATE_TEST_SUITE_P(
    Marks, ObjectHitTest,
    ::testing::Values(
        HitCase{"SpriteCorner", kBoxOven, {19.5f, 49.5f}, "", false, true},
        HitCase{"SpriteLowCorner", kBoxTable, {-19.5f, -49.5f}, "", false, true},
        HitCase{"BesideTheSprite", kBoxOven, {20, 0}, "", false, false},
        HitCase{"AboveTheSprite", kBoxCounter, {0, 50}, "", false, false},
        HitCase{"OnTheBalloon", kBoxCoffeeMachine, {29.5f, 79.5f}, "balloon", false, true},
        HitCase{"BesideTheBalloon", kBoxOven, {30, 60}, "balloon", false, false},
        HitCase{"AboveTheBalloon", kBoxKiosk, {0, 80}, "balloon", false, false},
        HitCase{"HiddenBalloon", kBoxOven, {25, 60}, "", false, false},
        HitCase{"ACountersBalloonIsNoMark", kBoxCounter, {25, 60}, "balloon", false, false},
        HitCase{"OnThePartTimersFrame", kBoxKiosk, {-25, 75}, "frame", false, true},
        HitCase{"ATablesFrameIsNoMark", kBoxTable, {-25, 75}, "frame", false, false},
        HitCase{"OnTheApplyMarkInAFriendsShop", kBoxKiosk, {25, 25}, "apply", true, true},
        HitCase{"TheApplyMarkAtHome", kBoxKiosk, {25, 60}, "apply", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTapsTest, TheFrontMostObjectTakesTheTapAndOnATieTheEarlierOne) {
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    const Point at = onMap(g, middle(g));
    const auto object = [&](int kind, Point cell, Point offset) {
        engine::RefPtr<Box> box = place(g, kind, 0);
        box->cell = cell;
        // The offsets used below stay within the sprite's reach of 20 by 50, so the tap hits each
        // of the three objects and the choice between them is a real one.
        box->sprite->setPositionInPixels(at + offset);
        return box;
    };
    // The front-most object is the one with the largest cell x plus y: 2 for this one against 3
    // for the next, which therefore wins although it was placed later.
    const engine::RefPtr<Box> back = object(kBoxOven, Point(1, 1), Point(5, 0));
    const engine::RefPtr<Box> front = object(kBoxTable, Point(2, 1), Point(-5, 10));
    tap(middle(g));
    // Its cell also sums to 3, a tie. It has the larger x and its sprite stands lowest on the map,
    // and still the earlier table keeps the tap, so neither of these breaks the tie.
    const engine::RefPtr<Box> tie = object(kBoxCounter, Point(3, 0), Point(0, -10));
    tap(middle(g));
    EXPECT_THAT(taps.tapped, ElementsAre(front.get(), front.get()));
    EXPECT_FALSE(g->isSingleTouch);

    // In edit mode a tap picks nothing.
    g->editMode = 1;
    g->editPanel->setVisible(true);
    tap(middle(g));
    EXPECT_EQ(taps.tapped.size(), 2u);
}

// --- The expansion arrows ---

class ArrowTest : public TouchTapsTest {
  protected:
    // An item shop of 11 tabs as the shop's builder would leave it, hidden.
    static void shopWithTabs(Game* g) {
        for (int i = 0; i < 11; ++i) {
            engine::RefPtr<engine::MenuItemImage> tab =
                engine::MenuItemImage::create("image/ui/etc/1x1.png");
            // Enabled and disabled tabs alternate so that opening has to set both ways: the odd
            // ones must become enabled, and tab 10, which starts enabled, must become disabled.
            tab->setEnabled(i % 2 == 0);
            g->addChild(tab.get());
            // The list keeps plain pointers; the tabs stay alive as children of the game once the
            // local reference ends.
            g->shopTabButtons.push_back(tab.get());
        }
        g->shopView = mapSprite(g, Point(0, 0), engine::Size(10, 10));
        g->shopView->setVisible(false);
    }
    static Point arrowPoint(const engine::Sprite* arrow) {
        return arrow->positionInPixels() + Point(0, 10);
    }
};

class ArrowOpenTest : public ArrowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArrowOpenTest, AnArrowOpensTheItemShopOnItsExpansionsTab) {
    Game* g = startAt(960, 640);
    g->isSound = true;
    shopWithTabs(g);
    engine::Sprite* arrow = GetParam() == 1 ? g->expandButton1 : g->expandButton2;
    // Just inside a corner of the arrow's reach, which is open at 40 each way around a point 10
    // above the arrow's position; the gate cases below miss at exactly 40.
    const Point at = onScreen(g, arrowPoint(arrow) + Point(39.5f, -39.5f));
    engine::AudioEngine::shared().clearCalls();
    began({{1, at}});
    ended({{1, at}});
    EXPECT_EQ(g->shopTab, 10);
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_TRUE(g->shopView->isVisible());
    for (size_t i = 0; i < g->shopTabButtons.size(); ++i)
        EXPECT_EQ(g->shopTabButtons[i]->isEnabled(), i != 10) << i;
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    EXPECT_FALSE(g->isSingleTouch);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowOpenTest, ::testing::Values(1, 2));

struct ArrowGateCase {
    const char* name;
    int side;
    Point offset;
    int tutorialStep;
    int editMode;
    bool friendsShop;
    bool opens;
};

class ArrowGateTest : public ArrowTest, public ::testing::WithParamInterface<ArrowGateCase> {};

// Each case differs from Open in a single field, so a refusal names its own cause. The limit on
// the shop's size lies between a side of 15, which can still grow, and 16, which is full.
TEST_P(ArrowGateTest, TheArrowsOpenNothingOnAFullShopOrWhileTheShopIsNotTheOwnersToGrow) {
    const ArrowGateCase& c = GetParam();
    Game* g = startAt(960, 640, tiledShop(c.side));
    shopWithTabs(g);
    g->tutorialStep = c.tutorialStep;
    g->editMode = c.editMode;
    g->isFriendCafe = c.friendsShop;
    tap(onScreen(g, arrowPoint(g->expandButton1) + c.offset));
    EXPECT_EQ(g->popupCover->isVisible(), c.opens);
    // A refused tap leaves the tab at its starting 0, so the item shop was not prepared behind a
    // hidden cover either.
    EXPECT_EQ(g->shopTab, c.opens ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, ArrowGateTest,
    ::testing::Values(ArrowGateCase{"Open", 6, {0, 0}, 0, 0, false, true},
                      ArrowGateCase{"Beside", 6, {40, 0}, 0, 0, false, false},
                      ArrowGateCase{"Below", 6, {0, -40}, 0, 0, false, false},
                      ArrowGateCase{"Fifteen", 15, {0, 0}, 0, 0, false, true},
                      ArrowGateCase{"FullShop", 16, {0, 0}, 0, 0, false, false},
                      ArrowGateCase{"Tutorial", 6, {0, 0}, 1, 0, false, false},
                      ArrowGateCase{"EditMode", 6, {0, 0}, 0, 1, false, false},
                      ArrowGateCase{"FriendsShop", 6, {0, 0}, 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
