// Helpers for the screen layout tests: what a node shows, read the same way for sprites,
// buttons and bars, and where it stands among its siblings.
#pragma once

#include <ostream>
#include <string>

#include "engine/base/types.h"

namespace testkit {
class TempDir;
}

namespace engine {
class Node;

// Readable failure messages for positions and sizes.
inline void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}
}  // namespace engine

namespace cafe_test {

// The normal picture of a button, the picture of a bar or sprite; "" for other nodes.
std::string pictureOf(const engine::Node* node);
// The pressed picture of a button; "" without one.
std::string selectedPictureOf(const engine::Node* node);
// Index among its parent's children (drawing order), or -1.
int childIndex(const engine::Node* node);

// Every picture of the host's sample art list, at its size, so a layout can be measured
// the way the host shows it. False when the list cannot be read.
bool placeSampleArt(const testkit::TempDir& assets);
// The node's content box on the screen, through its own and its parents' positions,
// anchors and scales.
engine::Rect screenBox(const engine::Node* node);
// Whether the two boxes share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace cafe_test
