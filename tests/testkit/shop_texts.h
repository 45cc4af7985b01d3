// Shop record texts shared by the save tests: the new player's (fixture A), a written shop
// (fixture B), what the server adds to a save (fixture C), and the hostile rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Game;

namespace testkit {

const std::string& fixtureA();
// What the writer gives for a 6 x 6 shop at level 3 with one of everything in use.
const std::string& fixtureB();
// Friends and social records pointing at a loopback server on port.
std::string fixtureC(uint16_t port);

// A row no reader may crash on: appended to fixture A, or the whole answer. Each reader's
// tests fill in what the loaded game must show for the rows that are theirs.
struct HostileRow {
    int number;
    std::string text;
    const char* reader;  // whose rules must skip or clamp it
    bool wholeAnswer = false;
    bool refused = false;  // the loader turns it down and builds nothing
    std::function<void(const Game&)> expect = {};

    std::string answer() const;
};

// PORT in a row stands for port.
std::vector<HostileRow> hostileRows(uint16_t port);

// The new player's shop past the tutorial ("tutorialStep=0;"), without a time stamp, so no
// away sales: the one text the unit and the host tests of the later screens start from,
// kept in tests/testkit/played_shop.txt. A test names the records it adds.
const std::string& playedShop();

}  // namespace testkit
