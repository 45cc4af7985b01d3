// One object placed on the shop grid: its kind, catalogue row, job state and sprites.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {
class Sprite;
}

class Box : public engine::Ref {
  public:
    Box() = default;
    ~Box() override = default;

    int kind = 0;       // BoxKind
    int itemIndex = 0;  // item id mod 10000
    int elapsed = 0;
    int duration = 0;
    int state = 0;  // by kind: data/states.h
    int food = 0;   // food id, 0 none
    int foodKind = 0;
    int stock = 0;
    int direction = 0;  // facing 0, 2, 4 or 6
    int seq = 0;
    int partTimerId = 0;  // below 1 = nobody
    std::string partTimerName;
    std::string partTimerImageUrl;
    std::string imageKey;
    engine::Point cell;
    // The sprites belong to the map layer they are attached to.
    engine::Sprite* sprite = nullptr;
    engine::Sprite* infoSprite = nullptr;
    engine::Sprite* idleSprite = nullptr;
    engine::Sprite* readySprite = nullptr;
    engine::Sprite* badSprite = nullptr;
    engine::Sprite* steamSprite = nullptr;
    engine::Sprite* applySprite = nullptr;
    engine::Sprite* partTimerFrame = nullptr;
    engine::Sprite* partTimerPicture = nullptr;
    engine::Sprite* applyDoneSprite = nullptr;
    // Not owned: a table and its chair point at each other.
    Box* partner = nullptr;
    engine::Sprite* foodSprite = nullptr;
    std::string name;
};
