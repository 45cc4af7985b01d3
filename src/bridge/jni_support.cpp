// The engine's Java VM, kept for its own Java-side calls.
#include "bridge/jni_support.h"

#include <atomic>

namespace {
std::atomic<JavaVM*> gVm{nullptr};
}

void JniSupport::setJavaVm(JavaVM* vm) {
    gVm.store(vm);
}

JavaVM* JniSupport::javaVm() {
    return gVm.load();
}
