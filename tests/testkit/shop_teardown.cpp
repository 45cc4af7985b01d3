// Edit mode's and the rebuild's effect on the shop floor, by the game's own steps.
#include "testkit/shop_teardown.h"

#include "app/game.h"
#include "edit/edit_mode.h"
#include "save/shop_teardown.h"

namespace testkit {

void enterEditModeFigures(Game& game) {
    game.editMode = EditMode::moving;
    game.startEditMode();
}

void takeDownShop(Game& game) {
    tearDownShop(game);
    game.linkTableChair();
}

}  // namespace testkit
