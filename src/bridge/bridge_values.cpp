// The bridge values and their accessors.
#include "bridge/bridge_values.h"

#include "bridge/bridge_cells.h"

// Defines the process-wide cells that Java's posts and the game share, and wraps them in plain
// functions. The cells come from the two lists in bridge_cells.h, so a new row there is defined
// and reset here without an edit, but its accessors are written by hand. A get copies the value
// and leaves it, a set replaces it, and a take returns it and leaves 0 or "" behind. Each cell
// synchronises itself, so nothing here makes two cells change together.
#define TL_BRIDGE_DEFINE(kind, cell, ...) Bridge##kind bridge##cell;
// The row X(Int, Cash, "nativeSetCash") becomes "BridgeInt bridgeCash;". The trailing "..."
// swallows the native's name and lets the same macro serve the kept rows, which have none.
TL_BRIDGE_POSTED_VALUES(TL_BRIDGE_DEFINE)
TL_BRIDGE_KEPT_VALUES(TL_BRIDGE_DEFINE)
#undef TL_BRIDGE_DEFINE

std::string getDeviceID() {
    return bridgeDeviceId.get();
}
std::string getMacAddress() {
    return bridgeMacAddress.get();
}
std::string getLanguage() {
    return bridgeLang.get();
}
std::string getLoadData() {
    return bridgeLoadData.get();
}
// getLoadData returns the same text on every poll until this empties the cell or Java posts again.
void clearLoadData() {
    bridgeLoadData.set("");
}
std::string getPhoneNumber() {
    return bridgePhoneNumber.get();
}
std::string getQvmId() {
    return bridgeQvmId.get();
}
std::string getQvmNickname() {
    return bridgeQvmNickname.get();
}
std::string getQvmIsAgreement() {
    return bridgeQvmIsAgreement.get();
}
std::string getQvmIsAddress() {
    return bridgeQvmIsAddress.get();
}
std::string getNewVersion() {
    return bridgeNewVersion.get();
}
std::string getCurVersion() {
    return bridgeCurVersion.get();
}
std::string getServerUrl() {
    return bridgeServerUrl.get();
}
// 0 until Java posts a number, so a posted 0 looks the same as no post.
int getNoticeNum() {
    return bridgeNoticeNum.get();
}
std::string getPaymentTopaz() {
    return bridgeTopazData.get();
}
std::string getUpdateVersion() {
    return bridgeUpdateVersion.get();
}
std::string getUpdateList() {
    return bridgeUpdateList.get();
}
std::string getStoreInfo() {
    return bridgeStoreInfo.get();
}

std::string getQvmProfileImg() {
    return bridgeQvmProfileImg.get();
}
// Writes the very cell Java posts into, so whichever write comes last is what the getter returns.
void setQvmProfileImg(const std::string& address) {
    bridgeQvmProfileImg.set(address);
}
std::string getQvmStatus() {
    return bridgeQvmStatus.get();
}
void setQvmStatus(const std::string& status) {
    bridgeQvmStatus.set(status);
}

int getCash() {
    return bridgeCash.get();
}
// Replaces the amount and does not add to it: 30 and then 50 set before a poll leave 50.
void setCash(int amount) {
    bridgeCash.set(amount);
}
// After a post of 100 the first call returns 100 and the next 0, so one answer is acted on once. A
// getCash followed by setCash(0) would lose a post landing between the two.
int takeCash() {
    return bridgeCash.take();
}
int getCashBonus() {
    return bridgeCashBonus.get();
}
void setCashBonus(int topaz) {
    bridgeCashBonus.set(topaz);
}
int takeCashBonus() {
    return bridgeCashBonus.take();
}
int getCoinBonus() {
    return bridgeCoinBonus.get();
}
void setCoinBonus(int coins) {
    bridgeCoinBonus.set(coins);
}
int takeCoinBonus() {
    return bridgeCoinBonus.take();
}
int getItemBonus() {
    return bridgeItemBonus.get();
}
// An id of 0 reads as no answer, so it cannot stand for an item.
void setItemBonus(int itemId) {
    bridgeItemBonus.set(itemId);
}
int takeItemBonus() {
    return bridgeItemBonus.take();
}
int getInviteResult() {
    return bridgeInviteResult.get();
}
void setInviteResult(int result) {
    bridgeInviteResult.set(result);
}
int takeInviteResult() {
    return bridgeInviteResult.take();
}

// The copy is made under the cell's lock and belongs to the caller, so a later post does not
// change it.
std::string getFriendData() {
    return bridgeFriendData.get();
}
void setFriendData(const std::string& text) {
    bridgeFriendData.set(text);
}
// Swaps the text out under the lock, so a post lands either wholly before the take and is
// returned, or wholly after it and waits for the next one.
std::string takeFriendData() {
    return bridgeFriendData.take();
}
std::string getRouletteValance() {
    return bridgeRouletteValance.get();
}
void setRouletteValance(const std::string& text) {
    bridgeRouletteValance.set(text);
}
std::string takeRouletteValance() {
    return bridgeRouletteValance.take();
}
std::string getSyncSocialData() {
    return bridgeSyncSocialData.get();
}
void setSyncSocialData(const std::string& text) {
    bridgeSyncSocialData.set(text);
}
std::string takeSyncSocialData() {
    return bridgeSyncSocialData.take();
}
std::string getSocialActionResult() {
    return bridgeSocialActionResult.get();
}
void setSocialActionResult(const std::string& text) {
    bridgeSocialActionResult.set(text);
}
std::string takeSocialActionResult() {
    return bridgeSocialActionResult.take();
}
std::string getSyncFriendList() {
    return bridgeSyncFriendList.get();
}
void setSyncFriendList(const std::string& text) {
    bridgeSyncFriendList.set(text);
}
std::string takeSyncFriendList() {
    return bridgeSyncFriendList.take();
}
std::string getLoadSocialData() {
    return bridgeLoadSocialData.get();
}
void setLoadSocialData(const std::string& text) {
    bridgeLoadSocialData.set(text);
}
std::string takeLoadSocialData() {
    return bridgeLoadSocialData.take();
}
std::string getQvmUploadedProfileImgUrl() {
    return bridgeQvmUploadedProfileImgUrl.get();
}
void setQvmUploadedProfileImgUrl(const std::string& text) {
    bridgeQvmUploadedProfileImgUrl.set(text);
}
std::string takeQvmUploadedProfileImgUrl() {
    return bridgeQvmUploadedProfileImgUrl.take();
}

std::string getQvmServerUrl() {
    return bridgeQvmServerUrl.get();
}
std::string getQvmCode() {
    return bridgeQvmCode.get();
}
std::string getUnzipResult() {
    return bridgeUnzipResult.get();
}

// Clears the cells one after another, not as one step: a value posted during the run stays if its
// cell was already cleared.
void resetBridgeValues() {
// The empty braces fit both kinds of cell, giving "" for a text and 0 for an integer.
#define TL_BRIDGE_RESET(kind, cell, ...) bridge##cell.set({});
    TL_BRIDGE_POSTED_VALUES(TL_BRIDGE_RESET)
    TL_BRIDGE_KEPT_VALUES(TL_BRIDGE_RESET)
#undef TL_BRIDGE_RESET
}
