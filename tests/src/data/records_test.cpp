// Each record takes its constructor arguments in the catalogue's order, which is not
// always the declared order; every argument is given its own position number so a
// value landing in the wrong field shows up.
#include <gtest/gtest.h>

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

TEST(Records, TextAndNewsKeepDeclaredOrder) {
    Text text("key", "English", "한국어");
    EXPECT_EQ(text.key, "key");
    EXPECT_EQ(text.en, "English");
    EXPECT_EQ(text.ko, "한국어");

    News news(1, 2, 3, "a4", "a5", 6, 7);
    EXPECT_EQ(news.kind, 1);
    EXPECT_EQ(news.status, 2);
    EXPECT_EQ(news.friendId, 3);
    EXPECT_EQ(news.imageUrl, "a4");
    EXPECT_EQ(news.name, "a5");
    EXPECT_EQ(news.seq, 6);
    EXPECT_EQ(news.itemId, 7);

    StorageItem stored(1, 2, 3);
    EXPECT_EQ(stored.itemId, 1);
    EXPECT_EQ(stored.count, 2);
    EXPECT_EQ(stored.source, 3);
}

TEST(Records, FoodTakesArgumentsInOrderAndStartsUncooked) {
    Food food(1, 2, 3, 4, "a5", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18);
    EXPECT_EQ(food.kind, 1);
    EXPECT_EQ(food.menuOrder, 2);
    EXPECT_EQ(food.number, 3);
    EXPECT_EQ(food.reserved4, 4);
    EXPECT_EQ(food.name, "a5");
    EXPECT_EQ(food.level, 6);
    EXPECT_EQ(food.cookTime, 7);
    EXPECT_EQ(food.keepTime, 8);
    EXPECT_EQ(food.chargeCurrency, 9);
    EXPECT_EQ(food.charge, 10);
    EXPECT_EQ(food.exp, 11);
    EXPECT_EQ(food.quantity, 12);
    EXPECT_EQ(food.price, 13);
    EXPECT_EQ(food.mastery1, 14);
    EXPECT_EQ(food.mastery2, 15);
    EXPECT_EQ(food.mastery3, 16);
    EXPECT_EQ(food.rebirthPrice, 17);
    EXPECT_EQ(food.badge, 18);
    EXPECT_EQ(food.cookCount, 0);
    EXPECT_EQ(food.masteryLevel, 0);
}

TEST(Records, VendingStoresArgument17AfterDurationAndFlagsAnyNonZero) {
    Vending v(1, 2, 3, "a4", "a5", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    EXPECT_EQ(v.id, 1);
    EXPECT_EQ(v.shopOrder, 2);
    EXPECT_EQ(v.reserved3, 3);
    EXPECT_EQ(v.name, "a4");
    EXPECT_EQ(v.imageKey, "a5");
    EXPECT_EQ(v.currency, 6);
    EXPECT_EQ(v.level, 7);
    EXPECT_EQ(v.price, 8);
    EXPECT_EQ(v.effectKind, 9);
    EXPECT_EQ(v.effectValue, 10);
    EXPECT_EQ(v.duration, 11);
    EXPECT_EQ(v.coin, 12);
    EXPECT_EQ(v.exp, 13);
    EXPECT_EQ(v.reserved14, 14);
    EXPECT_EQ(v.partTimeCoin, 15);
    EXPECT_EQ(v.partTimeExp, 16);
    EXPECT_EQ(v.reserved17, 17);
    EXPECT_EQ(v.reserved18, 18);
    EXPECT_TRUE(v.flag19);
    EXPECT_EQ(v.reserved20, 20);
    EXPECT_EQ(v.badge, 21);

    Vending off(1, 2, 3, "", "", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 20, 21);
    EXPECT_FALSE(off.flag19);
    Vending negative(1, 2, 3, "", "", 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1, 20, 21);
    EXPECT_TRUE(negative.flag19);
}

TEST(Records, ItemTakesArgumentsInOrder) {
    Item item(1, 2, "a3", 4, "a5", 6, 7, 8, 9, 10, 11, 12, 13);
    EXPECT_EQ(item.id, 1);
    EXPECT_EQ(item.shopOrder, 2);
    EXPECT_EQ(item.imageKey, "a3");
    EXPECT_EQ(item.category, 4);
    EXPECT_EQ(item.name, "a5");
    EXPECT_EQ(item.currency, 6);
    EXPECT_EQ(item.level, 7);
    EXPECT_EQ(item.price, 8);
    EXPECT_EQ(item.effectKind, 9);
    EXPECT_EQ(item.effectValue, 10);
    EXPECT_EQ(item.quantityUp, 11);
    EXPECT_EQ(item.reserved12, 12);
    EXPECT_EQ(item.badge, 13);
}

TEST(Records, LevelTakesMachineLimitBeforeCounterLimit) {
    Level level(1, 2, 3, 4, 5, 6, 7, 8.5f, "a9");
    EXPECT_EQ(level.reserved1, 1);
    EXPECT_EQ(level.exp, 2);
    EXPECT_EQ(level.machineLimit, 3);
    EXPECT_EQ(level.counterLimit, 4);
    EXPECT_EQ(level.coin, 5);
    EXPECT_EQ(level.topaz, 6);
    EXPECT_EQ(level.actionLimit, 7);
    EXPECT_FLOAT_EQ(level.decoDivisor, 8.5f);
    EXPECT_EQ(level.text, "a9");
}

TEST(Records, QuestTakesCountBeforeImageAndExpBeforeTopaz) {
    Quest q(1, 2, "a3", "a4", 5, "a6", "a7", "a8", 9, "a10", 11, "a12", "a13", 14, "a15", 16, "a17",
            "a18", 19, "a20", 21, "a22", 23, 24, 25, 26);
    EXPECT_EQ(q.id, 1);
    EXPECT_EQ(q.level, 2);
    EXPECT_EQ(q.title, "a3");
    EXPECT_EQ(q.icon, "a4");
    EXPECT_EQ(q.portrait, 5);
    EXPECT_EQ(q.introText, "a6");
    EXPECT_EQ(q.doneText, "a7");
    EXPECT_EQ(q.goal1Key, "a8");
    EXPECT_EQ(q.goal1Target, 9);
    EXPECT_EQ(q.goal1Label, "a10");
    EXPECT_EQ(q.goal1Count, 11);
    EXPECT_EQ(q.goal1Image, "a12");
    EXPECT_EQ(q.goal2Key, "a13");
    EXPECT_EQ(q.goal2Target, 14);
    EXPECT_EQ(q.goal2Label, "a15");
    EXPECT_EQ(q.goal2Count, 16);
    EXPECT_EQ(q.goal2Image, "a17");
    EXPECT_EQ(q.goal3Key, "a18");
    EXPECT_EQ(q.goal3Target, 19);
    EXPECT_EQ(q.goal3Label, "a20");
    EXPECT_EQ(q.goal3Count, 21);
    EXPECT_EQ(q.goal3Image, "a22");
    EXPECT_EQ(q.coin, 23);
    EXPECT_EQ(q.exp, 24);
    EXPECT_EQ(q.topaz, 25);
    EXPECT_EQ(q.instantPrice, 26);
}

TEST(Records, ContestRewardsAndStateLandInTheirFields) {
    Contest c(1, "a2", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.name, "a2");
    EXPECT_EQ(c.level, 3);
    EXPECT_EQ(c.kind, 4);
    EXPECT_EQ(c.food1, 5);
    EXPECT_EQ(c.food2, 6);
    EXPECT_EQ(c.food3, 7);
    EXPECT_EQ(c.score, 8);
    EXPECT_EQ(c.topaz, 9);
    EXPECT_EQ(c.coin, 10);
    EXPECT_EQ(c.exp, 11);
    EXPECT_EQ(c.standbyTime, 12);
    EXPECT_EQ(c.instantPrice, 13);
    EXPECT_EQ(c.state, 14);
    EXPECT_EQ(c.entryCoin, 15);
    EXPECT_EQ(c.entryHeart, 16);
    EXPECT_EQ(c.elapsed, 0);
}

TEST(Records, CountersAndStatesStartAtZero) {
    Achieve a(1, "a2", "a3", "a4", 5);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.title, "a2");
    EXPECT_EQ(a.description, "a3");
    EXPECT_EQ(a.key, "a4");
    EXPECT_EQ(a.target, 5);
    EXPECT_EQ(a.state, 0);

    Character ch(1, "a2", "a3", 4, 5, 6, 7, 8);
    EXPECT_EQ(ch.id, 1);
    EXPECT_EQ(ch.sheetName, "a2");
    EXPECT_EQ(ch.name, "a3");
    EXPECT_EQ(ch.gender, 4);
    EXPECT_EQ(ch.priceCurrency, 5);
    EXPECT_EQ(ch.price, 6);
    EXPECT_EQ(ch.level, 7);
    EXPECT_EQ(ch.speed, 8);
    EXPECT_EQ(ch.state, 0);

    Collection piece(1, 2, 3, "a4", "a5", "a6", 7);
    EXPECT_EQ(piece.id, 1);
    EXPECT_EQ(piece.slot, 2);
    EXPECT_EQ(piece.set, 3);
    EXPECT_EQ(piece.setName, "a4");
    EXPECT_EQ(piece.name, "a5");
    EXPECT_EQ(piece.icon, "a6");
    EXPECT_EQ(piece.weight, 7);
    EXPECT_EQ(piece.count, 0);

    CollectionReward reward(1, "a2", 3, 4, 5, 6, 7, 8, 9, 10);
    EXPECT_EQ(reward.id, 1);
    EXPECT_EQ(reward.name, "a2");
    EXPECT_EQ(reward.member1, 3);
    EXPECT_EQ(reward.member2, 4);
    EXPECT_EQ(reward.member3, 5);
    EXPECT_EQ(reward.member4, 6);
    EXPECT_EQ(reward.coin, 7);
    EXPECT_EQ(reward.exp, 8);
    EXPECT_EQ(reward.heart, 9);
    EXPECT_EQ(reward.reserved10, 10);
    EXPECT_EQ(reward.count, 0);
}

TEST(Records, FriendStartsUnlistedWithoutPicture) {
    Friend f(1, 2, "a3", 4, "a5", true);
    EXPECT_EQ(f.id, 1);
    EXPECT_EQ(f.level, 2);
    EXPECT_EQ(f.name, "a3");
    EXPECT_EQ(f.reserved4, 4);
    EXPECT_EQ(f.imageUrl, "a5");
    EXPECT_TRUE(f.hasPicture);
    EXPECT_FALSE(f.isListed);
    EXPECT_FALSE(f.picture);
}

TEST(Records, NewBoxAndAvatarAreEmpty) {
    Box box;
    EXPECT_EQ(box.kind, 0);
    EXPECT_EQ(box.state, 0);
    EXPECT_EQ(box.cell, engine::Point(0, 0));
    EXPECT_EQ(box.sprite, nullptr);
    EXPECT_EQ(box.partner, nullptr);
    EXPECT_TRUE(box.name.empty());

    Avatar avatar;
    EXPECT_EQ(avatar.state, 0);
    EXPECT_EQ(avatar.cell, engine::Point(0, 0));
    EXPECT_TRUE(avatar.path.empty());
    EXPECT_EQ(avatar.todo.count(), 0u);
    EXPECT_EQ(avatar.target, nullptr);
}

// An array holds its own reference: the record outlives its creator's release and goes
// with the array, and an avatar's work queue keeps its boxes alive.
TEST(Records, ArraysRetainTheirRecords) {
    auto foods = engine::makeRef<engine::Array<Food>>();
    auto* food = new Food(0, 1, 1, 0, "Latte", 1, 60, 600, 0, 10, 5, 4, 30, 5, 10, 20, 3, 0);
    foods->append(food);
    food->release();
    ASSERT_EQ(foods->count(), 1u);
    EXPECT_EQ(foods->at(0)->name, "Latte");

    auto avatar = engine::makeRef<Avatar>();
    auto* machine = new Box();
    avatar->todo.append(machine);
    EXPECT_EQ(machine->refCount(), 2u);
    machine->release();
    EXPECT_EQ(avatar->todo.at(0)->refCount(), 1u);
}

}  // namespace
