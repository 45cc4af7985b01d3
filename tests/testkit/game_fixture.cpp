// Resets every process-wide piece the start-up touches, so tests can launch the game anew.
#include "testkit/game_fixture.h"

#include <cmath>

#include "app/game.h"
#include "app/renderer.h"
#include "bridge/bridge_values.h"
#include "engine/animation/animation_cache.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/autorelease_pool.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"

namespace testkit {

void GameFixture::SetUp() {
    engine::FileUtils& files = engine::FileUtils::shared();
    savedWritablePath_ = files.writablePath();
    savedAssetRoot_ = files.assetRoot();
    resetWorld();
    files.setWritablePath(writable.path());
    files.setAssetRoot(assets.path());
    engine::Clock::place(kStartTime);
}

void GameFixture::TearDown() {
    resetWorld();
    engine::Clock::useRealClock();
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(savedWritablePath_);
    files.setAssetRoot(savedAssetRoot_);
}

void GameFixture::resetWorld() {
    engine::Director::shared().reset();
    engine::AnimationCache::shared().removeAll();
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAll();
    engine::AutoreleasePool::current().drain();
    engine::Texture::setPvrImagesHavePremultipliedAlpha(false);
    engine::AudioEngine::shared().reset();
    resetBridgeValues();
}

Game* GameFixture::launch(int width, int height) {
    rendererNativeInit(width, height);
    engine::Director::shared().setClockFollowsTime(true);
    return game();
}

Game* GameFixture::game() const {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children())
        if (auto* layer = dynamic_cast<Game*>(child)) return layer;
    return nullptr;
}

void GameFixture::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void GameFixture::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(kFrame);
}

}  // namespace testkit
