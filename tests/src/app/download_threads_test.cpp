// The item update's pattern: a worker downloads the packs while the main thread polls
// the byte counters, as its progress bar does every half second.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/game_status.h"
#include "app/qv_util.h"
#include "testkit/loopback_server.h"
#include "testkit/temp_dir.h"
#include "zip_fixture.h"

namespace {

TEST(DownloadWorker, CountersSumWhileTheMainThreadPolls) {
    testkit::TempDir dir;
    testkit::LoopbackServer server;
    const std::string packs[] = {testkit::noiseBytes(600 * 1024, 1),
                                 testkit::noiseBytes(400 * 1024, 2)};
    for (int i = 0; i < 2; ++i) {
        testkit::Route route;
        route.body = packs[i];
        // Pieces of 32 KB, 3 ms apart, stretch the transfer: 600 KB takes 19 pieces and 400 KB
        // takes 13, which leaves time for several polls.
        route.dripBytes = 32 * 1024;
        route.dripDelay = std::chrono::milliseconds(3);
        server.route("/p" + std::to_string(i) + ".zip", route);
    }
    GameStatus* status = GameStatus::sharedObject();
    QvUtil util(dir.path());
    // remoteFileSize adds to this shared counter, so it must start at zero for the two sizes to
    // sum to the total.
    status->totalBytes = 0;
    util.remoteFileSize(server.url("/p0.zip"));
    util.remoteFileSize(server.url("/p1.zip"));
    const double total = static_cast<double>(packs[0].size() + packs[1].size());
    ASSERT_EQ(status->totalBytes.load(), total);

    status->downloadedBytes = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Cleared once, before the first pack. A reset between the packs would make the count fall
        // and break the poll's check that it never does.
        status->downloadedBytes = 0;
        util.loadDataFile(server.url("/p0.zip"), "p0.zip", "");
        util.loadDataFile(server.url("/p1.zip"), "p1.zip", "");
        done = true;
    });
    double last = 0;
    int polls = 0;
    while (!done) {
        double now = status->downloadedBytes.load();
        // These must stay EXPECT: an ASSERT would return before the join, and destroying a
        // joinable std::thread terminates the process.
        EXPECT_LE(now, total);
        EXPECT_GE(now, last);
        last = now;
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();

    EXPECT_EQ(status->downloadedBytes.load(), total);
    EXPECT_GT(polls, 1);
    EXPECT_EQ(testkit::readFile(dir.file("p0.zip")), packs[0]);
    EXPECT_EQ(testkit::readFile(dir.file("p1.zip")), packs[1]);
}

}  // namespace
