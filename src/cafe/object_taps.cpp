// A tap on a placed object: the tutorial's fixed steps first, then what the object's kind and
// state offer in the player's own shop or in a friend's. Kiosks have their own file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/kiosk_taps.h"
#include "cafe/machines.h"
#include "cafe/reward_drops.h"
#include "cafe/time_texts.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr int kDrinks = 0;
constexpr int kCakes = 1;
constexpr int kMenuCardView = 1;
constexpr int kConfirmCounterShop = 2;
constexpr uint8_t kCollectingOpacity = 150;

constexpr const char* kCoinPlus = "image/ui/etc/item_+_coin.png";
constexpr float kCoinLift = 30;

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The popup's sprite keeps the picture; the cache lets go of it.
void setPicture(engine::Sprite* sprite, const std::string& picture) {
    if (!sprite) return;
    sprite->setTexture(engine::TextureCache::shared().addImage(picture));
    NodeKit::dropFromCache(picture);
}

void openPopup(Game& game, engine::Node* popup) {
    show(game.popupCover);
    show(popup);
    playClickSound(game);
}

// --- Ovens and coffee machines ---

// Only the machine's own category shows a tab, which tells the menu it was opened from a
// machine; each category keeps its page from the last time.
void openCookingMenu(Game& game, int category) {
    if (!game.menuView) game.initMenuView();
    game.menuCategory = category;
    show(game.menuViewParts.recipeDrinkTab, category == kDrinks);
    show(game.menuViewParts.recipeCakeTab, category == kCakes);
    show(game.popupCover);
    game.refreshMenu();
    show(game.menuView);
    playClickSound(game);
}

// The remaining time and its instant price, the dish's name and picture; false, showing
// nothing, when the dish names no catalogue row.
bool showCookInfo(Game& game, const Box& machine, int remaining) {
    const Food* food = machineFood(game, machine);
    if (!food) return false;
    remaining = std::max(remaining, 0);
    CookInfoViewParts& parts = game.cookInfoParts;
    setText(parts.cookTimeLabel, durationText(game, remaining));
    setText(parts.priceLabel, game.numberFormat(instantPrice(remaining)));
    setText(parts.nameLabel, food->name);
    setPicture(parts.dishPicture, foodPicture(game.writeablePath, machine.kind == kBoxOven,
                                              machine.food % kItemIdUnit, kMenuCardView));
    openPopup(game, game.cookInfoView);
    return true;
}

// The counter that takes the batch: the first one showing the same dish, whatever its state,
// else one of the empty ones drawn at random; null when there is none.
Box* counterFor(const Game& game, const Box& machine) {
    std::vector<Box*> empty;
    for (Box* box : *game.boxes) {
        if (box->kind != kBoxCounter) continue;
        if (box->food == machine.food) return box;
        if (box->food == 0) empty.push_back(box);
    }
    if (empty.empty()) return nullptr;
    return empty[static_cast<size_t>(engine::Random::lrand48()) % empty.size()];
}

// Queues the machine and its counter on the chef. No cook, nothing changes; no counter, the
// item shop is offered outside the tutorial.
void collect(Game& game, Box& machine) {
    if (!game.chef || !game.boxes) return;
    Avatar& chef = *game.chef;
    Box* counter = counterFor(game, machine);
    playClickSound(game);
    if (!counter) {
        if (game.tutorialStep < 1)
            game.openConfirm(
                game.translate("Not enough food stall"),
                game.translate("Need more shelf. add more shelf. Instant sale is allowed to sell "
                               "all foods on the shelf"),
                kConfirmCounterShop);
        return;
    }
    chef.todo.append(&machine);
    chef.todo.append(counter);
    counter->state = kCounterStocked;
    counter->food = machine.food;
    machine.state = kMachineCollecting;
    if (machine.sprite) machine.sprite->setOpacity(kCollectingOpacity);
    if (!chef.isBusy) game.doNextTodo();
}

void showSpoiledDish(Game& game, const Box& machine) {
    const Food* food = machineFood(game, machine);
    if (!food) return;
    setText(game.badInfoParts.badInfoPriceLabel, game.numberFormat(food->rebirthPrice));
    openPopup(game, game.badInfoView);
}

// Closing the alert puts the machine back to idle.
void showStolenDish(Game& game, const Box& machine) {
    const Food* food = machineFood(game, machine);
    if (!food) return;
    game.openAlert(
        game.translate("Food stolen incident"),
        "\"" + food->name + "\"" +
            game.translate("Your food has been stolen! Check the news and find out the thief!"),
        Game::kAlertFoodStolen);
    playClickSound(game);
}

// A friend may be offered the finished dish to take, or the spoiled one to restore.
void tapFriendMachine(Game& game, const Box& machine) {
    if (game.isFriend == 0) return;
    constexpr int kStealOffer = 1;
    constexpr int kRestoreOffer = 4;
    int mode = 0;
    if (machine.state == kMachineDone) mode = kStealOffer;
    if (machine.state == kMachineSpoiled) mode = kRestoreOffer;
    if (mode == 0) return;
    playClickSound(game);
    hooks::refreshSocialPopupView(game, mode);
}

void tapMachine(Game& game, Box& machine) {
    if (game.isFriendCafe) {
        tapFriendMachine(game, machine);
        return;
    }
    switch (machine.state) {
        case kMachineIdle:
            openCookingMenu(game, machine.kind == kBoxOven ? kCakes : kDrinks);
            break;
        case kMachineCooking:
            // A machine the catalogue lacks offers nothing.
            if (machineItem(game, machine))
                showCookInfo(game, machine, shortenedCookTime(game, machine) - machine.elapsed);
            break;
        case kMachineDone:
        case kMachineRestored:
            collect(game, machine);
            break;
        case kMachineSpoiled:
            showSpoiledDish(game, machine);
            break;
        case kMachineStolen:
            showStolenDish(game, machine);
            break;
        default:
            break;
    }
}

// --- Counters and tables ---

void showCounter(Game& game, const Box& counter) {
    if (counter.food == 0) return;
    if (game.isFriendCafe) {
        playClickSound(game);
        return;
    }
    const Food* food = game.foodForId(counter.food);
    if (!food) return;
    CounterInfoViewParts& parts = game.counterInfoParts;
    setText(parts.nameLabel, food->name);
    setText(parts.stockLabel, std::to_string(counter.stock) + game.translate("Left"));
    // No thousands separator here; the product is taken whole.
    const int64_t profit = static_cast<int64_t>(counter.stock) * food->price;
    setText(parts.profitLabel, game.translate("Profit") + ": " + std::to_string(profit));
    setText(parts.priceLabel, game.numberFormat(counter.stock / 100 + 1));
    setPicture(parts.dishPicture, foodPicture(game.writeablePath, counter.food >= kItemIdUnit,
                                              counter.food % kItemIdUnit, kMenuCardView));
    openPopup(game, game.counterInfoView);
}

// The plate goes for one coin; the next periodic save keeps it.
void cleanTable(Game& game, Box& table) {
    if (game.isFriendCafe || table.state != kTableDirty || table.food <= 0 || !table.foodSprite ||
        !table.foodSprite->isVisible())
        return;
    hooks::questCheck(game, "clean", 0, 1);
    show(table.foodSprite, false);
    table.food = 0;
    table.state = kTableFree;
    if (table.partner) table.partner->state = kChairFree;
    const int credited = creditCoins(game.coin, 1);
    game.setCoinAndCash();
    if (table.sprite) {
        engine::Point at = table.sprite->positionInPixels();
        at.y += kCoinLift;
        floatAmount(game, at, kCoinPlus, game.yellowDigitTextures, {1});
    }
    hooks::questCheck(game, "get_coin", 0, credited);
    hooks::achieveCheck(game, "coin", game.coin);
}

// --- The tutorial ---

enum class TutorialTap { kCakeMenu, kDrinkMenu, kCookInfo, kCollect };

struct TutorialStep {
    int step;
    engine::Point cell;
    TutorialTap tap;
};

// Each step waits for a tap on its cell, whatever stands there and in whatever state.
constexpr TutorialStep kTutorialSteps[] = {
    {17, {5, 0}, TutorialTap::kCakeMenu}, {19, {5, 0}, TutorialTap::kCookInfo},
    {21, {5, 0}, TutorialTap::kCollect},  {22, {4, 0}, TutorialTap::kDrinkMenu},
    {24, {4, 0}, TutorialTap::kCookInfo}, {26, {4, 0}, TutorialTap::kCollect},
};

// False when the tap did nothing and the step waits on.
bool runTutorialTap(Game& game, Box& box, TutorialTap tap) {
    switch (tap) {
        case TutorialTap::kCakeMenu:
            openCookingMenu(game, kCakes);
            return true;
        case TutorialTap::kDrinkMenu:
            openCookingMenu(game, kDrinks);
            return true;
        case TutorialTap::kCookInfo:
            // Cooking stands still in the tutorial, without its bonuses.
            return showCookInfo(game, box, box.duration - box.elapsed);
        case TutorialTap::kCollect:
            collect(game, box);
            return true;
    }
    return false;
}

}  // namespace

void Game::boxCallback(Box* box) {
    selectedBox = box;
    if (!box) return;
    for (const TutorialStep& s : kTutorialSteps) {
        if (tutorialStep != s.step || box->cell != s.cell) continue;
        if (runTutorialTap(*this, *box, s.tap)) {
            ++tutorialStep;
            hooks::refreshTutorial(*this);
        }
        return;
    }
    if (tutorialStep >= 1) return;

    switch (box->kind) {
        case kBoxCoffeeMachine:
        case kBoxOven:
            tapMachine(*this, *box);
            break;
        case kBoxKiosk:
            tapKiosk(*this, *box);
            break;
        case kBoxCounter:
            showCounter(*this, *box);
            break;
        case kBoxTable:
            cleanTable(*this, *box);
            break;
        default:
            break;
    }
}
