// The edit panel's test shop.
#include "src/edit/edit_panel_kit.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "app/game.h"
#include "engine/platform/random.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace edit_test {

namespace {

// Starts the played shop on scripted random numbers with its tick off, works the edit panel by
// button tags and touch points, and reads back what the game did. A press searches the panel's
// tree depth first for a menu item with the tag and hands it to the game's own callback. A test
// calls start first, then lifts an object or takes a purchase, then presses.
engine::MenuItem* buttonUnder(const engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->children()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item && item->tag() == tag) return item;
        if (engine::MenuItem* found = buttonUnder(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void EditPanelFixture::TearDown() {
    engine::Random::clearScript();
    ShopFixture::TearDown();
}

Game* EditPanelFixture::start(const std::string& extraRecords) {
    // Scripted before the shop starts, so draws made during start-up come from the script too.
    engine::Random::script(std::vector<long>(2000, 1));
    Game* g = startPlayedShop(extraRecords);
    if (g) g->unschedule(&Game::mainTimer);
    return g;
}

void EditPanelFixture::press(int button) {
    Game* g = game();
    engine::MenuItem* item = buttonUnder(g->editPanel, button);
    ASSERT_NE(item, nullptr) << "button " << button;
    g->editCallback(item);
}

Box* EditPanelFixture::pickUp(engine::Point cell) {
    Game* g = game();
    Box* box = objectOn(g, cell);
    if (!box) return nullptr;
    g->editMode = 1;
    g->startEditModeFromTouchPoint(box->sprite->positionInPixels());
    // The touch may pick a different object at that point, so null also means that the wrong one
    // was lifted.
    return g->editBox.get() == box ? box : nullptr;
}

void EditPanelFixture::dragTo(int x, int y) {
    Game* g = game();
    g->editX = x;
    g->editY = y;
    // Set by hand, with no check of the cell, so the caller must choose one that suits the object.
    g->isEditPlaceable = true;
}

std::vector<std::string> EditPanelFixture::cashHistory() const {
    std::vector<std::string> records;
    for (const JavaCall& call : java.calls())
        if (call.method == "cashHistory") records.push_back(call.argument);
    return records;
}

long EditPanelFixture::saves() const {
    const std::vector<std::string> methods = java.methods();
    return std::count(methods.begin(), methods.end(), "setData");
}

Box* objectOn(const Game* g, engine::Point cell) {
    if (!g->boxes) return nullptr;
    for (Box* box : *g->boxes)
        if (box->cell == cell) return box;
    return nullptr;
}

std::string itemPicture(const Game* g, const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite) return "";
    const std::string& file = sprite->textureFile();
    const std::string prefix = g->writeablePath + "/";
    // With the folder "/w", "/w/item/a.png" gives "item/a.png"; a path outside the folder comes
    // back whole.
    return file.rfind(prefix, 0) == 0 ? file.substr(prefix.size()) : file;
}

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

}  // namespace edit_test
