// A loaded picture: its size and where it came from. Sizes are what layouts and
// hit tests need; the pixels are decoded only when a frame is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/render/image_rgba.h"

namespace engine {

// The size of the stand-in texture given for a picture that could not be read.
inline constexpr int kPlaceholderTextureSize = 64;

class Texture : public Ref {
  public:
    // A texture named by `key` (the path it was asked for) with a size in pixels.
    Texture(std::string key, int pixelsWide, int pixelsHigh, bool placeholder = false);
    ~Texture() override;

    const std::string& key() const { return key_; }
    int pixelsWide() const { return pixelsWide_; }
    int pixelsHigh() const { return pixelsHigh_; }
    // In points; the content scale is 1 on every screen this game supports.
    Size contentSize() const {
        return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)};
    }
    bool isPlaceholder() const { return placeholder_; }

    // Re-reads the file after the drawing context was lost. A picture that has
    // appeared since replaces the placeholder; one that has gone keeps its size.
    void reload(const std::string& fullPath);

    // The picture's pixels, decoded from the file on the first call (the first
    // frame drawn with it) and kept until a reload. Null for a placeholder or a
    // file that cannot be decoded; the caller then draws the placeholder.
    const ImageRgba* pixels() const;
    bool hasDecodedPixels() const { return pixels_ != nullptr; }

    // Whether PVR pictures carry premultiplied alpha. Only a drawing host acts on it.
    static void setPvrImagesHavePremultipliedAlpha(bool premultiplied);
    static bool pvrImagesHavePremultipliedAlpha();

  private:
    friend int reloadCountOf(const Texture& texture);

    std::string key_;
    int pixelsWide_;
    int pixelsHigh_;
    bool placeholder_;
    int reloadCount_ = 0;
    mutable std::unique_ptr<ImageRgba> pixels_;
    mutable bool pixelsTried_ = false;
};

}  // namespace engine
