// The director and its frame.
#include "engine/app/director.h"

#include "engine/app/view.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/test_counters.h"
#include "engine/platform/clock.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

// Drives the frame loop and the change of scenes. step() moves the time on, delivers input, runs
// timers and then actions, and drains the pool last, so objects autoreleased during the frame last
// until its end. advance() is a loop over step(), and reset() takes the scene down before it
// clears the work and settings left behind.
Director& Director::shared() {
    // Never destroyed: nodes released during process exit still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setView(View* view) {
    view_ = view;
}

Size Director::winSize() const {
    Size pixels = winSizeInPixels();
    float scale = contentScaleFactor();
    return Size(pixels.width / scale, pixels.height / scale);
}

Size Director::winSizeInPixels() const {
    return view_ ? view_->frameSize() : Size();
}

bool Director::enableHighResolution(bool on) {
    // Switching on needs a view, but switching off succeeds without one.
    if (on && !view_) return false;
    // Only a real change is counted, not a repeated request.
    if (highResolution_ != on) ++testCounters().highResolutionSwitches;
    highResolution_ = on;
    return true;
}

void Director::restoreDefaultDrawState() {
    ++testCounters().drawStateRestores;
}

void Director::runWithScene(Scene* scene) {
    if (scene == runningScene_.get()) return;
    // This reference keeps the old scene alive through onExit() and cleanup(), during which
    // runningScene() already returns the new one.
    RefPtr<Scene> old = runningScene_;
    runningScene_ = scene;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (scene) scene->onEnter();
}

void Director::step(float dt) {
    // A negative time counts as zero, yet the frame still runs and is counted.
    if (dt < 0) dt = 0;
    totalTime_ += dt;
    ++frameCount_;
    if (clockFollowsTime_) Clock::advance(dt);
    actionManager_.beginFrame();
    touchDispatcher_.deliver();
    accelerometer_.deliver();
    scheduler_.update(dt);
    actionManager_.update(dt);
    AutoreleasePool::current().drain();
}

// The remainder is dropped, not carried over: at 1/60 s, advance(0.04) comes to 2.4 intervals and
// steps 2 frames.
void Director::advance(double seconds) {
    double interval = animationInterval_ > 0 ? animationInterval_ : 1.0 / 60;
    // Whole frames only; the slack stops 0.05 s steps from needing one more frame
    // for 1.0 s because of rounding.
    long frames = static_cast<long>(seconds / interval + 1e-6);
    for (long i = 0; i < frames; ++i) step(static_cast<float>(interval));
}

void Director::drawScene() {
    if (runningScene_) runningScene_->visit();
}

void Director::reset() {
    if (RefPtr<Scene> scene = runningScene_) {
        // Cleared first, so runningScene() is null while the scene's exit hooks run.
        runningScene_ = nullptr;
        scene->onExit();
        scene->cleanup();
    }
    actionManager_.removeAllActions();
    scheduler_.unscheduleEverything();
    touchDispatcher_.clear();
    touchDispatcher_.removeAllHandlers();
    accelerometer_.clear();
    accelerometer_.removeAllHandlers();
    AutoreleasePool::current().drain();
    // Objects released by the drain may have started more work; drop it too.
    actionManager_.removeAllActions();
    scheduler_.unscheduleEverything();
    AutoreleasePool::current().drain();

    view_ = nullptr;
    highResolution_ = false;
    animationInterval_ = 1.0 / 60;
    projection_ = Projection::ThreeD;
    depthTest_ = true;
    Texture::setPvrImagesHavePremultipliedAlpha(false);
    // Zeroed after the teardown, so nothing counted during it shows up in the next run.
    testCounters().reset();
    totalTime_ = 0;
    frameCount_ = 0;
    clockFollowsTime_ = false;
}

}  // namespace engine
