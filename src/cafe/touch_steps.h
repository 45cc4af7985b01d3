// The steps of the shop floor's touch handlers that live in files of their own: the taps a
// lift may be, and the edit-mode drag. Points named w are on the map layer, others on the
// screen.
#pragma once

#include "engine/base/types.h"

class Box;
class Game;

// Back to idle: no pinch under way and no finger counted.
void resetTouchState(Game& game);

// A tap released at w, tried in this order by the lift. Each returns true when it took the
// tap; the handler then stops there.
bool collectDropAt(Game& game, engine::Point w);
bool collectGiftAt(Game& game, engine::Point w);
// The front-most of the objects under w that take taps, or null.
Box* tappedObjectAt(const Game& game, engine::Point w);
// Opens the item shop on its expansions when w is on an arrow and the shop can still grow.
void openExpansionAt(Game& game, engine::Point w);

// Who follows the taps handed to Game::boxCallback (the tests, while the taps on objects
// show nothing yet; nobody in the game).
class ObjectTapObserver {
  public:
    virtual ~ObjectTapObserver() = default;
    virtual void objectTapped(const Box& box) = 0;
};

// Installs the observer, or none with null, and returns the one it replaces.
ObjectTapObserver* setObjectTapObserver(ObjectTapObserver* observer);

// One step of dragging the edited object by the finger now at the screen point p; the
// touch point still holds the previous one.
void dragEditedObject(Game& game, engine::Point p);
// The base marker under cell (x, y), green where the cell takes the edited object, red where
// it does not.
void placeEditMarker(Game& game, int x, int y, bool valid);
