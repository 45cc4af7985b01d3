/*
 * Adds a fixed entry with id -1 and level 80 to the friend list; the language and its texts must
 * be ready first, since the name is translated here.
 */
#include "data/built_in_friend.h"

#include "app/game.h"
#include "engine/render/texture_cache.h"

namespace {

constexpr int kBuiltInFriendId = -1;
constexpr int kBuiltInFriendLevel = 80;
constexpr const char* kBuiltInFriendPicture = "image/ui/popup/character_varuv_74.jpg";

}  // namespace

void appendBuiltInFriend(Game& game) {
    auto entry = engine::makeRef<Friend>(kBuiltInFriendId, kBuiltInFriendLevel,
                                         game.translate("Lily"), 0, "-1", true);
    entry->picture = engine::TextureCache::shared().addImage(kBuiltInFriendPicture);
    game.friends->append(entry.get());
}
