// Edit mode's and the rebuild's effect on the shop floor, done the way those steps describe.
#include "testkit/shop_teardown.h"

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"
#include "save/shop_teardown.h"

namespace testkit {

namespace {

void takeOffGuests(Game& game) {
    if (!game.guests) return;
    for (Avatar* guest : *game.guests) takeOffSprite(guest->bodySprite, true);
    game.guests->removeAll();
}

}  // namespace

void enterEditModeFigures(Game& game) {
    game.editMode = 1;
    takeOffGuests(game);
    if (game.servers) {
        for (Avatar* server : *game.servers) {
            server->todo.removeAll();
            server->path.clear();
            server->step = 0;
            server->isWalking = false;
            server->target.reset();
            server->cell = game.bestServerLocationFind();
            // With an empty queue the server is rebuilt standing, its tray hidden.
            game.doServerNextTodo(server->bodySprite, server);
        }
    }
    if (game.boxes) {
        for (Box* box : *game.boxes)
            if (box->kind == kBoxTable || box->kind == kBoxChair) box->state = 0;
    }
}

void takeDownShop(Game& game) {
    tearDownShop(game);
    game.linkTableChair();
}

}  // namespace testkit
