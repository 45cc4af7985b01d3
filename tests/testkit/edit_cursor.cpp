// A purchase on the edit cursor, put there by the shop card's own step.
#include "testkit/edit_cursor.h"

#include "app/game.h"
#include "edit/item_shop.h"

namespace testkit {

Box* putPurchaseOnCursor(Game& game, int itemId, int x, int y) {
    if (!placeNew(game, itemId, x, y)) return nullptr;
    return game.editBox.get();
}

}  // namespace testkit
