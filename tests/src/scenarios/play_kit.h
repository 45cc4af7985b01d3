// The scenarios' player: a shop started from Java's answer on the catalogue it names, and a
// finger that taps buttons, placed objects and points of the screen through the engine's
// touch dispatch, one frame down and one frame up, in virtual time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/types.h"
#include "testkit/shop_fixture.h"

class Box;
class Game;

namespace engine {
class Node;
}

namespace scenario_test {

class PlayFixture : public testkit::ShopFixture {
  protected:
    // Every draw is 1 from here on, which never brings a guest in or asks for a sync.
    void SetUp() override;
    void TearDown() override;

    // The sample catalogue with each first text of `edit` in its English rows replaced by
    // the second, then the played shop with these records after it, run on until its tick
    // has started.
    Game* startShop(const std::string& extraRecords,
                    const std::vector<std::pair<std::string, std::string>>& edit = {});

    // A finger down and up on a screen point, on a node's middle, on a placed object.
    void tapAt(engine::Point at);
    void tapOn(const engine::Node* node);
    void tapObject(const Box& box);
    // The bottom bar's menu slid out, then its button with this tag.
    void tapMenuButton(int tag);

    // Frames until the condition holds, at most `limitSeconds`; whether it came to hold.
    bool waitFor(const std::function<bool()>& condition, double limitSeconds = 10);
    // Ticks of the main timer.
    void ticks(int count) { stepSeconds(0.5 * count); }

    // The texts handed to Java with each save, in order.
    std::vector<std::string> savedTexts() const;
    // The calls of one Java method since the last clear.
    std::vector<std::string> sent(std::string_view method) const;
};

// The records of a shop text with this key, each as its value, in text order.
std::vector<std::string> recordsOf(const std::string& text, std::string_view key);
// The placed object on the cell, or null.
Box* objectOn(const Game* g, engine::Point cell);

}  // namespace scenario_test
