// Frame animation action.
#include "engine/animation/animate.h"

#include <cmath>

#include "engine/ui/sprite.h"

namespace engine {

// Turns action progress into a frame index and hands that frame to the target sprite. Starting
// captures the sprite's current picture, each update picks an index and touches the sprite only
// when it differs from the last one, and stopping puts the picture back if asked. The captured
// references are dropped at the stop.
Animate::Animate(Animation* animation, float duration, bool restoreOriginalFrame)
    : ActionInterval(duration), animation_(animation), restore_(restoreOriginalFrame) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    anyShown_ = false;
    shown_ = 0;
    if (sprite_) {
        originalFrame_ = RefPtr<SpriteFrame>(sprite_->displayFrame());
        originalTexture_ = RefPtr<Texture>(sprite_->texture());
        originalRect_ = sprite_->textureRect();
    }
}

void Animate::update(float t) {
    if (!sprite_ || !animation_ || animation_->frameCount() == 0) return;
    size_t count = animation_->frameCount();
    // The small slack keeps a step landing exactly on a boundary on the new frame.
    auto index = static_cast<size_t>(std::floor(t * static_cast<float>(count) + 1e-4f));
    // With 4 frames, t = 0.5 gives index 2, while t = 1 gives 4, cut back to 3.
    if (index >= count) index = count - 1;
    // shown_ starts at 0, so without anyShown_ frame 0 would count as already shown.
    if (anyShown_ && index == shown_) return;
    sprite_->setDisplayFrame(animation_->frameAt(index));
    shown_ = index;
    anyShown_ = true;
}

void Animate::stop() {
    if (sprite_ && restore_) {
        // A sprite without a frame at the start gets its texture and rectangle back instead.
        if (originalFrame_) {
            sprite_->setDisplayFrame(originalFrame_.get());
        } else {
            sprite_->setTexture(originalTexture_.get());
            sprite_->setTextureRect(originalRect_);
        }
    }
    // With this cleared, a second stop() leaves the sprite alone.
    sprite_ = nullptr;
    originalFrame_.reset();
    originalTexture_.reset();
    ActionInterval::stop();
}

}  // namespace engine
