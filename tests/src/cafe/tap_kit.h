// The shop the tap tests tap in: the bare tick shop with or without its cook, objects set on
// their cells, a friend's shop made of the same floor, the part-time popups stood in for,
// and what shows and sounds after a tap.
#pragma once

#include <string>
#include <vector>

#include "data/box.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "tick_kit.h"

class Game;

namespace cafe_test {

class TapFixture : public TickFixture {
  protected:
    // The bare shop, the cook on (2, 2) when hired, sounds on and none played yet.
    Game* startTapShop(bool withCook = true);
    // An object on its cell, its sprite where the cell is.
    engine::RefPtr<Box> object(Game* g, int kind, int state, int food, engine::Point cell,
                               int itemIndex = 0);
    // The shop on screen taken for a friend's, whose owner is a friend or not yet, with an
    // application left for today.
    static void visitFriend(Game* g, int isFriend);
    // Bare nodes with the parts the tap fills, hidden, in place of the part-time popups.
    static void standInPartTimePopups(Game* g);
};

// The popups that show, in a fixed order: "menu:drink" or "menu:cake" (with the tabs shown),
// "cook", "bad", "counter", "kiosk", "alert", "confirm", "offer", "work", "done"; joined by
// ",", "" for none.
std::string shownPopups(const Game* g);
std::vector<std::string> sounds();

}  // namespace cafe_test
