// The parts of the item trade's popups; each popup's root is a Game field of its own. The
// nodes belong to the Game layer's tree; null while the popup is not built.
#pragma once

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

// The item shop (root Game::shopView).
struct ShopViewParts {
    engine::Label* shopCoinLabel = nullptr;
    engine::Label* shopCashLabel = nullptr;
};

// The storage (root Game::storageView).
struct StorageViewParts {
    engine::Label* storageCoinLabel = nullptr;
    engine::Label* storageCashLabel = nullptr;
};

// The edit panel (root Game::editPanel) over the picked object, built once while the shop
// loads; edit mode hides the buttons an object does not take.
struct EditPanelParts {
    engine::MenuItemImage* rotateButton = nullptr;
    engine::MenuItemImage* storeButton = nullptr;
    engine::MenuItemImage* resellButton = nullptr;
};
