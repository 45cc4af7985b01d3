// The stages of Game::doNextEffect, carried as the action's datum, and the tags that mark
// what a node on the map layer gives when it is tapped.
#pragma once

enum EffectStage : int {
    kEffectFloatingAmountDone = 11,  // a rising amount has faded: the layer goes
};

// A guest whose face sprite carries this tag leaves with a gift that a tap collects.
inline constexpr int kGiftGuestTag = 20000;
