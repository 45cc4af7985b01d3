// The requests to Java and the bridge functions that store a value before sending it.
#include "bridge/java_requests.h"

#include <algorithm>

#include "bridge/bridge_cells.h"
#include "bridge/bridge_log.h"
#include "bridge/java_channel.h"

namespace {

// Turns game calls into named Java requests, each with one int or one text, and passes them to
// whatever javaChannel() returns at that moment. The java_ functions send a fixed value, their
// argument or the current content of a bridge cell. The functions after them are thin wrappers,
// and those that take a value to keep write the cell first, because the java_ function they then
// call reads it from there. The two that build "::" separated texts check the length before
// anything is stored or sent.
void sendInt(const char* method, int argument) {
    javaChannel().callInt(method, argument);
}

void sendText(const char* method, const std::string& argument) {
    javaChannel().callText(method, argument);
}

}  // namespace

void java_doDataErrorAlert() {
    sendInt("doDataErrorAlert", 1);
}
void java_doPayment(int amount) {
    sendInt("doPayment", amount);
}
void java_setIsPresent(int flag) {
    sendInt("setIsPresent", flag);
}
// Sends its argument directly and leaves bridgeFriendId alone; visitFriend is what writes that
// cell.
void java_setFriendId(int friendId) {
    sendInt("setFriendId", friendId);
}
// Reads the cell at the time of the call, so calling this alone sends the last stored value again.
void java_setCookTime() {
    sendInt("setCookTime", bridgeCookTime.get());
}
void java_setHeartTime() {
    sendInt("setHeartTime", bridgeHeartTime.get());
}
void java_setContestTime() {
    sendInt("setContestTime", bridgeContestTime.get());
}
void java_setLoginSession() {
    sendInt("setLoginSession", bridgeLoginSession.get());
}
void java_setData() {
    sendText("setData", bridgeData.get());
}
void java_syncData() {
    sendText("syncData", bridgeData.get());
}
void java_setCafeName() {
    sendText("setCafeName", bridgeCafeName.get());
}
void java_loadData() {
    sendText("loadData", "start");
}
void java_visitFriend() {
    sendInt("visitFriend", bridgeFriendId.get());
}
void java_syncFriendList() {
    sendText("syncFriendList", "syncFriendList");
}
void java_loadSocialData() {
    sendText("loadSocialData", "loadSocialData");
}
void java_socialAction(const std::string& text) {
    sendText("social_action", text);
}
void java_inviteFriend(int friendId) {
    sendInt("inviteFriend", friendId);
}
void java_cashHistory(const std::string& record) {
    sendText("cashHistory", record);
}
void java_showWebView(const std::string& page) {
    sendText("showWebView", page);
}
void java_showEvent() {
    sendInt("showEvent", 1);
}
void java_showGcmApproval() {
    sendInt("showGcmApproval", 0);
}
void java_showUpdatePage(const std::string& page) {
    sendText("showUpdatePage", page);
}
void java_playActivity(int on) {
    sendInt("playActivity", on);
}
void java_setAdMobVisible(const std::string& text) {
    sendText("setAdMobVisible", text);
}
void java_showAgreement(int show) {
    sendInt("showAgreement", show);
}
void java_qvmLogin() {
    sendText("qvmLogin", bridgeLoginString.get());
}
void java_doQVMPhoneNumberErrorAlert(const std::string& code) {
    sendText("doQVMPhoneNumberErrorAlert", code);
}
void java_qvmSetAgreement(const std::string& flag) {
    sendText("qvmSetAgreement", flag);
}
void java_qvmUpdateAddress(const std::string& flag) {
    sendText("qvmUpdateAddress", flag);
}
void java_showImagePicker(const std::string& flag) {
    sendText("showImagePicker", flag);
}

// The order matters here and in the setters below: sending before storing would give Java the
// previous value.
void setData(const std::string& text) {
    bridgeData.set(text);
    java_setData();
}
// Takes no text of its own: it sends what bridgeData holds now, so new data has to go through
// setData first.
void gameSyncData() {
    java_syncData();
}
void setCafeName(const std::string& name) {
    bridgeCafeName.set(name);
    java_setCafeName();
}
void setLoginSession(int session) {
    bridgeLoginSession.set(session);
    java_setLoginSession();
}
void setCookTime(int seconds) {
    bridgeCookTime.set(seconds);
    java_setCookTime();
}
void setHeartTime(int seconds) {
    bridgeHeartTime.set(seconds);
    java_setHeartTime();
}
void setContestTime(int seconds) {
    bridgeContestTime.set(seconds);
    java_setContestTime();
}
// The id travels through the cell, so it is still stored there after the request has gone.
void visitFriend(int friendId) {
    bridgeFriendId.set(friendId);
    java_visitFriend();
}
void startLoadData() {
    java_loadData();
}
void syncFriendList() {
    java_syncFriendList();
}
void loadSocialData() {
    java_loadSocialData();
}
void addFriendShowWebView() {
    java_showWebView("friend");
}
void showWebView() {
    java_showWebView("home");
}
void doQVMPhoneNumberErrorAlert(const std::string& code) {
    java_doQVMPhoneNumberErrorAlert(code);
}
void qvmSetAgreement() {
    java_qvmSetAgreement("1");
}
void updateQVMAddress() {
    java_qvmUpdateAddress("1");
}
void showImagePicker() {
    java_showImagePicker("1");
}

bool social_action(int friendId, int serial, int kind, int itemId, int step,
                   const std::string& text) {
    // Works on a copy, since text is const. Only the name is filtered; the other fields are
    // numbers and cannot hold a ':'.
    std::string name = text;
    name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
    // With 12, 3, 1, 40, 2 and the text "A:B" this gives "12::3::1::40::2::AB": 7 digits, 10
    // separator characters and 2 of the name, 19 bytes in all.
    std::string request = std::to_string(friendId) + "::" + std::to_string(serial) +
                          "::" + std::to_string(kind) + "::" + std::to_string(itemId) +
                          "::" + std::to_string(step) + "::" + name;
    // The limit itself still passes: 151 bytes are sent, 152 are not. size() counts bytes, so a
    // name in a multi-byte script reaches the limit with fewer characters.
    if (request.size() > kSocialActionLimit) {
        bridgeLog("social action request not sent: " + std::to_string(request.size()) +
                  " bytes, the limit is " + std::to_string(kSocialActionLimit));
        return false;
    }
    java_socialAction(request);
    // True means the request was handed to the channel. It does not tell whether Java ran the
    // method, as the channel's calls return nothing.
    return true;
}

bool qvmLogin(const std::string& kind, const std::string& value) {
    std::string request = kind + "::" + value;
    // The two separator characters count too: a kind of 2 bytes leaves room for a value of 47, as
    // 2 + 2 + 47 = 51.
    if (request.size() > kLoginRequestLimit) {
        bridgeLog("login request not sent: " + std::to_string(request.size()) +
                  " bytes, the limit is " + std::to_string(kLoginRequestLimit));
        return false;
    }
    // Stored only after the length check, so a refused login leaves the earlier request in the
    // cell. java_qvmLogin reads the cell, so this has to come before it.
    bridgeLoginString.set(request);
    java_qvmLogin();
    return true;
}
