// Hands touches to their handlers: targeted handlers (menus) first, in priority
// order, each claiming single touches; standard handlers (layers) get the rest as sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/types.h"
#include "engine/input/touch.h"

namespace engine {

// The priority menus get unless they ask for another; lower numbers are served first.
constexpr int kMenuHandlerPriority = -128;

// Gets single touches. A handler that returns true from onTouchBegan claims the
// touch: its later phases come to this handler, and a swallowing handler keeps
// them from every handler after it.
class TargetedTouchHandler {
  public:
    virtual ~TargetedTouchHandler() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

// Gets all touches of one event that no swallowing handler claimed: two fingers
// moving together arrive in one call.
class StandardTouchHandler {
  public:
    virtual ~StandardTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchPoint {
    int id = 0;
    Point location;  // points, origin bottom left
};

class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Handlers are not owned; one must be removed before it is destroyed. Adding a
    // handler again only changes its priority. Among equal priorities the one
    // added first is served first.
    void addTargetedHandler(TargetedTouchHandler* handler, int priority, bool swallows = true);
    void addStandardHandler(StandardTouchHandler* handler, int priority = 0);
    void removeHandler(const TargetedTouchHandler* handler);
    void removeHandler(const StandardTouchHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const TargetedTouchHandler* handler) const;
    bool hasHandler(const StandardTouchHandler* handler) const;
    // The priority of a registered handler; 0 when it is not registered.
    int priorityOf(const TargetedTouchHandler* handler) const;

    // Input from the platform or a test, queued until deliver(). The director
    // delivers at the start of each frame.
    void queue(TouchPhase phase, std::vector<TouchPoint> points);
    void touchesBegan(std::vector<TouchPoint> points) {
        queue(TouchPhase::Began, std::move(points));
    }
    void touchesMoved(std::vector<TouchPoint> points) {
        queue(TouchPhase::Moved, std::move(points));
    }
    void touchesEnded(std::vector<TouchPoint> points) {
        queue(TouchPhase::Ended, std::move(points));
    }
    void touchesCancelled(std::vector<TouchPoint> points) {
        queue(TouchPhase::Cancelled, std::move(points));
    }
    size_t pendingEvents() const { return pending_.size(); }
    // Delivers every queued event in order.
    void deliver();
    // Drops queued events and the touches in progress.
    void clear();

    // Touches currently down, by id.
    size_t activeTouchCount() const { return active_.size(); }

  private:
    struct Targeted {
        TargetedTouchHandler* handler;
        int priority;
        uint64_t order;
        bool swallows;
        bool removed = false;
        std::vector<int> claimed;  // touch ids this handler took on began
    };
    struct Standard {
        StandardTouchHandler* handler;
        int priority;
        uint64_t order;
        bool removed = false;
    };
    struct Event {
        TouchPhase phase;
        std::vector<TouchPoint> points;
    };

    void dispatch(const Event& event);
    void sortHandlers();
    void sweep();

    std::vector<std::unique_ptr<Targeted>> targeted_;
    std::vector<std::unique_ptr<Standard>> standard_;
    std::unordered_map<int, RefPtr<Touch>> active_;
    // Touches a swallowing handler took on began: their later phases never reach a
    // standard handler, even when the handler that took them has gone.
    std::unordered_set<int> swallowed_;
    std::vector<Event> pending_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool needsSweep_ = false;
};

}  // namespace engine
