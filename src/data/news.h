// One pending social event from a friend.
#pragma once

#include <string>

#include "engine/base/ref.h"

// Carries the values of one event as plain public fields. The constructor moves both strings in,
// and its arguments follow the order of the members, which is also the order of initialisation.
class News : public engine::Ref {
  public:
    News(int kind, int status, int friendId, std::string imageUrl, std::string name, int seq,
         int itemId)
        : kind(kind),
          status(status),
          friendId(friendId),
          imageUrl(std::move(imageUrl)),
          name(std::move(name)),
          seq(seq),
          itemId(itemId) {}
    ~News() override = default;

    int kind;
    int status;
    int friendId;
    std::string imageUrl;
    std::string name;
    int seq;
    int itemId;
};
