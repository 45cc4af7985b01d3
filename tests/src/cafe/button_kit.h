// The popups' buttons as a finger reaches them: found under the popup by their tag.
#pragma once

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

namespace cafe_test {

// The first button with this tag anywhere under the node, or null.
engine::MenuItem* itemTagged(engine::Node* node, int tag);
// Whether the node exists and shows.
bool shown(const engine::Node* node);

}  // namespace cafe_test
