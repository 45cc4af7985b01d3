// Timed callbacks on target objects: every interval or every frame, driven by the director.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Names one callback of a target, so it can be unscheduled again. Either a
// member function (compared by its pointer) or a plain name.
class ScheduleKey {
  public:
    ScheduleKey() = default;
    ScheduleKey(const char* name) : name_(name) {}
    ScheduleKey(std::string_view name) : name_(name) {}
    ScheduleKey(std::string name) : name_(std::move(name)) {}

    template <typename T, typename R, typename... A>
    static ScheduleKey of(R (T::*method)(A...)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        ScheduleKey key;
        key.isMethod_ = true;
        std::memcpy(key.method_.data(), &method, sizeof(method));
        return key;
    }

    bool operator==(const ScheduleKey& other) const = default;

  private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    bool isMethod_ = false;
    MethodBytes method_{};
    std::string name_;
};

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds, the first time one interval from
    // now; an interval of 0 calls it every frame. Scheduling a key the target
    // already has only changes its interval. The target is not retained: whoever
    // goes away must unscheduleAll(itself) first (nodes do).
    void schedule(const Ref* target, ScheduleKey key, Callback callback, float interval,
                  bool paused = false);
    void unschedule(const Ref* target, const ScheduleKey& key);
    void unscheduleAll(const Ref* target);
    void unscheduleEverything();
    bool isScheduled(const Ref* target, const ScheduleKey& key) const;
    size_t scheduledCount(const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Runs what is due after `dt` more seconds, in the order the callbacks were
    // scheduled. Callbacks may schedule and unschedule anything, themselves included.
    void update(float dt);

  private:
    struct Timer {
        const Ref* target;
        ScheduleKey key;
        Callback callback;
        double interval;
        double elapsed = 0;
        bool dead = false;
    };
    struct TargetState {
        size_t live = 0;
        bool paused = false;
    };

    Timer* find(const Ref* target, const ScheduleKey& key) const;
    void kill(Timer& timer);
    // Destroys dead timers, unless a callback may be running.
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Ref*, TargetState> targets_;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
