// Progress bookkeeping shared by every action.
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {
namespace {

// Durations are floats and frame times summed; the slack lets 6 frames of 0.05 s
// finish a 0.3 s move instead of needing a seventh.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    started_ = true;
}

void Action::stop() {
    started_ = false;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool ActionInterval::isDone() const {
    return !firstTick_ && elapsed_ + kTimeSlack >= duration_;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = 1;
    if (elapsed_ + kTimeSlack < duration_)
        t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    if (done_) return;
    done_ = true;
    execute();
}

}  // namespace engine
