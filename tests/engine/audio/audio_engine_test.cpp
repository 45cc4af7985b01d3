/*
 * Checks the audio engine's bookkeeping: the state it reports for music, effects and volumes, and
 * the list of calls it records. The engine is one shared object, so the fixture resets it before
 * and after each test, and the positions in the call list count from an empty list. State and
 * record can differ, because a request that changes nothing, or is clamped, is still recorded as
 * it was made.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEngine;
using Op = AudioEngine::Op;

class AudioEngineTest : public testing::Test {
  protected:
    void SetUp() override { audio().reset(); }
    void TearDown() override { audio().reset(); }
    static AudioEngine& audio() { return AudioEngine::shared(); }
};

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("sound/tl_main_v3.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());
    // Looping is the default when no second argument is given.
    EXPECT_TRUE(audio().musicLoops());
    EXPECT_EQ(audio().musicPath(), "sound/tl_main_v3.mp3");
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().isMusicPaused());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // Starting another track needs no stop first; the new one takes over together with its own
    // loop setting.
    audio().playMusic("sound/tl_contest_02_v2.wav", false);
    EXPECT_FALSE(audio().musicLoops());
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isMusicPaused());
    audio().pauseMusic();  // nothing playing: nothing to pause
    EXPECT_FALSE(audio().isMusicPaused());

    const auto& calls = audio().calls();
    // Play, pause, resume, play, stop and the last pause make six. The pause that had no effect is
    // recorded too, while the state queries are not.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, Op::PlayMusic);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[3].path, "sound/tl_contest_02_v2.wav");
    EXPECT_FALSE(calls[3].loop);
    EXPECT_EQ(calls[4].op, Op::StopMusic);
}

TEST_F(AudioEngineTest, EffectsGetDistinctIdsAndOnlyLoopingOnesKeepPlaying) {
    unsigned click = audio().playEffect("sound/uiclick.wav");
    unsigned mix = audio().playEffect("sound/meringue.wav", true);
    EXPECT_NE(click, 0u);
    EXPECT_NE(mix, click);
    // A one-shot effect gets an id but is not reported as playing, even right after it starts.
    EXPECT_FALSE(audio().isEffectPlaying(click));
    EXPECT_TRUE(audio().isEffectPlaying(mix));
    audio().stopEffect(mix);
    EXPECT_FALSE(audio().isEffectPlaying(mix));
    audio().stopEffect(12345);  // unknown ids are ignored
    // The paths stay listed in the order played, although the looping effect has been stopped.
    EXPECT_EQ(audio().effectPaths(),
              (std::vector<std::string>{"sound/uiclick.wav", "sound/meringue.wav"}));
    EXPECT_EQ(audio().calls().back().op, Op::StopEffect);
    EXPECT_EQ(audio().calls().back().id, 12345u);
}

TEST_F(AudioEngineTest, VolumesAreRecordedAndClamped) {
    audio().setMusicVolume(0.5f);
    audio().setEffectsVolume(0.7f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.7f);
    audio().setMusicVolume(3);
    audio().setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0);
    ASSERT_EQ(audio().calls().size(), 4u);
    EXPECT_EQ(audio().calls()[1].op, Op::EffectsVolume);
    // The record keeps the 3 that was asked for, while the volume in force was clamped to 1.
    EXPECT_FLOAT_EQ(audio().calls()[2].volume, 3);
}

}  // namespace
