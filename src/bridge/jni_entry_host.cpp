// The engine's Java side as a desktop host needs it: where the files are, seeded draws, a
// clock that follows the frames, the keyboard's typing, and a text view of the screen (the
// loading bar and the scene tree).
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "app/host_probe.h"
#include "bridge/jni_support.h"
#include "engine/app/director.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "engine/ui/text_field.h"

namespace {

// "" for a null or unreadable String.
std::string utf(JNIEnv* env, jstring text) {
    return copyJavaString(env, text).value_or("");
}

// Bytes, not a String: label texts are plain UTF-8, which JNI strings do not take whole.
jbyteArray bytes(JNIEnv* env, const std::string& text) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(text.size()));
    if (array == nullptr) return nullptr;
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<const jbyte*>(text.data()));
    return array;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeSetPaths(
    JNIEnv* env, jclass /*cls*/, jstring assetRoot, jstring writablePath) {
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setAssetRoot(utf(env, assetRoot));
    files.setWritablePath(utf(env, writablePath));
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeFollowVirtualTime(
    JNIEnv* /*env*/, jclass /*cls*/, jdouble unixSeconds) {
    engine::Clock::place(unixSeconds);
    engine::Director::shared().setClockFollowsTime(true);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeSeedRandom(
    JNIEnv* /*env*/, jclass /*cls*/, jlong seed) {
    engine::Random::seed(static_cast<long>(seed));
}

JNIEXPORT jfloat JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeLoadingBarPercent(
    JNIEnv* /*env*/, jclass /*cls*/) {
    std::optional<LoadingBarReport> bar = shownLoadingBar();
    return bar ? bar->percent : -1.0f;
}

JNIEXPORT jbyteArray JNICALL
Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeLoadingBarText(JNIEnv* env, jclass /*cls*/) {
    std::optional<LoadingBarReport> bar = shownLoadingBar();
    return bar ? bytes(env, bar->text) : nullptr;
}

JNIEXPORT jbyteArray JNICALL
Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeDumpTree(JNIEnv* env, jclass /*cls*/) {
    std::string text;
    for (const std::string& line : runningSceneTree()) {
        text += line;
        text += '\n';
    }
    return bytes(env, text);
}

// As a player clears the field key by key and types the text.
JNIEXPORT jboolean JNICALL
Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeReplaceKeyboardText(JNIEnv* env,
                                                                           jclass /*cls*/,
                                                                           jbyteArray utf8) {
    engine::TextField* field = engine::TextField::keyboardField();
    if (field == nullptr || utf8 == nullptr) return JNI_FALSE;
    const jsize size = env->GetArrayLength(utf8);
    std::string text(static_cast<size_t>(size), '\0');
    env->GetByteArrayRegion(utf8, 0, size, reinterpret_cast<jbyte*>(text.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return JNI_FALSE;
    }
    while (!field->string().empty()) field->deleteBackward();
    field->insertText(text);
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL
Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeItemDownloadRunning(JNIEnv* /*env*/,
                                                                           jclass /*cls*/) {
    return itemDownloadRunning() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL
Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeTickCount(JNIEnv* /*env*/, jclass /*cls*/) {
    return gameTickCount();
}

}  // extern "C"
