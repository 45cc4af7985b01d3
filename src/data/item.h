// One buyable object model of the catalogue (furniture, machines, walls, floors, doors,
// shop expansions).
#pragma once

#include <string>

#include "engine/base/ref.h"

class Item : public engine::Ref {
  public:
    Item(int id, int shopOrder, std::string imageKey, int category, std::string name, int currency,
         int level, int price, int effectKind, int effectValue, int quantityUp, int reserved12,
         int badge)
        : id(id),
          shopOrder(shopOrder),
          imageKey(std::move(imageKey)),
          category(category),
          name(std::move(name)),
          currency(currency),
          level(level),
          price(price),
          effectKind(effectKind),
          effectValue(effectValue),
          quantityUp(quantityUp),
          reserved12(reserved12),
          badge(badge) {}
    ~Item() override = default;

    int id;
    int shopOrder;
    std::string imageKey;
    int category;
    std::string name;
    int currency;  // 0 coins, otherwise Topaz
    int level;
    int price;
    int effectKind;
    int effectValue;  // shop expansions: the new grid size
    int quantityUp;
    int reserved12;
    int badge;
};
