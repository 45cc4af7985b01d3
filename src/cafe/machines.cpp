// The catalogue rows of a cooking machine and its dish, its cooking and keeping times, and
// its finished dish.
#include "cafe/machines.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/game.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kMasteryBonusPercent = 3;
constexpr int kFinishedView = 3;  // the dish as it is served

void show(engine::Sprite* sprite, bool visible) {
    if (sprite) sprite->setVisible(visible);
}

}  // namespace

// Only the number within the food id is used; the kind comes from the machine. An oven holding
// number 7 looks up kItemIdUnit + 7, a coffee machine plain 7. An empty machine, with food 0,
// gives null.
const Food* machineFood(const Game& game, const Box& machine) {
    const int kind = machine.kind == kBoxOven ? 1 : 0;
    const int number = machine.food % kItemIdUnit;
    return number < 1 ? nullptr : game.foodForId(kind * kItemIdUnit + number);
}

const Item* machineItem(const Game& game, const Box& machine) {
    if (!game.machineItems || machine.itemIndex < 0) return nullptr;
    const bool isCoffee = machine.kind == kBoxCoffeeMachine;
    // itemIndex counts within the machine's own kind. With 12 rows, 5 of them ovens, a coffee
    // machine's index 2 is row 7, and its index 7 is refused because only 7 coffee rows exist.
    const int rows = isCoffee ? static_cast<int>(game.machineItems->count()) - game.ovenItemCount
                              : game.ovenItemCount;
    if (machine.itemIndex >= rows) return nullptr;
    const int index = machine.itemIndex + (isCoffee ? game.ovenItemCount : 0);
    return game.machineItems->at(static_cast<size_t>(index));
}

// The two bonuses add up: a mastered recipe on a machine with a cook time effect of 10 gives 13.
int cookBonusPercent(const Game& game, const Box& machine) {
    int bonus = 0;
    const Food* food = machineFood(game, machine);
    if (food && food->masteryLevel > 0) bonus += kMasteryBonusPercent;
    const Item* item = machineItem(game, machine);
    if (item && item->effectKind == kEffectCookTime) bonus += item->effectValue;
    return bonus;
}

int shortenedCookTime(const Game& game, const Box& machine) {
    const double seconds = machine.duration * (1.0 - cookBonusPercent(game, machine) * 0.01);
    // Clamped before the cast, so a bonus above 100 percent gives 0 instead of a negative time.
    // 200 s at 13 percent gives 174.
    return static_cast<int>(std::clamp(std::round(seconds), 0.0, static_cast<double>(INT_MAX)));
}

double keepingTime(const Game& game, const Food& food) {
    // Each decoration point adds one percent, on top of a fixed five: a keepTime of 1000 at 95
    // points becomes 2000.
    return food.keepTime * (1 + (static_cast<double>(game.decoPoint) + 5) * 0.1 / 10);
}

void showDishDone(const Game& game, Box& machine) {
    machine.state = kMachineDone;
    // Restarted because from here on the count measures how long the dish has been kept, not how
    // long it cooked.
    machine.elapsed = 0;
    show(machine.infoSprite, true);
    show(machine.readySprite, true);
    show(machine.idleSprite, false);
    show(machine.badSprite, false);
    if (machine.readySprite)
        machine.readySprite->setTexture(engine::TextureCache::shared().addImage(
            foodPicture(game.writeablePath, machine.kind == kBoxOven, machine.food % kItemIdUnit,
                        kFinishedView)));
}
