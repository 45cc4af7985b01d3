// The engine's hold on the Java VM, handed over when the library is loaded.
#pragma once

#include <jni.h>

class JniSupport {
  public:
    static void setJavaVm(JavaVM* vm);
    static JavaVM* javaVm();
};
