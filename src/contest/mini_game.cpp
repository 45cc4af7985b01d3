// The mixing mini-game: the start screen's choice of taps or shaking, the mixing screen with
// its gauge and clock, the per-frame update that eases the gauge and counts the time down,
// the shake input, and the two ends that lead to the result popups.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "contest/contest_clock.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kStartScreenId = 6;

enum StartTag : int { kTouchTag = 0, kShakeTag = 1 };

// The values handed to doNextPlayGameCallback, mostly by finished actions. Numbers 3 to 6 have no
// name but are in use, as playTwinkle counts up through them, so a new step must not take one of
// those.
enum Step : int {
    kMixLoopStep = 1,
    kFirstTwinkleStep = 2,
    kWinPopupStep = 7,
    kFailPopupStep = 8,
    kTouchStartStep = 10,  // the mode's tag added
    kShakeStartStep = 11,
};

// The tutorial's round: only the shake button starts it, and it fills itself.
constexpr int kTutorialMixStep = 48;
// Added to the target, not to the gauge. From empty, the easing leaves the gauge about 4.7 behind
// the target, so it passes 99 on frame 52.
constexpr float kTutorialGainPerFrame = 2.0f;

constexpr int kRoundSeconds = 10;
constexpr float kGaugeEasing = 0.3f;
// Easing closes in on a target of 100 without a clean landing, so the win is called just short of
// it: from 90 the gauge passes 99 on the seventh frame.
constexpr float kWinningGauge = 99;
constexpr float kFullGauge = 100;
constexpr float kIdleLoss = 1.5f;
constexpr int kTenthsPerCheck = 2;
// The offset is smaller than the threshold, so the weakest shake that counts still adds 0.5.
constexpr float kShakeGainFrom = 2.5f;
constexpr float kShakeGainOffset = 2.0f;

constexpr const char* kContestMusic = "sound/tl_contest_01_v2.mp3";
constexpr float kContestMusicVolume = 0.15f;
constexpr float kEndMusicVolume = 0.5f;
constexpr const char* kMixSound = "sound/meringue.wav";

constexpr const char* kFirstDigit = "image/ui/contest/timecnt_00.png";
constexpr const char* kStartSign = "image/ui/contest/contest_start.png";
constexpr const char* kWonPicture = "image/ui/contest/mix_fin.png";
constexpr const char* kLostPicture = "image/ui/contest/mix_fail.png";
constexpr const char* kTwinkleAnimation = "mix_twinkle";
constexpr float kFrameDelay = 0.1f;
constexpr float kTwinkleFadeSeconds = 0.5f;
constexpr float kTwinkleSeconds = 0.4f;
constexpr float kFailPopupDelay = 2.0f;
constexpr float kPictureScale = 2;

// The start screen, 936 x 498, from its bottom left.
constexpr int kStartScreenDepth = 250;
constexpr float kStartScreenWidth = 936;
constexpr float kStartScreenHeight = 498;
constexpr engine::Point kInstructionsAt(468, 300);
constexpr engine::Point kShakeButtonAt(318, 80);
constexpr engine::Point kTouchButtonAt(618, 80);

// The mixing screen, 1120 x 768.
constexpr int kMixScreenDepth = 255;
constexpr float kMixScreenWidth = 1120;
constexpr float kMixScreenHeight = 768;
constexpr engine::Point kMixCentre(560, 384);
constexpr engine::Point kClockAt(560, 700);
// The wider step, 60 instead of 30, separates the seconds from the tenths.
constexpr float kDigitX[4] = {500, 530, 590, 620};
constexpr engine::Point kGaugeAt(980, 384);
constexpr float kSignAbove = 200;

// A hint's place, measured from the right and bottom edges of the mixing screen. showHint turns
// fromRight into an x, so 250 becomes 1120 - 250 = 870.
struct Hint {
    const char* picture;
    float fromRight;
    float fromBottom;
};
constexpr Hint kTouchHint{"image/ui/contest/touch.png", 250, 250};
constexpr Hint kShakeHint{"image/ui/contest/shake.png", 450, 170};

// Used both to register and to look up the animations, so the two must go through here. Only
// stages 1 to 4 are registered.
std::string mixAnimationName(int stage) {
    return "gameMixAni_" + std::to_string(stage);
}

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

// Four frames to each of the four mixing animations, in order.
void registerMixAnimations() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile("image/ui/contest/mixAni.plist");
    frames.addSpriteFramesWithFile("image/ui/contest/contestLight.plist");
    for (int stage = 1; stage <= 4; ++stage) {
        std::vector<std::string> names;
        // Stage 3, for example, takes mix_9.png to mix_12.png.
        for (int f = 4 * stage - 3; f <= 4 * stage; ++f)
            names.push_back("mix_" + std::to_string(f) + ".png");
        registerFrameAnimation(mixAnimationName(stage), names, kFrameDelay);
    }
    registerFrameAnimation(kTwinkleAnimation, {"mix_twinkle_1.png", "mix_twinkle_2.png"},
                           kFrameDelay);
}

// The picture in the mixing picture's place; the old one and its loop go.
void replaceMixPicture(Game& game, engine::Sprite* picture) {
    PlayContestGameViewParts& parts = game.playContestGameViewParts;
    if (parts.mixAnimation) {
        // The next pass of the mixing loop is queued as an action on this very sprite, so stopping
        // its actions is what ends the loop.
        parts.mixAnimation->stopAllActions();
        parts.mixAnimation->removeFromParent(true);
    }
    parts.mixAnimation = picture;
}

// The clamped value is stored even when the bar is not built, because the easing and the win check
// read mixGauge, not the bar. onAccelerate puts no ceiling on mixTarget, so this clamp is what
// holds the gauge at 100.
void setGauge(Game& game, float percent) {
    game.mixGauge = std::clamp(percent, 0.0f, kFullGauge);
    if (game.playContestGameViewParts.gauge)
        game.playContestGameViewParts.gauge->setPercentage(game.mixGauge);
}

}  // namespace

// The sign drops 130, bounces up 50 and sinks 20, so it ends 100 below where it began: placed 200
// above the centre, it fades at 100 above. Only after the fade is next called with step, which
// holds the round back for about half a second.
void runContestStartSign(Game& game, engine::Node* root, engine::Point centre, float above,
                         void (Game::*next)(engine::Node*, int), int step) {
    NodeKit kit(game);
    engine::Sprite* sign = kit.sprite(root, kStartSign, engine::Point(centre.x, centre.y + above));
    sign->setScale(kPictureScale);
    sign->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(0.1f, engine::Point(0, -130)), 2),
        engine::MoveBy::create(0.1f, engine::Point(0, 50)),
        engine::MoveBy::create(0.1f, engine::Point(0, -20)), engine::FadeOut::create(0.2f),
        engine::Call::withData(&game, next, step)));
}

namespace {

void showHint(Game& game, bool touch) {
    engine::Node* root = game.playContestGameView;
    if (!root) return;
    const Hint& hint = touch ? kTouchHint : kShakeHint;
    NodeKit kit(game);
    engine::Sprite* sprite = kit.sprite(
        root, hint.picture, engine::Point(kMixScreenWidth - hint.fromRight, hint.fromBottom), 3);
    sprite->setScale(kPictureScale);
    sprite->setOpacity(0);
    engine::ActionList moves;
    moves.push_back(engine::FadeIn::create(0.3f));
    if (touch) {
        // The two halves cancel out in both angle and position, so the second repeat starts where
        // the first did and the hint does not drift.
        const auto wiggle = engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(0.2f, -20),
                                  engine::MoveBy::create(0.2f, engine::Point(-30, 0))),
            engine::Spawn::create(engine::RotateBy::create(0.4f, 20),
                                  engine::MoveBy::create(0.4f, engine::Point(30, 0))));
        moves.push_back(engine::Repeat::create(wiggle, 2));
    } else {
        for (int i = 0; i < 2; ++i) {
            moves.push_back(engine::MoveBy::create(0.2f, engine::Point(-150, 0)));
            moves.push_back(engine::MoveBy::create(0.2f, engine::Point(150, 0)));
        }
    }
    moves.push_back(engine::FadeOut::create(0.3f));
    sprite->runAction(engine::Sequence::create(std::move(moves)));
}

void startRound(Game& game, bool touch) {
    game.schedule(&Game::enterFrame, 0);
    game.isMixPlaying = true;
    game.isTouchMode = touch;
    game.isTapReady = touch;
    // The tutorial round leaves the accelerometer off, since runMixFrame raises the target by
    // itself.
    if (!touch && game.tutorialStep == 0) game.setAccelerometerEnabled(true);
    // The sound loops until stopped, so its id is kept for endRound.
    if (game.isSound) game.mixSoundId = engine::AudioEngine::shared().playEffect(kMixSound, true);
    showHint(game, touch);
    // Asks for the first pass only; from then on playMixLoop queues its own successor.
    game.doNextPlayGameCallback(nullptr, kMixLoopStep);
}

// Plays one pass, then comes back through kMixLoopStep. Stage and speed are read afresh each time,
// so a change made during a pass shows from the next one. If the animation is not cached, a delay
// takes its place and keeps the loop from calling itself back at once.
void playMixLoop(Game& game) {
    engine::Sprite* picture = game.playContestGameViewParts.mixAnimation;
    if (!picture) return;
    engine::ActionList pass;
    if (engine::Animation* frames =
            engine::AnimationCache::shared().animationByName(mixAnimationName(game.mixStage)))
        pass.push_back(engine::Animate::create(frames, game.mixSpeed));
    else
        pass.push_back(engine::Delay::create(game.mixSpeed));
    pass.push_back(engine::Call::withData(&game, &Game::doNextPlayGameCallback, kMixLoopStep));
    picture->runAction(engine::Sequence::create(std::move(pass)));
}

// Each pass queues step + 1. Starting at 2, five passes run as steps 2 to 6, and the last one
// hands on 7, the win popup. The delay stands in for a missing animation so that the chain still
// reaches the popup.
void playTwinkle(Game& game, int step) {
    engine::Sprite* twinkle = game.playContestGameViewParts.twinkle;
    if (!twinkle) return;
    engine::ActionList pass;
    if (engine::Animation* frames =
            engine::AnimationCache::shared().animationByName(kTwinkleAnimation))
        pass.push_back(engine::Animate::create(frames, kTwinkleSeconds));
    else
        pass.push_back(engine::Delay::create(kTwinkleSeconds));
    pass.push_back(engine::Call::withData(&game, &Game::doNextPlayGameCallback, step + 1));
    twinkle->runAction(engine::Sequence::create(std::move(pass)));
}

// Both ends stop the round the same way; the picture and what follows differ.
engine::Sprite* endRound(Game& game, const char* picture) {
    game.isMixPlaying = false;
    game.isTouchMode = false;
    game.isTapReady = false;
    game.setAccelerometerEnabled(false);
    // enterFrame drives the promotion test as well, so the update must stay scheduled while one is
    // running.
    if (!game.isPromotionPlaying) game.unschedule(&Game::enterFrame);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (game.isSound) audio.stopEffect(game.mixSoundId);
    audio.setMusicVolume(kEndMusicVolume);
    // With no screen to hold the picture, the null result tells loseRound to queue no fail popup.
    if (!game.playContestGameView) return nullptr;
    NodeKit kit(game);
    engine::Sprite* sprite = kit.sprite(game.playContestGameView, picture, kMixCentre);
    sprite->setScale(kPictureScale);
    replaceMixPicture(game, sprite);
    return sprite;
}

// The win is called at 99, so target and gauge are filled to 100 here for the display. The way on
// to the win popup runs through the twinkle sprite's actions: fade in, then the twinkle steps.
void winRound(Game& game) {
    game.mixTarget = kFullGauge;
    endRound(game, kWonPicture);
    setGauge(game, kFullGauge);
    if (engine::Sprite* twinkle = game.playContestGameViewParts.twinkle)
        twinkle->runAction(engine::Sequence::create(
            engine::FadeIn::create(kTwinkleFadeSeconds),
            engine::Call::withData(&game, &Game::doNextPlayGameCallback, kFirstTwinkleStep)));
}

// The wait before the fail popup is an action on the lost picture itself, so replacing that
// picture during the two seconds also cancels the popup.
void loseRound(Game& game) {
    if (engine::Sprite* picture = endRound(game, kLostPicture))
        picture->runAction(engine::Sequence::create(
            engine::Delay::create(kFailPopupDelay),
            engine::Call::withData(&game, &Game::doNextPlayGameCallback, kFailPopupStep)));
    showCountdownOver(game, game.playContestGameViewParts.timeDigits);
}

// Taps since the last check set how fast the batter turns; none lets the gauge sink.
void checkTapRate(Game& game) {
    MixClock& clock = game.mixClock;
    // A check that finds no taps takes 1.5 off the target, 40 becoming 38.5, and stops at 0. It
    // also starts the count of tenths again.
    if (game.tapCount == 0) {
        clock.tenthsSinceCheck = 0;
        game.mixSpeed = 1.0f;
        game.mixTarget = std::max(0.0f, game.mixTarget - kIdleLoss);
        return;
    }
    const int taps = game.tapCount;
    // mixSpeed is used as the length of a pass, so a smaller value turns faster: five taps give
    // 0.4. A single tap turns no faster than none, but it spares the target the idle loss.
    game.mixSpeed = taps >= 7 ? 0.2f : taps >= 4 ? 0.4f : taps >= 2 ? 0.8f : 1.0f;
    game.tapCount = 0;
}

// The lower bounds are inclusive: 50 is already stage 3, while 49.9 is stage 2. The result must
// stay within the four registered animations.
int stageOf(float gauge) {
    if (gauge >= 75) return 4;
    if (gauge >= 50) return 3;
    if (gauge >= 25) return 2;
    return 1;
}

void runMixFrame(Game& game) {
    if (game.tutorialStep == kTutorialMixStep) game.mixTarget += kTutorialGainPerFrame;
    MixClock& clock = game.mixClock;
    const int hundredth = readContestClock(clock);
    // Each frame covers 30 percent of the distance left, so from 0 with a target of 10 the gauge
    // goes to 3, then 5.1. The pace depends on frames, not on seconds.
    setGauge(game, game.mixGauge + (game.mixTarget - game.mixGauge) * kGaugeEasing);

    // The time runs out before the gauge is looked at.
    if (clock.clockSecond != clock.lastClockSecond) {
        // Zero seconds left still has its tenths to run, so the round is lost at the change after
        // it: ten changes bring 10 down to 0, and the eleventh ends the round.
        if (game.mixSecondsLeft < 1) {
            loseRound(game);
            // Going on would write running tenths over the zeros loseRound has just set, and a
            // full gauge could still win a round already lost.
            return;
        }
        --game.mixSecondsLeft;
    }
    if (clock.clockTenth != clock.lastClockTenth) {
        // This counts the changes seen, so a slow frame that spans three tenths adds only one.
        ++clock.tenthsSinceCheck;
        game.isTapReady = true;
        if (game.isTouchMode && clock.tenthsSinceCheck >= kTenthsPerCheck) checkTapRate(game);
    }
    if (game.mixGauge >= kWinningGauge)
        winRound(game);
    else
        game.mixStage = stageOf(game.mixGauge);

    // This also runs on the winning frame, which leaves the remaining time standing on the
    // display.
    showCountdown(game, game.playContestGameViewParts.timeDigits, game.mixSecondsLeft,
                  clock.clockTenth, hundredth);
    // Saved last, because the comparisons above need the digits of the previous frame. Without
    // this the same second would be taken off again on the next frame.
    clock.lastClockSecond = clock.clockSecond;
    clock.lastClockTenth = clock.clockTenth;
}

// A missing sprite or texture leaves the display as it was. The remainder caps the index at 9 but
// does not help with negative numbers, so callers must pass zero or more.
void setDigit(const Game& game, engine::Sprite* sprite, int digit) {
    if (!sprite) return;
    if (engine::Texture* texture = game.timeDigitTextures[digit % 10].get())
        sprite->setTexture(texture);
}

}  // namespace

// Fills in the current digits and returns the hundredth: at 37.482913 seconds the second is 7, the
// tenth 4 and the result 8. The last digits are left alone; the caller compares against them and
// then updates them.
int readContestClock(MixClock& clock) {
    const engine::TimeOfDay now = engine::Clock::timeOfDay();
    clock.clockSecond = static_cast<int>(now.seconds % 10);
    clock.clockTenth = static_cast<int>(now.microseconds / 100000);
    return static_cast<int>((now.microseconds / 10000) % 10);
}

// The wall clock's fractions run upwards, so each is taken from 9 to make the display run down: 7
// seconds left at .25 shows 07 and 74. The clamp keeps the seconds to two digits.
void showCountdown(const Game& game, engine::Sprite* (&digits)[4], int secondsLeft, int tenth,
                   int hundredth) {
    const int seconds = std::clamp(secondsLeft, 0, 99);
    setDigit(game, digits[0], seconds / 10);
    setDigit(game, digits[1], seconds % 10);
    setDigit(game, digits[2], 9 - tenth);
    setDigit(game, digits[3], 9 - hundredth);
}

void showCountdownOver(const Game& game, engine::Sprite* (&digits)[4]) {
    for (engine::Sprite* digit : digits) setDigit(game, digit, 0);
}

void Game::onAccelerate(const engine::Acceleration& acceleration) {
    // A reading that arrives during the start sign or after the round has ended finds isMixPlaying
    // false and changes nothing.
    if (!isContestEntered || !isMixPlaying || isTouchMode) return;
    const float s = std::fabs(static_cast<float>(acceleration.x)) +
                    std::fabs(static_cast<float>(acceleration.y));
    // A reading of 3.1 adds 1.1 to the target. Below the threshold the target falls instead, with
    // 0 as its floor.
    if (s >= kShakeGainFrom)
        mixTarget += s - kShakeGainOffset;
    else
        mixTarget = std::max(0.0f, mixTarget - s);
    // The picture's pace has lower thresholds than the gain: a reading of 1.2 already gives 0.4
    // without raising the gauge.
    mixSpeed = s >= 1.5f ? 0.2f : s >= 1.0f ? 0.4f : s >= 0.5f ? 0.8f : 1.0f;
}

void Game::initPlayGameMainView() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kStartScreenDepth);
    root->setContentSize(engine::Size(kStartScreenWidth, kStartScreenHeight));
    playGameMainView = root;
    const engine::Point centre(kStartScreenWidth / 2, kStartScreenHeight / 2);
    kit.sprite(root, "image/ui/contest/bakery_contest_bg_and.jpg", centre)->setScale(kPictureScale);
    // Small screens take a separate picture, drawn at double scale.
    const bool small = isSmallScreen(screenWidth);
    kit.sprite(root,
               languagePicture(language,
                               std::string("contest_tutorial") + (small ? "_320" : "") + ".png"),
               kInstructionsAt)
        ->setScale(small ? kPictureScale : 1.0f);
    engine::Menu* menu = kit.menu(root);
    // Both buttons share one callback, so the tag is what tells startContestGame the mode.
    kit.button(menu,
               {"image/ui/contest/bt_shake.png", "image/ui/contest/bt_shake_on.png",
                &Game::startContestGame, kShakeTag},
               kShakeButtonAt);
    kit.button(menu,
               {"image/ui/contest/bt_touch.png", "image/ui/contest/bt_touch_on.png",
                &Game::startContestGame, kTouchTag},
               kTouchButtonAt);
}

void Game::startContestGame(engine::Node* sender) {
    if (!sender) return;
    const int mode = sender->tag() == kShakeTag ? kShakeTag : kTouchTag;
    // Any tutorial step blocks both buttons, except step 48, which lets the shake button through.
    if (tutorialStep > 0 && !(tutorialStep == kTutorialMixStep && mode == kShakeTag)) return;
    show(playGameMainView, false);
    show(alertCover, false);
    show(popupCover);
    // The screen may still stand from an earlier round. The refresh must follow in either case, as
    // it resets the values and runs the start sign on this root.
    if (!playContestGameView) initPlayContestGame();
    refreshPlayContestGame(mode);
    playClickSound(*this);
    removePopup(kStartScreenId);
}

void Game::initPlayContestGame() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kMixScreenDepth);
    root->setContentSize(engine::Size(kMixScreenWidth, kMixScreenHeight));
    playContestGameView = root;
    PlayContestGameViewParts& parts = playContestGameViewParts;
    // Comes before the frameSprite calls below, which name the same frames as these animations.
    registerMixAnimations();

    kit.sprite(root, "image/ui/contest/mix_bg_and.jpg", kMixCentre)->setScale(kPictureScale);
    kit.sprite(root, "image/ui/contest/time.png", kClockAt);
    for (int i = 0; i < 4; ++i) {
        parts.timeDigits[i] =
            kit.sprite(root, kFirstDigit, engine::Point(kDigitX[i], kClockAt.y), 1);
    }
    parts.mixAnimation = frameSprite(root, "mix_1.png", kMixCentre, 0, kPictureScale);
    parts.twinkle = frameSprite(root, "mix_twinkle_1.png", kMixCentre, 2, kPictureScale);
    // Hidden through opacity rather than visibility, so that the fade-in in winRound can bring it
    // out.
    parts.twinkle->setOpacity(0);
    parts.gauge = kit.bar(root, "image/ui/contest/bar_gage.png",
                          engine::ProgressBarType::VerticalBottomToTop, kGaugeAt);
}

// Resets the round's values first, even without a screen, and the display after the root check.
// Play does not begin here: the start sign's last action leads to startRound.
void Game::refreshPlayContestGame(int mode) {
    mixTarget = 0;
    mixStage = 1;
    mixSpeed = 1.0f;
    mixClock.clockSecond = mixClock.lastClockSecond = 0;
    mixSecondsLeft = kRoundSeconds;
    // Counts left by an earlier round would judge this one's first taps.
    mixClock.tenthsSinceCheck = 0;
    tapCount = 0;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (isBgm) audio.playMusic(kContestMusic, true);
    audio.setMusicVolume(kContestMusicVolume);

    engine::Sprite* root = playContestGameView;
    if (!root) return;
    PlayContestGameViewParts& parts = playContestGameViewParts;
    // This resets mixGauge along with the bar.
    setGauge(*this, 0);
    // The digits 1 and 0 spell out kRoundSeconds by hand, so a change to one needs the other.
    setDigit(*this, parts.timeDigits[0], 1);
    setDigit(*this, parts.timeDigits[1], 0);
    setDigit(*this, parts.timeDigits[2], 0);
    // After an earlier round the won or lost picture still stands here, so a fresh mixing picture
    // is put in for the loop to run on.
    replaceMixPicture(*this, frameSprite(root, "mix_1.png", kMixCentre, 0, kPictureScale));
    if (parts.twinkle) parts.twinkle->setOpacity(0);
    runContestStartSign(*this, root, kMixCentre, kSignAbove, &Game::doNextPlayGameCallback,
                        mode == kShakeTag ? kShakeStartStep : kTouchStartStep);
    root->setVisible(true);
}

// Every timed stage of the round passes through here. The start sign brings 10 or 11, the mixing
// loop keeps returning with 1, a win climbs from 2 to 7 and a loss goes straight to 8.
void Game::doNextPlayGameCallback(engine::Node* /*node*/, int data) {
    switch (data) {
        case kTouchStartStep:
        case kShakeStartStep:
            startRound(*this, data == kTouchStartStep);
            return;
        case kMixLoopStep:
            playMixLoop(*this);
            return;
        case kWinPopupStep:
            isContestEntered = false;
            show(alertCover);
            if (!contestResultView) initContestResultView();
            show(contestResultView);
            if (tutorialStep == kTutorialMixStep) {
                // The step moves on first, so refreshTutorial runs with 49 already set.
                tutorialStep = kTutorialMixStep + 1;
                refreshTutorial();
            }
            return;
        case kFailPopupStep:
            show(alertCover);
            if (!failContestView) initFailContestView();
            show(failContestView);
            return;
        default:
            // Takes steps 2 to 6; other unlisted values do nothing.
            if (data >= kFirstTwinkleStep && data < kWinPopupStep) playTwinkle(*this, data);
            return;
    }
}

// One scheduled update serves both games, and the flags decide which of them runs. runMixFrame may
// end its round and unschedule this update from within the call.
void Game::enterFrame(float /*dt*/) {
    if (isMixPlaying) runMixFrame(*this);
    if (isPromotionPlaying) runPromotionFrame(*this);
}
