/*
 * Empties the fields of a shown shop but keeps the list objects, so the next shop can fill them
 * again. tearDownShop first drops the pointers to single objects and hides the popups, then
 * removes objects, floor and walls, and figures, and finally zeroes the entry states. Apart from
 * the reward drops, sprites leave through takeOffSprite, which accepts null and clears the field,
 * so running the teardown twice does no harm.
 */
#include "save/shop_teardown.h"

#include <initializer_list>

#include "app/game.h"
#include "engine/ui/sprite.h"

void takeOffSprite(engine::Sprite*& sprite, bool withChildren) {
    if (!sprite) return;
    // Must come before the removal from the parent, which may release the sprite itself.
    if (withChildren) sprite->removeAllChildren(true);
    sprite->removeFromParent(true);
    sprite = nullptr;
}

namespace {

void takeDownObjects(Game& game) {
    if (!game.boxes) return;
    for (Box* box : *game.boxes) {
        // A chair's back stands on the map layer, not on the chair.
        takeOffSprite(box->infoSprite);
        takeOffSprite(box->partTimerFrame, true);
        takeOffSprite(box->sprite, true);
    }
    game.boxes->removeAll();
}

void takeDownFloorAndWalls(Game& game) {
    // The arrays are walked whole, whatever the shop's size; unused places are null and pass
    // through.
    for (auto& column : game.floorSprites)
        for (engine::Sprite*& tile : column) takeOffSprite(tile);
    for (engine::Sprite*& piece : game.wallXSprites) takeOffSprite(piece);
    for (engine::Sprite*& piece : game.wallYSprites) takeOffSprite(piece);
    for (engine::Sprite*& door : game.doorSprites) takeOffSprite(door);
}

void takeDownFigures(Game& game) {
    if (game.guests) {
        for (Avatar* guest : *game.guests) takeOffSprite(guest->bodySprite, true);
        game.guests->removeAll();
    }
    if (game.servers) {
        for (Avatar* server : *game.servers) takeOffSprite(server->bodySprite);
        game.servers->removeAll();
    }
    if (game.chef) {
        // The walking body and the standing twin are separate children of the map layer, so each
        // has to be removed.
        takeOffSprite(game.chef->bodySprite);
        takeOffSprite(game.chef->chefSprite);
        game.chef = nullptr;
    }
    if (game.rewardDrops) {
        for (engine::Sprite* drop : *game.rewardDrops) drop->removeFromParent(true);
        game.rewardDrops->removeAll();
    }
}

// The entries stay in their lists; only their state is cleared, so one the next text does not name
// keeps nothing from the last shop.
void resetEntryStates(Game& game) {
    if (game.characters)
        for (Character* employee : *game.characters) employee->state = 0;
    if (game.foods)
        for (Food* food : *game.foods) food->masteryLevel = 0;
    if (game.achieves)
        for (Achieve* achieve : *game.achieves) achieve->state = 0;
}

}  // namespace

void tearDownShop(Game& game) {
    game.selectedBox = nullptr;
    game.editBox = nullptr;
    for (engine::Sprite* popup :
         {game.cookInfoView, game.badInfoView, game.counterInfoView, game.vendingInfoView})
        if (popup) popup->setVisible(false);
    takeDownObjects(game);
    takeDownFloorAndWalls(game);
    takeDownFigures(game);
    resetEntryStates(game);
}
