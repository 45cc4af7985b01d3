// The natives Java calls to post its answers, registered on the activity class at load.
#pragma once

#include <jni.h>

// Registers all 34 natives on the activity class in one call; false when the class is
// missing or Java refuses the table (a native missing or declared differently there).
bool registerNatives(JNIEnv* env);
