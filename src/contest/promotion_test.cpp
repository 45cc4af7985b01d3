// The promotion test a recipe card starts: three cooks at work over a five-second countdown
// that cannot be failed, after which the recipe's grade rises and the mastery achievements
// are reported.
#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "contest/contest_clock.h"
#include "data/food.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kCooks = 3;
constexpr int kTestSeconds = 5;
// passTest caps the grade here, which also keeps grade - 1 inside the three entries of
// kGradeAchievements.
constexpr int kTopGrade = 3;

// The data values doNextPromotionAnimation receives: kStartStep comes with the start sign,
// kCompleteStep from a cook whose work has ended.
enum Step : int { kStartStep = 1, kCompleteStep = 2 };
// A cook whose work is done runs its completion loop under this tag.
constexpr int kCompleteLoopTag = 2;

constexpr const char* kTestMusic = "sound/tl_contest_02_v2.wav";
constexpr const char* kFirstDigit = "image/ui/contest/timecnt_00.png";
constexpr const char* kWorkAnimation = "contestMakeAni_";
constexpr const char* kCompleteAnimation = "contestMakeCompleteAni_";
constexpr float kWorkFrameDelay = 0.1f;
constexpr float kCompleteFrameDelay = 0.5f;
constexpr float kCompleteSeconds = 0.2f;
// Cook 2 finishes first and loops its completion while the others still work.
constexpr float kWorkSeconds[kCooks] = {3.0f, 2.0f, 4.5f};

// The screen, 960 x 640, from its bottom left.
constexpr int kScreenDepth = 250;
constexpr float kScreenWidth = 960;
constexpr float kScreenHeight = 640;
constexpr engine::Point kCentre(480, 320);
constexpr float kCookX[kCooks] = {220, 480, 740};
constexpr float kCookY = 280;
constexpr engine::Point kClockAt(480, 580);
constexpr float kDigitX[4] = {420, 450, 510, 540};
constexpr float kSignAbove = 100;

// Each grade's achievement and how many recipes must hold the grade before it counts.
struct GradeAchievement {
    const char* key;
    int above;
};
// A grade's entry is at grade - 1. Each bound is one below the catalogue target: the 30th recipe
// at grade 1 gives 30 > 29 and is reported under "test1", whose target is 30.
constexpr GradeAchievement kGradeAchievements[kCooks] = {
    {"test1", 29}, {"test2", 49}, {"test3", 69}};

std::string cookFrame(int cook, int frame) {
    return "character" + std::to_string(cook) + "_" + std::to_string(frame) + ".png";
}

// Registers a work and a completion animation per cook. Testing for one key is enough, because all
// six are added in the same run; a later call returns before loading any sheet.
void registerCookAnimations(int screenWidth) {
    engine::AnimationCache& cache = engine::AnimationCache::shared();
    if (cache.contains(std::string(kWorkAnimation) + "1")) return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    if (isSmallScreen(screenWidth)) {
        frames.addSpriteFramesWithFile("image/ui/contest/contestAni_320.plist");
    } else {
        for (int sheet = 1; sheet <= kCooks; ++sheet)
            frames.addSpriteFramesWithFile("image/ui/contest/contestAni" + std::to_string(sheet) +
                                           ".plist");
    }
    for (int cook = 1; cook <= kCooks; ++cook) {
        std::vector<std::string> work;
        for (int f = 1; f <= 10; ++f) work.push_back(cookFrame(cook, f));
        auto working = engine::Animation::fromFrameNames(work, kWorkFrameDelay);
        cache.addAnimation(working.get(), kWorkAnimation + std::to_string(cook));
        auto done = engine::Animation::fromFrameNames({cookFrame(cook, 11), cookFrame(cook, 12)},
                                                      kCompleteFrameDelay);
        cache.addAnimation(done.get(), kCompleteAnimation + std::to_string(cook));
    }
}

// Starts the cooks together. Each runs its work for its own time in kWorkSeconds and then calls
// doNextPromotionAnimation with kCompleteStep, so none waits for another.
void startCooks(Game& game) {
    for (int i = 0; i < kCooks; ++i) {
        engine::Sprite* cook = game.promotionViewParts.promotionCooks[i];
        if (!cook) continue;
        cook->runAction(engine::Sequence::create(
            animateOrWait(kWorkAnimation + std::to_string(i + 1), kWorkSeconds[i]),
            engine::Call::withData(&game, &Game::doNextPromotionAnimation, kCompleteStep)));
    }
}

// The grade rises, the alert says so, and the recipes now holding that grade are counted for
// the achievements.
void passTest(Game& game) {
    game.isPromotionPlaying = false;
    // A running mix needs enterFrame too, so the frame call is removed only when no mix is
    // playing.
    if (!game.isMixPlaying) game.unschedule(&Game::enterFrame);
    engine::ColorLayer* cover = game.alertCover;
    if (cover) cover->setVisible(true);
    game.openAlert(game.translate("promotion test"),
                   game.translate("you have passed the promotion test"),
                   Game::kAlertPromotionPassed);
    showCountdownOver(game, game.promotionViewParts.timeDigits);
    Food* food = game.testFood;
    if (!food) return;
    // A recipe at grade 3 stays there, as min(3 + 1, 3) is 3, and the reports below still run. The
    // new grade is stored before the count so that the recipe itself is counted.
    const int grade = std::min(food->masteryLevel + 1, kTopGrade);
    food->masteryLevel = grade;
    // Only recipes at exactly this grade count, so one raised from 1 to 2 no longer adds to the
    // number for grade 1.
    int holding = 0;
    if (game.foods)
        for (const Food* f : *game.foods)
            if (f->masteryLevel == grade) ++holding;
    if (holding < 1) return;
    game.achieveCheck("chef", grade);
    // A grade below 1, from a negative masteryLevel, would index before the start of the table.
    if (grade < 1) return;
    const GradeAchievement& next = kGradeAchievements[grade - 1];
    if (holding > next.above) game.achieveCheck(next.key, holding);
}

}  // namespace

// Drives the countdown by changes of the clock's second, not by the number of frames. Starting
// from 5, the first five changes bring promotionSecondsLeft to 0, and the sixth finds it below 1
// and passes the test.
void runPromotionFrame(Game& game) {
    MixClock& clock = game.mixClock;
    const int hundredth = readContestClock(clock);
    if (clock.clockSecond != clock.lastClockSecond) {
        if (game.promotionSecondsLeft < 1) {
            passTest(game);
            return;
        }
        --game.promotionSecondsLeft;
    }
    showCountdown(game, game.promotionViewParts.timeDigits, game.promotionSecondsLeft,
                  clock.clockTenth, hundredth);
    clock.lastClockSecond = clock.clockSecond;
}

void Game::initPlayPromotionView() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kScreenDepth);
    root->setContentSize(engine::Size(kScreenWidth, kScreenHeight));
    root->setVisible(true);
    promotionView = root;
    // Must come before the cooks are created: their sprites are looked up by frame name, and those
    // names come from the sheets loaded here.
    registerCookAnimations(screenWidth);

    kit.sprite(root, "image/ui/contest/promotion_bg_and.jpg", kCentre)->setScale(2);
    // registerCookAnimations picks its sheet by the same screen test, so the 320 sheet is the one
    // drawn at double size.
    const float cookScale = isSmallScreen(screenWidth) ? 2.0f : 1.0f;
    for (int i = 0; i < kCooks; ++i) {
        engine::RefPtr<engine::Sprite> cook =
            engine::Sprite::createWithSpriteFrameName(cookFrame(i + 1, 1));
        // The tag tells doNextPromotionAnimation which cook has finished; it must stay within 1 to
        // 3 or the completion is ignored.
        cook->setTag(i + 1);
        cook->setScale(cookScale);
        cook->setPositionInPixels(engine::Point(kCookX[i], kCookY));
        root->addChild(cook.get(), 1);
        promotionViewParts.promotionCooks[i] = cook.get();
    }
    kit.sprite(root, "image/ui/contest/time.png", kClockAt);
    for (int i = 0; i < 4; ++i)
        promotionViewParts.timeDigits[i] =
            kit.sprite(root, kFirstDigit, engine::Point(kDigitX[i], kClockAt.y), 1);
}

void Game::refreshPlayPromotionView(bool show) {
    if (!promotionView) return;
    promotionView->setVisible(show);
    // Only a shown screen runs a test.
    if (!show) return;
    if (isBgm) engine::AudioEngine::shared().playMusic(kTestMusic, false);
    // Equal seconds mean that no change has been seen yet. Clock and countdown are reset before
    // the sign, whose callback starts the frames.
    mixClock.clockSecond = mixClock.lastClockSecond = 0;
    promotionSecondsLeft = kTestSeconds;
    runContestStartSign(*this, promotionView, kCentre, kSignAbove, &Game::doNextPromotionAnimation,
                        kStartStep);
}

// Takes both steps of the test. The start step turns on the frame calls and the cooks; the
// completion step arrives from each cook in turn, with that cook as the node.
void Game::doNextPromotionAnimation(engine::Node* node, int data) {
    if (data == kStartStep) {
        isPromotionPlaying = true;
        schedule(&Game::enterFrame, 0);
        startCooks(*this);
        return;
    }
    if (data != kCompleteStep || !node) return;
    const int cook = node->tag();
    if (cook < 1 || cook > kCooks) return;
    // The loop never ends, so it runs as an action of its own once the work sequence has called
    // back.
    auto loop = engine::RepeatForever::create(
        animateOrWait(kCompleteAnimation + std::to_string(cook), kCompleteSeconds));
    loop->setTag(kCompleteLoopTag);
    node->runAction(loop.get());
}
