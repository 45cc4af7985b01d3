// A purchase on the edit cursor, built from its catalogue row.
#include "testkit/edit_cursor.h"

#include <optional>
#include <string>

#include "app/game.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "edit/trade_rows.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace testkit {

namespace {

constexpr int kCursorZ = 499;
constexpr int kLiftedDrop = 55;

// The box kind of the category, the floor, wallpaper and door cursors included.
int cursorKind(int category) {
    switch (category) {
        case kCategoryFloor:
            return kBoxFloorTile;
        case kCategoryWallpaper:
            return kBoxWallpaper;
        case kCategoryDoor:
            return kBoxDoor;
        default:
            return boxKindOfCategory(category);
    }
}

std::string cursorPicture(const Game& game, const Box& box) {
    const std::string& folder = game.writeablePath;
    switch (box.kind) {
        case kBoxFloorTile:
            return floorTilePicture(folder, box.itemIndex);
        case kBoxWallpaper:
            return heldWallpaperPicture(folder, box.itemIndex, box.direction);
        case kBoxDoor:
            return folder + "/item/door/" + std::to_string(box.itemIndex + 1) + "_door_shop.png";
        default:
            return placedItemPicture(folder, box.kind, box.itemIndex, box.imageKey, box.direction);
    }
}

engine::Sprite* lifted(Game& game, const std::string& picture, int x, int y, int tag) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
    const float h = sprite->contentSizeInPixels().height;
    sprite->setPositionInPixels(engine::Point(
        static_cast<float>(game.mapOriginX + (y - x) * game.tileStepX),
        h / 2 - kLiftedDrop + static_cast<float>(game.mapOriginY - (x + y) * game.tileStepY)));
    game.mapLayer->addChild(sprite.get(), kCursorZ, tag);
    return sprite.get();
}

}  // namespace

Box* putPurchaseOnCursor(Game& game, int itemId, int x, int y) {
    const std::optional<TradeRow> row = tradeRowForId(game, itemId);
    const int kind = cursorKind(itemCategory(itemId));
    if (!row || kind < 0 || !game.mapLayer) return nullptr;

    auto box = engine::makeRef<Box>();
    box->kind = kind;
    box->itemIndex = itemIndex(itemId);
    box->direction = kind == kBoxFloorTile ? 0 : 2;
    box->cell = engine::Point(static_cast<float>(x), static_cast<float>(y));
    if (kind == kBoxKiosk) {
        const Vending* vending = game.vendingForId(itemId);
        box->imageKey = vending->imageKey;
        box->name = vending->name;
        box->duration = vending->duration;
        box->state = kKioskRunning;
    } else if (kind != kBoxDoor) {
        box->imageKey = game.itemForId(itemId)->imageKey;
    }
    if (kind == kBoxKiosk || kind == kBoxOven || kind == kBoxCoffeeMachine)
        box->seq = ++game.totalSeq;
    box->sprite = lifted(game, cursorPicture(game, *box), x, y, itemId);
    if (kind == kBoxChair) {
        box->infoSprite =
            lifted(game, chairBackPicture(game.writeablePath, box->itemIndex, 4), x, y, -1);
        box->infoSprite->setVisible(false);
    }

    game.editBox = box;
    game.editX = x;
    game.editY = y;
    game.editStartDir = box->direction;
    game.isEditPlaceable = true;
    EditPanelParts& parts = game.editPanelParts;
    const bool rotates =
        kind != kBoxWallDeco && kind != kBoxDoor && kind != kBoxWallpaper && kind != kBoxFloorTile;
    parts.rotateButton->setVisible(rotates);
    parts.resellButton->setVisible(false);
    parts.storeButton->setVisible(false);
    game.editPanel->setPositionInPixels(box->sprite->positionInPixels());
    game.editPanel->setVisible(true);
    game.editCursor->setVisible(true);
    game.editMode = EditMode::placingPurchase;
    game.startEditMode();
    return box.get();
}

}  // namespace testkit
