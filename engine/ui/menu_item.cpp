// Menu items and their pictures.
#include "engine/ui/menu_item.h"

namespace engine {

// Turns a tap into a callback and chooses the picture for the item's state. The hit test and the
// callback are separate steps, called in turn by the menu that tracks the touch. An image item
// holds up to three sprites and passes its own opacity and colour on to them.
MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may tear down the popup holding this item.
    RefPtr<MenuItem> keep(this);
    // Running a copy lets the callback replace or clear callback_ without destroying the function
    // being executed.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Point world) const {
    // Shrunk to nothing, by itself or a parent, it has no area to be tapped on.
    AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    // Testing in the item's own space keeps the rectangle upright under rotation. At scale 2, a
    // point 150 units right of the left edge becomes local x 75, inside a 100-wide item.
    Point local = toWorld.inverted().apply(world);
    Size size = contentSize();
    return Rect(0, 0, size.width, size.height).contains(local);
}

RefPtr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                            std::string_view disabled) {
    auto item = makeRef<MenuItemImage>();
    item->setNormalImage(Sprite::create(normal).get());
    if (!selected.empty()) item->setSelectedImage(Sprite::create(selected).get());
    if (!disabled.empty()) item->setDisabledImage(Sprite::create(disabled).get());
    return item;
}

RefPtr<MenuItemImage> MenuItemImage::createWithSprites(Sprite* normal, Sprite* selected,
                                                       Sprite* disabled) {
    auto item = makeRef<MenuItemImage>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemImage::adopt(Sprite* image) {
    if (!image) return;
    // The pictures fill the item from its bottom-left corner.
    image->setAnchorPoint(Point(0, 0));
    image->setPosition(Point(0, 0));
    // The item's setters reach only sprites already held, so one set later must take the current
    // values here.
    image->setOpacity(opacity());
    image->setColor(color());
}

void MenuItemImage::setNormalImage(Sprite* image) {
    adopt(image);
    normal_ = RefPtr<Sprite>(image);
    // Only the normal picture sets the size, and so the tap area; null empties it.
    setContentSize(image ? image->contentSize() : Size());
}

void MenuItemImage::setSelectedImage(Sprite* image) {
    adopt(image);
    selected_ = RefPtr<Sprite>(image);
}

void MenuItemImage::setDisabledImage(Sprite* image) {
    adopt(image);
    disabled_ = RefPtr<Sprite>(image);
}

Sprite* MenuItemImage::displayedImage() const {
    // Disabled wins over selected, but a disabled item without its own picture still shows the
    // selected one while selected.
    if (!isEnabled() && disabled_) return disabled_.get();
    if (isSelected() && selected_) return selected_.get();
    return normal_.get();
}

void MenuItemImage::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Sprite* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setOpacity(opacity);
}

void MenuItemImage::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Sprite* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setColor(color);
}

}  // namespace engine
