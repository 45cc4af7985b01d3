// Animations built from frame names.
#include "engine/animation/animation.h"

#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

// Builds animations from ready frames or from names; both ways end in this constructor, which
// drops null frames. Five entries with one null at 0.1 s each therefore give a count of 4 and a
// duration of 0.4 s.
Animation::Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame)
    : frames_(std::move(frames)), delayPerFrame_(delayPerFrame) {
    std::erase_if(frames_, [](const RefPtr<SpriteFrame>& frame) { return !frame; });
}

RefPtr<Animation> Animation::fromFrameNames(const std::vector<std::string>& names,
                                            float delayPerFrame) {
    std::vector<RefPtr<SpriteFrame>> frames;
    std::string missing;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        if (frame) {
            frames.emplace_back(frame);
        } else {
            missing += missing.empty() ? name : ", " + name;
        }
    }
    if (!missing.empty()) log("Animation frames not loaded: %s", missing.c_str());
    // When no name is found this still returns an animation, with zero frames, which
    // Animate::update() skips.
    return makeRef<Animation>(std::move(frames), delayPerFrame);
}

}  // namespace engine
