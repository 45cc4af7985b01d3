// The load hook's steps, kept in the core so tests can drive them with a fake VM.
#include "bridge/load_hook.h"

#include "bridge/bridge_log.h"
#include "bridge/java_channel.h"
#include "bridge/jni_support.h"
#include "bridge/natives.h"

jint bridgeOnLoad(JavaVM* vm) {
    JniSupport::setJavaVm(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || env == nullptr) {
        bridgeLog("load failed: no JNI 1.4 environment");
        return -1;
    }
    JavaVM* bridgeVm = nullptr;
    if (env->GetJavaVM(&bridgeVm) != JNI_OK || bridgeVm == nullptr) {
        bridgeLog("load failed: the environment gave no VM");
        return -1;
    }
    setBridgeJavaVm(bridgeVm);
    if (!registerNatives(env)) return -1;
    return JNI_VERSION_1_4;
}
