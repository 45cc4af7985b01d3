// Every native by its Java name and the getter that reads back what it stored; shared by
// the fake-JNI tests and the real-JVM probe.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "bridge/bridge_values.h"

using TextGetter = std::function<std::string()>;
using IntGetter = std::function<int()>;

// Maps the Java name of a native to the getter for the value it stores, texts here and integers in
// the map below, so a test can call a native by name and look up the result. The entries are
// getters rather than takes, so reading does not clear an answer. A name must appear once:
// std::map silently keeps the first of two equal keys.
inline const std::map<std::string, TextGetter> kTextNatives = {
    {"nativeSetDeviceId", getDeviceID},
    {"nativeSetMacAddress", getMacAddress},
    {"nativeSetLang", getLanguage},
    {"nativeSetFriendData", getFriendData},
    {"nativeLoadData", getLoadData},
    {"nativeSetPhoneNumber", getPhoneNumber},
    {"nativeQvmServerUrl", getQvmServerUrl},
    {"nativeQvmId", getQvmId},
    {"nativeQvmCode", getQvmCode},
    {"nativeQvmNickname", getQvmNickname},
    {"nativeQvmProfileImg", getQvmProfileImg},
    {"nativeQvmStatus", getQvmStatus},
    {"nativeQvmIsAgreement", getQvmIsAgreement},
    {"nativeQvmIsAddress", getQvmIsAddress},
    {"nativeRouletteValance", getRouletteValance},
    {"nativeSetSyncSocialData", getSyncSocialData},
    {"nativeSetSocialActionResult", getSocialActionResult},
    {"nativeSetSyncFriendList", getSyncFriendList},
    {"nativeSetLoadSocialData", getLoadSocialData},
    {"nativeQvmUploadedProfileImgUrl", getQvmUploadedProfileImgUrl},
    {"nativeSetNewVersion", getNewVersion},
    {"nativeSetCurVersion", getCurVersion},
    {"nativeSetServerUrl", getServerUrl},
    {"nativeSetTopazData", getPaymentTopaz},
    {"nativeSetUpdateVersion", getUpdateVersion},
    {"nativeSetUpdateList", getUpdateList},
    {"nativeSetUnzipResult", getUnzipResult},
    {"nativeSetStoreInfo", getStoreInfo},
};
// With the 28 texts above, these six make the 34 natives that the load hook test expects to be
// registered, so a new native needs a row here and a new count there.
inline const std::map<std::string, IntGetter> kIntNatives = {
    {"nativeSetCash", getCash},
    {"nativeSetCashBonus", getCashBonus},
    {"nativeSetCoinBonus", getCoinBonus},
    {"nativeSetItemBonus", getItemBonus},
    {"nativeSetInviteResult", getInviteResult},
    {"nativeSetNoticeNum", getNoticeNum},
};
