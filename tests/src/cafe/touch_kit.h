// The shop floor as the touch tests drive it: a shop loaded on a screen of a chosen size with
// its tick stopped, so only the fingers move anything; fingers put down, moved and lifted
// through the engine's touch dispatch one frame at a time; and the taps on placed objects
// recorded as they are handed over.
#pragma once

#include <string>
#include <vector>

#include "cafe/touch_steps.h"
#include "data/avatar.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/touch_dispatcher.h"
#include "tick_kit.h"

class Game;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace cafe_test {

class ObjectTapRecorder : public ObjectTapObserver {
  public:
    ObjectTapRecorder() : previous_(setObjectTapObserver(this)) {}
    ~ObjectTapRecorder() override { setObjectTapObserver(previous_); }
    ObjectTapRecorder(const ObjectTapRecorder&) = delete;
    ObjectTapRecorder& operator=(const ObjectTapRecorder&) = delete;

    void objectTapped(const Box& box) override { tapped.push_back(&box); }

    std::vector<const Box*> tapped;

  private:
    ObjectTapObserver* previous_;
};

class TouchFixture : public TickFixture {
  protected:
    // The shop loaded on a screen of this size, the game started and its tick stopped.
    Game* startAt(int width, int height, const std::string& text = bareShop());
    // A side x side shop with a floor tile on every cell and nothing else.
    static std::string tiledShop(int side);

    // One event of the fingers given, delivered on the next frame.
    void began(const std::vector<engine::TouchPoint>& fingers);
    void moved(const std::vector<engine::TouchPoint>& fingers);
    void ended(const std::vector<engine::TouchPoint>& fingers);
    void cancelled(const std::vector<engine::TouchPoint>& fingers);
    // One finger down at `at` and up at `release`.
    void tap(engine::Point at, engine::Point release);
    void tap(engine::Point at) { tap(at, at); }
    // One finger down at `from`, moved in `steps` equal moves to `to`, then lifted there.
    void drag(engine::Point from, engine::Point to, int steps = 1);

    // Where a map-layer point is on the screen, and back.
    static engine::Point onScreen(const Game* g, engine::Point mapPoint);
    static engine::Point onMap(const Game* g, engine::Point screenPoint);
    // The middle of the screen, where no HUD button lies.
    static engine::Point middle(const Game* g);

    // A visible sprite of this size on the map layer at the given place, in pixels.
    static engine::Sprite* mapSprite(Game* g, engine::Point at, engine::Size size, int z = 0);
    static engine::Sprite* childSprite(engine::Node* parent, engine::Point at, engine::Size size,
                                       int z = 0);
    // A guest leaving with a gift: its body of 60 x 120 at `at` on the map layer, its balloon
    // and the gift's face sprite shown, the face tagged `giftTag`; appended to Game::guests.
    engine::RefPtr<Avatar> giftGuest(Game* g, engine::Point at, int giftTag = 20000);
};

}  // namespace cafe_test
