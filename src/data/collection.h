// Collectible pieces and the rewards for complete sets of four.
#pragma once

#include <string>

#include "engine/base/ref.h"

// Defines the reference-counted records for a single piece and for the reward of a full set. Both
// are plain data: the constructors store what they are given, and the two counts start at 0
// because they are progress, not catalogue data. A piece points to its reward through set, which
// holds the reward's id.
class Collection : public engine::Ref {
  public:
    Collection(int id, int slot, int set, std::string setName, std::string name, std::string icon,
               int weight)
        : id(id),
          slot(slot),
          set(set),
          setName(std::move(setName)),
          name(std::move(name)),
          icon(std::move(icon)),
          weight(weight) {}
    ~Collection() override = default;

    int id;
    // Place within the set, 0 to 3.
    int slot;
    // The id of the matching CollectionReward, such as 20002 for piece 10009, not an index from 0
    // to 5.
    int set;
    std::string setName;
    std::string name;
    std::string icon;
    int weight;
    int count = 0;
};

class CollectionReward : public engine::Ref {
  public:
    CollectionReward(int id, std::string name, int member1, int member2, int member3, int member4,
                     int coin, int exp, int heart, int reserved10)
        : id(id),
          name(std::move(name)),
          member1(member1),
          member2(member2),
          member3(member3),
          member4(member4),
          coin(coin),
          exp(exp),
          heart(heart),
          reserved10(reserved10) {}
    ~CollectionReward() override = default;

    int id;
    std::string name;
    int member1;
    int member2;
    int member3;
    int member4;
    int coin;
    int exp;
    int heart;
    int reserved10;
    int count = 0;  // times the set was traded in
};
