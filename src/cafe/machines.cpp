// The catalogue rows of a cooking machine and its dish.
#include "cafe/machines.h"

#include "app/game.h"
#include "data/item_id.h"

const Food* machineFood(const Game& game, const Box& machine) {
    return game.foodForId(machine.food);
}

const Item* machineItem(const Game& game, const Box& machine) {
    if (!game.machineItems) return nullptr;
    const int index =
        machine.itemIndex + (machine.kind == kBoxCoffeeMachine ? game.ovenItemCount : 0);
    return index < 0 ? nullptr : game.machineItems->at(static_cast<size_t>(index));
}

double keepingTime(const Game& game, const Food& food) {
    return food.keepTime * (1 + (static_cast<double>(game.decoPoint) + 5) * 0.1 / 10);
}
