// The player's records of the save on the sample catalogue: what each one sets, the
// records that name nothing and are skipped, and the friends' photos.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/sprite.h"
#include "save/player_records.h"
#include "save/shop_reader.h"
#include "save/shop_text_writer.h"
#include "testkit/image_files.h"
#include "testkit/loopback_server.h"
#include "testkit/shop_fixture.h"

namespace {

constexpr const char* kDefaultPhoto = "image/ui/popup/profile_1_74.jpg";
// The "shop: " in front of the number matters: a line that counts 11 records does not contain this
// text.
constexpr const char* kSkipLine = "shop: 1 player record(s) skipped";

class PlayerRecordsTest : public testkit::ShopFixture {
  protected:
    // The first call launches the game and later calls return the same one, so a test can call
    // this before and after reading records and see one state. Each test has its own fixture
    // object, so no game is carried over.
    Game& game() {
        if (!game_) game_ = launchWithCatalogue();
        return *game_;
    }
    // The state the writer saves; equal before and after means the record changed nothing
    // that is kept.
    std::string saved() {
        std::string text;
        writeShopText(game(), text);
        return text;
    }

  private:
    Game* game_ = nullptr;
};

// The list holds the recipes of kind 0 first, drinkFoodCount of them, then those of kind 1.
// Numbers start at 1, so kind 1, number 3 is at index 2 + drinkFoodCount.
Food& food(const Game& g, int kind, int number) {
    return *g.foods->at(static_cast<size_t>(number - 1 + kind * g.drinkFoodCount));
}

Contest& stage(const Game& g, int line, int s) {
    return *g.contests->at(static_cast<size_t>(line * 6 + s));
}

// The ids come in the order of the game's list, not in the order a record names them, so expected
// values are written in list order.
std::vector<int> reachedAchievements(const Game& g) {
    std::vector<int> ids;
    for (const Achieve* a : *g.achieves) {
        if (a->state == 2) ids.push_back(a->id);
    }
    return ids;
}

// One row of the table: the text is read into a launched game and expect checks the result. A row
// that needs a special state first gives it in before; otherwise that stays empty.
struct RecordCase {
    const char* what;
    std::string text;
    std::function<void(const Game&)> expect;
    std::function<void(Game&)> before = {};
};

// clang-format off
const RecordCase kRecordCases[] = {
    {"a counter above 550 no longer counts; 550 still does",
     "achieveData=0:1:2:3:4:5:6:7:8:9:10:11:12:13:551:550;",
     [](const Game& g) {
         EXPECT_EQ(g.achieveData[13], 13);
         EXPECT_EQ(g.achieveData[14], -1);
         EXPECT_EQ(g.achieveData[15], 550);
     }},
    {"the new player's 15 counters: the 16th repeats the 15th",
     "achieveData=1:2:3:4:5:6:7:8:9:10:11:12:13:14:15;",
     [](const Game& g) {
         EXPECT_EQ(g.achieveData[14], 15);
         EXPECT_EQ(g.achieveData[15], 15);
     }},
    {"the trailing ':' of the reached achievements gives no field", "achieve=3:10:;",
     [](const Game& g) { EXPECT_EQ(reachedAchievements(g), (std::vector<int>{3, 10})); }},
    {"a contest waiting past stage 3",
     "contest=2:4:3:120;",
     [](const Game& g) {
         for (int s = 0; s < 4; ++s) EXPECT_EQ(stage(g, 2, s).state, 2) << s;
         EXPECT_EQ(stage(g, 2, 4).state, 3);
         EXPECT_EQ(stage(g, 2, 4).elapsed, 120);
         EXPECT_EQ(stage(g, 2, 5).state, 0);
         EXPECT_EQ(stage(g, 1, 0).state, 0);
         EXPECT_EQ(reachedAchievements(g), (std::vector<int>{39}));
     }},
    {"a stage saved as passed stays as the catalogue had it",
     "contest=0:3:2:0;",
     [](const Game& g) {
         for (int s = 0; s < 3; ++s) EXPECT_EQ(stage(g, 0, s).state, 2) << s;
         // The 2 in the record is not written to stage 3 itself; the record only marks the stages
         // before it. As stage 3 is not passed, no achievement is reached.
         EXPECT_EQ(stage(g, 0, 3).state, 0);
         EXPECT_EQ(stage(g, 0, 3).elapsed, 0);
         EXPECT_TRUE(reachedAchievements(g).empty());
     }},
    {"only a waiting stage takes its elapsed time", "contest=1:0:1:50;contest=3:5:0:7;",
     [](const Game& g) {
         EXPECT_EQ(stage(g, 1, 0).state, 1);
         // The 50 is dropped because the state is 1, not 3, and the 7 of the second record is
         // dropped because its state is 0.
         EXPECT_EQ(stage(g, 1, 0).elapsed, 0);
         EXPECT_EQ(stage(g, 3, 4).state, 2);
         EXPECT_EQ(stage(g, 3, 5).elapsed, 0);
         EXPECT_EQ(reachedAchievements(g), (std::vector<int>{40}));
     }},
    {"a later record for a stage that is not waiting drops the earlier record's wait",
     "contest=3:0:3:2;contest=3:0:0:0;contest=2:1:3:40;contest=2:1:1:99;",
     [](const Game& g) {
         EXPECT_EQ(stage(g, 3, 0).state, 0);
         // Elapsed times 2 and 40 were set by the first record of each pair, so the second one has
         // to reset them to 0 and not just change the state.
         EXPECT_EQ(stage(g, 3, 0).elapsed, 0);
         EXPECT_EQ(stage(g, 2, 1).state, 1);
         EXPECT_EQ(stage(g, 2, 1).elapsed, 0);
     }},
    {"a friend of level 0 is nobody", "friend_list=777|0|Mina||x;",
     [](const Game& g) { EXPECT_EQ(g.friends->count(), 1u); }},
    {"friends are appended in record order, the default picture without an address",
     "friend_list=12|3|Jun||x;friend_list=5|40|Ara||x;",
     [](const Game& g) {
         // Index 0 is the friend the launched game already has, so the two records land at 1 and
         // 2.
         ASSERT_EQ(g.friends->count(), 3u);
         const Friend& jun = *g.friends->at(1);
         EXPECT_EQ(jun.id, 12);
         EXPECT_EQ(jun.level, 3);
         EXPECT_EQ(jun.name, "Jun");
         EXPECT_EQ(jun.reserved4, 0);
         EXPECT_EQ(jun.imageUrl, "");
         EXPECT_TRUE(jun.hasPicture);
         EXPECT_FALSE(jun.isListed);
         ASSERT_NE(jun.picture, nullptr);
         EXPECT_EQ(jun.picture.get(),
                   engine::TextureCache::shared().textureForKey(kDefaultPhoto));
         EXPECT_EQ(g.friends->at(2)->id, 5);
     }},
    {"with 21 friends listed a friend comes without a picture",
     "friend_list=777|12|Mina|http://127.0.0.1:1/none.jpg|x;",
     [](const Game& g) {
         // The address is still stored, but no picture is made from it. The limit is on the length
         // of the list before the append: 21 is too many, and the friend already there at launch
         // counts towards it.
         ASSERT_EQ(g.friends->count(), 22u);
         const Friend& mina = *g.friends->last();
         EXPECT_EQ(mina.id, 777);
         EXPECT_EQ(mina.imageUrl, "http://127.0.0.1:1/none.jpg");
         EXPECT_FALSE(mina.hasPicture);
         EXPECT_EQ(mina.picture, nullptr);
     },
     [](Game& g) {
         // The list starts with one friend, so this adds twenty.
         while (g.friends->count() < 21)
             g.friends->append(engine::makeRef<Friend>(1, 1, "f", 0, "", true).get());
     }},
    {"a recipe by its kind and number", "foodData=1:3:6:1;foodData=0:2:4:0;",
     [](const Game& g) {
         // The fields are kind, number, cook count and mastery. The neighbours checked below would
         // change if the kind or the step from number to index were wrong.
         EXPECT_EQ(food(g, 1, 3).cookCount, 6);
         EXPECT_EQ(food(g, 1, 3).masteryLevel, 1);
         EXPECT_EQ(food(g, 0, 3).cookCount, 0);
         EXPECT_EQ(food(g, 0, 2).cookCount, 4);
         EXPECT_EQ(food(g, 1, 2).cookCount, 0);
     }},
    {"a recipe by its place in the list", "food=2:7:2;",
     [](const Game& g) {
         // Here the first field is the index itself, counted from 0, unlike the number in
         // foodData, which counts from 1.
         EXPECT_EQ(g.foods->at(2)->cookCount, 7);
         EXPECT_EQ(g.foods->at(2)->masteryLevel, 2);
     }},
    {"staff, collection pieces and sets",
     "character=1:2;character=8:3;collection=23:4;collectionReward=5:2;",
     [](const Game& g) {
         EXPECT_EQ(g.characters->at(1)->state, 2);
         EXPECT_EQ(g.characters->at(8)->state, 3);
         EXPECT_EQ(g.collections->at(23)->count, 4);
         EXPECT_EQ(g.collectionRewards->at(5)->count, 2);
     }},
    {"stored objects and presents in record order, kiosks among them",
     "storage=10002:1;storage=50004:3;present=50001:1:2;present=30001:2:1;storageEnable=14;",
     [](const Game& g) {
         ASSERT_EQ(g.storageItems->count(), 2u);
         EXPECT_EQ(g.storageItems->at(0)->itemId, 10002);
         EXPECT_EQ(g.storageItems->at(1)->itemId, 50004);
         EXPECT_EQ(g.storageItems->at(1)->count, 3);
         // A storage record has no source field, so the source is 0; a present record carries it
         // as its third field, after the count.
         EXPECT_EQ(g.storageItems->at(1)->source, 0);
         ASSERT_EQ(g.presentItems->count(), 2u);
         EXPECT_EQ(g.presentItems->at(0)->source, 2);
         EXPECT_EQ(g.presentItems->at(1)->itemId, 30001);
         EXPECT_EQ(g.presentItems->at(1)->count, 2);
         EXPECT_EQ(g.presentItems->at(1)->source, 1);
         EXPECT_EQ(g.storageEnable, 14);
     }},
    {"each quest list to its own slots",
     "questList=4:5:6:7;questStatus=1:1:0:2;sub1_Goal=10:0:3:0;sub2_Goal=5:7;sub3_Goal=5:7:;"
     "repeatCnt=0:0:1:0;",
     [](const Game& g) {
         EXPECT_EQ(std::vector<int>(std::begin(g.questList), std::end(g.questList)),
                   (std::vector<int>{4, 5, 6, 7}));
         EXPECT_EQ(std::vector<int>(std::begin(g.questStatus), std::end(g.questStatus)),
                   (std::vector<int>{1, 1, 0, 2}));
         EXPECT_EQ(std::vector<int>(std::begin(g.sub1_Goal), std::end(g.sub1_Goal)),
                   (std::vector<int>{10, 0, 3, 0}));
         // How a short list fills its four slots depends on its end. Without a closing ':' the
         // last number is repeated, so 5:7 gives 5, 7, 7, 7; with one the remaining slots get 0,
         // so 5:7: gives 5, 7, 0, 0.
         EXPECT_EQ(std::vector<int>(std::begin(g.sub2_Goal), std::end(g.sub2_Goal)),
                   (std::vector<int>{5, 7, 7, 7}));
         EXPECT_EQ(std::vector<int>(std::begin(g.sub3_Goal), std::end(g.sub3_Goal)),
                   (std::vector<int>{5, 7, 0, 0}));
         EXPECT_EQ(std::vector<int>(std::begin(g.repeatCnt), std::end(g.repeatCnt)),
                   (std::vector<int>{0, 0, 1, 0}));
     }},
};
// clang-format on

class RecordCaseTest : public PlayerRecordsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(RecordCaseTest, SetsWhatTheRecordSays) {
    const RecordCase& c = kRecordCases[GetParam()];
    SCOPED_TRACE(c.what);
    // Calling an empty std::function throws, hence the check. The preparation must come before the
    // read, as cases like the full friend list depend on the state the record meets.
    if (c.before) c.before(game());
    readShopRecords(game(), c.text);
    c.expect(game());
    // Holds for the whole table, so a friend of level 0 is left out without being counted as a
    // skipped record.
    EXPECT_EQ(log.countContaining("player record(s) skipped"), 0u);
}

// The range follows the size of the table, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Records, RecordCaseTest,
                         ::testing::Range(size_t{0}, std::size(kRecordCases)));

TEST_F(PlayerRecordsTest, TheDevicesOwnRecordsChangeNothing) {
    // This call also launches the game, so the text is the state before the records are read. The
    // comparison covers only what the writer saves.
    const std::string before = saved();
    readShopRecords(game(), "deviceID=another-device;macAddress=02:00:00:00:00:99;");
    EXPECT_EQ(saved(), before);
}

// Records whose index or item names nothing: skipped whole, counted in the log.
const char* const kNamingNothing[] = {
    "character=9:1;",
    "character=-1:1;",
    "food=9999:1:1;",
    "food=-1:1:1;",
    "collection=24:1;",
    "collection=30:1;",
    "collectionReward=6:1;",
    "collectionReward=-1:1;",
    "achieve=0:61:;",
    "achieve=abc:;",
    "contest=4:0:1:0;",
    "contest=-1:0:1:0;",
    "contest=0:6:1:0;",
    "contest=7:99:3:0;",
    "contest=3:2147483647:3:0;",
    "contest=-2147483648:3:3:0;",
    "storage=99999:1;",
    "storage=10002:0;",
    "storage=10099:1;",
    "storage=-10002:1;",
    "present=123456:1:2;",
    "present=50001:-1:2;",
    "present=50009:1:2;",
    "friend_list=../../x|5|Evil||x;",
    "friend_list=7a|5|Evil||x;",
    "friend_list=|5|Evil||x;",
    "friend_list=-3|5|Evil||x;",
    "friend_list= 7|5|Evil||x;",
    "friend_list=99999999999|5|Evil||x;",
};

class NamingNothingTest : public PlayerRecordsTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(NamingNothingTest, IsSkippedWholeAndCounted) {
    const std::string before = saved();
    readShopRecords(game(), GetParam());
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(game().friends->count(), 1u);
    EXPECT_EQ(log.countContaining(kSkipLine), 1u);
}

INSTANTIATE_TEST_SUITE_P(Records, NamingNothingTest, ::testing::ValuesIn(kNamingNothing));

TEST_F(PlayerRecordsTest, OneLogLineCountsEverySkippedRecord) {
    // The four skipped are character 9, food 9999, achievement 61 and storage id 99999. The
    // achieve record is counted although its 3 is applied.
    readShopRecords(game(),
                    "character=9:1;level=4;food=9999:1:1;achieve=0:3:61:;collection=5:2;"
                    "storage=99999:1;");
    // The first check rules out a line per record, the second fixes the total.
    EXPECT_EQ(log.countContaining("player record(s) skipped"), 1u);
    EXPECT_EQ(log.countContaining("shop: 4 player record(s) skipped"), 1u);
    // What names something still applies, in the same record too.
    EXPECT_EQ(game().level, 4);
    EXPECT_EQ(reachedAchievements(game()), (std::vector<int>{3}));
    EXPECT_EQ(game().collections->at(5)->count, 2);
}

// ---- friends' photos

class FriendPhotoTest : public PlayerRecordsTest {
  protected:
    // The base class is set up before writable is used to make the photo. If the assertion fails
    // here, the test body does not run.
    void SetUp() override {
        PlayerRecordsTest::SetUp();
        testkit::Route route;
        route.body = testkit::jpegBytes(writable, 20, 30);
        ASSERT_FALSE(route.body.empty());
        server.route("/777_74.jpg", route);
        testkit::Route missing;
        missing.status = 404;
        server.route("/missing.jpg", missing);
    }
    // The sprite a friend's photo is loaded onto. It is shared by successive friends, so it still
    // shows the last photo when the next record is read.
    engine::Sprite* carrier() { return game().friendSlots.photos[1]; }

    testkit::LoopbackServer server;
};

TEST_F(FriendPhotoTest, ThePhotoIsFetchedOnTheSecondSlotAndKept) {
    ASSERT_NE(carrier(), nullptr);
    // The download is finished when this call returns: no frames are stepped before the file is
    // checked.
    readShopRecords(game(), "friend_list=777|12|Mina|" + server.url("/777_74.jpg") + "|x;");
    const std::string file = writable.file("profile/777.jpg");
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(game().friends->count(), 2u);
    const Friend& mina = *game().friends->at(1);
    EXPECT_TRUE(mina.hasPicture);
    ASSERT_NE(mina.picture, nullptr);
    // The texture is keyed by the path of the downloaded file, not by its address.
    EXPECT_EQ(mina.picture->key(), file);
    EXPECT_EQ(carrier()->texture(), mina.picture.get());
    EXPECT_EQ(server.lastHeader("/777_74.jpg", "User-Agent"), "libcurl-agent/1.0");
}

TEST_F(FriendPhotoTest, TheFileIsNamedFromTheIdAsANumber) {
    // The id is parsed to 777 before the path is built, so leading zeros do not lead to a second
    // file for the same friend.
    readShopRecords(game(), "friend_list=000777|12|Mina|" + server.url("/777_74.jpg") + "|x;");
    EXPECT_TRUE(std::filesystem::exists(writable.file("profile/777.jpg")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile/000777.jpg")));
    EXPECT_EQ(game().friends->at(1)->id, 777);
}

TEST_F(FriendPhotoTest, AFailedDownloadLeavesTheDefaultNotTheFriendBefore) {
    // The order matters: the good photo comes first, so the shared sprite holds it when the second
    // download answers 404. A reader that took whatever the sprite shows would give the second
    // friend the first one's photo.
    readShopRecords(game(), "friend_list=777|12|Mina|" + server.url("/777_74.jpg") +
                                "|x;friend_list=778|3|Joon|" + server.url("/missing.jpg") + "|x;");
    ASSERT_EQ(game().friends->count(), 3u);
    const Friend& joon = *game().friends->at(2);
    EXPECT_TRUE(joon.hasPicture);
    ASSERT_NE(joon.picture, nullptr);
    EXPECT_EQ(joon.picture.get(), engine::TextureCache::shared().textureForKey(kDefaultPhoto));
    EXPECT_NE(game().friends->at(1)->picture, joon.picture);
}

TEST_F(FriendPhotoTest, AHostileIdFetchesNothing) {
    // The address would work, so an empty request list shows that the id is rejected before
    // anything is fetched, and before the profile directory is made.
    readShopRecords(game(), "friend_list=../../evil|5|Evil|" + server.url("/777_74.jpg") + "|x;");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile")));
    EXPECT_EQ(game().friends->count(), 1u);
}

}  // namespace
