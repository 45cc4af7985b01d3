// Reads the pixel size of a PNG or JPEG file from its header, without decoding
// the picture: this host has no GPU to upload it to.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct ImageInfo {
    enum class Format { Png, Jpeg };
    Format format;
    int width;
    int height;
};

// The format is told by the file's first bytes, not its name. Missing, truncated,
// unknown or damaged files give nothing.
std::optional<ImageInfo> readImageInfo(const std::string& fullPath);

}  // namespace engine
