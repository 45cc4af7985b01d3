// JNI entry points of libtamberlodge.so. Kept out of the core so tests link without a JVM.
#include <jni.h>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    return JNI_VERSION_1_4;
}
