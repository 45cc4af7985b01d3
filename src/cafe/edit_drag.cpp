// Dragging the edited object in edit mode: the object and its panel follow the finger
// freely, and the base marker snaps to the cell under the object and says whether it may go
// there. Wall items turn to the wall they are held over, a chair to a table beside it.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/game.h"
#include "cafe/touch_steps.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kValidMarker = "image/ui/etc/edit_bottom_1.png";
constexpr const char* kInvalidMarker = "image/ui/etc/edit_bottom.png";
// How far the marker's centre lies below the cell's top corner.
constexpr int kMarkerDrop = 38;
// The cell under an object is read from its sprite as the reader placed it there.
constexpr double kCellFromSpriteOffset = 110;

constexpr int kFacingY = 0;  // facing the y wall, or +x
constexpr int kFacingX = 2;  // facing the x wall, or +y
constexpr int kFacingBackX = 4;
constexpr int kFacingBackY = 6;

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

constexpr Cell kDoorCell{1, 0};
constexpr Cell kCorner{0, 0};

// The cursor cell of a sprite at (sx, sy), h high, rounded with halves away from zero.
Cell cellUnder(const Game& game, const engine::Sprite& sprite) {
    const engine::Point at = sprite.positionInPixels();
    const double h = sprite.contentSizeInPixels().height;
    const double base = -2.0 * at.y + h - kCellFromSpriteOffset + 2.0 * game.mapOriginY;
    const double stepTwice = 2.0 * game.tileStepX;
    return {static_cast<int>(std::round((game.mapOriginX - at.x + base) / stepTwice)),
            static_cast<int>(std::round((at.x - game.mapOriginX + base) / stepTwice))};
}

// The wall arrays and the object map hold 16 cells a side whatever a save claimed.
int usableSide(int side) {
    return std::min(side, Game::kGridSide);
}

bool inGrid(const Game& game, Cell c) {
    return c.x >= 0 && c.x < usableSide(game.mapSizeX) && c.y >= 0 &&
           c.y < usableSide(game.mapSizeY);
}

bool isWallItem(int kind) {
    return kind == kBoxWallpaper || kind == kBoxWallDeco || kind == kBoxDoor;
}

// The cell the moved object stood on, while a placed object is moved.
bool isOwnCell(const Game& game, const Box& box, Cell c) {
    return game.editMode == 1 && box.cell.x == static_cast<float>(c.x) &&
           box.cell.y == static_cast<float>(c.y);
}

void showRotateButton(Game& game, bool shown) {
    if (game.editPanelParts.rotateButton) game.editPanelParts.rotateButton->setVisible(shown);
}

// Wall pictures are read only when the facing changes.
void turnTo(Box& box, int facing, const std::string& picture) {
    if (box.direction == facing) return;
    box.direction = facing;
    box.sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

bool placeWallpaper(Game& game, Box& box, Cell c) {
    if ((c.x != 0 && c.y != 0) || !inGrid(game, c)) return false;
    if (c == kCorner) {
        // The player picks the wall at the corner with the rotate button.
        showRotateButton(game, true);
        return true;
    }
    showRotateButton(game, false);
    const int facing = c.y == 0 ? kFacingX : kFacingY;
    turnTo(box, facing, heldWallpaperPicture(game.writeablePath, box.itemIndex, facing));
    return true;
}

void turnWallDeco(Game& game, Box& box, int facing) {
    turnTo(box, facing,
           placedItemPicture(game.writeablePath, kBoxWallDeco, box.itemIndex, "", facing));
}

bool placeWallDeco(Game& game, Box& box, Cell c) {
    if (c == kCorner) {
        showRotateButton(game, true);
        const bool own = isOwnCell(game, box, c);
        if (box.direction == kFacingX)
            return game.wallXDecoMap[0] == 0 || (own && game.editStartDir == kFacingX);
        return game.wallYDecoMap[0] == 0 || (own && game.editStartDir == kFacingY);
    }
    if (c == kDoorCell) {
        showRotateButton(game, false);
        return false;
    }
    const bool moving = game.editMode == 1;
    if (c.y == 0 && c.x >= 0 && c.x < usableSide(game.mapSizeX)) {
        showRotateButton(game, false);
        const bool valid = game.wallXDecoMap[c.x] == 0 || (moving && box.cell.x == c.x);
        if (valid) turnWallDeco(game, box, kFacingX);
        return valid;
    }
    if (c.x == 0 && c.y >= 0 && c.y < usableSide(game.mapSizeY)) {
        showRotateButton(game, false);
        const bool valid = game.wallYDecoMap[c.y] == 0 || (moving && box.cell.y == c.y);
        if (valid) turnWallDeco(game, box, kFacingY);
        return valid;
    }
    return false;
}

bool isFloorFree(const Game& game, const Box& box, Cell c) {
    if (!inGrid(game, c) || c == kDoorCell) return false;
    return game.objectMap[c.x * Game::kGridSide + c.y] == 0 || isOwnCell(game, box, c);
}

// The facing toward the first table in the list on a side neighbour, or the chair's own.
int chairFacing(const Game& game, const Box& chair, Cell c) {
    struct Side {
        int dx;
        int dy;
        int facing;
    };
    constexpr Side kSides[] = {
        {1, 0, kFacingY}, {-1, 0, kFacingBackX}, {0, 1, kFacingX}, {0, -1, kFacingBackY}};
    if (!game.boxes) return chair.direction;
    for (const Box* table : *game.boxes) {
        if (table->kind != kBoxTable) continue;
        for (const Side& side : kSides)
            if (table->cell.x == static_cast<float>(c.x + side.dx) &&
                table->cell.y == static_cast<float>(c.y + side.dy))
                return side.facing;
    }
    return chair.direction;
}

// The chair's picture for its facing, whether it turned or not; seen from behind, its back
// is drawn over the guest.
void turnChair(Game& game, Box& chair, Cell c) {
    chair.direction = chairFacing(game, chair, c);
    const bool known = chair.direction == kFacingY || chair.direction == kFacingX ||
                       chair.direction == kFacingBackX || chair.direction == kFacingBackY;
    // A facing a chair cannot take is drawn like facing 2.
    const int drawn = known ? chair.direction : kFacingX;
    engine::TextureCache& cache = engine::TextureCache::shared();
    chair.sprite->setTexture(cache.addImage(
        placedItemPicture(game.writeablePath, kBoxChair, chair.itemIndex, "", drawn)));
    engine::Sprite* back = chair.infoSprite;
    if (!back) return;
    const bool fromBehind = showsChairBack(chair.direction);
    if (fromBehind)
        back->setTexture(
            cache.addImage(chairBackPicture(game.writeablePath, chair.itemIndex, chair.direction)));
    back->setVisible(fromBehind);
}

bool takesCell(Game& game, Box& box, Cell c) {
    switch (box.kind) {
        case kBoxFloorTile:
            return inGrid(game, c);
        case kBoxWallpaper:
            return placeWallpaper(game, box, c);
        case kBoxWallDeco:
            return placeWallDeco(game, box, c);
        case kBoxDoor:
            return c == kDoorCell;
        case kBoxCoffeeMachine:
        case kBoxOven:
        case kBoxKiosk:
        case kBoxCounter:
        case kBoxTable:
        case kBoxFloorDeco:
            return isFloorFree(game, box, c);
        case kBoxChair: {
            const bool valid = isFloorFree(game, box, c);
            if (valid) turnChair(game, box, c);
            return valid;
        }
        default:
            return false;
    }
}

void moveBy(engine::Node* node, engine::Point delta) {
    if (node) node->setPosition(node->position() + delta);
}

}  // namespace

void dragEditedObject(Game& game, engine::Point p) {
    Box* box = game.editBox.get();
    if (!box || !box->sprite || !game.mapLayer) return;
    const engine::Point moved =
        p - engine::Point(static_cast<float>(game.touchX), static_cast<float>(game.touchY));
    // The finger moves in points on the screen; the map layer's units are points / scale.
    const engine::Point delta = moved * (1.0f / game.mapLayer->scale());
    moveBy(game.editPanel, delta);
    moveBy(box->sprite, delta);
    if (box->kind == kBoxChair) moveBy(box->infoSprite, delta);

    Cell c = cellUnder(game, *box->sprite);
    // A wall item held just beyond its wall stays on it.
    if (isWallItem(box->kind)) {
        if (c.x == -1) c.x = 0;
        if (c.y == -1) c.y = 0;
    }
    game.editX = c.x;
    game.editY = c.y;
    const bool valid = takesCell(game, *box, c);
    game.isEditPlaceable = valid;
    placeEditMarker(game, c.x, c.y, valid);
}

void placeEditMarker(Game& game, int x, int y, bool valid) {
    engine::Sprite* marker = game.editCursor;
    if (!marker) return;
    marker->setPositionInPixels(engine::Point(
        static_cast<float>(game.mapOriginX + (y - x) * game.tileStepX),
        static_cast<float>(game.mapOriginY - (x + y) * game.tileStepY - kMarkerDrop)));
    marker->setTexture(
        engine::TextureCache::shared().addImage(valid ? kValidMarker : kInvalidMarker));
}
