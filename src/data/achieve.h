// One achievement: a counter key and the value it must reach.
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
