// The one seam between the game's requests and Java: a Java method name and its int or text.
// The shared library sends through JNI; tests install a recorder instead.
#pragma once

#include <jni.h>

#include <string>

class JavaChannel {
  public:
    virtual ~JavaChannel() = default;
    virtual void callInt(const char* method, int argument) = 0;
    virtual void callText(const char* method, const std::string& argument) = 0;
};

// The channel the requests use: the installed one, or else the JNI path.
JavaChannel& javaChannel();

// Installs a channel in place of the JNI path; nullptr goes back to JNI. Returns the
// channel that was installed before.
JavaChannel* installJavaChannel(JavaChannel* channel);

// The JNI path. Without a VM every call is a silent no-op.
JavaChannel& jniJavaChannel();

// The VM the requests attach their threads through, kept by the load hook.
void setBridgeJavaVm(JavaVM* vm);
JavaVM* bridgeJavaVm();
