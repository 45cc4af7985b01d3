// The engine's Java VM, kept for its own Java-side calls.
#include "bridge/jni_support.h"

#include <atomic>

namespace {
// Keeps one VM pointer for any thread to read, apart from the one the requests use, and copies
// Java strings into C++ ones.
std::atomic<JavaVM*> gVm{nullptr};
}

void JniSupport::setJavaVm(JavaVM* vm) {
    gVm.store(vm);
}

JavaVM* JniSupport::javaVm() {
    return gVm.load();
}

std::optional<std::string> copyJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) return std::nullopt;
    // Copied before the release below, after which chars is no longer valid.
    std::string copy(chars, static_cast<std::size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}
