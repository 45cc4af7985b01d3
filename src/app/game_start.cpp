// The last step of the start-up: the loaded game is put on screen and its tick begins.
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

constexpr float kMainTickSeconds = 0.5f;
// Java's count for an event running; any count above 0 shows the notice button.
constexpr int kEventNotice = 2;
// The built-in friend heads the list and is not counted.
constexpr size_t kFriendListForAchievement = 6;

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

}  // namespace

void Game::startGame() {
    if (tutorialStep == 0) {
        java_showGcmApproval();
        java_showEvent();
        noticeNum = getNoticeNum();
    }
    if (noticeNum == kEventNotice && noticeBadge) {
        noticeBadge->setTexture(engine::TextureCache::shared().addImage(
            smallScreenPicture("image/ui/cafe/menu_event.png", screenWidth)));
    }

    for (engine::Node* node :
         {static_cast<engine::Node*>(mapLayer), static_cast<engine::Node*>(topMoneyLayer),
          static_cast<engine::Node*>(topLevelLayer), static_cast<engine::Node*>(questButton)})
        show(node);
    show(noticeButton, noticeNum > 0);
    for (engine::Node* node : {friendListButton, menuToggleButton, lottoButton, contestButton})
        show(node);
    if (tutorialStep > 0) show(tutorialView);

    if (phoneNumberField) {
        phoneNumberField->removeFromParent(true);
        phoneNumberField = nullptr;
    }
    if (memberLoginView) {
        memberLoginView->removeAllChildren(true);
        memberLoginView->removeFromParent(true);
        memberLoginView = nullptr;
    }
    if (loadingView) {
        loadingView->removeAllChildren(true);
        loadingView->removeFromParent(true);
        loadingView = nullptr;
    }
    // Everything below hung on the loading screen and went with it.
    loadingBarFrame = nullptr;
    loadingBar = nullptr;
    loadingLabel = nullptr;
    memberStartView = nullptr;
    memberStartButton = nullptr;
    memberAgreementView = nullptr;
    memberAgreeButton = nullptr;
    memberFieldButton = nullptr;
    memberGuestButton = nullptr;
    memberLoginButton = nullptr;
    memberLoginCompleteView = nullptr;
    memberPicture = nullptr;
    memberWelcomeLabel = nullptr;

    setExp();
    calculateTime();
    schedule(&Game::mainTimer, kMainTickSeconds);

    if (newsList && !newsList->empty()) socialNews();
    if (friends && friends->count() >= kFriendListForAchievement)
        achieveCheck("friend", static_cast<int>(friends->count()) - 1);
}
