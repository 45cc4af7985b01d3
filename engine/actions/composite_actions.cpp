// Composite actions. Each checks isStarted() after a part has run: a call inside
// may have stopped this action, and then nothing more of it may run.
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Progress arrives as a float fraction; scaled back to seconds it is off by about
// 1e-7 of the duration, which this slack absorbs.
double slackFor(double duration) {
    return 1e-6 + duration * 1e-6;
}

ActionList withoutNulls(ActionList actions) {
    std::erase_if(actions, [](const auto& a) { return !a; });
    return actions;
}

float totalDuration(const ActionList& actions) {
    double sum = 0;
    for (const auto& a : actions) sum += a->duration();
    return static_cast<float>(sum);
}

float longestDuration(const ActionList& actions) {
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a->duration());
    return longest;
}

}  // namespace

Sequence::Sequence(ActionList actions)
    : ActionInterval(0), actions_(withoutNulls(std::move(actions))) {
    // Set here because the base is built before actions_. Durations of 0.5, 0 and 0.25 give a
    // total of 0.75 and ends of 0.5, 0.5 and 0.75.
    duration_ = totalDuration(actions_);
    double end = 0;
    for (const auto& a : actions_) {
        end += a->duration();
        ends_.push_back(end);
    }
}

// Parts are started when update() reaches them, not here, so a part starts after its predecessor
// has stopped.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * duration_;
    double slack = slackFor(duration_);
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double start = current_ == 0 ? 0 : ends_[current_ - 1];
        if (t >= 1 || now + slack >= ends_[current_]) {
            action->update(1);
            if (!isStarted()) return;
            action->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        double local = action->duration() > 0 ? (now - start) / action->duration() : 1;
        // The previous part may end early by up to the slack, which makes `local` slightly
        // negative; the clamp turns that into 0.
        action->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
        return;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Spawn::Spawn(ActionList actions) : ActionInterval(0), actions_(withoutNulls(std::move(actions))) {
    duration_ = longestDuration(actions_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reset before the parts start, since starting one may lead to stop(), which reads these
    // flags.
    finished_.assign(actions_.size(), false);
    for (const auto& a : actions_) {
        a->startWithTarget(target);
        if (!isStarted()) return;
    }
}

void Spawn::update(float t) {
    double now = static_cast<double>(t) * duration_;
    double slack = slackFor(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        double d = action->duration();
        if (t >= 1 || now + slack >= d) {
            // Marked first, so that if update(1) leads to Spawn::stop(), its loop passes over this
            // part.
            finished_[i] = true;
            action->update(1);
            if (!isStarted()) return;
            action->stop();
            continue;
        }
        // `d` is above 0 here: a part of zero length takes the branch above on the first update.
        action->update(static_cast<float>(std::clamp(now / d, 0.0, 1.0)));
        if (!isStarted()) return;
    }
}

void Spawn::stop() {
    // finished_ is empty until the first start, hence the size test.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

// inner_ is declared before times_, so it is set by the time times_ tests it. A null action or a
// negative count gives no passes and a duration of 0.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, int times)
    : ActionInterval(0), inner_(std::move(action)), times_(inner_ ? std::max(0, times) : 0) {
    if (inner_) duration_ = static_cast<float>(static_cast<double>(inner_->duration()) * times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float t) {
    if (!inner_) return;
    double per = inner_->duration();
    double now = static_cast<double>(t) * duration_;
    double slack = slackFor(duration_);
    while (completed_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        double start = per * completed_;
        if (t >= 1 || now + slack >= start + per) {
            inner_->update(1);
            if (!isStarted()) return;
            inner_->stop();
            innerRunning_ = false;
            ++completed_;
            continue;
        }
        double local = per > 0 ? (now - start) / per : 1;
        inner_->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
        return;
    }
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

RepeatForever::RepeatForever(RefPtr<ActionInterval> action) : inner_(std::move(action)) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    passes_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

// Drives the inner action by step(), so that its own clock shows the time left over. With a 0.12 s
// action and frames of 0.05 s, the steps reach 0, 0.05, 0.10 and 0.15; 0.03 s is carried over. The
// restarted action ignores the time of its first step, so step(0) comes before step(0.03).
void RepeatForever::step(float dt) {
    if (!inner_) return;
    inner_->step(dt);
    if (!isStarted() || !inner_->isDone()) return;
    double over = inner_->elapsed() - inner_->duration();
    inner_->stop();
    ++passes_;
    inner_->startWithTarget(target_);
    inner_->step(0);
    if (!isStarted()) return;
    // `over` can be just below 0, because isDone() accepts a time slightly short of the duration.
    if (over > 0) inner_->step(static_cast<float>(over));
}

void RepeatForever::stop() {
    if (inner_ && inner_->isStarted()) inner_->stop();
    Action::stop();
}

// The base reads the duration before inner_ takes the pointer by move. A rate of 0 or less becomes
// 1, which leaves progress unchanged.
EaseOut::EaseOut(RefPtr<ActionInterval> action, float rate)
    : ActionInterval(action ? action->duration() : 0),
      inner_(std::move(action)),
      rate_(rate > 0 ? rate : 1) {}

void EaseOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

// With rate 2, t = 0.25 becomes 0.5. The end is passed on as exactly 1, the value at which a
// composite inside finishes its remaining parts. The inner action gets update() rather than
// step(), so its own elapsed time plays no part.
void EaseOut::update(float t) {
    if (!inner_) return;
    inner_->update(t >= 1 ? 1.0f : std::pow(t, 1.0f / rate_));
}

void EaseOut::stop() {
    if (inner_ && inner_->isStarted()) inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
