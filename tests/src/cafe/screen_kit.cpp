// Picture and tree helpers for the screen layout tests.
#include "screen_kit.h"

#include <filesystem>

#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace cafe_test {

void placePicture(const testkit::TempDir& assets, std::string_view path, int width, int height) {
    const std::string file = assets.file(path);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    if (path.ends_with(".jpg"))
        testkit::writeJpeg(file, width, height);
    else
        testkit::writePng(file, width, height);
}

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
