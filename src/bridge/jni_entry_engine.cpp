// The engine's own Java entry points, found by name on its Java renderer class; they are
// not part of the activity's registered table.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "app/renderer.h"
#include "bridge/bridge_log.h"
#include "bridge/jni_support.h"

namespace {

// Ids and coordinates come as three parallel arrays; anything that does not line up is
// dropped whole rather than guessed at.
bool readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
                 std::vector<TouchInput>& touches) {
    if (ids == nullptr || xs == nullptr || ys == nullptr) return false;
    jsize count = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return false;
    touches.clear();
    if (count == 0) return true;
    std::vector<jint> idValues(count);
    std::vector<jfloat> xValues(count);
    std::vector<jfloat> yValues(count);
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return false;
    }
    touches.resize(count);
    for (jsize i = 0; i < count; ++i) {
        touches[i] = TouchInput{idValues[i], {xValues[i], yValues[i]}};
    }
    return true;
}

void touches(JNIEnv* env, TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<TouchInput> points;
    if (!readTouches(env, ids, xs, ys, points)) {
        bridgeLogOnce("touches", "touch event dropped: ids and points do not match");
        return;
    }
    rendererTouches(phase, points);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeSurfaceCreated(
    JNIEnv* /*env*/, jclass /*cls*/, jint width, jint height) {
    rendererNativeInit(width, height);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeFrame(JNIEnv* /*env*/,
                                                                                    jclass /*cls*/,
                                                                                    jfloat dt) {
    rendererFrame(dt);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeTouchesBegan(
    JNIEnv* env, jclass /*cls*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeTouchesMoved(
    JNIEnv* env, jclass /*cls*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeTouchesEnded(
    JNIEnv* env, jclass /*cls*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Ended, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeTouchesCancelled(
    JNIEnv* env, jclass /*cls*/, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Cancelled, ids, xs, ys);
}

// Saves the running scene as a PNG; the host calls it between frames, on the thread
// that draws them.
JNIEXPORT jboolean JNICALL Java_com_quorvex_tamberlodge_engine_EngineBridge_nativeSnapshot(
    JNIEnv* env, jclass /*cls*/, jstring pngPath) {
    if (pngPath == nullptr) return JNI_FALSE;
    std::optional<std::string> path = copyJavaString(env, pngPath);
    if (!path) return JNI_FALSE;  // out of memory; Java has the exception
    return rendererSnapshot(*path) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
