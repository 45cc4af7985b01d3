// Timers are only marked dead while the list is walked and swept afterwards, so a
// callback can unschedule itself, another timer or every timer of its target.
#include "engine/scheduler/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times are floats such as 0.05f; summing them in doubles with a small slack
// makes a 0.5 s timer fire on exactly every tenth 20 fps frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Ref* target, const ScheduleKey& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end() || it->second.live == 0) return nullptr;
    for (const auto& timer : timers_)
        if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    hasDead_ = true;
    auto it = targets_.find(timer.target);
    if (it != targets_.end() && it->second.live > 0) --it->second.live;
    // The callback may be running right now; it is destroyed in the sweep.
}

void Scheduler::schedule(const Ref* target, ScheduleKey key, Callback callback, float interval,
                         bool paused) {
    if (!target || !callback) return;
    double seconds = std::max(0.0, static_cast<double>(interval));
    if (Timer* existing = find(target, key)) {
        existing->interval = seconds;
        return;
    }
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    ++it->second.live;
    auto timer =
        std::make_unique<Timer>(Timer{target, std::move(key), std::move(callback), seconds});
    timers_.push_back(std::move(timer));
}

void Scheduler::sweep() {
    if (updating_ || !hasDead_) return;
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    hasDead_ = false;
}

void Scheduler::unschedule(const Ref* target, const ScheduleKey& key) {
    if (Timer* timer = find(target, key)) kill(*timer);
    sweep();
}

void Scheduler::unscheduleAll(const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    if (it->second.live > 0)
        for (auto& timer : timers_)
            if (timer->target == target) kill(*timer);
    // Forgotten entirely, so a new object at the same address starts clean.
    targets_.erase(it);
    sweep();
}

void Scheduler::unscheduleEverything() {
    for (auto& timer : timers_) kill(*timer);
    targets_.clear();
    sweep();
}

bool Scheduler::isScheduled(const Ref* target, const ScheduleKey& key) const {
    return find(target, key) != nullptr;
}

size_t Scheduler::scheduledCount(const Ref* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.live;
}

// A target without timers has no state; its owner passes `paused` when it schedules.
void Scheduler::pauseTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // Timers scheduled by a callback wait for the next frame.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead) continue;
        auto state = targets_.find(timer->target);
        if (state != targets_.end() && state->second.paused) continue;
        timer->elapsed += dt;
        if (timer->interval <= 0) {
            double elapsed = timer->elapsed;
            timer->elapsed = 0;
            timer->callback(static_cast<float>(elapsed));
            continue;
        }
        if (timer->elapsed + kTimeSlack < timer->interval) continue;
        double elapsed = timer->elapsed;
        // At most one call a frame: a long frame keeps the beat but does not replay
        // the calls it missed.
        timer->elapsed =
            std::max(0.0, std::fmod(timer->elapsed - timer->interval, timer->interval));
        timer->callback(static_cast<float>(elapsed));
    }
    updating_ = false;
    sweep();
}

}  // namespace engine
