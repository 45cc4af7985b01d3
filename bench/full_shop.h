// A full 16 x 16 shop for the benchmarks: every floor and wall slot laid, 250 placed
// objects of every kind, every list of the save in use; and what the save benchmarks
// measure against, the bare concatenation of the written records.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/ui/sprite.h"

// Constructing the shop fills a public Game with values derived only from loop indices, so two
// shops have the same contents and timings can be compared between runs. Sprites come from one
// helper that keeps a counted reference in the shop and hands out a plain pointer, which means the
// Game must not be used after its shop is gone. The free helpers serve the measuring side: one
// cuts written text into its records, the other turns clock durations into seconds.
class FullShop {
  public:
    static constexpr int kSide = Game::kGridSide;
    static constexpr int kObjects = 250;
    static constexpr int kFoods = 36;
    static constexpr int kListEntries = 40;

    FullShop() {
        game.mapSizeX = kSide;
        game.mapSizeY = kSide;
        game.level = 80;
        game.coin = 2000000000;
        for (int i = 0; i < kSide; ++i) {
            game.wallXSprites[i] = tagged(70000 + i);
            game.wallYSprites[i] = tagged(70000 + i);
            // The tag depends on the sum of the indices, so cells on one diagonal share it; the
            // range is 100000 to 100030.
            for (int j = 0; j < kSide; ++j) game.floorSprites[i][j] = tagged(100000 + i + j);
        }
        // Taken by reference, so that the slots themselves are set and not copies of them.
        for (engine::Sprite*& door : game.doorSprites) door = tagged(130002);

        const int kinds[] = {kBoxCoffeeMachine, kBoxOven,  kBoxKiosk,     kBoxCounter,
                             kBoxTable,         kBoxChair, kBoxFloorDeco, kBoxWallDeco};
        game.boxes = engine::makeRef<engine::Array<Box>>();
        for (int i = 0; i < kObjects; ++i) {
            auto box = engine::makeRef<Box>();
            // The eight kinds take turns. As 250 is 31 * 8 + 2, there are 32 coffee machines and
            // 32 ovens, and 31 of each other kind.
            box->kind = kinds[i % 8];
            // Cells are filled along x first, one object per cell: object 249 lands on (9, 15),
            // leaving six cells of that last line free.
            box->cell = engine::Point(static_cast<float>(i % kSide), static_cast<float>(i / kSide));
            box->sprite = tagged(30000 + i);
            // Gives the even values 0, 2, 4 and 6 only.
            box->direction = 2 * (i % 4);
            box->state = i % 4;
            box->elapsed = 1000 + i;
            box->food = 10000 + i % 20;
            box->stock = i % 30;
            box->seq = i + 1;
            game.boxes->append(box.get());
        }
        game.characters = engine::makeRef<engine::Array<Character>>();
        for (int i = 0; i < 9; ++i) {
            auto c = engine::makeRef<Character>(1000 + i, "chef", "name", 1, 0, 100, 1, 1);
            c->state = 1 + i % 3;
            game.characters->append(c.get());
        }
        game.foods = engine::makeRef<engine::Array<Food>>();
        for (int i = 0; i < kFoods; ++i) {
            // Two groups of 18: the first argument is the group, and the next two restart at 1 in
            // each. Food 20 gets 1, 3, 3.
            auto f = engine::makeRef<Food>(i / 18, i % 18 + 1, i % 18 + 1, 0, "food", 1, 30, 90, 0,
                                           25, 4, 12, 4, 5, 10, 21, 1, 0);
            f->cookCount = 100 + i;
            f->masteryLevel = i % 4;
            game.foods->append(f.get());
        }
        game.collections = engine::makeRef<engine::Array<Collection>>();
        for (int i = 0; i < 24; ++i) {
            // Six sets of four pieces: the second argument is the piece, the third the set, so
            // piece 13 is number 1 of set 3. The six rewards below are numbered 0 to 5 in the same
            // way.
            auto c =
                engine::makeRef<Collection>(10000 + i, i % 4, i / 4, "set", "piece", "icon", 1);
            c->count = 1 + i;
            game.collections->append(c.get());
        }
        game.collectionRewards = engine::makeRef<engine::Array<CollectionReward>>();
        for (int i = 0; i < 6; ++i) {
            auto r = engine::makeRef<CollectionReward>(i, "set", 1, 2, 3, 4, 100, 10, 1, 0);
            r->count = 2;
            game.collectionRewards->append(r.get());
        }
        game.storageItems = engine::makeRef<engine::Array<StorageItem>>();
        game.presentItems = engine::makeRef<engine::Array<StorageItem>>();
        for (int i = 0; i < kListEntries; ++i) {
            game.storageItems->append(engine::makeRef<StorageItem>(10000 + i, 1 + i, 0).get());
            game.presentItems->append(engine::makeRef<StorageItem>(50000 + i, 1, 2).get());
        }
        game.achieves = engine::makeRef<engine::Array<Achieve>>();
        for (int i = 0; i < 60; ++i) {
            auto a = engine::makeRef<Achieve>(i + 1, "title", "text", "coin", 100);
            a->state = 2;
            game.achieves->append(a.get());
        }
        game.contests = engine::makeRef<engine::Array<Contest>>();
        for (int i = 0; i < 24; ++i) {
            // The state argument alternates in runs of three, 2 then 3, so twelve contests are in
            // each.
            auto c = engine::makeRef<Contest>(i, "contest", 1, 1, 1, 2, 3, 100, 1, 100, 10, 600, 5,
                                              i % 6 < 3 ? 2 : 3, 100, 1);
            c->elapsed = 120;
            game.contests->append(c.get());
        }
        for (int i = 0; i < 16; ++i) game.achieveData[i] = 100 + i;
        for (int i = 0; i < 4; ++i) {
            game.questList[i] = 10 + i;
            game.sub1_Goal[i] = 1000 + i;
        }
        // Equals the highest seq given to a box above, as those run from 1 to 250.
        game.totalSeq = kObjects;
    }

    Game game;

    // A sprite that lives as long as the shop.
    engine::Sprite* tagged(int tag) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        sprite->setTag(tag);
        // This stored copy keeps the sprite alive once the local reference ends.
        sprites_.push_back(sprite);
        return sprite.get();
    }

  private:
    std::vector<engine::RefPtr<engine::Sprite>> sprites_;
};

// The written text's records, each with its ';', for the baseline to join.
inline std::vector<std::string> textRecords(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Text after the last ';' is dropped: "a;b;c" gives "a;" and "b;". Two separators in a row
    // give a record that is just ";", and empty text gives none.
    for (size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        pieces.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    return pieces;
}

using BenchClock = std::chrono::steady_clock;

inline double seconds(BenchClock::duration d) {
    return std::chrono::duration<double>(d).count();
}
