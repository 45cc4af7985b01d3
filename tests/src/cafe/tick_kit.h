// A launched game with the sample catalogue, a loaded shop and its tick running, and the
// placed objects and figures the tick's tests set on its floor.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cafe/tick_steps.h"
#include "data/avatar.h"
#include "data/box.h"
#include "engine/base/ref.h"
#include "testkit/shop_fixture.h"

class Game;

namespace cafe_test {

// Records the tick's steps as (the tick they ran in, counted from 1, the step).
class TickRecorder : public TickObserver {
  public:
    explicit TickRecorder(const Game& game);
    ~TickRecorder() override;
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    void tickStep(TickStep step) override;
    // The ticks a step ran in, in order.
    std::vector<int> ticksOf(TickStep step) const;
    // The time stamp the game held when each catch-up started.
    const std::vector<int>& stampsAtCatchUp() const { return stampsAtCatchUp_; }

  private:
    const Game& game_;
    std::vector<std::pair<int, TickStep>> steps_;
    std::vector<int> stampsAtCatchUp_;
    TickObserver* previous_ = nullptr;
};

class TickFixture : public testkit::ShopFixture {
  protected:
    // Drops the draws a test scripted and did not use.
    void TearDown() override;

    // From now on every draw is 1, which never brings a guest in (the odds are 2 to 12), for
    // tests that keep the floor to what they place.
    static void keepGuestsOut();

    // A 6 x 6 shop at level 3 with nothing placed, saved a moment before the start, no
    // tutorial running: the shop every test furnishes for itself.
    static std::string bareShop(const std::string& extraRecords = "");

    // Loads the shop text and steps on until the game has started its tick; the next tick
    // comes after half a second.
    Game* startShop(const std::string& text = bareShop());
    // Steps the director through this many ticks.
    void ticks(int count);
    // The one-second step runs on the second of two ticks; this makes the next tick the one
    // that runs it.
    void alignToSecond(Game* g);
    // n one-second steps, from a tick aligned to run one.
    void seconds(Game* g, int count);

    // A placed object on the map layer with every sprite a timer shows or hides, each
    // hidden; the object is appended to Game::boxes.
    engine::RefPtr<Box> place(Game* g, int kind, int state, int food = 0, int duration = 0,
                              int elapsed = 0, int itemIndex = 0);
    // A table in the given state with its chair (seated), paired both ways.
    std::pair<engine::RefPtr<Box>, engine::RefPtr<Box>> tableWithChair(Game* g, int state,
                                                                       engine::Point tableCell,
                                                                       engine::Point chairCell);
    // A guest seated at the table on its chair's cell, with the sprites a guest has.
    engine::RefPtr<Avatar> seatedGuest(Game* g, Box* table, Box* chair);
    // A server standing idle, in Game::servers.
    engine::RefPtr<Avatar> idleServer(Game* g);

    // Which of a machine's marks show: balloon, dish, idle, spoiled, steam.
    static std::string machineMarks(const Box& box);
    // The sound effects played since the audio calls were last cleared.
    static std::vector<std::string> sounds();
};

}  // namespace cafe_test
