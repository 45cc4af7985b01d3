// One achievement: a counter key and the value it must reach; and the counters the game
// keeps for the keys whose measure is a count of events.
#pragma once

#include <string>

#include "engine/base/ref.h"

class Achieve : public engine::Ref {
  public:
    Achieve(int id, std::string title, std::string description, std::string key, int target)
        : id(id),
          title(std::move(title)),
          description(std::move(description)),
          key(std::move(key)),
          target(target) {}
    ~Achieve() override = default;

    int id;
    std::string title;
    std::string description;
    std::string key;
    int target;
    int state = 0;  // 0 still open, 2 reached
};

// The places of Game::achieveData. Places 4 to 6 count nothing; they are only saved and
// loaded.
enum AchieveCounter : int {
    kAchieveQuests = 0,
    kAchieveMoves = 1,
    kAchieveCakesRestored = 2,
    kAchieveDrinksRestored = 3,
    kAchieveApplications = 7,
    kAchieveCakesThrownAway = 8,
    kAchieveDrinksThrownAway = 9,
    kAchieveCakesCooked = 10,
    kAchieveDrinksCooked = 11,
    kAchieveOvensBought = 12,
    kAchieveCoffeeMachinesBought = 13,
    kAchieveKiosksBought = 14,
    kAchieveSellbacks = 15,
};
inline constexpr int kAchieveCounters = 16;
