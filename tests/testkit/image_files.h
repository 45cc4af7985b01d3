// Writes small real PNG and JPEG files, so tests can place pictures of known size.
#pragma once

#include <string>
#include <string_view>

namespace testkit {

class TempDir;

bool writePng(const std::string& path, int width, int height);
bool writeJpeg(const std::string& path, int width, int height);
// The bytes of such a JPEG, for a server to answer with; "" when it cannot be made. The
// scratch folder holds the file while it is written.
std::string jpegBytes(const TempDir& scratch, int width, int height);
// A PNG, or a JPEG for ".jpg", at the asset path, with its folders made.
bool placePicture(const TempDir& assets, std::string_view path, int width, int height);

}  // namespace testkit
