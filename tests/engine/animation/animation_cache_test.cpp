/*
 * Checks how animations are built from cached sprite frames and how the animation cache stores
 * them by name. The fixture fills the shared frame cache with three named frames, from which the
 * tests build animations through fromFrameNames. Both caches and the autorelease pool are shared
 * by the whole process, so teardown empties them to keep one test's entries out of the next.
 * Several checks drain the pool first, so that what survives is held by a handle, a cache or an
 * animation.
 */
#include "engine/animation/animation_cache.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"

namespace {

using engine::Animation;
using engine::AnimationCache;

class AnimationCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        texture_ = engine::makeRef<engine::Texture>("image/animation.png", 64, 16);
        for (int i = 1; i <= 3; ++i) {
            std::string name = "cooking_zzz_0" + std::to_string(i) + ".png";
            // The cache and the pool both hold the frame at this point. The cells start at x = 16,
            // 32 and 48, so the last one ends at the texture's edge of 64.
            engine::SpriteFrameCache::shared().addSpriteFrame(
                engine::makeAutoreleased<engine::SpriteFrame>(name, texture_.get(),
                                                              engine::Rect(16.0f * i, 0, 16, 16)),
                name);
        }
    }
    void TearDown() override {
        AnimationCache::shared().removeAll();
        engine::SpriteFrameCache::shared().removeAll();
        // Drained after the caches are emptied, so the pool's references to the frames go as well.
        engine::AutoreleasePool::current().drain();
    }

    engine::RefPtr<engine::Texture> texture_;
};

TEST_F(AnimationCacheTest, FramesComeFromTheFrameCacheInOrderAndMissingOnesAreLogged) {
    engine::LogCapture log;
    auto zzz = Animation::fromFrameNames(
        {"cooking_zzz_01.png", "cooking_zzz_02.png", "cooking_zzz_03.png"}, 0.8f);
    ASSERT_EQ(zzz->frameCount(), 3u);
    EXPECT_EQ(zzz->frameAt(2)->name(), "cooking_zzz_03.png");
    EXPECT_EQ(zzz->frameAt(3), nullptr);
    // Three frames at 0.8 s each give 2.4 s.
    EXPECT_FLOAT_EQ(zzz->duration(), 2.4f);
    EXPECT_EQ(log.count(), 0u);

    auto partial =
        Animation::fromFrameNames({"cooking_zzz_01.png", "gone_01.png", "gone_02.png"}, 0.5f);
    // Names that aren't found are left out and leave no null gaps. Two are missing here, yet they
    // share a single log line.
    EXPECT_EQ(partial->frameCount(), 1u);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining("gone_02.png"), 1u);
}

TEST_F(AnimationCacheTest, AddGetRemoveAndReAddingReplaces) {
    auto& cache = AnimationCache::shared();
    auto first = Animation::fromFrameNames({"cooking_zzz_01.png"}, 0.5f);
    auto second = Animation::fromFrameNames({"cooking_zzz_02.png", "cooking_zzz_03.png"}, 0.5f);
    EXPECT_FALSE(cache.contains("manwalk_1"));
    EXPECT_EQ(cache.animationByName("manwalk_1"), nullptr);

    cache.addAnimation(first.get(), "manwalk_1");
    EXPECT_EQ(cache.animationByName("manwalk_1"), first.get());
    cache.addAnimation(second.get(), "manwalk_1");  // a second server of the same gender
    // Adding under a name in use swaps the animation, and the count below stays at 1.
    EXPECT_EQ(cache.animationByName("manwalk_1"), second.get());
    EXPECT_EQ(cache.count(), 1u);

    cache.removeAnimationByName("manwalk_1");
    EXPECT_FALSE(cache.contains("manwalk_1"));
    cache.removeAnimationByName("manwalk_1");  // twice is harmless
    engine::AutoreleasePool::current().drain();
    // The drain above clears references the pool might still hold, which would otherwise raise
    // this count.
    EXPECT_EQ(second->refCount(), 1u);  // only the test's handle is left
    EXPECT_EQ(second->frameCount(), 2u);
}

TEST_F(AnimationCacheTest, AnimationKeepsItsFramesAfterTheyArePurged) {
    auto zzz = Animation::fromFrameNames({"cooking_zzz_01.png", "cooking_zzz_02.png"}, 0.8f);
    engine::SpriteFrameCache::shared().removeSpriteFramesFromTexture(texture_.get());
    // The pool may still hold the frames from SetUp. Once it is drained, the animation's own
    // references are what keep them alive.
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(engine::SpriteFrameCache::shared().contains("cooking_zzz_01.png"));
    EXPECT_EQ(zzz->frameAt(1)->name(), "cooking_zzz_02.png");
    // The frame in turn still gives its texture, although the cache has dropped it.
    EXPECT_EQ(zzz->frameAt(1)->texture(), texture_.get());
}

}  // namespace
