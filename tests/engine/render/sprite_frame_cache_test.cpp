/*
 * Tests loading sprite sheets, where a plist names rectangles and a PNG beside it holds the
 * picture. Each test writes its sheet under a temporary asset root, loads it by relative path and
 * looks frames up by name. Loading a sheet also brings its picture into the shared TextureCache,
 * and its frames point to that texture. Both caches and the autorelease pool are process-wide, so
 * the fixture empties them around each test. Log captures check that a bad sheet is reported once.
 */
#include "engine/render/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace {

using engine::SpriteFrameCache;

struct FrameSpec {
    std::string name;
    int x, y, w, h;
};

// Builds the smallest sheet the loader accepts: a "frames" dictionary with x, y, w and h for each
// name. Names go in unescaped, so they must not contain XML markup characters.
std::string sheetText(const std::vector<FrameSpec>& frames) {
    std::string text = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const FrameSpec& f : frames) {
        text += "<key>" + f.name + "</key><dict><key>x</key><integer>" + std::to_string(f.x) +
                "</integer><key>y</key><integer>" + std::to_string(f.y) +
                "</integer><key>w</key><integer>" + std::to_string(f.w) +
                "</integer><key>h</key><integer>" + std::to_string(f.h) + "</integer></dict>";
    }
    return text + "</dict></dict></plist>";
}

class SpriteFrameCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        savedAssets_ = files().assetRoot();
        files().setAssetRoot(assets_.path());
        files().makeDirs("image");
        files().makeDirs("character");
        // Cached frames and textures are found by name, so an entry left from an earlier test
        // could answer for a file of the same name here.
        frames().removeAll();
        engine::TextureCache::shared().removeAll();
        engine::AutoreleasePool::current().drain();
    }
    void TearDown() override {
        frames().removeAll();
        engine::TextureCache::shared().removeAll();
        engine::AutoreleasePool::current().drain();
        // The asset root is restored last, after everything loaded from the temporary folder has
        // been dropped from the caches.
        files().setAssetRoot(savedAssets_);
    }
    // Writes "<base>.plist" and, with a size, "<base>.png".
    void writeSheet(const std::string& base, const std::vector<FrameSpec>& specs, int pngW = 0,
                    int pngH = 0) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(files().write(base + ".plist", sheetText(specs)));
        // Without a size no picture is written, and one from an earlier call stays.
        // ReloadingASheetReplacesItsFrames uses this to change only the plist.
        if (pngW > 0) {
            ASSERT_TRUE(testkit::writePng(assets_.file(base + ".png"), pngW, pngH));
        }
    }
    static engine::FileUtils& files() { return engine::FileUtils::shared(); }
    static SpriteFrameCache& frames() { return SpriteFrameCache::shared(); }

    testkit::TempDir assets_;
    std::string savedAssets_;
};

TEST_F(SpriteFrameCacheTest, SheetFramesAreFoundByNameOnTheSheetsPicture) {
    writeSheet("image/animation",
               {{"cooking_zzz_01.png", 0, 0, 40, 32},
                {"cooking_zzz_02.png", 40, 0, 40, 32},
                {"light_01.png", 0, 32, 64, 64}},
               128, 96);
    // The return value is the number of frames added, here all three entries.
    EXPECT_EQ(frames().addSpriteFramesWithFile("image/animation.plist"), 3u);
    engine::SpriteFrame* zzz = frames().spriteFrameByName("cooking_zzz_02.png");
    ASSERT_NE(zzz, nullptr);
    EXPECT_EQ(zzz->name(), "cooking_zzz_02.png");
    EXPECT_EQ(zzz->rect(), engine::Rect(40, 0, 40, 32));
    ASSERT_NE(zzz->texture(), nullptr);
    // The texture's key is the relative sheet path with the extension changed, not the absolute
    // path on disk.
    EXPECT_EQ(zzz->texture()->key(), "image/animation.png");
    EXPECT_EQ(zzz->texture()->pixelsWide(), 128);
    // The same pointer, not just an equal picture: frame and texture cache share one Texture
    // object.
    EXPECT_EQ(zzz->texture(), engine::TextureCache::shared().textureForKey("image/animation.png"));
    EXPECT_TRUE(frames().contains("light_01.png"));
    EXPECT_FALSE(frames().contains("light_02.png"));
    EXPECT_EQ(frames().spriteFrameByName("light_02.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FramesArePurgedBySheetByNameAndByTexture) {
    writeSheet("image/ui_light", {{"twinkle_01.png", 0, 0, 8, 8}, {"twinkle_02.png", 8, 0, 8, 8}},
               16, 8);
    writeSheet("character/chef",
               {{"chefcook_1_01.png", 0, 0, 10, 10}, {"chefcook_1_02.png", 10, 0, 10, 10}}, 20, 10);
    frames().addSpriteFramesWithFile("image/ui_light.plist");
    frames().addSpriteFramesWithFile("character/chef.plist");
    engine::Texture* chefTexture = frames().spriteFrameByName("chefcook_1_01.png")->texture();
    // A frame cut from the chef's picture by hand, under a name no sheet lists.
    frames().addSpriteFrame(engine::makeAutoreleased<engine::SpriteFrame>(
                                "chef_extra.png", chefTexture, engine::Rect(0, 0, 5, 5)),
                            "chef_extra.png");
    // Two frames from each sheet and the one added by hand make five.
    ASSERT_EQ(frames().count(), 5u);

    frames().removeSpriteFramesFromFile("image/ui_light.plist");
    EXPECT_FALSE(frames().contains("twinkle_01.png"));
    EXPECT_FALSE(frames().contains("twinkle_02.png"));
    // Purging by sheet takes away the two names that the plist lists and leaves the three chef
    // frames.
    EXPECT_EQ(frames().count(), 3u);

    frames().removeSpriteFrameByName("chefcook_1_02.png");
    EXPECT_FALSE(frames().contains("chefcook_1_02.png"));
    EXPECT_TRUE(frames().contains("chefcook_1_01.png"));

    // Two frames are left, chefcook_1_01.png and chef_extra.png. Both use this texture, so the one
    // made by hand goes too, which a purge by sheet would miss because the plist does not list it.
    frames().removeSpriteFramesFromTexture(chefTexture);
    EXPECT_EQ(frames().count(), 0u);

    // Purging what is not there changes nothing.
    frames().removeSpriteFramesFromFile("image/never.plist");
    frames().removeSpriteFrameByName("never.png");

    // Loading the sheet again brings its frames back.
    EXPECT_EQ(frames().addSpriteFramesWithFile("image/ui_light.plist"), 2u);
    EXPECT_TRUE(frames().contains("twinkle_02.png"));
}

TEST_F(SpriteFrameCacheTest, ReloadingASheetReplacesItsFrames) {
    writeSheet("image/a", {{"f.png", 0, 0, 4, 4}}, 8, 8);
    frames().addSpriteFramesWithFile("image/a.plist");
    engine::SpriteFrame* before = frames().spriteFrameByName("f.png");
    writeSheet("image/a", {{"f.png", 4, 4, 4, 4}});
    frames().addSpriteFramesWithFile("image/a.plist");
    // Reloading puts a new frame under the name and does not edit the old one, so a holder of the
    // old pointer still sees the rectangle at 0,0 while a new lookup gives 4,4.
    EXPECT_EQ(before->rect(), engine::Rect(0, 0, 4, 4));  // still valid this frame
    EXPECT_EQ(frames().spriteFrameByName("f.png")->rect(), engine::Rect(4, 4, 4, 4));
    EXPECT_EQ(frames().count(), 1u);
}

TEST_F(SpriteFrameCacheTest, BadSheetsAddNothingOrOnlyTheirGoodFrames) {
    {
        engine::LogCapture log;
        EXPECT_EQ(frames().addSpriteFramesWithFile("image/missing.plist"), 0u);
        EXPECT_EQ(log.count(), 1u);
    }
    {
        // This file is well-formed but has no "frames" key, so it fails at a later step than the
        // missing file above and is reported in the same way.
        ASSERT_TRUE(files().write("image/noframes.plist", "<plist><dict/></plist>"));
        engine::LogCapture log;
        EXPECT_EQ(frames().addSpriteFramesWithFile("image/noframes.plist"), 0u);
        EXPECT_EQ(log.count(), 1u);
    }
    {
        // Five entries, of which only ok.png is usable. The others lack w and h, have a width of
        // -2, are a string instead of a dictionary, or have a width that is not a number.
        ASSERT_TRUE(files().write(
            "image/partial.plist",
            "<plist><dict><key>frames</key><dict>"
            "<key>ok.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
            "<integer>0</integer><key>w</key><integer>2</integer><key>h</key>"
            "<integer>2</integer></dict>"
            "<key>nosize.png</key><dict><key>x</key><integer>0</integer></dict>"
            "<key>negative.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
            "<integer>0</integer><key>w</key><integer>-2</integer><key>h</key>"
            "<integer>2</integer></dict>"
            "<key>text.png</key><string>0,0,2,2</string>"
            "<key>nan.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
            "<integer>0</integer><key>w</key><real>nan</real><key>h</key>"
            "<integer>2</integer></dict>"
            "</dict></dict></plist>"));
        // The picture exists, so the one log line counted below comes from the bad entries and not
        // from a missing texture.
        ASSERT_TRUE(testkit::writePng(assets_.file("image/partial.png"), 4, 4));
        engine::LogCapture log;
        EXPECT_EQ(frames().addSpriteFramesWithFile("image/partial.plist"), 1u);
        EXPECT_TRUE(frames().contains("ok.png"));
        EXPECT_FALSE(frames().contains("nosize.png"));
        // Four entries are rejected but one line is logged, so the report is for the sheet and not
        // for each frame.
        EXPECT_EQ(log.count(), 1u);
    }
    {
        // Frames of a sheet whose picture is missing still load, on the placeholder.
        writeSheet("image/nopicture", {{"p.png", 0, 0, 4, 4}});
        engine::LogCapture log;
        EXPECT_EQ(frames().addSpriteFramesWithFile("image/nopicture.plist"), 1u);
        // The frame gets a real texture object even without a picture, so callers need no null
        // check for this case.
        EXPECT_TRUE(frames().spriteFrameByName("p.png")->texture()->isPlaceholder());
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST(SpriteFrameCache, SheetPictureIsTheSameNameEndingInPng) {
    EXPECT_EQ(SpriteFrameCache::texturePathForSheet("character/npc_male_1.plist"),
              "character/npc_male_1.png");
    // The dot in the folder name "ui.v2" is not taken for an extension. The last part of the path
    // has none, so ".png" is appended.
    EXPECT_EQ(SpriteFrameCache::texturePathForSheet("image/ui.v2/sheet"), "image/ui.v2/sheet.png");
}

}  // namespace
