// Slots are nulled rather than erased while a pass runs, so an action may stop
// itself, other actions or its whole node from inside its own step.
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

// Dead entries have already left index_, so a lookup during a pass misses them although entries_
// still holds them.
ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

// The action is in its slot and counted before startWithTarget runs, and the entry is not touched
// afterwards, since that call may come back into the manager. `paused` applies when the target
// gets a new entry; an existing one keeps its own state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = entryFor(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>(Entry{target, {}, paused}));
        entry = entries_.back().get();
        index_[target] = entry;
    }
    // With frames of 0.05 s, a 0.01 s delay added in the open frame spends that frame's update on
    // t = 0 and ends in the next. Added during update(), it skips the running pass, then takes
    // step(0) and step(0.05) in the next one and ends there too.
    bool sameFrame = frameOpen_ && !updating_;
    entry->slots.push_back(Slot{RefPtr<Action>(action), updating_ ? pass_ : 0, !sameFrame});
    ++entry->live;
    ++liveActions_;
    action->startWithTarget(target);
}

// The slot is emptied and the counts lowered before stop() runs, so a nested removal finds nothing
// here to drop twice. The local reference keeps the action alive through its own stop().
void ActionManager::dropAction(Entry& entry, size_t index, bool stopIt) {
    RefPtr<Action> action = std::move(entry.slots[index].action);
    entry.slots[index].action = nullptr;
    if (!action) return;
    --entry.live;
    --liveActions_;
    if (!stopIt)
        action->forgetTarget();
    else if (action->isStarted())
        action->stop();
}

void ActionManager::dropEntry(Entry& entry, bool stopThem) {
    // The size is read again on each turn: the entry is still indexed, so an action that a stop()
    // adds to this target lands in these slots and is dropped too.
    for (size_t i = 0; i < entry.slots.size(); ++i) dropAction(entry, i, stopThem);
    entry.dead = true;
    index_.erase(entry.target);
    if (!updating_) compact();
}

// Outside a pass an emptied entry goes at once; during one, compact() sweeps later.
void ActionManager::tidy(Entry& entry) {
    // update() walks the slots by index; erasing one during the pass would shift later actions
    // into places already visited.
    if (updating_) return;
    if (entry.live == 0) {
        entry.dead = true;
        index_.erase(entry.target);
        compact();
        return;
    }
    std::erase_if(entry.slots, [](const Slot& s) { return !s.action; });
}

void ActionManager::compact() {
    for (auto& entry : entries_) {
        // The target of a dead entry may have got a new entry in the same pass, and erasing index_
        // by target would unlink that one.
        if (entry->dead) continue;
        if (entry->live == 0) {
            entry->dead = true;
            index_.erase(entry->target);
            continue;
        }
        std::erase_if(entry->slots, [](const Slot& s) { return !s.action; });
    }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

// The entry is found through the action's own target. A part held inside a composite matches no
// slot, so it is left running.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = entryFor(action->target());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action.get() == action) {
            dropAction(*entry, i, true);
            tidy(*entry);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Entry* entry = entryFor(target)) dropEntry(*entry, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    // Drops the first match in the order added; others with the same tag stay.
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action && entry->slots[i].action->tag() == tag) {
            dropAction(*entry, i, true);
            tidy(*entry);
            return;
        }
}

void ActionManager::forgetTarget(Node* target) {
    if (Entry* entry = entryFor(target)) dropEntry(*entry, false);
}

void ActionManager::removeAllActions() {
    // Stopping an action can start others (a blink restoring visibility does not,
    // but a subclass might); repeat until nothing is left.
    while (!index_.empty()) {
        Entry* entry = index_.begin()->second;
        dropEntry(*entry, true);
    }
    if (!updating_) entries_.clear();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots)
        if (slot.action && slot.action->tag() == tag) return slot.action.get();
    return nullptr;
}

size_t ActionManager::runningActionCount(const Node* target) const {
    Entry* entry = entryFor(target);
    return entry ? entry->live : 0;
}

size_t ActionManager::totalActionCount() const {
    return liveActions_;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // Passes count from 1, so a slot marked 0 is not mistaken for one added in this pass.
    ++pass_;
    // Entries added during the pass lie beyond `count` and wait for the next one. None are erased
    // before the closing compact(), so the indices hold.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->dead || entry->paused || entry->live == 0) continue;
        // Keeps the node, and with it `entry`, valid while its actions run.
        RefPtr<Node> keep(entry->target);
        for (size_t j = 0; j < entry->slots.size(); ++j) {
            if (entry->dead || entry->paused) break;
            if (entry->slots[j].pass == pass_) continue;
            RefPtr<Action> action = entry->slots[j].action;
            if (!action) continue;
            // step(0) uses up an interval's first tick at t = 0, so the step(dt) below counts in
            // full. An instant action runs here and is dropped before that second step.
            if (entry->slots[j].wholeFrame) {
                entry->slots[j].wholeFrame = false;
                action->step(0);
                if (entry->dead) break;
                if (entry->slots[j].action != action) continue;
                if (action->isDone()) {
                    dropAction(*entry, j, true);
                    continue;
                }
            }
            action->step(dt);
            if (entry->dead) break;
            // The step may have removed this very action (and a new one may sit elsewhere).
            if (entry->slots[j].action != action) continue;
            if (action->isDone()) dropAction(*entry, j, true);
        }
    }
    updating_ = false;
    // Actions added from here until beginFrame() count the whole of the next frame.
    frameOpen_ = false;
    compact();
}

}  // namespace engine
