// Test kit: an item-shop purchase put on the edit cursor by the shop card's own step, so
// that the edit panel's OK and cancel act on a real cursor object.
#pragma once

class Box;
class Game;

namespace testkit {

// The object of the item id, new and unpaid, lifted over cell (x, y) with its picture on
// the map layer (a chair's back too), the panel over it without its resell and storage
// buttons, the marker under it, and the shop in edit mode 2. Null, and nothing changed, for
// an id of no catalogue row.
Box* putPurchaseOnCursor(Game& game, int itemId, int x, int y);

}  // namespace testkit
