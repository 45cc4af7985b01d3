// A tap on a shop card: the object goes onto the edit cursor unpaid, to be paid with the
// edit panel's OK, or the shop grows by one row and one column at once, paid on the spot.
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/grid.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "data/item.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "data/vending.h"
#include "edit/edit_views.h"
#include "edit/item_shop.h"
#include "edit/storage.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_grid.h"
#include "save/shop_setup.h"

namespace {

using engine::Point;

// Passed to restingPoint for the object, the panel and a chair's back alike, so all three are
// lifted by the same drop.
constexpr int kLiftedDrop = 55;
constexpr int kMarkerDrop = 40;
constexpr int kCursorZ = 499;
constexpr int kObjectZ = 200;
constexpr int kWallZ = 150;
constexpr int kDoorZ = 110;
constexpr int kChairBackZ = 209;
// A side of 15 may still grow, since the tests use greater-than: 15 becomes 16, and at 16
// buyExpansion refuses and growShop hides the expand buttons.
constexpr int kLargestSide = 15;

constexpr const char* kValidMarker = "image/ui/etc/edit_bottom_1.png";
constexpr const char* kInvalidMarker = "image/ui/etc/edit_bottom.png";

// The expansions to 10 x 10, 14 x 14 and 16 x 16 count for the achievement.
constexpr int kExpansionMilestones[] = {120003, 120007, 120009};

// One scripted purchase: at tutorial step `step` a tap on `itemId` puts it at (x, y) instead of
// its category's cell, and the tutorial moves to `next`.
struct TutorialPurchase {
    int step;
    int itemId;
    int x;
    int y;
    int next;
};

constexpr TutorialPurchase kTutorialPurchases[] = {
    {40, 50000, 0, 2, 41},
    {31, 10001, 4, 3, 32},
    {34, 20001, 4, 2, 35},
};

// How each category goes onto the cursor.
struct CursorLook {
    // Negative means no kind; newPurchase returns null for it before anything reaches the map.
    int kind = -1;
    int x = 5;
    int y = 5;
    int direction = 2;
    // Holds only from addToMap until startPlacing reorders the sprite to kCursorZ.
    int z = kObjectZ;
    bool rotates = true;
};

CursorLook cursorLook(int category) {
    switch (category) {
        case kCategoryWallDeco:
            return {kBoxWallDeco, 5, 0, 2, kWallZ, false};
        case kCategoryDoor:
            return {kBoxDoor, 1, 0, 2, kDoorZ, false};
        case kCategoryWallpaper:
            return {kBoxWallpaper, 5, 0, 2, kWallZ, false};
        case kCategoryFloor:
            return {kBoxFloorTile, 5, 5, 0, kObjectZ, false};
        default:
            // Only the kind is given, so the member defaults fill the rest: cell (5, 5), direction
            // 2, kObjectZ, rotatable.
            return {boxKindOfCategory(category)};
    }
}

// Indexes count from 0 and picture files from 1: index 0 in folder "door" with name "door_shop"
// gives /item/door/1_door_shop.png under the writable path.
std::string numberedPicture(const Game& game, const char* folder, int index, const char* name) {
    return game.writeablePath + "/item/" + folder + "/" + std::to_string(index + 1) + "_" + name +
           ".png";
}

// Reads kind, itemIndex, imageKey and direction, so newPurchase must fill those before it calls
// this.
std::string cursorPicture(const Game& game, const Box& box) {
    switch (box.kind) {
        case kBoxDoor:
            return numberedPicture(game, "door", box.itemIndex, "door_shop");
        case kBoxWallpaper:
            return numberedPicture(game, "wallpaper", box.itemIndex, "wall_1");
        case kBoxFloorTile:
            return numberedPicture(game, "floor", box.itemIndex, "floor_1");
        default:
            return placedItemPicture(game.writeablePath, box.kind, box.itemIndex, box.imageKey,
                                     box.direction);
    }
}

// The grid is drawn as a diamond: a step in x lowers the x coordinate by tileStepX, a step in y
// raises it, and both lower the y coordinate by tileStepY. Cell (2, 2) keeps the origin's x and
// sits four tileStepY below its y.
Point cellPoint(const Game& game, int x, int y) {
    return {static_cast<float>(game.mapOriginX + (y - x) * game.tileStepX),
            static_cast<float>(game.mapOriginY - (x + y) * game.tileStepY)};
}

engine::Sprite* addToMap(Game& game, const std::string& picture, int z, int tag) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
    game.mapLayer->addChild(sprite.get(), z, tag);
    // The local reference ends here, so the raw pointer stays good only as long as the map layer
    // holds the sprite.
    return sprite.get();
}

engine::Sprite* addHiddenChild(engine::Sprite* parent, const std::string& picture) {
    engine::RefPtr<engine::Sprite> child = engine::Sprite::create(picture);
    const engine::Size size = parent->contentSizeInPixels();
    // Centred across the parent and 50 pixels above its middle: an 80 by 100 parent puts the child
    // at (40, 100). As a child it follows the parent when the cursor moves.
    child->setPositionInPixels(Point(size.width / 2, size.height / 2 + 50));
    child->setVisible(false);
    parent->addChild(child.get());
    return child.get();
}

// The new object of the item id at its category's cell, or the given one; null for an id
// of no catalogue row. Machines and kiosks take the next serial number here.
engine::RefPtr<Box> newPurchase(Game& game, int itemId, const CursorLook& look, int x, int y) {
    const int category = itemCategory(itemId);
    const int index = itemIndex(itemId);
    const Vending* vending = look.kind == kBoxKiosk ? game.vendingForId(itemId) : nullptr;
    const Item* item = look.kind == kBoxKiosk ? nullptr : game.itemForId(itemId);
    // Tested before any sprite is made or serial number taken, so a refused id leaves the map and
    // totalSeq as they were. Past this line exactly one of vending and item is set.
    if (look.kind < 0 || !game.mapLayer || (!vending && !item)) return {};

    auto box = engine::makeRef<Box>();
    box->kind = look.kind;
    box->itemIndex = index;
    box->direction = look.direction;
    box->cell = Point(static_cast<float>(x), static_cast<float>(y));
    if (vending) {
        box->imageKey = vending->imageKey;
    } else if (category != kCategoryDoor) {
        // The check above guarantees item here, because vending is null. A door keeps the default
        // key; its cursor picture is chosen by index alone.
        box->imageKey = item->imageKey;
    }
    // The sprite's tag is the item id, the same id that shop cards carry in theirs.
    box->sprite = addToMap(game, cursorPicture(game, *box), look.z, itemId);
    switch (box->kind) {
        case kBoxCoffeeMachine:
        case kBoxOven:
            box->food = idleMachineFood(box->kind);
            // The counter goes up first: with totalSeq at 7 the machine gets 8. The number is
            // taken while the purchase is still unpaid.
            box->seq = ++game.totalSeq;
            addNewObjectMarks(game, *box);
            break;
        case kBoxKiosk:
            box->seq = ++game.totalSeq;
            addNewObjectMarks(game, *box);
            break;
        case kBoxCounter:
            box->foodSprite =
                addHiddenChild(box->sprite, game.writeablePath + "/drink/1_drink_2.png");
            break;
        case kBoxTable:
            box->foodSprite =
                addHiddenChild(box->sprite, game.writeablePath + "/drink/1_drink_3.png");
            break;
        case kBoxChair: {
            // The back is a sprite of its own on the map, not a child of the chair, so
            // startPlacing has to position and reorder it separately.
            box->infoSprite = addToMap(game, chairBackPicture(game.writeablePath, index, 4),
                                       kChairBackZ, engine::Node::kNoTag);
            box->infoSprite->setVisible(false);
            break;
        }
        default:
            break;
    }
    return box;
}

void setMarker(Game& game, bool valid) {
    if (game.editCursor)
        game.editCursor->setTexture(
            engine::TextureCache::shared().addImage(valid ? kValidMarker : kInvalidMarker));
}

// The object lifted over its cell with the panel on it and the marker under it, then edit
// mode on for an unpaid purchase.
void startPlacing(Game& game, engine::RefPtr<Box> box, const CursorLook& look) {
    if (game.shopView) game.shopView->setVisible(false);
    if (game.popupCover) game.popupCover->setVisible(false);
    const int x = static_cast<int>(box->cell.x);
    const int y = static_cast<int>(box->cell.y);
    game.editBox = box;
    game.editX = x;
    game.editY = y;
    game.editStartDir = box->direction;
    // Stays true for doors, wallpaper and floor tiles, for which neither occupancy map is read
    // below.
    game.isEditPlaceable = true;

    const Point cell = cellPoint(game, x, y);
    const Point lifted =
        restingPoint(game, x, y, box->sprite->contentSizeInPixels().height, kLiftedDrop);
    box->sprite->setPositionInPixels(lifted);
    if (game.editPanel) {
        game.editPanel->setPositionInPixels(lifted);
        game.editPanel->setVisible(true);
    }
    if (game.editCursor) {
        // Placed from the bare cell point, not from restingPoint, so the marker's position doesn't
        // depend on the picture's height.
        game.editCursor->setPositionInPixels(Point(cell.x, cell.y - kMarkerDrop));
        game.editCursor->setVisible(true);
    }
    EditPanelParts& parts = game.editPanelParts;
    if (parts.resellButton) parts.resellButton->setVisible(false);
    if (parts.storeButton) parts.storeButton->setVisible(false);
    // Set both ways, because the panel is shared and may still show the previous object's buttons.
    if (parts.rotateButton) parts.rotateButton->setVisible(look.rotates);

    if (box->kind == kBoxWallDeco) {
        // Wall decorations are checked by x alone in their own map, where 0 is a free slot. A
        // taken one doesn't stop the purchase; it only clears the flag and changes the marker.
        game.isEditPlaceable = game.wallXDecoMap[x] == 0;
        setMarker(game, game.isEditPlaceable);
    } else if (box->kind != kBoxDoor && box->kind != kBoxWallpaper && box->kind != kBoxFloorTile) {
        // The stride is the fixed kGridSide, not the current shop size, so growing the shop leaves
        // earlier entries at their indexes.
        game.isEditPlaceable = game.objectMap[x * Game::kGridSide + y] == 0;
        setMarker(game, game.isEditPlaceable);
    }

    game.mapLayer->reorderChild(box->sprite, kCursorZ);
    if (box->kind == kBoxChair && box->infoSprite) {
        // Uses the back's own height, since its picture need not be as tall as the chair's.
        box->infoSprite->setPositionInPixels(
            restingPoint(game, x, y, box->infoSprite->contentSizeInPixels().height, kLiftedDrop));
        game.mapLayer->reorderChild(box->infoSprite, kCursorZ);
    }
    // Set before startEditMode, which would otherwise run under the previous mode.
    game.editMode = EditMode::placingPurchase;
    game.startEditMode();
}

void limitAlert(Game& game, const char* title) {
    game.openAlert(game.translate(title), game.translate("restriction_info"), Game::kAlertPlain);
}

// Null when the list is not there or holds no such id; empty entries are skipped. The pointer is
// borrowed from the list.
Item* expansionRow(const Game& game, int itemId) {
    if (!game.extendItems) return nullptr;
    for (Item* row : *game.extendItems) {
        if (row && row->id == itemId) return row;
    }
    return nullptr;
}

// Pays for the row and redraws the money; false, with the shortage question open, when the
// player is short.
bool payForExpansion(Game& game, const Item& row) {
    // Currency 1 is paid in cash and 0 in coins. A balance equal to the price is enough: 500 coins
    // buy a 500 coin row and leave 0.
    if (row.currency == 1 && game.cash >= row.price) {
        payTopaz(game, row.price, CashReason::Expand, row.id);
        return true;
    }
    if (row.currency == 0 && game.coin >= row.price) {
        game.coin -= row.price;
        game.setCoinAndCash();
        return true;
    }
    if (row.currency == 1) {
        offerTopaz(game);
    } else {
        offerCoins(game);
    }
    return false;
}

void growShop(Game& game) {
    // Both sizes are raised first, so the code below works with the new ones. From 8 x 8 to 9 x 9,
    // the new walls and cells have index 8.
    const int sizeX = ++game.mapSizeX;
    const int sizeY = ++game.mapSizeY;
    ShopGridBuilder grid(game);
    grid.wallX(std::to_string(sizeX - 1) + ":-1");
    grid.wallY(std::to_string(sizeY - 1) + ":-1");
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            // Skips the cells the shop already had; without it the marks of standing objects would
            // be cleared. Growing to 9 x 9 touches 17 cells, the new row and column sharing a
            // corner.
            if (x != sizeX - 1 && y != sizeY - 1) continue;
            game.objectMap[x * Game::kGridSide + y] = 0;
            grid.floor(std::to_string(x) + ":" + std::to_string(y) + ":-1");
        }
    }
    const bool full = sizeX > kLargestSide || sizeY > kLargestSide;
    if (game.expandButton1) {
        // One cell beyond the new edge and halfway along it by integer division: at 9 x 9 this is
        // cell (10, 4), and the other button goes to (4, 10).
        game.expandButton1->setPositionInPixels(cellPoint(game, sizeX + 1, sizeY / 2));
        if (full) game.expandButton1->setVisible(false);
    }
    if (game.expandButton2) {
        game.expandButton2->setPositionInPixels(cellPoint(game, sizeX / 2, sizeY + 1));
        if (full) game.expandButton2->setVisible(false);
    }
    // Comes after the sizes are raised; buyExpansion counts on a bought size having no row left in
    // extendItems.
    pruneExpansions(game);
}

void buyExpansion(Game& game, int itemId) {
    if (game.mapSizeX > kLargestSide || game.mapSizeY > kLargestSide) return;
    Item* row = expansionRow(game, itemId);
    // A size already bought has no row left: nothing to pay for.
    if (!row) return;
    // Keeps the row alive through payment and growth, since growShop prunes the list it came from.
    const engine::RefPtr<Item> held(row);
    if (game.shopView) game.shopView->setVisible(false);
    if (game.popupCover) game.popupCover->setVisible(false);
    // Payment comes before growth, so a player who is short keeps the old grid; the shop popup is
    // closed by then either way.
    if (!payForExpansion(game, *row)) return;
    growShop(game);
    // Saved only after both the payment and the growth are done.
    hooks::saveData(game);
    hooks::questCheck(game, "expand", 0, 1);
    for (int milestone : kExpansionMilestones) {
        if (itemId == milestone) hooks::achieveCheck(game, "expand", itemId);
    }
    game.setIsAdmobView(false);
}

}  // namespace

// The cell comes from the caller, so the tutorial can override the look's own; the rest of the
// look still applies. On false, nothing was put on the cursor.
bool placeNew(Game& game, int itemId, int x, int y) {
    const CursorLook look = cursorLook(itemCategory(itemId));
    engine::RefPtr<Box> box = newPurchase(game, itemId, look, x, y);
    if (!box) return false;
    startPlacing(game, box, look);
    return true;
}

void Game::shopButtonCallback(engine::Node* sender) {
    // startPlacing and buyExpansion hide the shop, so a further tap on a card is ignored here.
    if (!sender || !shopView || !shopView->isVisible()) return;
    const int itemId = sender->tag();
    for (const TutorialPurchase& p : kTutorialPurchases) {
        // Step and item must both match: at step 31 only item 10001 is taken, goes to (4, 3) and
        // moves the tutorial to 32. This path skips the limit check.
        if (tutorialStep != p.step || itemId != p.itemId) continue;
        playClickSound(*this);
        if (!placeNew(*this, itemId, p.x, p.y)) return;
        // Advanced only once the object is on the cursor; a failed placement leaves the step to be
        // tried again.
        tutorialStep = p.next;
        hooks::refreshTutorial(*this);
        setIsAdmobView(false);
        return;
    }
    // While the tutorial runs, a card that matches no row does nothing, not even a click sound.
    if (tutorialStep > 0) return;
    playClickSound(*this);

    const int category = itemCategory(itemId);
    // Settled before the limit check, as an expansion puts no object on the cursor and has no box
    // kind to count.
    if (category == kCategoryExpansion) {
        buyExpansion(*this, itemId);
        return;
    }
    // Null means there is still room for this kind; otherwise the result is the alert's title.
    if (const char* title = reachedLimit(*this, boxKindOfCategory(category))) {
        limitAlert(*this, title);
        return;
    }
    const CursorLook look = cursorLook(category);
    if (placeNew(*this, itemId, look.x, look.y)) setIsAdmobView(false);
}
