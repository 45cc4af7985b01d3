// The shared alert and confirm popups that every screen opens with a code, and what closing
// the alert finishes for the codes that end a multi-step action.
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kBackground = "image/ui/etc/popup_bg.png";
constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr const char* kIdleAnimation = "cooking_zzz";
constexpr float kIdleAnimationSeconds = 1.0f;
constexpr int kPromotionPopupId = 10;

// Pixels from the middle to either side: on a root 400 wide, OK stands at x 130 and Cancel at 270.
constexpr int kConfirmButtonOffset = 70;
// Only a starting tag; openConfirm replaces it with the opener's code.
constexpr int kConfirmOkInitialCode = 1;
// Cancel keeps this tag for good, so an opener must not use 0 as its code, or OK and Cancel would
// carry the same tag.
constexpr int kCancelCode = 0;

constexpr engine::Color3B kTitleColor(255, 0, 120);
constexpr engine::Color3B kMessageColor(99, 54, 0);

// Texts the popups stand with until the first opener replaces them.
constexpr std::string_view kAlertTitle = "진열대 부족";
constexpr std::string_view kAlertMessage =
    "진열대가 부족합니다.\n진열대를 추가하십시오.\n진열된 음식을\n즉시 팔 수도 있습니다.";
constexpr std::string_view kConfirmTitle = "되팔기";
constexpr std::string_view kConfirmMessage = "멍멍이 꼬마자동차를 팔시겠습니까?";

// The root, hidden, at the screen centre; the cache lets go of the big picture at once and
// the sprite keeps it.
engine::Sprite* addRoot(NodeKit& kit, int z) {
    engine::Sprite* root = kit.popupRoot(kBackground, kit.screenCentre(), z);
    NodeKit::dropFromCache(kBackground);
    return root;
}

engine::Label* addTitle(NodeKit& kit, engine::Sprite& root, std::string_view text) {
    // The content size is in the root's own coordinates, before uiScale, and so are the children's
    // positions. A root of 500 by 400 puts the title at (250, 330).
    const engine::Size size = root.contentSizeInPixels();
    return kit.label(&root, text, {35, kTitleColor},
                     engine::Point(size.width / 2, size.height - 70));
}

engine::Label* addMessage(NodeKit& kit, engine::Sprite& root, std::string_view text,
                          float boxWidth) {
    const engine::Size size = root.contentSizeInPixels();
    // The kit scales only the font size, so the box is scaled here: a boxWidth of 400 at a
    // fontScale of 2 gives 800 by 200.
    const float fontScale = kit.game().fontScale;
    engine::Label* label = kit.label(
        &root, text, {20, kMessageColor, engine::Size(fontScale * boxWidth, fontScale * 100)},
        engine::Point(size.width / 2, size.height / 2 + 30));
    // Anchored at the middle of its top edge, the box hangs down from its point. On a root 400
    // high the top stays at 230 for any fontScale, and a larger box grows downwards only.
    label->setAnchorPoint(engine::Point(0.5f, 1.0f));
    return label;
}

// Accepts null, so callers can pass covers and sprites that may not have been built.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void Game::initAlertView() {
    // A repeated call keeps the existing popup, its texts and its code, while initConfirmView
    // builds a new one.
    if (alertView) return;
    NodeKit kit(*this);
    engine::Sprite* root = addRoot(kit, depth::kAlertPopup);
    const engine::Size size = root->contentSizeInPixels();

    engine::Menu* menu = kit.frontMenu(root);
    // Starts with the plain code, for which alertCallback only closes the popup; openAlert sets
    // the real one.
    engine::MenuItemImage* ok = kit.button(
        menu, languageButtonPair(language, "popup_bt_ok", &Game::alertCallback, kAlertPlain),
        engine::Point(size.width / 2, 10));

    // Set together with its parts: openAlert tests alertView alone and then uses the labels and
    // the button unchecked.
    alertView = root;
    alertViewParts.okButton = ok;
    alertViewParts.titleLabel = addTitle(kit, *root, kAlertTitle);
    alertViewParts.messageLabel = addMessage(kit, *root, kAlertMessage, 400);
}

void Game::initConfirmView() {
    // Never two, and never the old one's texts and codes.
    if (confirmView) confirmView->removeFromParent(true);
    NodeKit kit(*this);
    engine::Sprite* root = addRoot(kit, depth::kConfirmPopup);
    const engine::Size size = root->contentSizeInPixels();

    engine::Menu* menu = kit.frontMenu(root, depth::kConfirmMenu);
    engine::MenuItemImage* ok = kit.button(
        menu,
        languageButtonPair(language, "popup_bt_ok", &Game::confirmCallback, kConfirmOkInitialCode),
        engine::Point(size.width / 2 - kConfirmButtonOffset, 10));
    kit.button(menu,
               languageButtonPair(language, "popup_bt_cancle", &Game::confirmCallback, kCancelCode),
               engine::Point(size.width / 2 + kConfirmButtonOffset, 10));

    confirmView = root;
    confirmViewParts.confirmOkButton = ok;
    confirmViewParts.confirmTitleLabel = addTitle(kit, *root, kConfirmTitle);
    confirmViewParts.confirmMessageLabel = addMessage(kit, *root, kConfirmMessage, 250);
}

void Game::openAlert(std::string_view title, std::string_view message, int code) {
    // An alert asked for before initAlertView has run is dropped without a word; openConfirm
    // builds its popup instead.
    if (!alertView) return;
    alertViewParts.titleLabel->setString(title);
    alertViewParts.messageLabel->setString(message);
    // The code travels as the button's tag, which alertCallback reads from its sender. There is
    // one popup and one tag, so opening again before OK replaces the code, and only the last one's
    // follow-up runs.
    alertViewParts.okButton->setTag(code);
    show(alertCover, true);
    alertView->setVisible(true);
}

void Game::openConfirm(std::string_view title, std::string_view message, int code) {
    show(alertCover, true);
    // Has to come before the texts are set, because the labels and the button used below are
    // created by this call.
    if (!confirmView) initConfirmView();
    confirmView->setVisible(true);
    confirmViewParts.confirmTitleLabel->setString(title);
    confirmViewParts.confirmMessageLabel->setString(message);
    confirmViewParts.confirmOkButton->setTag(code);
}

void Game::alertCallback(engine::Node* sender) {
    playClickSound(*this);
    show(alertCover, false);
    // Hidden before the switch, so an alert that one of the cases opens is not closed again by
    // this same tap.
    show(alertView, false);

    // A call without a sender counts as a plain alert and only closes the popup.
    switch (sender ? sender->tag() : kAlertPlain) {
        case kAlertPromotionPassed:
            // The main music starts again, looping, only if the player has music on; the rest of
            // the case runs either way.
            if (isBgm) engine::AudioEngine::shared().playMusic(kMainMusic, true);
            show(popupCover, false);
            removePopup(kPromotionPopupId);
            questCheck("test", 0, 1);
            break;
        case kAlertFoodStolen: {
            // The shop may have been rebuilt while the alert was up; only a machine still
            // on the floor is cleared.
            Box* box = selectedBox.get();
            if (!box || !boxes || !boxes->contains(box)) break;
            // Clears the machine's state, food and stock together, then swaps the ready picture
            // for the idle one so that the floor shows the same.
            box->state = 0;
            box->food = 0;
            box->stock = 0;
            show(box->readySprite, false);
            if (box->idleSprite) {
                // Shown even when the animation is not cached; the sprite then just stands still.
                box->idleSprite->setVisible(true);
                if (engine::Animation* zzz =
                        engine::AnimationCache::shared().animationByName(kIdleAnimation))
                    box->idleSprite->runAction(
                        engine::Animate::create(zzz, kIdleAnimationSeconds, false));
            }
            break;
        }
        case kAlertAwayNews:
            // The news on screen may already be gone; then there is nothing to drop.
            if (!newsList || newsList->empty()) break;
            // Removed before socialNews runs, so that call finds the next item at the front. With
            // three items it sees two; after the last one it runs on an empty list.
            newsList->removeAt(0);
            socialNews();
            break;
        default:
            break;
    }
}
