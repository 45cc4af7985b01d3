// Each native stores its argument in its bridge value and does nothing else.
#include "bridge/natives.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bridge/bridge_cells.h"
#include "bridge/bridge_log.h"
#include "bridge/jni_names.h"
#include "bridge/jni_support.h"

namespace {

// Java's modified UTF-8, byte for byte. A null String stores "".
template <BridgeText* value>
void JNICALL storeText(JNIEnv* env, jobject /*receiver*/, jstring text) {
    // Out of memory keeps the old value: Java throws once we return.
    if (std::optional<std::string> copy = copyJavaString(env, text)) value->set(std::move(*copy));
}

// JNI passes a native no user data, so the target cell is a template argument and each cell gets a
// function of its own.
template <BridgeInt* value>
void JNICALL storeInt(JNIEnv* /*env*/, jobject /*receiver*/, jint number) {
    value->set(number);
}

// The type of the cell given as template argument chooses between this overload and the int one,
// and with it the signature that Java must declare. The casts are there because JNINativeMethod
// may have plain char* fields.
template <BridgeText* value>
JNINativeMethod nativeOf(const char* name) {
    return {const_cast<char*>(name), const_cast<char*>(kTextSignature),
            reinterpret_cast<void*>(&storeText<value>)};
}

template <BridgeInt* value>
JNINativeMethod nativeOf(const char* name) {
    return {const_cast<char*>(name), const_cast<char*>(kIntSignature),
            reinterpret_cast<void*>(&storeInt<value>)};
}

// Exactly one of the two pointers is set, and which one tells the kind of value the native takes.
struct PostedValue {
    std::string_view native;
    BridgeText* text;
    BridgeInt* number;
};

constexpr PostedValue posted(std::string_view native, BridgeText* text) {
    return {native, text, nullptr};
}
constexpr PostedValue posted(std::string_view native, BridgeInt* number) {
    return {native, nullptr, number};
}

// The same list also builds the table for Java in registerNatives, so a native added to it shows
// up in both places. The kind is not used here: the cell's type picks the posted overload.
#define TL_BRIDGE_POSTED(kind, cell, native) posted(native, &bridge##cell),
constexpr PostedValue kPostedValues[] = {TL_BRIDGE_POSTED_VALUES(TL_BRIDGE_POSTED)};
#undef TL_BRIDGE_POSTED

const PostedValue* postedValue(std::string_view native) {
    for (const PostedValue& value : kPostedValues)
        if (value.native == native) return &value;
    return nullptr;
}

}  // namespace

bool registerNatives(JNIEnv* env) {
#define TL_BRIDGE_NATIVE(kind, cell, native) nativeOf<&bridge##cell>(native),
    const JNINativeMethod natives[] = {TL_BRIDGE_POSTED_VALUES(TL_BRIDGE_NATIVE)};
#undef TL_BRIDGE_NATIVE
    // Adding or removing a native stops the build until this count is changed too; the Java class
    // has to declare the same set.
    static_assert(std::size(natives) == 34);

    jclass activity = env->FindClass(kActivityClass);
    // Cleared before the null check, so that the failure path does not return with an exception
    // pending.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (activity == nullptr) {
        bridgeLog(std::string("natives not registered: no class ") + kActivityClass);
        return false;
    }
    jint result = env->RegisterNatives(activity, natives, std::size(natives));
    // Java names the native it could not bind in the exception; the log says enough
    if (env->ExceptionCheck()) env->ExceptionClear();
    // The result was saved above, so the reference can go before the success and failure paths
    // part.
    env->DeleteLocalRef(activity);
    if (result < 0) {
        bridgeLog(std::string("natives not registered: ") + kActivityClass + " refused the table");
        return false;
    }
    return true;
}

// A text for an int native stores nothing: its entry is found, but the text pointer is null.
bool postNative(std::string_view native, std::string text) {
    const PostedValue* value = postedValue(native);
    if (!value || !value->text) return false;
    value->text->set(std::move(text));
    return true;
}

bool postNative(std::string_view native, int number) {
    const PostedValue* value = postedValue(native);
    if (!value || !value->number) return false;
    value->number->set(number);
    return true;
}
