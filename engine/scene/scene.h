// The root of the running tree; the director runs one.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// A scene fills the window: its content size is the window size in points.
class Scene : public Node {
  public:
    Scene();
    static RefPtr<Scene> create();
    const char* kind() const override { return "scene"; }
};

}  // namespace engine
