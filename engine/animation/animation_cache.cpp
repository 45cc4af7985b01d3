// The shared animation cache.
#include "engine/animation/animation_cache.h"

namespace engine {

// Keeps one animation per name in a single process-wide map. Animations that are replaced or
// removed are passed to releaseAtFrameEnd() before the map lets go of them. Lookups return a plain
// pointer, so a caller that needs it for longer must hold its own reference.
AnimationCache& AnimationCache::shared() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    if (!animation) return;
    RefPtr<Animation>& slot = animations_[std::string(name)];
    // Adding the same object under its name again changes nothing and releases nothing.
    if (slot == animation) return;
    releaseAtFrameEnd(slot);
    slot = RefPtr<Animation>(animation);
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(std::string_view name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    releaseAtFrameEnd(it->second);
    animations_.erase(it);
}

void AnimationCache::removeAll() {
    for (auto& entry : animations_) releaseAtFrameEnd(entry.second);
    animations_.clear();
}

}  // namespace engine
