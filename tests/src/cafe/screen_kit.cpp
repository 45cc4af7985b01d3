// Picture and tree helpers for the screen layout tests.
#include "screen_kit.h"

#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace cafe_test {

std::string pictureOf(const engine::Node* node) {
    if (auto* button = dynamic_cast<const engine::MenuItemImage*>(node))
        return button->normalImage() ? button->normalImage()->textureFile() : "";
    if (auto* bar = dynamic_cast<const engine::ProgressTimer*>(node))
        return bar->sprite() ? bar->sprite()->textureFile() : "";
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->textureFile();
    return "";
}

std::string selectedPictureOf(const engine::Node* node) {
    auto* button = dynamic_cast<const engine::MenuItemImage*>(node);
    if (!button || !button->selectedImage()) return "";
    return button->selectedImage()->textureFile();
}

int childIndex(const engine::Node* node) {
    if (!node || !node->parent()) return -1;
    const auto& siblings = node->parent()->children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == node) return static_cast<int>(i);
    return -1;
}

}  // namespace cafe_test
