// One entry of the friend list.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {
class Texture;
}

class Friend : public engine::Ref {
  public:
    // The integers and flags are declared before the texts.
    Friend(int id, int level, std::string name, int reserved4, std::string imageUrl,
           bool hasPicture)
        : id(id),
          level(level),
          reserved4(reserved4),
          hasPicture(hasPicture),
          name(std::move(name)),
          imageUrl(std::move(imageUrl)) {}
    ~Friend() override = default;

    int id;  // -1 for the built-in friend
    int level;
    int reserved4;
    bool hasPicture;
    bool isListed = false;
    std::string name;
    std::string imageUrl;  // "-1" for the built-in friend, "" = default picture
    engine::Texture* picture = nullptr;
};
