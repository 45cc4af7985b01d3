// Test kit: posts Java's answers by native name, as the app's Java side does; a name that
// no native has, or a value of the other kind, fails the test instead of posting nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "bridge/natives.h"

namespace testkit {

inline void postAnswer(std::string_view native, std::string text) {
    EXPECT_TRUE(postNative(native, std::move(text))) << native;
}
inline void postAnswer(std::string_view native, int number) {
    EXPECT_TRUE(postNative(native, number)) << native;
}

}  // namespace testkit
