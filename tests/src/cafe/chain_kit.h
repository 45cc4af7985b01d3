// What the tests of the chef and the effect chains watch: the hooks of other subsystems
// called, and animations whose frames a sprite shows by name.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cafe/hook_calls.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

inline void PrintTo(const HookCall& call, std::ostream* out) {
    *out << "{hook " << static_cast<int>(call.hook) << " \"" << call.key << "\" " << call.id << " "
         << call.amount << "}";
}

namespace cafe_test {

class HookRecorder : public HookObserver {
  public:
    HookRecorder() : previous_(setHookObserver(this)) {}
    ~HookRecorder() override { setHookObserver(previous_); }
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    void hookCalled(const HookCall& call) override { calls.push_back(call); }
    long count(Hook hook) const {
        return std::count_if(calls.begin(), calls.end(),
                             [hook](const HookCall& c) { return c.hook == hook; });
    }
    // The calls of this hook, in order.
    std::vector<HookCall> of(Hook hook) const {
        std::vector<HookCall> found;
        for (const HookCall& c : calls)
            if (c.hook == hook) found.push_back(c);
        return found;
    }

    std::vector<HookCall> calls;

  private:
    HookObserver* previous_;
};

// Registers the animation again with frames named "<name>_01.png" and on, so a sprite that
// plays it shows which frame it is at; the sample art has no sheets.
inline void playableAnimation(std::string_view name, int frames) {
    engine::Texture* picture = engine::TextureCache::shared().addImage("image/test_frames.png");
    std::vector<engine::RefPtr<engine::SpriteFrame>> list;
    for (int i = 1; i <= frames; ++i) {
        const std::string frame = std::string(name) + "_0" + std::to_string(i) + ".png";
        list.push_back(
            engine::makeRef<engine::SpriteFrame>(frame, picture, engine::Rect(0, 0, 4, 4)));
    }
    auto animation = engine::makeRef<engine::Animation>(std::move(list), 0.1f);
    engine::AnimationCache::shared().addAnimation(animation.get(), name);
}

}  // namespace cafe_test
