// The player's own records: each index is checked against its catalogue list before it
// is used, and a record that names nothing changes nothing.
#include "save/player_records.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "save/shop_text.h"

namespace {

constexpr const char* kDefaultFriendPhoto = "image/ui/popup/profile_1_74.jpg";
// The friend panel's second photo carries each download while the friends are read.
constexpr int kPhotoCarrierSlot = 1;
constexpr int kAchieveCounterLimit = 550;
constexpr int kCounterRetired = -1;
constexpr int kAchieved = 2;
constexpr int kContestLines = 4;
constexpr int kStagesPerContest = 6;
constexpr int kStagePassed = 2;
constexpr int kStageWaiting = 3;
// Getting past stage 3 of line l reaches the achievement at list index 36 + l.
constexpr int kLastPlainStage = 3;
constexpr int kFirstContestAchievement = 36;

// The row at a saved index, or null for one outside the list.
template <typename T>
T* row(const engine::RefPtr<engine::Array<T>>& list, int index) {
    if (!list || index < 0) return nullptr;
    return list->at(static_cast<size_t>(index));
}

// Friend photos are files named by the id, so only a plain decimal id is taken.
std::optional<int> plainDecimal(std::string_view field) {
    if (field.empty()) return std::nullopt;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

bool addStorageItem(Game& game, engine::Array<StorageItem>* list, int itemId, int count,
                    int source) {
    if (!list || count < 1) return false;
    if (!game.itemForId(itemId) && !game.vendingForId(itemId)) return false;
    list->append(engine::makeRef<StorageItem>(itemId, count, source).get());
    return true;
}

// index:cookCount:masteryLevel.
bool applyFood(Game& game, std::string_view value, bool withCookCount) {
    ShopFields fields(value);
    Food* food = row(game.foods, fields.number());
    if (!food) return false;
    const int cookCount = fields.number();
    if (withCookCount) food->cookCount = cookCount;
    food->masteryLevel = fields.number();
    return true;
}

// kind:number:cookCount:masteryLevel, for every food of that kind and number.
bool applyFoodData(Game& game, std::string_view value, bool withCookCount) {
    ShopFields fields(value);
    const int kind = fields.number();
    const int number = fields.number();
    const int cookCount = fields.number();
    const int masteryLevel = fields.number();
    if (!game.foods) return false;
    bool named = false;
    for (Food* food : *game.foods) {
        if (food->kind != kind || food->number != number) continue;
        if (withCookCount) food->cookCount = cookCount;
        food->masteryLevel = masteryLevel;
        named = true;
    }
    return named;
}

}  // namespace

engine::RefPtr<engine::Texture> friendPicture(int id, std::string_view url,
                                              engine::Sprite* carrier) {
    engine::TextureCache& cache = engine::TextureCache::shared();
    if (url.empty()) return engine::RefPtr<engine::Texture>(cache.addImage(kDefaultFriendPhoto));
    engine::RefPtr<engine::Sprite> spare;
    if (carrier) {
        // A failed download leaves the carrier as it is: this friend then keeps the
        // default picture, not the photo of the friend read before.
        carrier->setTexture(cache.addImage(kDefaultFriendPhoto));
    } else {
        spare = engine::Sprite::create(kDefaultFriendPhoto);
        carrier = spare.get();
    }
    GameStatus::sharedObject()->util->qvmProfileImage(carrier, std::string(url), intToStr(id));
    return engine::RefPtr<engine::Texture>(carrier->texture());
}

bool readFriend(Game& game, std::string_view value) {
    ShopFields fields(value, ShopFields::kServerSeparator);
    const std::optional<int> id = plainDecimal(fields.text());
    const int level = fields.number();
    const std::string name(fields.text());
    const std::string url(fields.text());
    if (!id) return false;
    if (level < 1) return true;
    if (!game.friends) return false;
    const bool pictured = game.friends->count() < static_cast<size_t>(kPicturedFriends);
    auto entry = engine::makeRef<Friend>(*id, level, name, 0, url, pictured);
    if (pictured)
        entry->picture = friendPicture(*id, url, game.friendSlots.photos[kPhotoCarrierSlot]);
    game.friends->append(entry.get());
    return true;
}

bool readCharacter(Game& game, std::string_view value) {
    ShopFields fields(value);
    Character* character = row(game.characters, fields.number());
    if (!character) return false;
    character->state = fields.number();
    return true;
}

bool readFood(Game& game, std::string_view value) {
    return applyFood(game, value, true);
}

bool readFoodData(Game& game, std::string_view value) {
    return applyFoodData(game, value, true);
}

bool readFoodMastery(Game& game, std::string_view value) {
    return applyFood(game, value, false);
}

bool readFoodDataMastery(Game& game, std::string_view value) {
    return applyFoodData(game, value, false);
}

bool readCollection(Game& game, std::string_view value) {
    ShopFields fields(value);
    Collection* piece = row(game.collections, fields.number());
    if (!piece) return false;
    piece->count = fields.number();
    return true;
}

bool readCollectionReward(Game& game, std::string_view value) {
    ShopFields fields(value);
    CollectionReward* set = row(game.collectionRewards, fields.number());
    if (!set) return false;
    set->count = fields.number();
    return true;
}

bool readStorage(Game& game, std::string_view value) {
    ShopFields fields(value);
    const int itemId = fields.number();
    const int count = fields.number();
    return addStorageItem(game, game.storageItems.get(), itemId, count, 0);
}

bool readPresent(Game& game, std::string_view value) {
    ShopFields fields(value);
    const int itemId = fields.number();
    const int count = fields.number();
    const int source = fields.number();
    return addStorageItem(game, game.presentItems.get(), itemId, count, source);
}

bool readAchieveData(Game& game, std::string_view value) {
    readShopList(value, game.achieveData);
    for (int& counter : game.achieveData) {
        if (counter > kAchieveCounterLimit) counter = kCounterRetired;
    }
    return true;
}

bool readAchieve(Game& game, std::string_view value) {
    // An id that names no achievement is passed over; the others still count.
    bool allNamed = true;
    ShopFields fields(value);
    while (!fields.done()) {
        const std::string_view id = fields.text();
        if (id.empty()) continue;
        Achieve* achieve = row(game.achieves, shopNumber(id) - 1);
        if (achieve) {
            achieve->state = kAchieved;
        } else {
            allNamed = false;
        }
    }
    return allNamed;
}

bool readContest(Game& game, std::string_view value) {
    ShopFields fields(value);
    const int line = fields.number();
    const int stage = fields.number();
    const int state = fields.number();
    const int elapsed = fields.number();
    if (line < 0 || line >= kContestLines || stage < 0 || stage >= kStagesPerContest) return false;
    const int first = line * kStagesPerContest;
    Contest* current = row(game.contests, first + stage);
    if (!current) return false;
    if (state != kStagePassed) {
        current->state = state;
        // A stage that is not waiting has no wait running: an earlier record's time goes,
        // so the stage is written again as it was read.
        current->elapsed = state == kStageWaiting ? elapsed : 0;
    }
    for (int s = 0; s < stage; ++s) {
        if (Contest* passed = row(game.contests, first + s)) passed->state = kStagePassed;
    }
    if (stage > kLastPlainStage) {
        if (Achieve* achieve = row(game.achieves, kFirstContestAchievement + line))
            achieve->state = kAchieved;
    }
    return true;
}
