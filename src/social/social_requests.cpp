/*
 * Sends a social request to the server through Java and gives the other social code its shared
 * look-ups, popup closing and day counters. A sent request leaves isSocialActionPending set, and
 * the answer is acted on later only while that flag stands. The look-ups can return null, so
 * callers test the result before use.
 */
#include "social/social_requests.h"

#include "app/game.h"
#include "app/text_helpers.h"
#include "bridge/java_requests.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/news.h"
#include "data/vending.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

void sendSocialRequest(Game& game, int friendId, int serial, int kind, int itemId, int step,
                       const std::string& text) {
    // The indicator goes up before the call and comes down on failure, so only a request that went
    // out keeps it.
    java_playActivity(1);
    if (!social_action(friendId, serial, kind, itemId, step, text)) {
        java_playActivity(0);
        return;
    }
    game.isSocialActionPending = true;
}

News* firstNews(const Game& game) {
    return game.newsList ? game.newsList->at(0) : nullptr;
}

void dropFirstNews(Game& game) {
    if (game.newsList && !game.newsList->empty()) game.newsList->removeAt(0);
    game.socialNews();
}

const Vending* vendingOfNews(const Game& game, const News& news) {
    // A negative id is refused because its remainder, cast to size_t, would become a huge index.
    if (!game.vendings || news.itemId < 0) return nullptr;
    return game.vendings->at(static_cast<size_t>(news.itemId % kItemIdUnit));
}

Box* liveSelectedBox(const Game& game, SelectedKind kind) {
    Box* box = game.selectedBox.get();
    // The box must be found in the shown shop before its kind is read.
    if (!box || !game.boxes || !game.boxes->contains(box)) return nullptr;
    const bool isKiosk = box->kind == kBoxKiosk;
    const bool isMachine = isMachineKind(box->kind);
    return (kind == SelectedKind::kiosk ? isKiosk : isMachine) ? box : nullptr;
}

void closeSocialPopup(Game& game) {
    const auto hide = [](engine::Node* node) {
        if (node) node->setVisible(false);
    };
    const SocialPopupViewParts& parts = game.socialPopupViewParts;
    hide(game.alertCover);
    hide(game.socialPopupView);
    hide(parts.noButton);
    hide(parts.yesButton);
    hide(parts.okButton);
}

void showSocialCounter(Game& game, SocialCounter counter, int count) {
    if (engine::Label* label = game.socialCountLabels[counter])
        label->setString("x" + intToStr(count));
}

void countEat(Game& game) {
    --game.friendStealLeft;
    // Both limits fall together, but only the one for this friend is shown.
    --game.stealLeft;
    game.setSocialActionLimitFromFriend();
    showSocialCounter(game, kEatCounter, game.friendStealLeft);
}

void countRestore(Game& game) {
    --game.friendRestoreLeft;
    game.setSocialActionLimitFromFriend();
    showSocialCounter(game, kRestoreCounter, game.friendRestoreLeft);
}
