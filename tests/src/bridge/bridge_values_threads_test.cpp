// Java's threads post answers while the main thread polls them.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "bridge/bridge_values.h"

namespace {

// Each round Java posts two answers back to back while the main thread keeps taking.
// The first may be replaced by the second before anyone looks, but the second must
// reach the main thread: a reset may never wipe an answer it has not seen.
template <typename Post, typename Take, typename Answer>
void lastAnswerAlwaysArrives(Post post, Take take, Answer answer, bool (*none)(decltype(take()))) {
    constexpr int kRounds = 20000;
    std::atomic<int> posted{0};    // rounds Java has finished posting
    std::atomic<int> received{0};  // rounds the main thread has finished
    std::thread java([&] {
        for (int round = 1; round <= kRounds; ++round) {
            while (received.load() != round - 1) std::this_thread::yield();
            post(answer(2 * round - 1));
            post(answer(2 * round));
            posted.store(round);
        }
    });
    int lost = 0;
    for (int round = 1; round <= kRounds; ++round) {
        auto last = answer(0);
        bool done = false;
        while (!done) {
            done = posted.load() == round;  // read before the take, so nothing comes after
            auto value = take();
            if (!none(value)) last = value;
        }
        if (last != answer(2 * round)) ++lost;
        received.store(round);
    }
    java.join();
    EXPECT_EQ(lost, 0);
}

TEST(BridgeValuesThreads, TakeLosesNoIntegerAnswer) {
    lastAnswerAlwaysArrives(
        setCash, takeCash, [](int n) { return n; }, [](int v) { return v == 0; });
}

TEST(BridgeValuesThreads, TakeLosesNoTextAnswer) {
    lastAnswerAlwaysArrives(
        setFriendData, takeFriendData, [](int n) { return n == 0 ? "" : std::to_string(n); },
        [](std::string v) { return v.empty(); });
}

TEST(BridgeValuesThreads, ACopyIsNeverHalfOfTwoTexts) {
    // long enough that a torn copy would mix the two
    const std::string a(4096, 'a');
    const std::string b(8192, 'b');
    std::atomic<bool> stop{false};
    std::thread java([&] {
        for (int i = 0; !stop.load(); ++i) setSyncSocialData(i % 2 == 0 ? a : b);
    });
    int torn = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string copy = getSyncSocialData();
        if (!copy.empty() && copy != a && copy != b) ++torn;
    }
    stop.store(true);
    java.join();
    EXPECT_EQ(torn, 0);
    resetBridgeValues();
}

}  // namespace
