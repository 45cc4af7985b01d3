/*
 * Checks that PNG and JPEG files decode to RGBA pixels and that broken files give an empty result.
 * Pictures are made on the spot in a temporary folder, by the engine's own PNG writer, the
 * testkit's JPEG writer or, for grey and palette forms, libpng directly. Writing and decoding are
 * then compared pixel by pixel where the format is lossless. The last test covers the writer's own
 * failures.
 */
#include "engine/render/image_decoder.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <vector>

#include <png.h>

#include "engine/render/png_writer.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace {

using engine::Color4B;
using engine::ImageRgba;

// A PNG in one of the compact forms art tools write: 8-bit grey, or a palette
// with a transparent entry.
bool writeCompactPng(const std::string& path, bool palette) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // With no error handlers given, libpng reports a failure by jumping to the setjmp point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // A libpng error returns here with a non-zero value and skips to the clean-up. ok becomes true
    // after the last libpng write, so a failed file is reported as false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, 2, 1, 8, palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[2] = {{200, 10, 20}, {0, 0, 255}};
        png_byte alpha[1] = {0};
        if (palette) {
            png_set_PLTE(png, info, colours, 2);
            // The transparency list has one entry, so colour 0 is fully transparent and colour 1,
            // which lies past its end, is opaque.
            png_set_tRNS(png, info, alpha, 1, nullptr);
        }
        png_write_info(png, info);
        // The same two bytes mean palette indexes 0 and 1 in one form and grey levels 30 and 220
        // in the other.
        png_byte row[2] = {palette ? png_byte(0) : png_byte(30),
                           palette ? png_byte(1) : png_byte(220)};
        png_write_row(png, row);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

TEST(ImageDecoderTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    testkit::TempDir dir;
    // Sides of different length and a different colour for each pixel make swapped axes or rows
    // show up. The values stay within a byte: at x 6, y 4 they are 216, 240, 168 and alpha 39.
    ImageRgba image(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.set(
                x, y,
                Color4B(static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60),
                        static_cast<uint8_t>(x * y * 7), static_cast<uint8_t>(255 - x * y * 9)));
    ASSERT_TRUE(engine::writePng(dir.file("a.png"), image));
    auto back = engine::decodeImage(dir.file("a.png"));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(back->at(x, y), image.at(x, y)) << x << "," << y;
}

TEST(ImageDecoderTest, CompactPngsAndJpegsBecomeRgba) {
    testkit::TempDir dir;
    ASSERT_TRUE(writeCompactPng(dir.file("grey.png"), false));
    ASSERT_TRUE(writeCompactPng(dir.file("palette.png"), true));
    ASSERT_TRUE(testkit::writeJpeg(dir.file("photo.jpg"), 9, 4));

    auto grey = engine::decodeImage(dir.file("grey.png"));
    ASSERT_TRUE(grey);
    // Grey is copied to all three colour channels, and a picture without alpha becomes opaque.
    EXPECT_EQ(grey->at(0, 0), Color4B(30, 30, 30, 255));
    EXPECT_EQ(grey->at(1, 0), Color4B(220, 220, 220, 255));

    auto palette = engine::decodeImage(dir.file("palette.png"));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->at(0, 0).a, 0) << "the transparent entry";
    EXPECT_EQ(palette->at(1, 0), Color4B(0, 0, 255, 255));

    auto photo = engine::decodeImage(dir.file("photo.jpg"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 9);
    EXPECT_EQ(photo->height(), 4);
    Color4B c = photo->at(4, 2);
    // JPEG is lossy, so the colour may be a little off; alpha is not in the file and must be
    // exactly 255.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_EQ(c.a, 255);
}

TEST(ImageDecoderTest, BadFilesGiveNothing) {
    testkit::TempDir dir;
    ImageRgba image(40, 40, Color4B(1, 2, 3, 255));
    ASSERT_TRUE(engine::writePng(dir.file("whole.png"), image));
    ASSERT_TRUE(testkit::writeJpeg(dir.file("whole.jpg"), 40, 40));
    auto cut = [&](const std::string& from, const std::string& to, size_t keep) {
        std::ifstream in(dir.file(from), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before decoding. substr copies at most keep bytes.
        std::ofstream(dir.file(to), std::ios::binary) << bytes.substr(0, keep);
    };
    // The PNG signature and header chunk take 33 bytes, so 60 leaves a readable header and breaks
    // off in what follows.
    cut("whole.png", "cut.png", 60);
    cut("whole.jpg", "cut.jpg", 200);
    std::ofstream(dir.file("text.png")) << "not a picture at all";
    for (const char* name : {"cut.png", "cut.jpg", "text.png", "missing.png"})
        EXPECT_FALSE(engine::decodeImage(dir.file(name))) << name;
}

TEST(PngWriterTest, FailsCleanly) {
    testkit::TempDir dir;
    EXPECT_FALSE(engine::writePng(dir.file("no/folder/a.png"), ImageRgba(2, 2)));
    EXPECT_FALSE(engine::writePng(dir.file("empty.png"), ImageRgba()));
    // Opening it for reading fails, so refusing an empty picture leaves no file behind.
    EXPECT_FALSE(std::ifstream(dir.file("empty.png")).good());
}

}  // namespace
