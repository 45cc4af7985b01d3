// The return home from a friend's shop: the own shop rebuilt from the text kept when the visit
// began, the social text's friends and part-timers, the records a visit changes, the grids,
// staff, arrows and map layer, and a text that is no shop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_reader.h"
#include "save/shop_setup.h"
#include "save/shop_teardown.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using testkit::postAnswer;

constexpr int kFramesToStart = 100;
// Enough scripted draws that a test should not run past the end of the script.
constexpr size_t kDraws = 100000;
constexpr const char* kDefaultPhoto = "image/ui/popup/profile_1_74.jpg";
constexpr const char* kBuiltInPicture = "image/ui/popup/character_varuv_74.jpg";

// A shop bigger than the own 6 x 6 one, with marks past the own size, and figures of its own.
const std::string kFriendShop =
    "level=20;exp=5;mapSizeX=8;mapSizeY=8;foodPoint=90;decoPoint=80;timeStamp=1600000000;"
    "door=6:130000;wallX=7:70002;floor=7:7:100003;floor=0:0:100003;box=7:7:10001:2:0:0:0:0;"
    "box=7:0:90000:2:0:0:0:0;box=0:7:90000:4:0:0:0:0;character=2:2;";

// The text must hold exactly this time stamp record; if it does not, find gives npos and replace
// throws std::out_of_range.
std::string stamped(std::string text, int stamp) {
    const std::string from = "timeStamp=1700000000;";
    text.replace(text.find(from), from.size(), "timeStamp=" + std::to_string(stamp) + ";");
    return text;
}

// Two saves made at different moments differ in this record, so it is cut out, with its ';',
// before texts are compared: "level=3;timeStamp=5;coin=1;" becomes "level=3;coin=1;". A text
// without the record comes back unchanged.
std::string withoutTimeStamp(const std::string& text) {
    const size_t at = text.find("timeStamp=");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + text.substr(text.find(';', at) + 1);
}

// Fixture B with one of its records replaced.
std::string fixtureBWith(const std::string& from, const std::string& to) {
    // Only the first match is replaced, and a record that is not in the fixture makes replace
    // throw, so a test cannot go on with an unchanged text by mistake.
    std::string text = testkit::fixtureB();
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Cells are kept as floats, but whole numbers this small convert exactly, so comparing with ==
// works. The first match wins; nullptr means the cell has no object.
const Box* boxAt(const Game* g, int x, int y) {
    for (const Box* box : *g->boxes)
        if (box->cell.x == static_cast<float>(x) && box->cell.y == static_cast<float>(y))
            return box;
    return nullptr;
}

Box* firstOfKind(const Game* g, int kind) {
    for (Box* box : *g->boxes)
        if (box->kind == kind) return box;
    return nullptr;
}

class ReturnHomeTest : public testkit::ShopFixture {
  protected:
    // The script is static state and would reach into the next test, so it is cleared before the
    // fixture goes down.
    void TearDown() override {
        engine::Random::clearScript();
        ShopFixture::TearDown();
    }

    // Loaded and started, no guest coming in; Fixture B saved at the start time, so the start
    // catches nothing up.
    Game* startHome(const std::string& text = stamped(testkit::fixtureB(), kNow),
                    const std::string& language = "en", int width = 960, int height = 640) {
        // A failed launch gives nullptr, which the tests assert on before they use the game.
        Game* g = launchWithCatalogue(language, width, height);
        if (!g) return nullptr;
        loadAnswer(g, text);
        // The start takes a number of frames that is not fixed here; the loop stops as soon as the
        // main timer is scheduled, and gives up after kFramesToStart.
        for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
        EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
        // The script begins only after the start, so draws made while loading do not use it up.
        engine::Random::script(std::vector<long>(kDraws, 1));
        return g;
    }
    void tick() {
        // Clearing first means that calls() afterwards counts just what happened during this half
        // second.
        java.clear();
        stepSeconds(0.5);
    }
    int calls(const std::string& method) const {
        int n = 0;
        for (const JavaCall& call : java.calls()) n += call.method == method;
        return n;
    }
    // What a visit does to the shop's fields until the friend's shop is built by the game.
    static void buildFriendShop(Game* g) {
        // The order follows the build: the old objects go first, the size is set before records
        // with cells up to 7 are read, and cells are marked and staff placed once the objects and
        // characters are there.
        tearDownShop(*g);
        g->mapSizeX = 8;
        g->mapSizeY = 8;
        readShopRecords(*g, kFriendShop);
        // Each recipe is mastered and each achievement reached here, which the own save does not
        // say. A return home that failed to reset them would therefore show up.
        for (Food* food : *g->foods) food->masteryLevel = 3;
        for (Achieve* achieve : *g->achieves) achieve->state = 2;
        markOccupiedCells(*g);
        placeStaff(*g, ShopReading::startUp);
        g->friendId = 777;
        g->isFriend = 1;
    }
    // The return home from the stored "data", without a visit's copy.
    void returnHome(Game* g, const std::string& social = "") {
        java.clear();
        // With no kept copy reloadData falls back to the stored "data", so a test chooses the shop
        // by calling store() first. The social text is empty unless the test gives one.
        g->homeShopText.reset();
        g->loadSocialText = social;
        g->reloadData();
    }
    // The path answers with a 20 x 30 photo, under this status.
    void servePhoto(testkit::LoopbackServer& server, const std::string& path, int status = 200) {
        testkit::Route photo;
        photo.status = status;
        photo.body = testkit::jpegBytes(writable, 20, 30);
        server.route(path, photo);
    }
    static void store(const std::string& key, const std::string& text) {
        engine::SettingsStore::shared().setString(key, text);
    }

    static constexpr int kNow = static_cast<int>(kStartTime);
};

// --- The visit round trip ---

enum class StoreDuringVisit { kept, emptied, edited };

class VisitRoundTripTest : public ReturnHomeTest,
                           public ::testing::WithParamInterface<StoreDuringVisit> {};

TEST_P(VisitRoundTripTest, TheOwnShopComesBackFromTheKeptTextWhateverTheStoreHoldsMeanwhile) {
    // No contest stage counts down: the contest's wait goes on during a visit.
    Game* g = startHome(stamped(fixtureBWith("contest=0:1:3:120;", "contest=0:1:1:0;"), kNow));
    ASSERT_NE(g, nullptr);
    // Saving fills dataText, the text that the visit is expected to keep as its copy.
    g->saveData();
    const std::string before = g->dataText;

    postAnswer("nativeSetFriendData", "level=9;");
    // A posted answer is handled during the next tick, so the flag and the copy can be checked
    // only after it.
    tick();
    ASSERT_TRUE(g->isFriendCafe);
    ASSERT_TRUE(g->homeShopText.has_value());
    EXPECT_EQ(*g->homeShopText, before);
    buildFriendShop(g);
    // These make sure the friend's marks are really there; without them the zeros checked after
    // the return would prove nothing. Cell 7, 7 is index 7 * 16 + 7 = 119, and the decorations at
    // 7:0 and 0:7 mark the two walls.
    ASSERT_TRUE(boxAt(g, 7, 7));
    ASSERT_EQ(g->objectMap[7 * 16 + 7], 1);
    ASSERT_EQ(g->wallXDecoMap[7], 1);
    ASSERT_EQ(g->wallYDecoMap[7], 1);
    // Both changes would spoil the return if it read the store: one leaves no shop there, the
    // other has level 50 and a 10 x 10 map.
    if (GetParam() == StoreDuringVisit::emptied) store("data", "");
    if (GetParam() == StoreDuringVisit::edited)
        store("data", "level=50;mapSizeX=10;mapSizeY=10;coin=1;box=9:9:10001:0:0:0:0:0;");
    // Home on a tick without the one-second step, so nothing runs on the rebuilt shop first.
    tick();
    // An odd count gets one more tick, so the count is even here and the tick that handles the
    // answer is an odd one.
    if (g->tickCount % 2 == 1) tick();

    postAnswer("nativeSetLoadSocialData", "no_data");
    tick();

    EXPECT_FALSE(g->isFriendCafe);
    EXPECT_FALSE(g->homeShopText.has_value());
    // The numbers tell the possible sources apart: level 9 is in the visit's answer, 20 in the
    // friend's shop, 50 in the edited store, and 3 in the kept text.
    EXPECT_EQ(g->level, 3);
    EXPECT_EQ(g->exp, 120);
    EXPECT_EQ(g->coin, 31250);
    EXPECT_EQ(g->mapSizeX, 6);
    ASSERT_EQ(g->boxes->count(), 9u);
    for (const Box* box : *g->boxes) {
        EXPECT_LT(box->cell.x, 6);
        EXPECT_LT(box->cell.y, 6);
    }
    // No mark of the larger shop stays in the grids or on the floor.
    EXPECT_EQ(g->objectMap[7 * 16 + 7], 0);
    EXPECT_EQ(g->wallXDecoMap[7], 0);
    EXPECT_EQ(g->wallYDecoMap[7], 0);
    // Cell 7, 7 lies outside the 6 x 6 shop but inside the sprite table, so a tile left over from
    // the 8 x 8 shop would be found here.
    EXPECT_EQ(g->floorSprites[7][7], nullptr);
    EXPECT_EQ(g->wallXSprites[7], nullptr);
    // The staff, recipes and achievements of the own save.
    EXPECT_EQ(g->characters->at(0)->state, 1);
    EXPECT_EQ(g->characters->at(1)->state, 2);
    // The friend's shop had character 2 in state 2, so 0 shows that staff missing from the own
    // save are reset and not just left as they were.
    EXPECT_EQ(g->characters->at(2)->state, 0);
    ASSERT_TRUE(g->chef);
    EXPECT_EQ(g->servers->count(), 1u);
    EXPECT_EQ(g->foodForId(10003)->masteryLevel, 1);
    EXPECT_EQ(g->foodForId(2)->masteryLevel, 0);
    // The three indices are those reached in the own save; during the visit each one stood at 2.
    for (size_t i = 0; i < g->achieves->count(); ++i)
        EXPECT_EQ(g->achieves->at(i)->state, i == 1 || i == 4 || i == 8 ? 2 : 0) << i;

    g->saveData();
    // Saving the rebuilt shop gives the same text again, apart from the time, so nothing the save
    // covers was lost. This save also replaces what the store was changed to during the visit.
    EXPECT_EQ(withoutTimeStamp(g->dataText), withoutTimeStamp(before));
    EXPECT_EQ(engine::SettingsStore::shared().getString("data", ""), g->dataText);
}

INSTANTIATE_TEST_SUITE_P(Store, VisitRoundTripTest,
                         ::testing::Values(StoreDuringVisit::kept, StoreDuringVisit::emptied,
                                           StoreDuringVisit::edited));

TEST_F(ReturnHomeTest, AVisitFromAFriendsShopKeepsTheCopyTakenAtHome) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    g->saveData();
    const std::string home = g->dataText;
    postAnswer("nativeSetFriendData", "level=9;");
    tick();
    buildFriendShop(g);
    // Puts the friend's shop into the last saved text, so a second copy taken from it on the way
    // to the next friend would differ from home.
    g->dataText = "level=20;mapSizeX=8;mapSizeY=8;";
    postAnswer("nativeSetFriendData", "level=11;");
    tick();
    ASSERT_TRUE(g->homeShopText.has_value());
    EXPECT_EQ(*g->homeShopText, home);
}

TEST_F(ReturnHomeTest, WithoutACopyTheShopComesFromTheStoredData) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Level 7 is found only in the store, since the running shop has level 3.
    store("data", fixtureBWith("level=3;", "level=7;"));
    returnHome(g);
    EXPECT_EQ(g->level, 7);
    EXPECT_EQ(g->boxes->count(), 9u);
    EXPECT_TRUE(g->isShopLoaded);
}

// --- The social return text ---

struct SocialAnswerCase {
    const char* name;
    const char* answer;
    const char* language;
    int alerts;
    const char* builtInName;
};

class HomeSocialAnswerTest : public ReturnHomeTest,
                             public ::testing::WithParamInterface<SocialAnswerCase> {};

TEST_P(HomeSocialAnswerTest, TheShopIsRebuiltAndOnlyTheBuiltInFriendIsListed) {
    const SocialAnswerCase& c = GetParam();
    Game* g = startHome(stamped(testkit::fixtureB(), kNow), c.language);
    ASSERT_NE(g, nullptr);
    // No copy is kept in this test, so the shop that comes back is the one this save puts in the
    // store.
    g->saveData();
    g->isFriendCafe = true;
    g->isFriend = 1;
    // A friend, a news entry and the count bar stand for what a visit leaves behind; the checks at
    // the end expect the list back to one friend, the news empty and the bar hidden.
    g->friends->append(engine::makeRef<Friend>(5, 9, "Bo", 0, "", true).get());
    g->newsList->append(engine::makeRef<News>(0, 0, 5, "", "Bo", 3, 50000).get());
    // This reference lasts to the end of the test, so the bar can still be asked whether it is
    // visible after the return.
    auto bar = engine::Sprite::create(kDefaultPhoto);
    g->socialCountBar = bar.get();
    g->addChild(bar.get());
    tearDownShop(*g);

    postAnswer("nativeSetLoadSocialData", c.answer);
    tick();

    // The server error brings an alert, but the shop is rebuilt in that case as well; "no_data" is
    // an ordinary answer without one.
    EXPECT_EQ(calls("doDataErrorAlert"), c.alerts);
    EXPECT_EQ(calls("playActivity"), 1);
    EXPECT_EQ(g->boxes->count(), 9u);
    EXPECT_EQ(g->level, 3);
    ASSERT_EQ(g->friends->count(), 1u);
    const Friend& lily = *g->friends->at(0);
    // The built-in friend is told apart by id -1 and the address "-1", which is a mark and not
    // something to download. Its name follows the language of the game.
    EXPECT_EQ(lily.id, -1);
    EXPECT_EQ(lily.level, 80);
    EXPECT_EQ(lily.name, c.builtInName);
    EXPECT_EQ(lily.imageUrl, "-1");
    EXPECT_TRUE(lily.hasPicture);
    ASSERT_TRUE(lily.picture);
    EXPECT_EQ(lily.picture, engine::TextureCache::shared().textureForKey(kBuiltInPicture));
    // Nobody works at the kiosk.
    const Box* kiosk = firstOfKind(g, kBoxKiosk);
    ASSERT_NE(kiosk, nullptr);
    EXPECT_FALSE(kiosk->partTimerFrame->isVisible());
    // State 2 is the one saved in the fixture: no friend's work has changed it.
    EXPECT_EQ(kiosk->state, 2);
    // The friend's mode is left.
    EXPECT_EQ(g->isFriend, 0);
    EXPECT_TRUE(g->newsList->empty());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(g->isFriendCafe);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HomeSocialAnswerTest,
    ::testing::Values(SocialAnswerCase{"server_error", "serverError", "en", 1, "Lily"},
                      SocialAnswerCase{"no_data", "no_data", "en", 0, "Lily"},
                      SocialAnswerCase{"no_data_korean", "no_data", "ko", 0, "릴리"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Friends at work on the own kiosks ---

struct PartTimeCase {
    const char* name;
    int kioskState;
    int rowDuration;
    const char* record;  // PHOTO stands for the friend's picture address
    int stateAfter;
    // About 70 percent of the row's duration once a friend is at work: 3600 gives 2520. The
    // shorter rounds land one below the exact value, 251 instead of 252 for 360 and 62 instead of
    // 63 for 90, so rewriting the sum as duration * 7 / 10 would fail these cases.
    int durationAfter;
    int kioskTimer;   // partTimerId of the kiosk afterwards
    bool frameShown;  // and the balloon and coin hidden
    int ovenTimer;
};

class HomePartTimeTest : public ReturnHomeTest,
                         public ::testing::WithParamInterface<PartTimeCase> {};

TEST_P(HomePartTimeTest, TheRecordNamesTheFriendAndPutsAFriendAtWorkOnlyOnAKiosk) {
    const PartTimeCase& c = GetParam();
    testkit::LoopbackServer server;
    servePhoto(server, "/777_74.jpg");
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Changes the length of a full round in the kiosk's own table, from which the shortened
    // duration is worked out.
    g->vendings->at(0)->duration = c.rowDuration;
    // The fifth field of the box record is its state, the sixth the elapsed time, and the last, 3,
    // is the number by which a social_box record finds the kiosk.
    store("data", fixtureBWith("box=0:2:50000:0:2:300:0:0:3;",
                               "box=0:2:50000:0:" + std::to_string(c.kioskState) + ":300:0:0:3;"));
    std::string record = c.record;
    const std::string mark = "PHOTO";
    // The server's address is known only while the test runs, so it cannot stand in the table.
    if (const size_t at = record.find(mark); at != std::string::npos)
        record.replace(at, mark.size(), server.url("/777_74.jpg"));

    returnHome(g, record);

    const Box* kiosk = firstOfKind(g, kBoxKiosk);
    const Box* oven = firstOfKind(g, kBoxOven);
    ASSERT_NE(kiosk, nullptr);
    ASSERT_NE(oven, nullptr);
    // A running kiosk goes from 2 to 5 when a friend starts work; one that is already done keeps
    // 6. The fourth field decides: 1 puts the friend to work, 0 only records who it is.
    EXPECT_EQ(kiosk->state, c.stateAfter);
    EXPECT_EQ(kiosk->duration, c.durationAfter);
    // The time already run is kept when the duration is shortened, so the round ends sooner.
    EXPECT_EQ(kiosk->elapsed, 300);
    EXPECT_EQ(kiosk->partTimerId, c.kioskTimer);
    EXPECT_EQ(kiosk->partTimerName, c.kioskTimer ? "Mina" : "");
    EXPECT_EQ(kiosk->partTimerFrame->isVisible(), c.frameShown);
    if (c.frameShown) {
        EXPECT_FALSE(kiosk->infoSprite->isVisible());
        EXPECT_FALSE(kiosk->readySprite->isVisible());
    }
    // The oven can be given a friend's id and name, but its state must stay as saved.
    EXPECT_EQ(oven->state, 2);
    EXPECT_EQ(oven->partTimerId, c.ovenTimer);
    EXPECT_EQ(oven->partTimerName, c.ovenTimer ? "Mina" : "");
    const bool withPhoto = std::string(c.record).find(mark) != std::string::npos;
    if (withPhoto) {
        EXPECT_EQ(kiosk->partTimerImageUrl, server.url("/777_74.jpg"));
        const std::string file = writable.file("profile/777.jpg");
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(kiosk->partTimerPicture->textureFile(), file);
    }
}

// The kiosk answers to number 3 and the oven to 1. Numbers 0 and 8 leave both without a friend,
// with the state and duration untouched.
INSTANTIATE_TEST_SUITE_P(
    Records, HomePartTimeTest,
    ::testing::Values(PartTimeCase{"running", 2, 3600, "social_box=3|0|50000|1|777|PHOTO|Mina;", 5,
                                   2520, 777, true, 0},
                      PartTimeCase{"done_stays_done", 6, 3600,
                                   "social_box=3|0|50000|1|777|PHOTO|Mina;", 6, 2520, 777, true, 0},
                      PartTimeCase{"short_round", 2, 360, "social_box=3|0|50000|1|777||Mina;", 5,
                                   251, 777, true, 0},
                      PartTimeCase{"shorter_round", 2, 90, "social_box=3|0|50000|1|777||Mina;", 5,
                                   62, 777, true, 0},
                      PartTimeCase{"applied_only_names", 2, 1800,
                                   "social_box=3|0|50000|0|777||Mina;", 2, 1800, 777, false, 0},
                      PartTimeCase{"theft_on_the_oven", 2, 1800,
                                   "social_box=1|2|30000|0|777||Mina;", 2, 1800, 0, false, 777},
                      PartTimeCase{"seq_zero", 2, 1800, "social_box=0|0|50000|1|777||Mina;", 2,
                                   1800, 0, false, 0},
                      PartTimeCase{"unknown_seq", 2, 1800, "social_box=8|0|50000|1|777||Mina;", 2,
                                   1800, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The friend list ---

TEST_F(ReturnHomeTest, TwentyFiveFriendsGiveTwentyPicturesInTheirOrderAndLevelZeroIsLeftOut) {
    testkit::LoopbackServer server;
    servePhoto(server, "/f.jpg");
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    std::string social;
    for (int i = 1; i <= 25; ++i) {
        // Friend 3 has no address and so gets the default picture. It still uses up one of the
        // twenty places but causes no request.
        const std::string url = i == 3 ? "" : server.url("/f.jpg");
        social += "friend_list=" + std::to_string(1000 + i) + "|5|F" + std::to_string(i) + "|" +
                  url + "|x;";
        // The friend of level 0 comes in the middle. If it were listed, the index of each friend
        // after the tenth would be off by one.
        if (i == 10) social += "friend_list=2000|0|Zero|" + server.url("/f.jpg") + "|x;";
    }
    store("data", stamped(testkit::fixtureB(), kNow));

    returnHome(g, social);

    // The 25 friends and the built-in one at index 0, which does not use up one of the twenty
    // places.
    ASSERT_EQ(g->friends->count(), 26u);
    EXPECT_EQ(g->friends->at(0)->id, -1);
    for (int i = 1; i <= 25; ++i) {
        const Friend& f = *g->friends->at(static_cast<size_t>(i));
        EXPECT_EQ(f.id, 1000 + i);
        EXPECT_EQ(f.level, 5);
        EXPECT_EQ(f.name, "F" + std::to_string(i));
        EXPECT_EQ(f.hasPicture, i <= 20) << i;
        EXPECT_EQ(static_cast<bool>(f.picture), i <= 20) << i;
    }
    EXPECT_EQ(g->friends->at(3)->picture,
              engine::TextureCache::shared().textureForKey(kDefaultPhoto));
    // 1020 is the last friend to get a picture, so its file exists and that of 1021 does not.
    EXPECT_TRUE(std::filesystem::exists(writable.file("profile/1020.jpg")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile/1021.jpg")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile/2000.jpg")));
    // Twenty pictures less the one without an address leaves 19 downloads.
    EXPECT_EQ(server.requests().size(), 19u);
}

TEST_F(ReturnHomeTest, AFriendsPictureIsNamedByTheNumberNotByTheIdText) {
    testkit::LoopbackServer server;
    servePhoto(server, "/f.jpg");
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    store("data", stamped(testkit::fixtureB(), kNow));
    returnHome(g, "friend_list=000777|5|Mia|" + server.url("/f.jpg") +
                      "|x;friend_list=../9|5|Bad|" + server.url("/f.jpg") + "|x;");
    ASSERT_EQ(g->friends->count(), 2u);
    EXPECT_EQ(g->friends->at(1)->id, 777);
    EXPECT_TRUE(std::filesystem::exists(writable.file("profile/777.jpg")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile/000777.jpg")));
    // The second record's id is no number, so it gives neither a friend nor a request, although
    // its address works.
    EXPECT_EQ(server.requests().size(), 1u);
}

// --- The own records ---

TEST_F(ReturnHomeTest, RecipesTakeOnlyTheirMasteryAndCountersKeepTheirFoodAsSaved) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    Food* cake3 = g->foodForId(10003);
    Food* drink2 = g->foodForId(2);
    // These counts differ from the 12 and 30 in the text below, so a return that read them from it
    // would show.
    cake3->cookCount = 7;
    drink2->cookCount = 4;
    // The food record goes by the place in the list, counted from 0, and the recipe with id 2 is
    // second there. The foodData record 1:3 reaches id 10003 by kind and number instead.
    const int drink2Index = 1;
    store("data",
          "level=3;mapSizeX=6;mapSizeY=6;foodData=1:3:12:2;food=" + std::to_string(drink2Index) +
              ":30:3;box=3:0:40001:2:1:0:3:5;"
              "box=2:0:40001:2:1:0:10002:4:1;");

    returnHome(g);

    EXPECT_EQ(cake3->masteryLevel, 2);
    EXPECT_EQ(cake3->cookCount, 7);
    EXPECT_EQ(drink2->masteryLevel, 3);
    EXPECT_EQ(drink2->cookCount, 4);
    const Box* eightFields = boxAt(g, 3, 0);
    ASSERT_NE(eightFields, nullptr);
    // With eight fields the record ends at the stock, 5. The food stays 3 as written, and the
    // missing kind is kept as -1 rather than worked out from the id.
    EXPECT_EQ(eightFields->food, 3);
    EXPECT_EQ(eightFields->foodKind, -1);
    EXPECT_EQ(eightFields->stock, 5);
    EXPECT_EQ(eightFields->state, 1);
    EXPECT_TRUE(eightFields->foodSprite->isVisible());
    const Box* nineFields = boxAt(g, 2, 0);
    ASSERT_NE(nineFields, nullptr);
    EXPECT_EQ(nineFields->food, 10002);
    // The ninth field, 1, is the kind.
    EXPECT_EQ(nineFields->foodKind, 1);
}

TEST_F(ReturnHomeTest, RecordsNamingNothingTouchNothing) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // The shop is 6 x 6, so cells run from 0 to 5 and both the box and the floor tile at 6:0 lie
    // outside. Item 59999 does not exist. The achieve record mixes 61, which names nothing, with a
    // valid 3.
    store("data",
          "level=3;mapSizeX=6;mapSizeY=6;character=9:2;character=-1:2;food=999:1:3;"
          "food=-1:1:3;achieve=0:61:3:;box=6:0:40001:2:0:0:0:0;box=0:0:59999:0:2:0:0:0:4;"
          "floor=6:0:100003;");
    returnHome(g);
    // The running shop had staff and the text names no valid one, so each character must be back
    // at 0.
    for (const Character* employee : *g->characters) EXPECT_EQ(employee->state, 0);
    for (const Food* food : *g->foods) EXPECT_EQ(food->masteryLevel, 0);
    // Achievement 3 is at index 2. It is still applied although it comes after the 61 that names
    // nothing.
    for (size_t i = 0; i < g->achieves->count(); ++i)
        EXPECT_EQ(g->achieves->at(i)->state, i == 2 ? 2 : 0) << i;
    EXPECT_TRUE(g->boxes->empty());
    EXPECT_EQ(g->floorSprites[6][0], nullptr);
}

TEST_F(ReturnHomeTest, RecordsOnlyTheStartUpReadsKeepTheirFields) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Each value set here differs from the one in the text below, so a record that is read by
    // mistake changes a field.
    g->totalSeq = 41;
    g->tutorialStep = 0;
    g->defense = 6;
    g->storageEnable = 12;
    g->questList[0] = 9;
    g->achieveData[0] = 17;
    g->cafeName = "Kept";
    store("cafeName", "Stored Name");
    store("data",
          "level=3;mapSizeX=6;mapSizeY=6;totalSeq=2;tutorialStep=5;defense=1;"
          "storageEnable=3;questList=1:1:1:1;achieveData=1;cafeName=Text Name;"
          "storage=10002:1;collection=5:9;");
    // Counted before the return, as the shop from the fixture may already hold some; the text
    // would add a stored object and set the pieces to 9.
    const size_t stored = g->storageItems->count();
    const int pieces = g->collections->at(5)->count;

    returnHome(g);

    EXPECT_EQ(g->totalSeq, 41);
    EXPECT_EQ(g->tutorialStep, 0);
    EXPECT_EQ(g->defense, 6);
    EXPECT_EQ(g->storageEnable, 12);
    EXPECT_EQ(g->questList[0], 9);
    EXPECT_EQ(g->achieveData[0], 17);
    EXPECT_EQ(g->storageItems->count(), stored);
    EXPECT_EQ(g->collections->at(5)->count, pieces);
    // The name comes from the store, not from the text.
    EXPECT_EQ(g->cafeName, "Stored Name");
    EXPECT_EQ(g->cafeNameLabel->string(), "Stored Name");
}

struct LevelNeedCase {
    int level;
    int row;  // -1: the top level's need
};

class HomeLevelNeedTest : public ReturnHomeTest,
                          public ::testing::WithParamInterface<LevelNeedCase> {};

TEST_P(HomeLevelNeedTest, TheNextLevelsNeedIsTheRowAfterTheLevel) {
    const LevelNeedCase& c = GetParam();
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    store("data", "level=" + std::to_string(c.level) + ";mapSizeX=6;mapSizeY=6;");
    returnHome(g);
    EXPECT_EQ(g->level, c.level);
    // The rows are counted from 0, so at(12) is the thirteenth row, the need for level 13. Level
    // 80 has no next row and gets 100000000 instead.
    EXPECT_EQ(g->nextLevelExp,
              c.row < 0 ? 100000000 : g->levels->at(static_cast<size_t>(c.row))->exp);
}

INSTANTIATE_TEST_SUITE_P(Levels, HomeLevelNeedTest,
                         ::testing::Values(LevelNeedCase{80, -1}, LevelNeedCase{12, 12},
                                           LevelNeedCase{1, 1}));

// --- Grids, arrows and staff ---

struct ArrowCase {
    int size;
    bool shown;
};

class HomeArrowTest : public ReturnHomeTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(HomeArrowTest, TheArrowsShowWhileASideCanStillGrow) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    const std::string size = std::to_string(GetParam().size);
    // The buttons start out the wrong way round, so a return that never touched them would fail.
    g->expandButton1->setVisible(!GetParam().shown);
    g->expandButton2->setVisible(!GetParam().shown);
    store("data", "level=3;mapSizeX=" + size + ";mapSizeY=" + size + ";");
    returnHome(g);
    EXPECT_EQ(g->expandButton1->isVisible(), GetParam().shown);
    EXPECT_EQ(g->expandButton2->isVisible(), GetParam().shown);
}

// 16 is the full side of the grids, so nothing can grow there; 15 still has one step left.
INSTANTIATE_TEST_SUITE_P(Sizes, HomeArrowTest,
                         ::testing::Values(ArrowCase{16, false}, ArrowCase{6, true},
                                           ArrowCase{15, true}));

TEST_F(ReturnHomeTest, TheGridsAreClearedWholeAndMarkedByTheOwnObjects) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // Each cell is filled, also those outside the 6 x 6 shop, so clearing just the shop's own area
    // would leave marks that the loops below find.
    std::fill(std::begin(g->objectMap), std::end(g->objectMap), 1);
    std::fill(std::begin(g->wallXDecoMap), std::end(g->wallXDecoMap), 1);
    std::fill(std::begin(g->wallYDecoMap), std::end(g->wallYDecoMap), 1);
    store("data",
          "level=3;mapSizeX=6;mapSizeY=6;box=2:3:10001:2:0:0:0:0;box=3:0:90000:2:0:0:0:0;"
          "box=0:4:90000:4:0:0:0:0;");
    returnHome(g);
    for (int x = 0; x < 16; ++x) {
        // The object at 2:3 marks index 2 * 16 + 3 = 35 and no other. The decorations do not mark
        // this grid: the one facing 2 marks the first wall at its x, 3, and the one facing 4 marks
        // the second wall at its y, 4.
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(g->objectMap[x * 16 + y], x == 2 && y == 3 ? 1 : 0) << x << "," << y;
        EXPECT_EQ(g->wallXDecoMap[x], x == 3 ? 1 : 0) << x;
        EXPECT_EQ(g->wallYDecoMap[x], x == 4 ? 1 : 0) << x;
    }
}

TEST_F(ReturnHomeTest, TheFloorGateAndCounterDishStandWhereTheReturnHomePutsThemAndNoShadows) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // The places are measured after the start, because the return home puts some pieces a few
    // pixels away from where the start puts them; the checks below use the difference.
    const float floorY = g->floorSprites[2][3]->positionInPixels().y;
    const float gateY = g->wallXSprites[1]->positionInPixels().y;
    const float wallY = g->wallXSprites[2]->positionInPixels().y;
    const engine::Point dish = boxAt(g, 3, 0)->foodSprite->positionInPixels();
    store("data", stamped(testkit::fixtureB(), kNow));

    returnHome(g);

    EXPECT_FLOAT_EQ(g->floorSprites[2][3]->positionInPixels().y, floorY - 1);
    EXPECT_FLOAT_EQ(g->wallXSprites[1]->positionInPixels().y, gateY + 1);
    // An ordinary wall piece next to the gate serves as the comparison: it does not move, so the
    // shift of 1 belongs to the gate alone.
    EXPECT_FLOAT_EQ(g->wallXSprites[2]->positionInPixels().y, wallY);
    const engine::Point dishNow = boxAt(g, 3, 0)->foodSprite->positionInPixels();
    EXPECT_FLOAT_EQ(dishNow.x, dish.x - 5);
    EXPECT_FLOAT_EQ(dishNow.y, dish.y);

    ASSERT_TRUE(g->chef);
    EXPECT_EQ(g->chef->shadowSprite, nullptr);
    EXPECT_EQ(g->chef->chefShadowSprite, nullptr);
    EXPECT_TRUE(g->chef->chefSprite->isVisible());
    ASSERT_EQ(g->servers->count(), 1u);
    const Avatar& server = *g->servers->at(0);
    EXPECT_EQ(server.shadowSprite, nullptr);
    for (const engine::Node* child : server.bodySprite->children())
        EXPECT_NE(dynamic_cast<const engine::Sprite*>(child)->textureFile(),
                  "character/shadow.png");
    const engine::Size body = server.bodySprite->contentSizeInPixels();
    const engine::Point tray = server.traySprite->positionInPixels();
    // The tray sits 10 to the left of the body's middle and 5 below it, and stays hidden.
    EXPECT_FLOAT_EQ(tray.x, body.width / 2 - 10);
    EXPECT_FLOAT_EQ(tray.y, body.height / 2 - 5);
    EXPECT_FALSE(server.traySprite->isVisible());
}

TEST_F(ReturnHomeTest, TheShopShownIsTakenDownWholeAndNothingActsOnItsObjects) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    const engine::Node* map = g->mapLayer;
    const size_t childrenBefore = map->children().size();
    // This reference keeps the oven alive after it has left the shop, so the test can look at it
    // afterwards and see that its sprite was dropped.
    engine::RefPtr<Box> tapped(firstOfKind(g, kBoxOven));
    g->selectedBox = tapped;
    g->editBox = engine::RefPtr<Box>(firstOfKind(g, kBoxCounter));
    // The popups are opened first so that the return has something to close.
    for (engine::Sprite* popup :
         {g->cookInfoView, g->badInfoView, g->counterInfoView, g->vendingInfoView})
        popup->setVisible(true);
    store("data", stamped(testkit::fixtureB(), kNow));

    returnHome(g);

    EXPECT_EQ(g->selectedBox, nullptr);
    EXPECT_EQ(g->editBox, nullptr);
    for (engine::Sprite* popup :
         {g->cookInfoView, g->badInfoView, g->counterInfoView, g->vendingInfoView})
        EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(tapped->sprite, nullptr);
    // The same shop again: as many nodes on the map as before, none left over.
    EXPECT_EQ(map->children().size(), childrenBefore);
    EXPECT_TRUE(g->guests->empty());
    EXPECT_TRUE(g->rewardDrops->empty());
}

// --- The map layer and the friend panel ---

struct MapPlaceCase {
    int width;
    int height;
    engine::Point position;
    float scale;
};

class HomeMapPlaceTest : public ReturnHomeTest,
                         public ::testing::WithParamInterface<MapPlaceCase> {};

TEST_P(HomeMapPlaceTest, TheMapLayerGoesBackToTheLayoutsPlaceAndScale) {
    const MapPlaceCase& c = GetParam();
    Game* g = startHome(stamped(testkit::fixtureB(), kNow), "en", c.width, c.height);
    ASSERT_NE(g, nullptr);
    // The player may have dragged and zoomed the map; neither this place nor this scale belongs to
    // one of the layouts tested.
    g->mapLayer->setPosition(engine::Point(13, -400));
    g->mapLayer->setScale(1.7f);
    store("data", stamped(testkit::fixtureB(), kNow));
    returnHome(g);
    EXPECT_FLOAT_EQ(g->mapLayer->position().x, c.position.x);
    EXPECT_FLOAT_EQ(g->mapLayer->position().y, c.position.y);
    EXPECT_FLOAT_EQ(g->mapLayer->scale(), c.scale);
}

// The expected places are a table by screen size, not one formula: x is half the width for three
// of them, but 460 rather than 480 at 960 x 640, and 1024 x 600 has a scale of its own, 0.7.
INSTANTIATE_TEST_SUITE_P(Layouts, HomeMapPlaceTest,
                         ::testing::Values(MapPlaceCase{480, 320, {240, 40}, 0.5f},
                                           MapPlaceCase{960, 640, {460, 80}, 1.0f},
                                           MapPlaceCase{1280, 720, {640, 60}, 1.0f},
                                           MapPlaceCase{1024, 600, {512, 100}, 0.7f}));

TEST_F(ReturnHomeTest, TheFriendPanelSlidesBackOnlyWhenItIsOut) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    store("data", stamped(testkit::fixtureB(), kNow));
    // The second round starts from the shop the first one rebuilt. It is the flag that is checked,
    // so a closed panel must not be toggled open.
    for (const bool out : {true, false}) {
        g->isFriendListOpen = out;
        returnHome(g);
        EXPECT_FALSE(g->isFriendListOpen) << out;
    }
}

// --- The player's photo ---

TEST_F(ReturnHomeTest, WithoutAnAddressTheProfileButtonShowsTheDefaultPhoto) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // An empty address means there is nothing to fetch, even though the player may have an id.
    g->memberProfileImg = "";
    store("data", stamped(testkit::fixtureB(), kNow));
    returnHome(g);
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(), kDefaultPhoto);
}

struct PhotoCase {
    const char* name;
    int status;
    bool fresh;  // the download shows; else the default photo does
};

class HomePhotoTest : public ReturnHomeTest, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(HomePhotoTest, ThePhotoIsFetchedAfreshIntoTheMembersFile) {
    testkit::LoopbackServer server;
    servePhoto(server, "/me.jpg", GetParam().status);
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // The id names the file of the photo, profile/1000001.jpg, so the older photo written below
    // stands in the place of the new one.
    g->memberId = "1000001";
    g->memberProfileImg = server.url("/me.jpg");
    const std::string file = writable.file("profile/1000001.jpg");
    // An older photo of the same file, read before.
    ASSERT_TRUE(std::filesystem::create_directories(writable.file("profile")));
    // The older photo is 4 x 4 and the served one 20 x 30, so a width of 20 proves that the new
    // picture is shown. Both have the same path, and a cache entry that was not dropped would give
    // the older one.
    ASSERT_TRUE(testkit::writeJpeg(file, 4, 4));
    ASSERT_NE(engine::TextureCache::shared().addImage(file), nullptr);
    store("data", stamped(testkit::fixtureB(), kNow));

    returnHome(g);

    // One request in both cases: a failed download is not tried again.
    EXPECT_EQ(server.requests().size(), 1u);
    const engine::Sprite* shown = g->profileButton->normalImage();
    if (GetParam().fresh) {
        EXPECT_EQ(shown->textureFile(), file);
        EXPECT_FLOAT_EQ(shown->contentSizeInPixels().width, 20);
    } else {
        EXPECT_EQ(shown->textureFile(), kDefaultPhoto);
        // The older photo is no longer cached either.
        EXPECT_EQ(engine::TextureCache::shared().textureForKey(file), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Downloads, HomePhotoTest,
                         ::testing::Values(PhotoCase{"fetched", 200, true},
                                           PhotoCase{"failed", 404, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A text that is no shop ---

TEST_F(ReturnHomeTest, ATextThatIsNoShopBuildsNothingAndNothingIsSavedUntilAShopIsBack) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    store("data", "garbage");
    // Two things go wrong at once, the shop's text and the social answer, and each of them would
    // raise an alert on its own.
    returnHome(g, "serverError");
    // One alert for both.
    EXPECT_EQ(calls("doDataErrorAlert"), 1);
    EXPECT_FALSE(g->isShopLoaded);
    EXPECT_TRUE(g->boxes->empty());
    // The friends do not depend on the shop's text, so the list still has its one entry.
    ASSERT_EQ(g->friends->count(), 1u);

    java.clear();
    // While no shop is loaded, saving must do nothing. Otherwise the empty shop would be written
    // over the stored text, which is why that text is checked to be unchanged.
    g->saveData();
    EXPECT_EQ(calls("setData"), 0);
    EXPECT_EQ(engine::SettingsStore::shared().getString("data", ""), "garbage");

    // A good text brings everything back: the flag is set again and saving works from then on.
    store("data", stamped(testkit::fixtureB(), kNow));
    returnHome(g);
    EXPECT_EQ(calls("doDataErrorAlert"), 0);
    EXPECT_TRUE(g->isShopLoaded);
    EXPECT_EQ(g->boxes->count(), 9u);
    java.clear();
    g->saveData();
    EXPECT_EQ(calls("setData"), 1);
}

TEST_F(ReturnHomeTest, AnEmptyStoreAndNoCopyIsNoShopEither) {
    Game* g = startHome();
    ASSERT_NE(g, nullptr);
    // An empty text is treated like an unusable one: one alert, and the shop counts as not loaded.
    store("data", "");
    returnHome(g);
    EXPECT_EQ(calls("doDataErrorAlert"), 1);
    EXPECT_FALSE(g->isShopLoaded);
}

}  // namespace
