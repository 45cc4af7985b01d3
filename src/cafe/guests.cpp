// A guest's visit after the tick has made it: the walk in, a chair, the wait, the meal, the
// payment and the walk out, each step a callback on the guest's own body.
#include "cafe/guests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/effect_stages.h"
#include "cafe/reward_drops.h"
#include "cafe/walking.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

// About 0.71 seconds for each cell walked.
constexpr float kStepSeconds = 0.5f / 0.7f;
constexpr float kEatingSeconds = 0.7f;
// Ten poses of 0.7 seconds make a meal of seven seconds, counted by guest.step in guestCallback.
constexpr int kEatingCycles = 10;
// Holds the seated pose far longer than any wait for food.
constexpr float kSeatedSeconds = 10000.7f;
constexpr int kMale = 1;

constexpr int kAchievementFromGuest = 100;
// A paid meal earns one point in pay, so one unhappy guest undoes two meals.
constexpr int kFoodPointsLostUnhappy = 2;

constexpr float kFloatingLift = 30;
constexpr int kPlateView = 4;

constexpr float kFaceDrop = 25;
constexpr float kGiftSide = 60;
constexpr float kGiftInset = 10;
constexpr float kGiftRaise = 5;
// Screens whose layout puts the gift beside the balloon.
constexpr int kGiftBesideBalloonScreenWidth = 960;
constexpr int kGiftBesideBalloonWindowWidth = 568;

constexpr const char* kCoinPicture = "image/ui/etc/item_+_coin.png";
constexpr const char* kSadFacePicture = "image/ui/cafe/npc_smile_1.png";
constexpr const char* kGiftPicture = "image/ui/cafe/collection.png";

constexpr engine::Point kDoorCell(1, 0);
// Guests walk the street on a fixed path; only the shop floor is searched.
constexpr engine::Point kWayOut[] = {{1, 0}, {1, -1}, {1, -2}, {1, -3}};

std::string suffixOf(const Avatar& guest) {
    return guest.gender == kMale ? "" : "_w";
}

// The x direction is tested first, so it decides a diagonal move: a straight walk from a seat at
// (5, 4) to (1, -1) faces "3". A step along +y, or no movement, faces "1".
const char* facingOfMove(engine::Point from, engine::Point to) {
    if (to.x > from.x) return "7";
    if (to.x < from.x) return "3";
    if (to.y < from.y) return "5";
    return "1";
}

// A seated guest looks where its chair faces.
const char* facingOfChair(const Box* chair) {
    // A missing chair counts as direction 0 and falls to the default facing.
    switch (chair ? chair->direction : 0) {
        case 2:
            return "1";
        case 4:
            return "3";
        case 6:
            return "5";
        default:
            return "7";
    }
}

// "npc" walking or "npceat" seated, for the body ("") or one of its layers.
std::string animationOf(const Avatar& guest, const std::string& pose, const char* layer, int style,
                        const char* facing) {
    // A seated woman with hair style 3 facing "7" gives "npceat_w_hair3_7"; the body alone gives
    // "npceat_w_7".
    std::string name = pose + suffixOf(guest);
    if (*layer) name += std::string("_") + layer + std::to_string(style);
    return name + "_" + facing;
}

// The layers take the same pose, facing and duration as the body, so the clothes stay in step with
// it.
void animateLayers(const Avatar& guest, const std::string& pose, const char* facing,
                   float seconds) {
    animate(guest.bottomSprite, animationOf(guest, pose, "bottom", guest.bottomStyle, facing),
            seconds);
    animate(guest.topSprite, animationOf(guest, pose, "top", guest.topStyle, facing), seconds);
    animate(guest.hairSprite, animationOf(guest, pose, "hair", guest.hairStyle, facing), seconds);
}

// The seated pose for the time given, then the guest's next call.
void holdSeatedPose(Game& game, Avatar& guest, float seconds) {
    engine::Sprite* body = guest.bodySprite;
    if (!body) return;
    const char* facing = facingOfChair(guest.chair.get());
    // Without cached frames a plain delay of the same length stands in, so the callback still
    // comes on time and the visit goes on.
    engine::RefPtr<engine::FiniteTimeAction> pose = engine::Delay::create(seconds);
    if (engine::Animation* frames = engine::AnimationCache::shared().animationByName(
            animationOf(guest, "npceat", "", 0, facing)))
        pose = engine::Animate::create(frames, seconds);
    body->runAction(engine::Sequence::create(
        pose, engine::Call::withRecord(&game, &Game::guestCallback, &guest)));
    animateLayers(guest, "npceat", facing, seconds);
}

// Starts a walk and takes its first step at once. The path must hold at least one cell when
// placeOnFirstCell is set, because front() is read. With a single cell there is nothing to walk,
// and guestCallback goes straight on to arrive.
void startWalk(Game& game, Avatar& guest, std::vector<engine::Point> path, int state,
               bool placeOnFirstCell) {
    guest.path = std::move(path);
    if (placeOnFirstCell && guest.bodySprite)
        guest.bodySprite->setPosition(
            game.getPositionFromPath(guest.path.front(), bodyHeight(guest.bodySprite)));
    guest.step = 0;
    guest.isWalking = true;
    // The state must be set before the call below, which reads it to decide what arriving means.
    guest.state = state;
    game.guestCallback(guest.bodySprite, &guest);
}

// From the door cell, or from the seat when no route led to the door: the first step then
// goes straight from the seat to the street.
void walkOut(Game& game, Avatar& guest) {
    startWalk(game, guest, {std::begin(kWayOut), std::end(kWayOut)}, kGuestGone, false);
}

// Needs a step from 1 up to the last index of the path, which guestCallback checks before calling.
void walkStep(Game& game, Avatar& guest) {
    const auto step = static_cast<size_t>(guest.step);
    const engine::Point from = guest.path[step - 1];
    const engine::Point to = guest.path[step];
    // The cell changes as the step begins, so during the move it already names the destination.
    guest.cell = to;
    const char* facing = facingOfMove(from, to);
    runStep(game, guest, animationOf(guest, "npc", "", 0, facing),
            game.getPositionFromPath(to, bodyHeight(guest.bodySprite)), kStepSeconds,
            &Game::guestCallback);
    animateLayers(guest, "npc", facing, kStepSeconds);
    const bool passesDoor =
        guest.state == kGuestEntering || guest.state == kGuestLeaving || guest.state == kGuestGone;
    // The door opens as the guest sets out for the door cell, not when it gets there: on the way
    // in, that is the step from (1, -1) to (1, 0).
    if (passesDoor && to == kDoorCell) game.openDoor();
}

void leaveUnhappy(Game& game, Avatar& guest) {
    game.foodPoint -= kFoodPointsLostUnhappy;
    game.setStar();
    showSadFace(guest);
    walkOut(game, guest);
}

void countVisitor(Game& game) {
    // A negative count switches the counting off, and visitors in a friend's shop are not counted.
    if (game.guestCount < 0 || game.isFriendCafe) return;
    ++game.guestCount;
    if (game.guestCount >= kAchievementFromGuest) game.achieveCheck("guest", game.guestCount);
}

// The chair is chosen at the door, after the frame that brought the guest there.
void seekChairNextFrame(Game& game, Avatar& guest) {
    engine::Sprite* body = guest.bodySprite;
    if (!body) return;
    // arrive has cleared the path and set kGuestSeekingChair, so this callback finds no step to
    // walk and comes back through arrive to takeChair.
    body->runAction(engine::Sequence::create(
        engine::Delay::create(0), engine::Call::withRecord(&game, &Game::guestCallback, &guest)));
}

// Picks a random free chair, reserves it and looks for a route. A guest without a chair or a route
// leaves unhappy; otherwise the walk to the seat begins.
void takeChair(Game& game, Avatar& guest) {
    std::vector<Box*> freeChairs;
    if (game.chairs) {
        for (Box* chair : *game.chairs)
            if (chair->state == kChairFree) freeChairs.push_back(chair);
    }
    // This must come before the draw, whose remainder would otherwise divide by zero.
    if (freeChairs.empty()) {
        leaveUnhappy(game, guest);
        return;
    }
    const long count = static_cast<long>(freeChairs.size());
    engine::RefPtr<Box> chair = freeChairs[static_cast<size_t>(engine::Random::lrand48() % count)];
    // The reservation lasts until sitDown, so guests who reach the door meanwhile pass this chair
    // over.
    chair->state = kChairReserved;
    guest.target = chair;

    const std::string route = routeFreeing(game, kDoorCell, chair->cell, chair->cell);
    if (route.empty()) {
        // Gives the chair back for later guests. guest.chair and guest.table are not set yet, so
        // there is nothing else to undo.
        chair->state = kChairFree;
        guest.target.reset();
        leaveUnhappy(game, guest);
        return;
    }
    guest.chair = chair;
    // The table may be null, which is why sitDown and pay test it before use.
    guest.table = chair->partner;
    startWalk(game, guest, cellsAlong(game, kDoorCell, route), kGuestWalkingToSeat, true);
}

void sitDown(Game& game, Avatar& guest) {
    // Chair and table change together with the guest: the chair goes from reserved to seated, and
    // the table starts waiting for its food.
    guest.state = kGuestWaitingForFood;
    if (guest.chair) guest.chair->state = kChairSeated;
    if (guest.table) guest.table->state = kTableWaiting;
    holdSeatedPose(game, guest, kSeatedSeconds);
}

void leaveShop(Game& game, Avatar& guest) {
    // Taking the guest out of the list may drop the last other reference, so this one keeps it
    // alive until the function ends.
    engine::RefPtr<Avatar> keep(&guest);
    if (engine::Sprite* body = guest.bodySprite) {
        body->removeAllChildren(true);
        body->removeFromParent(true);
    }
    // These plain pointers would dangle once the body and its children are gone. They are cleared
    // so that the null checks elsewhere hold.
    guest.bodySprite = nullptr;
    guest.bottomSprite = nullptr;
    guest.topSprite = nullptr;
    guest.hairSprite = nullptr;
    guest.shadowSprite = nullptr;
    guest.infoSprite = nullptr;
    guest.faceSprite = nullptr;
    guest.target.reset();
    guest.table.reset();
    guest.chair.reset();
    if (game.guests) game.guests->remove(&guest);
}

// Called when the path has no step left; the state tells which walk or pause has ended. The way in
// runs from entering through seeking a chair to walking to the seat, and the way out from leaving
// to gone. Step and path are cleared first, so the next callback cannot resume the old walk.
void arrive(Game& game, Avatar& guest) {
    guest.isWalking = false;
    guest.step = 0;
    guest.path.clear();
    switch (guest.state) {
        case kGuestEntering:
            countVisitor(game);
            guest.state = kGuestSeekingChair;
            seekChairNextFrame(game, guest);
            break;
        case kGuestSeekingChair:
            takeChair(game, guest);
            break;
        case kGuestWalkingToSeat:
            sitDown(game, guest);
            break;
        case kGuestLeaving:
            // Reaching the door from the seat starts a second walk, down the street, whose end
            // removes the guest.
            walkOut(game, guest);
            break;
        case kGuestGone:
            leaveShop(game, guest);
            break;
        default:
            break;
    }
}

// The price rises over the table and fades. Only the tens and the ones are shown.
void floatCoins(Game& game, const Box& table, int price) {
    if (!table.sprite) return;
    const int shown = std::max(price, 0);
    std::vector<int> digits;
    // A price of 7 shows one digit, 45 shows 4 and 5, and 105 shows 0 and 5. A negative price
    // shows as 0.
    if (shown >= 10) digits.push_back(shown / 10 % 10);
    digits.push_back(shown % 10);
    engine::Point at = table.sprite->positionInPixels();
    at.y += kFloatingLift;
    floatAmount(game, at, kCoinPicture, game.yellowDigitTextures, digits);
}

// The table keeps its food, shown as the empty plate.
void showPlate(const Game& game, Box& table) {
    engine::Sprite* dish = table.foodSprite;
    if (!dish) return;
    engine::Texture* plate = engine::TextureCache::shared().addImage(foodPicture(
        game.writeablePath, table.food >= kItemIdUnit, table.food % kItemIdUnit, kPlateView));
    // Whatever was laid on the dish goes with its old picture.
    dish->removeAllChildren(true);
    dish->setTexture(plate);
    dish->setVisible(true);
}

// Turns the face sprite into the gift instead of adding a new one. It does not make the face
// visible, so pay must do that first.
void carryGift(const Game& game, Avatar& guest) {
    engine::Sprite* face = guest.faceSprite;
    if (!face || !guest.bodySprite) return;
    if (guest.infoSprite) guest.infoSprite->setVisible(true);
    face->removeAllChildren(true);
    face->setTexture(engine::TextureCache::shared().addImage(kGiftPicture));
    face->setTextureRect(engine::Rect(0, 0, kGiftSide, kGiftSide));
    const engine::Size body = guest.bodySprite->contentSizeInPixels();
    if (game.screenWidth == kGiftBesideBalloonScreenWidth ||
        game.winWidth == kGiftBesideBalloonWindowWidth) {
        const float balloon = guest.infoSprite ? guest.infoSprite->contentSizeInPixels().width : 0;
        // A body without a balloon counts as width 0, which puts the gift at x = -10.
        face->setPositionInPixels(engine::Point(balloon - kGiftInset, body.height - kFaceDrop));
    } else {
        face->setPositionInPixels(engine::Point(body.width / 2, body.height + kGiftRaise));
    }
    // This tag is what marks the face as a gift to collect, so it is set here and not when the
    // guest is made.
    face->setTag(kGiftGuestTag);
}

// Ends the meal: credits the price, updates the points, leaves the table dirty and sends the guest
// to the door. The state moves on from kGuestEating here, so later callbacks do not pay again.
void pay(Game& game, Avatar& guest) {
    engine::RefPtr<Box> table = guest.table;
    const Food* food = table ? game.foodForId(table->food) : nullptr;
    // A missing table or an unknown food costs nothing, but the guest still earns the food point
    // and leaves.
    const int price = food ? food->price : 0;
    const int credited = creditCoins(game.coin, price);
    game.setCoinAndCash();
    // The quest is told the amount that creditCoins returned, while the floating digits show the
    // price.
    game.questCheck("get_coin", 0, credited);
    ++game.foodPoint;
    game.setStar();

    // A table taken out of the shop meanwhile has no sprites left to show anything on.
    const bool placed = isPlaced(game, table.get());
    if (placed) floatCoins(game, *table, price);
    guest.state = kGuestLeaving;
    if (table) {
        table->state = kTableDirty;
        // The time starts again from zero together with the new table state.
        table->elapsed = 0;
    }
    // Vacated is not free: takeChair passes the chair over until its state is set back to
    // kChairFree.
    if (guest.chair) guest.chair->state = kChairVacated;
    if (placed) showPlate(game, *table);

    if (guest.faceSprite) guest.faceSprite->setVisible(true);
    if (engine::Random::lrand48() % 2 == 0 && !game.isFriendCafe) carryGift(game, guest);
    // This comes last because it drops the guest's chair and table, which the steps above still
    // need.
    walkFromSeatToDoor(game, guest);
}

}  // namespace

// A guest holds its table from the moment its route is found until it gets up, so one still
// walking to the seat is found too.
Avatar* guestAtTable(const Game& game, const Box* table) {
    if (!game.guests || !table) return nullptr;
    for (Avatar* guest : *game.guests)
        if (guest->table == table) return guest;
    return nullptr;
}

void showSadFace(Avatar& guest) {
    if (guest.infoSprite) guest.infoSprite->setVisible(false);
    engine::Sprite* face = guest.faceSprite;
    if (!face) return;
    // Without a body the size is zero, and the face lands at (0, -25) instead of failing.
    const engine::Size body =
        guest.bodySprite ? guest.bodySprite->contentSizeInPixels() : engine::Size();
    face->removeAllChildren(true);
    face->setTexture(engine::TextureCache::shared().addImage(kSadFacePicture));
    face->setPositionInPixels(engine::Point(body.width / 2, body.height - kFaceDrop));
    face->setVisible(true);
}

// The table is let go first, so guestAtTable no longer finds this guest while it walks out.
void walkFromSeatToDoor(Game& game, Avatar& guest) {
    guest.table.reset();
    guest.chair.reset();
    guest.target.reset();
    const engine::Point seat = guest.cell;
    // The seat's own cell is passed as the last argument, just as takeChair passes the chair's
    // cell on the way in.
    const std::string route = routeFreeing(game, seat, kDoorCell, seat);
    startWalk(game, guest, cellsAlong(game, seat, route), kGuestLeaving, true);
}

// The single entry point for timed steps: a finished walk step or seated pose leads back here. It
// advances the step, then continues the meal, walks to the next cell, or lets arrive choose what
// follows.
void Game::guestCallback(engine::Node* /*node*/, Avatar* avatar) {
    if (!avatar) return;
    // arrive can end in leaveShop, which takes the guest out of the list, so the guest is held for
    // the whole call.
    engine::RefPtr<Avatar> keep(avatar);
    Avatar& guest = *avatar;
    ++guest.step;
    // Tested before the path, because during a meal the step counts poses and not cells. From step
    // 0, ten calls hold the pose and the eleventh pays.
    if (guest.state == kGuestEating) {
        if (guest.step <= kEatingCycles) {
            holdSeatedPose(*this, guest, kEatingSeconds);
        } else {
            pay(*this, guest);
        }
        return;
    }
    // A path of four cells walks on steps 1, 2 and 3, and the fourth call arrives. The lower bound
    // protects the read of the previous cell in walkStep.
    if (guest.step >= 1 && static_cast<size_t>(guest.step) < guest.path.size()) {
        walkStep(*this, guest);
        return;
    }
    arrive(*this, guest);
}
