// Finding a popup's buttons by their tag.
#include "button_kit.h"

#include "engine/scene/node.h"
#include "engine/ui/menu_item.h"

namespace cafe_test {

// Searches depth first: each child is checked before its own subtree, and that subtree before the
// next sibling. With a repeated tag, a button nested in an earlier child therefore wins over a
// later direct child.
engine::MenuItem* itemTagged(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->children()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child); item && item->tag() == tag)
            return item;
        if (engine::MenuItem* found = itemTagged(child, tag)) return found;
    }
    return nullptr;
}

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

}  // namespace cafe_test
