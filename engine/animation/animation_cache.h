// Animations by name, so figures and effects find theirs when they start.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/base/ref.h"

namespace engine {

class AnimationCache {
  public:
    static AnimationCache& shared();

    // Adding a name again replaces the earlier animation.
    void addAnimation(Animation* animation, std::string_view name);
    // Null when no animation has that name.
    Animation* animationByName(std::string_view name) const;
    bool contains(std::string_view name) const { return animationByName(name) != nullptr; }
    void removeAnimationByName(std::string_view name);
    void removeAll();

    size_t count() const { return animations_.size(); }

  private:
    AnimationCache() = default;

    std::map<std::string, RefPtr<Animation>, std::less<>> animations_;
};

}  // namespace engine
