// Buttons of a menu. An item calls its callback, with itself as the sender, when
// a tap on it ends; a disabled or hidden item takes no taps.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem();
    const char* kind() const override { return "item"; }

    // `method` may take the item as any of its bases (Ref*, Node*, MenuItem*). The
    // target is not retained: it is the layer that owns the menu.
    template <typename T, typename S>
    requires std::is_base_of_v<S, MenuItem>
    void setTarget(T* target, void (T::*method)(S*)) {
        if (!target || !method) {
            callback_ = nullptr;
            return;
        }
        callback_ = [target, method](MenuItem* sender) { (target->*method)(sender); };
    }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // Shown pressed; set by the menu while a finger is on the item, or by code.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    // Calls the callback when enabled.
    void activate();
    // Whether a world point (a touch location) lies on the item's content, through
    // every parent's position, anchor, scale and rotation.
    bool containsWorldPoint(Point world) const;

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item drawn with a picture per state: normal, selected (pressed) and disabled.
// Missing selected or disabled pictures fall back to the normal one.
class MenuItemImage : public MenuItem {
  public:
    MenuItemImage() = default;
    // Empty paths mean no picture for that state.
    static RefPtr<MenuItemImage> create(std::string_view normal, std::string_view selected = "",
                                        std::string_view disabled = "");
    template <typename T, typename S>
    static RefPtr<MenuItemImage> create(std::string_view normal, std::string_view selected,
                                        T* target, void (T::*method)(S*)) {
        auto item = create(normal, selected, "");
        item->setTarget(target, method);
        return item;
    }
    template <typename T, typename S>
    static RefPtr<MenuItemImage> create(std::string_view normal, std::string_view selected,
                                        std::string_view disabled, T* target,
                                        void (T::*method)(S*)) {
        auto item = create(normal, selected, disabled);
        item->setTarget(target, method);
        return item;
    }
    static RefPtr<MenuItemImage> createWithSprites(Sprite* normal, Sprite* selected = nullptr,
                                                   Sprite* disabled = nullptr);

    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    Sprite* disabledImage() const { return disabled_.get(); }
    // The item's size follows its normal picture.
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    // The picture its state shows now.
    Sprite* displayedImage() const;

    // Opacity and colour reach the pictures, so a fade-in fades the button.
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

  private:
    void adopt(Sprite* image);

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> selected_;
    RefPtr<Sprite> disabled_;
};

}  // namespace engine
