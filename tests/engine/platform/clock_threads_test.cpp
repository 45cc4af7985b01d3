// The placed clock is read by worker threads while the main thread moves it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/clock.h"

namespace {

TEST(ClockThreads, ReadersSeeTimeOnlyMoveForwardWhileItIsAdvanced) {
    engine::Clock::place(1700000000.0);
    std::atomic<bool> done{false};
    std::atomic<bool> wentBack{false};
    std::thread reader([&] {
        engine::TimeOfDay last = engine::Clock::timeOfDay();
        while (!done.load()) {
            engine::TimeOfDay now = engine::Clock::timeOfDay();
            // Seconds are compared first and microseconds only when they are equal, since
            // microseconds drop back at each new second.
            if (now.seconds < last.seconds ||
                (now.seconds == last.seconds && now.microseconds < last.microseconds))
                wentBack = true;
            last = now;
        }
    });
    // 20000 steps of 0.05 add 1000 seconds, which gives the 1700001000 expected below.
    for (int i = 0; i < 20000; ++i) engine::Clock::advance(0.05);
    // The reader loops until this is set, so it has to come before join(), and wentBack is final
    // only after the join.
    done = true;
    reader.join();
    EXPECT_FALSE(wentBack.load());
    EXPECT_EQ(engine::Clock::time(), 1700001000);
    engine::Clock::useRealClock();
}

}  // namespace
