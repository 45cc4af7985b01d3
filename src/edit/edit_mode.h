// What Game::editMode holds: whether the shop is being rearranged, and where the object on
// the edit cursor came from. The values are saved nowhere; they only steer the touches, the
// tick and the edit panel.
#pragma once

// Scoped by name but plain ints underneath, so Game::editMode stays the int the touch
// handlers and the tick compare.
struct EditMode {
    enum Value : int {
        off = 0,
        moving = 1,              // a placed object, or nothing yet, is being moved
        placingPurchase = 2,     // an item-shop purchase is on the cursor, unpaid until OK
        placingFromStorage = 3,  // an object taken out of storage is on the cursor
    };
};
