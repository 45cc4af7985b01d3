// Picture and tree helpers for the screen layout tests.
#include "screen_kit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/image_files.h"
#include "testkit/temp_dir.h"

namespace cafe_test {

// The casts go from the most specific kind to the plainest, and the first match decides: a button
// or bar without its inner sprite answers "" and is not tried as the next kind. A null node fails
// all three casts and ends at the last line.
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
    // A node without a parent has no drawing order, so it gets -1 like a null node, and the parent
    // is not touched before this check.
    if (!node || !node->parent()) return -1;
    const auto& siblings = node->parent()->children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == node) return static_cast<int>(i);
    return -1;
}

namespace {

// Splits at the last dot, so "a/b.png" with "_on" becomes "a/b_on.png". The path must contain a
// dot, because substr throws when it is given npos.
std::string withSuffix(const std::string& path, const std::string& suffix) {
    const size_t dot = path.rfind('.');
    return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace

// Reads one picture per line as path, width, height, shape, colour and then options. The shape and
// colour must be present but are not used. The first bad row or failed placement ends the run with
// false, and the pictures placed before it stay.
bool placeSampleArt(const testkit::TempDir& assets) {
    std::ifstream list(TL_SOURCE_DIR "/assets/art/ui_art.txt");
    if (!list) return false;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string path, shape, colour, option;
        int width = 0, height = 0;
        // A blank line fails to give a path, and the test order keeps path[0] from being read in
        // that case.
        if (!(fields >> path) || path[0] == '#') continue;
        if (!(fields >> width >> height >> shape >> colour)) return false;
        bool pressed = false, small = false;
        // Options may come in either order, and unknown words are ignored.
        while (fields >> option) {
            pressed = pressed || option == "on";
            small = small || option == "small";
        }
        // The small set is drawn at half the size, rounded.
        const int smallWidth = static_cast<int>(std::lround(width * 0.5));
        // lround takes halves away from zero, so a height of 25 gives 13.
        const int smallHeight = static_cast<int>(std::lround(height * 0.5));
        bool placed = testkit::placePicture(assets, path, width, height);
        if (pressed)
            placed =
                placed && testkit::placePicture(assets, withSuffix(path, "_on"), width, height);
        if (small)
            placed = placed && testkit::placePicture(assets, withSuffix(path, "_320"), smallWidth,
                                                     smallHeight);
        // A row with both options needs this fourth picture too, with "_on" before "_320" in its
        // name.
        if (small && pressed)
            placed = placed && testkit::placePicture(assets, withSuffix(path, "_on_320"),
                                                     smallWidth, smallHeight);
        if (!placed) return false;
    }
    return true;
}

engine::Rect screenBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Point corners[4] = {
        {0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // Starting from the infinities lets the first corner set all four sides. All corners are taken
    // because a negative scale can swap left with right or bottom with top.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const engine::Point& corner : corners) {
        const engine::Point p = node->convertToWorldSpace(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

// The comparisons are strict, so boxes spanning 0 to 10 and 10 to 20 on one axis do not overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace cafe_test
