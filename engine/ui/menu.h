// A node holding menu items, which takes the taps on them. Menus are targeted
// touch handlers: lower priorities are asked first (-130 beats the default), and
// among menus of one priority the one drawn on top. The menu that claims a touch
// swallows it, so neither lower menus nor the layers see it.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/ui/menu_item.h"

namespace engine {

class Menu : public Node, public TargetedTouchHandler {
  public:
    Menu();
    ~Menu() override;
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(std::initializer_list<MenuItem*> items);
    const char* kind() const override { return "menu"; }

    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);

    // The enabled, visible item under a touch that this menu would take, or null:
    // the menu must be running and shown, with every parent shown.
    MenuItem* itemForTouch(const Touch* touch) const;
    // The item held down by the touch this menu is tracking.
    MenuItem* selectedItem() const { return selectedItem_.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

  private:
    bool isShownOnScreen() const;
    bool wouldClaim(const Touch* touch) const;
    void select(MenuItem* item);
    void endTracking();

    int touchPriority_ = kMenuHandlerPriority;
    bool tracking_ = false;
    int trackedTouch_ = 0;
    RefPtr<MenuItem> selectedItem_;
};

// Whether `a` is drawn after (on top of) `b`; false for nodes of different trees.
bool drawnAbove(const Node* a, const Node* b);

}  // namespace engine
