// The parts of the social screens' popups; each popup's root is a Game field of its own.
// Every node belongs to the Game layer's tree; null while not built.
#pragma once

namespace engine {
class Label;
}  // namespace engine

// The friend-visit loading picture (root Game::friendLoadingView, popup 12).
struct FriendLoadingViewParts {
    engine::Label* friendLoadingTipLabel = nullptr;
};
