// The bridge's process-wide values. Only the natives, the requests and the accessors in
// bridge_values.h and java_requests.h touch them; game code goes through the accessors.
#pragma once

#include "bridge/bridge_cell.h"

// Posted by Java through the natives.
extern BridgeText bridgeDeviceId;
extern BridgeText bridgeMacAddress;
extern BridgeText bridgeLang;
extern BridgeInt bridgeCash;
extern BridgeInt bridgeCashBonus;
extern BridgeInt bridgeCoinBonus;
extern BridgeInt bridgeItemBonus;
extern BridgeText bridgeFriendData;
extern BridgeText bridgeLoadData;
extern BridgeText bridgePhoneNumber;
extern BridgeText bridgeQvmServerUrl;
extern BridgeText bridgeQvmId;
extern BridgeText bridgeQvmCode;
extern BridgeText bridgeQvmNickname;
extern BridgeText bridgeQvmProfileImg;
extern BridgeText bridgeQvmStatus;
extern BridgeText bridgeQvmIsAgreement;
extern BridgeText bridgeQvmIsAddress;
extern BridgeText bridgeRouletteValance;
extern BridgeText bridgeSyncSocialData;
extern BridgeInt bridgeInviteResult;
extern BridgeText bridgeSocialActionResult;
extern BridgeText bridgeSyncFriendList;
extern BridgeText bridgeLoadSocialData;
extern BridgeText bridgeQvmUploadedProfileImgUrl;
extern BridgeText bridgeNewVersion;
extern BridgeText bridgeCurVersion;
extern BridgeText bridgeServerUrl;
extern BridgeInt bridgeNoticeNum;
extern BridgeText bridgeTopazData;
extern BridgeText bridgeUpdateVersion;
extern BridgeText bridgeUpdateList;
extern BridgeText bridgeUnzipResult;
extern BridgeText bridgeStoreInfo;

// Kept by the game only to send them with a request.
extern BridgeText bridgeData;
extern BridgeText bridgeCafeName;
extern BridgeText bridgeLoginString;
extern BridgeInt bridgeCookTime;
extern BridgeInt bridgeHeartTime;
extern BridgeInt bridgeContestTime;
extern BridgeInt bridgeLoginSession;
extern BridgeInt bridgeFriendId;
