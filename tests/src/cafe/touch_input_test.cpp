// The conversions between the screen and the map layer, for the layer moved and scaled; and
// the shop floor's gestures through the engine's touch dispatch: panning to the world's edges
// on the layouts, pinch zoom and its limits, fingers that come and go, and the gates that
// keep the shop still under the covers, the loading screen, the tutorial and the cooking
// menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/shop_fixture.h"
#include "touch_kit.h"

namespace {

using engine::Point;

// The cafe screen stands once the chain reaches the login.
class ConversionTest : public testkit::ShopFixture {};

// The expected map point is (screen - layer) / scale plus half the world. In the third case x
// gives (300 - 100) / 0.5 = 400 and y gives (200 + 40) / 0.5 = 480. Each result is then sent back
// through the inverse, which must land on the starting screen point.
TEST_F(ConversionTest, ScreenAndMapPointsTurnIntoEachOther) {
    Game* g = launchWithCatalogue();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->mapLayer, nullptr);
    const float halfWidth = g->worldSize.width / 2;
    const float halfHeight = g->worldSize.height / 2;
    struct Case {
        Point layer;
        float scale;
        Point screen;
        Point map;
    };
    const Case cases[] = {
        {Point(460, 80), 1, Point(0, 0), Point(-460 + halfWidth, -80 + halfHeight)},
        {Point(460, 80), 1, Point(50, 600), Point(50 - 460 + halfWidth, 600 - 80 + halfHeight)},
        {Point(100, -40), 0.5f, Point(300, 200), Point(400 + halfWidth, 480 + halfHeight)},
        {Point(0, 0), 1.5f, Point(-150, 30), Point(-100 + halfWidth, 20 + halfHeight)},
    };
    for (const Case& c : cases) {
        g->mapLayer->setPosition(c.layer);
        g->mapLayer->setScale(c.scale);
        const Point map = g->convertToGameViewPoint(c.screen);
        EXPECT_NEAR(map.x, c.map.x, 0.001f);
        EXPECT_NEAR(map.y, c.map.y, 0.001f);
        const Point back = g->convertToWindowPoint(map);
        EXPECT_NEAR(back.x, c.screen.x, 0.001f);
        EXPECT_NEAR(back.y, c.screen.y, 0.001f);
    }
}

// At this one point the distance from the layer is zero, so the scale drops out of the sum and
// exact equality can be asked for.
TEST_F(ConversionTest, TheMapsMiddleLiesWhereTheLayerStands) {
    Game* g = launchWithCatalogue();
    ASSERT_NE(g, nullptr);
    g->mapLayer->setPosition(Point(333, 222));
    g->mapLayer->setScale(1.25f);
    const Point middle(g->worldSize.width / 2, g->worldSize.height / 2);
    EXPECT_EQ(g->convertToWindowPoint(middle), Point(333, 222));
    EXPECT_EQ(g->convertToGameViewPoint(Point(333, 222)), middle);
}

// The world's size in map points. The bound tests compare against these figures, so they first
// assert that the game's own world size agrees.
constexpr float kWorldWidth = 2650;
constexpr float kWorldHeight = 1500;

struct ScreenSize {
    int width;
    int height;
};

// Gives names such as 960x640, which also serve as part of the generated test names.
std::string nameOf(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class TouchInputTest : public cafe_test::TouchFixture {
  protected:
    // The layer's position is the screen point where the map's middle lies, so a pan shows up here
    // one to one.
    static Point layerAt(const Game* g) { return g->mapLayer->position(); }

    // The world's corners as the screen shows them: the map points under the screen's
    // lower-left and upper-right corners.
    static Point lowerLeft(const Game* g) { return onMap(g, Point(0, 0)); }
    static Point upperRight(const Game* g) {
        return onMap(g, Point(static_cast<float>(g->winWidth), static_cast<float>(g->winHeight)));
    }
};

// The second move is given as a total from the first touch. It adds only (60, 55) to the first
// move's (40, -25), so ending at (100, 30) shows that each move counts from the last touch point.
TEST_F(TouchInputTest, OneFingerInsideTheBoundsMovesTheShopByExactlyTheDrag) {
    Game* g = startAt(1280, 720);
    const Point start = layerAt(g);
    const Point from = middle(g);
    began({{1, from}});
    moved({{1, from + Point(40, -25)}});
    EXPECT_EQ(layerAt(g), start + Point(40, -25));
    EXPECT_TRUE(g->isSingleTouch);
    EXPECT_EQ(g->touchX, static_cast<int>(from.x) + 40);
    // -1 is the value for no finger distance on record, as opposed to 0 for two fingers on the
    // same spot.
    EXPECT_EQ(g->pinchDistance, -1);
    moved({{1, from + Point(100, 30)}});
    ended({{1, from + Point(100, 30)}});
    // Nothing beyond the world: the lift has nothing to take back.
    EXPECT_EQ(layerAt(g), start + Point(100, 30));
    EXPECT_FALSE(g->isSingleTouch);
}

// Each bound of the world, and the drag that runs into it.
struct BoundCase {
    const char* name;
    Point drag;
    // Chooses which coordinate of the corner is compared, x when true and y when false.
    bool alongX;
    // Chooses the corner: the upper-right one for the far edges, the lower-left one for the edges
    // at 0.
    bool high;
};

class PanBoundTest : public TouchInputTest,
                     public ::testing::WithParamInterface<std::tuple<ScreenSize, BoundCase>> {};

// Dragging right brings the world's left edge into view, which is why the low bounds have positive
// drags. At scale 1 on a 1280-wide screen the layer's x can run from 1280 - 1325 = -45 to 1325.
// That is 1370 points, so a drag of 3000 reaches the edge from anywhere between.
TEST_P(PanBoundTest, ALongDragStopsWhereTheWorldsEdgeMeetsTheScreensWithFloorInSight) {
    const auto& [size, bound] = GetParam();
    Game* g = startAt(size.width, size.height, tiledShop(16));
    ASSERT_EQ(g->worldSize, engine::Size(kWorldWidth, kWorldHeight));
    ASSERT_EQ(g->mapLayer->scale(), 1.0f);
    const Point from = middle(g);
    // Ten moves of a tenth each, so the bound has to hold across several moves that push against
    // it and not only on a single jump.
    drag(from, from + bound.drag, 10);

    const Point bl = lowerLeft(g);
    const Point tr = upperRight(g);
    const Point corner = bound.high ? tr : bl;
    const float edge = bound.alongX ? corner.x : corner.y;
    // The low edges are at 0 on both axes; the far edge is the world's width or height, depending
    // on the axis.
    const float worldEdge = !bound.high ? 0 : bound.alongX ? kWorldWidth : kWorldHeight;
    EXPECT_FLOAT_EQ(edge, worldEdge);
    // Nowhere does the screen show anything beyond the world.
    EXPECT_GE(bl.x, 0);
    EXPECT_GE(bl.y, 0);
    EXPECT_LE(tr.x, kWorldWidth);
    EXPECT_LE(tr.y, kWorldHeight);

    const engine::Rect screen(0, 0, static_cast<float>(g->winWidth),
                              static_cast<float>(g->winHeight));
    // A shop small enough to slide out of view would leave an empty screen at a bound, so at least
    // one tile has to overlap the screen. Cells without a sprite are skipped.
    int tilesInSight = 0;
    for (const auto& row : g->floorSprites)
        for (const engine::Sprite* tile : row)
            if (tile && cafe_test::overlap(cafe_test::screenBox(tile), screen)) ++tilesInSight;
    EXPECT_GT(tilesInSight, 0) << "floor on the screen at the " << bound.name << " bound";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PanBoundTest,
    ::testing::Combine(::testing::Values(ScreenSize{960, 640}, ScreenSize{1136, 640},
                                         ScreenSize{1280, 720}),
                       ::testing::Values(BoundCase{"x-low", Point(3000, 0), true, false},
                                         BoundCase{"y-low", Point(0, 2000), false, false},
                                         BoundCase{"x-high", Point(-3000, 0), true, true},
                                         BoundCase{"y-high", Point(0, -2000), false, true})),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the hyphen in the bound's
        // name has to be replaced.
        std::string bound = std::get<1>(info.param).name;
        std::replace(bound.begin(), bound.end(), '-', '_');
        return nameOf(std::get<0>(info.param)) + "_" + bound;
    });

// The map layer pushed 100 map units past the world's left edge, then one gesture.
struct OvershootCase {
    const char* name;
    float takenBack;  // of the 100
};

class OvershootTest : public TouchInputTest, public ::testing::WithParamInterface<OvershootCase> {};

// The fingers do not travel in any of the gestures, so a change in the layer's position comes from
// the pull back to the bounds alone. The first two gestures stop before the lift, which would
// otherwise add its own correction.
TEST_P(OvershootTest, OneFingerTakesTheWholeOvershootBackAPinchAndALiftHalf) {
    const OvershootCase& c = GetParam();
    Game* g = startAt(1280, 720);
    // At scale 1 the world's left edge meets the screen's when the layer's x is half the world's
    // width, 1325: (0 - 1325) + 1325 = 0.
    const Point atEdge(kWorldWidth / 2, layerAt(g).y);
    g->mapLayer->setPosition(atEdge + Point(100, 0));
    ASSERT_FLOAT_EQ(lowerLeft(g).x, -100);
    const Point at = middle(g);
    const std::string gesture = c.name;
    if (gesture == "one-finger") {
        began({{1, at}});
        moved({{1, at}});
    } else if (gesture == "pinch") {
        // The fingers are 100 apart before and after, a ratio of 1, so the pinch corrects the
        // position without zooming.
        began({{1, at - Point(50, 0)}, {2, at + Point(50, 0)}});
        moved({{1, at - Point(50, 0)}, {2, at + Point(50, 0)}});
        EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.0f);
    } else {
        tap(at);
    }
    // For the pinch and the lift this is 1325 + 100 - 50 = 1375, still 50 beyond the edge.
    EXPECT_FLOAT_EQ(layerAt(g).x, atEdge.x + 100 - c.takenBack);
    EXPECT_FLOAT_EQ(layerAt(g).y, atEdge.y);
}

INSTANTIATE_TEST_SUITE_P(Gestures, OvershootTest,
                         ::testing::Values(OvershootCase{"one-finger", 100},
                                           OvershootCase{"pinch", 50}, OvershootCase{"lift", 50}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

struct ZoomCase {
    ScreenSize size;
    float spread;  // the fingers' distance after the move, against 100 before
    float expected;
};

class ZoomLimitTest : public TouchInputTest, public ::testing::WithParamInterface<ZoomCase> {};

// The scale follows the ratio of the finger distances. From a scale of 1, spreading 100 to 400
// asks for 4 and closing to 5 asks for 0.05, both well outside the limits.
TEST_P(ZoomLimitTest, APinchIsHeldBetweenItsFloorAndOneAndAHalf) {
    const ZoomCase& c = GetParam();
    Game* g = startAt(c.size.width, c.size.height);
    const float before = g->mapLayer->scale();
    const Point at = middle(g);
    began({{1, at - Point(50, 0)}, {2, at + Point(50, 0)}});
    EXPECT_TRUE(g->isMultiTouch);
    EXPECT_FLOAT_EQ(g->pinchDistance, 100);
    moved({{1, at - Point(c.spread / 2, 0)}, {2, at + Point(c.spread / 2, 0)}});
    const float unclamped = before * c.spread / 100;
    // If the plain ratio already gave the expected scale, the case would pass without any limit
    // being applied.
    EXPECT_NE(unclamped, c.expected) << "the pinch goes beyond the limit";
    EXPECT_NEAR(g->mapLayer->scale(), c.expected, 1e-5);
    // The real finger distance is stored even when the scale was held, so the next move is
    // measured from where the fingers are.
    EXPECT_FLOAT_EQ(g->pinchDistance, c.spread);
}

// The floor is 1.1 x max(width / 2650, height / 1500).
INSTANTIATE_TEST_SUITE_P(
    Layouts, ZoomLimitTest,
    ::testing::Values(ZoomCase{{480, 320}, 400, 1.5f}, ZoomCase{{480, 320}, 5, 1.1f * 320 / 1500},
                      ZoomCase{{960, 640}, 400, 1.5f}, ZoomCase{{960, 640}, 5, 1.1f * 640 / 1500},
                      ZoomCase{{1280, 720}, 400, 1.5f},
                      ZoomCase{{1280, 720}, 5, 1.1f * 1280 / 2650}),
    [](const auto& info) {
        // The fingers start 100 apart, so a larger spread is a zoom out of the fingers and a
        // smaller one a pinch in.
        return nameOf(info.param.size) + (info.param.spread > 100 ? "_out" : "_in");
    });

// Both fingers go up by 10 and 5 outwards, so they end 110 apart, level with each other, and the
// ratio is 110 / 100 = 1.1.
TEST_F(TouchInputTest, APinchZoomsAboutTheFingersAndFollowsTheirMidpoint) {
    Game* g = startAt(1280, 720);
    const Point at = middle(g);
    began({{1, at - Point(50, 0)}, {2, at + Point(50, 0)}});
    const Point layer = layerAt(g);
    moved({{1, at - Point(55, -10)}, {2, at + Point(55, 10)}});
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.1f);
    // The layer moves by 1.2 times the shift of the map point under the fingers (the last
    // touch point before the zoom, the new midpoint c after it), then follows the midpoint,
    // here 10 up; nothing reaches beyond the world.
    const Point c = at + Point(0, 10);
    // For a touch 220 to the right of the layer, the offset in map points goes from 220 to 220 /
    // 1.1 = 200. The shift is -20, and 1.2 times that moves the layer 24 to the left. The layer
    // starts at scale 1, so the old offset needs no division.
    const Point expected(layer.x + 1.2f * ((c.x - layer.x) / 1.1f - (at.x - layer.x)),
                         layer.y + 1.2f * ((c.y - layer.y) / 1.1f - (at.y - layer.y)) + 10);
    EXPECT_NEAR(layerAt(g).x, expected.x, 1e-3);
    EXPECT_NEAR(layerAt(g).y, expected.y, 1e-3);
    // During a pinch the stored touch point is the midpoint of the two fingers, cut to whole
    // points.
    EXPECT_EQ(g->touchX, static_cast<int>(c.x));
    EXPECT_EQ(g->touchY, static_cast<int>(c.y));
}

// Two fingers in one event store their distance at once, but here the second arrives alone and
// there is nothing to measure yet. The first move with both stores 120 and leaves the scale at 1;
// the next one zooms by 132 / 120 = 1.1.
TEST_F(TouchInputTest, ASecondFingerInItsOwnEventOnlyArmsTheZoom) {
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    began({{1, at - Point(50, 0)}});
    began({{2, at + Point(50, 0)}});
    EXPECT_TRUE(g->isMultiTouch);
    EXPECT_FALSE(g->isSingleTouch);
    EXPECT_EQ(g->pinchDistance, -1);

    moved({{1, at - Point(60, 0)}, {2, at + Point(60, 0)}});
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.0f);
    EXPECT_FLOAT_EQ(g->pinchDistance, 120);

    moved({{1, at - Point(66, 0)}, {2, at + Point(66, 0)}});
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.1f);
}

// Finger 1 stays down after finger 2 lifts. Its later moves are long enough to show a pan, so an
// unchanged layer means the remaining finger did not turn into a one-finger drag.
TEST_F(TouchInputTest, LiftingOneFingerOfAPinchStopsZoomAndPanUntilANewTouch) {
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    began({{1, at - Point(50, 0)}, {2, at + Point(50, 0)}});
    moved({{1, at - Point(60, 0)}, {2, at + Point(60, 0)}});
    const float scale = g->mapLayer->scale();
    ASSERT_FLOAT_EQ(scale, 1.2f);

    ended({{2, at + Point(60, 0)}});
    EXPECT_FALSE(g->isSingleTouch);
    EXPECT_FALSE(g->isMultiTouch);
    EXPECT_EQ(g->pinchDistance, -1);
    const Point still = layerAt(g);
    moved({{1, at - Point(160, 40)}});
    moved({{1, at - Point(260, 80)}});
    EXPECT_EQ(layerAt(g), still);
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), scale);

    // A new finger starts a new gesture, which pans again.
    began({{3, at}});
    // Finger 1 has not been lifted, yet finger 3 is alone in its event and is treated as a
    // one-finger drag.
    moved({{3, at + Point(30, 0)}});
    EXPECT_EQ(layerAt(g), still + Point(30, 0));
}

// Opening from 0 to 80 would be a division by zero, so that move leaves the scale alone and only
// stores 80. Closing again gives 0 / 80 = 0, which is raised to the floor of about 0.469, and
// opening once more starts from a stored 0 and changes nothing.
TEST_F(TouchInputTest, APinchDistanceOfZeroNeverDivides) {
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    began({{1, at}, {2, at}});
    EXPECT_EQ(g->pinchDistance, 0);
    moved({{1, at - Point(40, 0)}, {2, at + Point(40, 0)}});
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.0f);

    // Fingers that meet zoom out as far as the floor; the meeting arms nothing.
    moved({{1, at}, {2, at}});
    EXPECT_NEAR(g->mapLayer->scale(), 1.1f * 640 / 1500, 1e-5);
    moved({{1, at - Point(40, 0)}, {2, at + Point(40, 0)}});
    EXPECT_NEAR(g->mapLayer->scale(), 1.1f * 640 / 1500, 1e-5);
    // An infinite or undefined ratio would also spoil the position, because the layer is moved by
    // a shift that depends on the scale.
    EXPECT_TRUE(std::isfinite(layerAt(g).x));
    EXPECT_TRUE(std::isfinite(layerAt(g).y));
}

// Fractions are cut off, not rounded: 300.9 becomes 300 and 200.6 becomes 200. Moves update the
// current point and leave the start point, and a cancelled touch resets the gesture as a lift
// does.
TEST_F(TouchInputTest, TouchPointsAreKeptInWholePoints) {
    Game* g = startAt(960, 640);
    began({{1, Point(300.9f, 200.6f)}});
    EXPECT_EQ(g->touchX, 300);
    EXPECT_EQ(g->touchY, 200);
    EXPECT_EQ(g->touchStartX, 300);
    EXPECT_EQ(g->touchStartY, 200);
    moved({{1, Point(310.7f, 190.2f)}});
    EXPECT_EQ(g->touchX, 310);
    EXPECT_EQ(g->touchY, 190);
    EXPECT_EQ(g->touchStartX, 300);
    cancelled({{1, Point(310.7f, 190.2f)}});
    EXPECT_FALSE(g->isSingleTouch);
    EXPECT_EQ(g->pinchDistance, -1);
}

// --- Gates ---

class CoverGateTest : public TouchInputTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // A name that matches none of the first three falls through to the sell information cover, so
    // a new cover needs its own line here.
    static engine::ColorLayer* cover(Game* g, const std::string& name) {
        if (name == "popup") return g->popupCover;
        if (name == "alert") return g->alertCover;
        if (name == "quest") return g->questCover;
        return g->sellInfoCover;
    }
};

// The first finger goes down before the cover shows, so a live gesture has to be frozen and not
// merely a new one refused. Lifting finger 2 then clears the state although finger 1 is still
// down.
TEST_P(CoverGateTest, UnderACoverNothingMovesAndNothingIsTappedButALiftStillResets) {
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    const Point at = middle(g);
    const Point start = layerAt(g);
    began({{1, at}});
    ASSERT_TRUE(g->isSingleTouch);
    engine::ColorLayer* up = cover(g, GetParam());
    ASSERT_NE(up, nullptr);
    up->setVisible(true);
    moved({{1, at + Point(50, 50)}});
    began({{2, at - Point(80, 0)}});
    moved({{1, at + Point(20, 0)}, {2, at - Point(200, 0)}});
    EXPECT_EQ(layerAt(g), start);
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.0f);
    EXPECT_FALSE(g->isMultiTouch);
    ended({{2, at - Point(200, 0)}});
    EXPECT_FALSE(g->isSingleTouch);
    EXPECT_EQ(g->pinchDistance, -1);

    // A tap on a kiosk under the cover reaches nothing.
    cafe_test::TickFixture::place(g, 2, 2)->sprite->setPositionInPixels(onMap(g, at));
    tap(at);
    EXPECT_TRUE(taps.tapped.empty());
    // The same tap counts once the cover is gone, which proves that the kiosk was within reach and
    // the cover alone held the tap back.
    up->setVisible(false);
    tap(at);
    EXPECT_EQ(taps.tapped.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverGateTest,
                         ::testing::Values("popup", "alert", "quest", "sellInfo"));

TEST_F(TouchInputTest, UnderTheLoadingScreenEvenTheLiftIsIgnored) {
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    // A small sprite in the map's corner, away from the touches, so the gate can only come from
    // the loading view being visible and not from it being hit.
    engine::Sprite* loading = mapSprite(g, Point(0, 0), engine::Size(10, 10));
    g->loadingView = loading;
    const Point at = middle(g);
    const Point start = layerAt(g);
    cafe_test::TickFixture::place(g, 2, 2)->sprite->setPositionInPixels(onMap(g, at));

    began({{1, at}});
    EXPECT_FALSE(g->isSingleTouch);
    // These are set by hand because the touch itself was refused. A lift that got through would
    // turn them into false and -1, so finding them unchanged shows that it was ignored.
    g->isSingleTouch = true;
    g->pinchDistance = 7;
    moved({{1, at + Point(60, 0)}});
    ended({{1, at + Point(60, 0)}});
    EXPECT_EQ(layerAt(g), start);
    EXPECT_TRUE(g->isSingleTouch);
    EXPECT_EQ(g->pinchDistance, 7);
    tap(at);
    EXPECT_TRUE(taps.tapped.empty());

    // Hidden, it gates nothing.
    loading->setVisible(false);
    tap(at);
    EXPECT_EQ(taps.tapped.size(), 1u);
}

TEST_F(TouchInputTest, DuringTheTutorialTouchesOnlyRecordPointsYetAnObjectTakesItsTap) {
    Game* g = startAt(960, 640);
    cafe_test::ObjectTapRecorder taps;
    g->tutorialStep = 4;
    const Point at = middle(g);
    const Point start = layerAt(g);
    // A value other than -1, so that the reset made by the next touch can be seen.
    g->pinchDistance = 9;
    // The fractions are cut from the start point, so (480.7, 320.2) is stored as (480, 320).
    began({{1, at + Point(0.7f, 0.2f)}});
    EXPECT_EQ(g->touchStartX, static_cast<int>(at.x));
    EXPECT_EQ(g->touchStartY, static_cast<int>(at.y));
    EXPECT_EQ(g->pinchDistance, -1);
    EXPECT_FALSE(g->isSingleTouch);
    moved({{1, at + Point(80, 80)}});
    began({{2, at - Point(50, 0)}});
    moved({{1, at + Point(100, 80)}, {2, at - Point(200, 0)}});
    ended({{1, at}, {2, at}});
    EXPECT_EQ(layerAt(g), start);
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), 1.0f);

    // The reference is kept so that the recorded tap can be compared with this very object.
    const engine::RefPtr<Box> oven = cafe_test::TickFixture::place(g, 1, 0);
    oven->sprite->setPositionInPixels(onMap(g, at));
    tap(at);
    ASSERT_EQ(taps.tapped.size(), 1u);
    EXPECT_EQ(taps.tapped[0], oven.get());
}

// Where the drag begins decides, not where it goes. The layer's position carries over between the
// drags, so the later expectations add up: 20 from the edge drag, then 50 more across and 30 up
// once the menu is closed.
TEST_F(TouchInputTest, ADragThatBeginsInTheCookingMenusCentreBoxDoesNotPan) {
    Game* g = startAt(960, 640);
    g->initMenuView();
    ASSERT_NE(g->menuView, nullptr);
    g->menuView->setVisible(true);
    const Point start = layerAt(g);
    // The box is 240 < x < 720 and 160 < y < 480.
    drag(Point(300, 300), Point(350, 330), 2);
    EXPECT_EQ(layerAt(g), start);
    // Starts 10 below the box's upper edge, so the upper part of the box is covered as well as its
    // middle.
    drag(Point(480, 470), Point(520, 470), 2);
    EXPECT_EQ(layerAt(g), start);

    // On its edge, a touch is outside and pans.
    drag(Point(480, 160), Point(500, 160));
    EXPECT_EQ(layerAt(g), start + Point(20, 0));

    // With the menu closed the same drag pans.
    g->menuView->setVisible(false);
    drag(Point(300, 300), Point(350, 330));
    EXPECT_EQ(layerAt(g), start + Point(70, 30));
}

// The three flags describe the round at the moment of the lift, and all of them have to be set for
// a tap to score.
struct MixTapCase {
    bool playing;
    bool touchMode;
    bool tapReady;
    float targetBefore;
    bool scores;
    float targetAfter;
};

class MixTapTest : public TouchInputTest, public ::testing::WithParamInterface<MixTapCase> {};

// The finger goes down before the round's flags are set, so the touch begins as an ordinary
// one-finger gesture and only the lift meets the round.
TEST_P(MixTapTest, ALiftScoresAMixingTapOnlyWhenTheRoundIsReadyForOne) {
    const MixTapCase& c = GetParam();
    Game* g = startAt(960, 640);
    const Point at = middle(g);
    began({{1, at}});
    g->isMixPlaying = c.playing;
    g->isTouchMode = c.touchMode;
    g->isTapReady = c.tapReady;
    g->tapCount = 3;
    g->mixTarget = c.targetBefore;
    ended({{1, at}});
    EXPECT_EQ(g->tapCount, c.scores ? 4 : 3);
    // A scored tap adds 1.5 and stops at 100: 50 becomes 51.5, while 99.2 would reach 100.7 and is
    // held at 100.
    EXPECT_FLOAT_EQ(g->mixTarget, c.targetAfter);
    // Scoring uses up the readiness, so a second lift would not count until the round sets it
    // again. A tap that does not score leaves the flag as it was.
    EXPECT_EQ(g->isTapReady, c.tapReady && !c.scores);
    // A scored tap leaves the gesture as it was.
    EXPECT_EQ(g->isSingleTouch, c.scores);
}

// The first two rows score, one of them against the cap. The other three each switch off a single
// flag, so every flag is shown to matter alone.
INSTANTIATE_TEST_SUITE_P(Rounds, MixTapTest,
                         ::testing::Values(MixTapCase{true, true, true, 50, true, 51.5f},
                                           MixTapCase{true, true, true, 99.2f, true, 100},
                                           MixTapCase{true, true, false, 50, false, 50},
                                           MixTapCase{true, false, true, 50, false, 50},
                                           MixTapCase{false, true, true, 50, false, 50}));

}  // namespace
