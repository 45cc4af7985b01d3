// The mixing round on the played shop, driven by a placed clock: taps and the rate check, the
// eased gauge and its stages, shake readings, the countdown and its digits, and both ends with
// their pictures, sounds and popups; the tutorial's round that fills itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"
#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/game_world.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::AudioEngine;

// The mode is the tag of the pressed button; doNextPlayGameCallback takes the same number with ten
// added, so a touch round is 10 and a shake round 11.
constexpr int kTouch = 0;
constexpr int kShake = 1;

// pressStart() goes in through the button, while round() skips the start sign as well. Tests then
// either place the clock and run single frames with frameAt(), or let the director run with
// stepSeconds() and runUntilOver().
class MiniGameTest : public testkit::ShopFixture {
  protected:
    // The shop's own timer is taken off so that it does not run among the contest's frames. The
    // calls are cleared last, which keeps sounds from the shop's start out of played(). Null means
    // the shop did not start.
    Game* start() {
        Game* g = startPlayedShop();
        if (!g) return nullptr;
        g->unschedule(&Game::mainTimer);
        g->isSound = true;
        g->isBgm = true;
        AudioEngine::shared().clearCalls();
        return g;
    }

    // The entry's start screen, then its button; the round begins once the sign is gone.
    static void pressStart(Game* g, int mode) {
        if (!g->playGameMainView) g->initPlayGameMainView();
        g->playGameMainView->setVisible(true);
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(mode);
        g->startContestGame(sender.get());
    }

    // A round begun at once, without the start sign's half second, for frames run by hand.
    Game* round(int mode) {
        Game* g = start();
        if (!g) return nullptr;
        // Has to be up before readings come: with the flag down, onAccelerate leaves the target
        // alone.
        g->isContestEntered = true;
        pressStart(g, mode);
        g->doNextPlayGameCallback(nullptr, 10 + mode);
        return g;
    }

    // The clock at this many seconds past a whole ten, then one frame by hand.
    static void frameAt(Game* g, double seconds) {
        engine::Clock::place(testkit::kWorldStartTime + seconds);
        g->enterFrame();
    }

    static void release(Game* g) {
        auto touch = engine::makeRef<engine::Touch>(0, engine::Point(10, 10));
        g->onTouchesEnded({touch.get()});
    }

    // Reads the shown digit back from the picture's name: the one character after the prefix, so
    // timecnt_09.png gives 9. The order is tens, units, tenths, hundredths.
    static std::vector<std::string> digits(const Game* g) {
        std::vector<std::string> out;
        for (const engine::Sprite* d : g->playContestGameViewParts.timeDigits)
            out.push_back(
                d->textureFile().substr(std::string("image/ui/contest/timecnt_0").size(), 1));
        return out;
    }

    static std::string picture(const Game* g) {
        return g->playContestGameViewParts.mixAnimation->textureFile();
    }

    static bool played(const std::string& path, bool loop) {
        for (const auto& call : AudioEngine::shared().calls())
            if (call.path == path && call.loop == loop) return true;
        return false;
    }

    // Runs the director until the round is over; the seconds it took.
    double runUntilOver(Game* g) {
        // Each frame is counted as 0.05 s. The limit of 30 makes a round that does not end fail
        // its test instead of hanging it; a round that is not playing yet gives 0 at once.
        double t = 0;
        for (; g->isMixPlaying && t < 30; t += 0.05) stepFrames(1);
        return t;
    }
};

TEST_F(MiniGameTest, ATouchRoundCountsOneTapATenthAndNeverPassesAHundred) {
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isScheduled(&Game::enterFrame));
    frameAt(g, 0.0);
    // Ten releases within one tenth are a single tap worth 1.5; the rest are dropped until a frame
    // sees the next tenth.
    for (int i = 0; i < 10; ++i) release(g);
    EXPECT_EQ(g->tapCount, 1);
    EXPECT_FLOAT_EQ(g->mixTarget, 1.5f);

    frameAt(g, 0.1);  // a new tenth
    release(g);
    release(g);
    EXPECT_FLOAT_EQ(g->mixTarget, 3.0f);

    g->mixTarget = 99.5f;
    frameAt(g, 0.25);
    release(g);
    EXPECT_FLOAT_EQ(g->mixTarget, 100.0f);
}

TEST_F(MiniGameTest, TheRateCheckEveryTwoTenthsSetsTheSpeedOrLetsTheTargetSink) {
    struct Case {
        int taps;
        float target;
        float speed;
        float targetAfter;
        int tenthsAfter;
    };
    // No taps take 1.5 off the target, with 0 as the floor: 10 falls to 8.5 and 1 to 0. With taps
    // the target stays, and more taps bring a smaller speed, from 1.0 for one down to 0.2 for
    // seven. The last column pins the counter: 0 after the rows without taps, 2 after the others.
    const Case cases[] = {
        {0, 10, 1.0f, 8.5f, 0}, {0, 1, 1.0f, 0, 0},   {1, 10, 1.0f, 10, 2}, {2, 10, 0.8f, 10, 2},
        {3, 10, 0.8f, 10, 2},   {4, 10, 0.4f, 10, 2}, {6, 10, 0.4f, 10, 2}, {7, 10, 0.2f, 10, 2},
    };
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        // Goes back to tenth 0, so that the frame at 0.1 is a change of tenth in each case and
        // lifts the counter from 1 to the 2 that runs the check.
        frameAt(g, 0.0);
        g->mixTarget = c.target;
        g->mixGauge = c.target;
        g->mixSpeed = 0.5f;
        g->tapCount = c.taps;
        g->mixClock.tenthsSinceCheck = 1;
        frameAt(g, 0.1);
        EXPECT_FLOAT_EQ(g->mixSpeed, c.speed);
        EXPECT_FLOAT_EQ(g->mixTarget, c.targetAfter);
        EXPECT_EQ(g->mixClock.tenthsSinceCheck, c.tenthsAfter);
        EXPECT_EQ(g->tapCount, 0);
    }
}

TEST_F(MiniGameTest, TheGaugeEasesTowardTheTargetAndPicksTheMixingStage) {
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    frameAt(g, 0.0);
    g->mixTarget = 50;
    // Each frame covers three tenths of the distance left: 0 + 0.3 * 50 = 15, then 15 + 0.3 * 35 =
    // 25.5. These frames stay inside one tenth, so no rate check moves the target.
    frameAt(g, 0.01);
    EXPECT_FLOAT_EQ(g->mixGauge, 15);
    EXPECT_FLOAT_EQ(g->playContestGameViewParts.gauge->percentage(), 15);
    frameAt(g, 0.02);
    EXPECT_FLOAT_EQ(g->mixGauge, 25.5f);
    EXPECT_EQ(g->mixStage, 2);

    // Stages change at 25, 50 and 75 and follow the gauge down too, since the first pair comes
    // right after stage 2. With gauge and target equal there is nothing to ease; 98.9 is still
    // short of the 99 that wins.
    for (auto [gauge, stage] :
         {std::pair{0.f, 1}, {24.9f, 1}, {25.f, 2}, {49.9f, 2}, {50.f, 3}, {75.f, 4}, {98.9f, 4}}) {
        SCOPED_TRACE(gauge);
        g->mixGauge = g->mixTarget = gauge;
        frameAt(g, 0.03);
        EXPECT_EQ(g->mixStage, stage);
        EXPECT_TRUE(g->isMixPlaying);
    }
}

TEST_F(MiniGameTest, ShakeReadingsMoveTheTargetAndTheSpeedOnlyInAShakeRound) {
    struct Case {
        double x, y;
        float target;
        float targetAfter;
        float speed;
    };
    // The rows fit a reading s = |x| + |y|: 2.5 adds s - 2 = 0.5 and 4 adds 2, while the readings
    // of 1.5 and below take s off. So 1.2 turns 10 into 8.8, and 1 into 0, the floor. The last row
    // passes a hundred: the cap on taps does not hold here.
    const Case cases[] = {
        {2.0, -0.5, 10, 10.5f, 0.2f}, {1.2, 0, 10, 8.8f, 0.4f}, {-1.0, 0.5, 10, 8.5f, 0.2f},
        {0.6, 0.4, 10, 9.0f, 0.4f},   {0.5, 0, 10, 9.5f, 0.8f}, {0.2, 0.1, 10, 9.7f, 1.0f},
        {1.2, 0, 1, 0, 0.4f},         {4.0, 0, 99, 101, 0.2f},
    };
    Game* g = round(kShake);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isAccelerometerEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.y);
        g->mixTarget = c.target;
        g->onAccelerate({c.x, c.y, 0, 0});
        EXPECT_NEAR(g->mixTarget, c.targetAfter, 1e-4);
        EXPECT_FLOAT_EQ(g->mixSpeed, c.speed);
    }

    // Taps count for nothing here; readings count for nothing once the contest is won.
    g->mixTarget = 10;
    frameAt(g, 0.1);
    release(g);
    EXPECT_FLOAT_EQ(g->mixTarget, 10);
    g->isContestEntered = false;
    g->onAccelerate({3, 0, 0, 0});
    EXPECT_FLOAT_EQ(g->mixTarget, 10);
}

TEST_F(MiniGameTest, ReadingsInATouchRoundChangeNothing) {
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isAccelerometerEnabled());
    g->mixTarget = 10;
    // In a shake round this reading of 3 would lift the target by 1; 1.0 is the speed a round
    // starts with.
    g->onAccelerate({3, 0, 0, 0});
    EXPECT_FLOAT_EQ(g->mixTarget, 10);
    EXPECT_FLOAT_EQ(g->mixSpeed, 1.0f);
}

TEST_F(MiniGameTest, TheStartPlaysTheContestMusicQuietlyAndMixesToTheSound) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isContestEntered = true;
    pressStart(g, kTouch);
    EXPECT_EQ(g->playGameMainView, nullptr);
    ASSERT_NE(g->playContestGameView, nullptr);
    EXPECT_TRUE(g->playContestGameView->isVisible());
    EXPECT_TRUE(played("sound/tl_contest_01_v2.mp3", true));
    EXPECT_FLOAT_EQ(AudioEngine::shared().musicVolume(), 0.15f);
    EXPECT_EQ(g->mixSecondsLeft, 10);
    EXPECT_EQ(digits(g)[0] + digits(g)[1] + digits(g)[2], "100");
    EXPECT_FALSE(g->isMixPlaying) << "the start sign runs first";
    stepSeconds(0.55);
    EXPECT_TRUE(g->isMixPlaying);
    EXPECT_TRUE(g->isTouchMode);
    EXPECT_TRUE(played("sound/meringue.wav", true));
}

TEST_F(MiniGameTest, TheDigitsCountTheSecondsAndTheTenthsDown) {
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    frameAt(g, 0.0);
    // The clock jumps over three seconds but the frame sees one change of second, so only one is
    // taken off 10. The last two digits mirror the clock: 3 and 7 from 9 leave 6 and 2.
    frameAt(g, 3.37);  // a new second
    EXPECT_EQ(g->mixSecondsLeft, 9);
    EXPECT_THAT(digits(g), ::testing::ElementsAre("0", "9", "6", "2"));
}

TEST_F(MiniGameTest, ALostRoundLastsNineToElevenSecondsOfClock) {
    struct Case {
        double offset;
        double lasts;
    };
    // From a whole ten the first frame's digit is 0 and the round sees eleven changes; from
    // 5.94 the first frame's digit 5 counts as a change and the next comes a frame later.
    for (auto [offset, lasts] : {Case{0.0, 11.0}, Case{5.0, 10.0}, Case{5.94, 9.1}}) {
        SCOPED_TRACE(offset);
        Game* g = round(kTouch);
        ASSERT_NE(g, nullptr);
        engine::Clock::place(testkit::kWorldStartTime + offset);
        const double lasted = runUntilOver(g);
        EXPECT_NEAR(lasted, lasts, 0.06);
        EXPECT_EQ(picture(g), "image/ui/contest/mix_fail.png");
        EXPECT_THAT(digits(g), ::testing::ElementsAre("0", "0", "0", "0"));
        EXPECT_FALSE(g->isScheduled(&Game::enterFrame));
        EXPECT_FLOAT_EQ(AudioEngine::shared().musicVolume(), 0.5f);
        EXPECT_TRUE(g->isContestEntered);

        stepSeconds(1.9);
        EXPECT_EQ(g->failContestView, nullptr);
        stepSeconds(0.15);
        ASSERT_NE(g->failContestView, nullptr);
        EXPECT_TRUE(g->failContestView->isVisible());
        EXPECT_TRUE(g->alertCover->isVisible());
        // Each case needs a fresh shop, without the popup and the cover of the last one. SetUp
        // comes second so that the fixture's own TearDown after the loop has a shop to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(MiniGameTest, TheTimeRunsOutBeforeAFullGaugeWinsInTheSameFrame) {
    Game* g = round(kTouch);
    ASSERT_NE(g, nullptr);
    frameAt(g, 0.0);
    // With no seconds left, the next change of second ends the round, and a gauge over 99 would
    // win it; the failure picture shows which is looked at first.
    g->mixSecondsLeft = 0;
    g->mixGauge = g->mixTarget = 99.5f;
    frameAt(g, 1.0);
    EXPECT_FALSE(g->isMixPlaying);
    EXPECT_EQ(picture(g), "image/ui/contest/mix_fail.png");
}

TEST_F(MiniGameTest, AWonRoundStopsEverythingTwinklesAndShowsTheWinPopup) {
    Game* g = round(kShake);
    ASSERT_NE(g, nullptr);
    const unsigned sound = g->mixSoundId;
    frameAt(g, 0.0);
    g->mixGauge = g->mixTarget = 99;
    frameAt(g, 0.05);
    EXPECT_FALSE(g->isMixPlaying);
    EXPECT_FALSE(g->isTouchMode);
    EXPECT_FALSE(g->isTapReady);
    EXPECT_FALSE(g->isAccelerometerEnabled());
    EXPECT_FALSE(g->isScheduled(&Game::enterFrame));
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(sound));
    EXPECT_FLOAT_EQ(AudioEngine::shared().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(g->mixTarget, 100);
    EXPECT_FLOAT_EQ(g->playContestGameViewParts.gauge->percentage(), 100);
    EXPECT_EQ(picture(g), "image/ui/contest/mix_fin.png");
    // The contest counts as entered until the result popup comes, so between the two the flag is
    // still up.
    EXPECT_TRUE(g->isContestEntered);

    stepSeconds(2.4);  // the twinkle's fade and five passes
    EXPECT_EQ(g->contestResultView, nullptr);
    stepSeconds(0.2);
    ASSERT_NE(g->contestResultView, nullptr);
    EXPECT_TRUE(g->contestResultView->isVisible());
    EXPECT_FALSE(g->isContestEntered);
    EXPECT_TRUE(g->alertCover->isVisible());
}

TEST_F(MiniGameTest, TheTutorialsRoundTakesOnlyTheShakeButtonAndFillsItself) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // At step 48 the touch button does nothing: the start screen stays and no round view is built.
    g->tutorialStep = 48;
    g->isContestEntered = true;
    pressStart(g, kTouch);
    ASSERT_NE(g->playGameMainView, nullptr);
    EXPECT_TRUE(g->playGameMainView->isVisible());
    EXPECT_EQ(g->playContestGameView, nullptr);

    pressStart(g, kShake);
    stepSeconds(0.55);
    ASSERT_TRUE(g->isMixPlaying);
    EXPECT_FALSE(g->isAccelerometerEnabled());
    // No tap or reading is sent. A lost round takes at least nine seconds, so an end within 3.5
    // can only be the gauge filling.
    const double lasted = runUntilOver(g);
    EXPECT_LT(lasted, 3.5);
    EXPECT_EQ(picture(g), "image/ui/contest/mix_fin.png");
    stepSeconds(2.6);
    ASSERT_NE(g->contestResultView, nullptr);
    EXPECT_EQ(g->tutorialStep, 49);
}

}  // namespace
