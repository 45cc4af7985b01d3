// Decodes PNG and JPEG files into RGBA pixels, for drawing. Layout code only
// needs sizes (image_info.h); this is the costly step, done when a frame is drawn.
#pragma once

#include <optional>
#include <string>

#include "engine/render/image_rgba.h"

namespace engine {

// Pictures wider or higher than this are refused rather than allocated.
inline constexpr int kMaxDecodedSide = 8192;

// The format is told by the file's first bytes. Missing, damaged, unsupported
// (CMYK JPEG) or oversized files give nothing.
std::optional<ImageRgba> decodeImage(const std::string& fullPath);

}  // namespace engine
