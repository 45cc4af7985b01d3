// A scripted JNI environment and VM, so the bridge's JNI steps run in tests without a JVM.
// The newest one alive answers; it knows only the calls the bridge makes.
#pragma once

#include <jni.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

class FakeJni {
  public:
    FakeJni();  // the constructing thread counts as attached
    ~FakeJni();
    FakeJni(const FakeJni&) = delete;
    FakeJni& operator=(const FakeJni&) = delete;

    JNIEnv* env() { return &env_; }
    JavaVM* vm() { return &vm_; }

    // A String as Java would hand it to a native.
    jstring javaString(const std::string& modifiedUtf8);

    // What goes wrong.
    bool getEnvFails = false;
    bool getJavaVmFails = false;
    bool attachFails = false;
    bool classMissing = false;
    std::string missingMethod;
    bool stringFails = false;
    bool allocFails = false;
    bool methodThrows = false;
    jint registerResult = 0;

    // What happened.
    struct Call {
        std::string method;
        std::string signature;
        std::string argument;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::string registeredOn;
    std::vector<JNINativeMethod> registered;
    int attaches = 0;
    int detaches = 0;
    int exceptionsCleared = 0;
    int callsWhileExceptionPending = 0;
    int peakLocalRefs = 0;
    int liveLocalRefs() const { return static_cast<int>(localRefs_.size()); }
    bool exceptionPending() const { return exceptionPending_; }

  private:
    static FakeJni& self();
    jobject newLocalRef();
    void enter();  // every call but the few JNI allows with an exception pending
    void raise() { exceptionPending_ = true; }

    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invoke_{};
    JNIEnv env_{};
    JavaVM vm_{};
    std::set<std::thread::id> attachedThreads_;
    std::set<jobject> localRefs_;
    std::map<jobject, std::string> strings_;
    std::map<jmethodID, Call> methods_;
    std::vector<std::string> methodNames_;
    std::uintptr_t nextHandle_ = 0x1000;
    FakeJni* previous_ = nullptr;
    bool exceptionPending_ = false;
};
