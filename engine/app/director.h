// The director runs the scene: it owns the scheduler, the action manager and the
// input dispatchers, and steps them in a fixed order once a frame.
#pragma once

#include <cstdint>

#include "engine/actions/action_manager.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/accelerometer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

class Scene;
class View;

enum class Projection { TwoD, ThreeD };

class Director {
  public:
    static Director& shared();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- view and window ----------------------------------------------------
    void setView(View* view);
    bool hasView() const { return view_ != nullptr; }
    View* view() const { return view_; }
    // The window in points and in pixels. Points are pixels divided by the content
    // scale, which stays 1 on every screen this game supports, so the two agree.
    Size winSize() const;
    Size winSizeInPixels() const;
    float contentScaleFactor() const { return 1; }
    // The high-resolution display mode. Switching it on takes (returns true) once a
    // view is set; the content scale stays 1 either way, so the window sizes do not
    // change. The game switches it off again on screens wider than 1500 pixels.
    bool enableHighResolution(bool on);
    bool isHighResolution() const { return highResolution_; }

    // --- drawing settings (stored; nothing is drawn on this host) -----------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection projection() const { return projection_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool depthTest() const { return depthTest_; }
    // Puts the drawing state back after the drawing context was recreated.
    void restoreDefaultDrawState();

    // --- scene ---------------------------------------------------------------
    // Makes `scene` the running scene; a previous one leaves first.
    void runWithScene(Scene* scene);
    Scene* runningScene() const { return runningScene_.get(); }

    // --- the frame -----------------------------------------------------------
    // One frame of `dt` seconds: the time moves on, then touch and accelerometer
    // delivery, the scheduler, the actions and the autorelease pool, in that order.
    void step(float dt);
    // Steps frames of the animation interval until `seconds` have passed.
    void advance(double seconds);
    // Visits the running scene's tree (its draw hooks).
    void drawScene();
    // Virtual seconds since the start (or the last reset), and frames stepped.
    double totalTime() const { return totalTime_; }
    uint64_t frameCount() const { return frameCount_; }
    // When on, each step also moves a placed Clock by dt, so the game's clock
    // follows virtual time.
    void setClockFollowsTime(bool on) { clockFollowsTime_ = on; }
    bool clockFollowsTime() const { return clockFollowsTime_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    AccelerometerDispatcher& accelerometer() { return accelerometer_; }

    // Ends the running scene, stops every action and timer, drops queued input,
    // drains the pool and puts every setting and test counter back to its start value.
    // For tests.
    void reset();

  private:
    Director();
    ~Director();

    View* view_ = nullptr;
    bool highResolution_ = false;
    double animationInterval_ = 1.0 / 60;
    Projection projection_ = Projection::ThreeD;
    bool depthTest_ = true;

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    AccelerometerDispatcher accelerometer_;
    RefPtr<Scene> runningScene_;

    double totalTime_ = 0;
    uint64_t frameCount_ = 0;
    bool clockFollowsTime_ = false;
};

}  // namespace engine
