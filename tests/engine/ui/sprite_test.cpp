/*
 * Pins how a sprite's texture, texture rectangle, content size and frame name change together,
 * whether the picture comes from a file, a cached sheet frame or a texture handed over. The
 * fixture points the shared file utilities at a temporary directory with small PNGs and registers
 * one frame in the shared frame cache. That state is shared between tests, so TearDown empties the
 * caches and restores the asset root.
 */
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;

class SpriteTest : public testing::Test {
  protected:
    void SetUp() override {
        // The asset root is shared, so the old value is kept for TearDown to put back.
        savedAssets_ = files().assetRoot();
        files().setAssetRoot(assets_.path());
        files().makeDirs("image/ui");
        ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/star.png"), 30, 20));
        ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/collection.png"), 240, 60));
        ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/blank.png"), 1, 1));
        // The sheet is built in memory with its size given, and the fixture keeps a reference so
        // that tests can compare pointers. Its frame is a 32 by 40 cell starting at x 32, which a
        // sprite cannot confuse with the full 128 by 64.
        sheetTexture_ = engine::makeRef<engine::Texture>("image/animation.png", 128, 64);
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::makeAutoreleased<engine::SpriteFrame>("cooking_zzz_01.png", sheetTexture_.get(),
                                                          Rect(32, 0, 32, 40)),
            "cooking_zzz_01.png");
    }
    void TearDown() override {
        engine::SpriteFrameCache::shared().removeAll();
        engine::TextureCache::shared().removeAll();
        // Drained after the caches are emptied, so that autoreleased objects such as the frame
        // made in SetUp do not linger into the next test.
        engine::AutoreleasePool::current().drain();
        files().setAssetRoot(savedAssets_);
    }
    static engine::FileUtils& files() { return engine::FileUtils::shared(); }

    testkit::TempDir assets_;
    std::string savedAssets_;
    engine::RefPtr<engine::Texture> sheetTexture_;
};

TEST_F(SpriteTest, FromAFileTakesTheCachedTextureAndItsSize) {
    auto star = Sprite::create("image/ui/star.png");
    EXPECT_STREQ(star->kind(), "sprite");
    EXPECT_EQ(star->textureFile(), "image/ui/star.png");
    EXPECT_EQ(star->texture(), engine::TextureCache::shared().textureForKey("image/ui/star.png"));
    EXPECT_EQ(star->contentSize(), Size(30, 20));
    EXPECT_EQ(star->textureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(star->anchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(star->frameName(), "");

    // The capture starts here so that its count covers the missing file alone: one log entry, and
    // a 64 by 64 placeholder instead of a null texture.
    engine::LogCapture log;
    auto missing = Sprite::create("image/ui/none.png");
    EXPECT_TRUE(missing->texture()->isPlaceholder());
    EXPECT_EQ(missing->contentSize(), Size(64, 64));
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(SpriteTest, FromAFrameNameShowsTheFrameAndAMissingNameKeepsAValidSprite) {
    auto zzz = Sprite::createWithSpriteFrameName("cooking_zzz_01.png");
    EXPECT_EQ(zzz->frameName(), "cooking_zzz_01.png");
    EXPECT_EQ(zzz->texture(), sheetTexture_.get());
    EXPECT_EQ(zzz->textureRect(), Rect(32, 0, 32, 40));
    EXPECT_EQ(zzz->contentSize(), Size(32, 40));

    engine::LogCapture log;
    // Creating by an unknown name still stores that name and shows the placeholder, whereas a
    // later change to an unknown name returns false and keeps the old one.
    auto ghost = Sprite::createWithSpriteFrameName("npc_3_01.png");
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(ghost->frameName(), "npc_3_01.png");
    ASSERT_NE(ghost->texture(), nullptr);
    EXPECT_TRUE(ghost->texture()->isPlaceholder());
    EXPECT_EQ(ghost->contentSize(), Size(64, 64));
    EXPECT_FALSE(ghost->setDisplayFrameByName("npc_3_02.png"));
    EXPECT_EQ(ghost->frameName(), "npc_3_01.png");  // unchanged
}

TEST_F(SpriteTest, NewTextureResetsRectAndSizeAndDropsTheFrame) {
    auto sprite = Sprite::createWithSpriteFrameName("cooking_zzz_01.png");
    // The frame's 32 by 40 rectangle must not survive the new texture, or the sprite would show a
    // corner of the 240 by 60 image.
    sprite->setTexture(engine::TextureCache::shared().addImage("image/ui/collection.png"));
    EXPECT_EQ(sprite->frameName(), "");
    EXPECT_EQ(sprite->displayFrame(), nullptr);
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 240, 60));
    EXPECT_EQ(sprite->contentSize(), Size(240, 60));

    sprite->setTextureRect(Rect(60, 0, 60, 60));  // one cell of the strip
    EXPECT_EQ(sprite->contentSize(), Size(60, 60));

    sprite->setTexture(nullptr);  // a texture that failed to come: empty, still valid
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->textureFile(), "");
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));

    // A sprite emptied by a null texture can be used again: the cached frame takes its size from 0
    // back to 32 by 40.
    EXPECT_TRUE(sprite->setDisplayFrameByName("cooking_zzz_01.png"));
    EXPECT_EQ(sprite->contentSize(), Size(32, 40));
}

TEST_F(SpriteTest, ContentSizeOverrideStretchesAOnePixelRoot) {
    auto root = Sprite::create("image/ui/blank.png");
    root->setContentSize(Size(960, 640));
    EXPECT_EQ(root->contentSize(), Size(960, 640));
    EXPECT_EQ(root->textureRect(), Rect(0, 0, 1, 1));
    // With the anchor at 0.5 and the position at 0, the box starts at -960 / 2 = -480 and -640 / 2
    // = -320.
    EXPECT_EQ(root->boundingBox(), Rect(-480, -320, 960, 640));

    // The override belongs to the node, not to the texture, so a second sprite on the same texture
    // starts at 1 by 1.
    auto fromTexture = Sprite::createWithTexture(root->texture());
    EXPECT_EQ(fromTexture->contentSize(), Size(1, 1));
}

}  // namespace
