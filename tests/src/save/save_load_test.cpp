// The save request after the login, the wait for Java's save text, the loader's steps before
// the records, the answers it refuses, and the music step that hands over to the game start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "bridge/bridge_values.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "save/new_player_text.h"
#include "save/shop_reader.h"
#include "save/shop_text_writer.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared as whole values against the recorded calls, so a change in either name or in the flag
// fails every test that lists it.
const JavaCall kSaveRequest{"loadData", "start", false};
const JavaCall kDataErrorAlert{"doDataErrorAlert", "1", true};
constexpr const char* kSwitchKeys[] = {"isBgm", "isSound", "isHeartNoti", "isCookNoti",
                                       "isContestNoti"};

// Launches the plain game without the sample catalogue. start() takes the item check off the
// scheduler, so stepping the clock in these tests does not run it.
class SaveLoadTest : public testkit::GameFixture {
  protected:
    Game* start() {
        Game* game = launch(960, 640);
        game->unschedule(&Game::UpdateCheckForItem);
        return game;
    }
};

TEST_F(SaveLoadTest, ReadyLoadDataAsksForTheSaveAndPolls) {
    Game* game = start();
    game->readyLoadData();
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
}

// The poll ticks at 1 s, 2 s and 3 s after the request. An answer that arrives between two ticks
// waits for the next one, and waiting sends no second request.
TEST_F(SaveLoadTest, AnEmptyAnswerKeepsThePollGoingEverySecond) {
    Game* game = start();
    game->readyLoadData();
    stepSeconds(2.5);
    testkit::postAnswer("nativeLoadData", "no_data");
    // The answer came at 2.5 s, so at 2.95 s it is posted but not yet taken. The last 0.05 s
    // reaches the tick at 3 s.
    stepSeconds(0.45);
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
    EXPECT_FALSE(game->isShopLoaded);
    stepSeconds(0.05);
    EXPECT_FALSE(game->isScheduled(&Game::loadData));
    EXPECT_TRUE(game->isShopLoaded);
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
}

TEST_F(SaveLoadTest, LoadDataEndsOnTheFirstAnswer) {
    Game* game = start();
    // Any value but the 1 in the new player's text will do here; it shows at the end that the
    // loader overwrites the step.
    game->tutorialStep = 3;
    game->readyLoadData();
    // Four ticks without an answer must leave the poll running and build nothing, neither covers
    // nor lists.
    stepSeconds(4);
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
    EXPECT_EQ(game->popupCover, nullptr);
    EXPECT_EQ(game->boxes, nullptr);

    // One friend is in place before the load. The same list object with the same single entry must
    // come out of it, unlike the boxes, which are replaced.
    auto friends = engine::makeRef<engine::Array<Friend>>();
    friends->append(engine::makeRef<Friend>(7, 3, "Jun", 0, "", false).get());
    game->friends = friends;
    // The local reference keeps the old array alive, so the new array cannot land on the same
    // address and the comparison by pointer below stays meaningful.
    auto staleBoxes = engine::makeRef<engine::Array<Box>>();
    game->boxes = staleBoxes;

    testkit::postAnswer("nativeLoadData", "no_data");
    stepSeconds(1);
    EXPECT_FALSE(game->isScheduled(&Game::loadData));
    // The new player's shop replaces the answer.
    EXPECT_EQ(game->dataText, kNewPlayerText);
    // Never written back: the save stays posted.
    EXPECT_EQ(getLoadData(), "no_data");

    // The count is read through this pointer just below, so a null has to end the test here.
    ASSERT_NE(game->boxes, nullptr);
    EXPECT_NE(game->boxes, staleBoxes);
    EXPECT_EQ(game->boxes->count(), 0u);
    // The lists hold different element types. Casting each to the common base lets one loop check
    // that they all exist, even those that stay empty.
    for (const engine::Ref* list : {static_cast<engine::Ref*>(game->newsList.get()),
                                    static_cast<engine::Ref*>(game->guests.get()),
                                    static_cast<engine::Ref*>(game->servers.get()),
                                    static_cast<engine::Ref*>(game->storageItems.get()),
                                    static_cast<engine::Ref*>(game->presentItems.get())})
        EXPECT_NE(list, nullptr);
    EXPECT_EQ(game->guests->count(), 0u);
    EXPECT_EQ(game->newsList->count(), 0u);
    EXPECT_EQ(game->chef, nullptr);
    // Saved friends are appended to the list that is there.
    EXPECT_EQ(game->friends, friends);
    EXPECT_EQ(game->friends->count(), 1u);
    // The text's step holds: the new player starts the tutorial.
    EXPECT_EQ(game->tutorialStep, 1);
    EXPECT_TRUE(game->isShopLoaded);
    // The bar marks the stage: 60 while no shop has been accepted, 70 once it is loaded, 100 after
    // the music step.
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 70);

    // Pairs each cover with its expected z order, which also serves as the trace label to tell the
    // four apart in a failure.
    struct Cover {
        engine::ColorLayer* layer;
        int z;
    };
    for (Cover c : {Cover{game->popupCover, 250}, Cover{game->alertCover, 256},
                    Cover{game->questCover, 290}, Cover{game->sellInfoCover, 590}}) {
        SCOPED_TRACE(c.z);
        ASSERT_NE(c.layer, nullptr);
        EXPECT_EQ(c.layer->parent(), game);
        EXPECT_EQ(c.layer->zOrder(), c.z);
        // Black at an alpha of 100 out of 255, so a cover dims what lies under it instead of
        // hiding it.
        EXPECT_EQ(c.layer->color4(), engine::Color4B(0, 0, 0, 100));
        EXPECT_EQ(c.layer->contentSize(), engine::Size(960, 640));
        // The covers are made once during the load and wait hidden with touch off, so they neither
        // show nor take touches at first.
        EXPECT_FALSE(c.layer->isVisible());
        EXPECT_FALSE(c.layer->isTouchEnabled());
    }
    // Only the one request of the start.
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));

    // The music follows 0.01 s later.
    EXPECT_THAT(engine::AudioEngine::shared().calls(), IsEmpty());
    stepFrames(1);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0.5f);
}

// The parameter is the music switch. loadBgMusic is called directly, so no save has to be loaded
// first.
class MusicTest : public SaveLoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicTest, PlaysWhenOnAndStartsTheGameAfterThreeTenths) {
    bool bgm = GetParam();
    Game* game = start();
    game->isBgm = bgm;
    // The counts of 1 and 0 further down only point to the delayed game start if nothing else is
    // running beforehand.
    ASSERT_EQ(game->numberOfRunningActions(), 0u);
    game->loadBgMusic();

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Switching the music off only skips the playing. The volumes, the full bar and the delayed
    // start below are checked for both values.
    EXPECT_EQ(audio.isMusicPlaying(), bgm);
    if (bgm) {
        EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
        EXPECT_TRUE(audio.musicLoops());
    }
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);

    // The game start is the one pending call; it runs at 0.3 s, not a frame sooner.
    stepFrames(5);
    // Six frames make up the 0.3 s. After five the delayed call must still be pending, and the
    // sixth must use it up.
    EXPECT_EQ(game->numberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(game->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bgm, MusicTest, ::testing::Bool());

// ---- the steps before the records, on a game with the sample catalogue

class LoaderTest : public testkit::ShopFixture {
  protected:
    engine::SettingsStore& settings() { return engine::SettingsStore::shared(); }
};

// The fixed length backs up the comparison: if the constant and the fixture were edited alike, a
// change of size would still fail here.
TEST_F(LoaderTest, TheNewPlayerTextLetterForLetter) {
    EXPECT_EQ(std::string(kNewPlayerText), testkit::fixtureA());
    EXPECT_EQ(kNewPlayerText.size(), 1409u);
}

// The five flags are set to false before the load, so a true afterwards can only come from the
// loader's default for a missing key.
TEST_F(LoaderTest, SwitchesNeverStoredAreOnAndANewPlayerStoresThem) {
    Game* game = launchWithCatalogue();
    // A key left in the store would make the loader read it instead of falling back to the
    // default, so their absence is asserted first.
    for (const char* key : kSwitchKeys) ASSERT_FALSE(settings().contains(key)) << key;
    game->isBgm = game->isSound = game->isHeartNoti = game->isCookNoti = game->isContestNoti =
        false;
    loadAnswer(game, "no_data");
    ASSERT_TRUE(game->isShopLoaded);
    for (bool flag :
         {game->isBgm, game->isSound, game->isHeartNoti, game->isCookNoti, game->isContestNoti})
        EXPECT_TRUE(flag);
    for (const char* key :
         {"isBgm", "isSound", "isHeartNoti", "isCookNoti", "isContestNoti", "isLogin"})
        EXPECT_EQ(settings().getString(key), "true") << key;
}

// Covers the three states of a key. A stored boolean is taken as it is, a stored text that is no
// boolean reads as false, and a missing key reads as true.
TEST_F(LoaderTest, AStoredSwitchCounts) {
    settings().setBool("isSound", false);
    settings().setBool("isCookNoti", true);
    settings().setString("isHeartNoti", "maybe");  // stored, but no boolean
    Game* game = launchWithCatalogue();
    // This is a written shop and not "no_data", so the defaults apply to the running game but are
    // not put into the store.
    loadAnswer(game, testkit::fixtureB());
    ASSERT_TRUE(game->isShopLoaded);
    EXPECT_TRUE(game->isBgm);
    EXPECT_FALSE(game->isSound);
    EXPECT_FALSE(game->isHeartNoti);
    EXPECT_TRUE(game->isCookNoti);
    EXPECT_TRUE(game->isContestNoti);
    // Only a new player stores them.
    EXPECT_FALSE(settings().contains("isBgm"));
    EXPECT_FALSE(settings().contains("isLogin"));
}

// Each field starts at the opposite of its expected value, so a field the loader fails to reset
// shows up.
TEST_F(LoaderTest, TheRunningGamesAnswersAreForgotten) {
    Game* game = launchWithCatalogue();
    game->isFriendCafe = game->isPaying = game->isPresentPaying = game->isInvitePending =
        game->isSocialActionPending = true;
    game->guestCount = 12;
    game->profileID = 4;
    game->isApplyNoti = game->isStealNoti = 0;
    // These three records are the least that counts as a shop. Anything else the game holds
    // afterwards comes from the loader's own resets and defaults.
    loadAnswer(game, "level=2;mapSizeX=6;mapSizeY=6;");
    ASSERT_TRUE(game->isShopLoaded);
    for (bool flag : {game->isFriendCafe, game->isPaying, game->isPresentPaying,
                      game->isInvitePending, game->isSocialActionPending})
        EXPECT_FALSE(flag);
    EXPECT_EQ(game->guestCount, 0);
    EXPECT_EQ(game->profileID, 0);
    // On without their records.
    EXPECT_EQ(game->isApplyNoti, 1);
    EXPECT_EQ(game->isStealNoti, 1);
    EXPECT_EQ(game->level, 2);
}

// One launch language, the answer that is posted, and the café name expected after the load.
struct CafeNameCase {
    const char* language;
    std::string text;
    std::string name;
};

const std::string kBareShop = "level=1;mapSizeX=6;mapSizeY=6;";
// The record may stand before or after the others. Its value starts after the first equals sign,
// so "cafeName=a=b;" gives "a=b". A record with an empty value still counts and yields an empty
// name, not the default.
const CafeNameCase kCafeNameCases[] = {
    {"en", kBareShop, "Tamber Lodge"},
    {"ko", kBareShop, "탬버로지"},
    {"ko", "cafeName=달빛;" + kBareShop, "달빛"},
    {"en", kBareShop + "cafeName=a=b;", "a=b"},
    {"en", kBareShop + "cafeName=;", ""},
    {"en", "no_data", "Tamber Lodge"},
};

class CafeNameTest : public LoaderTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CafeNameTest, TheLocalisedDefaultUnlessTheTextHasOne) {
    const CafeNameCase& c = kCafeNameCases[GetParam()];
    Game* game = launchWithCatalogue(c.language);
    // Without this a loader that left the name alone could pass unnoticed; the old name must give
    // way even where the text has no cafeName.
    game->cafeName = "stale";
    loadAnswer(game, c.text);
    ASSERT_TRUE(game->isShopLoaded);
    EXPECT_EQ(game->cafeName, c.name);
}

// The parameter is an index into the table and the range follows its size, so a case added there
// runs without a change here.
INSTANTIATE_TEST_SUITE_P(Texts, CafeNameTest,
                         ::testing::Range(size_t{0}, std::size(kCafeNameCases)));

// No member photo address is set here. The button must keep the very same sprite object, and no
// "profile" entry may appear in the writable folder.
TEST_F(LoaderTest, WithoutAMemberPhotoTheProfileButtonKeepsItsPicture) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game->profileButton, nullptr);
    engine::Sprite* before = game->profileButton->normalImage();
    loadAnswer(game, "no_data");
    EXPECT_EQ(game->profileButton->normalImage(), before);
    EXPECT_FALSE(std::filesystem::exists(writable.file("profile")));
}

// The loader requests the photo from the local server, stores it as profile/<member id>.jpg in the
// writable folder and builds the button's picture from that file.
TEST_F(LoaderTest, TheMemberPhotoIsFetchedUnderTheMemberId) {
    testkit::LoopbackServer server;
    testkit::Route route;
    route.body = testkit::jpegBytes(writable, 20, 30);
    ASSERT_FALSE(route.body.empty());
    server.route("/photo/me.jpg", route);
    QvUtil& util = *GameStatus::sharedObject()->util;
    // The utility object hangs off the shared GameStatus, so its folder is remembered before it is
    // pointed at the test's own.
    const std::string savedFolder = util.writablePath;
    util.writablePath = writable.path();

    Game* game = launchWithCatalogue();
    // Both values have to be in place before the answer is loaded, because the fetch happens
    // during the load.
    game->memberId = "1000001";
    game->memberProfileImg = server.url("/photo/me.jpg");
    loadAnswer(game, testkit::fixtureB());
    const std::string picture = writable.file("profile/1000001.jpg");
    EXPECT_TRUE(std::filesystem::exists(picture));
    ASSERT_NE(game->profileButton->normalImage(), nullptr);
    EXPECT_EQ(game->profileButton->normalImage()->textureFile(), picture);
    // The served picture was made 20 by 30, so this size shows that the button displays the
    // downloaded image. The request list after it shows that it was fetched just once.
    EXPECT_EQ(game->profileButton->normalImage()->contentSize(), engine::Size(20, 30));
    EXPECT_THAT(server.requests(), ElementsAre("GET /photo/me.jpg"));
    util.writablePath = savedFolder;
}

TEST_F(LoaderTest, AWrittenShopAndWhatTheServerAddsToIt) {
    testkit::LoopbackServer server;
    Game* game = launchWithCatalogue();
    // The server's records simply follow the shop's own in one text, and both are read in the same
    // load.
    loadAnswer(game, testkit::fixtureB() + testkit::fixtureC(server.port()));
    ASSERT_TRUE(game->isShopLoaded);
    EXPECT_EQ(game->level, 3);
    EXPECT_EQ(game->exp, 120);
    EXPECT_EQ(game->mapSizeX, 6);
    EXPECT_EQ(game->mapSizeY, 6);
    EXPECT_EQ(game->action, 8);
    EXPECT_EQ(game->actionLimit, 10);
    EXPECT_EQ(game->actionTime, 95);
    EXPECT_EQ(game->coin, 31250);
    EXPECT_EQ(game->cash, 5);
    EXPECT_EQ(game->tutorialStep, 0);
    // The 42 also enters the star check below. Adding 10 before the whole-number division by 20
    // rounds to the nearest: a sum of 49 gives 2, a sum of 50 gives 3.
    EXPECT_EQ(game->foodPoint, 42);
    // The set-up's star refresh recomputes the decoration points from the shop itself, and
    // rates the saved food points with them.
    EXPECT_EQ(game->star, (game->decoPoint + 42 + 10) / 20);
    EXPECT_EQ(game->timeStamp, 1700000000);
    EXPECT_EQ(game->totalSeq, 3);
    // From the server's records: "sync_defense" has no reader.
    EXPECT_EQ(game->defense, 2);
    EXPECT_EQ(game->cafeName, "Mina Cafe");
    // A load that succeeds raises no alert and sends no save back; the request that started the
    // poll remains the only call.
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
}

// Every record the writer writes is read back to the same value: the text of a written shop,
// read as the loader reads it and written again, is that text with a new time.
TEST_F(LoaderTest, AWrittenShopReadAndWrittenAgain) {
    Game* game = launchWithCatalogue();
    // The device id, the address, the item version and the clock lie outside the records being
    // read. They are fixed here because the written text is compared whole.
    testkit::postAnswer("nativeSetDeviceId", "dev-01");
    testkit::postAnswer("nativeSetMacAddress", "02:00:00:00:00:00");
    settings().setString("itemVer", "1.000000");
    // One hour after the time in the saved text, so the new timeStamp differs from the old one in
    // a known way.
    engine::Clock::place(1700003600);

    // The loader's steps up to the records, without the shop set-up that follows them.
    const std::string& text = testkit::fixtureB();
    // loadData is not run here, so the lists and the map size it would prepare are set by hand
    // before the records are read.
    game->boxes = engine::makeRef<engine::Array<Box>>();
    game->newsList = engine::makeRef<engine::Array<News>>();
    game->mapSizeX = game->mapSizeY = shopTextMapSize(text).value_or(0);
    readShopRecords(*game, text);
    std::string written;
    writeShopText(*game, written);

    std::string expected = text;
    const std::string saved = "timeStamp=1700000000;";
    const size_t at = expected.find(saved);
    // Replacing at npos would throw, so a fixture without this record has to stop the test first.
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, saved.size(), "timeStamp=1700003600;");
    EXPECT_EQ(written, expected);
    // Equal texts alone would not reveal a record that was reported as skipped while reading, so
    // the log is checked as well.
    EXPECT_EQ(log.countContaining("skipped"), 0u);
}

// ---- answers that are no shop

class RefusalTest : public testkit::ShopFixture {
  protected:
    // Nothing of the shop was built, and nothing would overwrite a save.
    void expectNothingBuilt(Game* game) {
        EXPECT_FALSE(game->isShopLoaded);
        EXPECT_EQ(game->boxes, nullptr);
        EXPECT_EQ(game->popupCover, nullptr);
        EXPECT_EQ(game->alertView, nullptr);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_NE(game->loadingView, nullptr);
        EXPECT_TRUE(game->loadingView->isVisible());
        EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 60);
        // This wipes the recorded Java calls, so callers must check their own expected calls
        // before using the helper. Afterwards the list is empty, and later checks count from
        // there.
        java.clear();
        // Both are called directly on the refused game. Neither may reach Java or store "data",
        // since the game has no shop that could replace the player's save.
        game->saveData();
        game->syncData();
        EXPECT_THAT(java.calls(), IsEmpty());
        EXPECT_FALSE(engine::SettingsStore::shared().contains("data"));
    }
};

// The seed is fixed and the standard defines the generator's sequence, so each run gets the same
// 4096 bytes. Zero bytes can occur among them, which is why the length is kept in the string.
std::string randomBytes() {
    std::mt19937 draw(23);
    std::string bytes(4096, '\0');
    for (char& b : bytes) b = static_cast<char>(draw() & 0xff);
    return bytes;
}

// A shop needs level, mapSizeX and mapSizeY, spelled exactly. One of them missing is enough for a
// refusal, and so is "Level" with a capital. Only the bare "no_data" means a new player, so the
// same word with a semicolon is refused too.
const std::string kNoShopAnswers[] = {
    "serverError",
    "no_data;",
    randomBytes(),
    "coin=5;",
    "coin=777;cafeName=달빛;",
    "level=3;mapSizeX=6;",
    "level=3;mapSizeY=6;",
    "mapSizeX=6;mapSizeY=6;",
    "Level=3;mapSizeX=6;mapSizeY=6;",
};

// The parameter is an index into the answers above.
class NoShopTest : public RefusalTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(NoShopTest, IsRefusedAndAskedForAgain) {
    Game* game = launchWithCatalogue();
    loadAnswer(game, kNoShopAnswers[GetParam()]);
    EXPECT_FALSE(game->isScheduled(&Game::loadData));
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest, kDataErrorAlert));
    // The refused answer is cleared along with the game's copy of it. Otherwise the next poll
    // would find the same text again instead of waiting for a new one.
    EXPECT_EQ(getLoadData(), "");
    EXPECT_EQ(game->dataText, "");
    expectNothingBuilt(game);

    // Asked again 5 s later, and the poll takes the new answer as before.
    stepSeconds(4.95);
    // The helper emptied the call list, so what appears from here on belongs to the second
    // request, due at exactly 5 s.
    EXPECT_THAT(java.calls(), IsEmpty());
    stepSeconds(0.05);
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
    testkit::postAnswer("nativeLoadData", testkit::fixtureB());
    stepSeconds(1);
    EXPECT_TRUE(game->isShopLoaded);
    EXPECT_EQ(game->level, 3);
    // Still just the repeated request: the good answer brings no further alert.
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
}

INSTANTIATE_TEST_SUITE_P(Answers, NoShopTest,
                         ::testing::Range(size_t{0}, std::size(kNoShopAnswers)));

// loadAnswer accounts for the first request and alert. Each round then waits 5 s for the new
// request, posts the bad answer again and gives the poll its 1 s, which makes four pairs in all.
TEST_F(RefusalTest, ARefusalRepeatsAsLongAsTheAnswerDoes) {
    Game* game = launchWithCatalogue();
    loadAnswer(game, "serverError");
    for (int round = 0; round < 3; ++round) {
        stepSeconds(5);
        testkit::postAnswer("nativeLoadData", "serverError");
        stepSeconds(1);
    }
    EXPECT_THAT(java.calls(),
                ElementsAre(kSaveRequest, kDataErrorAlert, kSaveRequest, kDataErrorAlert,
                            kSaveRequest, kDataErrorAlert, kSaveRequest, kDataErrorAlert));
    // Comes last because it clears the calls that were just compared.
    expectNothingBuilt(game);
}

// Each row brings its own answer, whether it must be refused, and optionally a further check on
// the game.
class HostileRowTest : public RefusalTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(HostileRowTest, LoadsOrIsRefused) {
    // The rows are built with this server's port, so it has to be running before them and stay up
    // through the load.
    testkit::LoopbackServer server;
    const std::vector<testkit::HostileRow> rows = testkit::hostileRows(server.port());
    const testkit::HostileRow& row = rows.at(GetParam());
    SCOPED_TRACE(testing::Message()
                 << "row " << row.number << " (" << row.reader << "): " << row.text);
    Game* game = launchWithCatalogue();
    loadAnswer(game, row.answer());
    EXPECT_EQ(game->isShopLoaded, !row.refused);
    // Alerts are counted instead of comparing the whole call list, so a row may cause other calls.
    // A refusal must raise exactly one alert, a load none.
    size_t alerts = 0;
    for (const JavaCall& call : java.calls()) alerts += call == kDataErrorAlert ? 1 : 0;
    EXPECT_EQ(alerts, row.refused ? 1u : 0u);
    if (row.refused) expectNothingBuilt(game);
    // The extra check is optional, so it is tested before it is called.
    if (row.expect) row.expect(*game);
}

// Only the number of rows is needed here, so the port is a plain 0; the test builds the rows again
// with a real one.
INSTANTIATE_TEST_SUITE_P(Rows, HostileRowTest,
                         ::testing::Range(size_t{0}, testkit::hostileRows(0).size()));

TEST_F(RefusalTest, AWrittenShopCutAnywhereLoadsOrIsRefused) {
    Game* game = launchWithCatalogue();
    const std::string& text = testkit::fixtureB();
    // Once the three records that make a shop are in, even as a bare key.
    const size_t shopFrom = text.find("mapSizeY") + std::string("mapSizeY").size();
    // The bound is inclusive, so both the empty text and the complete one are tried.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        // One game serves all the cuts, so the flag and the recorded calls of the previous cut
        // must be reset before each load.
        game->isShopLoaded = false;
        java.clear();
        testkit::postAnswer("nativeLoadData", text.substr(0, cut));
        // Called directly instead of through the poll, so no save request shows up in the calls
        // and no time has to be stepped.
        game->loadData(0);
        // Drops the delayed actions a load leaves behind, so they do not pile up from cut to cut.
        game->stopAllActions();
        const bool loaded = game->isShopLoaded;
        // A cut right after "mapSizeY", before its equals sign, already loads; one letter less
        // leaves "mapSize" and is refused.
        EXPECT_EQ(loaded, cut >= shopFrom);
        // An empty text counts as no answer at all, so it neither loads nor raises the alert that
        // any other short cut does.
        if (cut == 0) {
            EXPECT_THAT(java.calls(), IsEmpty());  // no answer yet
        } else if (!loaded) {
            EXPECT_THAT(java.calls(), ElementsAre(kDataErrorAlert));
        } else {
            EXPECT_THAT(java.calls(), IsEmpty());
            // The width was complete before the cut, so it must be read correctly even when
            // mapSizeY is only a bare key.
            EXPECT_EQ(game->mapSizeX, 6);
        }
    }
}

}  // namespace
