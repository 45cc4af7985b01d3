// A picture in memory: 8-bit RGBA with straight (not premultiplied) alpha, rows
// from the top down as image files store them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/types.h"

namespace engine {

class ImageRgba {
  public:
    ImageRgba() = default;
    // Filled with `fill`; sizes below zero count as zero.
    ImageRgba(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Row 0 is the top row. Coordinates must lie inside the picture.
    uint8_t* pixel(int x, int y) { return &data_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const uint8_t* pixel(int x, int y) const {
        return &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    Color4B at(int x, int y) const;
    void set(int x, int y, Color4B c);
    void fill(Color4B c);

    uint8_t* data() { return data_.data(); }
    const uint8_t* data() const { return data_.data(); }
    size_t stride() const { return static_cast<size_t>(width_) * 4; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine
