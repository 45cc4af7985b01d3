// Menu touch handling. The dispatcher serves menus of one priority in the order
// they registered, not by what the player sees on top, so a menu steps aside when
// a menu drawn above it would take the same touch.
#include "engine/ui/menu.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/input/touch.h"

namespace engine {

namespace {

// Running menus, for the on-top check between menus of one priority.
std::vector<Menu*>& runningMenus() {
    static std::vector<Menu*> menus;
    return menus;
}

std::vector<const Node*> pathFromRoot(const Node* node) {
    std::vector<const Node*> path;
    for (; node; node = node->parent()) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

// Position of `child` among its parent's children, which are kept in drawing order.
size_t drawIndex(const Node* child) {
    const auto& siblings = child->parent()->children();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), child) -
                               siblings.begin());
}

}  // namespace

bool drawnAbove(const Node* a, const Node* b) {
    if (!a || !b || a == b) return false;
    std::vector<const Node*> pa = pathFromRoot(a);
    std::vector<const Node*> pb = pathFromRoot(b);
    if (pa.front() != pb.front()) return false;
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    // A node draws its negative-z children before itself and the rest after.
    if (i == pb.size()) return pa[i]->zOrder() >= 0;  // b is an ancestor of a
    if (i == pa.size()) return pb[i]->zOrder() < 0;   // a is an ancestor of b
    return drawIndex(pa[i]) > drawIndex(pb[i]);
}

Menu::Menu() {
    setAnchorPoint(Point(0, 0));
}

Menu::~Menu() {
    Director::shared().touchDispatcher().removeHandler(this);
    std::erase(runningMenus(), this);
}

RefPtr<Menu> Menu::create() {
    return makeRef<Menu>();
}

RefPtr<Menu> Menu::create(std::initializer_list<MenuItem*> items) {
    auto menu = makeRef<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (isRunning()) Director::shared().touchDispatcher().addTargetedHandler(this, priority);
}

void Menu::onEnter() {
    Node::onEnter();
    Director::shared().touchDispatcher().addTargetedHandler(this, touchPriority_);
    runningMenus().push_back(this);
}

void Menu::onExit() {
    Director::shared().touchDispatcher().removeHandler(this);
    std::erase(runningMenus(), this);
    endTracking();
    Node::onExit();
}

void Menu::cleanup() {
    endTracking();
    Node::cleanup();
}

bool Menu::isShownOnScreen() const {
    if (!isRunning()) return false;
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    if (!touch || !isShownOnScreen()) return nullptr;
    const auto& items = children();
    // The last child is drawn on top, so it is asked first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(touch->location())) return item;
    }
    return nullptr;
}

bool Menu::wouldClaim(const Touch* touch) const {
    return !tracking_ && itemForTouch(touch) != nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!wouldClaim(touch)) return false;
    for (const Menu* other : runningMenus()) {
        if (other == this || other->touchPriority_ != touchPriority_) continue;
        if (drawnAbove(other, this) && other->wouldClaim(touch)) return false;
    }
    tracking_ = true;
    trackedTouch_ = touch->id();
    select(itemForTouch(touch));
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->id() != trackedTouch_) return;
    MenuItem* item = itemForTouch(touch);
    if (item != selectedItem_.get()) select(item);
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->id() != trackedTouch_) return;
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item = selectedItem_;
    endTracking();
    // An item taken out of the menu while held no longer answers.
    if (item && item->parent() == this) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->id() != trackedTouch_) return;
    endTracking();
}

void Menu::select(MenuItem* item) {
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = RefPtr<MenuItem>(item);
    if (item) item->setSelected(true);
}

void Menu::endTracking() {
    select(nullptr);
    tracking_ = false;
}

}  // namespace engine
