// One kiosk model of the catalogue.
#pragma once

#include <string>

#include "engine/base/ref.h"

// Holds one catalogue line as plain public fields on the engine's Ref base, with no behaviour
// beyond construction. The constructor moves the two strings in and turns flag19 into a bool, so 0
// gives false and any other number true. Nearly all arguments are ints, so two swapped ones still
// compile and land silently in the wrong fields.
class Vending : public engine::Ref {
  public:
    // Argument 17 is declared right after the duration; the order of the arguments
    // follows the catalogue line.
    Vending(int id, int shopOrder, int reserved3, std::string name, std::string imageKey,
            int currency, int level, int price, int effectKind, int effectValue, int duration,
            int coin, int exp, int reserved14, int partTimeCoin, int partTimeExp, int reserved17,
            int reserved18, int flag19, int reserved20, int badge)
        : id(id),
          shopOrder(shopOrder),
          reserved3(reserved3),
          name(std::move(name)),
          imageKey(std::move(imageKey)),
          currency(currency),
          level(level),
          price(price),
          effectKind(effectKind),
          effectValue(effectValue),
          duration(duration),
          reserved17(reserved17),
          coin(coin),
          exp(exp),
          reserved14(reserved14),
          partTimeCoin(partTimeCoin),
          partTimeExp(partTimeExp),
          reserved18(reserved18),
          reserved20(reserved20),
          badge(badge),
          flag19(flag19 != 0) {}
    ~Vending() override = default;

    int id;
    int shopOrder;
    int reserved3;
    std::string name;
    std::string imageKey;
    int currency;  // 0 coins, 1 Topaz, 2 not sold
    int level;
    int price;
    int effectKind;
    int effectValue;
    int duration;
    // Members are initialised in declaration order, so this one stands before coin here and in the
    // initialiser list, although its argument comes later.
    int reserved17;
    int coin;
    int exp;
    int reserved14;
    int partTimeCoin;
    int partTimeExp;
    int reserved18;
    int reserved20;
    int badge;
    bool flag19;
};
