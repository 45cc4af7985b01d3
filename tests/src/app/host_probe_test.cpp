// What the host reads of the running game: the loading bar while it is up, and the tree.
#include "app/host_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"

namespace {

using HostProbeTest = testkit::GameFixture;

// No game has been launched, so each probe has to answer with its empty value instead of reaching
// for a running scene.
TEST_F(HostProbeTest, NothingBeforeTheGameRuns) {
    EXPECT_FALSE(shownLoadingBar().has_value());
    EXPECT_TRUE(runningSceneTree().empty());
    EXPECT_FALSE(itemDownloadRunning());
    EXPECT_EQ(gameTickCount(), 0);
}

TEST_F(HostProbeTest, TickCountIsTheRunningGames) {
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(gameTickCount(), 0);
    // The field is written directly, without a tick, to show that the probe reads the live game
    // and not a count of its own.
    game->tickCount = 7;
    EXPECT_EQ(gameTickCount(), 7);
}

TEST_F(HostProbeTest, LoadingBarFollowsTheScreenUntilItIsTakenDown) {
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    std::optional<LoadingBarReport> bar = shownLoadingBar();
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->percent, 0);
    EXPECT_EQ(bar->text, "update item...");

    game->loadingBar->setPercentage(40);
    game->loadingLabel->setString("Loading ...");
    bar = shownLoadingBar();
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->percent, 40);
    EXPECT_EQ(bar->text, "Loading ...");

    // As the game start does it: the screen goes, the bar and label fields stay behind.
    game->loadingView->removeAllChildren(true);
    game->loadingView->removeFromParent(true);
    // Only this field is cleared. loadingBar is still non-null and may point at a node that is
    // gone, so a non-null bar does not prove that the screen is up.
    game->loadingView = nullptr;
    stepFrames(1);
    EXPECT_FALSE(shownLoadingBar().has_value());
}

TEST_F(HostProbeTest, TreeOfTheLoadingScreen) {
    ASSERT_NE(launch(960, 640), nullptr);
    std::vector<std::string> lines = runningSceneTree();
    // The exact checks below index the first three lines, so a shorter tree must stop the test
    // here.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "0 scene z=0 tag=-1 x=0 y=0 visible=1");
    EXPECT_EQ(lines[1], "1 layer z=0 tag=-1 x=0 y=0 visible=1");
    EXPECT_EQ(lines[2],
              "2 sprite z=240 tag=-1 x=480 y=320 visible=1 image=\"loading/960/loading_bg.jpg\"");
    bool label = false;
    for (const std::string& line : lines) {
        // The leading number is the depth: scene 0, game layer 1, background 2, bar frame 3, label
        // 4. Searching from position 0 makes rfind a prefix test, and the whole list is searched
        // because siblings may come before the label.
        if (line.rfind("4 label ", 0) == 0 && line.find("text=\"update item...\"") != line.npos) {
            label = true;
        }
    }
    EXPECT_TRUE(label);
}

}  // namespace
