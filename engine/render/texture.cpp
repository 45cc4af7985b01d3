// Texture state and reload.
#include "engine/render/texture.h"

#include "engine/base/test_counters.h"
#include "engine/platform/file_utils.h"
#include "engine/render/image_decoder.h"
#include "engine/render/image_info.h"

namespace engine {

namespace {
// Tracks a picture's size at once but decodes its pixels on demand. pixels() tries the file once
// and remembers the outcome, good or bad, until reload() clears both the pixels and the tried
// flag. The PVR setting is one process-wide value, merely stored here.
bool pvrPremultiplied = false;
}

Texture::Texture(std::string key, int pixelsWide, int pixelsHigh, bool placeholder)
    : key_(std::move(key)),
      pixelsWide_(pixelsWide),
      pixelsHigh_(pixelsHigh),
      placeholder_(placeholder) {}

Texture::~Texture() = default;

int reloadCountOf(const Texture& texture) {
    return texture.reloadCount_;
}

void Texture::reload(const std::string& fullPath) {
    ++reloadCount_;
    pixels_.reset();
    pixelsTried_ = false;
    // If the file's info cannot be read, the old size and the placeholder flag stay.
    if (auto info = readImageInfo(fullPath)) {
        pixelsWide_ = info->width;
        pixelsHigh_ = info->height;
        placeholder_ = false;
    }
}

const ImageRgba* Texture::pixels() const {
    if (pixelsTried_ || placeholder_ || key_.empty()) return pixels_.get();
    // Set before decoding, so a broken file is not decoded again for each frame drawn.
    pixelsTried_ = true;
    if (auto image = decodeImage(FileUtils::shared().fullPath(key_)))
        pixels_ = std::make_unique<ImageRgba>(std::move(*image));
    return pixels_.get();
}

void Texture::setPvrImagesHavePremultipliedAlpha(bool premultiplied) {
    pvrPremultiplied = premultiplied;
}

bool Texture::pvrImagesHavePremultipliedAlpha() {
    return pvrPremultiplied;
}

}  // namespace engine
