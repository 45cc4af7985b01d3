// Actions over time on one node: wait, move, jump, curve, turn, fade and blink.
// Each ends exactly on its end value, whatever the frame times were.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/types.h"

namespace engine {

class Delay : public ActionInterval {
  public:
    explicit Delay(float duration) : ActionInterval(duration) {}
    static RefPtr<Delay> create(float duration) { return makeRef<Delay>(duration); }
};

// Moves the target's position to `to`.
class MoveTo : public ActionInterval {
  public:
    MoveTo(float duration, Point to) : ActionInterval(duration), to_(to) {}
    static RefPtr<MoveTo> create(float duration, Point to) { return makeRef<MoveTo>(duration, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Point start_;
    Point to_;
};

// Moves the target's position by `delta` from where it was at the start.
class MoveBy : public MoveTo {
  public:
    MoveBy(float duration, Point delta) : MoveTo(duration, {}), delta_(delta) {}
    static RefPtr<MoveBy> create(float duration, Point delta) {
        return makeRef<MoveBy>(duration, delta);
    }
    void startWithTarget(Node* target) override;

  private:
    Point delta_;
};

// Hops `jumps` times of `height` points while moving by `delta`.
class JumpBy : public ActionInterval {
  public:
    JumpBy(float duration, Point delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    static RefPtr<JumpBy> create(float duration, Point delta, float height, int jumps) {
        return makeRef<JumpBy>(duration, delta, height, jumps);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point start_;
    Point delta_;
    float height_;
    int jumps_;
};

// Follows a cubic curve from the start position; the control points and the end
// are relative to the start.
class BezierBy : public ActionInterval {
  public:
    BezierBy(float duration, Point control1, Point control2, Point end)
        : ActionInterval(duration), control1_(control1), control2_(control2), end_(end) {}
    static RefPtr<BezierBy> create(float duration, Point control1, Point control2, Point end) {
        return makeRef<BezierBy>(duration, control1, control2, end);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point start_;
    Point control1_;
    Point control2_;
    Point end_;
};

// Turns the target by `degrees` (clockwise, like Node::setRotation).
class RotateBy : public ActionInterval {
  public:
    RotateBy(float duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}
    static RefPtr<RotateBy> create(float duration, float degrees) {
        return makeRef<RotateBy>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0;
    float degrees_;
};

// Opacity from 0 up to 255.
class FadeIn : public ActionInterval {
  public:
    explicit FadeIn(float duration) : ActionInterval(duration) {}
    static RefPtr<FadeIn> create(float duration) { return makeRef<FadeIn>(duration); }
    void update(float t) override;
};

// Opacity from 255 down to 0.
class FadeOut : public ActionInterval {
  public:
    explicit FadeOut(float duration) : ActionInterval(duration) {}
    static RefPtr<FadeOut> create(float duration) { return makeRef<FadeOut>(duration); }
    void update(float t) override;
};

// Hides and shows the target `blinks` times; afterwards, or when stopped early, the
// target has the visibility it had at the start.
class Blink : public ActionInterval {
  public:
    Blink(float duration, int blinks)
        : ActionInterval(duration), blinks_(blinks < 1 ? 1 : blinks) {}
    static RefPtr<Blink> create(float duration, int blinks) {
        return makeRef<Blink>(duration, blinks);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    int blinks_;
    bool originalVisible_ = true;
};

}  // namespace engine
