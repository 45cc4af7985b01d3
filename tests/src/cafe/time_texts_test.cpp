// The countdown, worked-time, round-length and contest wait texts at their bounds, in both
// languages, and the instant prices.
#include "cafe/time_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/game.h"

namespace {

// Checks the texts and prices worked out from a number of seconds. The tests walk a table of
// second counts beside the expected results and print the count when a row fails. TextCase serves
// all the text tables, and its Korean column stays empty where a function takes no language or
// only the English is compared. Functions that are handed the game answer in its current language,
// so the tests set that before each call.
struct TextCase {
    int seconds;
    const char* english;
    const char* korean;
};

class TimeTextsTest : public ::testing::Test {
  protected:
    // A new Game is built for each test, so a language left set by one test does not reach the
    // next.
    void SetUp() override { game.initTexts(); }

    Game game;
};

TEST_F(TimeTextsTest, DurationTakesTheUnitsOfTheLanguage) {
    // 90061 is 25 x 3600 + 61, so hours run on past 24 without turning into days. Zero units below
    // the largest stay in, and a negative time reads as zero.
    const TextCase cases[] = {
        {0, "0sec", "0초"},
        {59, "59sec", "59초"},
        {60, "1min 0sec", "1분 0초"},
        {3599, "59min 59sec", "59분 59초"},
        {3600, "1hr 0min 0sec", "1시간 0분 0초"},
        {3725, "1hr 2min 5sec", "1시간 2분 5초"},
        {90061, "25hr 1min 1sec", "25시간 1분 1초"},
        {-1, "0sec", "0초"},
        {-7200, "0sec", "0초"},
    };
    for (const TextCase& c : cases) {
        game.language = "en";
        EXPECT_EQ(durationText(game, c.seconds), c.english) << c.seconds;
        game.language = "ko";
        EXPECT_EQ(durationText(game, c.seconds), c.korean) << c.seconds;
    }
}

TEST_F(TimeTextsTest, WorkedTimeIsTheSameInEveryLanguage) {
    const TextCase cases[] = {
        {0, "0s", ""},          {5, "5s", ""},          {59, "59s", ""},
        {60, "1m 0s", ""},      {1500, "25m 0s", ""},   {3599, "59m 59s", ""},
        {3600, "1h 0m 0s", ""}, {3725, "1h 2m 5s", ""}, {-30, "0s", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(workedTimeText(c.seconds), c.english) << c.seconds;
}

TEST_F(TimeTextsTest, RoundLengthLeavesOutTheZeroUnitsBelowTheLargest) {
    // 3605 drops its empty minutes and 5040, which is 3600 + 24 x 60, drops its seconds, yet zero
    // itself still prints 0s.
    const TextCase cases[] = {
        {0, " / 0s", ""},          {45, " / 45s", ""},     {60, " / 1m", ""},
        {61, " / 1m 1s", ""},      {1500, " / 25m", ""},   {3599, " / 59m 59s", ""},
        {3600, " / 1h", ""},       {3605, " / 1h 5s", ""}, {5040, " / 1h 24m", ""},
        {3725, " / 1h 2m 5s", ""}, {90000, " / 25h", ""},  {-60, " / 0s", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(roundLengthText(c.seconds), c.english) << c.seconds;
}

TEST_F(TimeTextsTest, AnInstantFinishCostsOneTopazAndOneMoreForEachWholeHourLeft) {
    // The price steps up exactly on the hour: 7199 holds one whole hour and costs 2, 7200 holds
    // two and costs 3.
    const std::pair<int, int> cases[] = {{-5, 1},   {0, 1},    {3599, 1},
                                         {3600, 2}, {7199, 2}, {7200, 3}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(instantPrice(seconds), price) << seconds;
}

TEST_F(TimeTextsTest, StandByPadsEveryFieldToTwoDigits) {
    // Two digits are a minimum width, not a limit: 363599 is 100 x 3600 + 59 x 60 + 59 and shows
    // three hour digits.
    const TextCase cases[] = {
        {5, "Stand by duration[ 00:00:05 ]", "참가대기시간[ 00:00:05 ]"},
        {59, "Stand by duration[ 00:00:59 ]", ""},
        {60, "Stand by duration[ 00:01:00 ]", ""},
        {75, "Stand by duration[ 00:01:15 ]", ""},
        {599, "Stand by duration[ 00:09:59 ]", ""},
        {600, "Stand by duration[ 00:10:00 ]", ""},
        {3599, "Stand by duration[ 00:59:59 ]", ""},
        {3725, "Stand by duration[ 01:02:05 ]", "참가대기시간[ 01:02:05 ]"},
        {36000, "Stand by duration[ 10:00:00 ]", ""},
        {363599, "Stand by duration[ 100:59:59 ]", ""},
        {-4, "Stand by duration[ 00:00:00 ]", ""},
    };
    for (const TextCase& c : cases) {
        game.language = "en";
        EXPECT_EQ(standbyText(game, c.seconds), c.english) << c.seconds;
        if (*c.korean == '\0') continue;
        game.language = "ko";
        EXPECT_EQ(standbyText(game, c.seconds), c.korean) << c.seconds;
    }
}

}  // namespace
