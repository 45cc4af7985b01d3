// Runs a frame animation on a sprite over a given time, however long its frames'
// own delays add up to.
#pragma once

#include "engine/actions/action.h"
#include "engine/animation/animation.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

class Sprite;

// The frames share the duration evenly. Without restoring, the sprite keeps the
// last frame; with it, the sprite goes back to the picture it had at the start
// once the action ends or is stopped. On a target that is no sprite it does nothing.
class Animate : public ActionInterval {
  public:
    Animate(Animation* animation, float duration, bool restoreOriginalFrame = false);
    static RefPtr<Animate> create(Animation* animation, float duration,
                                  bool restoreOriginalFrame = false) {
        return makeRef<Animate>(animation, duration, restoreOriginalFrame);
    }

    Animation* animation() const { return animation_.get(); }
    bool restoresOriginalFrame() const { return restore_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    RefPtr<Animation> animation_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    size_t shown_ = 0;
    bool anyShown_ = false;
    // The picture before the start, for restoring.
    RefPtr<SpriteFrame> originalFrame_;
    RefPtr<Texture> originalTexture_;
    Rect originalRect_;
};

}  // namespace engine
