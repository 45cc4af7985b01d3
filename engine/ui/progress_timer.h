// A bar that shows part of its picture: a percentage of it from the left edge,
// or from the bottom edge.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ProgressBarType { HorizontalLeftToRight, VerticalBottomToTop };

// Anchored at its centre; its content size is its picture's.
class ProgressTimer : public Node {
  public:
    explicit ProgressTimer(Sprite* sprite,
                           ProgressBarType type = ProgressBarType::HorizontalLeftToRight);
    static RefPtr<ProgressTimer> create(
        Sprite* sprite, ProgressBarType type = ProgressBarType::HorizontalLeftToRight);
    // Through the texture cache, like a sprite.
    static RefPtr<ProgressTimer> create(
        std::string_view imagePath, ProgressBarType type = ProgressBarType::HorizontalLeftToRight);
    const char* kind() const override { return "progress"; }

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    ProgressBarType type() const { return type_; }
    void setType(ProgressBarType type) { type_ = type; }

    // 0 to 100; other values are clamped. Virtual, so a test can see every value set
    // between two frames.
    float percentage() const { return percentage_; }
    virtual void setPercentage(float percentage);

    // The shown part of the content, in the node's space.
    Rect filledRect() const;

  private:
    RefPtr<Sprite> sprite_;
    ProgressBarType type_;
    float percentage_ = 0;
};

}  // namespace engine
