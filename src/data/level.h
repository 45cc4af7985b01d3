// The values of one player level; level n is row n - 1.
#pragma once

#include <string>

#include "engine/base/ref.h"

class Level : public engine::Ref {
  public:
    // The machine limit comes before the counter limit in the catalogue line but is
    // declared after it.
    Level(int reserved1, int exp, int machineLimit, int counterLimit, int coin, int topaz,
          int actionLimit, float decoDivisor, std::string text)
        : reserved1(reserved1),
          exp(exp),
          counterLimit(counterLimit),
          machineLimit(machineLimit),
          coin(coin),
          topaz(topaz),
          actionLimit(actionLimit),
          decoDivisor(decoDivisor),
          text(std::move(text)) {}
    ~Level() override = default;

    int reserved1;
    int exp;
    int counterLimit;
    int machineLimit;
    int coin;
    int topaz;
    int actionLimit;
    float decoDivisor;
    std::string text;
};
