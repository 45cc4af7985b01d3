// Helpers for the drawing tests: pictures with known pixels, and comparison with
// the committed golden images.
#pragma once

#include <string>

#include "engine/base/types.h"
#include "engine/render/image_rgba.h"

namespace rendertest {

// Four opaque quadrants: red top-left, green top-right, blue bottom-left, yellow
// bottom-right (as the file's rows run, top first).
engine::ImageRgba quadrants(int width, int height);
// A left-to-right (or bottom-to-top) ramp from dark to light green, outlined.
engine::ImageRgba ramp(int width, int height, bool vertical);

inline constexpr engine::Color4B kRed{230, 40, 40, 255};
inline constexpr engine::Color4B kGreen{40, 200, 60, 255};
inline constexpr engine::Color4B kBlue{40, 60, 220, 255};
inline constexpr engine::Color4B kYellow{240, 220, 40, 255};

// Compares the picture with tests/engine/draw/golden/<name>.png. With
// TL_UPDATE_GOLDEN=1 in the environment it writes the golden instead. A mismatch
// leaves the drawn picture in <build>/golden-actual/<name>.png and returns why.
// Pixels match when no channel differs by more than a few steps; a few edge
// pixels may differ more (rounding along slanted edges).
std::string matchesGolden(const std::string& name, const engine::ImageRgba& image);

}  // namespace rendertest
