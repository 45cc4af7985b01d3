// A loaded picture: its size and where it came from. Pixels are not kept; this
// host draws nothing, and sizes are what layouts and hit tests need.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

// The size of the stand-in texture given for a picture that could not be read.
inline constexpr int kPlaceholderTextureSize = 64;

class Texture : public Ref {
  public:
    // A texture named by `key` (the path it was asked for) with a size in pixels.
    Texture(std::string key, int pixelsWide, int pixelsHigh, bool placeholder = false);

    const std::string& key() const { return key_; }
    int pixelsWide() const { return pixelsWide_; }
    int pixelsHigh() const { return pixelsHigh_; }
    // In points; the content scale is 1 on every screen this game supports.
    Size contentSize() const {
        return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)};
    }
    bool isPlaceholder() const { return placeholder_; }
    int reloadCount() const { return reloadCount_; }

    // Re-reads the file after the drawing context was lost. A picture that has
    // appeared since replaces the placeholder; one that has gone keeps its size.
    void reload(const std::string& fullPath);

    // Whether PVR pictures carry premultiplied alpha. Only a drawing host acts on it.
    static void setPvrImagesHavePremultipliedAlpha(bool premultiplied);
    static bool pvrImagesHavePremultipliedAlpha();

  private:
    std::string key_;
    int pixelsWide_;
    int pixelsHigh_;
    bool placeholder_;
    int reloadCount_ = 0;
};

}  // namespace engine
