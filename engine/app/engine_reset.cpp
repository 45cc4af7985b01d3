// The reset between runs in one process.
#include "engine/app/engine_reset.h"

#include "engine/animation/animation_cache.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/autorelease_pool.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

// Ends the scene and its actions before emptying the caches, then drains the pool for whatever
// they left in it; audio comes last, which also wipes calls recorded during the teardown.
void resetEngine() {
    Director::shared().reset();
    AnimationCache::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
    AutoreleasePool::current().drain();
    AudioEngine::shared().reset();
}

}  // namespace engine
