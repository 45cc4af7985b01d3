// Each record takes its constructor arguments in the catalogue's order, which is not
// always the declared order; every argument is given its own position number so a
// value landing in the wrong field shows up.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "data/achieve.h"
#include "data/avatar.h"
#include "data/box.h"
#include "data/character.h"
#include "data/collection.h"
#include "data/contest.h"
#include "data/food.h"
#include "data/friend.h"
#include "data/item.h"
#include "data/level.h"
#include "data/news.h"
#include "data/quest.h"
#include "data/storage_item.h"
#include "data/text.h"
#include "data/vending.h"
#include "engine/base/array.h"

namespace {

// Stands for an argument that is checked on its own: a float or a flag.
struct Skip {};
// Passed where a member pointer would go, it makes overload resolution pick the function that
// compares nothing, while the argument still uses up its position.
constexpr Skip kSkip;

// The caller has already counted this argument, so those after it keep their numbers: in Level the
// eighth is skipped and the text behind it is still compared with "a9".
template <typename Record>
void expectArgument(const Record& /*record*/, Skip /*field*/, int /*position*/) {}

// Field is deduced from the member pointer, so one helper serves number and text fields of each
// record type.
template <typename Record, typename Field>
void expectArgument(const Record& record, Field Record::*field, int position) {
    const Field& value = record.*field;
    // The choice must be made at compile time: a plain if would also compile the comparison of a
    // std::string with an int, which does not build.
    if constexpr (std::is_same_v<Field, std::string>) {
        EXPECT_EQ(value, "a" + std::to_string(position)) << "argument " << position;
    } else {
        EXPECT_EQ(value, position) << "argument " << position;
    }
}

// A record built with argument n = n (or "an" for a text) holds each in the field given at
// position n, so a value landing in the wrong field shows up.
template <typename Record, typename... Fields>
void expectArguments(const Record& record, Fields... fields) {
    // The comma fold runs left to right and increments before the call, so the first field gets 1.
    // Fields must be listed in argument order: leaving one out in the middle shifts all later
    // numbers, while fields left off the end simply go unchecked.
    int position = 0;
    (expectArgument(record, fields, ++position), ...);
}

TEST(Records, TextAndNewsKeepDeclaredOrder) {
    // Three different texts take the place of position numbers here, so a key, English and Korean
    // text that changed places would still be told apart.
    Text text("key", "English", "한국어");
    EXPECT_EQ(text.key, "key");
    EXPECT_EQ(text.en, "English");
    EXPECT_EQ(text.ko, "한국어");

    News news(1, 2, 3, "a4", "a5", 6, 7);
    expectArguments(news, &News::kind, &News::status, &News::friendId, &News::imageUrl, &News::name,
                    &News::seq, &News::itemId);

    StorageItem stored(1, 2, 3);
    expectArguments(stored, &StorageItem::itemId, &StorageItem::count, &StorageItem::source);
}

TEST(Records, FoodTakesArgumentsInOrderAndStartsUncooked) {
    // The fifth argument is the only text, so it is "a5" among plain numbers; a shift by one would
    // not even compile or would fail at the first moved field.
    Food food(1, 2, 3, 4, "a5", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18);
    expectArguments(food, &Food::kind, &Food::menuOrder, &Food::number, &Food::reserved4,
                    &Food::name, &Food::level, &Food::cookTime, &Food::keepTime,
                    &Food::chargeCurrency, &Food::charge, &Food::exp, &Food::quantity, &Food::price,
                    &Food::mastery1, &Food::mastery2, &Food::mastery3, &Food::rebirthPrice,
                    &Food::badge);
    // Neither counter is a constructor argument, so the zeros must come from the record itself.
    EXPECT_EQ(food.cookCount, 0);
    EXPECT_EQ(food.masteryLevel, 0);
}

TEST(Records, VendingStoresArgument17AfterDurationAndFlagsAnyNonZero) {
    Vending v(1, 2, 3, "a4", "a5", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    // kSkip keeps place 19 for the flag, which can only be read as true or false and not compared
    // with 19; without it reserved20 would be checked against 19 and badge against 20.
    expectArguments(v, &Vending::id, &Vending::shopOrder, &Vending::reserved3, &Vending::name,
                    &Vending::imageKey, &Vending::currency, &Vending::level, &Vending::price,
                    &Vending::effectKind, &Vending::effectValue, &Vending::duration, &Vending::coin,
                    &Vending::exp, &Vending::reserved14, &Vending::partTimeCoin,
                    &Vending::partTimeExp, &Vending::reserved17, &Vending::reserved18, kSkip,
                    &Vending::reserved20, &Vending::badge);
    EXPECT_TRUE(v.flag19);

    Vending off(1, 2, 3, "", "", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 20, 21);
    EXPECT_FALSE(off.flag19);
    // A negative value separates "not zero" from "greater than zero": a flag set by a positive
    // test would come out false here.
    Vending negative(1, 2, 3, "", "", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1, 20, 21);
    EXPECT_TRUE(negative.flag19);
}

TEST(Records, ItemTakesArgumentsInOrder) {
    Item item(1, 2, "a3", 4, "a5", 6, 7, 8, 9, 10, 11, 12, 13);
    expectArguments(item, &Item::id, &Item::shopOrder, &Item::imageKey, &Item::category,
                    &Item::name, &Item::currency, &Item::level, &Item::price, &Item::effectKind,
                    &Item::effectValue, &Item::quantityUp, &Item::reserved12, &Item::badge);
}

TEST(Records, LevelTakesMachineLimitBeforeCounterLimit) {
    // If the two limits changed places, machineLimit would hold 4 and counterLimit 3, and both
    // comparisons would fail.
    Level level(1, 2, 3, 4, 5, 6, 7, 8.5f, "a9");
    expectArguments(level, &Level::reserved1, &Level::exp, &Level::machineLimit,
                    &Level::counterLimit, &Level::coin, &Level::topaz, &Level::actionLimit, kSkip,
                    &Level::text);
    // The fraction shows that the divisor is kept as a float; cut to an integer it would be 8.
    EXPECT_FLOAT_EQ(level.decoDivisor, 8.5f);
}

TEST(Records, QuestTakesCountBeforeImageAndExpBeforeTopaz) {
    Quest q(1, 2, "a3", "a4", 5, "a6", "a7", "a8", 9, "a10", 11, "a12", "a13", 14, "a15", 16, "a17",
            "a18", 19, "a20", 21, "a22", 23, 24, 25, 26);
    // Each goal takes five arguments in the order key, target, label, count, image, so the three
    // goals start at positions 8, 13 and 18, and the rewards follow from 23.
    expectArguments(q, &Quest::id, &Quest::level, &Quest::title, &Quest::icon, &Quest::portrait,
                    &Quest::introText, &Quest::doneText, &Quest::goal1Key, &Quest::goal1Target,
                    &Quest::goal1Label, &Quest::goal1Count, &Quest::goal1Image, &Quest::goal2Key,
                    &Quest::goal2Target, &Quest::goal2Label, &Quest::goal2Count, &Quest::goal2Image,
                    &Quest::goal3Key, &Quest::goal3Target, &Quest::goal3Label, &Quest::goal3Count,
                    &Quest::goal3Image, &Quest::coin, &Quest::exp, &Quest::topaz,
                    &Quest::instantPrice);
}

TEST(Records, ContestRewardsAndStateLandInTheirFields) {
    Contest c(1, "a2", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    expectArguments(c, &Contest::id, &Contest::name, &Contest::level, &Contest::kind,
                    &Contest::food1, &Contest::food2, &Contest::food3, &Contest::score,
                    &Contest::topaz, &Contest::coin, &Contest::exp, &Contest::standbyTime,
                    &Contest::instantPrice, &Contest::state, &Contest::entryCoin,
                    &Contest::entryHeart);
    // Unlike state, which is argument 14, elapsed is not passed in and has to start at zero by
    // itself.
    EXPECT_EQ(c.elapsed, 0);
}

TEST(Records, CountersAndStatesStartAtZero) {
    Achieve a(1, "a2", "a3", "a4", 5);
    expectArguments(a, &Achieve::id, &Achieve::title, &Achieve::description, &Achieve::key,
                    &Achieve::target);
    // The state is no argument of an Achieve, so a new one must set it without help from the
    // caller.
    EXPECT_EQ(a.state, 0);

    Character ch(1, "a2", "a3", 4, 5, 6, 7, 8);
    expectArguments(ch, &Character::id, &Character::sheetName, &Character::name, &Character::gender,
                    &Character::priceCurrency, &Character::price, &Character::level,
                    &Character::speed);
    EXPECT_EQ(ch.state, 0);

    Collection piece(1, 2, 3, "a4", "a5", "a6", 7);
    expectArguments(piece, &Collection::id, &Collection::slot, &Collection::set,
                    &Collection::setName, &Collection::name, &Collection::icon,
                    &Collection::weight);
    // The seventh argument is the weight; the number of pieces owned is separate and starts at
    // zero.
    EXPECT_EQ(piece.count, 0);

    CollectionReward reward(1, "a2", 3, 4, 5, 6, 7, 8, 9, 10);
    expectArguments(reward, &CollectionReward::id, &CollectionReward::name,
                    &CollectionReward::member1, &CollectionReward::member2,
                    &CollectionReward::member3, &CollectionReward::member4, &CollectionReward::coin,
                    &CollectionReward::exp, &CollectionReward::heart,
                    &CollectionReward::reserved10);
    EXPECT_EQ(reward.count, 0);
}

TEST(Records, FriendStartsUnlistedWithoutPicture) {
    Friend f(1, 2, "a3", 4, "a5", true);
    // The sixth argument is a flag at the end of the list, so it can be left off without kSkip and
    // is checked below.
    expectArguments(f, &Friend::id, &Friend::level, &Friend::name, &Friend::reserved4,
                    &Friend::imageUrl);
    EXPECT_TRUE(f.hasPicture);
    EXPECT_FALSE(f.isListed);
    // Saying that a picture exists does not supply one: hasPicture is true while the picture
    // itself is still unset.
    EXPECT_FALSE(f.picture);
}

TEST(Records, NewBoxAndAvatarAreEmpty) {
    Box box;
    EXPECT_EQ(box.kind, 0);
    EXPECT_EQ(box.state, 0);
    EXPECT_EQ(box.cell, engine::Point(0, 0));
    // The pointers must be null and not merely unset, since they are compared with nullptr before
    // anything has been assigned.
    EXPECT_EQ(box.sprite, nullptr);
    EXPECT_EQ(box.partner, nullptr);
    EXPECT_TRUE(box.name.empty());

    Avatar avatar;
    EXPECT_EQ(avatar.state, 0);
    EXPECT_EQ(avatar.cell, engine::Point(0, 0));
    EXPECT_TRUE(avatar.path.empty());
    // The queue is part of the avatar itself, so it can be asked for its count without being
    // created first.
    EXPECT_EQ(avatar.todo.count(), 0u);
    EXPECT_EQ(avatar.target, nullptr);
}

// An array holds its own reference: the record outlives its creator's release and goes
// with the array, and an avatar's work queue keeps its boxes alive.
TEST(Records, ArraysRetainTheirRecords) {
    auto foods = engine::makeRef<engine::Array<Food>>();
    // A new record starts with one reference, owned by its creator; append adds the array's own.
    auto* food = new Food(0, 1, 1, 0, "Latte", 1, 60, 600, 0, 10, 5, 4, 30, 5, 10, 20, 3, 0);
    foods->append(food);
    // From here the array holds the last reference, and the raw pointer must not be released
    // again.
    food->release();
    ASSERT_EQ(foods->count(), 1u);
    // Reading the name after the creator's release works only because the array retained the
    // record.
    EXPECT_EQ(foods->at(0)->name, "Latte");

    auto avatar = engine::makeRef<Avatar>();
    auto* machine = new Box();
    avatar->todo.append(machine);
    // One reference belongs to this test and one to the avatar's queue.
    EXPECT_EQ(machine->refCount(), 2u);
    machine->release();
    // The queue's reference alone is left, so the box is still alive and can be asked for its
    // count.
    EXPECT_EQ(avatar->todo.at(0)->refCount(), 1u);
}

}  // namespace
