// Saves an RGBA picture as a PNG file (snapshots, test goldens).
#pragma once

#include <string>

#include "engine/render/image_rgba.h"

namespace engine {

// False when the file cannot be written or the picture is empty; a file left
// half-written is removed.
bool writePng(const std::string& path, const ImageRgba& image);

}  // namespace engine
