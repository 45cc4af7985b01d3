// The object information popups' buttons: a machine's dish finished at once or thrown away, a
// spoiled dish restored or discarded, a counter sold out at once, a kiosk's round finished at
// once. Each acts on the selected object only while it is still in the state its popup was
// opened for; otherwise the popup just closes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/machines.h"
#include "cafe/payments.h"
#include "cafe/time_texts.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr int kClose = 0;

constexpr int kMasteryBonusPercent = 3;
// The tutorial's two instant finishes.
constexpr int kFirstInstantStep = 20;
constexpr int kSecondInstantStep = 25;

// The counts from which the achievement counters are reported.
constexpr int kDrinksRestoredFrom = 500;
constexpr int kCakesRestoredFrom = 100;
constexpr int kDrinksThrownAwayFrom = 200;
constexpr int kCakesThrownAwayFrom = 100;

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

int tagOf(const engine::Node* sender) {
    return sender ? sender->tag() : kClose;
}

void close(Game& game, engine::Node* popup) {
    show(game.popupCover, false);
    show(popup, false);
}

// The shortfall offers the store over the alert cover and closes the popup.
void shortOfTopaz(Game& game, engine::Node* popup) {
    offerTopaz(game);
    close(game, popup);
}

// The selected machine while it is in this state, else null.
Box* machineIn(const Game& game, int state) {
    Box* box = game.selectedBox.get();
    return box && isMachineKind(box->kind) && box->state == state ? box : nullptr;
}

// The machine stands idle; its last dish stays named.
void backToIdle(Box& machine) {
    machine.state = kMachineIdle;
    machine.elapsed = 0;
    show(machine.infoSprite);
    show(machine.idleSprite);
    show(machine.readySprite, false);
    show(machine.badSprite, false);
}

// Counts one more dish toward its achievement, reported from the count given; a retired
// counter reports nothing.
void countDish(Game& game, int counter, int reportFrom, const char* key) {
    const int count = game.raiseAchieveCounter(counter);
    if (count >= reportFrom) hooks::achieveCheck(game, key, count);
}

void countThrownAway(Game& game, const Box& machine) {
    if (machine.kind == kBoxCoffeeMachine) {
        countDish(game, kAchieveDrinksThrownAway, kDrinksThrownAwayFrom, "junk_drink");
    } else {
        countDish(game, kAchieveCakesThrownAway, kCakesThrownAwayFrom, "junk_cake");
    }
}

void countRestored(Game& game, const Box& machine) {
    if (machine.kind == kBoxCoffeeMachine) {
        countDish(game, kAchieveDrinksRestored, kDrinksRestoredFrom, "restore_drink");
    } else {
        countDish(game, kAchieveCakesRestored, kCakesRestoredFrom, "restore_cake");
    }
}

// Seconds left of a job, kept within an int whatever the saved figures.
int secondsLeft(const Box& box) {
    return static_cast<int>(std::clamp(static_cast<int64_t>(box.duration) - box.elapsed,
                                       static_cast<int64_t>(INT_MIN),
                                       static_cast<int64_t>(INT_MAX)));
}

int toInt(double value) {
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// What finishing the cooking costs now: the time left with the bonuses of a recipe cooked
// past its first mastery bound and of a faster machine.
int instantCookPrice(const Game& game, const Box& machine, const Food& food) {
    int bonus = food.cookCount > food.mastery1 ? kMasteryBonusPercent : 0;
    const Item* item = machineItem(game, machine);
    if (item && item->effectKind == kEffectCookTime) bonus += item->effectValue;
    const int remaining = toInt(machine.duration * (1 - bonus * 0.01) - machine.elapsed);
    return instantPrice(remaining);
}

void finishCooking(Game& game, Box& machine) {
    showDishDone(game, machine);
    show(machine.steamSprite, false);
    playFinishSound(game);
    close(game, game.cookInfoView);
}

// The tutorial finishes its dish at the plain price, whatever the player holds, and saves
// nothing.
void tutorialFinish(Game& game) {
    Box* machine = machineIn(game, kMachineCooking);
    if (!machine) {
        close(game, game.cookInfoView);
        return;
    }
    ++game.tutorialStep;
    hooks::refreshTutorial(game);
    game.cash -= instantPrice(secondsLeft(*machine));
    game.setCoinAndCash();
    finishCooking(game, *machine);
}

void finishCookingNow(Game& game) {
    Box* machine = machineIn(game, kMachineCooking);
    const Food* food = machine ? machineFood(game, *machine) : nullptr;
    if (!food) {
        close(game, game.cookInfoView);
        return;
    }
    const int price = instantCookPrice(game, *machine, *food);
    if (price > game.cash) {
        shortOfTopaz(game, game.cookInfoView);
        return;
    }
    payTopaz(game, price, CashReason::InstaCook, food->number);
    finishCooking(game, *machine);
    hooks::saveData(game);
}

void throwAway(Game& game) {
    Box* machine = machineIn(game, kMachineCooking);
    close(game, game.cookInfoView);
    playClickSound(game);
    if (!machine) return;
    backToIdle(*machine);
    show(machine->steamSprite, false);
    countThrownAway(game, *machine);
}

void restore(Game& game) {
    Box* machine = machineIn(game, kMachineSpoiled);
    const Food* food = machine ? machineFood(game, *machine) : nullptr;
    if (!food) {
        close(game, game.badInfoView);
        return;
    }
    if (food->rebirthPrice > game.cash) {
        shortOfTopaz(game, game.badInfoView);
        return;
    }
    payTopaz(game, food->rebirthPrice, CashReason::Restore, 0);
    showDishDone(game, *machine);
    close(game, game.badInfoView);
    hooks::questCheck(game, "restore", 1, 1);
    countRestored(game, *machine);
    hooks::saveData(game);
}

void discard(Game& game) {
    Box* machine = machineIn(game, kMachineSpoiled);
    close(game, game.badInfoView);
    if (!machine) return;
    backToIdle(*machine);
    countThrownAway(game, *machine);
}

// The counter's servings all go at once, paid at their price. A counter a server has emptied
// meanwhile sells nothing.
void sellAll(Game& game) {
    Box* counter = game.selectedBox.get();
    const Food* food =
        counter && counter->kind == kBoxCounter && counter->food != 0 && counter->stock > 0
            ? game.foodForId(counter->food)
            : nullptr;
    if (!food) {
        close(game, game.counterInfoView);
        return;
    }
    const int price = counter->stock / 100 + 1;
    if (price > game.cash) {
        shortOfTopaz(game, game.counterInfoView);
        return;
    }
    payTopaz(game, price, CashReason::InstaSell, 0);
    const int credited = creditCoins(game.coin, static_cast<int64_t>(counter->stock) * food->price);
    game.setCoinAndCash();
    hooks::questCheck(game, "get_coin", 0, credited);
    counter->state = kCounterEmpty;
    counter->food = 0;
    counter->stock = 0;
    show(counter->foodSprite, false);
    close(game, game.counterInfoView);
    hooks::saveData(game);
    hooks::achieveCheck(game, "coin", game.coin);
}

// The round ends now; its coins wait in the bubble for a tap.
void finishRound(Game& game) {
    Box* kiosk = game.selectedBox.get();
    if (!kiosk || kiosk->kind != kBoxKiosk || kiosk->state != kKioskRunning) {
        close(game, game.vendingInfoView);
        return;
    }
    const int price = instantPrice(secondsLeft(*kiosk));
    if (price > game.cash) {
        shortOfTopaz(game, game.vendingInfoView);
        return;
    }
    payTopaz(game, price, CashReason::InstaVending, kiosk->itemIndex);
    kiosk->state = kKioskDone;
    kiosk->elapsed = 0;
    show(kiosk->infoSprite);
    show(kiosk->readySprite);
    playFinishSound(game);
    close(game, game.vendingInfoView);
    hooks::saveData(game);
}

}  // namespace

void Game::cookInfoCallback(engine::Node* sender) {
    constexpr int kFinishNow = 1;
    constexpr int kThrowAway = 2;
    const int tag = tagOf(sender);
    if (tutorialStep == kFirstInstantStep || tutorialStep == kSecondInstantStep) {
        if (tag == kFinishNow) {
            tutorialFinish(*this);
            return;
        }
    }
    // The tutorial leads to its instant finish only.
    if (tutorialStep >= 1) return;
    switch (tag) {
        case kClose:
            close(*this, cookInfoView);
            playClickSound(*this);
            break;
        case kFinishNow:
            finishCookingNow(*this);
            break;
        case kThrowAway:
            throwAway(*this);
            break;
        default:
            break;
    }
}

void Game::badInfoCallback(engine::Node* sender) {
    constexpr int kRestore = 1;
    constexpr int kDiscard = 2;
    playClickSound(*this);
    switch (tagOf(sender)) {
        case kClose:
            close(*this, badInfoView);
            break;
        case kRestore:
            restore(*this);
            break;
        case kDiscard:
            discard(*this);
            break;
        default:
            break;
    }
}

void Game::counterInfoCallback(engine::Node* sender) {
    constexpr int kSellNow = 2;
    playClickSound(*this);
    switch (tagOf(sender)) {
        case kClose:
            close(*this, counterInfoView);
            break;
        case kSellNow:
            sellAll(*this);
            break;
        default:
            break;
    }
}

void Game::vendingInfoCallback(engine::Node* sender) {
    constexpr int kFinishNow = 1;
    playClickSound(*this);
    switch (tagOf(sender)) {
        case kClose:
            close(*this, vendingInfoView);
            break;
        case kFinishNow:
            finishRound(*this);
            break;
        default:
            break;
    }
}
