// What Java has told the game: device facts, versions, the save, social and purchase answers.
// Java posts these at any time from its own threads; the game polls them on the main thread.
#pragma once

#include <string>

// Posted once and read as often as needed.
std::string getDeviceID();
std::string getMacAddress();
std::string getLanguage();
std::string getLoadData();
// Drops an answer the game refused, so that the next poll waits for Java's new one.
void clearLoadData();
std::string getPhoneNumber();
std::string getQvmId();
std::string getQvmNickname();
std::string getQvmIsAgreement();
std::string getQvmIsAddress();
std::string getNewVersion();
std::string getCurVersion();
std::string getServerUrl();
int getNoticeNum();
std::string getPaymentTopaz();
std::string getUpdateVersion();
std::string getUpdateList();
std::string getStoreInfo();

// Written back by the game as well.
std::string getQvmProfileImg();
void setQvmProfileImg(const std::string& address);
std::string getQvmStatus();
void setQvmStatus(const std::string& status);

// Answers to one event each: 0 or "" means no answer yet. A consumer that resets the value
// after acting on it should use take…(), which reads and resets in one step, so an answer
// Java posts in between is kept for the next poll instead of being wiped.
int getCash();
void setCash(int amount);
int takeCash();
int getCashBonus();
void setCashBonus(int topaz);
int takeCashBonus();
int getCoinBonus();
void setCoinBonus(int coins);
int takeCoinBonus();
int getItemBonus();
void setItemBonus(int itemId);
int takeItemBonus();
int getInviteResult();
void setInviteResult(int result);
int takeInviteResult();

std::string getFriendData();
void setFriendData(const std::string& text);
std::string takeFriendData();
std::string getRouletteValance();
void setRouletteValance(const std::string& text);
std::string takeRouletteValance();
std::string getSyncSocialData();
void setSyncSocialData(const std::string& text);
std::string takeSyncSocialData();
std::string getSocialActionResult();
void setSocialActionResult(const std::string& text);
std::string takeSocialActionResult();
std::string getSyncFriendList();
void setSyncFriendList(const std::string& text);
std::string takeSyncFriendList();
std::string getLoadSocialData();
void setLoadSocialData(const std::string& text);
std::string takeLoadSocialData();
std::string getQvmUploadedProfileImgUrl();
void setQvmUploadedProfileImgUrl(const std::string& text);
std::string takeQvmUploadedProfileImgUrl();

// No game code reads these three; Java posts them all the same, and the host checks them.
std::string getQvmServerUrl();
std::string getQvmCode();
std::string getUnzipResult();

// Back to the state at library load: every text "" and every integer 0, including the
// values kept for requests. For tests, which share one process-wide bridge.
void resetBridgeValues();
