// The conversions between the screen and the map layer, for the layer moved and scaled.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::Point;

// The cafe screen stands once the chain reaches the login.
class ConversionTest : public testkit::ShopFixture {};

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

TEST_F(ConversionTest, TheMapsMiddleLiesWhereTheLayerStands) {
    Game* g = launchWithCatalogue();
    ASSERT_NE(g, nullptr);
    g->mapLayer->setPosition(Point(333, 222));
    g->mapLayer->setScale(1.25f);
    const Point middle(g->worldSize.width / 2, g->worldSize.height / 2);
    EXPECT_EQ(g->convertToWindowPoint(middle), Point(333, 222));
    EXPECT_EQ(g->convertToGameViewPoint(Point(333, 222)), middle);
}

}  // namespace
