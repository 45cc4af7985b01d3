// What the library does when Java loads it.
#pragma once

#include <jni.h>

// Keeps the VM for the requests and registers the natives. Returns JNI 1.4, or -1 on any
// failure, in which case Java's load of the library fails.
jint bridgeOnLoad(JavaVM* vm);
