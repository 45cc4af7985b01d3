// Writes small real PNG and JPEG files, so tests can place pictures of known size.
#pragma once

#include <string>

namespace testkit {

bool writePng(const std::string& path, int width, int height);
bool writeJpeg(const std::string& path, int width, int height);

}  // namespace testkit
