// The base of everything in the scene tree: children in drawing order, geometry,
// opacity and colour, and the node's actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

class Action;
class Touch;

// A node's actions and timers run only while it is part of the running scene
// ("running", between onEnter and onExit). Those started on a node outside it wait,
// and go on from where they were once it is added to the running scene.
class Node : public Ref {
  public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    static RefPtr<Node> create();

    // The second construction step; subclasses that can fail override it.
    virtual bool init() { return true; }
    // A short lower-case name of the node's class for tree dumps ("node", "layer").
    virtual const char* kind() const { return "node"; }

    // --- children -----------------------------------------------------------
    // Children are kept in drawing order: by z, then in the order they were added
    // (or last reordered). The parent holds a reference to each child.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Removal with cleanup stops the child's actions and timers, and its children's.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Moves the child behind its siblings of the new z.
    void reorderChild(Node* child, int z);
    // The first child with the tag, or null.
    Node* childByTag(int tag) const;
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    bool isAncestorOf(const Node* node) const;

    int zOrder() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- geometry -----------------------------------------------------------
    // Positions are in points; with a content scale of 1 pixels are the same.
    Point position() const { return position_; }
    void setPosition(Point p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point positionInPixels() const;
    void setPositionInPixels(Point p);
    // The point of the content, as fractions of its size, that sits at the position.
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);
    Point anchorPointInPoints() const;
    float scale() const { return scaleX_; }  // the x scale when they differ
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    Size contentSizeInPixels() const;
    void setContentSizeInPixels(Size size);

    // Content rectangle in the parent's space.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // Between this node's space (origin at the content's bottom left) and the world
    // (the scene's space, which is the screen's, in points).
    Point convertToWorldSpace(Point nodePoint) const;
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // --- appearance ---------------------------------------------------------
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Own opacity; what is drawn is the displayed opacity, the own value scaled by
    // the parent's displayed opacity when the parent cascades it (nodes do by
    // default, colour layers do not), so fading a container fades its children.
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool on);
    // Colour works the same way, but does not cascade unless asked.
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color);
    Color3B displayedColor() const { return displayedColor_; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadesColor(bool on);

    // --- running, actions and timers ----------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node joins or leaves the running scene; overrides call up.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and all its children.
    virtual void cleanup();

    // Runs `action` on this node; returns it.
    Action* runAction(Action* action);
    template <typename A>
    A* runAction(const RefPtr<A>& action) {
        runAction(static_cast<Action*>(action.get()));
        return action.get();
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Calls a member function every `interval` seconds (0: every frame); the
    // first call is one interval from now. The object is this node.
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0) {
        T* self = static_cast<T*>(this);
        scheduleCallback(
            ScheduleKey::of(method), [self, method](float dt) { (self->*method)(dt); }, interval);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unscheduleCallback(ScheduleKey::of(method));
    }
    template <typename T>
    bool isScheduled(void (T::*method)(float)) const {
        return isCallbackScheduled(ScheduleKey::of(method));
    }
    void scheduleCallback(ScheduleKey key, std::function<void(float)> fn, float interval = 0);
    void unscheduleCallback(const ScheduleKey& key);
    bool isCallbackScheduled(const ScheduleKey& key) const;
    // Per-frame update() calls.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void unscheduleAll();

    // --- drawing ------------------------------------------------------------
    // Visits the visible tree in drawing order: children of negative z, this
    // node's draw(), then the rest.
    virtual void visit();
    virtual void draw() {}

  private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);
    void setParent(Node* parent);
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(Color3B parentColor);
    void markTransformDirty() { transformDirty_ = true; }

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int z_ = 0;
    int tag_ = kNoTag;

    Point position_;
    Point anchor_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = true;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeColor_ = false;

    bool running_ = false;
};

}  // namespace engine
