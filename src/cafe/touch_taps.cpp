// What a tap on the shop floor reaches: a reward drop, a guest leaving with a gift, a placed
// object, or an expansion arrow. Every point here is on the map layer, in its units.
#include <cmath>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/effect_stages.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "cafe/reward_drops.h"
#include "cafe/touch_steps.h"
#include "data/item_id.h"
#include "edit/item_shop.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

// Half the sides of the boxes a tap must fall in.
constexpr float kDropReach = 28;
constexpr float kGiftReachX = 30;
constexpr float kGiftReachY = 60;
constexpr float kGiftAbovePosition = 40;  // the gift's middle, below the head's top
constexpr float kObjectReachX = 20;
constexpr float kObjectReachY = 50;
constexpr float kMarkReach = 30;
constexpr float kArrowReach = 40;
constexpr float kArrowRise = 10;

constexpr const char* kItemDropSound = "sound/itemdrop.wav";

// A gift's drops leave from half the body's height above it, less this much.
constexpr float kGiftDropLift = 20;
constexpr engine::Point kPieceHop(20, -30);
constexpr engine::Point kCoinHop(50, -20);
constexpr const char* kCoinDrop = "image/ui/cafe/light_coin.png";
constexpr int kCollectionPieces = 24;
// Only a gift tag above this may hold a piece.
constexpr int kPieceGiftTag = 10000;

constexpr const char* kHeartMinus = "image/ui/etc/heart_minus.png";
constexpr float kHeartLift = 50;

bool within(engine::Point a, engine::Point b, float reachX, float reachY) {
    return std::abs(a.x - b.x) < reachX && std::abs(a.y - b.y) < reachY;
}

void playEffect(const Game& game, const char* sound) {
    if (game.isSound) engine::AudioEngine::shared().playEffect(sound);
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

void refuseWithoutHearts(Game& game) {
    playClickSound(game);
    offerHearts(game);
}

// One heart buys the gift: a coin or two at once, now and then a collection piece, both
// shown as drops that fly to the HUD when tapped.
void collectGift(Game& game, Avatar& guest) {
    if (game.action < 1) {
        refuseWithoutHearts(game);
        return;
    }
    --game.action;
    game.setAction();
    game.setActionBar();

    engine::Sprite* body = guest.bodySprite;
    const engine::Point position = body->positionInPixels();
    const engine::Point dropAt(position.x,
                               position.y + body->contentSizeInPixels().height / 2 - kGiftDropLift);
    const bool piece = (engine::Random::rand() & 3) == 0;
    if (piece && guest.faceSprite->tag() > kPieceGiftTag) {
        const int id = kFirstPieceId + engine::Random::rand() % kCollectionPieces;
        const std::string picture = "image/collection/coll_small_" + std::to_string(id) + ".png";
        throwRewardDrop(game, picture.c_str(), dropAt, kPieceDropTag + id, kPieceHop,
                        game.layoutScale);
        hooks::questCheck(game, "get", id, 1);
    }
    // The coins are the player's at once, up to what a save accepts; the drop only shows
    // them.
    const int coins = 1 + engine::Random::rand() % 2;
    const int gained = creditCoins(game.coin, coins);
    throwRewardDrop(game, kCoinDrop, dropAt, kCoinDropTag + coins, kCoinHop, game.layoutScale);

    guest.faceSprite->setTag(0);
    guest.faceSprite->setVisible(false);
    if (guest.infoSprite) guest.infoSprite->setVisible(false);
    floatAmount(game, engine::Point(position.x, position.y + kHeartLift), kHeartMinus,
                game.pinkDigitTextures, {1});

    resetTouchState(game);
    playEffect(game, kItemDropSound);
    game.achieveCheck("coin", game.coin);
    hooks::questCheck(game, "get_gift", 0, 1);
    hooks::questCheck(game, "get_coin", 0, gained);
}

bool isGiftUnder(const Avatar& guest, engine::Point w) {
    const engine::Sprite* face = guest.faceSprite;
    const engine::Sprite* body = guest.bodySprite;
    if (!face || face->tag() <= 0 || !body) return false;
    const engine::Point at = body->positionInPixels();
    const float middle = at.y + body->contentSizeInPixels().height / 2 - kGiftAbovePosition;
    return within(engine::Point(at.x, middle), w, kGiftReachX, kGiftReachY);
}

bool takesTaps(int kind) {
    switch (kind) {
        case kBoxCoffeeMachine:
        case kBoxOven:
        case kBoxKiosk:
        case kBoxCounter:
        case kBoxTable:
            return true;
        default:
            return false;
    }
}

// A mark shown inside the object's sprite widens its target to a box around half its height.
bool isOnMark(const engine::Sprite* mark, engine::Point at, engine::Point w) {
    if (!isShown(mark)) return false;
    return within(engine::Point(at.x, at.y + mark->positionInPixels().y / 2), w, kMarkReach,
                  kMarkReach);
}

bool isObjectUnder(const Game& game, const Box& box, engine::Point w) {
    if (!takesTaps(box.kind) || !box.sprite) return false;
    const engine::Point at = box.sprite->positionInPixels();
    if (within(at, w, kObjectReachX, kObjectReachY)) return true;
    if (box.kind == kBoxCounter || box.kind == kBoxTable) return false;
    if (isOnMark(box.infoSprite, at, w)) return true;
    if (box.kind != kBoxKiosk) return false;
    return isOnMark(box.partTimerFrame, at, w) ||
           (game.isFriendCafe && isOnMark(box.applySprite, at, w));
}

bool isArrowUnder(const engine::Sprite* arrow, engine::Point w) {
    if (!arrow) return false;
    const engine::Point at = arrow->positionInPixels();
    return within(engine::Point(at.x, at.y + kArrowRise), w, kArrowReach, kArrowReach);
}

}  // namespace

bool collectDropAt(Game& game, engine::Point w) {
    if (!game.rewardDrops) return false;
    for (engine::Sprite* drop : *game.rewardDrops) {
        if (!within(drop->positionInPixels(), w, kDropReach, kDropReach)) continue;
        engine::RefPtr<engine::Sprite> keep(drop);
        resetTouchState(game);
        playClickSound(game);
        drop->stopAllActions();
        game.doNextEffect(drop, game.isFriendCafe ? kEffectFriendPickup : kEffectDropFlight);
        return true;
    }
    return false;
}

bool collectGiftAt(Game& game, engine::Point w) {
    if (!game.guests || !game.mapLayer || !game.rewardDrops) return false;
    for (Avatar* guest : *game.guests) {
        if (!isGiftUnder(*guest, w)) continue;
        engine::RefPtr<Avatar> keep(guest);
        collectGift(game, *guest);
        return true;
    }
    return false;
}

Box* tappedObjectAt(const Game& game, engine::Point w) {
    if (!game.boxes) return nullptr;
    Box* front = nullptr;
    for (Box* box : *game.boxes) {
        if (!isObjectUnder(game, *box, w)) continue;
        if (!front || box->cell.x + box->cell.y > front->cell.x + front->cell.y) front = box;
    }
    return front;
}

void openExpansionAt(Game& game, engine::Point w) {
    if (!isArrowUnder(game.expandButton1, w) && !isArrowUnder(game.expandButton2, w)) return;
    if (game.mapSizeX >= Game::kGridSide && game.mapSizeY >= Game::kGridSide) return;
    playClickSound(game);
    openShopOnTab(game, Game::kShopExpansionTab);
    resetTouchState(game);
}
