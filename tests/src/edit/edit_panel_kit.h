// The shop the edit panel's tests play in: the played shop with no guest ever coming in,
// the tick stopped, and the panel's buttons pressed as a finger would press them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "src/cafe/chain_kit.h"
#include "testkit/shop_fixture.h"

class Box;
class Game;

namespace edit_test {

// The panel's buttons by tag.
enum Button : int { kRotate = 1, kOk = 2, kStore = 3, kResell = 4, kCancel = 5 };

class EditPanelFixture : public testkit::ShopFixture {
  protected:
    void TearDown() override;

    // The played shop with these records added, its tick stopped.
    Game* start(const std::string& extraRecords = "");
    // The panel's button with the tag, pressed.
    void press(int button);
    // The placed object on the cell, lifted onto the panel as a touch lifts it.
    Box* pickUp(engine::Point cell);
    // Where a drag would have left the edited object: its cursor cell, placeable.
    void dragTo(int x, int y);

    // The records handed to Java's Topaz history and the saves, in order.
    std::vector<std::string> cashHistory() const;
    long saves() const;

    cafe_test::HookRecorder hooks;
};

// The first placed object on the cell, or null.
Box* objectOn(const Game* g, engine::Point cell);
// A sprite's texture path below the writable folder ("item/…"), "" without one.
std::string itemPicture(const Game* g, const engine::Node* node);
bool shown(const engine::Node* node);

// Every node of the type below the node, at any depth, parents before their children.
template <typename T>
void collectUnder(const engine::Node* node, std::vector<T*>& found) {
    if (!node) return;
    for (engine::Node* child : node->children()) {
        if (auto* hit = dynamic_cast<T*>(child)) found.push_back(hit);
        collectUnder(child, found);
    }
}

template <typename T>
std::vector<T*> under(const engine::Node* node) {
    std::vector<T*> found;
    collectUnder(node, found);
    return found;
}

}  // namespace edit_test
