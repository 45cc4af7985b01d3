/*
 * Builds small node trees, has the software renderer turn them into pictures, and checks those
 * against golden images, exact pixel values or a decoded snapshot file. The fixture writes
 * pictures of known colours into a temporary asset root, tests hang nodes under a separate root
 * node with add and layer, and draw renders that root at a size the test picks. World y runs
 * upwards while picture rows run downwards, so world y 0 lands in the last row, and the expected
 * coordinates depend on that flip. The file lookup and the texture and frame caches are shared
 * singletons, so TearDown has to put them back for the next test.
 */
#include "engine/draw/software_renderer.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/draw/render_kit.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/image_decoder.h"
#include "engine/render/png_writer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/temp_dir.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::ColorLayer;
using engine::ImageRgba;
using engine::Label;
using engine::Node;
using engine::Point;
using engine::ProgressTimer;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::TextAlignment;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kYellow;

constexpr const char* kFont = "NanumGothicEB.ttf";

// A scene on a 960 x 640 view, with pictures of known pixels under a test asset root.
class RendererTest : public enginetest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Read before the next line replaces it, because TearDown restores this value on the
        // shared file lookup.
        savedAssets_ = files().assetRoot();
        files().setAssetRoot(assets_.path());
        // The picture files below need this folder to exist under the temporary root, so it is
        // made after the root is switched and before the first write.
        files().makeDirs("image/ui");
        // At 32 x 16 each quadrant is 16 columns by 8 rows, which is where the colour boundaries
        // in the pixel tests come from.
        ASSERT_TRUE(
            engine::writePng(assets_.file("image/ui/quad.png"), rendertest::quadrants(32, 16)));
        // A bar 100 pixels wide makes one percent exactly one column, so 37 percent is 37 columns.
        ASSERT_TRUE(
            engine::writePng(assets_.file("image/ui/hbar.png"), rendertest::ramp(100, 12, false)));
        // With 60 rows a percentage need not fall on a whole row: 37 percent is 22.2 rows, and 22
        // are expected to be drawn.
        ASSERT_TRUE(
            engine::writePng(assets_.file("image/ui/vbar.png"), rendertest::ramp(12, 60, true)));
        // The left 32 columns stay red and the right 32 turn blue, so a frame cut at column 32 has
        // a strongly different neighbour that shows up if sampling crosses the cut.
        ImageRgba sheet(64, 32, kRed);
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x) sheet.set(x, y, kBlue);
        ASSERT_TRUE(engine::writePng(assets_.file("image/ui/sheet.png"), sheet));
        // This node is never added to the fixture's scene. draw passes it to the renderer
        // directly, so these trees are drawn without being part of the running scene.
        root = Node::create();
    }
    void TearDown() override {
        // The tree goes first so its nodes give up their textures, then the caches are emptied,
        // then the pool releases what was still waiting in it. The caches are shared, and the next
        // test uses the same relative picture names under another folder, so entries left here
        // could hand it this test's pictures.
        root.reset();
        engine::SpriteFrameCache::shared().removeAll();
        engine::TextureCache::shared().removeAll();
        engine::AutoreleasePool::current().drain();
        files().setAssetRoot(savedAssets_);
        SceneFixture::TearDown();
    }
    static engine::FileUtils& files() { return engine::FileUtils::shared(); }

    // Returns a raw pointer so tests can go on configuring the node. The RefPtr passed in is
    // usually a temporary that ends with the calling statement; after that the parent keeps the
    // node alive, and the pointer must not be used once the node is removed. Without a parent
    // argument the node goes under root.
    template <typename T>
    T* add(const engine::RefPtr<T>& node, int z = 0, Node* parent = nullptr) {
        (parent ? parent : root.get())->addChild(node.get(), z);
        return node.get();
    }
    // The area is given in the parent's coordinates with y upwards: its origin becomes the
    // position and its size the layer's size. Tests use it to mark the exact rectangle that
    // another node should fill.
    ColorLayer* layer(Color4B color, Rect area, int z = 0, Node* parent = nullptr) {
        auto l = ColorLayer::create(color, area.size);
        l->setPosition(area.origin);
        return add(l, z, parent);
    }
    // The default background is opaque black, which the pixel tests compare with to tell untouched
    // pixels from drawn ones.
    ImageRgba draw(int width, int height, Color4B background = Color4B(0, 0, 0, 255)) {
        return renderer.render(root.get(), width, height, background);
    }

    testkit::TempDir assets_;
    std::string savedAssets_;
    engine::SoftwareRenderer renderer;
    engine::RefPtr<Node> root;
};

::testing::AssertionResult sameColor(Color4B actual, Color4B expected, int tolerance = 1) {
    // The result is the largest difference of the four channels, not their sum, so a tolerance of
    // 1 allows each channel to be off by one through rounding. Passing 0 demands an exact match.
    int diff = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                         std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (diff <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
           << int(actual.a) << ") instead of (" << int(expected.r) << "," << int(expected.g) << ","
           << int(expected.b) << "," << int(expected.a) << ")";
}

// --- golden images ------------------------------------------------------------

TEST_F(RendererTest, GoldenRotatedScaledHalfTransparentSprite) {
    // This white strip covers y 52 to 66 and passes behind the turned sprite centred at y 60, so
    // the half transparent picture is blended over two different colours.
    layer(Color4B(255, 255, 255, 255), Rect(0, 52, 160, 14));
    auto upright = add(Sprite::create("image/ui/quad.png"));
    upright->setAnchorPoint(Point(0, 0));
    upright->setPosition(4, 4);
    auto turned = add(Sprite::create("image/ui/quad.png"));
    turned->setPosition(90, 60);
    // Positive angles turn clockwise. The 32 x 16 picture is stretched to 64 x 24 by the unequal
    // scales, so a wrong order of scaling and turning would skew it visibly.
    turned->setRotation(30);
    turned->setScaleX(2);
    turned->setScaleY(1.5f);
    turned->setOpacity(128);
    EXPECT_EQ(
        rendertest::matchesGolden("sprite_transform", draw(160, 120, Color4B(50, 50, 60, 255))),
        "");
}

TEST_F(RendererTest, GoldenKoreanLabelInABox) {
    // Covers the same rectangle as the label's box, 150 x 60 from (25, 50), so the golden shows
    // where the lines sit inside it.
    layer(Color4B(255, 236, 190, 255), Rect(25, 50, 150, 60));
    auto boxed = add(Label::create("안녕하세요, 오늘의 케이크 가게\n레벨 3", kFont, 16,
                                   Size(150, 60), TextAlignment::Center));
    boxed->setAnchorPoint(Point(0, 0));
    boxed->setPosition(25, 50);
    boxed->setColor(Color3B(99, 54, 0));
    auto level = add(Label::create("Lv.", kFont, 14));
    level->setAnchorPoint(Point(0, 0.5f));
    level->setPosition(10, 30);
    level->setColor(Color3B(0, 46, 78));
    layer(Color4B(220, 235, 255, 255), Rect(100, 20, 90, 20));
    auto gold = add(Label::create("1,250 골드", kFont, 12.5f, Size(90, 20), TextAlignment::Right));
    // Anchored at the middle of its right edge, the 90 x 20 box at (190, 30) spans x 100 to 190
    // and y 20 to 40, which is exactly the pale layer behind it. Right alignment then shows as
    // text ending at that layer's edge.
    gold->setAnchorPoint(Point(1, 0.5f));
    gold->setPosition(190, 30);
    gold->setColor(Color3B(255, 90, 90));
    EXPECT_EQ(
        rendertest::matchesGolden("label_korean", draw(200, 120, Color4B(255, 255, 255, 255))), "");
}

TEST_F(RendererTest, GoldenProgressBarsAt37Percent) {
    // Marks the bar's full extent: 100 x 12 centred on (80, 80) starts at (30, 74). The part
    // beyond 37 percent is not drawn and lets this grey show through. The layer for the upright
    // bar works the same way.
    layer(Color4B(70, 70, 70, 255), Rect(30, 74, 100, 12));
    auto across = add(ProgressTimer::create("image/ui/hbar.png"));
    across->setPosition(80, 80);
    across->setPercentage(37);
    layer(Color4B(70, 70, 70, 255), Rect(14, 10, 12, 60));
    auto up = add(
        ProgressTimer::create("image/ui/vbar.png", engine::ProgressBarType::VerticalBottomToTop));
    up->setPosition(20, 40);
    up->setPercentage(37);
    engine::LogCapture quiet;
    auto missing = add(ProgressTimer::create("image/ui/missing_bar.png"));
    missing->setPosition(100, 36);
    // A missing picture stands in at 64 x 64, so this scale makes it 48 x 48 around (100, 36),
    // which keeps it below the horizontal bar and right of the vertical one.
    missing->setScale(0.75f);
    missing->setPercentage(37);
    EXPECT_EQ(rendertest::matchesGolden("progress_37", draw(160, 100, Color4B(30, 30, 30, 255))),
              "");
}

TEST_F(RendererTest, GoldenZOrderAndHiddenChildren) {
    layer(Color4B(220, 50, 50, 255), Rect(10, 10, 80, 60));      // z 0, first
    layer(Color4B(50, 200, 50, 255), Rect(30, 30, 80, 60), -1);  // below the parent's content
    layer(Color4B(50, 50, 220, 255), Rect(50, 50, 80, 60));      // z 0, later: over red
    layer(Color4B(240, 220, 40, 255), Rect(20, 20, 30, 30), 5);  // over everything
    // Has the highest z of root's children, and its white layer overlaps the missing picture's
    // box, so the layer would be plainly visible if hiding a parent did not hide its children.
    auto hidden = add(Node::create(), 10);
    hidden->setVisible(false);
    layer(Color4B(255, 255, 255, 255), Rect(150, 100, 30, 30), 0, hidden);  // never drawn
    auto faded = add(Node::create(), 1);
    // Opacity passes down the tree: the sprite below keeps its own full opacity and is still drawn
    // at about half strength.
    faded->setOpacity(128);
    auto inFaded = add(Sprite::create("image/ui/quad.png"), 0, faded);
    inFaded->setPosition(160, 40);
    // The opposite case to the hidden parent above: here the parent is drawn and only this child
    // is switched off.
    layer(Color4B(255, 255, 255, 255), Rect(140, 60, 20, 20), 0, faded)->setVisible(false);
    engine::LogCapture quiet;
    auto missing = add(Sprite::create("image/ui/missing.png"), 2);
    missing->setScale(0.5f);
    missing->setPosition(160, 105);
    auto menu = add(engine::Menu::create(), 3);
    auto item = engine::MenuItemImage::create("image/ui/quad.png");
    item->setPosition(40, 115);
    menu->addChild(item.get());
    auto badge = Label::create("7", kFont, 12);
    badge->setColor(Color3B(255, 255, 255));
    badge->setPosition(32, 16);
    item->addChild(badge.get());
    EXPECT_EQ(rendertest::matchesGolden("z_order", draw(200, 140)), "");
}

// --- exact pixels ---------------------------------------------------------------

TEST_F(RendererTest, PicturesStandUprightWithTheWorldsYUp) {
    auto quad = add(Sprite::create("image/ui/quad.png"));
    quad->setAnchorPoint(Point(0, 0));
    quad->setPosition(0, 0);
    // The picture has 64 rows, so the 16 units high quad standing on world y 0 fills rows 48 to
    // 63, its red and green half on top.
    ImageRgba image = draw(64, 64);
    struct Probe {
        int x, y;  // picture pixels, rows from the top
        Color4B expected;
    };
    // The probes sit on both sides of each boundary: columns 15 and 16, rows 55 and 56. The last
    // two lie one pixel outside the quad, at column 32 and row 47, so a shift by a single pixel
    // fails.
    const Probe probes[] = {
        {0, 48, kRed},
        {15, 55, kRed},
        {16, 48, kGreen},
        {31, 55, kGreen},
        {0, 63, kBlue},
        {15, 56, kBlue},
        {16, 63, kYellow},
        {31, 56, kYellow},
        {32, 63, Color4B(0, 0, 0, 255)},
        {0, 47, Color4B(0, 0, 0, 255)},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(sameColor(image.at(p.x, p.y), p.expected, 0)) << p.x << "," << p.y;
}

TEST_F(RendererTest, TransformsFollowTheNodeTree) {
    // A parent turned a quarter clockwise and doubled: the child's right-hand edge
    // points down on the screen.
    auto parent = add(Node::create());
    // World (0, 64) is the top-left corner of the 64-row picture. After the clockwise quarter turn
    // the child's x axis points down and its y axis points right; doubled, its 32 units of width
    // become 64 rows and its 16 units of height 32 columns.
    parent->setPosition(0, 64);
    parent->setRotation(90);
    parent->setScale(2);
    auto quad = add(Sprite::create("image/ui/quad.png"), 0, parent);
    quad->setAnchorPoint(Point(0, 0));
    ImageRgba image = draw(64, 64);
    // From the top-left corner the quad spans 32 columns and 64 rows.
    EXPECT_TRUE(sameColor(image.at(1, 1), kBlue, 0));     // the texture's bottom-left corner
    EXPECT_TRUE(sameColor(image.at(30, 1), kRed, 0));     // its top-left corner
    EXPECT_TRUE(sameColor(image.at(30, 62), kGreen, 0));  // its top-right corner
    EXPECT_TRUE(sameColor(image.at(1, 62), kYellow, 0));  // its bottom-right corner
    // Just past the 32 columns the turned quad covers, so the background must still be there.
    EXPECT_TRUE(sameColor(image.at(33, 40), Color4B(0, 0, 0, 255), 0));
}

TEST_F(RendererTest, ColourAndOpacityScaleThePicture) {
    ImageRgba white(4, 4, Color4B(255, 255, 255, 255));
    ASSERT_TRUE(engine::writePng(assets_.file("image/ui/white.png"), white));
    struct Case {
        Color3B color;
        uint8_t opacity;
        uint8_t parentOpacity;
        Color4B background;
        Color4B expected;
    };
    // Colour multiplies the white picture, and the sprite's opacity multiplies with its parent's.
    // For 128 under 128 the alpha is 128 * 128 / 255, about 64, so a quarter of the blue goes over
    // the red: 200 * (1 - 64 / 255) is about 150, and 255 * 64 / 255 is 64.
    const Case cases[] = {
        {Color3B(255, 255, 255), 255, 255, Color4B(0, 0, 0, 255), Color4B(255, 255, 255, 255)},
        {Color3B(255, 0, 0), 255, 255, Color4B(0, 0, 0, 255), Color4B(255, 0, 0, 255)},
        {Color3B(255, 255, 255), 128, 255, Color4B(0, 0, 0, 255), Color4B(128, 128, 128, 255)},
        {Color3B(255, 255, 255), 255, 128, Color4B(0, 0, 0, 255), Color4B(128, 128, 128, 255)},
        {Color3B(0, 0, 255), 128, 128, Color4B(200, 0, 0, 255), Color4B(150, 0, 64, 255)},
        // Over a see-through picture the colour stays the sprite's, only the alpha adds up.
        {Color3B(255, 255, 255), 128, 255, Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 128)},
        {Color3B(255, 255, 255), 0, 255, Color4B(9, 9, 9, 255), Color4B(9, 9, 9, 255)},
    };
    for (const Case& c : cases) {
        // Drops the previous case's nodes, so each picture holds a single sprite and no earlier
        // one shines through.
        root->removeAllChildren();
        auto parent = add(Node::create());
        parent->setOpacity(c.parentOpacity);
        auto sprite = add(Sprite::create("image/ui/white.png"), 0, parent);
        // Centres the 4 x 4 sprite on the 4 x 4 picture, so it covers every pixel and the one
        // probed is not a blended edge.
        sprite->setPosition(2, 2);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        ImageRgba image = draw(4, 4, c.background);
        EXPECT_TRUE(sameColor(image.at(1, 1), c.expected))
            << int(c.opacity) << " under " << int(c.parentOpacity);
    }
}

TEST_F(RendererTest, SheetFramesShowOnlyTheirRectangle) {
    // A sheet description that does not exist adds no frames and reports that as a count of 0.
    auto frames = engine::SpriteFrameCache::shared().addSpriteFramesWithFile("image/ui/none.plist");
    EXPECT_EQ(frames, 0u);
    auto texture = engine::TextureCache::shared().addImage("image/ui/sheet.png");
    // The red half, magnified and turned so bilinear sampling reaches its edges.
    auto red = add(Sprite::createWithTexture(texture, engine::Rect(0, 0, 32, 32)));
    red->setPosition(48, 48);
    // The 32 x 32 frame becomes 80 x 80 around the middle of the 96 x 96 picture. Magnifying makes
    // samples fall between texels, which is where the blue neighbour could be mixed in.
    red->setScale(2.5f);
    red->setRotation(15);
    ImageRgba image = draw(96, 96);
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Color4B c = image.at(x, y);
            // kRed has 40 in its blue channel and the background has 0, so no blend of those two
            // can exceed 40. A higher value can only come from the sheet's blue half, where the
            // channel is 220.
            ASSERT_LE(c.b, kRed.b) << "blue half bled in at " << x << "," << y;
            if (c.r > 200) ++reddish;
        }
    // The full square would be 6400 pixels. The lower bound leaves room for softened edges and
    // clipped corners, while still ruling out a picture that passes the blue check by being almost
    // empty.
    EXPECT_GT(reddish, 4000);  // about 80 x 80 pixels
}

TEST_F(RendererTest, ExtremeTransformsDrawSafely) {
    struct Case {
        const char* name;
        float scaleX, scaleY, rotation;
        Point position;
        bool drawsSomething;
    };
    const float nan = std::nanf("");
    // The first two cases cover no area, because a zero scale collapses at least one axis, and the
    // third is far smaller than a pixel. The huge quad is 32 million units wide, so work must be
    // limited to the 32 x 32 picture. Mirroring about the centre keeps the quad on the same spot,
    // so it must still appear. The NaN case must leave the background untouched.
    const Case cases[] = {
        {"shrunk to nothing", 0, 0, 0, Point(16, 16), false},
        {"flattened", 1, 0, 0, Point(16, 16), false},
        {"almost nothing", 1e-6f, 1e-6f, 0, Point(16, 16), false},
        {"a needle", 0.2f, 1e6f, 33, Point(16, 16), true},
        {"huge", 1e6f, 1e6f, 0, Point(16, 16), true},
        {"mirrored", -1, -1, 0, Point(16, 16), true},
        {"far away", 1, 1, 0, Point(-1e9f, 1e9f), false},
        {"not a number", nan, 1, nan, Point(nan, 16), false},
    };
    for (const Case& c : cases) {
        root->removeAllChildren();
        auto quad = add(Sprite::create("image/ui/quad.png"));
        quad->setPosition(c.position);
        quad->setScaleX(c.scaleX);
        quad->setScaleY(c.scaleY);
        quad->setRotation(c.rotation);
        ImageRgba image = draw(32, 32);
        // Counts the pixels that differ from the background. Only zero or more than zero matters,
        // since the exact coverage of such shapes depends on rounding.
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) drawn += image.at(x, y) != Color4B(0, 0, 0, 255);
        EXPECT_EQ(drawn > 0, c.drawsSomething) << c.name;
    }
}

TEST_F(RendererTest, PicturesAreDecodedOnlyWhenAFrameIsDrawn) {
    auto sprite = Sprite::create("image/ui/quad.png");
    // Added to the fixture's scene rather than root, because frames runs that scene and the point
    // is that ten frames of running it decode nothing.
    scene->addChild(sprite.get());
    frames(10);
    engine::Texture* texture = sprite->texture();
    EXPECT_FALSE(texture->hasDecodedPixels());
    ImageRgba image = renderer.render(scene.get(), 960, 640);
    EXPECT_TRUE(texture->hasDecodedPixels());
    // Reloading drops the decoded pixels but keeps the texture object, so the pointer taken from
    // the sprite earlier is still good for the last check.
    engine::TextureCache::shared().reloadAll();
    EXPECT_FALSE(texture->hasDecodedPixels());
}

TEST_F(RendererTest, MissingArtIsAnOutlinedCrossedBoxOfTheTexturesSize) {
    engine::LogCapture quiet;
    auto missing = add(Sprite::create("image/ui/not_here.png"));
    missing->setAnchorPoint(Point(0, 0));
    missing->setPosition(8, 8);
    const Color4B background(0, 0, 0, 255);
    ImageRgba image = draw(80, 80, background);
    // 64 x 64 from world (8, 8): columns 8..71, rows 8..71.
    for (int i : {8, 40, 71}) {
        // Columns and rows 7 and 72 lie one pixel outside the box, so these four checks fix its
        // edges to the pixel, near both corners and in the middle of each side.
        EXPECT_TRUE(sameColor(image.at(7, i), background, 0)) << i;
        EXPECT_TRUE(sameColor(image.at(72, i), background, 0)) << i;
        EXPECT_TRUE(sameColor(image.at(i, 7), background, 0)) << i;
        EXPECT_TRUE(sameColor(image.at(i, 72), background, 0)) << i;
    }
    // One sample each of outline, fill and cross. The diagonals pass through points where column
    // equals row, such as (12, 12), or where both add up to 79, such as (67, 12). The fill samples
    // (20, 40) and (40, 20) meet neither condition.
    Color4B edge = image.at(8, 40);
    Color4B fill = image.at(20, 40);
    Color4B cross = image.at(40, 40);
    EXPECT_FALSE(sameColor(fill, background, 20)) << "the box is filled";
    EXPECT_FALSE(sameColor(edge, fill, 20)) << "and outlined";
    EXPECT_TRUE(sameColor(cross, edge, 0));
    EXPECT_TRUE(sameColor(image.at(12, 12), edge, 0)) << "a diagonal";
    EXPECT_TRUE(sameColor(image.at(67, 12), edge, 0)) << "the other diagonal";
    EXPECT_TRUE(sameColor(image.at(71, 71), edge, 0));
    EXPECT_TRUE(sameColor(image.at(40, 20), fill, 0));
}

TEST_F(RendererTest, ProgressBarsFillFromTheLeftAndFromTheBottom) {
    struct Case {
        const char* picture;
        engine::ProgressBarType type;
        float percentage;
        int filled;  // columns from the left, or rows from the bottom
    };
    // The expected counts follow from the bar lengths: 50 percent of 60 rows is 30, and 37 percent
    // of 60 is 22.2, drawn as 22. The 0 and 100 cases check that an empty bar draws nothing and a
    // full one reaches its last column.
    const Case cases[] = {
        {"image/ui/hbar.png", engine::ProgressBarType::HorizontalLeftToRight, 37, 37},
        {"image/ui/hbar.png", engine::ProgressBarType::HorizontalLeftToRight, 0, 0},
        {"image/ui/hbar.png", engine::ProgressBarType::HorizontalLeftToRight, 100, 100},
        {"image/ui/vbar.png", engine::ProgressBarType::VerticalBottomToTop, 50, 30},
        {"image/ui/vbar.png", engine::ProgressBarType::VerticalBottomToTop, 37, 22},
    };
    // Magenta does not occur in the green ramps, so with a tolerance of 0 each pixel that differs
    // from it belongs to the bar.
    const Color4B background(255, 0, 255, 255);
    for (const Case& c : cases) {
        root->removeAllChildren();
        auto bar = add(ProgressTimer::create(c.picture, c.type));
        bar->setAnchorPoint(Point(0, 0));
        bar->setPercentage(c.percentage);
        ImageRgba image = draw(100, 60, background);
        bool across = c.type == engine::ProgressBarType::HorizontalLeftToRight;
        int drawn = 0;
        for (int i = 0; i < (across ? 100 : 60); ++i) {
            // Walks along the middle of the bar. The horizontal one is 12 high and fills rows 48
            // to 59, so row 54 runs through it; the vertical one fills columns 0 to 11, and 59 - i
            // counts its rows from the bottom.
            Color4B pixel = across ? image.at(i, 54) : image.at(6, 59 - i);
            if (!sameColor(pixel, background, 0)) ++drawn;
        }
        EXPECT_EQ(drawn, c.filled) << c.picture << " at " << c.percentage;
        if (c.filled > 0) {
            // The filled part shows the picture's own start: its dark outline.
            Color4B first = across ? image.at(0, 54) : image.at(6, 59);
            EXPECT_TRUE(sameColor(first, Color4B(20, 40, 20, 255), 0)) << c.picture;
        }
    }
}

TEST_F(RendererTest, MenuItemsShowThePictureOfTheirState) {
    ImageRgba white(8, 8, Color4B(255, 255, 255, 255));
    ImageRgba grey(8, 8, Color4B(100, 100, 100, 255));
    ASSERT_TRUE(engine::writePng(assets_.file("image/ui/on.png"), white));
    ASSERT_TRUE(engine::writePng(assets_.file("image/ui/off.png"), grey));
    auto menu = add(engine::Menu::create());
    // The three pictures are for the normal, selected and disabled states, in that order. The last
    // two are 8 x 8 and smaller than the first.
    auto item =
        engine::MenuItemImage::create("image/ui/quad.png", "image/ui/on.png", "image/ui/off.png");
    item->setAnchorPoint(Point(0, 0));
    menu->addChild(item.get());
    EXPECT_TRUE(sameColor(draw(32, 16).at(0, 0), kRed, 0));
    item->setSelected(true);
    // Probes the bottom-left pixel, since an 8 x 8 picture does not reach the top row of this
    // 16-row image. The normal picture is blue there, so white proves the change.
    EXPECT_TRUE(sameColor(draw(32, 16).at(0, 15), Color4B(255, 255, 255, 255), 0));
    // The item is still selected at this point, so the grey picture also shows that disabled wins
    // over selected.
    item->setEnabled(false);
    EXPECT_TRUE(sameColor(draw(32, 16).at(0, 15), Color4B(100, 100, 100, 255), 0));
    item->setOpacity(0);  // a fade-in's start
    EXPECT_TRUE(sameColor(draw(32, 16).at(0, 15), Color4B(0, 0, 0, 255), 0));
}

TEST_F(RendererTest, LabelsWithoutABoxSitOnTheirAnchor) {
    // Ink of a centred "Lv." is about centred on the position; anchored at the
    // left it starts there.
    struct Case {
        Point anchor;
        int minLeft, maxLeft;
    };
    // Centred on x 50, the ink must begin well to the left of it. Anchored at its left edge, it
    // must begin at 50, with up to 3 pixels allowed for the gap before the first letter.
    for (const Case& c : {Case{Point(0.5f, 0.5f), 20, 40}, Case{Point(0, 0.5f), 50, 53}}) {
        root->removeAllChildren();
        auto label = add(Label::create("Lv.", kFont, 20));
        label->setAnchorPoint(c.anchor);
        label->setPosition(50, 20);
        ImageRgba image = draw(100, 40);
        // The bounds start inside out, so the first bright pixel sets all four. If none is found,
        // right stays -1, which the assertion below catches before the bounds are used. Asking for
        // red above 128 leaves out the faint edges of the letters.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.at(x, y).r > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "nothing drawn";
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(left, c.maxLeft);
        EXPECT_LT(top, 20);
        EXPECT_GT(bottom, 14);
        if (c.anchor.x == 0.5f) {
            EXPECT_NEAR((left + right) / 2.0, 50, 3);
        }
    }
}

// --- snapshots --------------------------------------------------------------------

TEST_F(RendererTest, SnapshotWritesTheRunningSceneAtTheWindowSize) {
    auto cover = ColorLayer::create(Color4B(0, 0, 0, 100));
    // Fills only the left half of the 960-wide window, so the snapshot has one column range with
    // white under the cover and one with nothing under it.
    auto back = ColorLayer::create(Color4B(255, 255, 255, 255), Size(480, 640));
    scene->addChild(back.get());
    // The high z keeps the translucent black layer on top. Over white it leaves 255 * (1 - 100 /
    // 255) = 155, the value expected at (100, 100).
    scene->addChild(cover.get(), 250);
    testkit::TempDir out;
    ASSERT_TRUE(engine::snapshotRunningScene(out.file("frame.png")));
    // Reads the file back through the decoder, so the check covers the written PNG and not only
    // the picture in memory.
    auto image = engine::decodeImage(out.file("frame.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 960);
    EXPECT_EQ(image->height(), 640);
    EXPECT_TRUE(sameColor(image->at(100, 100), Color4B(155, 155, 155, 255)));
    EXPECT_TRUE(sameColor(image->at(700, 100), Color4B(0, 0, 0, 255)));

    // Capturing starts after the successful snapshot, so the count of 1 belongs to the failed
    // write into a folder that does not exist.
    engine::LogCapture log;
    EXPECT_FALSE(engine::snapshotRunningScene(out.file("no/such/folder/frame.png")));
    EXPECT_EQ(log.countContaining("Cannot write snapshot"), 1u);
    // After the reset no scene is running. The snapshot must then report failure and leave no file
    // behind.
    director().reset();
    EXPECT_FALSE(engine::snapshotRunningScene(out.file("none.png")));
    EXPECT_FALSE(files().exists(out.file("none.png")));
}

}  // namespace
