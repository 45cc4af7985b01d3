// What friends did while the player was away, applied at load: news, a part-timer at a
// kiosk, and dishes stolen or restored. At home every catalogue row is found through the
// placed object the record names, never through the record's own item id; in a friend's
// shop the record's item names the kiosk row and the kind of food.
#include "save/social_records.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "save/shop_grid.h"
#include "save/shop_text.h"

namespace {

// What a friend did.
constexpr int kPartTimeAtOwnKiosk = 0;
constexpr int kOwnPartTimeElsewhere = 1;
constexpr int kTheft = 2;
constexpr int kRestore = 3;
constexpr int kGift = 4;
// How far it got.
constexpr int kApplied = 0;
constexpr int kWorking = 1;
constexpr int kNotAccepted = 0;
constexpr int kJobCompleted = 3;
constexpr int kGiftArrived = 7;

constexpr int kKioskPartTimeRunning = 5;
constexpr int kKioskPartTimeDone = 6;
constexpr int kMachineCooking = 2;
constexpr int kMachineDone = 3;
constexpr int kMachineSpoiled = 4;
constexpr int kMachineRestored = 6;
constexpr int kMachineStolen = 7;

// A part-timer works through a round in this share of the kiosk's own time.
constexpr double kPartTimeShare = 0.7;
constexpr int kMasteredCookBonus = 3;
constexpr int kDrinkKind = 0;
constexpr int kCakeKind = 1;
constexpr const char* kStolenPicture = "image/ui/etc/smile.png";
constexpr const char* kRestoredPicture = "image/ui/etc/info_rebirth.png";
constexpr int kKioskApplied = 4;

bool isNewsOnly(const SocialRecord& r) {
    return (r.kind == kOwnPartTimeElsewhere &&
            (r.status == kJobCompleted || r.status == kNotAccepted)) ||
           (r.kind == kGift && r.status == kGiftArrived);
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The part-timer's photo, named by the parsed id, in the frame under the kiosk.
void showPartTimer(Box& kiosk, const SocialRecord& r) {
    if (!r.imageUrl.empty()) {
        if (kiosk.partTimerPicture) kiosk.partTimerPicture->removeAllChildren(true);
        GameStatus::sharedObject()->util->qvmProfileImage(kiosk.partTimerPicture, r.imageUrl,
                                                          intToStr(r.friendId));
    }
    setVisible(kiosk.partTimerFrame, true);
}

void takePartTimer(Box& kiosk, const SocialRecord& r, const Game& game) {
    if (kiosk.state != kKioskPartTimeDone) kiosk.state = kKioskPartTimeRunning;
    kiosk.partTimerId = r.friendId;
    kiosk.partTimerName = r.name;
    kiosk.partTimerImageUrl = r.imageUrl;
    if (const Vending* row = game.vendingForId(makeItemId(kCategoryKiosk, kiosk.itemIndex)))
        kiosk.duration = static_cast<int>(kPartTimeShare * row->duration);
    setVisible(kiosk.infoSprite, false);
    setVisible(kiosk.readySprite, false);
    showPartTimer(kiosk, r);
}

// The drink or the cake of that number; null when the number names none.
const Food* foodOfKind(const Game& game, bool isCake, int food) {
    return game.foodForId((isCake ? kCakeKind : kDrinkKind) * kItemIdUnit + food % kItemIdUnit);
}

// The drink of a coffee machine or the cake of an oven.
const Food* foodOfMachine(const Game& game, const Box& machine) {
    return foodOfKind(game, machine.kind == kBoxOven, machine.food);
}

int saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// The seconds since the shop's save, never below 0, noted as the tick's current and elapsed
// time.
int64_t noteTimeAway(Game& game) {
    const int64_t now = engine::Clock::time();
    const int64_t away = std::max<int64_t>(0, now - game.timeStamp);
    game.currentTime = saturated(now);
    game.elapsedTime = saturated(away);
    return away;
}

// Seconds from the start of cooking until the dish is done on this machine, or with keeping
// until it spoils.
double dishSpan(const Game& game, const Box& machine, const Food& food, bool withKeeping) {
    double bonus = 0;
    if (food.mastery1 < food.cookCount) bonus += kMasteredCookBonus;
    const int category = machine.kind == kBoxOven ? kCategoryOven : kCategoryCoffeeMachine;
    const Item* item = game.itemForId(makeItemId(category, machine.itemIndex));
    if (item && item->effectKind == kEffectCookTime) bonus += item->effectValue;
    double span = machine.duration * (1 - bonus * 0.01);
    if (withKeeping) span += food.keepTime * (1 + (game.decoPoint + 5) * 0.1 / 10);
    return span;
}

// Whether the dish's span has passed by now, counting the time since the save. The saved
// elapsed time stays as it is: the catch-up at the game start adds the time away once.
bool hasPassedSinceTheSave(Game& game, const Box& machine, bool withKeeping) {
    const Food* food = foodOfMachine(game, machine);
    if (!food) return false;
    const int64_t away = noteTimeAway(game);
    return static_cast<double>(int64_t{machine.elapsed} + away) >=
           dishSpan(game, machine, *food, withKeeping);
}

// The same on a friend's machine, which keeps the seconds added.
bool hasPassedKeepingTheTime(Game& game, Box& machine, const Food& food, bool withKeeping) {
    const int64_t elapsed = int64_t{machine.elapsed} + noteTimeAway(game);
    machine.elapsed = keptElapsed(elapsed);
    return static_cast<double>(elapsed) >= dishSpan(game, machine, food, withKeeping);
}

void markStolen(Box& machine) {
    machine.state = kMachineStolen;
    machine.elapsed = 0;
    setVisible(machine.badSprite, false);
    if (machine.readySprite) {
        machine.readySprite->removeAllChildren(true);
        machine.readySprite->setTexture(engine::TextureCache::shared().addImage(kStolenPicture));
    }
    setVisible(machine.infoSprite, true);
    setVisible(machine.readySprite, true);
}

void markRestored(Box& machine) {
    machine.state = kMachineRestored;
    machine.elapsed = 0;
    if (machine.infoSprite) machine.infoSprite->removeAllChildren(true);
    setVisible(machine.readySprite, true);
    if (machine.infoSprite)
        machine.infoSprite->setTexture(engine::TextureCache::shared().addImage(kRestoredPicture));
    setVisible(machine.infoSprite, true);
    setVisible(machine.badSprite, false);
}

bool isMachineWithFood(const Box& box) {
    return isMachineKind(box.kind) && box.food >= 1;
}

void applyToBox(Game& game, Box& box, const SocialRecord& r) {
    if (r.kind == kPartTimeAtOwnKiosk && box.kind == kBoxKiosk) {
        if (r.status == kApplied) appendNews(game, r);
        if (r.status == kWorking) takePartTimer(box, r, game);
    } else if (r.kind == kTheft && isMachineWithFood(box)) {
        if (box.state == kMachineDone ||
            (box.state == kMachineCooking && hasPassedSinceTheSave(game, box, false)))
            markStolen(box);
    } else if (r.kind == kRestore && isMachineWithFood(box)) {
        if (box.state == kMachineSpoiled ||
            ((box.state == kMachineCooking || box.state == kMachineDone) &&
             hasPassedSinceTheSave(game, box, true)))
            markRestored(box);
    }
}

// A friend applying at or working the owner's kiosk, as the visitor sees it. False when the
// record names no kiosk row.
bool applyToFriendKiosk(Game& game, Box& kiosk, const SocialRecord& r) {
    if (r.status != kApplied && r.status != kWorking) return true;
    if (r.status == kWorking) {
        const Vending* row = r.itemId < 0 || !game.vendings
                                 ? nullptr
                                 : game.vendings->at(static_cast<size_t>(itemIndex(r.itemId)));
        if (!row) return false;
        if (kiosk.state != kKioskPartTimeDone) kiosk.state = kKioskPartTimeRunning;
        kiosk.duration = static_cast<int>(kPartTimeShare * row->duration);
    } else {
        kiosk.state = kKioskApplied;
        setVisible(kiosk.applySprite, false);
    }
    kiosk.partTimerId = r.friendId;
    kiosk.partTimerName = r.name;
    kiosk.partTimerImageUrl = r.imageUrl;
    showPartTimer(kiosk, r);
    return true;
}

// A theft or restore on a friend's machine with food. False when its food is no food.
bool applyToFriendMachine(Game& game, Box& machine, const SocialRecord& r) {
    // The record's item tells which kind of food the number is.
    const Food* food = foodOfKind(game, itemCategory(r.itemId) == kCategoryOven, machine.food);
    if (!food) return false;
    if (r.kind == kTheft) {
        if (machine.state == kMachineDone || (machine.state == kMachineCooking &&
                                              hasPassedKeepingTheTime(game, machine, *food, false)))
            markStolen(machine);
    } else if (machine.state == kMachineSpoiled ||
               ((machine.state == kMachineCooking || machine.state == kMachineDone) &&
                hasPassedKeepingTheTime(game, machine, *food, true))) {
        markRestored(machine);
    }
    return true;
}

}  // namespace

SocialRecord cutSocialBox(std::string_view value) {
    ShopFields fields(value, ShopFields::kServerSeparator);
    SocialRecord r;
    r.seq = fields.number();
    r.kind = fields.number();
    r.itemId = fields.number();
    r.status = fields.number();
    r.friendId = fields.number();
    r.imageUrl = std::string(fields.text());
    r.name = std::string(fields.text());
    return r;
}

void appendNews(Game& game, const SocialRecord& r) {
    if (!game.newsList) return;
    game.newsList->append(
        engine::makeRef<News>(r.kind, r.status, r.friendId, r.imageUrl, r.name, r.seq, r.itemId)
            .get());
}

Box* boxWithSeq(const Game& game, int seq) {
    if (seq < 1 || !game.boxes) return nullptr;
    for (Box* box : *game.boxes) {
        if (box->seq == seq) return box;
    }
    return nullptr;
}

bool readSocialBox(Game& game, std::string_view value) {
    const SocialRecord r = cutSocialBox(value);
    if (isNewsOnly(r)) {
        appendNews(game, r);
        return true;
    }
    // Only the first object with the serial number is looked at, whatever the rule.
    Box* box = boxWithSeq(game, r.seq);
    if (!box) return false;
    applyToBox(game, *box, r);
    return true;
}

bool readReturnSocialBox(Game& game, std::string_view value) {
    const SocialRecord r = cutSocialBox(value);
    Box* box = boxWithSeq(game, r.seq);
    if (!box) return false;
    // Who the record names, whatever it tells; only a friend at work changes the object.
    box->partTimerId = r.friendId;
    box->partTimerName = r.name;
    if (r.kind == kPartTimeAtOwnKiosk && r.status == kWorking && box->kind == kBoxKiosk)
        takePartTimer(*box, r, game);
    return true;
}

bool readFriendSocialBox(Game& game, std::string_view value) {
    const SocialRecord r = cutSocialBox(value);
    if (r.seq < 1 || !game.boxes) return false;
    const bool onKiosk = r.kind == kPartTimeAtOwnKiosk;
    if (!onKiosk && r.kind != kTheft && r.kind != kRestore) return true;
    bool named = false;
    for (Box* box : *game.boxes) {
        if (box->seq != r.seq) continue;
        named = true;
        if (onKiosk && box->kind == kBoxKiosk) return applyToFriendKiosk(game, *box, r);
        if (!onKiosk && isMachineKind(box->kind)) {
            // A machine without food ends the search.
            if (box->food < 1) return true;
            return applyToFriendMachine(game, *box, r);
        }
    }
    return named;
}
