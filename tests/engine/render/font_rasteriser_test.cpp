/*
 * Checks text drawing from UTF-8 bytes to an alpha mask: decoding, font lookup, line breaking,
 * alignment and sizes. Exact glyph shapes depend on the font, so the tests measure where the ink
 * lies with inkOf() and compare masks with each other instead of with stored pictures. The line
 * height is taken from a one-line mask and used to cut taller masks into lines. A Nanum Gothic
 * font has to be installed, as most drawing here uses no packaged copy.
 */
#include "engine/render/font_rasteriser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "testkit/temp_dir.h"

namespace {

using engine::AlphaMask;
using engine::FontRasteriser;
using engine::Size;
using engine::TextAlign;

constexpr const char* kFont = "NanumGothicEB.ttf";

TEST(Utf8Test, DecodesAndReplacesWhatIsMalformed) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<uint32_t> expected;
    };
    // Malformed input gives one U+FFFD for each bad byte, not one for each broken sequence: the
    // cut-off EA B0 gives two and the encoded surrogate gives three. The valid four bytes F0 9F 8D
    // B0 carry the bits 0, 1F, 0D and 30, which join to 0x1F370.
    const Case cases[] = {
        {"ascii", "Lv.3", {'L', 'v', '.', '3'}},
        {"korean", "케이크", {0xcf00, 0xc774, 0xd06c}},
        {"four bytes", "\xf0\x9f\x8d\xb0", {0x1f370}},
        {"cut short", "a\xea\xb0", {'a', 0xfffd, 0xfffd}},
        {"lone continuation", "\x80z", {0xfffd, 'z'}},
        {"overlong slash", "\xc0\xaf", {0xfffd, 0xfffd}},
        {"surrogate", "\xed\xa0\x80", {0xfffd, 0xfffd, 0xfffd}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::decodeUtf8(c.text), c.expected) << c.name;
}

// Columns and rows that hold ink.
struct Ink {
    // -1 means that no ink was found, so a check for left >= 0 asks whether anything was drawn.
    int left = -1, right = -1, top = -1, bottom = -1;
};

// Looks at rows fromRow up to but not including toRow; a negative toRow means the full height.
// Rows in the result count from the top of the mask, not from fromRow.
Ink inkOf(const AlphaMask& mask, int fromRow = 0, int toRow = -1) {
    Ink ink;
    if (toRow < 0) toRow = mask.height;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < mask.width; ++x) {
            // Pixels under half coverage are skipped, so faint smoothed edges do not widen the
            // measured ink.
            if (mask.at(x, y) < 128) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    return ink;
}

class FontTest : public testing::Test {
  protected:
    FontRasteriser fonts;
};

TEST_F(FontTest, UsesThePackagedFontAndFallsBackToTheSystemOne) {
    std::string system = FontRasteriser::resolveFontPath(kFont);
    ASSERT_FALSE(system.empty()) << "no Nanum Gothic on this machine";
    // The installed font has another file name than the packaged one, so the lookup cannot be a
    // plain search for the same name.
    EXPECT_EQ(std::filesystem::path(system).filename(), "NanumGothicExtraBold.ttf");

    testkit::TempDir assets;
    std::string saved = engine::FileUtils::shared().assetRoot();
    engine::FileUtils::shared().setAssetRoot(assets.path());
    std::filesystem::copy_file(system, assets.file(kFont));
    EXPECT_EQ(FontRasteriser::resolveFontPath(kFont), assets.file(kFont));
    // The asset folder has no such file, so even an unknown name ends at the system font.
    EXPECT_EQ(FontRasteriser::resolveFontPath("other.ttf"), system);
    engine::FileUtils::shared().setAssetRoot(saved);
}

TEST_F(FontTest, BoxedTextFillsTheBoxAndIsAligned) {
    Size box(120.4f, 30);
    struct Case {
        TextAlign align;
        int minLeft, maxLeft, minRight, maxRight;
    };
    const Case cases[] = {
        {TextAlign::Left, 0, 3, 0, 80},
        {TextAlign::Right, 40, 120, 116, 120},
        {TextAlign::Center, 15, 50, 70, 105},
    };
    for (const Case& c : cases) {
        AlphaMask mask = fonts.render(kFont, 16, "가게 Lv.3", &box, c.align);
        // The box width of 120.4 is rounded up to whole pixels, so the last column is 120.
        ASSERT_EQ(mask.width, 121);
        ASSERT_EQ(mask.height, 30);
        Ink ink = inkOf(mask);
        EXPECT_GE(ink.left, c.minLeft) << int(c.align);
        EXPECT_LE(ink.left, c.maxLeft) << int(c.align);
        EXPECT_GE(ink.right, c.minRight) << int(c.align);
        EXPECT_LE(ink.right, c.maxRight) << int(c.align);
        EXPECT_LT(ink.top, 8) << "text starts at the top";
        if (c.align == TextAlign::Center) {
            // 120 - ink.right is the number of blank columns on the right, and centred text should
            // leave about as many on the left.
            EXPECT_NEAR(ink.left, 120 - ink.right, 3);
        }
    }
}

TEST_F(FontTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
    AlphaMask one = fonts.render(kFont, 16, "케이크", nullptr, TextAlign::Left);
    AlphaMask two = fonts.render(kFont, 16, "케이크\n가게", nullptr, TextAlign::Left);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(two.height, one.height * 2);
    EXPECT_GE(inkOf(two, one.height).left, 0) << "the second line is drawn";

    // "케이크" fits the box but "케이크 가게" does not: the whole second word moves down.
    AlphaMask word = fonts.render(kFont, 16, "가게", nullptr, TextAlign::Left);
    // Eight pixels more than the first word leaves no room for the second, and three line heights
    // leave room for the wrapped line.
    Size box(static_cast<float>(one.width + 8), static_cast<float>(one.height * 3));
    AlphaMask wrapped = fonts.render(kFont, 16, "케이크 가게", &box, TextAlign::Left);
    Ink first = inkOf(wrapped, 0, one.height);
    Ink second = inkOf(wrapped, one.height, one.height * 2);
    Ink alone = inkOf(word);
    EXPECT_LE(first.right, one.width);
    // Equal ink width shows that the second word moved as a whole, with no part left on the first
    // line.
    EXPECT_EQ(second.right - second.left, alone.right - alone.left);

    // A word wider than the box breaks inside it rather than running out.
    Size narrow(20, 200);
    AlphaMask broken = fonts.render(kFont, 16, "케이크가게", &narrow, TextAlign::Left);
    // Ink in the fourth row of text means that the five syllables were split over at least four
    // lines.
    EXPECT_GE(inkOf(broken, one.height * 3, one.height * 4).left, 0);
}

TEST_F(FontTest, NothingToDrawGivesAnEmptyMask) {
    Size box(50, 20);
    Size flat(50, 0);
    EXPECT_TRUE(fonts.render(kFont, 16, "", nullptr, TextAlign::Left).empty());
    EXPECT_TRUE(fonts.render(kFont, 0, "가", nullptr, TextAlign::Left).empty());
    // Comparisons with NaN are false, so a test for size <= 0 alone would let this one through.
    EXPECT_TRUE(fonts.render(kFont, std::nanf(""), "가", &box, TextAlign::Left).empty());
    EXPECT_TRUE(fonts.render(kFont, 16, "가", &flat, TextAlign::Left).empty());
    // An empty boxed label still has its box, blank.
    AlphaMask blank = fonts.render(kFont, 16, "", &box, TextAlign::Left);
    EXPECT_EQ(blank.width, 50);
    EXPECT_EQ(inkOf(blank).left, -1);
    // More lines than the box holds are cut off, not written past it.
    AlphaMask tall = fonts.render(kFont, 16, "가\n나\n다\n라\n마", &box, TextAlign::Left);
    // Five lines at size 16 need far more than 20 rows, yet the mask keeps the height of the box.
    EXPECT_EQ(tall.height, 20);
}

TEST_F(FontTest, FractionalSizesDrawBetweenTheirNeighbours) {
    // Hinting rounds advances, so the line height is what shows the size.
    auto height = [&](float size) {
        return fonts.render(kFont, size, "가나다", nullptr, TextAlign::Left).height;
    };
    // Neighbouring sizes may round to the same whole pixel height, so half steps only must not
    // shrink, while a full step has to grow.
    EXPECT_LE(height(8), height(8.5f));
    EXPECT_LE(height(8.5f), height(9));
    EXPECT_LT(height(8), height(9));
}

}  // namespace
