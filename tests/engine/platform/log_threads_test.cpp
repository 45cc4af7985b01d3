// The download worker logs while the main thread does, and a test may capture both.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/log.h"

namespace {

TEST(LogThreads, LinesFromSeveralThreadsArriveWholeAndNoneIsLost) {
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    engine::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) engine::log("worker %d line %d end", t, i);
        });
    // The main thread keeps reading what was captured so far meanwhile.
    size_t seen = 0;
    while (seen < static_cast<size_t>(kThreads * kLines)) {
        seen = capture.count();
        std::this_thread::yield();
    }
    for (std::thread& thread : threads) thread.join();

    std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : lines) {
        int t = -1, i = -1;
        char end[4] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "worker %d line %d %3s", &t, &i, end), 3) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        EXPECT_EQ(std::string(end), "end") << line;
        // Each thread's lines keep their order.
        EXPECT_EQ(i, next[t]++) << line;
    }
}

}  // namespace
