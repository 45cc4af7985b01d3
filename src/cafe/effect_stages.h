// The stages of Game::doNextEffect, carried as the action's datum, and the tags that mark
// what a node on the map layer gives when it is tapped.
#pragma once

enum EffectStage : int {
    kEffectDropHop = 0,              // a new drop's second hop
    kEffectDropWait = 1,             // the drop lies still a moment
    kEffectDropFlight = 2,           // it flies to its counter on the HUD
    kEffectDropLanded = 3,           // it has arrived: the HUD takes it up
    kEffectGlowDone = 4,             // a HUD glow has played
    kEffectFriendPickup = 6,         // a drop tapped in a friend's shop
    kEffectFriendDropHop = 7,        // a drop in a friend's shop waits for a tap after this hop
    kEffectFriendShopShown = 10,     // the loading picture of a friend's shop goes
    kEffectFloatingAmountDone = 11,  // a rising amount has faded: the layer goes
    kEffectHomeShopShown = 12,       // the loading picture goes once the own shop is back
};

// A guest whose face sprite carries this tag leaves with a gift that a tap collects.
inline constexpr int kGiftGuestTag = 20000;
