// The natives Java calls to post its answers, registered on the activity class at load.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Registers all 34 natives on the activity class in one call; false when the class is
// missing or Java refuses the table (a native missing or declared differently there).
bool registerNatives(JNIEnv* env);

// Stores a value as the named native does when Java calls it, for a caller without a JVM
// such as a test; false for a name no native has or a value of the other kind.
[[nodiscard]] bool postNative(std::string_view native, std::string text);
[[nodiscard]] bool postNative(std::string_view native, int number);
