// The two writers of the save: what they hand Java and in which order, when the settings
// store reaches the disk, the guards that refuse a save, and the three notification delays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "save/shop_text_writer.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A marker put where a save would write. If it is still there after a call, the save was refused;
// if it is gone, the save went through.
constexpr const char* kKeptText = "kept;";

// Records, with every request, what the settings file held on disk at that moment.
class DiskWatchingRecorder : public JavaRecorder {
  public:
    // The tests pass a recorder nowhere; while one is alive the game's requests reach it, so they
    // read recorder.calls() instead of the fixture's java.
    explicit DiskWatchingRecorder(std::string path) : path_(std::move(path)) {}

    void callInt(const char* method, int argument) override {
        // Looks before the base class records the call, so entry i of onDisk is the file as it
        // stood when call i arrived.
        look();
        JavaRecorder::callInt(method, argument);
    }
    void callText(const char* method, const std::string& argument) override {
        look();
        JavaRecorder::callText(method, argument);
    }

    // One entry per request, in call order. clear() on the base class empties the calls but not
    // this list, so indexes match only until the first clear().
    std::vector<std::string> onDisk;

  private:
    // Reads the file afresh rather than asking the store, whose memory may be ahead of the disk. A
    // file that cannot be read counts as "".
    void look() { onDisk.push_back(engine::FileUtils::shared().read(path_).value_or("")); }

    std::string path_;
};

class SaveDataTest : public testkit::ShopFixture {
  protected:
    void SetUp() override {
        // The base fixture has to be ready before the game is launched. A failed ASSERT in here
        // makes gtest skip the test body, while TearDown still runs.
        ShopFixture::SetUp();
        game_ = launchWithCatalogue();
        ASSERT_NE(game_, nullptr);
        loadAnswer(game_, testkit::fixtureB());
        ASSERT_TRUE(game_->isShopLoaded);
        game_->cafeName = "Mina Cafe";
        // What the store held before this save.
        store().setString("data", kKeptText);
        store().setString("cafeName", "old name");
        // Flushed so that the file starts with the old values too; a later difference on disk then
        // comes from the save under test.
        store().flush();
        engine::Random::clearScript();
        // Drops the requests made while launching and loading, so the tests can compare the whole
        // call list.
        java.clear();
    }
    void TearDown() override {
        // The script is static and would outlive the test, so leftover draws are dropped here even
        // when a test stopped halfway.
        engine::Random::clearScript();
        ShopFixture::TearDown();
    }

    Game& game() { return *game_; }
    engine::SettingsStore& store() { return *game_->userDefault; }
    std::string onDisk() const {
        return engine::FileUtils::shared().read(game_->userDefault->filePath()).value_or("");
    }

    // The figures a save sends are its own: cooking, hearts and contests quiet.
    void quietDelays() {
        // Sets up the three zeros the tests expect: no machine to cook, hearts exactly at the
        // limit, and all contest stages in state 1 instead of the waiting state 3.
        game().boxes = engine::makeRef<engine::Array<Box>>();
        game().action = game().actionLimit;
        for (Contest* stage : *game().contests) stage->state = 1;
    }

    // Null until SetUp has launched the game; game(), store() and onDisk() dereference it
    // unchecked.
    Game* game_ = nullptr;
};

JavaCall intCall(const char* method, int value) {
    // Java calls are compared as text, so the number is spelled out and the last field tells a
    // number call from a text call.
    return {method, std::to_string(value), true};
}
JavaCall textCall(const char* method, const std::string& text) {
    return {method, text, false};
}

TEST_F(SaveDataTest, SaveDataHandsJavaTheDelaysThenTheNameAndTextAndFlushesLast) {
    quietDelays();
    DiskWatchingRecorder recorder(store().filePath());
    const std::string before = onDisk();
    // 49 is a draw that does not ask for a sync, so setData stays the last request.
    engine::Random::script({49});

    game().saveData();

    std::string expected;
    // Written from the game after the save and compared with what was sent, so this also relies on
    // the save leaving the shop's own state as it was.
    writeShopText(game(), expected);
    EXPECT_EQ(game().dataText, expected);
    EXPECT_THAT(recorder.calls(),
                ElementsAre(intCall("setCookTime", 0), intCall("setHeartTime", 0),
                            intCall("setContestTime", 0), textCall("setCafeName", "Mina Cafe"),
                            textCall("setData", expected)));
    // Nothing reached the disk while Java was being told; all of it after.
    EXPECT_THAT(recorder.onDisk, ::testing::Each(before));
    EXPECT_EQ(store().getString("data"), expected);
    EXPECT_EQ(store().getString("cafeName"), "Mina Cafe");
    // A second store opened on the same file sees what was flushed, not what the first store holds
    // in memory.
    engine::SettingsStore reread(store().filePath());
    EXPECT_EQ(reread.getString("data"), expected);
    EXPECT_EQ(reread.getString("cafeName"), "Mina Cafe");
}

TEST_F(SaveDataTest, OneSaveInFiftyAsksForAServerSyncWithTheSameText) {
    quietDelays();
    // One draw a save: 100 and 0 sync, 1 and 49 do not.
    engine::Random::script({1, 100, 49, 0});
    std::vector<bool> synced;
    for (int i = 0; i < 4; ++i) {
        // Cleared for each save, so back() below is that save's own last request.
        java.clear();
        game().saveData();
        const std::vector<JavaCall> calls = java.calls();
        synced.push_back(calls.back().method == "syncData");
        if (synced.back()) {
            // A sync comes on top of the normal save: setData goes out first, then syncData with
            // the identical text.
            EXPECT_EQ(calls[calls.size() - 2], textCall("setData", game().dataText));
            EXPECT_EQ(calls.back(), textCall("syncData", game().dataText));
        }
    }
    EXPECT_THAT(synced, ElementsAre(false, true, false, true));
    // Four saves used up the four draws; with the pattern above this pins one draw to each save.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(SaveDataTest, SyncDataReportsTheLoginFirstAndIsOnDiskBeforeJavaHearsOfIt) {
    quietDelays();
    DiskWatchingRecorder recorder(store().filePath());
    const std::string before = onDisk();
    // A draw of 0 would trigger a sync in saveData, so finding it still in the script at the end
    // shows that syncData never asked for one.
    engine::Random::script({0});

    game().syncData();

    const std::string& text = game().dataText;
    EXPECT_THAT(recorder.calls(),
                ElementsAre(intCall("setLoginSession", 1), intCall("setCookTime", 0),
                            intCall("setHeartTime", 0), intCall("setContestTime", 0),
                            textCall("setCafeName", "Mina Cafe"), textCall("setData", text),
                            textCall("syncData", text)));
    const std::string after = onDisk();
    EXPECT_NE(after, before);
    // The login and the three delays go out over the old file, then the store is flushed, and the
    // name, the text and the sync follow. saveData differs: it flushes after its last request.
    EXPECT_THAT(recorder.onDisk, ElementsAre(before, before, before, before, after, after, after));
    EXPECT_EQ(engine::SettingsStore(store().filePath()).getString("data"), text);
    // The sync draws nothing.
    EXPECT_EQ(engine::Random::scriptedLeft(), 1u);

    recorder.clear();
    // A repeated sync sends the full list again, login report included; nothing is skipped because
    // the text was already sent.
    game().syncData();
    const std::vector<JavaCall> again = recorder.calls();
    ASSERT_EQ(again.size(), 7u);
    EXPECT_EQ(again.front(), intCall("setLoginSession", 1));
    EXPECT_EQ(again.back(), textCall("syncData", game().dataText));
}

struct GuardCase {
    const char* name;
    // Changes the loaded game in place. The loop below puts back the tutorial step, the friend
    // flag, coins and Topaz, so a case that touches another field must have it restored there too.
    std::function<void(Game&)> set;
    bool saves;
    // Read only when saves is false; a case that saves does not check it.
    bool alert;
};

// Each limit is tested from both sides. Topaz saves at 9,999,999 and is refused at 10,000,000.
// Coins save at 2,147,483,546 and are refused from 2,147,483,547, which is 100 below the largest
// int. There is no lower limit, so negative figures save.
TEST_F(SaveDataTest, TheGuardsRefuseTheTutorialAFriendsShopAndUntrustedFigures) {
    const GuardCase cases[] = {
        {"tutorial step 1", [](Game& g) { g.tutorialStep = 1; }, false, false},
        {"a friend's shop", [](Game& g) { g.isFriendCafe = true; }, false, false},
        {"Topaz 9,999,999", [](Game& g) { g.cash = 9999999; }, true, false},
        {"Topaz 10,000,000", [](Game& g) { g.cash = 10000000; }, false, true},
        {"coins 2,147,483,546", [](Game& g) { g.coin = 2147483546; }, true, false},
        {"coins 2,147,483,547", [](Game& g) { g.coin = 2147483547; }, false, true},
        {"negative figures",
         [](Game& g) {
             g.coin = -2147483647;
             g.cash = -5;
         },
         true, false},
        // The tutorial is asked first: no alert then.
        {"Topaz too high in the tutorial",
         [](Game& g) {
             g.tutorialStep = 2;
             g.cash = 10000000;
         },
         false, false},
    };
    for (const GuardCase& c : cases) {
        // Both writers run through the same cases, so a guard added to or dropped from just one of
        // them fails here.
        for (void (Game::*writer)() : {&Game::saveData, &Game::syncData}) {
            SCOPED_TRACE(std::string(c.name) + (writer == &Game::saveData ? ", save" : ", sync"));
            const int coin = game().coin;
            const int cash = game().cash;
            c.set(game());
            // script() has to replace what is left, not add to it: an accepted sync leaves its
            // draw behind, and the next refused case still expects exactly one.
            engine::Random::script({0});
            java.clear();
            store().setString("data", kKeptText);
            game().dataText = kKeptText;

            (game().*writer)();

            const std::vector<std::string> methods = java.methods();
            if (c.saves) {
                // Only setData is looked for, because the rest varies: the delays come from the
                // loaded shop, and saveData also syncs on a draw of 0.
                EXPECT_THAT(methods, ::testing::Contains("setData"));
                EXPECT_NE(store().getString("data"), kKeptText);
            } else {
                const std::vector<JavaCall> alert = {intCall("doDataErrorAlert", 1)};
                // The whole list is compared, so a refused save may not even send its delays or
                // the login report.
                EXPECT_EQ(java.calls(), c.alert ? alert : std::vector<JavaCall>{});
                EXPECT_EQ(store().getString("data"), kKeptText);
                EXPECT_EQ(game().dataText, kKeptText);
                // A refused save takes no draw.
                EXPECT_EQ(engine::Random::scriptedLeft(), 1u);
            }
            game().tutorialStep = 0;
            game().isFriendCafe = false;
            game().coin = coin;
            game().cash = cash;
        }
    }
}

TEST_F(SaveDataTest, TheAlertComesAgainWithEverySaveWhileAFigureStaysTooHigh) {
    game().cash = 20000000;
    for (int i = 0; i < 3; ++i) game().saveData();
    // A refusal is not remembered: three saves give three alerts and no other request.
    EXPECT_THAT(java.calls(),
                ElementsAre(intCall("doDataErrorAlert", 1), intCall("doDataErrorAlert", 1),
                            intCall("doDataErrorAlert", 1)));
    EXPECT_EQ(store().getString("data"), kKeptText);
}

// Before a shop has loaded, nothing of the player's may be written: a refused answer must
// never be saved over the server's copy.
class UnloadedSaveTest : public testkit::ShopFixture {};

// Uses its own fixture because SaveDataTest's SetUp already loads a shop.
TEST_F(UnloadedSaveTest, NothingHappensBeforeAShopHasLoaded) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    loadAnswer(game, "serverError");
    ASSERT_FALSE(game->isShopLoaded);
    game->userDefault->setString("data", kKeptText);
    // This figure is above the coin limit, so silence shows that the loaded check comes before the
    // check of the figures.
    game->coin = 2147483647;  // not even the alert
    java.clear();
    engine::Random::script({0});

    game->saveData();
    game->syncData();

    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_EQ(game->userDefault->getString("data"), kKeptText);
    EXPECT_EQ(engine::Random::scriptedLeft(), 1u);
    engine::Random::clearScript();
}

// --- The three delays ---

struct MachineSpec {
    int kind;
    // State 2 is the cooking state. The delay is the smallest duration - elapsed among cooking
    // ovens and coffee machines: 600 - 570 = 30 and 600 - 590 = 10 give 10. A batch with elapsed 0
    // is passed over, so beside 400 - 100 the answer is 300, and alone it is 0.
    int state;
    int elapsed;
    int duration;
};
struct StageSpec {
    // State 3 is the waiting state, and the smallest standbyTime - elapsed counts: 600 - 100 = 500
    // and 300 - 50 = 250 give 250. A waiting stage with elapsed 0 is passed over, which is why {3,
    // 0, 60} does not beat 600 - 120 = 480.
    int state;
    int elapsed;
    int standbyTime;
};
struct DelayCase {
    const char* name;
    std::vector<MachineSpec> machines;
    std::vector<StageSpec> stages;
    // Hearts held, the full number, and seconds to the next heart. With 7 of 10 and 100 s the
    // expected 640 is 100 + 3 x 180. At or above the limit the delay is 0.
    int action, actionLimit, actionTime;
    int cook, heart, contest;
    // Sets all three notification switches at once; with them off the delays are still sent, as
    // zeros.
    bool switchesOn = true;
};

TEST_F(SaveDataTest, TheDelaysOfCookingHeartsAndContests) {
    constexpr int kOven = kBoxOven;
    constexpr int kCoffee = kBoxCoffeeMachine;
    const DelayCase cases[] = {
        {"two ovens with 30 s and 10 s left",
         {{kOven, 2, 570, 600}, {kOven, 2, 590, 600}},
         {},
         10,
         10,
         180,
         10,
         0,
         0},
        {"a batch just started alone", {{kOven, 2, 0, 600}}, {}, 10, 10, 180, 0, 0, 0},
        {"a batch just started beside one running",
         {{kOven, 2, 0, 600}, {kCoffee, 2, 100, 400}},
         {},
         10,
         10,
         180,
         300,
         0,
         0},
        {"only cooking machines count",
         {{kOven, 3, 50, 600},
          {kOven, 4, 50, 600},
          {kBoxKiosk, 2, 50, 600},
          {kBoxCounter, 2, 50, 600}},
         {},
         10,
         10,
         180,
         0,
         0,
         0},
        {"hearts 7 of 10 with 100 s to the next", {}, {}, 7, 10, 100, 0, 640, 0},
        {"full hearts", {}, {}, 10, 10, 100, 0, 0, 0},
        {"hearts beyond the limit", {}, {}, 12, 10, 100, 0, 0, 0},
        {"a waiting contest stage",
         {},
         {{3, 120, 600}, {1, 100, 600}, {3, 0, 60}},
         10,
         10,
         180,
         0,
         0,
         480},
        {"the sooner of two waiting stages",
         {},
         {{3, 100, 600}, {3, 50, 300}},
         10,
         10,
         180,
         0,
         0,
         250},
        {"every switch off", {{kOven, 2, 570, 600}}, {{3, 120, 600}}, 7, 10, 100, 0, 0, 0, false},
    };
    for (const DelayCase& c : cases) {
        for (void (Game::*writer)() : {&Game::saveData, &Game::syncData}) {
            SCOPED_TRACE(std::string(c.name) + (writer == &Game::saveData ? ", save" : ", sync"));
            // A new array for each pass, so machines of the case before do not count. The array
            // keeps its own reference to each box, since the local one ends with the loop step.
            game().boxes = engine::makeRef<engine::Array<Box>>();
            for (const MachineSpec& m : c.machines) {
                auto box = engine::makeRef<Box>();
                box->kind = m.kind;
                box->state = m.state;
                box->elapsed = m.elapsed;
                box->duration = m.duration;
                game().boxes->append(box.get());
            }
            for (size_t i = 0; i < game().contests->count(); ++i) {
                Contest* stage = game().contests->at(i);
                // Stages the case does not name are made quiet, so the fixture's own contests
                // cannot shorten the delay. Specs beyond the game's number of stages would be
                // ignored.
                const StageSpec s = i < c.stages.size() ? c.stages[i] : StageSpec{1, 0, 60};
                stage->state = s.state;
                stage->elapsed = s.elapsed;
                stage->standbyTime = s.standbyTime;
            }
            game().action = c.action;
            game().actionLimit = c.actionLimit;
            game().actionTime = c.actionTime;
            game().isCookNoti = game().isHeartNoti = game().isContestNoti = c.switchesOn;
            engine::Random::script({1});
            java.clear();

            (game().*writer)();

            // Picks out the three delay requests by their ending, so the same check serves both
            // writers although syncData sends more around them.
            std::vector<JavaCall> delays;
            for (const JavaCall& call : java.calls())
                if (call.method.ends_with("Time")) delays.push_back(call);
            EXPECT_THAT(delays, ElementsAre(intCall("setCookTime", c.cook),
                                            intCall("setHeartTime", c.heart),
                                            intCall("setContestTime", c.contest)));
        }
    }
}

// Figures at the ends of their range give delays at the ends of theirs, never a wrapped one.
TEST_F(SaveDataTest, DelaysOfFiguresAtTheEndsOfTheirRangeDoNotWrap) {
    game().boxes = engine::makeRef<engine::Array<Box>>();
    auto oven = engine::makeRef<Box>();
    oven->kind = kBoxOven;
    oven->state = 2;
    oven->elapsed = 1;
    // The lowest int, written this way because 2147483648 does not fit an int. Taking the elapsed
    // 1 from it would wrap to a large positive delay; the expected result stays at the lowest int.
    oven->duration = -2147483647 - 1;
    game().boxes->append(oven.get());
    // The missing hearts, limit minus action, already exceed an int here, so the heart delay has
    // to stop at 2147483647.
    game().action = -2147483647 - 1;
    game().actionLimit = 2147483647;
    game().actionTime = 2147483647;
    game().saveData();
    EXPECT_THAT(java.calls(), ::testing::IsSupersetOf({intCall("setCookTime", -2147483647 - 1),
                                                       intCall("setHeartTime", 2147483647)}));
}

// --- End to end ---

// Fixture B an hour after its save, its counter holding 900 cakes and no level due.
std::string anHourAway(int now) {
    std::string text = testkit::fixtureB();
    // Changes the first match only. ASSERT_NE leaves just the lambda, so a record missing from the
    // fixture fails the test but the other replacements still run.
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("timeStamp=1700000000;", "timeStamp=" + std::to_string(now - 3600) + ";");
    replace("box=3:0:40001:2:1:0:10003:12:1;", "box=3:0:40001:2:1:0:10003:900:1;");
    replace("exp=120;", "exp=0;");
    return text;
}

// Reads a label such as "1,234" as 1234. The text has to begin with the number; without one
// std::stoi throws.
int numberIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    return std::stoi(digits);
}

class AwayEndToEndTest : public testkit::ShopFixture {};

TEST_F(AwayEndToEndTest, ASaveAnHourOldLoadsWithItsSalesReportedAndTheFirstTickSavesThem) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    loadAnswer(game, anHourAway(static_cast<int>(engine::Clock::time())));
    ASSERT_TRUE(game->isShopLoaded);
    // Taken after loading but before the game starts, because the sales made while away are paid
    // at the start.
    const int coinsBefore = game->coin;
    Box* counter = nullptr;
    for (Box* box : *game->boxes)
        if (box->kind == kBoxCounter && box->food == 10003) counter = box;
    ASSERT_NE(counter, nullptr);
    java.clear();
    // Steps one frame at a time and stops as soon as the tick is scheduled, before it has run. The
    // limit of 100 frames keeps a game that never starts from hanging the test.
    for (int i = 0; i < 100 && !game->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    ASSERT_TRUE(game->isScheduled(&Game::mainTimer)) << "the game started";

    // The report is up with what the counter sold, and its coins are paid.
    ASSERT_NE(game->sellInfoView, nullptr);
    EXPECT_TRUE(game->sellInfoView->isVisible());
    EXPECT_TRUE(game->sellInfoCover->isVisible());
    const int sold = numberIn(game->sellInfoViewParts.servingsLabel->string());
    const int earned = numberIn(game->sellInfoViewParts.coinsLabel->string());
    // The exact number sold is not fixed. What must agree is the report, the stock left, the coins
    // paid and the price: selling n cakes leaves 900 - n and pays n times the price.
    EXPECT_GT(sold, 0);
    EXPECT_EQ(counter->stock, 900 - sold);
    EXPECT_EQ(game->coin, coinsBefore + earned);
    EXPECT_EQ(earned, sold * game->foodForId(10003)->price);

    // The first tick saves that state.
    java.clear();
    // Half a second is one tick.
    stepSeconds(0.5);
    std::string handed;
    for (const JavaCall& call : java.calls())
        if (call.method == "setData") handed = call.argument;
    ASSERT_FALSE(handed.empty()) << "the first tick saves";
    // The semicolons on both sides make the whole record match, not the tail of another key or the
    // start of a longer number.
    EXPECT_NE(handed.find(";coin=" + std::to_string(game->coin) + ";"), std::string::npos);
    EXPECT_NE(handed.find(";box=3:0:40001:2:1:0:10003:" + std::to_string(900 - sold) + ":1;"),
              std::string::npos)
        << handed;
    // The text given to Java, the store's memory and the file must all be the same.
    EXPECT_EQ(game->userDefault->getString("data"), handed);
    EXPECT_EQ(engine::SettingsStore(game->userDefault->filePath()).getString("data"), handed);
}

}  // namespace
