// Handlers removed during a delivery are only marked and swept when it ends, so a
// menu callback may close the popup that owns the menu.
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

namespace engine {

// Turns queued touch events into handler calls. Events wait in a pending queue until deliver()
// takes the batch and dispatches them one by one. Each event first updates the Touch objects of
// the fingers that are down, then offers them singly to the targeted handlers, then passes
// whatever was not swallowed to the standard handlers as one set. Handlers may add or remove
// handlers from inside a callback, because a pass walks its own list of entries and removal only
// marks an entry until the outermost pass is over.
TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// Lower priority numbers come first, and the order number breaks ties: entries at -128, 0 and 0
// run the -128 one, then the earlier of the two zeros. Sorting moves only the owning pointers, so
// entry addresses held by a running dispatch stay good.
void TouchDispatcher::sortHandlers() {
    auto byPriority = [](const auto& x, const auto& y) {
        return x->priority != y->priority ? x->priority < y->priority : x->order < y->order;
    };
    std::stable_sort(targeted_.begin(), targeted_.end(), byPriority);
    std::stable_sort(standard_.begin(), standard_.end(), byPriority);
}

void TouchDispatcher::addTargetedHandler(TargetedTouchHandler* handler, int priority,
                                         bool swallows) {
    if (!handler) return;
    for (auto& entry : targeted_)
        if (entry->handler == handler && !entry->removed) {
            // Order and claimed touches are kept, so a handler added again in mid-gesture still
            // receives the rest of that gesture.
            entry->priority = priority;
            entry->swallows = swallows;
            sortHandlers();
            return;
        }
    // An entry marked removed does not match above, so a handler removed and added again within
    // one delivery gets a fresh entry with a new order number and no claims.
    targeted_.push_back(
        std::make_unique<Targeted>(Targeted{handler, priority, nextOrder_++, swallows, false, {}}));
    sortHandlers();
}

void TouchDispatcher::addStandardHandler(StandardTouchHandler* handler, int priority) {
    if (!handler) return;
    for (auto& entry : standard_)
        if (entry->handler == handler && !entry->removed) {
            entry->priority = priority;
            sortHandlers();
            return;
        }
    standard_.push_back(
        std::make_unique<Standard>(Standard{handler, priority, nextOrder_++, false}));
    sortHandlers();
}

void TouchDispatcher::removeHandler(const TargetedTouchHandler* handler) {
    for (auto& entry : targeted_)
        if (entry->handler == handler) entry->removed = true;
    needsSweep_ = true;
    // While a dispatch runs it holds raw pointers to the entries, so erasing must wait; the
    // dispatch sweeps when it finishes.
    if (dispatching_ == 0) sweep();
}

void TouchDispatcher::removeHandler(const StandardTouchHandler* handler) {
    for (auto& entry : standard_)
        if (entry->handler == handler) entry->removed = true;
    needsSweep_ = true;
    if (dispatching_ == 0) sweep();
}

void TouchDispatcher::removeAllHandlers() {
    for (auto& entry : targeted_) entry->removed = true;
    for (auto& entry : standard_) entry->removed = true;
    needsSweep_ = true;
    if (dispatching_ == 0) sweep();
}

void TouchDispatcher::sweep() {
    std::erase_if(targeted_, [](const auto& e) { return e->removed; });
    std::erase_if(standard_, [](const auto& e) { return e->removed; });
    needsSweep_ = false;
}

bool TouchDispatcher::hasHandler(const TargetedTouchHandler* handler) const {
    return std::any_of(targeted_.begin(), targeted_.end(),
                       [&](const auto& e) { return e->handler == handler && !e->removed; });
}

bool TouchDispatcher::hasHandler(const StandardTouchHandler* handler) const {
    return std::any_of(standard_.begin(), standard_.end(),
                       [&](const auto& e) { return e->handler == handler && !e->removed; });
}

int TouchDispatcher::priorityOf(const TargetedTouchHandler* handler) const {
    for (const auto& e : targeted_)
        if (e->handler == handler && !e->removed) return e->priority;
    // 0 is also an ordinary priority, so only hasHandler() can tell an unregistered handler from
    // one registered at 0.
    return 0;
}

void TouchDispatcher::queue(TouchPhase phase, std::vector<TouchPoint> points) {
    if (points.empty()) return;
    pending_.push_back(Event{phase, std::move(points)});
}

void TouchDispatcher::deliver() {
    // Events queued by a handler wait for the next frame.
    std::vector<Event> events;
    events.swap(pending_);
    for (const Event& event : events) dispatch(event);
}

// Claims have to go together with the active touches, or a later finger with the same id would
// look already claimed.
void TouchDispatcher::clear() {
    pending_.clear();
    active_.clear();
    swallowed_.clear();
    for (auto& entry : targeted_) entry->claimed.clear();
}

void TouchDispatcher::dispatch(const Event& event) {
    // The touches of this event, kept alive until every handler has seen them.
    std::vector<RefPtr<Touch>> touches;
    for (const TouchPoint& point : event.points) {
        if (event.phase == TouchPhase::Began) {
            auto touch = makeRef<Touch>(point.id, point.location);
            active_[point.id] = touch;
            // Platforms may reuse ids, so a new touch must not inherit the swallowed mark of an
            // earlier one.
            swallowed_.erase(point.id);
            touches.push_back(touch);
            continue;
        }
        auto it = active_.find(point.id);
        if (it == active_.end()) continue;  // never began, or already ended
        it->second->moveTo(point.location);
        touches.push_back(it->second);
    }
    // An event made up only of unknown ids reaches no handler.
    if (touches.empty()) return;

    // This is a depth count and not a flag, since a handler may call deliver() itself; only the
    // outermost dispatch sweeps.
    ++dispatching_;
    std::vector<Touch*> rest;
    for (const auto& touch : touches) rest.push_back(touch.get());

    // Walk a copy of the list, because a callback that adds a handler may reallocate or reorder
    // the vector. A handler added now first takes part in the next event.
    std::vector<Targeted*> targeted;
    for (const auto& entry : targeted_) targeted.push_back(entry.get());
    for (Targeted* entry : targeted) {
        if (rest.empty()) break;
        // The removed mark is checked again before every touch, as the handler may have been
        // removed by its own previous callback.
        for (size_t i = 0; i < rest.size() && !entry->removed;) {
            Touch* touch = rest[i];
            bool keep = true;
            if (event.phase == TouchPhase::Began) {
                if (entry->handler->onTouchBegan(touch)) {
                    entry->claimed.push_back(touch->id());
                    if (entry->swallows) {
                        swallowed_.insert(touch->id());
                        keep = false;
                    }
                }
            } else {
                auto claim = std::find(entry->claimed.begin(), entry->claimed.end(), touch->id());
                if (claim != entry->claimed.end()) {
                    bool last = event.phase != TouchPhase::Moved;
                    // The claim is erased before the callback runs, since the callback may change
                    // the list and leave the iterator dangling.
                    if (last) entry->claimed.erase(claim);
                    if (event.phase == TouchPhase::Moved)
                        entry->handler->onTouchMoved(touch);
                    else if (event.phase == TouchPhase::Ended)
                        entry->handler->onTouchEnded(touch);
                    else
                        entry->handler->onTouchCancelled(touch);
                    if (entry->swallows) keep = false;
                }
            }
            // Erasing shifts the next touch into slot i, so i advances only when the touch is
            // kept. With touches A and B and A swallowed, B moves to slot 0 and is looked at next.
            if (keep)
                ++i;
            else
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // Touches swallowed on began stay away from layers, even once their claimer has gone.
    std::erase_if(rest, [&](Touch* t) { return swallowed_.contains(t->id()); });
    if (!rest.empty()) {
        std::vector<Standard*> standard;
        for (const auto& entry : standard_) standard.push_back(entry.get());
        for (Standard* entry : standard) {
            // A handler removed earlier in this same event, by a targeted or a standard callback,
            // must not be called any more.
            if (entry->removed) continue;
            switch (event.phase) {
                case TouchPhase::Began:
                    entry->handler->onTouchesBegan(rest);
                    break;
                case TouchPhase::Moved:
                    entry->handler->onTouchesMoved(rest);
                    break;
                case TouchPhase::Ended:
                    entry->handler->onTouchesEnded(rest);
                    break;
                case TouchPhase::Cancelled:
                    entry->handler->onTouchesCancelled(rest);
                    break;
            }
        }
    }

    // Touches are forgotten only after all handlers ran, so during an ended callback the finger
    // still counts as active.
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
        for (const auto& touch : touches) {
            active_.erase(touch->id());
            swallowed_.erase(touch->id());
        }
    if (--dispatching_ == 0 && needsSweep_) sweep();
}

}  // namespace engine
