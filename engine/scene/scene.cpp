// Scenes, sized to the window when they are made.
#include "engine/scene/scene.h"

#include "engine/app/director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::shared().winSize());
}

RefPtr<Scene> Scene::create() {
    return makeRef<Scene>();
}

}  // namespace engine
