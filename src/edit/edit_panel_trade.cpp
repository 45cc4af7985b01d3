// The edit panel's put-in-storage and resell buttons. Storing is done at once unless the
// object still holds food, which the player must agree to throw away; a resale is always
// asked first. The confirm popup settles both questions.
#include <optional>
#include <string>

#include "app/game.h"
#include "cafe/grid.h"
#include "cafe/hook_calls.h"
#include "data/item_id.h"
#include "data/states.h"
#include "edit/edit_panel.h"
#include "edit/trade_rows.h"
#include "engine/ui/sprite.h"

namespace {

// The object waiting for the answer stands on the cursor cell as a machine would.
constexpr int kSetDownDrop = 70;

// A friend has applied at the kiosk or works there.
bool isKioskInUse(const Box& box) {
    return box.kind == kBoxKiosk && box.state > kKioskDone;
}

bool holdsFood(const Box& box) {
    return (isMachineKind(box.kind) && box.state > kMachineOrdered) ||
           (box.kind == kBoxCounter && box.stock > 0);
}

// The refusal's alert; the object goes back where it stood, as it is turned now.
void refuse(Game& game, Box& box, const char* title, const char* message) {
    game.openAlert(game.translate(title), game.translate(message), Game::kAlertPlain);
    restOnCell(game, box, static_cast<int>(box.cell.x), static_cast<int>(box.cell.y));
    game.editBox = nullptr;
}

}  // namespace

void storeEdited(Game& game) {
    Box* box = game.editBox.get();
    // An unpaid purchase is not the player's to store or sell; the panel hides both buttons.
    if (!box || isEditedPurchase(game)) return;
    engine::RefPtr<Box> keep(box);
    const int storageId = storageIdOf(*box);
    // A piece out of storage has no cell of its own to go back to: refused, it stays on the
    // panel to be placed or cancelled back into its entry.
    if (game.editMode == EditMode::placingFromStorage && storageId >= 0 &&
        storageRefuses(game, storageId)) {
        game.openAlert(game.translate("Storage"),
                       game.translate("Your storage is full. Please empty your storage"),
                       Game::kAlertPlain);
        return;
    }
    hideEditPanel(game);
    if (storageId < 0) return;
    if (storageRefuses(game, storageId)) {
        refuse(game, *box, "Storage", "Your storage is full. Please empty your storage");
        return;
    }
    if (isKioskInUse(*box)) {
        refuse(game, *box, "Storage", "Applied Vending machine cannot be stored in storage.");
        return;
    }
    if (holdsFood(*box)) {
        game.openConfirm(
            game.translate("Warning"),
            game.translate(
                "Are you going to discharge the food and put the utensils in the storage?"),
            kConfirmDiscardAndStore);
        // Set down on the cursor cell, still drawn in the order of the cell it came from.
        if (engine::Sprite* picture = box->sprite) {
            picture->setPositionInPixels(restingPoint(
                game, game.editX, game.editY, picture->contentSizeInPixels().height, kSetDownDrop));
            const int z = cellDrawingOrder(box->cell);
            if (engine::Node* parent = picture->parent()) parent->reorderChild(picture, z);
        }
        return;
    }
    putEditedInStorage(game);
}

void putEditedInStorage(Game& game) {
    engine::RefPtr<Box> box = game.editBox;
    if (!box) return;
    const int storageId = storageIdOf(*box);
    if (storageId < 0) return;
    addToStorage(game, storageId);
    takeEditedAway(game);
    hooks::saveData(game);
    hooks::questCheck(game, "storage", 2, 1);
}

void takeEditedAway(Game& game) {
    engine::RefPtr<Box> box = game.editBox;
    if (!box) return;
    // The slot a moved object held is the one it was picked up from, as it faced then.
    if (game.editMode == EditMode::moving)
        markCell(game, *box, static_cast<int>(box->cell.x), static_cast<int>(box->cell.y),
                 game.editStartDir, 0);
    removeFromShop(game, *box);
    game.editBox = nullptr;
    endPlacing(game);
}

void offerResale(Game& game) {
    Box* box = game.editBox.get();
    if (!box || isEditedPurchase(game)) return;
    if (isKioskInUse(*box)) {
        engine::RefPtr<Box> keep(box);
        hideEditPanel(game);
        refuse(game, *box, "Re-sale",
               "Unable to sell vending machine when part-time job is in progress");
        return;
    }
    const std::optional<TradeRow> row = tradeRowOf(game, *box);
    if (!row) return;
    // The object stays lifted under the question; the confirm popup sells it or not.
    game.openConfirm(
        game.translate("Re-sale"),
        game.translateFormat("Do you want to sell %s for %icoins?", {row->name, resaleValue(*row)}),
        kConfirmResell);
}
