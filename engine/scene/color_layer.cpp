// Colour layers.
#include "engine/scene/color_layer.h"

#include "engine/app/director.h"

namespace engine {

// Splits an RGBA colour into the node's colour and opacity, and color4 joins them again from the
// node's own values, not the displayed ones.
ColorLayer::ColorLayer(Color4B color) : ColorLayer(color, Director::shared().winSize()) {}

ColorLayer::ColorLayer(Color4B color, Size size) {
    // Nodes cascade opacity by default, so this has to be switched off.
    setCascadesOpacity(false);
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(size);
}

RefPtr<ColorLayer> ColorLayer::create(Color4B color) {
    return makeRef<ColorLayer>(color);
}

RefPtr<ColorLayer> ColorLayer::create(Color4B color, Size size) {
    return makeRef<ColorLayer>(color, size);
}

Color4B ColorLayer::color4() const {
    Color3B c = color();
    return Color4B(c.r, c.g, c.b, opacity());
}

}  // namespace engine
