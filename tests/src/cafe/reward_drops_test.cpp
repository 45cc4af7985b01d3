// Reward drops on a launched game with the sample catalogue: their hops and wait, the flight
// to the HUD with the rising amount or the collection banner, the HUD taking them up, the
// pickups in a friend's shop, and the end of the visit's loading picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/effect_stages.h"
#include "cafe/reward_drops.h"
#include "chain_kit.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_nodes.h"
#include "tick_kit.h"

namespace {

using cafe_test::HookRecorder;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The test drops share this one picture. What a drop gives comes from its tag, so the picture has
// no part in the expected values.
constexpr const char* kDropPicture = "image/ui/cafe/light_lv.png";
const Point kDropAt(1200, 700);

// Compares each axis on its own, so a failure tells which coordinate is off. Flight ends are
// checked with the wider 0.05, other positions with the default.
void expectNear(Point actual, Point expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Base of the fixtures below. Its helpers launch a shop, put drops on the map and read back the
// pictures of the rising amount.
class DropTest : public cafe_test::TickFixture {
  protected:
    // The recorded audio calls are cleared after the launch, so that a test comparing sounds()
    // sees what its own drops played. The result can be null, which is why callers assert on it
    // before going on.
    Game* start() {
        Game* g = startShop();
        if (g) engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // A shop of this screen size, its tick running.
    Game* startOn(int width, int height) {
        // Does by hand what start() gets from startShop(), for a chosen screen size. The shop is
        // ready once mainTimer is scheduled, and the wait for that is capped at 100 frames so a
        // shop that doesn't get there can't hang the test.
        Game* g = launchWithCatalogue("en", width, height);
        if (!g) return nullptr;
        loadAnswer(g, bareShop());
        for (int i = 0; i < 100 && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
        engine::AudioEngine::shared().clearCalls();
        return g;
    }

    // The tag carries both the kind and the amount: 20035 is coins, 35 of them. Callers that look
    // at the drop after it has left the map must keep the returned reference, as it then holds the
    // sprite alive.
    static engine::RefPtr<engine::Sprite> drop(Game* g, int tag, Point at = kDropAt) {
        return addRewardDrop(*g, kDropPicture, at, tag);
    }

    // A drop is held in two places, the map layer's children and the game's rewardDrops list. Both
    // must agree for it to count as lying on the floor.
    static bool isOnFloor(Game* g, engine::Sprite* drop) {
        return drop->parent() == g->mapLayer && g->rewardDrops->contains(drop);
    }

    // The rising amount's pictures: the plus sign, then the digits.
    struct Shown {
        std::string plus;
        Point plusAt;
        std::vector<engine::Texture*> digits;
        std::vector<Point> digitsAt;
    };
    // Relies on the order of the layer's children: the plus sign is child 0 and the digits follow
    // from left to right. The casts are unchecked, so the layer may hold nothing but sprites. An
    // empty layer gives an empty Shown, which then fails the comparison instead of crashing.
    static Shown shownBy(const engine::Layer& layer) {
        Shown shown;
        const auto& children = layer.children();
        if (children.empty()) return shown;
        const auto* plus = static_cast<const engine::Sprite*>(children[0]);
        shown.plus = plus->textureFile();
        shown.plusAt = plus->position();
        for (size_t i = 1; i < children.size(); ++i) {
            const auto* digit = static_cast<const engine::Sprite*>(children[i]);
            shown.digits.push_back(digit->texture());
            shown.digitsAt.push_back(digit->position());
        }
        return shown;
    }

    // Turns digits into the textures expected for them, so {3, 5} gives textures[3] and
    // textures[5]. The result is compared by pointer, which also proves the colour, since the same
    // digit in another set is another texture. Digits must lie in 0..9, as the index isn't
    // checked.
    static std::vector<engine::Texture*> digitTextures(
        const engine::RefPtr<engine::Texture> (&textures)[10], const std::vector<int>& digits) {
        std::vector<engine::Texture*> list;
        for (int d : digits) list.push_back(textures[d].get());
        return list;
    }
};

// --- What a tag gives and how its amount shows ---

TEST(DropTags, RangesGiveTheirKinds) {
    struct Case {
        int tag;
        DropKind kind;
    };
    // Values sit on both sides of each border: 9999 gives nothing and 10000 is experience, 39999
    // is still a batch and 40000 is nothing. The gap from 40000 to 99999 gives nothing, and pieces
    // start at 100000.
    for (const Case& c :
         {Case{9999, DropKind::kNone}, Case{10000, DropKind::kExp}, Case{19999, DropKind::kExp},
          Case{20000, DropKind::kCoin}, Case{29999, DropKind::kCoin}, Case{30000, DropKind::kBatch},
          Case{39999, DropKind::kBatch}, Case{40000, DropKind::kNone}, Case{99999, DropKind::kNone},
          Case{100000, DropKind::kPiece}, Case{110023, DropKind::kPiece},
          Case{-5, DropKind::kNone}}) {
        EXPECT_EQ(dropKindOf(c.tag), c.kind) << c.tag;
    }
}

TEST(DropTags, AmountsShowExactlyTheirDigits) {
    struct Case {
        int n;
        std::vector<int> digits;
    };
    // Zero and negative amounts give no digits at all, not a single 0. The powers of ten check
    // that inner and trailing zeros are kept, so 100 becomes 1, 0, 0.
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{9, {9}}, Case{10, {1, 0}},
                          Case{99, {9, 9}}, Case{100, {1, 0, 0}}, Case{1000, {1, 0, 0, 0}},
                          Case{10000, {1, 0, 0, 0, 0}}, Case{9999, {9, 9, 9, 9}}, Case{-3, {}}}) {
        EXPECT_EQ(digitsOf(c.n), c.digits) << c.n;
    }
}

// --- The own shop: hops, the wait and the flight ---

struct OwnShopCase {
    // One kind of drop in the own shop with everything its hop, flight and landing should show.
    // The end point is a function because it depends on the window size, which is known only once
    // a game has been launched.
    const char* name;
    int tag;
    Point hop;                              // before the layout scale
    std::function<Point(const Game&)> end;  // on the screen
    const char* plus;                       // "" for a piece
    int textures;                           // 0 blue, 1 yellow
    std::vector<int> digits;
    const char* sound;
    int glow;  // -1 for a piece
};

// GoogleTest finds this by argument lookup and prints the case's name in failures, where it would
// otherwise dump the struct's bytes.
void PrintTo(const OwnShopCase& c, std::ostream* out) {
    *out << c.name;
}

// The table is a local static, built on the first call, so it is ready however early the suite's
// registration asks for it.
const std::vector<OwnShopCase>& ownShopCases() {
    static const std::vector<OwnShopCase> cases = {
        {"Experience",
         10007,
         Point(-50, -20),
         [](const Game& g) { return Point(50, static_cast<float>(g.winHeight - 40)); },
         "image/ui/etc/item_+_lv.png",
         0,
         {7},
         "sound/itemget.mp3",
         0},
        {"ExperienceOfAHundred",
         10100,
         Point(-50, -20),
         [](const Game& g) { return Point(50, static_cast<float>(g.winHeight - 40)); },
         "image/ui/etc/item_+_lv.png",
         0,
         {1, 0, 0},
         "sound/itemget.mp3",
         0},
        {"Coins",
         20035,
         Point(50, -20),
         [](const Game& g) {
             // Coins fly to a point measured from the right and top edges; the experience cases
             // measure from the left and top.
             return Point(static_cast<float>(g.winWidth - 123),
                          static_cast<float>(g.winHeight - 30));
         },
         "image/ui/etc/item_+_coin.png",
         1,
         {3, 5},
         "sound/coinget.mp3",
         1},
        {"CookedBatch",
         30012,
         Point(-10, -30),
         [](const Game& g) { return Point(50, static_cast<float>(g.winHeight - 40)); },
         "image/ui/etc/item_+_lv.png",
         0,
         {1, 2},
         "sound/itemget.mp3",
         0},
        {"Piece",
         110005,
         Point(10, -30),
         [](const Game& g) { return Point(static_cast<float>(g.winWidth / 2), 50); },
         "",
         0,
         {},
         "sound/itemget.mp3",
         -1},
    };
    return cases;
}

// The parameter comes in through WithParamInterface because the fixture already has a test base
// class from DropTest, and TestWithParam would bring in a second one.
class OwnShopDropTest : public DropTest, public ::testing::WithParamInterface<OwnShopCase> {};

// Starts the hop stage once and leaves the drop alone, so the later stages have to follow from it
// by themselves. The two turning points are found by watching the drop frame by frame.
TEST_P(OwnShopDropTest, HopsWaitsAndFliesAfterOneAndAThirdSeconds) {
    const OwnShopCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<engine::Sprite> d = drop(g, c.tag);
    g->doNextEffect(d.get(), kEffectDropHop);

    stepSeconds(0.3);
    // The hop is scaled by the layout before it is added. At a scale of 1, the coin hop of (50,
    // -20) would take the drop from (1200, 700) to (1250, 680).
    const Point hopped = kDropAt + c.hop * g->layoutScale;
    expectNear(d->position(), hopped);
    // It lies still for a second, then flies for half a second.
    double flight = -1;
    double landed = -1;
    // Counting starts at 7 because the 0.3 s already stepped stand for frames 1 to 6, which makes
    // t the time since the hop began. The limit of 60 ends the loop if the drop doesn't land, and
    // landed then stays -1 and fails below.
    for (int frame = 7; frame <= 60 && landed < 0; ++frame) {
        stepFrames(1);
        const double t = frame * kFrame;
        // The flight counts as started on the first frame that moves the drop off its hop point.
        // Landing is seen by the drop losing its parent.
        if (flight < 0 && (d->position() - hopped).length() > 0.001f) flight = t;
        if (landed < 0 && !d->parent()) landed = t;
    }
    // The hop's 0.3 s and the 1 s wait make 1.3, and the half second of flight makes 1.8. The
    // tolerance allows for the change being noticed only at the end of a frame.
    EXPECT_NEAR(flight, 1.3, 0.051);
    EXPECT_NEAR(landed, 1.8, 0.051);
    // The drop has left the map by now, but the reference in d keeps it alive with the last
    // position it flew to. The expected point is given on the screen, so it is converted to the
    // game view's coordinates first.
    expectNear(d->position(), g->convertToGameViewPoint(c.end(*g)), 0.05f);
    EXPECT_FALSE(g->rewardDrops->contains(d.get()));
}

// Enters at the flight stage directly, so the drop sets off from kDropAt without hop or wait and
// the times below count from the flight's start.
TEST_P(OwnShopDropTest, TheFlightShowsTheAmountAndTheHudTakesItUp) {
    const OwnShopCase& c = GetParam();
    HookRecorder hooks;
    Game* g = start();
    ASSERT_NE(g, nullptr);
    cafe_test::playableAnimation("light", 5);
    const int coins = g->coin;
    const int exp = g->exp;
    // Both labels get a text the game wouldn't write. That shows the landing rewrites the label of
    // its own reward and leaves the other one alone.
    g->coinLabel->setString("stale");
    g->expLabel->setString("stale");
    engine::RefPtr<engine::Sprite> d = drop(g, c.tag);
    g->doNextEffect(d.get(), kEffectDropFlight);

    // An empty plus string marks the piece, which raises no amount over the map, so its first
    // character is the terminator and the other branch runs.
    if (*c.plus) {
        ASSERT_EQ(g->effectLayers->count(), 1u);
        const engine::Layer& layer = *g->effectLayers->at(0);
        EXPECT_EQ(layer.parent(), g->mapLayer);
        EXPECT_EQ(layer.zOrder(), 500);
        EXPECT_EQ(layer.position(), kDropAt + Point(0, 30));
        const Shown shown = shownBy(layer);
        EXPECT_EQ(shown.plus, c.plus);
        EXPECT_EQ(shown.plusAt, Point(-10, 0));
        const auto& textures = c.textures == 0 ? g->blueDigitTextures : g->yellowDigitTextures;
        EXPECT_EQ(shown.digits, digitTextures(textures, c.digits));
        std::vector<Point> at;
        // Digits stand 10 apart, starting at 10, to the right of the plus sign at -10. An amount
        // of 100 puts its digits at 10, 20 and 30.
        for (size_t i = 0; i < c.digits.size(); ++i) at.emplace_back(10.0f * (i + 1), 0);
        EXPECT_EQ(shown.digitsAt, at);
    } else {
        EXPECT_TRUE(g->effectLayers->empty());
    }

    stepSeconds(0.5);
    ASSERT_EQ(d->parent(), nullptr) << "landed";
    EXPECT_THAT(sounds(), ElementsAre(c.sound));
    // The rising amount has faded and gone with the flight.
    EXPECT_TRUE(g->effectLayers->empty());
    // The landing refreshes the display but must not add to the totals. Crediting here as well
    // would pay the reward twice.
    EXPECT_EQ(g->coin, coins) << "the maker credited the reward already";
    EXPECT_EQ(g->exp, exp);
    // A piece lights no glow and touches neither label, so its case ends here. Its banner and
    // count are checked in a test of their own.
    if (c.glow < 0) return;
    // Index 1 pairs the coin glow with the coin label, and index 0 the experience glow with the
    // label showing experience over the next level's need.
    if (c.glow == 1) {
        EXPECT_EQ(g->coinLabel->string(), g->numberFormat(coins));
        EXPECT_EQ(g->expLabel->string(), "stale");
    } else {
        EXPECT_EQ(g->expLabel->string(),
                  std::to_string(g->exp) + "/" + std::to_string(g->nextLevelExp));
        EXPECT_EQ(g->coinLabel->string(), "stale");
    }
    engine::Sprite* glow = g->lightSprites[c.glow];
    engine::Sprite* other = g->lightSprites[1 - c.glow];
    EXPECT_TRUE(glow->isVisible());
    EXPECT_FALSE(other->isVisible());
    // One frame is stepped so that the animation can put its first picture on the glow sprite.
    stepFrames(1);
    EXPECT_EQ(glow->frameName(), "light_01.png");
    // The frame just stepped plus 0.9 s is still short of a second, so the glow must be on.
    // Another 0.1 s goes past the second.
    stepSeconds(0.9);
    EXPECT_TRUE(glow->isVisible());
    stepSeconds(0.1);
    EXPECT_FALSE(glow->isVisible()) << "a glow plays its second";
    // Reached only by cases with an amount, since the piece returned earlier. Landing experience
    // or coins runs no quest check, while landing a piece does.
    EXPECT_TRUE(hooks.of(Hook::kQuestCheck).empty());
}

// Test names may hold only letters, digits and underscores, so the case names are written as
// single words.
INSTANTIATE_TEST_SUITE_P(Tags, OwnShopDropTest, ::testing::ValuesIn(ownShopCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, WithTheSoundOffTheDropsLandSilently) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isSound = false;
    // The reference from drop() ends with the statement, so from then on the drops live through
    // the map and the list that hold them.
    for (int tag : {10007, 20035, 110005}) g->doNextEffect(drop(g, tag).get(), kEffectDropFlight);
    stepSeconds(1);
    // The empty list proves that the three drops did land, so the silence isn't just that of drops
    // still on their way.
    EXPECT_TRUE(g->rewardDrops->empty());
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(DropTest, AFlightStartedAgainShowsASecondAmountAndLandsOnce) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<engine::Sprite> d = drop(g, 10007);
    g->doNextEffect(d.get(), kEffectDropFlight);
    stepSeconds(0.25);
    const Point midway = d->position();
    ASSERT_NE(midway, kDropAt);
    // What a tap does: the flight stops and starts again from where the drop is.
    d->stopAllActions();
    g->doNextEffect(d.get(), kEffectDropFlight);
    // Stopping the drop's actions doesn't take away the amount already rising, so the first layer
    // is still there beside the second. The new one starts above the point where the flight was
    // broken off.
    ASSERT_EQ(g->effectLayers->count(), 2u);
    EXPECT_EQ(g->effectLayers->at(1)->position(), midway + Point(0, 30));
    // The restarted flight takes its full half second again, although only part of the way is
    // left.
    stepSeconds(0.5);
    EXPECT_EQ(d->parent(), nullptr);
    expectNear(d->position(), g->convertToGameViewPoint(Point(50, g->winHeight - 40.0f)), 0.05f);
    // The broken-off flight must not reach its landing step, or the sound would be played twice.
    EXPECT_THAT(sounds(), ElementsAre("sound/itemget.mp3"));
}

// --- Collection pieces and the banner ---

TEST_F(DropTest, APieceShowsItsSetOnTheBannerAndIsCounted) {
    HookRecorder hooks;
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::Sprite* banner = g->collectionBanner;
    ASSERT_NE(banner, nullptr);
    const float restingY = collectionBannerRestingY(*g, *banner);
    // Entries 4..7 make the set of entry 5; the first is owned twice, the third once.
    g->collections->at(4)->count = 2;
    g->collections->at(6)->count = 1;
    // Held by reference, so the checks after the landing read the live count and not a copy taken
    // before it.
    const Collection& piece = *g->collections->at(5);
    ASSERT_EQ(piece.count, 0);
    // The sum is 110005: the piece number 10005 on top of the base 100000. Entry 5 of the
    // catalogue belongs to it, as entries are counted from piece number 10000.
    engine::RefPtr<engine::Sprite> d = drop(g, 100000 + 10005);
    g->doNextEffect(d.get(), kEffectDropFlight);

    CollectionBannerParts& parts = g->collectionBannerParts;
    EXPECT_EQ(parts.nameLabel->string(), piece.setName);
    std::vector<std::string> pictures;
    std::vector<std::string> counts;
    for (int i = 0; i < 4; ++i) {
        // Pieces not yet owned use the picture ending in _on and hide their count. Owned ones use
        // the plain picture and show "x" with the count. Entries 4 and 6 are owned here, so the
        // two looks alternate.
        pictures.push_back(parts.collectionBannerPieces[i]->textureFile());
        counts.push_back(parts.collectionBannerCounts[i]->isVisible()
                             ? parts.collectionBannerCounts[i]->string()
                             : "hidden");
    }
    EXPECT_THAT(pictures, ElementsAre("image/collection/coll_small_10004.png",
                                      "image/collection/coll_small_10005_on.png",
                                      "image/collection/coll_small_10006.png",
                                      "image/collection/coll_small_10007_on.png"));
    EXPECT_THAT(counts, ElementsAre("x2", "hidden", "x1", "hidden"));
    // The banner slides in over 0.3 s while the piece flies.
    stepSeconds(0.3);
    expectNear(banner->position(), Point(480, 80 * g->layoutScale));

    // With the 0.3 s before, this completes the half second of flight. Until then the piece is
    // neither counted nor shown as owned.
    stepSeconds(0.2);
    ASSERT_EQ(d->parent(), nullptr);
    EXPECT_EQ(piece.count, 1);
    // The landing updates the open banner as well as the collection: the picture loses its _on and
    // the count appears as x1.
    EXPECT_EQ(parts.collectionBannerPieces[1]->textureFile(),
              "image/collection/coll_small_10005.png");
    EXPECT_TRUE(parts.collectionBannerCounts[1]->isVisible());
    EXPECT_EQ(parts.collectionBannerCounts[1]->string(), "x1");
    EXPECT_THAT(sounds(), ElementsAre("sound/itemget.mp3"));
    // The quest check is given the piece number 10005, not the entry index 5, and an amount of 1.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "collection", 10005, 1}));
    EXPECT_FALSE(g->lightSprites[0]->isVisible());
    EXPECT_FALSE(g->lightSprites[1]->isVisible());
    // It stays half a second, then slides out in 0.3 s.
    stepSeconds(0.5);
    expectNear(banner->position(), Point(480, 80 * g->layoutScale));
    stepSeconds(0.3);
    expectNear(banner->position(), Point(480, restingY));
}

// Two experience drops share one glow. If the first one's end weren't put off by the second
// landing, the glow would go out at 1.5 s.
TEST_F(DropTest, ALaterDropKeepsTheGlowForItsWholeSecond) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::Sprite* glow = g->lightSprites[0];
    g->doNextEffect(drop(g, 10007).get(), kEffectDropFlight);
    stepSeconds(0.7);
    g->doNextEffect(drop(g, 10008).get(), kEffectDropFlight);
    // The first lands at 0.5 s, the second at 1.2 s and glows until 2.2 s.
    stepSeconds(0.9);
    EXPECT_TRUE(glow->isVisible()) << "past the first one's second";
    stepSeconds(0.55);
    EXPECT_TRUE(glow->isVisible());
    stepSeconds(0.1);
    EXPECT_FALSE(glow->isVisible());
}

// Alone, the first piece would have the banner leave at 1.0 s and be gone at 1.3 s. The second one
// sets off at 0.7 s and lands at 1.2 s, so the banner must stay until 1.7 s and be back at rest at
// 2.0 s.
TEST_F(DropTest, ASecondPieceKeepsTheBannerIn) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::Sprite* banner = g->collectionBanner;
    const Point shown(480, 80 * g->layoutScale);
    g->doNextEffect(drop(g, 110005).get(), kEffectDropFlight);
    stepSeconds(0.7);
    // The first piece has landed and the banner waits to go; a piece of another set comes.
    g->doNextEffect(drop(g, 110021).get(), kEffectDropFlight);
    // The banner changes to the new set as soon as the flight starts, before the piece is counted.
    EXPECT_EQ(g->collectionBannerParts.nameLabel->string(), g->collections->at(21)->setName);
    stepSeconds(0.5);
    expectNear(banner->position(), shown);
    EXPECT_EQ(g->collections->at(21)->count, 1);
    stepSeconds(0.5);
    expectNear(banner->position(), shown);
    stepSeconds(0.3);
    expectNear(banner->position(), Point(480, collectionBannerRestingY(*g, *banner)));
}

// A screen size and the height at which the banner should stand on it, written as a plain number
// so that the layout is checked against fixed values and not against its own formula.
struct BannerCase {
    int width;
    int height;
    float shownY;
};

void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class BannerLayoutTest : public DropTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLayoutTest, TheBannerComesInAndGoesBackBelowTheScreen) {
    const BannerCase& c = GetParam();
    Game* g = startOn(c.width, c.height);
    ASSERT_NE(g, nullptr);
    engine::Sprite* banner = g->collectionBanner;
    ASSERT_NE(banner, nullptr);
    const float restingY = collectionBannerRestingY(*g, *banner);
    // The position is the banner's centre, so its top edge is at or below the screen's lower edge
    // when the centre lies at least half the scaled height under zero.
    EXPECT_LE(restingY, -banner->contentSize().height * banner->scaleY() / 2)
        << "wholly below the screen";
    expectNear(banner->position(), Point(static_cast<float>(g->winWidth / 2), restingY));
    g->doNextEffect(drop(g, 110005).get(), kEffectDropFlight);
    stepSeconds(0.3);
    expectNear(banner->position(), Point(static_cast<float>(g->winWidth / 2), c.shownY));
    // The slide in, the rest of the flight, the half-second stay and the slide out end at 1.3 s.
    // This step reaches 1.4 s, so the banner must be back.
    stepSeconds(1.1);
    expectNear(banner->position(), Point(static_cast<float>(g->winWidth / 2), restingY));
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerLayoutTest,
                         ::testing::Values(BannerCase{480, 320, 40}, BannerCase{800, 480, 55},
                                           BannerCase{1024, 600, 55}, BannerCase{960, 640, 40},
                                           BannerCase{1136, 640, 40}, BannerCase{1280, 720, 70},
                                           BannerCase{1280, 800, 70}),
                         [](const auto& info) {
                             // The size makes a valid test name, such as 480x320, and differs for
                             // each screen listed.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(DropTest, APieceTagThatNamesNoPieceJustGoes) {
    HookRecorder hooks;
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::Sprite* banner = g->collectionBanner;
    const Point resting = banner->position();
    std::vector<int> counts;
    // The counts of the whole catalogue are taken, so a tag out of range that landed on some other
    // entry would be noticed too.
    for (const Collection* piece : *g->collections) counts.push_back(piece->count);
    // Catalogue entries -1 and 90000.
    for (int tag : {109999, 200000}) {
        SCOPED_TRACE(tag);
        engine::RefPtr<engine::Sprite> d = drop(g, tag);
        g->doNextEffect(d.get(), kEffectDropHop);
        // Longer than the 1.8 s from hop to landing, so the drop has gone through every stage and
        // must have left both the map and the list.
        stepSeconds(2);
        EXPECT_EQ(d->parent(), nullptr);
        EXPECT_FALSE(g->rewardDrops->contains(d.get()));
    }
    std::vector<int> after;
    for (const Collection* piece : *g->collections) after.push_back(piece->count);
    EXPECT_EQ(after, counts);
    EXPECT_EQ(banner->position(), resting);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(DropTest, ADropRemovedWhileItFliesGivesNothingMore) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // One moment in each phase: 0.1 s falls in the hop, 0.8 s in the wait and 1.5 s in the flight.
    for (double removedAt : {0.1, 0.8, 1.5}) {
        SCOPED_TRACE(removedAt);
        // A plain pointer on purpose kept without a reference, so the list and the map layer are
        // what hold the drop. It leaves the list first, while the map layer still keeps it alive
        // for the second call, and d must not be used after that.
        engine::Sprite* d = drop(g, 20035).get();
        g->doNextEffect(d, kEffectDropHop);
        stepSeconds(removedAt);
        // As a shop rebuilt under it would: the drop leaves its lists and the map.
        g->rewardDrops->remove(d);
        d->removeFromParent(true);
        // Enough for the remaining stages to have run if they were still pending. A late landing
        // would show as a coin sound or a lit coin glow.
        stepSeconds(2);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_FALSE(g->lightSprites[1]->isVisible());
    }
}

// --- A friend's shop ---

struct PickupCase {
    // What a tap on one kind of drop should do in a friend's shop. The three numbers are what is
    // added to the pending experience, coins and hearts, not the totals.
    const char* name;
    int tag;
    int fExp;
    int fCoin;
    int fHeart;
    const char* plus;  // "" when nothing is picked up
    int textures;      // 0 blue, 1 yellow, 2 pink
    std::vector<int> digits;
};

void PrintTo(const PickupCase& c, std::ostream* out) {
    *out << c.name;
}

class FriendPickupTest : public DropTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(FriendPickupTest, ATapPutsTheRewardAsideForTheWayHome) {
    const PickupCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    // Three different starting values, none of them zero, show that a pickup adds to its own total
    // and doesn't overwrite it or reach a neighbour. Tag 10020 takes fExp from 5 to 25.
    g->fExp = 5;
    g->fCoin = 6;
    g->fHeart = 7;
    const int pieces = g->collections->at(5)->count;
    engine::RefPtr<engine::Sprite> d = drop(g, c.tag);
    g->doNextEffect(d.get(), kEffectFriendPickup);
    EXPECT_EQ(g->fExp, 5 + c.fExp);
    EXPECT_EQ(g->fCoin, 6 + c.fCoin);
    EXPECT_EQ(g->fHeart, 7 + c.fHeart);
    // A piece can't be picked up here: it stays on the floor, shows no amount and isn't counted
    // for the collection.
    if (!*c.plus) {
        EXPECT_TRUE(isOnFloor(g, d.get())) << "the piece stays";
        EXPECT_TRUE(g->effectLayers->empty());
        EXPECT_EQ(g->collections->at(5)->count, pieces);
        return;
    }
    // Unlike in the own shop there is no flight to wait for. The drop is gone as soon as the stage
    // has run, and the amount rises by itself.
    EXPECT_FALSE(isOnFloor(g, d.get()));
    EXPECT_EQ(d->parent(), nullptr);
    ASSERT_EQ(g->effectLayers->count(), 1u);
    const engine::Layer& layer = *g->effectLayers->at(0);
    EXPECT_EQ(layer.position(), kDropAt + Point(0, 30));
    const Shown shown = shownBy(layer);
    EXPECT_EQ(shown.plus, c.plus);
    const auto& textures = c.textures == 0   ? g->blueDigitTextures
                           : c.textures == 1 ? g->yellowDigitTextures
                                             : g->pinkDigitTextures;
    EXPECT_EQ(shown.digits, digitTextures(textures, c.digits));
    stepSeconds(0.5);
    EXPECT_TRUE(g->effectLayers->empty());
}

// Tag 30012 is the telling case: the same batch that shows 12 experience in the own shop gives 12
// hearts here, with the heart's plus sign and pink digits.
INSTANTIATE_TEST_SUITE_P(
    Tags, FriendPickupTest,
    ::testing::Values(
        PickupCase{"Experience", 10020, 20, 0, 0, "image/ui/etc/item_+_lv.png", 0, {2, 0}},
        PickupCase{"Coins", 20020, 0, 20, 0, "image/ui/etc/item_+_coin.png", 1, {2, 0}},
        PickupCase{"Hearts", 30012, 0, 0, 12, "image/ui/etc/item_+_heart.png", 2, {1, 2}},
        PickupCase{"Piece", 110005, 0, 0, 0, "", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, InAFriendsShopADropHopsOnceAndWaitsForATap) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    engine::RefPtr<engine::Sprite> d = drop(g, 20020);
    g->doNextEffect(d.get(), kEffectFriendDropHop);
    stepSeconds(0.3);
    // Not scaled by the layout.
    expectNear(d->position(), kDropAt + Point(50, -20));
    // In the own shop a drop would have flown off 1.3 s after its hop began. Here it must still
    // lie where it landed, with nothing added to the pending coins.
    stepSeconds(3);
    expectNear(d->position(), kDropAt + Point(50, -20));
    EXPECT_TRUE(isOnFloor(g, d.get()));
    EXPECT_EQ(g->fCoin, 0);
}

TEST_F(DropTest, PendingRewardsStopAtTheIntegerRange) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    // Only 3 more fit, so adding the 20 from the tag would overflow a signed int, which C++ leaves
    // undefined. The sum has to stop at INT_MAX.
    g->fExp = INT_MAX - 3;
    g->doNextEffect(drop(g, 10020).get(), kEffectFriendPickup);
    EXPECT_EQ(g->fExp, INT_MAX);
}

// --- The end of a visit's loading picture ---

class ShopShownTest : public DropTest {
  protected:
    // Sets the game up as it is while a visit loads: home button off, cover shown, loading picture
    // and social counters in place. Coins, applications and friends are set so that their
    // achievements are due. A tutorialStep of 0 means no tutorial is running.
    Game* startVisit(int tutorialStep) {
        Game* g = start();
        if (!g) return nullptr;
        g->tutorialStep = tutorialStep;
        g->homeButton->setEnabled(false);
        g->popupCover->setVisible(true);
        engine::RefPtr<engine::Sprite> loading = engine::Sprite::create();
        g->addChild(loading.get(), 240);
        g->friendLoadingView = loading.get();
        // The fixture keeps its own reference, because the game clears its pointer and detaches
        // the sprite, and the test still has to look at the sprite afterwards.
        loading_ = loading;
        engine::RefPtr<engine::Sprite> bar = engine::Sprite::create();
        g->addChild(bar.get(), 120);
        g->socialCountBar = bar.get();
        bar_ = bar;
        // The loop variable is a reference to the pointer, so the assignment fills the game's own
        // array. The labels are kept in the same order, which lets tests compare both by index.
        for (engine::Label*& label : g->socialCountLabels) {
            engine::RefPtr<engine::Label> made = engine::Label::create("3", "", 12);
            g->addChild(made.get(), 121);
            label = made.get();
            labels_.push_back(made);
        }
        g->coin = 60000;
        g->achieveData[7] = 20;
        while (g->friends->count() < 6)
            g->friends->append(engine::makeRef<Friend>(100 + static_cast<int>(g->friends->count()),
                                                       3, "pal", 0, "", false)
                                   .get());
        return g;
    }

    // Counts the achievements of a key that are in state 2. A result of 1 therefore also says that
    // no second one of the same key was reached.
    static int reached(const Game* g, const std::string& key) {
        int count = 0;
        for (const Achieve* a : *g->achieves)
            if (a->key == key && a->state == 2) ++count;
        return count;
    }

    // What ends in the same way for the own shop and a friend's shop, in or out of the tutorial.
    void expectLoadingGone(Game* g) {
        EXPECT_TRUE(g->homeButton->isEnabled());
        EXPECT_FALSE(g->popupCover->isVisible());
        EXPECT_EQ(g->friendLoadingView, nullptr);
        EXPECT_EQ(loading_->parent(), nullptr);
    }

    engine::RefPtr<engine::Sprite> loading_;
    engine::RefPtr<engine::Sprite> bar_;
    std::vector<engine::RefPtr<engine::Label>> labels_;
};

TEST_F(ShopShownTest, HomeAgainTheHeldBackChecksRunAndTheSocialCountersGo) {
    HookRecorder hooks;
    Game* g = startVisit(0);
    ASSERT_NE(g, nullptr);
    // These stages concern the game and not a drop, so the game itself is passed as the node.
    g->doNextEffect(g, kEffectHomeShopShown);
    expectLoadingGone(g);
    EXPECT_EQ(hooks.count(Hook::kQuestCompleteCheck), 1);
    EXPECT_EQ(reached(g, "coin"), 1);
    EXPECT_EQ(reached(g, "friend"), 1) << "five friends besides the built-in one";
    EXPECT_EQ(reached(g, "apply"), 1);
    EXPECT_EQ(g->socialCountBar, nullptr);
    EXPECT_EQ(bar_->parent(), nullptr);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g->socialCountLabels[i], nullptr);
        EXPECT_EQ(labels_[i]->parent(), nullptr);
    }
}

// One below each limit: five friends are four besides the built-in one, and 19 applications are
// one short of 20.
TEST_F(ShopShownTest, FewerFriendsAndApplicationsAskForNothing) {
    Game* g = startVisit(0);
    ASSERT_NE(g, nullptr);
    while (g->friends->count() > 5) g->friends->removeAt(g->friends->count() - 1);
    g->achieveData[7] = 19;
    g->doNextEffect(g, kEffectHomeShopShown);
    EXPECT_EQ(reached(g, "friend"), 0);
    EXPECT_EQ(reached(g, "apply"), 0);
    // The coin achievement is still reached, which proves that the checks ran and that the two
    // zeros come from the limits.
    EXPECT_EQ(reached(g, "coin"), 1);
}

TEST_F(ShopShownTest, DuringTheTutorialOnlyTheLoadingPictureGoes) {
    HookRecorder hooks;
    Game* g = startVisit(3);
    ASSERT_NE(g, nullptr);
    g->doNextEffect(g, kEffectHomeShopShown);
    expectLoadingGone(g);
    EXPECT_TRUE(hooks.calls.empty());
    // The counters keep both their pointers and their place in the scene, as the tutorial leaves
    // out everything after the loading picture.
    EXPECT_EQ(g->socialCountBar, bar_.get());
    EXPECT_EQ(bar_->parent(), g);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(g->socialCountLabels[i], labels_[i].get());
}

TEST_F(ShopShownTest, AFriendsShopShownEndsOnlyItsLoadingPicture) {
    HookRecorder hooks;
    Game* g = startVisit(0);
    ASSERT_NE(g, nullptr);
    g->doNextEffect(g, kEffectFriendShopShown);
    expectLoadingGone(g);
    EXPECT_TRUE(hooks.calls.empty());
    // The coins would be enough, so zero shows that the checks held back for the way home don't
    // run in a friend's shop.
    EXPECT_EQ(reached(g, "coin"), 0);
    EXPECT_EQ(g->socialCountBar, bar_.get());
}

TEST_F(ShopShownTest, WithoutTheSocialCountersComingHomeStillEnds) {
    Game* g = startVisit(0);
    ASSERT_NE(g, nullptr);
    // Coming home must cope with counters that are null, and still finish the steps around them,
    // the achievement checks included.
    g->socialCountBar = nullptr;
    for (engine::Label*& label : g->socialCountLabels) label = nullptr;
    g->doNextEffect(g, kEffectHomeShopShown);
    expectLoadingGone(g);
    EXPECT_EQ(reached(g, "coin"), 1);
}

TEST_F(DropTest, StagesWithoutAnActionDoNothing) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::RefPtr<engine::Sprite> d = drop(g, 10007);
    // Numbers with no action of their own, a negative one among them. The 2 s that follow would be
    // enough for a whole hop, wait and flight, had one of them started it.
    for (int stage : {5, 8, 9, 13, -1}) g->doNextEffect(d.get(), stage);
    stepSeconds(2);
    EXPECT_TRUE(isOnFloor(g, d.get()));
    expectNear(d->position(), kDropAt);
    EXPECT_TRUE(g->effectLayers->empty());
}

}  // namespace
