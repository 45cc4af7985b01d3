// JNI load hook of libtamberlodge.so. Kept out of the core so tests link without a JVM.
#include <jni.h>

#include "bridge/load_hook.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return bridgeOnLoad(vm);
}
