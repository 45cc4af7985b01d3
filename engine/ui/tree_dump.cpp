// Walks a tree the way Node::visit draws it and describes each node.
#include "engine/ui/tree_dump.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace {

// A sheet frame names the picture better than the sheet's texture does.
std::string pictureOf(const Sprite* sprite) {
    if (sprite == nullptr) return "";
    // Also covers a frame that was asked for by name but is not loaded: the sprite keeps that
    // name, so the dump tells which picture is missing.
    if (!sprite->frameName().empty()) return sprite->frameName();
    return sprite->textureFile();
}

std::string imageOf(const Node& node) {
    // A bar holds a sprite without being one, so the Sprite cast below would miss it. A bar
    // without a sprite passes null, which pictureOf turns into an empty text.
    if (auto* bar = dynamic_cast<const ProgressTimer*>(&node)) return pictureOf(bar->sprite());
    if (auto* button = dynamic_cast<const MenuItemImage*>(&node)) {
        return pictureOf(button->displayedImage());
    }
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) return pictureOf(sprite);
    return "";
}

std::string describe(const Node& node, int depth) {
    // The anchor is given in the node's own space, then converted: a 100 x 40 node anchored at its
    // centre passes (50, 20).
    Point p = node.convertToWorldSpace(node.anchorPointInPoints());
    std::string line = std::to_string(depth) + " " + node.kind() +
                       " z=" + std::to_string(node.zOrder()) +
                       " tag=" + std::to_string(node.tag()) + " x=" + formatDumpNumber(p.x) +
                       " y=" + formatDumpNumber(p.y) + " visible=" + (node.isVisible() ? "1" : "0");
    std::string image = imageOf(node);
    if (!image.empty()) line += " image=\"" + escapeDumpText(image) + "\"";
    if (auto* label = dynamic_cast<const Label*>(&node)) {
        // This call is virtual, so an empty text field reports its placeholder, as the player sees
        // it.
        const std::string& text = label->displayedText();
        if (!text.empty()) line += " text=\"" + escapeDumpText(text) + "\"";
    }
    return line;
}

// Children below zero come before their parent and the rest after it: with children at z -1, 0 and
// 2 the lines are -1, parent, 0, 2. This relies on children() being sorted by z-order, since the
// first loop stops at the first child that is not negative. A child's line can precede its
// parent's, so the depth is needed to read the nesting.
void walk(const Node& node, int depth, std::vector<std::string>& lines) {
    const std::vector<Node*>& children = node.children();
    size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) {
        walk(*children[i], depth + 1, lines);
    }
    lines.push_back(describe(node, depth));
    for (; i < children.size(); ++i) walk(*children[i], depth + 1, lines);
}

}  // namespace

std::vector<std::string> dumpTree(const Node& root) {
    std::vector<std::string> lines;
    walk(root, 0, lines);
    return lines;
}

std::string formatDumpNumber(double value) {
    double rounded = std::round(value * 100) / 100;
    // -0.001 rounds to negative zero, which compares equal to 0 and is replaced by the positive
    // one.
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    // The two fixed decimals guarantee a point, where the stripping of zeros stops: 480 goes from
    // "480.00" to "480." to "480", keeping its own zero, and 12.5 from "12.50" to "12.5".
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The backslash is escaped as well, so a real line break (\n) stays distinct from a typed
// backslash and n (\\n). Other bytes pass unchanged, which keeps UTF-8 text whole.
std::string escapeDumpText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace engine
