// The social records the server adds to the player's save ("social_box"): news of friends,
// a friend working at one of the player's kiosks, and dishes stolen or restored while the
// player was away. They act on the placed objects read before them.
#pragma once

#include <string>
#include <string_view>

class Box;
class Game;

// One "social_box" value, cut: seq|kind|itemId|status|friendId|picture address|name; a
// missing or empty number reads 0.
struct SocialRecord {
    int seq = 0;
    int kind = 0;
    int itemId = 0;
    int status = 0;
    int friendId = 0;
    std::string imageUrl;
    std::string name;
};
SocialRecord cutSocialBox(std::string_view value);
// Appends the record to Game::newsList as a News entry.
void appendNews(Game& game, const SocialRecord& r);
// The first placed object with this serial number; null for none or a number below 1.
Box* boxWithSeq(const Game& game, int seq);

// seq|kind|itemId|status|friendId|picture address|name. False when the record names no
// placed object of the player's.
bool readSocialBox(Game& game, std::string_view value);
// The same record in the social text of the return home: it names the friend on the object
// and puts a friend at work on a kiosk; news, thefts and restores are the start-up's.
bool readReturnSocialBox(Game& game, std::string_view value);
// The same record in a friend's shop, as the visitor sees it: a friend applying at or working
// one of the owner's kiosks, and a dish stolen or restored, with the seconds since the
// owner's save kept on the machine. False when the record names no object of the shop, or
// no kiosk row or food where it needs one.
bool readFriendSocialBox(Game& game, std::string_view value);
