/*
 * Runs an Animate action on a sprite inside a live scene and checks which frame is showing after
 * each step. The fixture builds a four-frame strip, a plain texture of another size and a sprite
 * wearing that texture; the tests start actions on the sprite and step the scene through run(),
 * which collects frame names. Actions advance only when frames are run, so each expected picture
 * follows from the number of steps at 0.05 s.
 */
#include "engine/animation/animate.h"

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene_fixture.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::RefPtr;
using engine::SpriteFrame;

class AnimateTest : public enginetest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        sheet = engine::makeRef<engine::Texture>("image/animation.png", 160, 40);
        std::vector<RefPtr<SpriteFrame>> frames;
        // The cells lie side by side at x = 0, 40, 80 and 120, which fills the 160-wide sheet.
        for (int i = 0; i < 4; ++i)
            frames.push_back(
                engine::makeRef<SpriteFrame>("light_0" + std::to_string(i + 1) + ".png",
                                             sheet.get(), engine::Rect(40.0f * i, 0, 40, 40)));
        light = engine::makeRef<Animation>(std::move(frames), 0.8f);  // 3.2 s at its own pace
        // Its 50 by 70 size differs from the 40 by 40 frames, so the content size alone tells
        // which picture the sprite wears.
        idle = engine::makeRef<engine::Texture>("image/ui/idle.png", 50, 70);
        sprite = engine::Sprite::createWithTexture(idle.get());
        scene->addChild(sprite.get());
    }

    // The frame shown after each of `n` frames.
    std::vector<std::string> run(int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            frames(1);
            shown.push_back(sprite->frameName());
        }
        return shown;
    }

    RefPtr<engine::Texture> sheet;
    RefPtr<engine::Texture> idle;
    RefPtr<Animation> light;
    RefPtr<engine::Sprite> sprite;
};

TEST_F(AnimateTest, StepsThroughItsFramesOverTheGivenTimeAndKeepsTheLast) {
    sprite->runAction(Animate::create(light.get(), 1.0f));
    // Started between frames, it counts the next frame whole: after frame i the
    // time is (i + 1) * 0.05 s, and each picture lasts 0.25 s.
    std::vector<std::string> shown = run(22);
    std::vector<std::string> expected;
    for (int i = 0; i < 22; ++i) {
        // With i = 3 the result is 4 / 5 = 0, still the first picture; i = 4 gives 1. From i = 19
        // on the quotient reaches 4, and the cap keeps the last picture.
        int frame = std::min((i + 1) / 5, 3);
        expected.push_back("light_0" + std::to_string(frame + 1) + ".png");
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->frameName(), "light_04.png");
    // The fourth cell starts at 3 * 40 = 120, and the sprite has taken the frame's size instead of
    // the texture's 50 by 70.
    EXPECT_EQ(sprite->textureRect(), engine::Rect(120, 0, 40, 40));
    EXPECT_EQ(sprite->contentSize(), engine::Size(40, 40));
}

TEST_F(AnimateTest, RestoringPutsTheFirstPictureBackWhenDoneOrStopped) {
    sprite->runAction(Animate::create(light.get(), 1.0f, true));
    std::vector<std::string> shown = run(21);
    // Entry 18 is at 0.95 s, the last step before the action ends; entry 19 is at 1.0 s, where the
    // restore has already happened.
    EXPECT_EQ(shown[18], "light_04.png");
    EXPECT_EQ(shown[19], "");  // back on its own texture at the end
    EXPECT_EQ(shown[20], "");
    EXPECT_EQ(sprite->texture(), idle.get());
    EXPECT_EQ(sprite->contentSize(), engine::Size(50, 70));

    // A sprite that showed a frame gets that frame back, also when stopped early.
    auto start =
        engine::makeRef<SpriteFrame>("cooking_zzz_01.png", sheet.get(), engine::Rect(0, 0, 20, 20));
    sprite->setDisplayFrame(start.get());
    sprite->runAction(Animate::create(light.get(), 1.0f, true));
    // Eight steps make 0.4 s, which falls in the second picture's span of 0.25 to 0.5 s, so the
    // action is stopped midway.
    run(8);
    EXPECT_EQ(sprite->frameName(), "light_02.png");
    sprite->stopAllActions();
    EXPECT_EQ(sprite->frameName(), "cooking_zzz_01.png");
}

TEST_F(AnimateTest, RunsInsideASequenceAndAgainInARepeat) {
    int calls = 0;
    sprite->runAction(engine::Sequence::create(Animate::create(light.get(), 1.0f),
                                               engine::Call::create([&] { ++calls; })));
    run(19);
    EXPECT_EQ(calls, 0);
    // The 20th step completes the 1.0 s, and the sequence goes on to the call within that same
    // step.
    run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->frameName(), "light_04.png");

    // Restarted each pass, as the contest icon's forever-animation is.
    sprite->runAction(engine::RepeatForever::create(Animate::create(light.get(), 0.2f)));
    // A pass of 0.2 s gives each picture 0.05 s, so eight steps cover two passes. Finding another
    // name after the first "light_04.png" proves that the animation began again.
    std::vector<std::string> shown = run(8);
    auto last = std::find(shown.begin(), shown.end(), "light_04.png");
    ASSERT_NE(last, shown.end());
    EXPECT_NE(
        std::find_if(last, shown.end(), [](const std::string& s) { return s != "light_04.png"; }),
        shown.end());
}

TEST_F(AnimateTest, EmptyAnimationOrNonSpriteTargetDoesNothing) {
    auto empty = engine::makeRef<Animation>(std::vector<RefPtr<SpriteFrame>>{}, 0.1f);
    sprite->runAction(Animate::create(empty.get(), 0.5f, true));
    auto node = engine::Node::create();
    scene->addChild(node.get());
    node->runAction(Animate::create(light.get(), 0.5f));
    // Twelve steps make 0.6 s, longer than both 0.5 s actions, so each has had time to finish.
    run(12);
    EXPECT_EQ(sprite->texture(), idle.get());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
