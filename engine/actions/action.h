// Base classes of the timed actions that nodes run: an action is started on a
// target, stepped each frame by the action manager, and stopped when done.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to `target` and resets its progress; called again on restarts.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; the target is still valid.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies progress `t` in [0, 1].
    virtual void update(float t) { (void)t; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Between startWithTarget and stop. Composite actions test it after each part
    // has run, since a part (a call) may have stopped them, or removed their target.
    bool isStarted() const { return started_; }

  protected:
    Node* target_ = nullptr;
    bool started_ = false;

  private:
    friend class ActionManager;
    // Its node is being destroyed: nothing may reach it through this action.
    void forgetTarget() {
        target_ = nullptr;
        started_ = false;
    }

    int tag_ = kInvalidTag;
};

// An action with a known duration; the parts of sequences, spawns and repeats.
class FiniteTimeAction : public Action {
  public:
    float duration() const { return duration_; }

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

// An action over time. step() turns elapsed time into update(t): the first step
// after a start applies t = 0, so an action started during a frame begins to move
// on the next one (a 0.01 s delay started at 20 fps ends one frame later).
// Subclasses override startWithTarget (calling this one) and update.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double elapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

  private:
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// An action that happens at once: update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void update(float t) override;

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
    // What the action does.
    virtual void execute() = 0;

  private:
    bool done_ = false;
};

}  // namespace engine
