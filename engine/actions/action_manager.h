// Runs the actions of every node, once per frame, in the order they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` and keeps it until it is done or removed. The
    // target is not retained; a node removes its actions before it goes away.
    void addAction(Action* action, Node* target, bool paused);
    // Stops (Action::stop) and drops one action, or all of a target's.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    // Drops a target's actions without stopping them: for a node being destroyed.
    void forgetTarget(Node* target);
    void removeAllActions();

    Action* actionByTag(int tag, const Node* target) const;
    size_t runningActionCount(const Node* target) const;
    size_t totalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // The director opens each frame before it delivers input and runs the timers.
    // An action started in the open frame, before update(), begins at t = 0 in it;
    // one started between frames or during update() waits for the next update(),
    // which counts the whole frame for it. Either way an action's time starts in the
    // frame it was started in, and a 0.01 s delay ends one frame later.
    void beginFrame() { frameOpen_ = true; }
    // Steps every action by `dt`. The node that owns the action being stepped is
    // kept alive until its actions have run, so a call removing its node is safe.
    void update(float dt);

  private:
    struct Slot {
        RefPtr<Action> action;    // null once removed, until the entry is compacted
        uint64_t pass = 0;        // the pass it was added in, 0 when added between passes
        bool wholeFrame = false;  // its first step also counts the frame's time
    };
    struct Entry {
        Node* target;
        std::vector<Slot> slots;
        bool paused = false;
        bool dead = false;
        size_t live = 0;
    };

    Entry* entryFor(const Node* target) const;
    void dropAction(Entry& entry, size_t index, bool stopIt);
    void dropEntry(Entry& entry, bool stopThem);
    void tidy(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    size_t liveActions_ = 0;
    uint64_t pass_ = 0;
    bool updating_ = false;
    bool frameOpen_ = false;
};

}  // namespace engine
