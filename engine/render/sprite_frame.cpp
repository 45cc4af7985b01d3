// Sprite frames.
#include "engine/render/sprite_frame.h"

namespace engine {

// Stores the name, a counted reference to the texture and the rectangle.
SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect rect)
    : name_(std::move(name)), texture_(texture), rect_(rect) {}

}  // namespace engine
