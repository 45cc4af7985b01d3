// One stage of a cooking contest.
#pragma once

#include <string>

#include "engine/base/ref.h"

class Contest : public engine::Ref {
  public:
    // The rewards and the state are declared in another order than they are passed.
    Contest(int id, std::string name, int level, int kind, int food1, int food2, int food3,
            int score, int topaz, int coin, int exp, int standbyTime, int instantPrice, int state,
            int entryCoin, int entryHeart)
        : id(id),
          name(std::move(name)),
          level(level),
          kind(kind),
          food1(food1),
          food2(food2),
          food3(food3),
          score(score),
          standbyTime(standbyTime),
          coin(coin),
          topaz(topaz),
          exp(exp),
          instantPrice(instantPrice),
          entryCoin(entryCoin),
          entryHeart(entryHeart),
          state(state) {}
    ~Contest() override = default;

    int id;
    std::string name;
    int level;
    int kind;   // 1 ordinary stage, 2 last stage
    int food1;  // cake number
    int food2;  // cake number
    int food3;  // drink number
    int score;
    int standbyTime;
    int elapsed = 0;
    int coin;
    int topaz;
    int exp;
    int instantPrice;
    int entryCoin;
    int entryHeart;
    int state;  // 0 locked, 1 open, 2 passed, 3 waiting
};
