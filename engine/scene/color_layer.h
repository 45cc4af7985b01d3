// A layer painted in one colour with an alpha, such as the dimming covers.
#pragma once

#include "engine/scene/layer.h"

namespace engine {

// Its alpha is the node's opacity, and it does not pass it on to its children.
// It takes no touches, and fills the window unless given a size.
class ColorLayer : public Layer {
  public:
    explicit ColorLayer(Color4B color);
    ColorLayer(Color4B color, Size size);
    static RefPtr<ColorLayer> create(Color4B color);
    static RefPtr<ColorLayer> create(Color4B color, Size size);
    const char* kind() const override { return "color_layer"; }

    Color4B color4() const;
};

}  // namespace engine
