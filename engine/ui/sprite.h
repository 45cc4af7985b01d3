// A picture in the scene: a texture, or a rectangle of one (a sprite-sheet frame).
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// Anchored at its centre. Its content size is the size of its rectangle unless
// set otherwise (a 1 x 1 picture stretched to a popup's size).
class Sprite : public Node {
  public:
    Sprite();
    static RefPtr<Sprite> create();
    // Through the texture cache: a packaged relative path or an absolute one. A
    // picture that cannot be read shows the placeholder.
    static RefPtr<Sprite> create(std::string_view path);
    // A null texture gives an empty sprite of size zero.
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    static RefPtr<Sprite> createWithTexture(Texture* texture, Rect rect);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // A name not loaded gives a placeholder-sized sprite, the name kept, and a log line.
    static RefPtr<Sprite> createWithSpriteFrameName(std::string_view name);
    const char* kind() const override { return "sprite"; }

    Texture* texture() const { return texture_.get(); }
    // The texture's path, or "" without one.
    const std::string& textureFile() const;
    // Shows the whole new texture: the rectangle and the content size follow it.
    void setTexture(Texture* texture);
    // Part of the texture, in its pixels; the content size follows it.
    const Rect& textureRect() const { return rect_; }
    void setTextureRect(Rect rect);

    // Shows a sheet frame (its texture and rectangle).
    void setDisplayFrame(SpriteFrame* frame);
    // False, with a log line, when no frame of that name is loaded.
    bool setDisplayFrameByName(std::string_view name);
    // The frame shown, or null when the picture was set by texture.
    SpriteFrame* displayFrame() const { return frame_.get(); }
    // The name of the frame shown or asked for; "" when set by texture.
    const std::string& frameName() const { return frameName_; }

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    RefPtr<SpriteFrame> frame_;
    std::string frameName_;
};

}  // namespace engine
