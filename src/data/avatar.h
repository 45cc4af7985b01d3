// One walking figure: a guest, a server or the chef, by the list that holds it.
#pragma once

#include <string>
#include <vector>

#include "data/box.h"
#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {
class Sprite;
}

class Avatar : public engine::Ref {
  public:
    Avatar() = default;
    ~Avatar() override = default;

    int gender = 0;  // 1 male, 2 female
    int bottomStyle = 0;
    int topStyle = 0;
    int hairStyle = 0;
    int speed = 0;
    std::string sheetName;
    // The sprites belong to the map layer they are attached to.
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* topSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* bottomSprite = nullptr;
    engine::Sprite* chefSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::Sprite* chefShadowSprite = nullptr;
    engine::Point cell;
    bool isWalking = false;
    bool isBusy = false;
    int step = 0;
    std::vector<engine::Point> path;  // grid cells of the current walk
    engine::Array<Box> todo;          // work queue in pairs
    // The objects of the figure's errand or visit, held so that an object taken out of the
    // shop meanwhile is still a record to look at; whether it is still placed is looked up.
    engine::RefPtr<Box> target;
    int carriedFood = 0;
    int carriedStock = 0;
    int state = 0;  // by role: data/states.h
    engine::Sprite* traySprite = nullptr;
    engine::Sprite* infoSprite = nullptr;
    engine::Sprite* faceSprite = nullptr;
    engine::RefPtr<Box> table;
    engine::RefPtr<Box> chair;
};
