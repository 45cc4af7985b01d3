// The shop a guest's visit runs in: the new player's furniture with the tutorial over, a
// server hired and a counter of cake, loaded on a screen of a chosen size with its tick
// running; guests sent in by the tick with scripted draws; frames stepped until something
// happens; animations that show their own names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/avatar.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "tick_kit.h"

class Game;

namespace cafe_test {

class VisitFixture : public TickFixture {
  protected:
    // Cake 3 on the counter at (3, 0), 20 servings.
    static constexpr int kCake3 = 10003;
    static constexpr engine::Point kDoor{1, 0};

    // The new player's floor, walls, door, oven, coffee machine, counters, two tables and
    // chairs and cook, no tutorial, saved a moment before the start; Ryan (speed 0) serves.
    static std::string furnishedShop(int foodPoint = 60, const std::string& extraRecords = "");
    Game* startFurnished(const std::string& text = furnishedShop(), int width = 960,
                         int height = 640);

    // These draws first, then `rest` for every draw after them.
    static void scriptDraws(std::vector<long> first, long rest);
    // The next one-second step brings a man in the first styles; every later draw is
    // `laterDraws`. The guest is on its first step from the street when this returns.
    engine::RefPtr<Avatar> sendGuest(Game* g, long laterDraws = 1);

    // Steps one frame at a time until the condition holds after a frame; the frames that
    // took, or -1 when the limit passed first.
    int framesUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    // Each name becomes a one-frame animation whose frame bears the same name, sized as
    // given, so a sprite's frame name tells which animation last ran on it.
    static void markAnimations(const std::vector<std::string>& names,
                               engine::Size frameSize = engine::Size(60, 120));
    // Every guest animation of a man in style 1, walking and seated, in the four facings.
    static void markGuestAnimations();
};

}  // namespace cafe_test
