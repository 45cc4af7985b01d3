/*
 * Checks that log text is formatted printf-style and goes to the innermost live LogCapture, or to
 * stderr when there is none.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureGetsFormattedLinesAndRestoresThePreviousSink) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::log("Error occurs %d %s", 7, "x");
        engine::log("trailing newline goes\n");
        EXPECT_EQ(inner.lines(),
                  (std::vector<std::string>{"Error occurs 7 x", "trailing newline goes"}));
        EXPECT_EQ(inner.countContaining("occurs"), 1u);
    }
    engine::log("newDate");
    // The outer capture holds just this line, so what the inner one took was not passed on to it.
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"newDate"});
}

TEST(Log, GoesToStderrWithoutASink) {
    testing::internal::CaptureStderr();
    engine::log("Failed %s", "here");
    // One newline is added on the way to stderr, although the message has none.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed here\n");
}

}  // namespace
