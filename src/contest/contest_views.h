// The parts of the contest's popups; each popup's root is a Game field of its own. Popups
// built on demand, torn down by removePopup; every node belongs to the Game layer's tree and
// is null while not built.
#pragma once

namespace engine {
class Label;
class MenuItemImage;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The mixing mini-game (root Game::playContestGameView, popup 1).
struct PlayContestGameViewParts {
    engine::Sprite* mixAnimation = nullptr;
    engine::Sprite* twinkle = nullptr;  // animated
    engine::ProgressTimer* gauge = nullptr;
    engine::Sprite* timeDigits[4] = {};  // seconds, then tenths
};

// The wall clock's last digits as the mixing round and the promotion test read them once a
// frame, and the tenths toward the next tap-rate check.
struct MixClock {
    int clockSecond = 0;  // the second's last digit
    int lastClockSecond = 0;
    int clockTenth = 0;
    int lastClockTenth = 0;
    int tenthsSinceCheck = 0;
};

// The win popup with the gift box (root Game::contestResultView, popup 4).
struct ContestResultViewParts {
    // Animated.
    engine::Sprite* giftBox = nullptr;
    engine::Sprite* backLight = nullptr;
    engine::Sprite* twinkle = nullptr;
    engine::Sprite* prizeList = nullptr;
    engine::MenuItemImage* openButton = nullptr;
    engine::MenuItemImage* closeButton = nullptr;  // disabled until the box is open
};

// The promotion test (root Game::promotionView, popup 10).
struct PromotionViewParts {
    engine::Sprite* promotionCooks[3] = {};  // animated
    engine::Sprite* timeDigits[4] = {};      // seconds, then tenths
};

// The contest list (root Game::contestView, popup 13).
struct ContestViewParts {
    engine::ProgressTimer* heartBar = nullptr;
    engine::Label* heartLabel = nullptr;
    engine::Label* contestCoinLabel = nullptr;
    engine::Node* contentLayer = nullptr;  // holds what the cards show over the buttons
    engine::Label* standbyLabels[4] = {};
    engine::MenuItemImage* contestButtons[4] = {};  // tags 2 to 5
};
