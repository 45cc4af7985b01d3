/*
 * Checks the texture cache against real picture files written into a temporary asset folder. The
 * fixture points the shared FileUtils at that folder and empties the shared cache around each
 * test, so a test sees the textures it added itself. A test writes a file, asks the cache for it
 * by path, then looks at the texture's size, placeholder flag, identity or reference count.
 * LogCapture objects count the log lines made while they live, which tells a quiet load from a
 * failed one.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/base/test_counters.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/image_info.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace {

using engine::TextureCache;

// An empty cache whose relative paths resolve into a test folder.
class TextureCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // The asset root belongs to the shared FileUtils, so the old value is kept for TearDown;
        // otherwise later tests would still resolve relative paths into this test's folder.
        savedAssets_ = engine::FileUtils::shared().assetRoot();
        engine::FileUtils::shared().setAssetRoot(assets_.path());
        engine::FileUtils::shared().makeDirs("image/ui");
        // Some tests use the same key, such as image/ui/a.png; a texture left under it would be
        // returned in place of the newly written file.
        cache().removeAll();
        engine::AutoreleasePool::current().drain();
    }
    void TearDown() override {
        cache().removeAll();
        engine::AutoreleasePool::current().drain();
        engine::FileUtils::shared().setAssetRoot(savedAssets_);
    }
    static TextureCache& cache() { return TextureCache::shared(); }

    testkit::TempDir assets_;
    std::string savedAssets_;
};

TEST_F(TextureCacheTest, RealPicturesGiveTheirSizes) {
    struct Case {
        const char* name;
        bool png;
        int width, height;
    };
    // Width and height differ in the first three cases, so swapped values would show up. The last
    // case needs a loader that does not let the extension decide the format.
    const Case cases[] = {
        {"image/ui/a.png", true, 30, 20},
        {"image/ui/b.jpg", false, 17, 9},
        {"image/ui/wide.png", true, 960, 1},
        {"image/ui/named_wrong.png", false, 74, 74}};  // a JPEG behind a .png name
    for (const Case& c : cases) {
        std::string full = assets_.file(c.name);
        ASSERT_TRUE(c.png ? testkit::writePng(full, c.width, c.height)
                          : testkit::writeJpeg(full, c.width, c.height));
        // Made anew for each case, after the file is written, so the zero expected below covers
        // this one load.
        engine::LogCapture log;
        engine::Texture* texture = cache().addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->pixelsWide(), c.width) << c.name;
        EXPECT_EQ(texture->pixelsHigh(), c.height) << c.name;
        EXPECT_EQ(texture->contentSize(), engine::Size(c.width, c.height)) << c.name;
        EXPECT_FALSE(texture->isPlaceholder()) << c.name;
        EXPECT_EQ(log.count(), 0u) << c.name;
    }
}

TEST_F(TextureCacheTest, AbsolutePathsAreUsedAsTheyAre) {
    testkit::TempDir writable;
    std::string path = writable.file("7_drink_1.png");
    ASSERT_TRUE(testkit::writePng(path, 12, 34));
    engine::Texture* texture = cache().addImage(path);
    EXPECT_EQ(texture->pixelsHigh(), 34);
    // The key is the path as it was given, not one joined to the asset root.
    EXPECT_EQ(texture->key(), path);
    EXPECT_TRUE(cache().contains(path));
}

TEST_F(TextureCacheTest, MissingOrDamagedPictureGivesAPlaceholderAndOneLogLine) {
    ASSERT_TRUE(engine::FileUtils::shared().write("image/ui/empty.png", ""));
    ASSERT_TRUE(engine::FileUtils::shared().write("image/ui/cut.png", "\x89PNG\r\n\x1a\n\0\0"));
    ASSERT_TRUE(testkit::writeJpeg(assets_.file("image/ui/full.jpg"), 40, 30));
    std::string jpeg = *engine::FileUtils::shared().read("image/ui/full.jpg");
    // Twelve bytes keep the start of the JPEG but none of its picture data: the file exists and is
    // not empty, yet cannot be decoded.
    ASSERT_TRUE(engine::FileUtils::shared().write("image/ui/cut.jpg", jpeg.substr(0, 12)));

    // The last path is the folder made in SetUp: it exists but is no file.
    for (const char* path : {"image/ui/none.png", "image/ui/empty.png", "image/ui/cut.png",
                             "image/ui/cut.jpg", "image/ui"}) {
        engine::LogCapture log;
        engine::Texture* texture = cache().addImage(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_TRUE(texture->isPlaceholder()) << path;
        EXPECT_EQ(texture->pixelsWide(), engine::kPlaceholderTextureSize) << path;
        EXPECT_EQ(texture->pixelsHigh(), engine::kPlaceholderTextureSize) << path;
        EXPECT_EQ(log.countContaining(path), 1u) << path;
        EXPECT_EQ(cache().addImage(path), texture) << path;  // cached, no second line
        EXPECT_EQ(log.count(), 1u) << path;
    }
}

TEST_F(TextureCacheTest, SecondAddReusesAndRemovalForgetsByKeyOrTexture) {
    ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/bg.png"), 8, 8));
    ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/digit.png"), 4, 4));
    engine::Texture* bg = cache().addImage("image/ui/bg.png");
    EXPECT_EQ(cache().addImage("image/ui/bg.png"), bg);
    EXPECT_EQ(cache().textureForKey("image/ui/bg.png"), bg);
    EXPECT_EQ(cache().textureForKey("image/ui/other.png"), nullptr);
    EXPECT_FALSE(cache().contains("image/ui/other.png"));

    // A kept texture outlives its removal; a pointer taken before it lasts the frame.
    engine::RefPtr<engine::Texture> kept(cache().addImage("image/ui/digit.png"));
    // Holds no reference of its own. Reading it after the removal works because the pool is
    // drained only afterwards; with the drain moved up, it would dangle.
    engine::Texture* borrowed = bg;
    cache().removeTextureForKey("image/ui/bg.png");
    cache().removeTexture(kept.get());
    EXPECT_FALSE(cache().contains("image/ui/bg.png"));
    EXPECT_FALSE(cache().contains("image/ui/digit.png"));
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(borrowed->pixelsWide(), 8);
    engine::AutoreleasePool::current().drain();
    // With the cache entry removed and the pool drained, `kept` is the sole owner.
    EXPECT_EQ(kept->refCount(), 1u);
    EXPECT_EQ(kept->pixelsWide(), 4);

    // A rewritten file is read afresh once its key is removed.
    ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/bg.png"), 150, 150));
    engine::Texture* fresh = cache().addImage("image/ui/bg.png");
    EXPECT_EQ(fresh->pixelsWide(), 150);
    cache().removeTextureForKey("image/ui/never-added.png");  // harmless
}

// A reload refills the existing Texture objects, so pointers handed out earlier stay good, and a
// placeholder becomes a real picture once its file has appeared.
TEST_F(TextureCacheTest, ReloadAllRereadsEveryTexture) {
    ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/a.png"), 10, 10));
    engine::Texture* a = cache().addImage("image/ui/a.png");
    // The lambda limits the log capture to the one load that is expected to fail, as late.png is
    // written only after it.
    engine::Texture* late = [&] {
        engine::LogCapture quiet;
        return cache().addImage("image/ui/late.png");
    }();
    ASSERT_TRUE(late->isPlaceholder());
    ASSERT_TRUE(testkit::writePng(assets_.file("image/ui/late.png"), 22, 11));

    // The count lives as long as the process; other tests may have reloaded already.
    int reloadsBefore = engine::testCounters().textureCacheReloads;
    cache().reloadAll();
    EXPECT_EQ(engine::testCounters().textureCacheReloads, reloadsBefore + 1);
    // These counts belong to textures created in this test, so they can be compared with a fixed
    // number, unlike the process-wide counter.
    EXPECT_EQ(engine::reloadCountOf(*a), 1);
    EXPECT_EQ(engine::reloadCountOf(*late), 1);
    EXPECT_FALSE(late->isPlaceholder());
    EXPECT_EQ(late->pixelsWide(), 22);
    EXPECT_EQ(cache().textureForKey("image/ui/late.png"), late);
}

}  // namespace
