// One entry of the friend list.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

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
    // Kept for the rest of the run so paging never downloads a photo twice; held here
    // because the texture cache drops profile pictures before a fresh download.
    engine::RefPtr<engine::Texture> picture;
};
