// One drink or cake of the catalogue, with the player's progress on it.
#pragma once

#include <string>

#include "engine/base/ref.h"

// Holds one catalogue row for a drink or cake together with how far the player has got with it.
// The catalogue values arrive through the constructor, while cookCount and masteryLevel start at 0
// and are filled in later. Drinks and cakes share this type and are told apart by kind.
class Food : public engine::Ref {
  public:
    // The name is the fifth argument although it comes first in a catalogue line. The others are
    // integers, so mixing up their order would not be caught by the compiler.
    Food(int kind, int menuOrder, int number, int reserved4, std::string name, int level,
         int cookTime, int keepTime, int chargeCurrency, int charge, int exp, int quantity,
         int price, int mastery1, int mastery2, int mastery3, int rebirthPrice, int badge)
        : kind(kind),
          menuOrder(menuOrder),
          number(number),
          reserved4(reserved4),
          name(std::move(name)),
          level(level),
          cookTime(cookTime),
          keepTime(keepTime),
          chargeCurrency(chargeCurrency),
          charge(charge),
          exp(exp),
          quantity(quantity),
          price(price),
          mastery1(mastery1),
          mastery2(mastery2),
          mastery3(mastery3),
          rebirthPrice(rebirthPrice),
          badge(badge) {}
    ~Food() override = default;

    int kind;  // 0 drink, 1 cake
    int menuOrder;
    int number;
    int reserved4;
    std::string name;
    int level;
    int cookTime;
    int keepTime;
    int chargeCurrency;  // 0 coins, 1 Topaz
    int charge;
    int exp;
    int quantity;
    int price;
    int mastery1;
    int mastery2;
    int mastery3;
    int rebirthPrice;
    int cookCount = 0;
    int masteryLevel = 0;
    int badge;
};
