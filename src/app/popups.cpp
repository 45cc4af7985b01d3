// The shared alert and confirm popups that every screen opens with a code, and what closing
// the alert finishes for the codes that end a multi-step action.
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kBackground = "image/ui/etc/popup_bg.png";
constexpr const char* kFont = "NanumGothicEB.ttf";
constexpr const char* kClickSound = "sound/uiclick.wav";
constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr const char* kIdleAnimation = "cooking_zzz";
constexpr float kIdleAnimationSeconds = 1.0f;
constexpr int kPromotionPopupId = 10;

constexpr int kAlertDepth = 510;
constexpr int kConfirmDepth = 500;
constexpr int kConfirmMenuDepth = 271;
// Ahead of every ordinary menu, so the HUD under a popup never takes its taps.
constexpr int kPopupMenuPriority = -130;
constexpr int kConfirmButtonOffset = 70;
constexpr int kConfirmOkInitialCode = 1;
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
engine::Sprite* addRoot(Game& game, int z) {
    engine::RefPtr<engine::Sprite> root = engine::Sprite::create(kBackground);
    root->setPositionInPixels(engine::Point(static_cast<float>(game.screenWidth / 2),
                                            static_cast<float>(game.screenHeight / 2)));
    root->setVisible(false);
    root->setScale(game.uiScale);
    game.addChild(root.get(), z);
    engine::TextureCache::shared().removeTextureForKey(kBackground);
    return root.get();
}

engine::MenuItemImage* addButton(Game& game, engine::Menu& menu, std::string_view picture,
                                 void (Game::*callback)(engine::Node*), engine::Point at, int tag) {
    const std::string normal = languagePicture(game.language, std::string(picture) + ".png");
    const std::string pressed = languagePicture(game.language, std::string(picture) + "_on.png");
    engine::RefPtr<engine::MenuItemImage> item =
        engine::MenuItemImage::create(normal, pressed, &game, callback);
    item->setPositionInPixels(at);
    item->setTag(tag);
    menu.addChild(item.get());
    return item.get();
}

engine::Label* addTitle(Game& game, engine::Sprite& root, std::string_view text) {
    const engine::Size size = root.contentSizeInPixels();
    engine::RefPtr<engine::Label> label = engine::Label::create(text, kFont, game.fontScale * 35);
    label->setPositionInPixels(engine::Point(size.width / 2, size.height - 70));
    label->setColor(kTitleColor);
    root.addChild(label.get(), 0);
    return label.get();
}

engine::Label* addMessage(Game& game, engine::Sprite& root, std::string_view text, float boxWidth) {
    const engine::Size size = root.contentSizeInPixels();
    engine::RefPtr<engine::Label> label =
        engine::Label::create(text, kFont, game.fontScale * 20,
                              engine::Size(game.fontScale * boxWidth, game.fontScale * 100),
                              engine::TextAlignment::Center);
    label->setAnchorPoint(engine::Point(0.5f, 1.0f));
    label->setPositionInPixels(engine::Point(size.width / 2, size.height / 2 + 30));
    label->setColor(kMessageColor);
    root.addChild(label.get(), 0);
    return label.get();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void Game::initAlertView() {
    if (alertView) return;
    engine::Sprite* root = addRoot(*this, kAlertDepth);
    const engine::Size size = root->contentSizeInPixels();

    engine::RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kPopupMenuPriority);
    engine::MenuItemImage* ok = addButton(*this, *menu, "popup_bt_ok", &Game::alertCallback,
                                          engine::Point(size.width / 2, 10), kAlertPlain);
    root->addChild(menu.get());

    alertView = root;
    alertViewParts.okButton = ok;
    alertViewParts.titleLabel = addTitle(*this, *root, kAlertTitle);
    alertViewParts.messageLabel = addMessage(*this, *root, kAlertMessage, 400);
}

void Game::initConfirmView() {
    // Never two, and never the old one's texts and codes.
    if (confirmView) confirmView->removeFromParent(true);
    engine::Sprite* root = addRoot(*this, kConfirmDepth);
    const engine::Size size = root->contentSizeInPixels();

    engine::RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setTouchPriority(kPopupMenuPriority);
    engine::MenuItemImage* ok =
        addButton(*this, *menu, "popup_bt_ok", &Game::confirmCallback,
                  engine::Point(size.width / 2 - kConfirmButtonOffset, 10), kConfirmOkInitialCode);
    addButton(*this, *menu, "popup_bt_cancle", &Game::confirmCallback,
              engine::Point(size.width / 2 + kConfirmButtonOffset, 10), kCancelCode);
    root->addChild(menu.get(), kConfirmMenuDepth);

    confirmView = root;
    confirmViewParts.confirmOkButton = ok;
    confirmViewParts.confirmTitleLabel = addTitle(*this, *root, kConfirmTitle);
    confirmViewParts.confirmMessageLabel = addMessage(*this, *root, kConfirmMessage, 250);
}

void Game::openAlert(std::string_view title, std::string_view message, int code) {
    if (!alertView) return;
    alertViewParts.titleLabel->setString(title);
    alertViewParts.messageLabel->setString(message);
    alertViewParts.okButton->setTag(code);
    show(alertCover, true);
    alertView->setVisible(true);
}

void Game::openConfirm(std::string_view title, std::string_view message, int code) {
    show(alertCover, true);
    if (!confirmView) initConfirmView();
    confirmView->setVisible(true);
    confirmViewParts.confirmTitleLabel->setString(title);
    confirmViewParts.confirmMessageLabel->setString(message);
    confirmViewParts.confirmOkButton->setTag(code);
}

void Game::alertCallback(engine::Node* sender) {
    if (isSound) engine::AudioEngine::shared().playEffect(kClickSound);
    show(alertCover, false);
    show(alertView, false);

    switch (sender ? sender->tag() : kAlertPlain) {
        case kAlertPromotionPassed:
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
            box->state = 0;
            box->food = 0;
            box->stock = 0;
            show(box->readySprite, false);
            if (box->idleSprite) {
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
            newsList->removeAt(0);
            socialNews();
            break;
        default:
            break;
    }
}
