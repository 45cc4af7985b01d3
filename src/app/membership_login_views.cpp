// The four membership views drawn over the loading screen: start, agreement, phone-number
// login and the welcome banner. Built hidden once; the login flow shows and hides them.
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

constexpr const char* kFont = "NanumGothicEB.ttf";
constexpr engine::Color3B kTextGrey(102, 102, 102);
constexpr engine::Color3B kTextLightGrey(153, 153, 153);
// The login-type views lie over the start view and the loading bar.
constexpr int kStartViewDepth = 0;
constexpr int kOverlayViewDepth = 280;

engine::Point at(float x, float y) {
    return engine::Point(x, y);
}

engine::Point screenCentre(const Game& game) {
    return at(static_cast<float>(game.screenWidth / 2), static_cast<float>(game.screenHeight / 2));
}

void dropFromCache(const std::string& path) {
    engine::TextureCache::shared().removeTextureForKey(path);
}

// The views are shown only during the login, so their backgrounds do not stay cached;
// each sprite keeps its own texture for as long as it lives.
engine::Sprite* addRoot(Game& game, const std::string& image, engine::Point position, int z) {
    engine::RefPtr<engine::Sprite> root = engine::Sprite::create(image);
    dropFromCache(image);
    root->setPositionInPixels(position);
    root->setScale(game.uiScale);
    root->setVisible(false);
    game.loadingView->addChild(root.get(), z);
    return root.get();
}

void addPicture(engine::Node* parent, const std::string& image, engine::Point position) {
    engine::RefPtr<engine::Sprite> picture = engine::Sprite::create(image);
    picture->setPositionInPixels(position);
    parent->addChild(picture.get());
}

engine::MenuItemImage* addButton(Game& game, engine::Menu* menu, const std::string& normal,
                                 const std::string& pressed, engine::Point position, int tag) {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(normal, pressed, &game, &Game::qvmCallback);
    button->setPositionInPixels(position);
    button->setTag(tag);
    menu->addChild(button.get());
    return button.get();
}

engine::Menu* addMenu(engine::Node* parent) {
    engine::RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPositionInPixels(at(0, 0));
    parent->addChild(menu.get(), 0);
    return menu.get();
}

engine::Label* addText(engine::Node* parent, const std::string& text, float fontSize,
                       engine::Size box, engine::Color3B color, engine::Point position) {
    engine::RefPtr<engine::Label> label =
        engine::Label::create(text, kFont, fontSize, box, engine::TextAlignment::Left);
    label->setColor(color);
    label->setPositionInPixels(position);
    parent->addChild(label.get());
    return label.get();
}

struct BannerLayout {
    int topOffset;
    float labelX;
    float fontSize;
};

BannerLayout bannerLayoutFor(int screenWidth) {
    if (screenWidth == 960 || screenWidth == 1136) return {40, 230, 13};
    if (screenWidth == 1024) return {40, 230, 26};
    if (screenWidth < 700) return {20, 230, 26};
    return {40, 270, 26};
}

}  // namespace

void Game::qvmInitStartView() {
    memberStartView =
        addRoot(*this, "image/qvm/login_bg.png", screenCentre(*this), kStartViewDepth);
    addPicture(memberStartView, "image/qvm/ci.png", at(217, 130));
    engine::Menu* menu = addMenu(memberStartView);
    memberStartButton = addButton(*this, menu, languagePicture(language, "btn_start.png"),
                                  languagePicture(language, "btn_start_on.png"), at(220, 55), 1);
}

void Game::qvmInitAgreementView() {
    memberAgreementView =
        addRoot(*this, "image/qvm/agreement_bg.png", screenCentre(*this), kOverlayViewDepth);
    addPicture(memberAgreementView, languagePicture(language, "tit_join.jpg"), at(217, 520));
    engine::Menu* menu = addMenu(memberAgreementView);
    memberAgreeButton = addButton(*this, menu, languagePicture(language, "btn_agree.png"),
                                  languagePicture(language, "btn_agree_on.png"), at(217, 55), 2);
}

void Game::qvmInitLoginView() {
    memberLoginView =
        addRoot(*this, "image/qvm/regist_bg.png", screenCentre(*this), kOverlayViewDepth);
    std::string title = languagePicture(language, "tit_login.jpg");
    addPicture(memberLoginView, title, at(220, 230));
    dropFromCache(title);

    addText(memberLoginView, translate("login_message_1"), fontScale * 14,
            engine::Size(fontScale * 380, 50), kTextGrey, at(217, 185));
    addText(memberLoginView, translate("login_message_2"), fontScale * 12,
            engine::Size(fontScale * 375, 50), kTextLightGrey, at(217, 155));

    addPicture(memberLoginView, "image/qvm/form_bg.jpg", at(216, 114));
    engine::RefPtr<engine::TextField> field = engine::TextField::create(
        translate("Enter cellphone number"), engine::Size(fontScale * 360, 40),
        engine::TextAlignment::Left, kFont, fontScale * 25);
    field->setColor(kTextGrey);
    field->setPositionInPixels(at(226, 114));
    memberLoginView->addChild(field.get());
    phoneNumberField = field.get();

    // Added after the field, so the frame button takes the taps on it.
    engine::Menu* menu = addMenu(memberLoginView);
    memberFieldButton =
        addButton(*this, menu, "image/qvm/form_box.png", "image/qvm/form_box.png", at(217, 115), 3);
    memberGuestButton = addButton(*this, menu, languagePicture(language, "btn_guest.png"),
                                  languagePicture(language, "btn_guest_on.png"), at(105, 55), 4);
    memberLoginButton = addButton(*this, menu, languagePicture(language, "btn_login.png"),
                                  languagePicture(language, "btn_login_on.png"), at(300, 55), 5);
}

void Game::qvmInitLoginCompleteView() {
    BannerLayout layout = bannerLayoutFor(screenWidth);
    engine::Point position(static_cast<float>(screenWidth / 2),
                           static_cast<float>(screenHeight - layout.topOffset));
    memberLoginCompleteView = addRoot(*this, "image/qvm/alert_bg.png", position, kOverlayViewDepth);

    engine::RefPtr<engine::Sprite> picture =
        engine::Sprite::create("image/ui/popup/friend_character_login.jpg");
    picture->setPositionInPixels(at(45, 36));
    picture->setScale(0.7f);
    memberLoginCompleteView->addChild(picture.get(), 1);
    memberPicture = picture.get();

    engine::RefPtr<engine::Label> label =
        engine::Label::create("로그인중입니다...", kFont, layout.fontSize);
    label->setColor(kTextGrey);
    label->setPositionInPixels(at(layout.labelX, 38));
    memberLoginCompleteView->addChild(label.get(), 2);
    memberWelcomeLabel = label.get();
}
