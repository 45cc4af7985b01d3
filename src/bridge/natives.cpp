// Each native stores its argument in its bridge value and does nothing else.
#include "bridge/natives.h"

#include <iterator>
#include <optional>
#include <string>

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

template <BridgeInt* value>
void JNICALL storeInt(JNIEnv* /*env*/, jobject /*receiver*/, jint number) {
    value->set(number);
}

template <BridgeText* value>
JNINativeMethod text(const char* name) {
    return {const_cast<char*>(name), const_cast<char*>(kTextSignature),
            reinterpret_cast<void*>(&storeText<value>)};
}

template <BridgeInt* value>
JNINativeMethod number(const char* name) {
    return {const_cast<char*>(name), const_cast<char*>(kIntSignature),
            reinterpret_cast<void*>(&storeInt<value>)};
}

}  // namespace

bool registerNatives(JNIEnv* env) {
    const JNINativeMethod natives[] = {
        text<&bridgeDeviceId>("nativeSetDeviceId"),
        text<&bridgeMacAddress>("nativeSetMacAddress"),
        text<&bridgeLang>("nativeSetLang"),
        number<&bridgeCash>("nativeSetCash"),
        number<&bridgeCashBonus>("nativeSetCashBonus"),
        number<&bridgeCoinBonus>("nativeSetCoinBonus"),
        number<&bridgeItemBonus>("nativeSetItemBonus"),
        text<&bridgeFriendData>("nativeSetFriendData"),
        text<&bridgeLoadData>("nativeLoadData"),
        text<&bridgePhoneNumber>("nativeSetPhoneNumber"),
        text<&bridgeQvmServerUrl>("nativeQvmServerUrl"),
        text<&bridgeQvmId>("nativeQvmId"),
        text<&bridgeQvmCode>("nativeQvmCode"),
        text<&bridgeQvmNickname>("nativeQvmNickname"),
        text<&bridgeQvmProfileImg>("nativeQvmProfileImg"),
        text<&bridgeQvmStatus>("nativeQvmStatus"),
        text<&bridgeQvmIsAgreement>("nativeQvmIsAgreement"),
        text<&bridgeQvmIsAddress>("nativeQvmIsAddress"),
        text<&bridgeRouletteValance>("nativeRouletteValance"),
        text<&bridgeSyncSocialData>("nativeSetSyncSocialData"),
        number<&bridgeInviteResult>("nativeSetInviteResult"),
        text<&bridgeSocialActionResult>("nativeSetSocialActionResult"),
        text<&bridgeSyncFriendList>("nativeSetSyncFriendList"),
        text<&bridgeLoadSocialData>("nativeSetLoadSocialData"),
        text<&bridgeQvmUploadedProfileImgUrl>("nativeQvmUploadedProfileImgUrl"),
        text<&bridgeNewVersion>("nativeSetNewVersion"),
        text<&bridgeCurVersion>("nativeSetCurVersion"),
        text<&bridgeServerUrl>("nativeSetServerUrl"),
        number<&bridgeNoticeNum>("nativeSetNoticeNum"),
        text<&bridgeTopazData>("nativeSetTopazData"),
        text<&bridgeUpdateVersion>("nativeSetUpdateVersion"),
        text<&bridgeUpdateList>("nativeSetUpdateList"),
        text<&bridgeUnzipResult>("nativeSetUnzipResult"),
        text<&bridgeStoreInfo>("nativeSetStoreInfo"),
    };
    static_assert(std::size(natives) == 34);

    jclass activity = env->FindClass(kActivityClass);
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (activity == nullptr) {
        bridgeLog(std::string("natives not registered: no class ") + kActivityClass);
        return false;
    }
    jint result = env->RegisterNatives(activity, natives, std::size(natives));
    // Java names the native it could not bind in the exception; the log says enough
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(activity);
    if (result < 0) {
        bridgeLog(std::string("natives not registered: ") + kActivityClass + " refused the table");
        return false;
    }
    return true;
}
