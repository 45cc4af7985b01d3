// The parts of the application shell's popups; each popup's root is a Game field of its own.
#pragma once

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

// The shared alert popup (root Game::alertView). Every node belongs to the Game layer's tree.
struct AlertViewParts {
    engine::MenuItemImage* okButton = nullptr;  // tag = alert code
    engine::Label* titleLabel = nullptr;
    engine::Label* messageLabel = nullptr;
};

// The shared confirm popup (root Game::confirmView); its Cancel item is kept in no field.
struct ConfirmViewParts {
    engine::MenuItemImage* confirmOkButton = nullptr;  // tag = confirm code; Cancel is 0
    engine::Label* confirmTitleLabel = nullptr;
    engine::Label* confirmMessageLabel = nullptr;
};
