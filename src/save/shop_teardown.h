// Taking the shown shop down before another is built in the same fields: a friend's shop on
// a visit, the own shop again on the way home.
#pragma once

class Game;

namespace engine {
class Sprite;
}

// A sprite off its parent, its children first when asked, and the field that held it cleared.
void takeOffSprite(engine::Sprite*& sprite, bool withChildren = false);

// Every placed object with its marks, floor tile, wallpaper and door sprite off the map and
// out of their lists; the guests, servers, cook and reward drops gone; the employees, recipe
// mastery and achievements back at 0. Nothing may act on an object that is gone: the tapped
// and the edited object are let go and the four information popups close.
void tearDownShop(Game& game);
