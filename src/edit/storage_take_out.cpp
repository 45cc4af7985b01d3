// A piece taken out of storage onto the edit cursor, built as the shop loader builds a placed
// object, and given back to its entry when the placement is cancelled.
#include <algorithm>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/touch_steps.h"
#include "data/item_id.h"
#include "data/level.h"
#include "edit/edit_panel.h"
#include "edit/item_shop.h"
#include "edit/storage.h"
#include "edit/trade_rows.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_grid.h"

namespace {

// Moves one piece from a storage list to the edit cursor and back. A tap builds the piece as a
// real object at a fixed start cell, hands it to edit mode, and only then lowers or removes its
// entry, so a failed build costs the player nothing. Game::storageTakeOut remembers which entry it
// came from, and returnToStorage reads and clears that note to undo the take-out. The level limits
// rest on the counts of the last refresh, which is why both directions end with refreshStorage.
constexpr int kFacing = 2;  // towards the room, on the x wall for a decoration
constexpr int kStartX = 5;
constexpr int kStartY = 5;
constexpr int kWallStartY = 0;
constexpr int kKioskRunning = 2;
// The depth given to the piece on the cursor, to lift it over sprites of the same parent with a
// lower one.
constexpr int kCursorZ = 499;

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The first entry of the id in the list, or -1.
int entryIndex(const engine::Array<StorageItem>& list, int itemId) {
    // The caller knows only the id, so when a list holds an id twice the earlier entry is the one
    // used.
    for (size_t i = 0; i < list.count(); ++i)
        if (list.at(i)->itemId == itemId) return static_cast<int>(i);
    return -1;
}

// The kinds that carry a serial number. The record and the advance of totalSeq both ask here, so a
// number is written exactly when one is used up.
bool usesSerial(int kind) {
    return kind == kBoxCoffeeMachine || kind == kBoxOven || kind == kBoxKiosk;
}

// The shop loader's record of a new object at the start cell: a kiosk already running, a
// machine with its serial, a counter empty.
std::string startRecord(int itemId, int kind, int x, int y, int seq) {
    // The ninth field depends on the kind. With serial 13 at cell 5,5 a coffee machine reads
    // "5:5:<id>:2:0:0:0:0:13" and a kiosk "5:5:<id>:2:2:0:0:0:13"; a counter ends in 0, and other
    // kinds leave the field empty after its colon.
    std::string ninth;
    if (usesSerial(kind)) ninth = std::to_string(seq);
    if (kind == kBoxCounter) ninth = "0";
    const int state = kind == kBoxKiosk ? kKioskRunning : 0;
    return std::to_string(x) + ":" + std::to_string(y) + ":" + std::to_string(itemId) + ":" +
           std::to_string(kFacing) + ":" + std::to_string(state) + ":0:0:0:" + ninth;
}

// A free floor cell takes the object; a wall decoration needs its wall slot free.
bool startCellFree(const Game& game, const Box& box, int x, int y) {
    if (box.kind == kBoxWallDeco) return game.wallXDecoMap[x] == 0;
    // The floor map is one flat array in which each x has kGridSide cells in a row; 0 means
    // nothing stands there.
    return game.objectMap[x * Game::kGridSide + y] == 0;
}

void raise(engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::Node* parent = sprite->parent()) parent->reorderChild(sprite, kCursorZ);
}

// Points the edit mode at the new box: the popup goes away, the edit fields and panel are set, the
// marker is drawn and the sprite lifted.
void handOver(Game& game, Box& box, int x, int y) {
    show(game.storageView, false);
    show(game.popupCover, false);
    game.editBox = &box;
    game.editX = x;
    game.editY = y;
    game.editStartDir = box.direction;
    const bool free = startCellFree(game, box, x, y);
    // An occupied start cell does not stop the take-out. The piece still goes on the cursor, only
    // marked as not placeable there.
    game.isEditPlaceable = free;

    EditPanelParts& parts = game.editPanelParts;
    show(parts.resellButton, true);
    show(parts.storeButton, true);
    // A wall decoration is not turned by the player, so its rotate button is hidden; it is shown
    // again for other kinds because the panel is reused.
    show(parts.rotateButton, box.kind != kBoxWallDeco);
    if (game.editPanel && box.sprite) {
        game.editPanel->setPositionInPixels(box.sprite->positionInPixels());
        game.editPanel->setVisible(true);
    }
    placeEditMarker(game, x, y, free);
    show(game.editCursor, true);
    raise(box.sprite);
    // A chair has a second sprite, which must be lifted too, and after the first, or the two would
    // part in depth.
    if (box.kind == kBoxChair) raise(box.infoSprite);

    // The mode is set before startEditMode so that the call already finds a placement from storage
    // under way.
    game.editMode = EditMode::placingFromStorage;
    game.startEditMode();
    game.setIsAdmobView(false);
}

}  // namespace

engine::Array<StorageItem>* storageListOf(Game& game, int list) {
    // A reference to Game's own pointer, so a list made here is kept by Game. The caller gets a
    // plain pointer and does not own it.
    engine::RefPtr<engine::Array<StorageItem>>& held =
        list == kStoredList ? game.storageItems : game.presentItems;
    if (!held) held = engine::makeRef<engine::Array<StorageItem>>();
    return held.get();
}

// Counts afresh from the boxes and changes nothing; the refresh is what stores the result in Game.
PlacedEquipment countPlacedEquipment(const Game& game) {
    PlacedEquipment placed;
    if (!game.boxes) return placed;
    for (const Box* box : *game.boxes) {
        if (isMachineKind(box->kind))
            ++placed.machines;
        else if (box->kind == kBoxCounter)
            ++placed.counters;
    }
    return placed;
}

const char* reachedLimit(const Game& game, int kind) {
    // Without a level row there is nothing to compare with, and the piece is allowed.
    const Level* level = playerLevelRow(game);
    if (!level) return nullptr;
    // Reaching the limit is enough: with a limit of 3 and 3 machines placed, a fourth is refused.
    if (isMachineKind(kind) && game.cookingEquipmentCount >= level->machineLimit)
        return "Cooking equipment restriction";
    if (kind == kBoxCounter && game.counterCount >= level->counterLimit)
        return "Serving Counter is Full";
    return nullptr;
}

void Game::storageButtonCallback(engine::Node* sender) {
    if (!storageView || !storageView->isVisible()) return;
    if (alertCover && alertCover->isVisible()) return;
    playClickSound(*this);
    const int itemId = sender ? sender->tag() : -1;
    const int kind = itemId < 0 ? -1 : boxKindOfCategory(itemCategory(itemId));
    // Only a piece the shop can build comes out, and only from an entry that holds it.
    if (kind < 0 || !tradeRowForId(*this, itemId)) return;
    const int list = storageTab == kStoredList ? kStoredList : kPresentList;
    engine::Array<StorageItem>& entries = *storageListOf(*this, list);
    const int index = entryIndex(entries, itemId);
    if (index < 0) return;

    // The entry has not been touched yet, so a refusal leaves the list as it was.
    if (const char* title = reachedLimit(*this, kind)) {
        openAlert(translate(title), translate("restriction_info"), kAlertPlain);
        return;
    }

    const int x = kStartX;
    const int y = kind == kBoxWallDeco ? kWallStartY : kStartY;
    // The next serial is only tried here; totalSeq moves on once the box exists, so a failed build
    // uses up no number.
    const int seq = usesSerial(kind) ? totalSeq + 1 : 0;
    Box* box = ShopGridBuilder(*this).placed(startRecord(itemId, kind, x, y, seq));
    if (!box) return;
    if (usesSerial(kind)) totalSeq = seq;
    handOver(*this, *box, x, y);

    StorageItem& entry = *entries.at(static_cast<size_t>(index));
    // Must be noted before the entry changes, as the source and count are read from it. The last
    // field says whether the entry is about to vanish: true for a count of 1, false for a count of
    // 3, which merely drops to 2.
    storageTakeOut = {list, index, itemId, entry.source, entry.count <= 1};
    if (entry.count > 1) {
        --entry.count;
    } else {
        entries.removeAt(static_cast<size_t>(index));
    }
    // The popup is hidden by now, but its cards still show the old count.
    refreshStorage();
}

void returnToStorage(Game& game) {
    // Holds the box through the removal, because its id is read after the shop and editBox have
    // let go of it.
    engine::RefPtr<Box> box = game.editBox;
    if (!box) return;
    hideEditPanel(game);
    removeFromShop(game, *box);
    game.editBox = nullptr;

    // Copied and cleared at once, so one take-out can't be given back twice.
    const StorageTakeOut from = game.storageTakeOut;
    game.storageTakeOut = {};
    const int storageId = storageIdOf(*box);
    // The note does not belong to this piece, so it goes to the stored items like any other
    // object, provided it is of a kind that storage takes.
    if (from.list < 0 || from.itemId != storageId) {
        if (storageId >= 0) addToStorage(game, storageId);
    } else {
        engine::Array<StorageItem>& entries = *storageListOf(game, from.list);
        const auto at = static_cast<size_t>(std::max(from.index, 0));
        StorageItem* entry = entries.at(at);
        if (from.removed || !entry || entry->itemId != from.itemId) {
            // A removed entry is not looked for, so the piece is not merged into another entry of
            // the same id and keeps its own source. An entry that remained but moved is found
            // again by its id.
            const int found = from.removed ? -1 : entryIndex(entries, from.itemId);
            entry = found < 0 ? nullptr : entries.at(static_cast<size_t>(found));
        }
        if (entry) {
            ++entry->count;
        } else {
            // The list may have shrunk since, so the old place is capped at the end: place 3 in a
            // list of 2 becomes 2.
            entries.insertAt(std::min(at, entries.count()),
                             engine::makeRef<StorageItem>(from.itemId, 1, from.source).get());
        }
    }
    endPlacing(game);
    // Comes after the box has left the shop, so the equipment counts no longer include it.
    game.refreshStorage();
}
