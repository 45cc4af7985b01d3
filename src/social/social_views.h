// The parts of the social screens' popups; each popup's root is a Game field of its own.
// Every node belongs to the Game layer's tree; null while not built.
#pragma once

namespace engine {
class Label;
class MenuItemImage;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The friend-visit loading picture (root Game::friendLoadingView, popup 12).
struct FriendLoadingViewParts {
    engine::Label* friendLoadingTipLabel = nullptr;
};

// The on-duty popup of a kiosk a friend works at (root Game::partTimeWorkView); the tick
// keeps its times and bar current.
struct PartTimeWorkViewParts {
    engine::Sprite* workerPicture = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* workedTimeLabel = nullptr;
    engine::Label* durationLabel = nullptr;
    engine::Label* percentLabel = nullptr;
    engine::Label* instantPriceLabel = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::MenuItemImage* instantButton = nullptr;
};

// The part-time offer shown to a visitor at a kiosk (root Game::partTimeRewardView): what the
// job pays.
struct PartTimeRewardViewParts {
    engine::Label* coinLabel = nullptr;
    engine::Label* expLabel = nullptr;
};

// The popup of a part-time job done at the player's kiosk (root Game::partTimeCompleteView):
// who worked, what the owner collects, and the collect button.
struct PartTimeCompleteViewParts {
    engine::Label* nameLabel = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* expLabel = nullptr;
    engine::MenuItemImage* collectButton = nullptr;
};

// A friend's request to work at one of the player's kiosks (root Game::partTimeApplyView):
// who asks, the request, and what the kiosk's round pays the owner.
struct PartTimeApplyViewParts {
    engine::Sprite* applicantPicture = nullptr;
    engine::Label* requestLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* expLabel = nullptr;
};

// The steal and restore offers of a friend's shop and the answers to them (root
// Game::socialPopupView): a character, the message, the buttons by mode, and the amount won.
struct SocialPopupViewParts {
    engine::Sprite* character = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::MenuItemImage* noButton = nullptr;
    engine::MenuItemImage* yesButton = nullptr;
    engine::MenuItemImage* okButton = nullptr;
    engine::Sprite* coinIcon = nullptr;  // also the gift's picture
    engine::Label* coinLabel = nullptr;
};
