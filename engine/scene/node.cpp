// The scene-tree node. Children are kept sorted on insertion, so drawing and the
// menu's item order never need a sort pass.
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/action.h"
#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Keeps the scene tree and passes state down it. addChild takes a reference, sorts the child in,
// hands it the parent's opacity and colour, then enters it if the parent runs; detachChild undoes
// this through exit, optional cleanup and release. Geometry setters only mark the cached transform
// dirty, and nodeToParentTransform rebuilds it on the next request. Actions and timers live in the
// Director's managers, keyed by node, where onEnter and onExit resume and pause them. Handlers may
// change the child list, so the enter, exit and cleanup walks use copies that hold references.
const ScheduleKey& updateKey() {
    // One shared key lets unscheduleUpdate find what scheduleUpdate registered; its leading
    // control byte cannot occur in a C++ identifier.
    static const ScheduleKey key("\x01update");
    return key;
}

uint8_t scaleByte(uint8_t value, uint8_t by) {
    // Adding 127 rounds to nearest: 200 by 200 gives 40127 / 255 = 157, where plain division gives
    // 156. A factor of 255 returns the value unchanged.
    return static_cast<uint8_t>((static_cast<unsigned>(value) * by + 127) / 255);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    Director& director = Director::shared();
    // Both managers refer to this node by its address, so they must drop it before it is gone.
    director.actionManager().forgetTarget(this);
    director.scheduler().unscheduleAll(this);
    for (Node* child : children_) {
        // A child may outlive this node through another reference, so its parent pointer must not
        // dangle.
        child->parent_ = nullptr;
        child->release();
    }
}

RefPtr<Node> Node::create() {
    return makeRef<Node>();
}

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    if (child->parent_) {
        log("a %s already has a parent; not added", child->kind());
        return;
    }
    // The child has no parent here, so a cycle can only form if it is this node or the root of
    // this node's tree. Without the check, walks up the tree would not end.
    if (child == this || child->isAncestorOf(this)) {
        log("a %s cannot be its own descendant; not added", child->kind());
        return;
    }
    // The child vector holds plain pointers, so this retain is the parent's ownership; detachChild
    // or the destructor releases it.
    child->retain();
    child->tag_ = tag;
    insertChild(child, z);
    child->parent_ = this;
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B());
    // Last, because an onEnter override may already use the parent, the place in the list and the
    // displayed values.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    // upper_bound finds the first sibling with a greater z: adding z 0 to 0, 0, 1 gives index 2,
    // behind its equals.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const Node* n) { return value < n->z_; });
    children_.insert(at, child);
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

// Works from the back, so no remaining child has to shift, and re-reads the list each time in case
// a handler changed it.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // Kept alive through its exit and clean-up, which may run game code.
    RefPtr<Node> child(children_[index]);
    // Exit comes before cleanup, so exit handlers still find the parent link and the node's
    // actions in place.
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The index may be stale by now, as onExit or cleanup can change the list.
    auto it = std::find(children_.begin(), children_.end(), child.get());
    if (it == children_.end()) return;  // the exit handler already took it out
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Moves only the pointer: the reference, parent and running state stay, and no exit or enter
    // runs.
    children_.erase(it);
    insertChild(child, z);
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// --- geometry -----------------------------------------------------------------

void Node::setPosition(Point p) {
    position_ = p;
    markTransformDirty();
}

Point Node::positionInPixels() const {
    return position_ * Director::shared().contentScaleFactor();
}

void Node::setPositionInPixels(Point p) {
    setPosition(p * (1 / Director::shared().contentScaleFactor()));
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

Point Node::anchorPointInPoints() const {
    return Point(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

Size Node::contentSizeInPixels() const {
    float s = Director::shared().contentScaleFactor();
    return Size(contentSize_.width * s, contentSize_.height * s);
}

void Node::setContentSizeInPixels(Size size) {
    float s = Director::shared().contentScaleFactor();
    setContentSize(Size(size.width / s, size.height / s));
}

AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Content point p goes to position + R * S * (p - anchor); R turns clockwise.
    float radians = rotation_ * std::numbers::pi_v<float> / 180;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    AffineTransform t;
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    Point anchor = anchorPointInPoints();
    // Shifts the result so that the anchor lands on the position. For size 40 x 32, scale 1,
    // anchor (0.5, 0.5), rotation 90 and position (100, 50): a = 0, b = -1, c = 1, d = 0, so tx =
    // 100 - 16 = 84 and ty = 50 + 20 = 70.
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point Node::convertToWorldSpace(Point nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpace(Point worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->location()) : Point();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance ---------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // 255 leaves the own value as it is, for a root or under a parent that does not cascade. An
    // own 200 under a displayed 128 gives 100.
    uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = scaleByte(opacity_, parentOpacity);
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadesOpacity(bool on) {
    cascadeOpacity_ = on;
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(Color3B color) {
    color_ = color;
    Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ =
        Color3B(scaleByte(color_.r, parentColor.r), scaleByte(color_.g, parentColor.g),
                scaleByte(color_.b, parentColor.b));
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setCascadesColor(bool on) {
    cascadeColor_ = on;
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

// --- running, actions and timers ------------------------------------------------

void Node::onEnter() {
    // Set first, so a child added by a handler during this call is entered by addChild; the loop
    // skips children already running.
    running_ = true;
    Director& director = Director::shared();
    director.scheduler().resumeTarget(this);
    director.actionManager().resumeTarget(this);
    // The copies keep the children alive and the loop valid while their handlers add or remove
    // siblings; the parent test skips those taken out.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    Director& director = Director::shared();
    director.scheduler().pauseTarget(this);
    director.actionManager().pauseTarget(this);
    running_ = false;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node outside the running scene the action is added paused, and onEnter resumes it.
    Director::shared().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::shared().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::shared().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::shared().actionManager().removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return Director::shared().actionManager().actionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
    return Director::shared().actionManager().runningActionCount(this);
}

void Node::scheduleCallback(ScheduleKey key, std::function<void(float)> fn, float interval) {
    Director::shared().scheduler().schedule(this, std::move(key), std::move(fn), interval,
                                            !running_);
}

void Node::unscheduleCallback(const ScheduleKey& key) {
    Director::shared().scheduler().unschedule(this, key);
}

bool Node::isCallbackScheduled(const ScheduleKey& key) const {
    return Director::shared().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The lambda keeps a plain `this`; the destructor's unscheduleAll keeps it from being called
    // after the node is gone. update is virtual, so an override is reached.
    scheduleCallback(
        updateKey(), [this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() {
    unscheduleCallback(updateKey());
}

void Node::unscheduleAll() {
    Director::shared().scheduler().unscheduleAll(this);
}

// --- drawing ------------------------------------------------------------------

void Node::visit() {
    if (!visible_) return;
    size_t i = 0;
    // The list is sorted by z, so one index serves both loops: with z -1, 0 and 2, the first child
    // is drawn under this node and the other two over it.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit();
    draw();
    for (; i < children_.size(); ++i) children_[i]->visit();
}

}  // namespace engine
