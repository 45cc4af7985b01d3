// The player's own records of the save: friends, staff, recipes, collections, storage,
// presents, achievements and contests. Each rule applies the value of one record and
// answers false when the record names nothing in the catalogue, so that it was skipped.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

class Game;

namespace engine {
class Sprite;
}

// A friend's picture: the default one without an address, else the download cached under
// the id ("%i"), shown on the carrier sprite, or on a sprite of its own without one. A failed
// download leaves the default picture.
engine::RefPtr<engine::Texture> friendPicture(int id, std::string_view url,
                                              engine::Sprite* carrier = nullptr);

// id|level|name|picture address|(unused): one friend, with a picture while the list holds
// fewer than kPicturedFriends. A level below 1 adds nobody.
inline constexpr int kPicturedFriends = 21;
bool readFriend(Game& game, std::string_view value);

bool readCharacter(Game& game, std::string_view value);   // index:state
bool readFood(Game& game, std::string_view value);        // index:cookCount:masteryLevel
bool readFoodData(Game& game, std::string_view value);    // kind:number:cookCount:masteryLevel
bool readCollection(Game& game, std::string_view value);  // index:count
bool readCollectionReward(Game& game, std::string_view value);  // index:count
bool readStorage(Game& game, std::string_view value);           // itemId:count
bool readPresent(Game& game, std::string_view value);           // itemId:count:source
// 16 counters; one above the counters' limit no longer counts (-1).
bool readAchieveData(Game& game, std::string_view value);
// id:id:...: reached achievements.
bool readAchieve(Game& game, std::string_view value);
// line:stage:state:elapsed: the line's first stage not yet passed.
bool readContest(Game& game, std::string_view value);
