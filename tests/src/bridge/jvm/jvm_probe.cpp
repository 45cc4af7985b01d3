// Test-only native library for the real-JVM check: reads the bridge values back and makes
// the game's requests, from Java's thread or from a native one. Links libtamberlodge.so,
// so it sees the very values the registered natives wrote.
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <thread>

#include "app/cash_history.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "tests/src/bridge/native_getters.h"

namespace {

// Gives a Java test a way into the native side: it can run the game library's load hook again,
// read back a stored value by the name of the native that wrote it, and fire requests. The lookups
// go through the maps in native_getters.h, and an unknown name comes back as an AssertionError.
// Requests run either on the calling Java thread or on a new native thread, because the bridge has
// to attach the latter to the VM itself.
std::string javaText(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The copy must be made before the release below, after which chars is invalid.
    std::string copy(chars, static_cast<std::size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The error only becomes pending here and surfaces once the native returns, so callers return
// right after this. If FindClass fails, its own exception is already pending and is left in place.
void throwError(JNIEnv* env, const std::string& message) {
    jclass error = env->FindClass("java/lang/AssertionError");
    if (error != nullptr) env->ThrowNew(error, message.c_str());
}

// One call of every Java method the game uses; BridgeJvmTest holds the expected list.
void sendAll() {
    java_doDataErrorAlert();
    java_doPayment(650);
    java_setIsPresent(1);
    java_setFriendId(4242);
    setCookTime(0);
    setHeartTime(540);
    setContestTime(3600);
    setLoginSession(1);
    setData("가게|1|2");
    gameSyncData();
    setCafeName("달빛 케이크");
    startLoadData();
    visitFriend(777);
    syncFriendList();
    loadSocialData();
    // The "::" inside the name is dropped on the way, so the text sent is
    // "777::5::0::4002::0::달빛케이크".
    social_action(777, 5, 0, 4002, 0, "달빛::케이크");
    java_inviteFriend(777);
    java_cashHistory(cashHistoryRecord(CashReason::Lotto, 1, 0, 99));
    showWebView();
    java_showEvent();
    java_showGcmApproval();
    java_showUpdatePage("update");
    java_playActivity(1);
    java_setAdMobVisible("1::shopView");
    java_showAgreement(1);
    qvmLogin("0", "");
    doQVMPhoneNumberErrorAlert("1");
    qvmSetAgreement();
    updateQVMAddress();
    showImagePicker();
}

void sendBurst(int count) {
    // Alternates 0 and 1, starting with 0; a count of zero or less sends nothing.
    for (int i = 0; i < count; ++i) java_playActivity(i % 2);
}

}  // namespace

extern "C" {

// Our own, so loading the probe does not run the game library's load hook a second time.
JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_onLoadResult(JNIEnv* env, jclass,
                                                                               jstring library) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so this cannot
    // load a second one. The handle still holds a reference, which dlclose gives back.
    void* handle = dlopen(javaText(env, library).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        throwError(env, "game library is not loaded");
        return 0;
    }
    // Looked up through the handle because the probe exports a JNI_OnLoad too, and a call by plain
    // name could reach that one.
    auto onLoad = reinterpret_cast<jint (*)(JavaVM*, void*)>(dlsym(handle, "JNI_OnLoad"));
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // 0 stands for a missing hook; it is neither a JNI version nor the -1 of a failed load.
    jint result = onLoad != nullptr ? onLoad(vm, nullptr) : 0;
    dlclose(handle);
    return result;
}

JNIEXPORT jbyteArray JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_text(JNIEnv* env, jclass,
                                                                             jstring native) {
    auto found = kTextNatives.find(javaText(env, native));
    if (found == kTextNatives.end()) {
        throwError(env, "no text value for that native");
        return nullptr;
    }
    std::string value = found->second();
    // Raw bytes let Java compare exactly what is stored, whereas NewStringUTF would read them as
    // modified UTF-8.
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(value.size()));
    // The failed allocation has already left an exception pending.
    if (bytes == nullptr) return nullptr;
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(value.size()),
                            reinterpret_cast<const jbyte*>(value.data()));
    return bytes;
}

JNIEXPORT jint JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_number(JNIEnv* env, jclass,
                                                                         jstring native) {
    auto found = kIntNatives.find(javaText(env, native));
    if (found == kIntNatives.end()) {
        throwError(env, "no integer value for that native");
        return 0;
    }
    return found->second();
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_sendAll(JNIEnv*, jclass) {
    sendAll();
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_sendAllFromNativeThread(JNIEnv*,
                                                                                          jclass) {
    // With no Java frame on its stack, this thread's FindClass uses the system class loader, so
    // class lookups can behave differently than on Java's thread. The join makes sure every
    // request is done before Java checks the results.
    std::thread worker(sendAll);
    worker.join();
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_test_JvmProbe_sendBurst(JNIEnv*, jclass,
                                                                            jint count) {
    // The whole burst runs inside one native call, and the VM frees local references only when
    // that returns, so any that the bridge kept would add up here.
    sendBurst(count);
}

JNIEXPORT void JNICALL
Java_com_quorvex_tamberlodge_test_JvmProbe_sendBurstFromNativeThread(JNIEnv*, jclass, jint count) {
    std::thread worker(sendBurst, count);
    worker.join();
}

}  // extern "C"
