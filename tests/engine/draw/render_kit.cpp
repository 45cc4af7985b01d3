// Test pictures and the golden-image check.
#include "engine/draw/render_kit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image_decoder.h"
#include "engine/render/png_writer.h"

namespace rendertest {

namespace {

// The largest difference in one channel that still counts as equal: 8 passes, 9 makes the pixel
// stray.
constexpr int kChannelTolerance = 8;
constexpr double kStrayShare = 0.003;  // of the pixels, allowed beyond the tolerance

// Goldens are read from and written to the source tree, so updated pictures land beside the tests.
std::string goldenPath(const std::string& name) {
    return std::string(TL_SOURCE_DIR) + "/tests/engine/draw/golden/" + name + ".png";
}

}  // namespace

engine::ImageRgba quadrants(int width, int height) {
    engine::ImageRgba image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With an odd size the right and bottom parts get the extra pixel: a width of 5 splits
            // into columns 0-1 and 2-4. Four different colours make a flipped or turned picture
            // show up.
            bool right = x >= width / 2;
            bool bottom = y >= height / 2;
            image.set(x, y, bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    return image;
}

engine::ImageRgba ramp(int width, int height, bool vertical) {
    engine::ImageRgba image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A one-pixel dark border marks the outline, so a cropped or shifted edge is visible.
            bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Runs from 0 to 255, left to right, or from the last row up to row 0 when vertical.
            // The lower bound of 1 avoids dividing by zero when the picture is one pixel long.
            int along = vertical ? (height - 1 - y) * 255 / std::max(1, height - 1)
                                 : x * 255 / std::max(1, width - 1);
            // Halfway, along = 127 gives red 31, green 80 + 87 = 167 and blue 42. At 255 the green
            // reaches exactly 255, so the casts to a byte lose nothing.
            image.set(x, y,
                      edge ? engine::Color4B(20, 40, 20, 255)
                           : engine::Color4B(static_cast<uint8_t>(along / 4),
                                             static_cast<uint8_t>(80 + along * 175 / 255),
                                             static_cast<uint8_t>(along / 3), 255));
        }
    return image;
}

// Returns an empty string when the picture matches, otherwise the reason, so a test can compare
// with "" and print the result.
std::string matchesGolden(const std::string& name, const engine::ImageRgba& image) {
    const char* update = std::getenv("TL_UPDATE_GOLDEN");
    // In update mode the picture replaces the golden and nothing is compared. Only the exact value
    // "1" turns this on.
    if (update && std::string(update) == "1") {
        return engine::writePng(goldenPath(name), image) ? "" : "cannot write " + goldenPath(name);
    }
    std::string why;
    auto golden = engine::decodeImage(goldenPath(name));
    if (!golden) {
        why = "no golden " + goldenPath(name) + " (run with TL_UPDATE_GOLDEN=1 to make it)";
    } else if (golden->width() != image.width() || golden->height() != image.height()) {
        why = "size " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
              ", golden " + std::to_string(golden->width()) + "x" +
              std::to_string(golden->height());
    } else {
        // Sizes are known to be equal here, so the same x and y are valid in both pictures.
        long stray = 0;
        int worst = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const uint8_t* a = image.pixel(x, y);
                const uint8_t* b = golden->pixel(x, y);
                int diff = 0;
                // A pixel is judged by its worst channel, alpha included.
                for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(a[c] - b[c]));
                worst = std::max(worst, diff);
                if (diff > kChannelTolerance) ++stray;
            }
        // The fraction is cut off: 64 by 64 pixels allow 12 strays (12.288), while 18 by 18 allow
        // none (0.972).
        long allowed = static_cast<long>(kStrayShare * image.width() * image.height());
        if (stray > allowed)
            why = std::to_string(stray) + " pixels differ (worst by " + std::to_string(worst) +
                  "), " + std::to_string(allowed) + " allowed";
    }
    // Any failure, including a missing golden or a wrong size, also saves the drawn picture to the
    // build tree for comparison by eye.
    if (!why.empty()) {
        std::string dir = std::string(TL_BINARY_DIR) + "/golden-actual";
        std::filesystem::create_directories(dir);
        std::string actual = dir + "/" + name + ".png";
        engine::writePng(actual, image);
        why += "; drawn picture in " + actual;
    }
    return why;
}

}  // namespace rendertest
