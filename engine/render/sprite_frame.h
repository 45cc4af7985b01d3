// A named rectangle of a texture: one picture of a sprite sheet.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // `rect` is in the texture's pixels, origin at its top-left corner.
    SpriteFrame(std::string name, Texture* texture, Rect rect);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }

  private:
    std::string name_;
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
