// Texture state and reload.
#include "engine/render/texture.h"

#include "engine/render/image_info.h"

namespace engine {

namespace {
bool pvrPremultiplied = false;
}

Texture::Texture(std::string key, int pixelsWide, int pixelsHigh, bool placeholder)
    : key_(std::move(key)),
      pixelsWide_(pixelsWide),
      pixelsHigh_(pixelsHigh),
      placeholder_(placeholder) {}

void Texture::reload(const std::string& fullPath) {
    ++reloadCount_;
    if (auto info = readImageInfo(fullPath)) {
        pixelsWide_ = info->width;
        pixelsHigh_ = info->height;
        placeholder_ = false;
    }
}

void Texture::setPvrImagesHavePremultipliedAlpha(bool premultiplied) {
    pvrPremultiplied = premultiplied;
}

bool Texture::pvrImagesHavePremultipliedAlpha() {
    return pvrPremultiplied;
}

}  // namespace engine
