// RGBA pictures in memory.
#include "engine/render/image_rgba.h"

#include <algorithm>

namespace engine {

// Stores pixels as r, g, b, a bytes in one buffer without row padding; negative sizes are clamped
// before the buffer is sized, so they never reach the unsigned multiplication.
ImageRgba::ImageRgba(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    data_.resize(static_cast<size_t>(width_) * height_ * 4);
    this->fill(fill);
}

Color4B ImageRgba::at(int x, int y) const {
    const uint8_t* p = pixel(x, y);
    return Color4B(p[0], p[1], p[2], p[3]);
}

void ImageRgba::set(int x, int y, Color4B c) {
    uint8_t* p = pixel(x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void ImageRgba::fill(Color4B c) {
    // The buffer's size is a multiple of four, so i + 3 stays inside it.
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r;
        data_[i + 1] = c.g;
        data_[i + 2] = c.b;
        data_[i + 3] = c.a;
    }
}

}  // namespace engine
