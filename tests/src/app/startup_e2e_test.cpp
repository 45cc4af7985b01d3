// The whole start-up, from the renderer's first surface to the first main ticks, against a
// loopback game server and a Java side that answers as the app does, in virtual time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "item_update_fixture.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;

// Records like the plain recorder and posts the save the moment the game asks for it.
class AnsweringJava : public JavaRecorder {
  public:
    void callText(const char* method, const std::string& argument) override {
        JavaRecorder::callText(method, argument);
        if (std::string(method) == "loadData") testkit::postAnswer("nativeLoadData", "no_data");
    }
};

// Whether `wanted` appears in `values` in order, with anything between.
bool passesThrough(const std::vector<float>& values, const std::vector<float>& wanted) {
    size_t next = 0;
    for (float value : values)
        if (next < wanted.size() && value == wanted[next]) ++next;
    return next == wanted.size();
}

class StartupTest : public testkit::ItemUpdateFixture {
  protected:
    static constexpr int kFrameLimit = 600;  // 30 s of game time

    // Steps until the main tick is scheduled, noting each new value of the loading bar.
    // Only the pack download runs on a real thread: its poll waits for it in real time.
    void runUntilStarted(Game* game) {
        sampleBar(game);
        for (int frame = 0; frame < kFrameLimit && !game->isScheduled(&Game::mainTimer); ++frame) {
            if (game->isScheduled(&Game::checkDownloadItem)) waitForDownload();
            stepFrames(1);
            sampleBar(game);
            // Built on the way by the catalogue step, kept to see where it ends up.
            if (!loginView && game->memberLoginView) loginView = game->memberLoginView;
        }
    }

    void sampleBar(const Game* game) {
        if (!game->loadingBar) return;
        const float percent = game->loadingBar->percentage();
        if (bar.empty() || bar.back() != percent) bar.push_back(percent);
    }

    static void waitForDownload() {
        using namespace std::chrono_literals;
        for (int i = 0; i < 5000 && !Game::itemDownloadDone.load(); ++i)
            std::this_thread::sleep_for(1ms);
    }

    AnsweringJava answering;
    std::vector<float> bar;
    engine::RefPtr<engine::Sprite> loginView;
};

TEST_F(StartupTest, FromTheFirstSurfaceToTheFirstTicks) {
    servePack("pack1.zip");
    // What Java has posted before the library starts.
    testkit::postAnswer("nativeSetLang", "en");
    testkit::postAnswer("nativeSetCurVersion", "1.2.0");
    testkit::postAnswer("nativeSetNewVersion", "1.2.0");
    testkit::postAnswer("nativeQvmStatus", "1");
    testkit::postAnswer("nativeQvmIsAddress", "1");
    testkit::postAnswer("nativeQvmNickname", "Mina");
    postJava("1.5", "1.5|pack1.zip|");

    Game* game = launchRecording();
    ASSERT_NE(game, nullptr);
    engine::RefPtr<engine::Sprite> loadingScreen(game->loadingView);
    runUntilStarted(game);
    ASSERT_TRUE(game->isScheduled(&Game::mainTimer));

    // The game server saw the catalogue, the pack's size, then the pack.
    EXPECT_THAT(server.requests(), ElementsAre("GET /tamberlodge_v2/update/data-ko-and.plist",
                                               "GET /tamberlodge_v2/update/data-en-and.plist",
                                               "HEAD /tamberlodge_v2/update/resource/pack1.zip",
                                               "GET /tamberlodge_v2/update/resource/pack1.zip"));
    EXPECT_TRUE(unpacked("pack1.zip"));
    EXPECT_FLOAT_EQ(storedItemVersion(), 1.5f);
    ASSERT_NE(game->levels, nullptr);
    EXPECT_EQ(game->levels->count(), 80u);

    // The download and unzip values, then each step's share of the start-up.
    EXPECT_THAT(steps, ElementsAre(testkit::LoadingStep{"Check Item ... ", 0},
                                   testkit::LoadingStep{"Download... 100 %", 100},
                                   testkit::LoadingStep{"Unzip... (0 / 1)", 0},
                                   testkit::LoadingStep{"Unzip... (1 / 1)", 100},
                                   testkit::LoadingStep{"Loading ...", 100}));
    EXPECT_TRUE(passesThrough(bar, {100, 0, 100, 20, 40, 60, 100}))
        << ::testing::PrintToString(bar);
    EXPECT_EQ(bar.back(), 100);

    // The start-up screens are gone and the HUD is up.
    EXPECT_EQ(game->loadingView, nullptr);
    EXPECT_EQ(game->memberLoginView, nullptr);
    EXPECT_EQ(game->phoneNumberField, nullptr);
    EXPECT_EQ(loadingScreen->parent(), nullptr);
    ASSERT_NE(loginView, nullptr);
    EXPECT_EQ(loginView->parent(), nullptr);
    for (const engine::Node* node : {static_cast<engine::Node*>(game->mapLayer),
                                     static_cast<engine::Node*>(game->topMoneyLayer),
                                     static_cast<engine::Node*>(game->topLevelLayer),
                                     static_cast<engine::Node*>(game->questButton),
                                     static_cast<engine::Node*>(game->friendListButton),
                                     static_cast<engine::Node*>(game->menuToggleButton),
                                     static_cast<engine::Node*>(game->lottoButton),
                                     static_cast<engine::Node*>(game->contestButton)})
        EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(game->noticeButton->isVisible());  // Java posted no notices
    EXPECT_FALSE(game->updateView->isVisible());
    EXPECT_EQ(game->expLabel->string(),
              "0/" + std::to_string(game->levels->at(static_cast<size_t>(game->level))->exp));

    // The tick: the first half a second after the start, then every half second.
    EXPECT_EQ(game->tickCount, 0);
    stepSeconds(0.5);
    EXPECT_EQ(game->tickCount, 1);
    stepSeconds(1.5);
    EXPECT_EQ(game->tickCount, 4);

    // Java was asked in the order the chain goes; outside the tutorial the start asks for
    // the consent and the event page.
    std::vector<JavaCall> expected = {
        {"playActivity", "1", true}, {"playActivity", "0", true}, {"loadData", "start", false}};
    if (game->tutorialStep == 0) {
        expected.push_back({"showGcmApproval", "0", true});
        expected.push_back({"showEvent", "1", true});
    }
    EXPECT_EQ(answering.calls(), expected);
}

}  // namespace
