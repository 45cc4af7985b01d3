// The drawing surface, shared by the whole process: its size in pixels comes from
// the platform each time the surface is created.
#pragma once

#include "engine/base/types.h"

namespace engine {

class View {
  public:
    static View& shared();

    Size frameSize() const { return frameSize_; }
    void setFrameSize(float widthPixels, float heightPixels) {
        frameSize_ = Size(widthPixels, heightPixels);
    }

  private:
    View() = default;
    Size frameSize_;
};

}  // namespace engine
