// The parts of the item trade's popups; each popup's root is a Game field of its own. The
// nodes belong to the Game layer's tree; null while the popup is not built.
#pragma once

namespace engine {
class Label;
class Layer;
class MenuItemImage;
}  // namespace engine

// The item shop (root Game::shopView).
struct ShopViewParts {
    engine::Label* shopCoinLabel = nullptr;
    engine::Label* shopCashLabel = nullptr;
};

// The storage (root Game::storageView).
struct StorageViewParts {
    engine::MenuItemImage* leftArrow = nullptr;    // tag 1
    engine::MenuItemImage* rightArrow = nullptr;   // tag 2
    engine::MenuItemImage* storedTab = nullptr;    // tag 3
    engine::MenuItemImage* presentsTab = nullptr;  // tag 4
    engine::Label* storageCoinLabel = nullptr;
    engine::Label* storageCashLabel = nullptr;
};

// Where the piece on the edit cursor in edit mode 3 came from, so that a cancel gives it
// back to the very entry: the list (0 stored, 1 presents), the entry's place, and whether
// taking the piece out removed the entry.
struct StorageTakeOut {
    int list = -1;  // none taken out
    int index = 0;
    int itemId = 0;
    int source = 0;
    bool removed = false;
};

// The edit panel (root Game::editPanel) over the picked object, built once while the shop
// loads; edit mode hides the buttons an object does not take.
struct EditPanelParts {
    engine::MenuItemImage* rotateButton = nullptr;
    engine::MenuItemImage* storeButton = nullptr;
    engine::MenuItemImage* resellButton = nullptr;
};
