// The clock and random seams: placed time, calendar text, seeded and scripted draws.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/test_counters.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"

namespace {

using engine::Clock;
using engine::Random;

class ClockTest : public ::testing::Test {
  protected:
    // The clock setting is static and outlives a test, so it is undone after each one.
    // RealClockIsNearTheSystemTime depends on this, as it expects isPlaced() to be false whichever
    // test ran before it.
    void TearDown() override { Clock::useRealClock(); }
};

TEST_F(ClockTest, PlacedClockMovesOnlyWhenAdvanced) {
    Clock::place(1700000000.25);
    EXPECT_EQ(Clock::time(), 1700000000);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 250000);
    // Many small steps do not drift.
    for (int i = 0; i < 2000; ++i) Clock::advance(0.05);
    // 2000 steps of 0.05 make 100 seconds. 0.05 has no exact binary form, so a plain running sum
    // in a double could creep away from .25. The exact microsecond check on the next line would
    // catch that.
    EXPECT_EQ(Clock::time(), 1700000100);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 250000);
    Clock::advance(-0.5);
    // 1700000100.25 less 0.5 is 1700000099.75, so a step back borrows from the seconds and the
    // microseconds stay positive.
    EXPECT_EQ(Clock::timeOfDay().seconds, 1700000099);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 750000);
}

TEST_F(ClockTest, RealClockIsNearTheSystemTime) {
    EXPECT_FALSE(Clock::isPlaced());
    std::time_t now = std::time(nullptr);
    EXPECT_LE(std::abs(Clock::time() - now), 2);
    Clock::advance(1000);  // no effect on the real clock
    EXPECT_LE(std::abs(Clock::time() - now), 2);
}

TEST_F(ClockTest, CalendarTextInAPlacedZone) {
    struct Case {
        long offset;
        std::time_t t;
        const char* day;
    };
    const Case cases[] = {
        {0, 1700000000, "20231114"},          // 22:13 UTC
        {9 * 3600, 1700000000, "20231115"},   // 07:13 the next day at +9
        {-5 * 3600, 1700000000, "20231114"},  // 17:13 at -5
        {0, 1709164800, "20240229"},          // a leap day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // The offset is in seconds east of UTC: 22:13 plus 9 hours passes midnight, so the same
        // instant formats as the 15th.
        Clock::placeUtcOffset(c.offset);
        EXPECT_EQ(Clock::format("%Y%m%d", c.t), c.day);
    }
    Clock::placeUtcOffset(0);
    EXPECT_EQ(Clock::localTime(1700000000).tm_hour, 22);
}

class RandomTest : public ::testing::Test {
  protected:
    // Scripted values and the draw counter are shared by the whole process, so a test that stops
    // early must not leave them for the next one.
    void TearDown() override {
        Random::clearScript();
        engine::testCounters().randomDraws = 0;
    }
};

TEST_F(RandomTest, SeedRepeatsTheSameDraws) {
    Random::seed(42);
    std::vector<long> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::lrand48());
    Random::seed(42);
    for (long value : first) EXPECT_EQ(Random::lrand48(), value);
    for (long value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1L << 31);
    }
}

TEST_F(RandomTest, ScriptedDrawsComeFirstThenTheLibrary) {
    engine::testCounters().randomDraws = 0;
    Random::script({7, 0, 2147483647});
    EXPECT_EQ(Random::lrand48(), 7);
    EXPECT_EQ(Random::rand(), 0);
    EXPECT_EQ(Random::lrand48(), 2147483647);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
    Random::seed(1);
    // This value comes straight from the C library. Seeding again with 1 rewinds the generator, so
    // the next draw through Random has to give the same number once the script is used up.
    long expected = ::lrand48();
    Random::seed(1);
    EXPECT_EQ(Random::lrand48(), expected);
    // Three scripted draws and one library draw are counted. The direct ::lrand48() call bypasses
    // Random and adds nothing.
    EXPECT_EQ(engine::testCounters().randomDraws, 4u);
}

}  // namespace
