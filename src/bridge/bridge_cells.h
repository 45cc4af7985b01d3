// The bridge's process-wide values, listed once. Only the natives, the requests and the
// accessors in bridge_values.h and java_requests.h touch them; game code goes through the
// accessors, and tests post Java's answers by native name (natives.h).
#pragma once

#include "bridge/bridge_cell.h"

// The values Java posts, each with the native that stores into it, in the order the natives
// are registered: X(kind, cell, native), kind Text or Int, the cell named bridge<cell>.
#define TL_BRIDGE_POSTED_VALUES(X)                                      \
    X(Text, DeviceId, "nativeSetDeviceId")                              \
    X(Text, MacAddress, "nativeSetMacAddress")                          \
    X(Text, Lang, "nativeSetLang")                                      \
    X(Int, Cash, "nativeSetCash")                                       \
    X(Int, CashBonus, "nativeSetCashBonus")                             \
    X(Int, CoinBonus, "nativeSetCoinBonus")                             \
    X(Int, ItemBonus, "nativeSetItemBonus")                             \
    X(Text, FriendData, "nativeSetFriendData")                          \
    X(Text, LoadData, "nativeLoadData")                                 \
    X(Text, PhoneNumber, "nativeSetPhoneNumber")                        \
    X(Text, QvmServerUrl, "nativeQvmServerUrl")                         \
    X(Text, QvmId, "nativeQvmId")                                       \
    X(Text, QvmCode, "nativeQvmCode")                                   \
    X(Text, QvmNickname, "nativeQvmNickname")                           \
    X(Text, QvmProfileImg, "nativeQvmProfileImg")                       \
    X(Text, QvmStatus, "nativeQvmStatus")                               \
    X(Text, QvmIsAgreement, "nativeQvmIsAgreement")                     \
    X(Text, QvmIsAddress, "nativeQvmIsAddress")                         \
    X(Text, RouletteValance, "nativeRouletteValance")                   \
    X(Text, SyncSocialData, "nativeSetSyncSocialData")                  \
    X(Int, InviteResult, "nativeSetInviteResult")                       \
    X(Text, SocialActionResult, "nativeSetSocialActionResult")          \
    X(Text, SyncFriendList, "nativeSetSyncFriendList")                  \
    X(Text, LoadSocialData, "nativeSetLoadSocialData")                  \
    X(Text, QvmUploadedProfileImgUrl, "nativeQvmUploadedProfileImgUrl") \
    X(Text, NewVersion, "nativeSetNewVersion")                          \
    X(Text, CurVersion, "nativeSetCurVersion")                          \
    X(Text, ServerUrl, "nativeSetServerUrl")                            \
    X(Int, NoticeNum, "nativeSetNoticeNum")                             \
    X(Text, TopazData, "nativeSetTopazData")                            \
    X(Text, UpdateVersion, "nativeSetUpdateVersion")                    \
    X(Text, UpdateList, "nativeSetUpdateList")                          \
    X(Text, UnzipResult, "nativeSetUnzipResult")                        \
    X(Text, StoreInfo, "nativeSetStoreInfo")

// Kept by the game only to send them with a request: X(kind, cell).
#define TL_BRIDGE_KEPT_VALUES(X) \
    X(Text, Data)                \
    X(Text, CafeName)            \
    X(Text, LoginString)         \
    X(Int, CookTime)             \
    X(Int, HeartTime)            \
    X(Int, ContestTime)          \
    X(Int, LoginSession)         \
    X(Int, FriendId)

#define TL_BRIDGE_DECLARE(kind, cell, ...) extern Bridge##kind bridge##cell;
TL_BRIDGE_POSTED_VALUES(TL_BRIDGE_DECLARE)
TL_BRIDGE_KEPT_VALUES(TL_BRIDGE_DECLARE)
#undef TL_BRIDGE_DECLARE
