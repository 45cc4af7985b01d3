// One employee that can be hired.
#pragma once

#include <string>

#include "engine/base/ref.h"

class Character : public engine::Ref {
  public:
    // The gender is passed fourth but declared after the speed.
    Character(int id, std::string sheetName, std::string name, int gender, int priceCurrency,
              int price, int level, int speed)
        : id(id),
          sheetName(std::move(sheetName)),
          name(std::move(name)),
          priceCurrency(priceCurrency),
          price(price),
          level(level),
          speed(speed),
          gender(gender) {}
    ~Character() override = default;

    int id;
    std::string sheetName;
    std::string name;
    int priceCurrency;  // 1 Topaz, otherwise coins
    int price;
    int level;
    int speed;      // 0..3
    int gender;     // 1 male, 2 female
    int state = 0;  // 0 not hired, 1 chef, 2 serving, 3 on vacation
};
