// Actions made of actions: one after another, side by side, repeated, eased.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

// Runs its actions one after another. Instant actions in it run as soon as the
// time reaches them, in order, so Delay + Call + Delay + Call keeps its stages.
class Sequence : public ActionInterval {
  public:
    explicit Sequence(ActionList actions);
    static RefPtr<Sequence> create(ActionList actions) {
        return makeRef<Sequence>(std::move(actions));
    }
    template <typename... A>
    static RefPtr<Sequence> create(const RefPtr<A>&... actions) {
        return makeRef<Sequence>(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    size_t size() const { return actions_.size(); }

  private:
    ActionList actions_;
    std::vector<double> ends_;  // end time of each action, in seconds
    size_t current_ = 0;        // first action not finished
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    explicit Spawn(ActionList actions);
    static RefPtr<Spawn> create(ActionList actions) { return makeRef<Spawn>(std::move(actions)); }
    template <typename... A>
    static RefPtr<Spawn> create(const RefPtr<A>&... actions) {
        return makeRef<Spawn>(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    ActionList actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
  public:
    Repeat(RefPtr<FiniteTimeAction> action, int times);
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, int times) {
        return makeRef<Repeat>(std::move(action), times);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    int times() const { return times_; }

  private:
    RefPtr<FiniteTimeAction> inner_;
    int times_;
    int completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an action again and again until it is stopped; time left over at the end of
// one pass goes into the next, so a 0.6 s cycle keeps its beat at 20 fps.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(RefPtr<ActionInterval> action);
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action) {
        return makeRef<RepeatForever>(std::move(action));
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    // Passes completed so far.
    long passes() const { return passes_; }

  private:
    RefPtr<ActionInterval> inner_;
    long passes_ = 0;
};

// Slows an action down towards its end: progress t becomes t^(1/rate).
class EaseOut : public ActionInterval {
  public:
    EaseOut(RefPtr<ActionInterval> action, float rate);
    static RefPtr<EaseOut> create(RefPtr<ActionInterval> action, float rate) {
        return makeRef<EaseOut>(std::move(action), rate);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    RefPtr<ActionInterval> inner_;
    float rate_;
};

}  // namespace engine
