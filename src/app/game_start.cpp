// The last step of the start-up: the loaded game is put on screen and its tick begins.
#include <string>

#include "app/game_start.h"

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

// Seconds between calls of mainTimer, so it is due twice a second.
constexpr float kMainTickSeconds = 0.5f;
// Java's count for an event running; any count above 0 shows the notice button.
constexpr int kEventNotice = 2;
// The built-in friend heads the list and is not counted.
constexpr size_t kFriendListForAchievement = 6;

// A null node is skipped, so callers can pass a field without checking it first.
void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

}  // namespace

void putShopOnScreen(Game& game) {
    // A braced list in a range-for needs a single element type, hence the casts to the base class.
    for (engine::Node* node :
         {static_cast<engine::Node*>(game.mapLayer), static_cast<engine::Node*>(game.topMoneyLayer),
          static_cast<engine::Node*>(game.topLevelLayer),
          static_cast<engine::Node*>(game.questButton)})
        show(node);
    // This also hides the button when the count is 0, so noticeNum must be up to date before the
    // call.
    show(game.noticeButton, game.noticeNum > 0);
    for (engine::Node* node :
         {game.friendListButton, game.menuToggleButton, game.lottoButton, game.contestButton})
        show(node);
    // At step 0 the view is left as it is, not hidden.
    if (game.tutorialStep > 0) show(game.tutorialView);

    // Each pointer is cleared once its node is removed, so a repeated call skips these blocks.
    if (game.phoneNumberField) {
        game.phoneNumberField->removeFromParent(true);
        game.phoneNumberField = nullptr;
    }
    if (game.memberLoginView) {
        game.memberLoginView->removeAllChildren(true);
        game.memberLoginView->removeFromParent(true);
        game.memberLoginView = nullptr;
    }
    if (game.loadingView) {
        game.loadingView->removeAllChildren(true);
        game.loadingView->removeFromParent(true);
        game.loadingView = nullptr;
    }
    // Everything below hung on the loading screen and went with it.
    game.loadingBarFrame = nullptr;
    // The login and item update steps use several of these fields without a null check, so they
    // must be over by now. A null bar or label also makes shownLoadingBar report nothing.
    game.loadingBar = nullptr;
    game.loadingLabel = nullptr;
    game.memberStartView = nullptr;
    game.memberStartButton = nullptr;
    game.memberAgreementView = nullptr;
    game.memberAgreeButton = nullptr;
    game.memberFieldButton = nullptr;
    game.memberGuestButton = nullptr;
    game.memberLoginButton = nullptr;
    game.memberLoginCompleteView = nullptr;
    game.memberPicture = nullptr;
    game.memberWelcomeLabel = nullptr;
}

void startTicking(Game& game) {
    game.schedule(&Game::mainTimer, kMainTickSeconds);
    if (game.newsList && !game.newsList->empty()) game.socialNews();
    // The count includes the built-in friend: 6 entries pass the test and are reported as 5.
    if (game.friends && game.friends->count() >= kFriendListForAchievement)
        game.achieveCheck("friend", static_cast<int>(game.friends->count()) - 1);
}

void Game::startGame() {
    // During the tutorial Java is not asked, and noticeNum keeps its earlier value.
    if (tutorialStep == 0) {
        java_showGcmApproval();
        java_showEvent();
        noticeNum = getNoticeNum();
    }
    // Only a count of exactly 2 swaps the picture; with 1 the button shows with the badge
    // unchanged.
    if (noticeNum == kEventNotice && noticeBadge) {
        noticeBadge->setTexture(engine::TextureCache::shared().addImage(
            smallScreenPicture("image/ui/cafe/menu_event.png", screenWidth)));
    }

    // Runs after noticeNum is refreshed, because it decides from it whether the notice button
    // shows.
    putShopOnScreen(*this);
    setExp();
    calculateTime();
    startTicking(*this);
}
