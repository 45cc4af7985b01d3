// The membership login: who the player is, asked of Java before the save is loaded. Three
// polls watch Java's answers; the buttons of the views lead to a login request.
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

constexpr float kPollSeconds = 1.0f;
// The game's own mark for a request Java has not answered yet.
constexpr const char* kStatusPending = "-1";
constexpr const char* kStatusGuest = "0";
constexpr const char* kStatusMember = "1";
constexpr const char* kKindGuest = "0";
constexpr const char* kKindPhone = "1";
constexpr const char* kEmptyNumberAlert = "1";
constexpr const char* kRefusedAlert = "2";

enum ButtonTag { kStartTag = 1, kAgreeTag, kFieldTag, kGuestTag, kLoginTag };

// What a player may type around the digits of a number.
constexpr const char* kNumberDecorations[] = {"-", " ", "(", ")", "+"};

void completeLogin(Game& game) {
    game.qvmSetLoginCompleteInfo();
    game.memberLoginCompleteView->setVisible(true);
    handOver(game, &Game::readyLoadData);
}

// Back on the phone-login view with Java's error, so the player can try again; a request
// sent from the agreement view has no other view behind it.
void showRefusedLogin(Game& game) {
    doQVMPhoneNumberErrorAlert(kRefusedAlert);
    game.memberLoginView->setVisible(true);
}

void sendLoginRequest(Game& game, const std::string& kind, const std::string& value) {
    game.loadingBar->setPercentage(20);
    // Marked pending before Java is asked, so an answer that comes back at once is kept.
    std::string previousStatus = game.memberStatus;
    game.memberStatus = kStatusPending;
    setQvmStatus(kStatusPending);
    if (!qvmLogin(kind, value)) {
        // Never sent, so no answer will come: the buttons must work again.
        game.memberStatus = previousStatus;
        setQvmStatus(previousStatus);
        showRefusedLogin(game);
        return;
    }
    game.schedule(&Game::qvmProcessLogin, kPollSeconds);
}

}  // namespace

void Game::qvmReadyLogin(float /*dt*/) {
    memberId = getQvmId();
    memberNickname = getQvmNickname();
    memberProfileImg = getQvmProfileImg();
    memberStatus = getQvmStatus();
    memberIsAgreement = getQvmIsAgreement();
    memberIsAddress = getQvmIsAddress();
    // Java posts the id and the status separately; decide only once both are there.
    if (memberId.empty() || memberStatus.empty()) return;
    unschedule(&Game::qvmReadyLogin);

    if (memberStatus == kStatusMember) {
        if (memberIsAddress == "1") {
            completeLogin(*this);
        } else {
            schedule(&Game::qvmUpdateAddress, kPollSeconds);
            updateQVMAddress();
        }
    } else if (memberStatus == kStatusGuest) {
        if (memberIsAgreement == "1") {
            memberLoginView->setVisible(true);
        } else {
            memberStartView->setVisible(true);
        }
        loadingBar->setPercentage(100);
    } else {
        // An unknown status ends the start-up here.
        loadingBar->setPercentage(100);
    }
}

void Game::qvmUpdateAddress(float /*dt*/) {
    memberIsAddress = getQvmIsAddress();
    if (memberIsAddress != "1") return;
    unschedule(&Game::qvmUpdateAddress);
    completeLogin(*this);
}

void Game::qvmProcessLogin(float /*dt*/) {
    memberId = getQvmId();
    memberNickname = getQvmNickname();
    memberProfileImg = getQvmProfileImg();
    memberStatus = getQvmStatus();
    if (memberStatus == kStatusPending) return;
    unschedule(&Game::qvmProcessLogin);

    if (memberStatus == kStatusGuest || memberStatus == kStatusMember) {
        memberLoginView->setVisible(false);
        completeLogin(*this);
    } else {
        showRefusedLogin(*this);
    }
}

void Game::qvmSetLoginCompleteInfo() {
    if (!memberProfileImg.empty()) {
        GameStatus::sharedObject()->util->qvmProfileImage(memberPicture, memberProfileImg,
                                                          memberId);
    }
    memberWelcomeLabel->setString(translateFormat("Welcome", {memberNickname}));
}

void Game::qvmCallback(engine::Node* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case kStartTag:
            memberStartView->setVisible(false);
            memberAgreementView->setVisible(true);
            java_showAgreement(1);
            break;
        case kAgreeTag: {
            java_showAgreement(0);
            memberAgreementView->setVisible(false);
            qvmSetAgreement();
            std::string deviceNumber = getPhoneNumber();
            if (deviceNumber != "0" && !deviceNumber.empty()) {
                sendLoginRequest(*this, kKindPhone, deviceNumber);
            } else {
                memberLoginView->setVisible(true);
            }
            break;
        }
        case kFieldTag: {
            phoneNumberField->attachKeyboard();
            // Lifted clear of the on-screen keyboard.
            int lift = isSmallScreen(screenWidth) ? 80 : 150;
            memberLoginView->setPositionInPixels(engine::Point(
                static_cast<float>(screenWidth / 2), static_cast<float>(screenHeight / 2 + lift)));
            break;
        }
        case kGuestTag:
            if (memberStatus == kStatusPending) break;
            sendLoginRequest(*this, kKindGuest, phoneNumberField->string());
            phoneNumberField->detachKeyboard();
            break;
        case kLoginTag: {
            if (memberStatus == kStatusPending) break;
            std::string number = phoneNumberField->string();
            if (number.empty()) {
                doQVMPhoneNumberErrorAlert(kEmptyNumberAlert);
                break;
            }
            for (const char* decoration : kNumberDecorations)
                qvmUtilStringReplace(number, decoration, "");
            phoneNumberField->setString(number);
            sendLoginRequest(*this, kKindPhone, phoneNumberField->string());
            phoneNumberField->detachKeyboard();
            break;
        }
        default:
            break;
    }
}
