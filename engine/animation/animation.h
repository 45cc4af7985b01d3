// A frame animation: sprite frames in order and the time each one shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace engine {

class Animation : public Ref {
  public:
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame);

    // Looks every name up in the shared sprite-frame cache; names not loaded are
    // left out, with one log line for the animation.
    static RefPtr<Animation> fromFrameNames(const std::vector<std::string>& names,
                                            float delayPerFrame);

    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    size_t frameCount() const { return frames_.size(); }
    SpriteFrame* frameAt(size_t index) const {
        return index < frames_.size() ? frames_[index].get() : nullptr;
    }
    float delayPerFrame() const { return delayPerFrame_; }
    // One pass at the animation's own pace.
    float duration() const { return delayPerFrame_ * static_cast<float>(frames_.size()); }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerFrame_;
};

}  // namespace engine
