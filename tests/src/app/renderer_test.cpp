// Surface creation: the first starts the engine and the one game, later ones only recover.
#include "app/renderer.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/app/view.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "testkit/game_fixture.h"

namespace {

using RendererTest = testkit::GameFixture;

TEST_F(RendererTest, FirstSurfaceStartsTheEngineWithOneGameLayer) {
    engine::Director& director = engine::Director::instance();
    ASSERT_FALSE(director.hasView());

    Game* game = launch(1280, 720);

    ASSERT_NE(game, nullptr);
    EXPECT_EQ(director.view(), &engine::View::shared());
    EXPECT_EQ(engine::View::shared().frameSize(), engine::Size(1280, 720));
    EXPECT_DOUBLE_EQ(director.animationInterval(), 0.05);
    EXPECT_EQ(director.projection(), engine::Projection::TwoD);
    EXPECT_FALSE(director.depthTest());
    EXPECT_TRUE(engine::Texture::pvrImagesHavePremultipliedAlpha());
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_EQ(director.runningScene()->childCount(), 1u);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(game->isTouchEnabled());
    EXPECT_FALSE(game->isAccelerometerEnabled());
    EXPECT_FALSE(game->isKeypadEnabled());
    EXPECT_TRUE(director.touchDispatcher().hasHandler(
        static_cast<const engine::StandardTouchHandler*>(game)));
}

TEST_F(RendererTest, LaterSurfaceReloadsTexturesAndKeepsTheGame) {
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    stepSeconds(1.0);
    game->tickCount = 7;  // stands for state the game has built up
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.runningScene();
    size_t layerChildren = game->childCount();
    int reloads = engine::TextureCache::shared().reloadAllCount();

    rendererNativeInit(960, 640);
    stepSeconds(0.5);

    EXPECT_EQ(engine::TextureCache::shared().reloadAllCount(), reloads + 1);
    EXPECT_EQ(director.restoreDrawStateCount(), 1);
    EXPECT_EQ(director.runningScene(), scene);
    EXPECT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(this->game(), game);
    EXPECT_EQ(game->tickCount, 7);
    EXPECT_EQ(game->childCount(), layerChildren);
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));
}

}  // namespace
