// The edit panel's rotate, OK and cancel buttons. OK is where a purchase from the item shop
// is paid for and placed, or a floor tile or wallpaper laid piece by piece; the tutorial's
// three placements take the OK too, at their price and without any check.
#include "edit/edit_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/grid.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "cafe/reward_drops.h"
#include "cafe/touch_steps.h"
#include "data/achieve.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "edit/storage.h"
#include "edit/trade_rows.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

// Turns taps on the panel into changes to the object in game.editBox, whose cursor cell is editX,
// editY. Game::editCallback sends each button tag to a handler. OK charges a purchase first and
// then branches by kind: tiles and wallpaper restyle an existing sprite and move the cursor on,
// while the other kinds are settled, release editBox and call endPlacing. Cancel restores a moved
// object, returns a stored one or drops a purchase. The box keeps its old cell until OK, so the
// old mark can be cleared before the new one is set.
enum PanelButton : int {
    kRotate = 1,
    kOk = 2,
    kStore = 3,
    kResell = 4,
    kCancel = 5,
};

constexpr int kFacingY = 0;  // the y wall, or +x
constexpr int kFacingX = 2;  // the x wall, or +y
constexpr int kFacingBackX = 4;
constexpr int kFacingBackY = 6;

// The row currency that pay charges to cash; any other value is charged to coins.
constexpr int kTopaz = 1;
constexpr int kWallDecoZ = 95;
constexpr int kChairBackAbove = 9;
constexpr int kChairBackDrop = 70;
// Where a wall decoration hangs against the grid origin.
constexpr int kWallInset = 33;
constexpr int kWallRise = 76;

// The purchase cursor stays lifted over its cell, on top of everything but the panel.
constexpr int kCursorZ = 499;
constexpr int kCursorDrop = 55;

// Indexes into doorSprites; replaceDoor relies on them to give each sprite its own picture.
constexpr int kOpenDoor = 0;  // Game::doorSprites: open, closed, frame
constexpr int kClosedDoor = 1;
constexpr int kDoorFrame = 2;

// The tutorial's scripted placements and the steps they lead to.
constexpr int kTutorialTableStep = 32;
constexpr int kTutorialChairStep = 35;
constexpr int kTutorialKioskStep = 41;
// The table and chair steps go on by one, 32 to 33 and 35 to 36; the kiosk step is set to this
// value outright.
constexpr int kTutorialAfterKiosk = 42;
constexpr int kTutorialDrop = 65;

constexpr float kRewardLift = 30;
constexpr const char* kDecoPlus = "image/ui/etc/item_+_deco.png";
constexpr const char* kExpPlus = "image/ui/etc/item_+_lv.png";

// Counts from which a purchase or a move is reported to the achievements.
constexpr int kMachinesBoughtReported = 30;
constexpr int kOvensBoughtReported = 20;
constexpr int kKiosksBoughtReported = 20;
constexpr int kMovesReported = 50;

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Keeps side - 1 a valid grid index whatever the map size says: a size of 0 becomes 1, and one
// above kGridSide becomes kGridSide.
int usableSide(int side) {
    return std::clamp(side, 1, Game::kGridSide);
}

// Tests against the full array side, not the map's usable size, so it guards indexing and does not
// tell whether a cell is open to the player.
bool onGrid(int x, int y) {
    return x >= 0 && y >= 0 && x < Game::kGridSide && y < Game::kGridSide;
}

engine::Point cellOf(int x, int y) {
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

void setPicture(engine::Sprite* sprite, const std::string& picture) {
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

// Drawing order belongs to the parent, so a sprite that hangs nowhere is left as it is.
void reorder(engine::Sprite* sprite, int z) {
    if (!sprite) return;
    if (engine::Node* parent = sprite->parent()) parent->reorderChild(sprite, z);
}

// Used only for Topaz payments. Machines, counters, tables, chairs and floor decorations share the
// default reason.
CashReason cashReasonOf(int kind) {
    switch (kind) {
        case kBoxKiosk:
            return CashReason::Vending;
        case kBoxWallpaper:
            return CashReason::Wall;
        case kBoxWallDeco:
            return CashReason::WallDeco;
        case kBoxFloorTile:
            return CashReason::Floor;
        case kBoxDoor:
            return CashReason::Door;
        default:
            return CashReason::Item;
    }
}

// These kinds restyle sprites the cafe already has, so their box is just a cursor and pay does not
// add it to the shop's list.
bool isCursorOnly(int kind) {
    return kind == kBoxFloorTile || kind == kBoxWallpaper || kind == kBoxDoor;
}

// --- The reward and the counters ---

void grantReward(Game& game, const Box& box, const TradeRow& row) {
    // Points to a whole set of ten digit textures. It is dereferenced only after one of the two
    // branches has set it, because the last branch returns.
    const engine::RefPtr<engine::Texture>(*digits)[10] = nullptr;
    const char* icon = nullptr;
    if (row.effectKind == kEffectDecoration) {
        game.decoPoint += row.effectValue;
        digits = &game.yellowDigitTextures;
        icon = kDecoPlus;
    } else if (row.effectKind == kEffectExp) {
        game.exp += row.effectValue;
        game.setExp();
        game.setExpBar();
        digits = &game.blueDigitTextures;
        icon = kExpPlus;
    } else {
        return;
    }
    // The points are already credited here, so a box without a picture loses only the floating
    // number.
    if (!box.sprite) return;
    const engine::Point at = box.sprite->positionInPixels() + engine::Point(0, kRewardLift);
    floatAmount(game, game.mapLayer, at, icon, *digits, row.effectValue);
}

// The counter rises on each call, but the check runs only from the threshold on: with 50, the 49th
// move is just counted, while the 50th and the 51st are both reported.
void countUp(Game& game, int counter, int reportedFrom, const char* key) {
    const int count = game.raiseAchieveCounter(counter);
    if (count >= reportedFrom) hooks::achieveCheck(game, key, count);
}

void countPurchase(Game& game, int kind) {
    switch (kind) {
        case kBoxCoffeeMachine:
            countUp(game, kAchieveCoffeeMachinesBought, kMachinesBoughtReported, "buy_machine");
            break;
        case kBoxOven:
            countUp(game, kAchieveOvensBought, kOvensBoughtReported, "buy_oven");
            break;
        case kBoxKiosk:
            countUp(game, kAchieveKiosksBought, kKiosksBoughtReported, "buy_vending");
            break;
        default:
            break;
    }
}

void countMove(Game& game) {
    countUp(game, kAchieveMoves, kMovesReported, "move");
}

// The price of a purchase, from the Topaz or the coins; short of either, the store is
// offered and nothing changes. Paid, an object joins the shop's list.
bool pay(Game& game, Box& box) {
    // Without a trade row there is no price, so nothing is charged and place stops before touching
    // the cafe.
    const std::optional<TradeRow> row = tradeRowOf(game, box);
    if (!row) return false;
    if (row->currency == kTopaz) {
        // The balance is compared before anything is taken, so a refusal needs no undoing. An
        // exact balance is enough: 10 Topaz buys an item priced at 10.
        if (game.cash < row->price) {
            offerTopaz(game);
            return false;
        }
        payTopaz(game, row->price, cashReasonOf(box.kind), row->id);
    } else {
        if (game.coin < row->price) {
            offerCoins(game);
            return false;
        }
        game.coin -= row->price;
        game.setCoinAndCash();
    }
    // The object joins the list before its final cell is known; placeObject or hangWallDeco sets
    // the cell later in the same OK.
    if (!isCursorOnly(box.kind)) {
        if (!game.boxes) game.boxes = engine::makeRef<engine::Array<Box>>();
        game.boxes->append(&box);
    }
    hooks::questCheck(game, "install", itemCategory(row->id), 1);
    // A kiosk is reported twice, once by its category above and once by its own id, so a quest can
    // ask for either.
    if (box.kind == kBoxKiosk) hooks::questCheck(game, "install", row->id, 1);
    grantReward(game, box, *row);
    countPurchase(game, box.kind);
    return true;
}

// --- The purchase cursor laying floor tiles and wallpaper ---

// The cursor lifted over its next cell with the panel and a green marker, ready for one more
// piece; the panel offers only OK and cancel.
void moveCursorTo(Game& game, Box& cursor, int x, int y) {
    // The cursor's cell and editX, editY are set together, since the next OK reads the cell to lay
    // from editX and editY.
    cursor.cell = cellOf(x, y);
    game.editX = x;
    game.editY = y;
    game.editStartDir = cursor.direction;
    // The next cell is not checked for being taken, because a new piece simply replaces the
    // picture of the old one.
    game.isEditPlaceable = true;
    if (engine::Sprite* picture = cursor.sprite) {
        const float h = picture->contentSizeInPixels().height;
        picture->setPositionInPixels(restingPoint(game, x, y, h, kCursorDrop));
        reorder(picture, kCursorZ);
        if (game.editPanel) game.editPanel->setPositionInPixels(picture->positionInPixels());
    }
    EditPanelParts& parts = game.editPanelParts;
    show(parts.rotateButton, false);
    // Hiding this button also keeps isEditedPurchase true, which makes the next OK charge for the
    // next piece. Showing it here would lay that piece unpaid.
    show(parts.resellButton, false);
    show(parts.storeButton, false);
    show(game.editPanel, true);
    placeEditMarker(game, x, y, true);
    show(game.editCursor, true);
    hooks::saveData(game);
}

// Lays the one piece place has just charged for and moves on. It does not call endPlacing, so edit
// mode and the cursor stay until the player cancels.
void layFloorTile(Game& game, Box& cursor) {
    hideEditPanel(game);
    int x = game.editX;
    int y = game.editY;
    if (onGrid(x, y)) {
        if (engine::Sprite* tile = game.floorSprites[x][y]) {
            setPicture(tile, floorTilePicture(game.writeablePath, cursor.itemIndex));
            // The tag records the item id on the tile itself, as no box is kept for it.
            tile->setTag(itemIdOf(cursor));
        }
    }
    // Row by row from the far corner: along x to the wall, then the next row back.
    if (x > 0) {
        --x;
    } else {
        // On an 8 by 8 map the cursor goes from (0, 3) to (7, 2), and from (0, 0) it wraps round
        // to (7, 7).
        x = usableSide(game.mapSizeX) - 1;
        y = y > 0 ? y - 1 : usableSide(game.mapSizeY) - 1;
    }
    moveCursorTo(game, cursor, x, y);
}

void layWallpaper(Game& game, Box& cursor) {
    hideEditPanel(game);
    int x = game.editX;
    int y = game.editY;
    const int itemId = itemIdOf(cursor);
    // The cursor's direction, not its cell, names the wall, because the corner cell (0, 0) belongs
    // to both.
    const bool alongX = cursor.direction == kFacingX;
    const int place = alongX ? x : y;
    if (place >= 0 && place < Game::kGridSide) {
        engine::Sprite* piece = (alongX ? game.wallXSprites : game.wallYSprites)[place];
        if (piece) {
            setPicture(piece,
                       wallpaperPicture(game.writeablePath, cursor.itemIndex, alongX, place));
            piece->setTag(itemId);
        }
    }
    // Down the x wall to the corner, where the cursor turns to the y wall and papers the
    // corner's other side; up the y wall, and from its end back to the far end of the x wall.
    int facing = cursor.direction;
    // With both sides 8, x runs from 7 down to 0 on the x wall. At 0 only the facing changes, so
    // the next piece is y wall place 0. Then y climbs to 7, and after that the cursor returns to x
    // 7, y 0.
    if (alongX) {
        if (x > 0)
            --x;
        else
            facing = kFacingY;
    } else if (y < usableSide(game.mapSizeY) - 1) {
        ++y;
    } else {
        x = usableSide(game.mapSizeX) - 1;
        y = 0;
        facing = kFacingX;
    }
    // The held picture depends on the wall, so it is swapped only when the cursor turns. This must
    // come before moveCursorTo, which copies the direction into editStartDir and positions by the
    // picture's height.
    if (facing != cursor.direction) {
        cursor.direction = facing;
        setPicture(cursor.sprite,
                   heldWallpaperPicture(game.writeablePath, cursor.itemIndex, facing));
    }
    moveCursorTo(game, cursor, x, y);
}

// --- Placing ---

void hangWallDeco(Game& game, Box& deco) {
    // The panel goes first; the steps below then move the decoration from its old slot to the new
    // one.
    hideEditPanel(game);
    const int x = game.editX;
    const int y = game.editY;
    if (game.editMode == EditMode::moving)
        markCell(game, deco, static_cast<int>(deco.cell.x), static_cast<int>(deco.cell.y),
                 game.editStartDir, 0);
    // The old slot was freed above with the facing at pick-up, since the decoration may have been
    // turned in the corner, where facing decides the wall. Marking after freeing matters when it
    // is put back in the same slot: the other order would leave the slot empty.
    markCell(game, deco, x, y, deco.direction, 1);
    deco.cell = cellOf(x, y);
    restOnCell(game, deco, x, y);
    if (game.editMode == EditMode::moving) {
        hooks::questCheck(game, "edit", 1, 1);
        countMove(game);
    } else if (game.editMode == EditMode::placingFromStorage) {
        hooks::questCheck(game, "storage", 1, 1);
    }
    // Released before endPlacing, so no object is still held when edit mode ends.
    game.editBox = nullptr;
    endPlacing(game);
    // After a plain move endPlacing does nothing, so the new place needs this save.
    hooks::saveData(game);
}

void replaceDoor(Game& game, Box& cursor) {
    hideEditPanel(game);
    const int itemId = itemIdOf(cursor);
    const DoorPictures pictures = doorPictures(game.writeablePath, cursor.itemIndex);
    const std::pair<int, const std::string*> doors[] = {{kClosedDoor, &pictures.closed},
                                                        {kOpenDoor, &pictures.open},
                                                        {kDoorFrame, &pictures.frame}};
    // Each door sprite that exists gets its new picture and the item id as its tag; a missing one
    // is skipped without stopping the others.
    for (const auto& [index, picture] : doors) {
        engine::Sprite* door = game.doorSprites[index];
        if (!door) continue;
        setPicture(door, *picture);
        door->setTag(itemId);
    }
    // The door now lives in the door sprites, so the cursor's box and its picture are dropped. The
    // reference held in place keeps the box valid until this returns.
    removeFromShop(game, cursor);
    game.editBox = nullptr;
    endPlacing(game);
    hooks::saveData(game);
}

void placeObject(Game& game, Box& box) {
    hideEditPanel(game);
    const int x = game.editX;
    const int y = game.editY;
    if (game.editMode == EditMode::moving) {
        // Frees the old cell while box.cell still names it. Only a moved object has one; a
        // purchase or an object from storage has nothing to free.
        markCell(game, box, static_cast<int>(box.cell.x), static_cast<int>(box.cell.y),
                 box.direction, 0);
        hooks::questCheck(game, "edit", 1, 1);
        countMove(game);
    } else if (game.editMode == EditMode::placingFromStorage) {
        hooks::questCheck(game, "storage", 1, 1);
    }
    // Set after the old cell is cleared, so an object put back on its own cell ends up marked 1.
    markCell(game, box, x, y, box.direction, 1);
    box.cell = cellOf(x, y);
    restOnCell(game, box, x, y);
    // Linked again only once the cell is final; other kinds have no pairing to renew.
    if (box.kind == kBoxTable || box.kind == kBoxChair) game.linkTableChair();
    game.editBox = nullptr;
    endPlacing(game);
    hooks::saveData(game);
}

void place(Game& game) {
    // On a spot marked as not placeable OK does nothing, and the panel stays up for another try.
    if (!game.isEditPlaceable || !game.editBox) return;
    // The handlers set game.editBox to null while still using the box, so a reference is held here
    // until they return.
    engine::RefPtr<Box> keep = game.editBox;
    Box& box = *keep;
    // Payment comes before any placing. A refused one leaves the cursor and panel as they were, so
    // the player can press OK again with more money.
    if (isEditedPurchase(game) && !pay(game, box)) return;
    switch (box.kind) {
        case kBoxFloorTile:
            layFloorTile(game, box);
            break;
        case kBoxWallpaper:
            layWallpaper(game, box);
            break;
        case kBoxWallDeco:
            hangWallDeco(game, box);
            break;
        case kBoxDoor:
            replaceDoor(game, box);
            break;
        default:
            placeObject(game, box);
            break;
    }
}

// --- The tutorial's placements ---

bool isTutorialPlacement(int step) {
    return step == kTutorialTableStep || step == kTutorialChairStep || step == kTutorialKioskStep;
}

// The step's own object, at the cursor cell, for its price in coins whatever the player
// holds; the table and chair are paired once the tables are linked next.
void placeForTutorial(Game& game) {
    Box* box = game.editBox.get();
    if (!box) return;
    const bool kiosk = box->kind == kBoxKiosk;
    const bool furniture = box->kind == kBoxTable || box->kind == kBoxChair;
    // The kiosk step takes only a kiosk, and the other two steps take a table or a chair. Anything
    // else leaves the step, the coins and the object unchanged.
    if (game.tutorialStep == kTutorialKioskStep ? !kiosk : !furniture) return;
    const std::optional<TradeRow> row = tradeRowOf(game, *box);
    if (!row) return;
    // Taken before editBox is cleared below, as the box is still read after that.
    engine::RefPtr<Box> keep(box);
    game.coin -= row->price;
    game.setCoinAndCash();
    grantReward(game, *box, *row);

    hideEditPanel(game);
    if (!game.boxes) game.boxes = engine::makeRef<engine::Array<Box>>();
    game.boxes->append(box);
    const int x = game.editX;
    const int y = game.editY;
    if (engine::Sprite* picture = box->sprite) {
        picture->setPositionInPixels(
            restingPoint(game, x, y, picture->contentSizeInPixels().height, kTutorialDrop));
        reorder(picture, cellDrawingOrder(x, y));
    }
    markCell(game, *box, x, y, box->direction, 1);
    box->cell = cellOf(x, y);
    game.editBox = nullptr;
    // Values above moving are a purchase (2) and an object from storage (3), the same two modes
    // endPlacing closes.
    if (game.editMode > EditMode::moving) {
        game.editMode = EditMode::off;
        game.endEditMode();
    }
    game.tutorialStep = kiosk ? kTutorialAfterKiosk : game.tutorialStep + 1;
    // Comes after the step is set, so the tutorial is refreshed for the new step.
    hooks::refreshTutorial(game);
}

// --- Rotating ---

int nextFacing(int kind, int facing) {
    // Everything but a chair flips between two facings, 0 to 2 and back; any unexpected value
    // falls back to 0.
    if (kind != kBoxChair) return facing == kFacingY ? kFacingX : kFacingY;
    // A chair takes four taps to come round: 0, 6, 4, 2 and then 0 again. The default covers 2 and
    // any unknown value.
    switch (facing) {
        case kFacingY:
            return kFacingBackY;
        case kFacingBackY:
            return kFacingBackX;
        case kFacingBackX:
            return kFacingX;
        default:
            return kFacingY;
    }
}

// A chair seen from behind shows its back over the guest; otherwise the back is hidden.
void showChairBack(Game& game, Box& chair) {
    engine::Sprite* back = chair.infoSprite;
    if (!back) return;
    const bool fromBehind = showsChairBack(chair.direction);
    // The picture is chosen by facing and set before the back is shown, so a turned chair does not
    // appear with its former back.
    if (fromBehind)
        setPicture(back, chairBackPicture(game.writeablePath, chair.itemIndex, chair.direction));
    back->setVisible(fromBehind);
}

// In the corner a decoration may turn to either wall; the wall it turns to must be free, or
// be the one it was picked up from.
void checkCornerSlot(Game& game, const Box& deco) {
    // The slot's mark is cleared only on OK, so a decoration picked up in the corner still counts
    // as taken there. Without this test, turning it away and back would forbid its own place.
    // deco.cell is the cell it came from, not the cursor's.
    const bool ownCorner = game.editMode == EditMode::moving && deco.cell == cellOf(0, 0) &&
                           game.editStartDir == deco.direction;
    // Entry 0 of each wall map is that wall's side of the corner.
    const int taken = deco.direction == kFacingX ? game.wallXDecoMap[0] : game.wallYDecoMap[0];
    const bool valid = taken == 0 || ownCorner;
    game.isEditPlaceable = valid;
    placeEditMarker(game, game.editX, game.editY, valid);
}

void rotate(Game& game) {
    Box* box = game.editBox.get();
    if (!box) return;
    // Only the box turns here. The cell maps wait for OK, and editStartDir keeps the old facing
    // for cancel.
    box->direction = nextFacing(box->kind, box->direction);
    setPicture(box->sprite,
               rotatedItemPicture(game.writeablePath, box->kind, box->imageKey, box->direction));
    if (box->kind == kBoxChair) showChairBack(game, *box);
    if (box->kind == kBoxWallDeco) checkCornerSlot(game, *box);
    // Rotations are reported under 2 and moves under 1. Each tap counts, even if cancel later
    // turns the object back.
    hooks::questCheck(game, "edit", 2, 1);
}

// --- Cancelling ---

void cancel(Game& game) {
    Box* box = game.editBox.get();
    if (!box) return;
    // Settled first, so an object from storage never reaches the purchase test below, which would
    // discard it.
    if (game.editMode == EditMode::placingFromStorage) {
        returnToStorage(game);
        return;
    }
    engine::RefPtr<Box> keep(box);
    hideEditPanel(game);
    game.editBox = nullptr;
    // The current piece is not paid for until OK, so there is nothing to refund. Tiles and
    // wallpaper already laid stay, as only the cursor's box goes.
    if (isEditedPurchase(game)) {
        removeFromShop(game, *box);
        if (game.editMode == EditMode::placingPurchase) {
            game.editMode = EditMode::off;
            game.endEditMode();
        }
        return;
    }
    // Back where it stood, facing as it did when it was picked up; nothing is saved.
    if (box->direction != game.editStartDir) {
        // Turning it back also needs the picture for that facing; a chair's separate back follows
        // below.
        box->direction = game.editStartDir;
        setPicture(box->sprite, placedItemPicture(game.writeablePath, box->kind, box->itemIndex,
                                                  box->imageKey, box->direction));
    }
    if (box->kind == kBoxChair) showChairBack(game, *box);
    // box->cell has not changed since the pick-up and its mark was never cleared, so resting the
    // picture there is enough and the maps need no repair.
    restOnCell(game, *box, static_cast<int>(box->cell.x), static_cast<int>(box->cell.y));
}

}  // namespace

// Hides the panel as a whole and leaves its buttons' own visibility alone, so cancel can still ask
// isEditedPurchase afterwards.
void hideEditPanel(Game& game) {
    show(game.editPanel, false);
    show(game.editCursor, false);
}

// The hidden resell button is the sign of a purchase, so code that shows or hides it also decides
// whether OK charges. With no button the answer is false.
bool isEditedPurchase(const Game& game) {
    const engine::MenuItemImage* resell = game.editPanelParts.resellButton;
    return resell && !resell->isVisible();
}

void restOnCell(Game& game, Box& box, int x, int y) {
    engine::Sprite* picture = box.sprite;
    if (!picture) return;
    if (box.kind == kBoxWallDeco) {
        const bool onXWall = box.direction == kFacingX;
        const int place = onXWall ? x : y;
        // Each place along a wall lies one tile step further out and lower. With steps of 40 and
        // 20, place 2 is 33 + 80 = 113 across, left of the origin on the x wall and right of it on
        // the y wall, and 76 - 40 = 36 above it.
        const int across = kWallInset + place * game.tileStepX;
        picture->setPositionInPixels(engine::Point(
            static_cast<float>(onXWall ? game.mapOriginX - across : game.mapOriginX + across),
            static_cast<float>(game.mapOriginY + kWallRise - place * game.tileStepY)));
        reorder(picture, cellDrawingOrder(x, y, kWallDecoZ));
        return;
    }
    picture->setPositionInPixels(
        restingPoint(game, x, y, picture->contentSizeInPixels().height, restingDrop(box.kind)));
    reorder(picture, cellDrawingOrder(x, y));
    if (box.kind != kBoxChair || !box.infoSprite) return;
    engine::Sprite* back = box.infoSprite;
    // The back is a separate sprite outside the chair's picture, so it has to be moved and ordered
    // along with it, 9 above the base order to cover what sits there.
    back->setPositionInPixels(
        restingPoint(game, x, y, back->contentSizeInPixels().height, kChairBackDrop));
    reorder(back, cellDrawingOrder(x, y, kCellOrderBase + kChairBackAbove));
}

void markCell(Game& game, const Box& box, int x, int y, int facing, int value) {
    // A position off the grid is ignored, so callers may pass any cell without writing outside the
    // maps.
    if (!onGrid(x, y)) return;
    if (box.kind != kBoxWallDeco) {
        // One flat array, column after column: cell (2, 3) is entry 2 * kGridSide + 3. Readers of
        // objectMap must use the same formula.
        game.objectMap[x * Game::kGridSide + y] = value;
        return;
    }
    // Cell (3, 0) goes to the x wall's entry 3 and (0, 2) to the y wall's entry 2. In the corner
    // the facing decides: 2 means the x wall, 0 the y wall.
    const bool onXWall = x > 0 || (y == 0 && facing == kFacingX);
    (onXWall ? game.wallXDecoMap[x] : game.wallYDecoMap[y]) = value;
}

// Takes the box's pictures off the screen and the box out of the list and the pairing. It leaves
// the cell maps alone, so an object that stood on a cell needs its mark cleared with markCell as
// well.
void removeFromShop(Game& game, Box& box) {
    // Holds the box through the removal from the list, since its partner is still written at the
    // end.
    engine::RefPtr<Box> keep(&box);
    if (box.kind == kBoxChair && box.infoSprite) box.infoSprite->removeFromParent(true);
    if (box.sprite) box.sprite->removeFromParent(true);
    // Every other picture hung on the main one and went with it.
    for (engine::Sprite** picture :
         {&box.sprite, &box.infoSprite, &box.idleSprite, &box.readySprite, &box.badSprite,
          &box.steamSprite, &box.applySprite, &box.partTimerFrame, &box.partTimerPicture,
          &box.applyDoneSprite, &box.foodSprite})
        *picture = nullptr;
    if (game.boxes) game.boxes->remove(&box);
    // Linked after the box has left the list, so the pairing is built without it; the box's own
    // partner is then cleared by hand.
    game.linkTableChair();
    box.partner = nullptr;
}

// After a plain move this does nothing and edit mode stays on, so the player can go on
// rearranging; a purchase or an object from storage ends the mode once settled.
void endPlacing(Game& game) {
    if (game.editMode != EditMode::placingPurchase && game.editMode != EditMode::placingFromStorage)
        return;
    game.editMode = EditMode::off;
    game.endEditMode();
}

void Game::editCallback(engine::Node* sender) {
    // Under an alert or a question the panel waits for its answer.
    if (alertCover && alertCover->isVisible()) return;
    playClickSound(*this);
    // A call without a sender becomes tag 0, which matches no button.
    const int tag = sender ? sender->tag() : 0;
    // Has to come before the general tutorial test below, which swallows the remaining taps while
    // a step is running.
    if (tag == kOk && isTutorialPlacement(tutorialStep)) {
        placeForTutorial(*this);
        return;
    }
    if (tutorialStep > 0) return;
    switch (tag) {
        case kRotate:
            rotate(*this);
            break;
        case kOk:
            place(*this);
            break;
        case kStore:
            storeEdited(*this);
            break;
        case kResell:
            offerResale(*this);
            break;
        case kCancel:
            cancel(*this);
            break;
        default:
            break;
    }
}
