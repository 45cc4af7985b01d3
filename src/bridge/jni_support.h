// The engine's hold on the Java VM, handed over when the library is loaded.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

class JniSupport {
  public:
    static void setJavaVm(JavaVM* vm);
    static JavaVM* javaVm();
};

// A Java String's modified UTF-8, byte for byte; "" for null. Nothing when Java cannot hand
// the characters over (out of memory), and Java then throws once the native returns.
std::optional<std::string> copyJavaString(JNIEnv* env, jstring text);
