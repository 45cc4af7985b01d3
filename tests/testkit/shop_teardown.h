// What entering edit mode and rebuilding the shop do to the placed objects and the walking
// figures, for tests of whatever runs on them at that moment.
#pragma once

class Game;

namespace testkit {

// The game's own step into edit mode, with nothing lifted: every guest off the floor and out
// of the list; every server standing and idle again (empty queue and path, tray hidden) on a
// cell the server finder gives; tables and chairs free.
void enterEditModeFigures(Game& game);

// The game's own take-down before a rebuild reads a shop again: every placed object, floor
// tile, wallpaper, door sprite, guest, server, the cook and every reward drop off the map
// layer and out of their lists; the empty shop's pairing follows.
void takeDownShop(Game& game);

}  // namespace testkit
