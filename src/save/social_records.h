// The social records the server adds to the player's save ("social_box"): news of friends,
// a friend working at one of the player's kiosks, and dishes stolen or restored while the
// player was away. They act on the placed objects read before them.
#pragma once

#include <string_view>

class Game;

// seq|kind|itemId|status|friendId|picture address|name. False when the record names no
// placed object of the player's.
bool readSocialBox(Game& game, std::string_view value);
