// The game's requests to the app's Java part. Each is one void call on the activity class;
// any answer comes back later through a bridge value (bridge_values.h).
#pragma once

#include <string>

// The requests, one per Java method. Those without an argument send a fixed value or the
// bridge value named beside them.
void java_doDataErrorAlert();         // 1
void java_doPayment(int amount);      // a Topaz package amount
void java_setIsPresent(int flag);     // 1 a gift for the visited friend, 0 own
void java_setFriendId(int friendId);  // 0 for an own purchase
void java_setCookTime();              // the stored cooking delay
void java_setHeartTime();             // the stored heart delay
void java_setContestTime();           // the stored contest delay
void java_setLoginSession();          // the stored login session
void java_setData();                  // the stored shop record text
void java_syncData();                 // the same text, for a server sync
void java_setCafeName();              // the stored cafe name
void java_loadData();                 // "start"
void java_visitFriend();              // the stored friend id
void java_syncFriendList();           // "syncFriendList"
void java_loadSocialData();           // "loadSocialData"
void java_socialAction(const std::string& text);
void java_inviteFriend(int friendId);
void java_cashHistory(const std::string& record);  // see app/cash_history.h
void java_showWebView(const std::string& page);    // "friend" or "home"
void java_showEvent();                             // 1
void java_showGcmApproval();                       // 0
void java_showUpdatePage(const std::string& page);
void java_playActivity(int on);  // the busy indicator: 1 on, 0 off
void java_setAdMobVisible(const std::string& text);
void java_showAgreement(int show);
void java_qvmLogin();  // the stored login request
void java_doQVMPhoneNumberErrorAlert(const std::string& code);
void java_qvmSetAgreement(const std::string& flag);
void java_qvmUpdateAddress(const std::string& flag);
void java_showImagePicker(const std::string& flag);

// What game code calls instead of the requests above.
void setData(const std::string& text);
void gameSyncData();
void setCafeName(const std::string& name);
void setLoginSession(int session);
void setCookTime(int seconds);
void setHeartTime(int seconds);
void setContestTime(int seconds);
void visitFriend(int friendId);
void startLoadData();
void syncFriendList();
void loadSocialData();
void addFriendShowWebView();
void showWebView();
void doQVMPhoneNumberErrorAlert(const std::string& code);
void qvmSetAgreement();
void updateQVMAddress();
void showImagePicker();

// Longest texts Java's side accepts for these two requests.
inline constexpr std::size_t kSocialActionLimit = 151;
inline constexpr std::size_t kLoginRequestLimit = 51;

// Sends "friendId::serial::kind::itemId::step::text". The text is another player's shop
// name, so its ':' are dropped: it must not be able to add fields. A request over the
// limit is not sent (one log line); returns whether it was sent.
bool social_action(int friendId, int serial, int kind, int itemId, int step,
                   const std::string& text);

// Stores "kind::value" as the login request and sends it; over the limit nothing is
// stored or sent (one log line). Returns whether it was sent.
bool qvmLogin(const std::string& kind, const std::string& value);
