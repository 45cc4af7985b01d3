// A node that takes input: touches as a standard (multi-touch) handler, the
// accelerometer and the keypad, each switched on by its flag.
#pragma once

#include <vector>

#include "engine/input/accelerometer.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"

namespace engine {

// A layer fills the window by default. While it runs and its touch flag is on it
// is registered with the touch dispatcher, likewise for the accelerometer.
class Layer : public Node, public StandardTouchHandler, public AccelerometerHandler {
  public:
    Layer();
    ~Layer() override;
    static RefPtr<Layer> create();
    const char* kind() const override { return "layer"; }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool on);
    // The standard-handler priority; lower numbers are served first.
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool on) { keypadEnabled_ = on; }

    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { (void)touches; }
    void onAccelerate(const Acceleration& acceleration) override { (void)acceleration; }
    virtual void onKeyBack() {}
    virtual void onKeyMenu() {}

  private:
    void registerInput();
    void unregisterInput();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool accelerometerEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
