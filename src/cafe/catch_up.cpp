// The catch-up for time spent away: in one go, what the per-second timers would have done over
// the gap, for the player's shop (with the hearts, the contests and the away-sales report)
// and for a visited friend's (paying nobody). Its menu-callback start and the report's button
// go with it.
//
// Every count is taken in 64 bits: a time stamp of 1 is decades away. Elapsed counts that
// stay in their state grow by the gap but stop at a year, which no job lasts, before they go
// back into their 32-bit fields.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/game.h"
#include "app/game_start.h"
#include "app/ui_rules.h"
#include "cafe/machines.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/clock.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr int kHeartSeconds = 180;
constexpr int64_t kElapsedCap = int64_t{365} * 24 * 3600;
constexpr int kMasteryBonusPercent = 3;
constexpr int kOkTag = 0;

constexpr int kStageOpen = 1;
constexpr int kStageWaiting = 3;

// Whose shop is caught up: the player's pays and shows; a friend's only moves on.
enum class Shop { kHome, kFriend };

int storedElapsed(int before, int64_t after) {
    return static_cast<int>(std::min(after, std::max<int64_t>(before, kElapsedCap)));
}

int toInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// What one counter sells over the gap, in single precision in this order, truncated; never
// below 0.
int64_t servingsPerCounter(int64_t gap, int star) {
    const float stars = static_cast<float>(star) + 10;
    const float servings = static_cast<float>(gap) / 2 * stars * stars / 400 / 4;
    return static_cast<int64_t>(std::clamp(servings, 0.0f, static_cast<float>(INT_MAX)));
}

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

// --- Cooking machines ---

// The catch-up's bonus counts a recipe cooked more often than its first mastery step needs,
// where the live tick looks at the mastery level.
double cookingTime(const Game& game, const Box& machine) {
    double bonus = 0;
    const Food* food = machineFood(game, machine);
    if (food && food->cookCount > food->mastery1) bonus += kMasteryBonusPercent;
    const Item* item = machineItem(game, machine);
    if (item && item->effectKind == kEffectCookTime) bonus += item->effectValue;
    return machine.duration * (1 - bonus * 0.01);
}

// A dish without a catalogue row never spoils, as on the live tick.
double dishKeepingTime(const Game& game, const Box& machine) {
    const Food* food = machineFood(game, machine);
    return food ? keepingTime(game, *food) : static_cast<double>(INT64_MAX);
}

void advanceMachine(const Game& game, Box& machine, int64_t gap) {
    const int64_t elapsed = machine.elapsed + gap;
    if (machine.state == kMachineCooking) {
        const double cook = cookingTime(game, machine);
        const double keep = dishKeepingTime(game, machine);
        if (static_cast<double>(elapsed) >= cook + keep) {
            machine.state = kMachineSpoiled;
            machine.elapsed = 0;
        } else if (static_cast<double>(elapsed) >= cook) {
            // The dish has been waiting since it was done.
            machine.state = kMachineDone;
            machine.elapsed =
                storedElapsed(0, static_cast<int64_t>(static_cast<double>(elapsed) - cook));
        } else {
            machine.elapsed = storedElapsed(machine.elapsed, elapsed);
        }
    } else if (machine.state == kMachineDone) {
        if (static_cast<double>(elapsed) >= dishKeepingTime(game, machine)) {
            machine.state = kMachineSpoiled;
            machine.elapsed = 0;
        } else {
            machine.elapsed = storedElapsed(machine.elapsed, elapsed);
        }
    }
}

// A machine's marks by the state it ends in; a mark left alone keeps what it showed.
enum class Mark { kKeep, kShow, kHide };
struct MachineLook {
    int state;
    Mark info, idle, ready, bad;
};
constexpr MachineLook kHomeLooks[] = {
    {kMachineIdle, Mark::kShow, Mark::kShow, Mark::kHide, Mark::kHide},
    {kMachineCooking, Mark::kHide, Mark::kHide, Mark::kHide, Mark::kHide},
    {kMachineDone, Mark::kShow, Mark::kHide, Mark::kShow, Mark::kHide},
    {kMachineSpoiled, Mark::kShow, Mark::kHide, Mark::kShow, Mark::kShow},
};
constexpr MachineLook kFriendLooks[] = {
    {kMachineIdle, Mark::kKeep, Mark::kKeep, Mark::kHide, Mark::kHide},
    {kMachineCooking, Mark::kHide, Mark::kHide, Mark::kKeep, Mark::kKeep},
    {kMachineDone, Mark::kShow, Mark::kHide, Mark::kShow, Mark::kHide},
    {kMachineSpoiled, Mark::kShow, Mark::kHide, Mark::kShow, Mark::kShow},
};

void mark(engine::Node* node, Mark how) {
    if (how != Mark::kKeep) show(node, how == Mark::kShow);
}

void showMachine(Box& machine, Shop shop) {
    for (const MachineLook& look : shop == Shop::kHome ? kHomeLooks : kFriendLooks) {
        if (look.state != machine.state) continue;
        mark(machine.infoSprite, look.info);
        mark(machine.idleSprite, look.idle);
        mark(machine.readySprite, look.ready);
        mark(machine.badSprite, look.bad);
    }
}

// --- Kiosks ---

// At most one round: a kiosk that finished waits to be collected, however long the gap.
void advanceKiosk(Box& kiosk, int64_t gap, Shop shop) {
    if (kiosk.state == kKioskRunning || kiosk.state == kKioskPartTimeRunning) {
        const int64_t elapsed = kiosk.elapsed + gap;
        if (elapsed >= kiosk.duration) {
            kiosk.state = kiosk.state == kKioskRunning ? kKioskDone : kKioskPartTimeDone;
            kiosk.elapsed = 0;
            if (kiosk.state == kKioskPartTimeDone) {
                show(kiosk.infoSprite, false);
                show(kiosk.readySprite, false);
                show(kiosk.partTimerFrame);
                show(kiosk.applyDoneSprite);
            } else if (shop == Shop::kHome) {
                show(kiosk.infoSprite);
                show(kiosk.readySprite);
            }
        } else {
            kiosk.elapsed = storedElapsed(kiosk.elapsed, elapsed);
        }
    }
    if (shop == Shop::kFriend) return;
    // The part-timer has gone: an ordinary round, from where it was.
    if ((kiosk.state == kKioskPartTimeRunning || kiosk.state == kKioskPartTimeDone) &&
        kiosk.partTimerId < 1) {
        kiosk.state = kKioskRunning;
        show(kiosk.infoSprite, false);
        show(kiosk.readySprite, false);
        show(kiosk.partTimerFrame, false);
        show(kiosk.applyDoneSprite, false);
    }
}

// --- Counters ---

struct Sales {
    int64_t servings = 0;
    int64_t coins = 0;
};

// Each counter sells up to the same number on its own; one sold out is cleared.
void sellFromCounter(const Game& game, Box& counter, int64_t servings, Sales& sales) {
    const int64_t sold = std::min(servings, std::max<int64_t>(counter.stock, 0));
    const Food* food = game.foodForId(counter.food);
    sales.servings = std::min<int64_t>(sales.servings + sold, INT_MAX);
    sales.coins =
        std::clamp<int64_t>(sales.coins + sold * (food ? food->price : 0), INT_MIN, INT_MAX);
    if (servings < counter.stock) {
        counter.stock = toInt(counter.stock - servings);
        show(counter.foodSprite);
    } else {
        counter.stock = 0;
        counter.food = 0;
        show(counter.foodSprite, false);
    }
}

Sales advanceBoxes(Game& game, int64_t gap, Shop shop) {
    Sales sales;
    if (!game.boxes) return sales;
    const int64_t servings = servingsPerCounter(gap, game.star);
    for (Box* box : *game.boxes) {
        switch (box->kind) {
            case kBoxCoffeeMachine:
            case kBoxOven:
                advanceMachine(game, *box, gap);
                showMachine(*box, shop);
                break;
            case kBoxKiosk:
                advanceKiosk(*box, gap, shop);
                break;
            case kBoxCounter:
                if (box->food > 0) sellFromCounter(game, *box, servings, sales);
                break;
            default:
                break;
        }
    }
    return sales;
}

// --- The player's hearts, contests and report ---

// The hearts due over the gap in closed form; at the limit the countdown rests at a full
// interval.
void catchUpHearts(Game& game, int64_t gap) {
    int64_t left = game.actionTime - gap;
    if (left < 1) {
        const int64_t due = -left / kHeartSeconds + 1;
        if (game.action < game.actionLimit && game.action + due < game.actionLimit) {
            game.action = static_cast<int>(game.action + due);
            left += due * kHeartSeconds;
        } else {
            game.action = std::max(game.action, game.actionLimit);
            left = kHeartSeconds;
        }
    }
    if (game.action >= game.actionLimit) left = kHeartSeconds;
    game.actionTime = toInt(left);
    game.setAction();
    game.setActionBar();
    game.setActionTime();
}

void catchUpContests(Game& game, int64_t gap) {
    if (!game.contests) return;
    for (Contest* stage : *game.contests) {
        if (stage->state != kStageWaiting) continue;
        const int64_t elapsed = stage->elapsed + gap;
        if (elapsed >= stage->standbyTime) {
            stage->elapsed = 0;
            stage->state = kStageOpen;
        } else {
            stage->elapsed = storedElapsed(stage->elapsed, elapsed);
        }
    }
}

// The coins are paid as the report opens; it only shows them.
void reportSales(Game& game, const Sales& sales) {
    if (sales.coins <= 0 || game.tutorialStep != 0) return;
    if (!game.sellInfoView) game.initSellInfoView();
    const int credited = creditCoins(game.coin, sales.coins);
    if (game.sellInfoViewParts.servingsLabel)
        game.sellInfoViewParts.servingsLabel->setString(
            game.numberFormat(static_cast<int>(sales.servings)));
    if (game.sellInfoViewParts.coinsLabel)
        game.sellInfoViewParts.coinsLabel->setString(game.numberFormat(credited));
    game.setCoinAndCash();
    show(game.sellInfoCover);
    show(game.sellInfoView);
    game.questCheck("get_coin", 0, credited);
    game.achieveCheck("coin", game.coin);
}

int64_t now() {
    return static_cast<int64_t>(engine::Clock::time());
}

}  // namespace

void Game::calculateTime() {
    if (timeStamp <= 0) return;
    const int64_t time = now();
    const int64_t gap = time - timeStamp;
    currentTime = toInt(time);
    timeStamp = currentTime;
    // A clock set back, or a save stamped in the future, is no time away.
    elapsedTime = toInt(std::max<int64_t>(gap, 0));
    if (gap < 0) return;

    catchUpHearts(*this, gap);
    const Sales sales = advanceBoxes(*this, gap, Shop::kHome);
    catchUpContests(*this, gap);
    reportSales(*this, sales);
}

void Game::calculateFriendTime() {
    // The built-in friend's shop has no time of its own.
    if (timeStamp <= 0 || friendId < 1) return;
    const int64_t time = now();
    const int64_t gap = time - timeStamp;
    currentTime = toInt(time);
    // The friend's stamp stays; the next tick sets it.
    if (gap < 0) return;
    advanceBoxes(*this, gap, Shop::kFriend);
}

void Game::mainCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender || sender->tag() != kOkTag) return;
    putShopOnScreen(*this);
    setExp();
    setExpBar();
    calculateTime();
    startTicking(*this);
}

void Game::sellInfoCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender || sender->tag() != kOkTag) return;
    show(sellInfoCover, false);
    show(sellInfoView, false);
}
