// Floor tiles, walls, the door and placed objects built from their records.
#include "save/shop_grid.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "cafe/grid.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "save/shop_text.h"

namespace {

// Drawing orders on the map layer: the floor under everything, the walls and the door by
// their place along the wall, objects by their cell.
constexpr int kFloorZ = 40;
// Walls and the door add ten per place along the wall to their base. At place 2 the wallpaper on
// the x wall draws at 115 and the closed door at 116, just over the piece it stands in.
constexpr int kWallXZ = 95;
constexpr int kWallYZ = 90;
constexpr int kDoorZ = 96;
constexpr int kOpenDoorZ = 100;
constexpr int kChairBackZ = 109;
constexpr int kWallDecoZ = 95;

// Where the pieces stand against the grid origin, in pixels.
constexpr int kFloorDrop = 46;
constexpr int kWallInset = 33;
constexpr int kDoorInset = 32;
constexpr int kWallRise = 76;
// The return home's floor and gate, and its counter dish's offset from the middle.
constexpr int kReturnFloorDrop = 47;
constexpr int kReturnGateRise = 77;
constexpr int kGatePosition = 1;
constexpr float kCounterDishAside = 5;
constexpr int kFrameRise = 74;

// These three are indexes into game.doorSprites, so their values decide which slot holds which
// picture.
constexpr int kOpenDoor = 0;
constexpr int kClosedDoor = 1;
constexpr int kDoorFrame = 2;

// Machine and kiosk states the reader acts on.
constexpr int kMachineIdle = 0;
// holdsFood tests the unbroken range from this state to kMachineDefended. A new state numbered
// inside or next to that range needs a decision there as well.
constexpr int kMachineOrdered = 1;
constexpr int kMachineCooking = 2;
constexpr int kMachineDone = 3;
constexpr int kMachineSpoiled = 4;
constexpr int kMachineCollecting = 5;
constexpr int kMachineRestored = 6;
constexpr int kMachineStolen = 7;
constexpr int kMachineDefended = 8;
constexpr int kKioskRunning = 2;
constexpr int kKioskRoundDone = 3;
constexpr int kBuiltInFriendId = -1;
constexpr int kCounterEmpty = 0;

// A paid order waits for the chef again, drawn faded as when it was placed.
constexpr uint8_t kOrderedOpacity = 150;
// Far beyond any job, and far enough from the int limit that the timers can add to it.
constexpr int64_t kMaxElapsed = 1'000'000'000;

constexpr const char* kInfoBalloon = "image/ui/etc/info.png";
constexpr const char* kRestoredBalloon = "image/ui/etc/info_rebirth.png";
constexpr const char* kStolenMark = "image/ui/etc/smile.png";
constexpr const char* kSpoiledMark = "image/ui/etc/cooking_info_bad.png";
constexpr const char* kSteamFrame = "cooking_steam_01.png";
constexpr const char* kZzzFrame = "cooking_zzz_01.png";
constexpr const char* kKioskCoin = "image/ui/popup/levelup_coin.png";
constexpr const char* kApplyMark = "image/ui/popup/apply_new.png";
constexpr const char* kPartTimerPhoto = "image/ui/popup/profile_1_74.jpg";
constexpr const char* kApplyOutline = "image/ui/popup/apply_outline.png";
constexpr const char* kApplyDone = "image/ui/popup/apply_complete.png";

// Compared with Food::kind, so an oven accepts a dish of kind 1 and a coffee machine one of kind
// 0.
constexpr int kDrinkKind = 0;
constexpr int kCakeKind = 1;
constexpr int kPlateView = 3;
constexpr int kCounterView = 2;

// The fields of a "box" record; the ninth is text, since an empty one counts as absent.
struct BoxRecord {
    int x = 0;
    int y = 0;
    int itemId = 0;
    int direction = 0;
    int state = 0;
    int elapsed = 0;
    int food = 0;
    int stock = 0;
    std::string_view ninth;
};

// Every call on the fields moves on to the next one, so the order of these statements is the
// record's format. "5:0:30000:2:0:0:0:0:1" gives x 5, y 0, item 30000, direction 2, four zeros and
// the ninth text "1". That text is a view, so the record must not outlive the string it was read
// from.
BoxRecord readBoxRecord(std::string_view value) {
    ShopFields fields(value);
    BoxRecord r;
    r.x = fields.number();
    r.y = fields.number();
    r.itemId = fields.number();
    r.direction = fields.number();
    r.state = fields.number();
    r.elapsed = fields.number();
    r.food = fields.number();
    r.stock = fields.number();
    r.ninth = fields.text();
    return r;
}

// A saved food below the unit is the cake of its last two digits; 0 becomes the bare 10000.
int rebasedFood(int food) {
    // A saved 7 becomes 10007 and a saved 123 becomes 10023, while 10007 passes through unchanged,
    // so a food already rebased can be given again.
    return food < kItemIdUnit ? food % 100 + kItemIdUnit : food;
}

// The sprite must already carry its picture, because the resting point depends on the picture's
// height.
engine::Point objectPosition(const Game& game, const BoxRecord& r, const engine::Sprite& sprite,
                             int kind) {
    return restingPoint(game, r.x, r.y, sprite.contentSizeInPixels().height, restingDrop(kind));
}

int objectZ(const BoxRecord& r) {
    return cellDrawingOrder(r.x, r.y);
}

// The map layer keeps the sprite alive once the local reference goes, so callers may store the
// plain pointer for as long as the sprite stays on the layer. The layer itself must exist, which
// the builder's methods check first. Grid pieces pass their item id as the tag.
engine::Sprite* addToMap(Game& game, const std::string& picture, engine::Point position, int z,
                         int tag = engine::Node::kNoTag) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
    sprite->setPositionInPixels(position);
    game.mapLayer->addChild(sprite.get(), z, tag);
    return sprite.get();
}

// As with addToMap, the parent holds the child after the return. The position is in pixels from
// the parent's own origin, which is why callers work it out from the parent's size.
engine::Sprite* addChild(engine::Sprite* parent, engine::RefPtr<engine::Sprite> child,
                         engine::Point position, bool visible = true, int z = 0) {
    child->setPositionInPixels(position);
    child->setVisible(visible);
    parent->addChild(child.get(), z);
    return child.get();
}

engine::Sprite* addChild(engine::Sprite* parent, const std::string& picture, engine::Point position,
                         bool visible = true, int z = 0) {
    return addChild(parent, engine::Sprite::create(picture), position, visible, z);
}

// What a machine shows above itself in each state.
struct MachineLook {
    // machineLook fills these by position, so their order here must match its lists: balloon,
    // sleep mark, dish, spoiled mark, steam.
    bool info;
    bool zzz;
    bool dish;
    bool bad;
    bool steam;
};

// Called with the state buildMachine has settled on, not the saved one. The default look, a
// balloon with the sleep mark, serves idle and ordered machines and any number not listed, so an
// unknown saved state still gets a look.
MachineLook machineLook(int state) {
    switch (state) {
        case kMachineCooking:
            return {false, false, false, false, true};
        case kMachineDone:
        case kMachineRestored:
        case kMachineStolen:
            return {true, false, true, false, false};
        case kMachineSpoiled:
            return {true, false, true, true, false};
        default:
            return {true, true, false, false, false};
    }
}

// The states in which a machine holds an order or a dish.
bool holdsFood(int state) {
    return state >= kMachineOrdered && state <= kMachineDefended;
}

// Settles state, food and elapsed against the catalogue first, then makes the marks and shows
// those that fit the result. The box needs its kind and sprite before the call, and its seq is
// overwritten from the ninth field.
void buildMachine(Game& game, Box& box, const BoxRecord& r, ShopReading reading) {
    const bool isOven = box.kind == kBoxOven;
    const int foodKind = isOven ? kCakeKind : kDrinkKind;
    // A dish the chef was collecting is done again; a paid order keeps its place, but in a
    // friend's shop no cook takes it.
    int state = r.state == kMachineCollecting ? kMachineDone : r.state;
    // Done before the look is chosen, so a friend's ordered machine appears idle and is not faded.
    if (state == kMachineOrdered && reading == ShopReading::friendVisit) state = kMachineIdle;
    // Only an oven's food is rebased. A coffee machine's small number is already a drink's id and
    // would turn into a cake.
    int food = isOven ? rebasedFood(r.food) : r.food;
    const Food* dish = game.foodForId(food);
    // A dish of the other kind counts as no dish, so an oven cannot resume with a drink.
    if (dish && dish->kind != foodKind) dish = nullptr;
    int elapsed = keptElapsed(r.elapsed);
    // Without a dish there is no cooking time to run against, so states 1 to 8 fall back to idle
    // and lose their elapsed time. An oven saved as cooking (2) an unknown food ends as state 0,
    // food 10000, elapsed 0.
    if (!dish) {
        food = idleMachineFood(box.kind);
        if (holdsFood(state)) {
            state = kMachineIdle;
            elapsed = 0;
        }
    }
    box.state = state;
    box.food = food;
    box.elapsed = elapsed;
    box.seq = shopNumber(r.ninth);
    // Without a dish the duration stays as the box had it; the state is then outside 1 to 8, so
    // nothing is cooking against it.
    if (dish) box.duration = dish->cookTime;

    engine::Sprite* sprite = box.sprite;
    const engine::Size size = sprite->contentSizeInPixels();
    const float w = size.width;
    const float h = size.height;
    // Number 1 is a placeholder that lets the sprite be made. With no dish the state is one for
    // which machineLook hides the dish.
    const std::string dishPicture =
        foodPicture(game.writeablePath, isOven, dish ? dish->number : 1, kPlateView);
    // All five marks are made whatever the state, so the box's pointers are set for every machine
    // and a change of state can work by visibility and texture alone.
    box.steamSprite = addChild(sprite, engine::Sprite::createWithSpriteFrameName(kSteamFrame),
                               engine::Point(w / 2, h / 2 + 80));
    box.infoSprite = addChild(sprite, kInfoBalloon, engine::Point(w / 2, h + 20));
    box.idleSprite = addChild(sprite, engine::Sprite::createWithSpriteFrameName(kZzzFrame),
                              engine::Point(w / 2, h + 25));
    box.readySprite = addChild(sprite, dishPicture, engine::Point(w / 2, h + 40));
    box.badSprite = addChild(sprite, kSpoiledMark, engine::Point(w / 2 + 5, h + 33));

    const MachineLook look = machineLook(state);
    box.infoSprite->setVisible(look.info);
    box.idleSprite->setVisible(look.zzz);
    box.readySprite->setVisible(look.dish);
    box.badSprite->setVisible(look.bad);
    box.steamSprite->setVisible(look.steam);
    engine::TextureCache& cache = engine::TextureCache::shared();
    if (state == kMachineRestored) {
        box.infoSprite->removeAllChildren();
        box.infoSprite->setTexture(cache.addImage(kRestoredBalloon));
    } else if (state == kMachineStolen) {
        box.readySprite->removeAllChildren();
        // machineLook has already made the ready sprite visible for a stolen dish, so changing its
        // texture is enough to show the mark in the dish's place.
        box.readySprite->setTexture(cache.addImage(kStolenMark));
    } else if (state == kMachineOrdered) {
        sprite->setOpacity(kOrderedOpacity);
    }
}

// The part-time marks stand in points, as the popups that share their pictures do.
engine::Sprite* addChildInPoints(engine::Sprite* parent, const std::string& picture,
                                 engine::Point position, bool visible = true) {
    // setPosition takes points where addChild above uses setPositionInPixels. Sizes given to this
    // helper must come from contentSize, not contentSizeInPixels, or the mark lands in the wrong
    // place when the two scales differ.
    engine::RefPtr<engine::Sprite> child = engine::Sprite::create(picture);
    child->setPosition(position);
    child->setVisible(visible);
    parent->addChild(child.get());
    return child.get();
}

// A friend's running kiosk invites the visitor to work there; the built-in friend hires
// nobody.
bool invitesApplication(const Game& game, const Box& kiosk) {
    // Reads the state and seq from the box, so buildKiosk must fill both before asking. A seq of 0
    // or less does not invite, even while the kiosk runs.
    return (kiosk.state == kKioskRunning || kiosk.state == kKioskRoundDone) && game.isFriend != 0 &&
           kiosk.seq > 0 && game.friendId != kBuiltInFriendId;
}

// The caller has already found the catalogue row, so the saved state is taken as it is, without
// the fallback to idle that machines have.
void buildKiosk(Game& game, Box& box, const BoxRecord& r, const Vending& vending,
                ShopReading reading) {
    box.state = r.state;
    box.elapsed = keptElapsed(r.elapsed);
    box.seq = shopNumber(r.ninth);
    box.duration = vending.duration;
    box.name = vending.name;

    engine::Sprite* sprite = box.sprite;
    const engine::Size size = sprite->contentSizeInPixels();
    const bool visit = reading == ShopReading::friendVisit;
    // The balloon and coin mark a finished round for the owner; a visitor sees neither.
    const bool roundDone = box.state == kKioskRoundDone && !visit;
    box.infoSprite =
        addChild(sprite, kInfoBalloon, engine::Point(size.width / 2, size.height + 30), roundDone);
    box.readySprite =
        addChild(sprite, kKioskCoin, engine::Point(size.width / 2, size.height + 35), roundDone);
    // Shown by the social records and the tick, not here.
    const engine::Size points = sprite->contentSize();
    box.applySprite =
        addChildInPoints(sprite, kApplyMark, engine::Point(points.width / 2, points.height + 10),
                         visit && invitesApplication(game, box));
    engine::Sprite* frame = addChildInPoints(
        sprite, kPartTimerPhoto, engine::Point(points.width / 2, points.height + 20), false);
    box.partTimerFrame = frame;
    // The photo, outline and done mark hang on the frame, so they are placed by its size and not
    // by the kiosk's.
    const engine::Size f = frame->contentSize();
    box.partTimerPicture =
        addChildInPoints(frame, kPartTimerPhoto, engine::Point(f.width / 2, f.height / 2));
    addChildInPoints(frame, kApplyOutline, engine::Point(f.width / 2, f.height / 2 - 2));
    box.applyDoneSprite =
        addChildInPoints(frame, kApplyDone, engine::Point(f.width / 2, f.height + 3), false);
}

void buildCounter(Game& game, Box& box, const BoxRecord& r, ShopReading reading) {
    // A counter written before the food kinds were kept has no ninth field; at start its
    // drinks, saved by number, are read as cakes, in a friend's shop as well. The return home
    // keeps the food as saved.
    const bool hasKind = !r.ninth.empty();
    const bool asAtStart = reading != ShopReading::returnHome;
    box.foodKind = hasKind ? shopNumber(r.ninth) : -1;
    box.state = r.state;
    // With no ninth field a food of 3 becomes cake 10003 at start or on a visit but stays 3 on the
    // return home. With a ninth field it stays 3 in every reading.
    box.food = hasKind || !asAtStart ? r.food : rebasedFood(r.food);
    box.stock = std::max(r.stock, 0);
    // A food with no catalogue row empties the counter, stock included, so no count is left
    // without a dish. The food kind keeps the value read above.
    if (!game.foodForId(box.food)) {
        box.state = kCounterEmpty;
        box.food = 0;
        box.stock = 0;
    }
    const bool shown = box.state != kCounterEmpty && box.stock >= 1 && box.food >= 1;
    // The picture goes by the id and not by foodKind: 10007 shows cake 7, and 3 shows drink 3.
    const bool isCake = box.food >= kItemIdUnit;
    const std::string picture =
        shown ? foodPicture(game.writeablePath, isCake, box.food % kItemIdUnit, kCounterView)
              : foodPicture(game.writeablePath, false, 1, kCounterView);
    const engine::Size size = box.sprite->contentSizeInPixels();
    const float aside = asAtStart ? kCounterDishAside : 0;
    // An empty counter gets its sprite too, hidden with drink 1 as placeholder, so foodSprite is
    // set for every counter built here.
    box.foodSprite = addChild(box.sprite, picture,
                              engine::Point(size.width / 2 + aside, size.height / 2 + 50), shown);
}

void buildTable(Game& game, Box& box, const BoxRecord& r) {
    const engine::Size size = box.sprite->contentSizeInPixels();
    // The plate starts hidden, with drink 1 as a placeholder picture; nothing of the record's food
    // or stock is read for a table.
    box.foodSprite =
        addChild(box.sprite, foodPicture(game.writeablePath, false, 1, kPlateView),
                 engine::Point(size.width / 2, size.height / 2 + 50), false, objectZ(r));
}

// The back is a sprite of its own on the map layer, so it can have another drawing order than the
// seat. It is no child of the chair's sprite: whatever moves or removes the chair must do the same
// to the back, which a chair keeps in infoSprite.
void buildChair(Game& game, Box& box, const BoxRecord& r) {
    engine::RefPtr<engine::Sprite> back =
        engine::Sprite::create(chairBackPicture(game.writeablePath, box.itemIndex, r.direction));
    back->setPositionInPixels(objectPosition(game, r, *back, kBoxChair));
    // The back is made for every direction and only hidden where it does not show, so infoSprite
    // is set whichever way the chair faces.
    back->setVisible(showsChairBack(r.direction));
    game.mapLayer->addChild(back.get(), cellDrawingOrder(r.x, r.y, kChairBackZ));
    box.infoSprite = back.get();
}

// Place p along the wall over x (the door's) or over y, inset from the corner by that many
// pixels and raised above the origin.
engine::Point wallPlace(const Game& game, int p, bool alongX, int inset, int rise) {
    // Each place goes one tile step outward and one down. The door at place 1 stands 32 pixels
    // plus one tileStepX left of the origin; a piece on the y wall goes to the right instead.
    const int across = inset + game.tileStepX * p;
    return {static_cast<float>(alongX ? game.mapOriginX - across : game.mapOriginX + across),
            static_cast<float>(game.mapOriginY + rise - game.tileStepY * p)};
}

// A decoration hangs on the wall along x from x = 1 on, and at the corner when it faces
// that wall; elsewhere on the wall along y. It takes the wallpaper piece's place.
engine::Point wallDecoPosition(const Game& game, const BoxRecord& r) {
    // A record at 4:0 hangs at place 4 of the x wall and one at 0:3 at place 3 of the y wall. At
    // 0:0 both places are 0, so the direction alone picks the wall.
    const bool onWallX = r.x > 0 || (r.x == 0 && r.y == 0 && r.direction == 2);
    return wallPlace(game, onWallX ? r.x : r.y, onWallX, kWallInset, kWallRise);
}

// The "position:itemId" of a wall piece or the door.
struct WallRecord {
    int position;
    int itemId;
};

WallRecord readWallRecord(std::string_view value) {
    ShopFields fields(value);
    // Taken in a statement of its own to keep the reading order plain: "1:130000" is place 1, item
    // 130000.
    const int position = fields.number();
    return {position, fields.number()};
}

}  // namespace

// Takes 64 bits so that a caller can add to a saved time before the clamp without overflow. The
// result lies between 0 and 1,000,000,000, which fits an int; a negative time becomes 0.
int keptElapsed(int64_t elapsed) {
    return static_cast<int>(std::clamp<int64_t>(elapsed, 0, kMaxElapsed));
}

int idleMachineFood(int kind) {
    // An oven's idle food is the bare 10000 and any other kind's is 0, the same values
    // buildMachine leaves when it finds no dish.
    return kind == kBoxOven ? rebasedFood(0) : 0;
}

// Gives an object placed during play the marks that a loaded one has, by running the same builders
// on a blank record. Kind, itemIndex and sprite must be set first. It adds children to the sprite,
// so a second call on the same box would add a second set.
void addNewObjectMarks(Game& game, Box& box) {
    if (!box.sprite) return;
    // The builders overwrite seq from the blank record's empty ninth field, so the object's own
    // value is kept here and put back at the end.
    const int seq = box.seq;
    BoxRecord fresh;
    if (isMachineKind(box.kind)) {
        fresh.state = kMachineIdle;
        buildMachine(game, box, fresh, ShopReading::startUp);
    } else if (box.kind == kBoxKiosk) {
        // The box holds only the index within its category, so the full item id is put together
        // again for the lookup. Without a row the kiosk is left untouched.
        const Vending* vending = game.vendingForId(makeItemId(kCategoryKiosk, box.itemIndex));
        if (!vending) return;
        // A new kiosk starts its round at once with elapsed 0, whereas a new machine starts idle.
        fresh.state = kKioskRunning;
        buildKiosk(game, box, fresh, *vending, ShopReading::startUp);
    }
    box.seq = seq;
}

bool ShopGridBuilder::withinSide(int position, int side) const {
    // The smaller of the two sides counts, so a saved map larger than kGridSide cannot index past
    // the sprite arrays. With a side of 6, places 0 to 5 pass. The map size must therefore be set
    // before the grid records are read.
    return position >= 0 && position < std::min(side, Game::kGridSide);
}

void ShopGridBuilder::floor(std::string_view value) {
    // With no map layer the record is passed over without being counted, since skipped_ is for
    // records that are themselves unusable.
    if (!game_.mapLayer) return;
    ShopFields fields(value);
    const int x = fields.number();
    const int y = fields.number();
    const int itemId = fields.number();
    if (!withinSide(x, game_.mapSizeX) || !withinSide(y, game_.mapSizeY)) {
        ++skipped_;
        return;
    }
    const int drop = reading_ == ShopReading::returnHome ? kReturnFloorDrop : kFloorDrop;
    // A step in x goes left and down, a step in y right and down. Cell (2, 1) lies one tileStepX
    // left of the origin and three tileStepY below it, less the drop.
    const engine::Point at(static_cast<float>(game_.mapOriginX + (y - x) * game_.tileStepX),
                           static_cast<float>(game_.mapOriginY - (x + y) * game_.tileStepY - drop));
    // A second record for the cell lays a second tile; the later one is the cell's.
    game_.floorSprites[x][y] = addToMap(
        game_, floorTilePicture(game_.writeablePath, itemIndex(itemId)), at, kFloorZ, itemId);
}

void ShopGridBuilder::wallX(std::string_view value) {
    wallPiece(value, true);
}

void ShopGridBuilder::wallY(std::string_view value) {
    wallPiece(value, false);
}

// Both walls share this path. They differ in the side that bounds the place, the direction the
// pieces run, the base drawing order and the array that keeps the sprite.
void ShopGridBuilder::wallPiece(std::string_view value, bool alongX) {
    if (!game_.mapLayer) return;
    const auto [p, itemId] = readWallRecord(value);
    if (!withinSide(p, alongX ? game_.mapSizeX : game_.mapSizeY)) {
        ++skipped_;
        return;
    }
    const std::string picture = wallpaperPicture(game_.writeablePath, itemIndex(itemId), alongX, p);
    // On the return home the piece at place 1 of the x wall stands at 77 instead of 76, one pixel
    // higher than its neighbours.
    const bool raisedGate = reading_ == ShopReading::returnHome && alongX && p == kGatePosition;
    engine::Sprite* piece =
        addToMap(game_, picture,
                 wallPlace(game_, p, alongX, kWallInset, raisedGate ? kReturnGateRise : kWallRise),
                 p * 10 + (alongX ? kWallXZ : kWallYZ), itemId);
    (alongX ? game_.wallXSprites : game_.wallYSprites)[p] = piece;
}

// One record makes three sprites: the closed door, the open one and the frame. The place is
// checked against the x side alone, because the door stands only in that wall.
void ShopGridBuilder::door(std::string_view value) {
    if (!game_.mapLayer) return;
    const auto [p, itemId] = readWallRecord(value);
    if (!withinSide(p, game_.mapSizeX)) {
        ++skipped_;
        return;
    }
    const DoorPictures pictures = doorPictures(game_.writeablePath, itemIndex(itemId));
    const engine::Point at = wallPlace(game_, p, true, kDoorInset, kWallRise);
    const int z = p * 10 + kDoorZ;
    game_.doorSprites[kClosedDoor] = addToMap(game_, pictures.closed, at, z, itemId);
    engine::Sprite* open = addToMap(game_, pictures.open, at, kOpenDoorZ, itemId);
    // The shop starts with its door closed; the open picture waits hidden at the same spot.
    open->setVisible(false);
    game_.doorSprites[kOpenDoor] = open;
    game_.doorSprites[kDoorFrame] = addToMap(
        game_, pictures.frame, wallPlace(game_, p, true, kDoorInset, kFrameRise), z, itemId);
}

// Returns the new object, or null when the record builds nothing. The order inside matters: the
// checks, the box's own fields, its sprite, then the marks that hang on that sprite.
Box* ShopGridBuilder::placed(std::string_view value) {
    if (!game_.mapLayer) return nullptr;
    const BoxRecord r = readBoxRecord(value);
    // A negative id is caught before its category is worked out. An id whose category is no
    // placeable kind is passed over without being counted as skipped.
    const int kind = r.itemId < 0 ? -1 : boxKindOfCategory(itemCategory(r.itemId));
    if (kind < 0) return nullptr;
    // Kiosks have rows in the vending list and other kinds in the item list, so one of the two
    // pointers is always null. The check below makes sure that the other is set before imageKey
    // and the kiosk's row are read through it.
    const Vending* vending = kind == kBoxKiosk ? game_.vendingForId(r.itemId) : nullptr;
    const Item* item = kind == kBoxKiosk ? nullptr : game_.itemForId(r.itemId);
    const bool inside = withinSide(r.x, game_.mapSizeX) && withinSide(r.y, game_.mapSizeY);
    if (!inside || (!vending && !item)) {
        ++skipped_;
        return nullptr;
    }

    auto box = engine::makeRef<Box>();
    box->kind = kind;
    box->itemIndex = itemIndex(r.itemId);
    box->cell = engine::Point(static_cast<float>(r.x), static_cast<float>(r.y));
    box->direction = r.direction;
    box->imageKey = vending ? vending->imageKey : item->imageKey;

    const std::string picture =
        placedItemPicture(game_.writeablePath, kind, box->itemIndex, box->imageKey, r.direction);
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
    const bool onWall = kind == kBoxWallDeco;
    // The sprite is made before it is placed because a standing object's position needs its
    // height; a wall decoration's does not.
    sprite->setPositionInPixels(onWall ? wallDecoPosition(game_, r)
                                       : objectPosition(game_, r, *sprite, kind));
    game_.mapLayer->addChild(
        sprite.get(), onWall ? cellDrawingOrder(r.x, r.y, kWallDecoZ) : objectZ(r), r.itemId);
    // Set before the switch, since the builders attach their marks to box.sprite or measure it.
    box->sprite = sprite.get();

    switch (kind) {
        case kBoxOven:
        case kBoxCoffeeMachine:
            buildMachine(game_, *box, r, reading_);
            break;
        case kBoxKiosk:
            buildKiosk(game_, *box, r, *vending, reading_);
            break;
        case kBoxCounter:
            buildCounter(game_, *box, r, reading_);
            break;
        case kBoxTable:
            buildTable(game_, *box, r);
            break;
        case kBoxChair:
            buildChair(game_, *box, r);
            break;
        default:
            break;  // decorations show only themselves
    }
    if (!game_.boxes) game_.boxes = engine::makeRef<engine::Array<Box>>();
    // Appended only when complete, so the list does not hold a half-built object. The list keeps
    // the box alive after the local reference goes, which makes the returned pointer good for as
    // long as the box stays listed.
    game_.boxes->append(box.get());
    return box.get();
}

// Gives one line with the total rather than one per record, so it belongs after the last grid
// record; a shop with nothing skipped logs nothing.
void ShopGridBuilder::report() const {
    if (skipped_ == 0) return;
    engine::log("shop: %d grid record(s) skipped: outside the shop or naming no catalogue row",
                skipped_);
}
