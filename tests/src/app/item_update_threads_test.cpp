// The item update's packs: fetched by the worker while the progress poll reads its
// counters, then unpacked, with what the loading screen shows at each step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "item_update_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testkit::LoadingStep;

class ItemUpdatePackTest : public testkit::ItemUpdateFixture {
  protected:
    // The worker runs in real time, so each frame gives it a moment.
    void stepUntilLoading() {
        for (int i = 0; i < 4000 && (steps.empty() || steps.back().text != "Loading ..."); ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(steps.empty());
        ASSERT_EQ(steps.back().text, "Loading ...");
    }

    // The download lines, which depend on the timing, apart from the rest.
    std::vector<LoadingStep> downloadSteps() const {
        std::vector<LoadingStep> out;
        for (const LoadingStep& step : steps)
            if (step.text.starts_with("Download...")) out.push_back(step);
        return out;
    }
    std::vector<LoadingStep> otherSteps() const {
        std::vector<LoadingStep> out;
        for (const LoadingStep& step : steps)
            if (!step.text.starts_with("Download...")) out.push_back(step);
        return out;
    }

    const std::vector<LoadingStep> kThreeUnpacked = {
        {"Check Item ... ", 0},   {"Unzip... (0 / 3)", 0},   {"Unzip... (1 / 3)", 33},
        {"Unzip... (2 / 3)", 50}, {"Unzip... (3 / 3)", 100}, {"Loading ...", 100},
    };
    // The installed version's own record comes first and is passed over.
    const std::string kList = "1.0|base.zip*1.1|a.zip*1.2|b.zip*1.3|c.zip";
};

TEST_F(ItemUpdatePackTest, ThreePacksShowTheirProgressAndUnpack) {
    testkit::Route slow;
    slow.dripBytes = 2048;
    slow.dripDelay = std::chrono::milliseconds(2);
    for (const char* pack : {"a.zip", "b.zip", "c.zip"}) servePack(pack, slow, 32 * 1024);
    storeItemVersion(1.0f);
    postJava("1.3", kList);
    Game* game = launchRecording();
    stepUntilChecked(game);
    EXPECT_TRUE(game->updateView->isVisible());
    EXPECT_EQ(game->loadingBar->percentage(), 100);

    stepUntilLoading();
    EXPECT_THAT(otherSteps(), ElementsAreArray(kThreeUnpacked));
    std::vector<LoadingStep> downloads = downloadSteps();
    ASSERT_FALSE(downloads.empty());
    float last = 0;
    for (const LoadingStep& step : downloads) {
        EXPECT_GE(step.bar, last) << step;
        EXPECT_EQ(step.text, "Download... " + std::to_string(std::lround(step.bar)) + " %");
        last = step.bar;
    }
    EXPECT_EQ(downloads.back(), (LoadingStep{"Download... 100 %", 100}));
    // The download lines sit between the size check and the unpacking.
    EXPECT_EQ(steps[1 + downloads.size()].text, "Unzip... (0 / 3)");

    for (const char* pack : {"a.zip", "b.zip", "c.zip"}) {
        EXPECT_TRUE(unpacked(pack)) << pack;
        EXPECT_FALSE(std::filesystem::exists(writable.file(pack))) << pack;
    }
    EXPECT_FALSE(game->updateView->isVisible());
    EXPECT_FLOAT_EQ(storedItemVersion(), 1.3f);
    EXPECT_FALSE(game->isScheduled(&Game::checkDownloadItem));
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"playActivity", "1", true},
                                          JavaCall{"playActivity", "0", true}));
    const std::string r = kResource;
    EXPECT_THAT(server.requests(),
                ElementsAre("GET /tamberlodge_v2/update/data-ko-and.plist",
                            "GET /tamberlodge_v2/update/data-en-and.plist", "HEAD " + r + "a.zip",
                            "HEAD " + r + "b.zip", "HEAD " + r + "c.zip", "GET " + r + "a.zip",
                            "GET " + r + "b.zip", "GET " + r + "c.zip"));
}

TEST_F(ItemUpdatePackTest, APackThatFailsToUnpackKeepsTheInstalledVersion) {
    servePack("a.zip");
    testkit::Route broken;
    broken.body = "this is not a zip archive";
    server.route(std::string(kResource) + "b.zip", broken);
    servePack("c.zip");
    storeItemVersion(1.0f);
    postJava("1.3", kList);
    Game* game = launchRecording();
    stepUntilLoading();

    EXPECT_THAT(otherSteps(), ElementsAreArray(kThreeUnpacked));
    EXPECT_TRUE(unpacked("a.zip"));
    EXPECT_TRUE(unpacked("c.zip"));
    EXPECT_FALSE(std::filesystem::exists(writable.file("b.zip")));
    EXPECT_EQ(game->loadingBar->percentage(), 100);
    EXPECT_FLOAT_EQ(storedItemVersion(), 1.0f);
    EXPECT_EQ(game->numberOfRunningActions(), 1u);  // the catalogue build still follows

    // The next start asks for the same three packs.
    stepFrames(2);
    testkit::resetDownloadStatus();
    game->UpdateCheckForItem(0);
    EXPECT_EQ(downloadList().size(), 3u);
}

// The pack left over from an earlier start must not be unpacked in place of the one
// whose download broke off.
TEST_F(ItemUpdatePackTest, AConnectionDroppedMidPackStillEndsTheStartUp) {
    servePack("a.zip");
    testkit::Route cut;
    cut.cutAfter = 40;
    servePack("b.zip", cut);
    servePack("c.zip");
    testkit::writeZip(writable.file("b.zip"),
                      {testkit::zipEntry("stale.txt", "from an earlier start")});
    storeItemVersion(1.0f);
    postJava("1.3", kList);
    Game* game = launchRecording();
    stepUntilLoading();

    EXPECT_THAT(otherSteps(), ElementsAreArray(kThreeUnpacked));
    EXPECT_LT(downloadSteps().back().bar, 100);
    EXPECT_TRUE(unpacked("a.zip"));
    EXPECT_TRUE(unpacked("c.zip"));
    EXPECT_FALSE(std::filesystem::exists(writable.file("stale.txt")));
    EXPECT_FLOAT_EQ(storedItemVersion(), 1.0f);
    EXPECT_FALSE(game->isScheduled(&Game::checkDownloadItem));
    EXPECT_EQ(game->numberOfRunningActions(), 1u);
}

// Without a Content-Length nothing is learned of the sizes; the bar stays at 0 and the
// label shows a number, and the poll still waits for the worker.
TEST_F(ItemUpdatePackTest, NoKnownSizeShowsZeroAndWaitsForTheWorker) {
    testkit::Route unsized;
    unsized.sendLength = false;
    unsized.dripBytes = 256;
    unsized.dripDelay = std::chrono::milliseconds(2);
    servePack("a.zip", unsized);
    servePack("b.zip", unsized);
    storeItemVersion(1.0f);
    postJava("1.3", "1.0|base.zip*1.1|a.zip*1.2|b.zip");
    launchRecording();
    stepUntilLoading();

    std::vector<LoadingStep> downloads = downloadSteps();
    ASSERT_FALSE(downloads.empty());
    for (const LoadingStep& step : downloads) EXPECT_EQ(step, (LoadingStep{"Download... 0 %", 0}));
    EXPECT_THAT(otherSteps(),
                ElementsAre(LoadingStep{"Check Item ... ", 0}, LoadingStep{"Unzip... (0 / 2)", 0},
                            LoadingStep{"Unzip... (1 / 2)", 50},
                            LoadingStep{"Unzip... (2 / 2)", 100}, LoadingStep{"Loading ...", 100}));
    EXPECT_TRUE(unpacked("a.zip"));
    EXPECT_TRUE(unpacked("b.zip"));
    EXPECT_FLOAT_EQ(storedItemVersion(), 1.3f);
}

TEST_F(ItemUpdatePackTest, ASinglePackTakesTheBarFromZeroToFull) {
    servePack("only.zip");
    postJava("2.0", "2.0|only.zip");
    launchRecording();
    stepUntilLoading();
    EXPECT_THAT(otherSteps(),
                ElementsAre(LoadingStep{"Check Item ... ", 0}, LoadingStep{"Unzip... (0 / 1)", 0},
                            LoadingStep{"Unzip... (1 / 1)", 100}, LoadingStep{"Loading ...", 100}));
    EXPECT_TRUE(unpacked("only.zip"));
    EXPECT_FLOAT_EQ(storedItemVersion(), 2.0f);
}

}  // namespace
