// The four membership views drawn over the loading screen: start, agreement, phone-number
// login and the welcome banner. Built hidden once; the login flow shows and hides them.
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;
using engine::Size;

// Passed to the two lines of text on the phone-number view; the darker grey also colours the
// field's text and the welcome label.
constexpr engine::Color3B kTextGrey(102, 102, 102);
constexpr engine::Color3B kTextLightGrey(153, 153, 153);

// The views are shown only during the login, so their backgrounds do not stay cached;
// each sprite keeps its own texture for as long as it lives.
engine::Sprite* addRoot(NodeKit& kit, const std::string& image, Point position, int z) {
    // Passing loadingView as the parent puts the view over the loading screen. popupRoot falls
    // back to the Game layer when the parent is null, so loadingView has to be set before any of
    // the views is built.
    engine::Sprite* root = kit.popupRoot(image, position, z, kit.game().loadingView);
    // Must follow popupRoot: creating the sprite is what brings the texture into the cache, so an
    // earlier removal would leave it there.
    NodeKit::dropFromCache(image);
    return root;
}

// All the buttons of these views share qvmCallback and differ by tag: 1 start, 2 agree, 3 phone
// field, 4 guest, 5 login. A new button needs a number of its own.
ButtonSpec languageButton(const Game& game, std::string_view stem, int tag) {
    return languageButtonPair(game.language, stem, &Game::qvmCallback, tag);
}

struct BannerLayout {
    int topOffset;
    float labelX;
};

// The exact widths are tested first, so 960, 1136 and 1024 get {40, 230} whatever isSmallScreen
// says about them. A width that passes neither test gets {40, 270}.
BannerLayout bannerLayoutFor(int screenWidth) {
    if (screenWidth == 960 || screenWidth == 1136 || screenWidth == 1024) return {40, 230};
    if (isSmallScreen(screenWidth)) return {20, 230};
    return {40, 270};
}

}  // namespace

void Game::qvmInitStartView() {
    NodeKit kit(*this);
    memberStartView =
        addRoot(kit, "image/qvm/login_bg.png", kit.screenCentre(), depth::kMemberStartView);
    kit.sprite(memberStartView, "image/qvm/ci.png", Point(217, 130));
    engine::Menu* menu = kit.menu(memberStartView);
    memberStartButton = kit.button(menu, languageButton(*this, "btn_start", 1), Point(220, 55));
}

void Game::qvmInitAgreementView() {
    NodeKit kit(*this);
    memberAgreementView =
        addRoot(kit, "image/qvm/agreement_bg.png", kit.screenCentre(), depth::kMemberOverlayView);
    kit.sprite(memberAgreementView, languagePicture(language, "tit_join.jpg"), Point(217, 520));
    engine::Menu* menu = kit.menu(memberAgreementView);
    memberAgreeButton = kit.button(menu, languageButton(*this, "btn_agree", 2), Point(217, 55));
}

void Game::qvmInitLoginView() {
    NodeKit kit(*this);
    memberLoginView =
        addRoot(kit, "image/qvm/regist_bg.png", kit.screenCentre(), depth::kMemberOverlayView);
    // Kept in a variable because the cache is keyed by the path: the sprite and the removal below
    // must use the same string.
    std::string title = languagePicture(language, "tit_login.jpg");
    kit.sprite(memberLoginView, title, Point(220, 230));
    NodeKit::dropFromCache(title);

    const engine::TextAlignment left = engine::TextAlignment::Left;
    // The kit scales the font size but not the box, so the width is scaled here. At a fontScale of
    // 1.5 the text is 21 high and its box 570 wide, and lines break where they do at scale 1.
    kit.label(memberLoginView, translate("login_message_1"),
              {14, kTextGrey, Size(fontScale * 380, 50), left}, Point(217, 185));
    kit.label(memberLoginView, translate("login_message_2"),
              {12, kTextLightGrey, Size(fontScale * 375, 50), left}, Point(217, 155));

    kit.sprite(memberLoginView, "image/qvm/form_bg.jpg", Point(216, 114));
    phoneNumberField =
        kit.textField(memberLoginView, translate("Enter cellphone number"),
                      {25, kTextGrey, Size(fontScale * 360, 40), left}, Point(226, 114));

    // Added after the field, so the frame button takes the taps on it.
    engine::Menu* menu = kit.menu(memberLoginView);
    // The pressed picture equals the normal one, so a tap on the field does not change how the
    // frame looks.
    memberFieldButton = kit.button(
        menu, {"image/qvm/form_box.png", "image/qvm/form_box.png", &Game::qvmCallback, 3},
        Point(217, 115));
    memberGuestButton = kit.button(menu, languageButton(*this, "btn_guest", 4), Point(105, 55));
    memberLoginButton = kit.button(menu, languageButton(*this, "btn_login", 5), Point(300, 55));
}

void Game::qvmInitLoginCompleteView() {
    NodeKit kit(*this);
    BannerLayout layout = bannerLayoutFor(screenWidth);
    // Y counts up from the bottom, so the offset is taken from the height: a 1136 by 640 screen
    // puts the banner at (568, 600).
    Point position(static_cast<float>(screenWidth / 2),
                   static_cast<float>(screenHeight - layout.topOffset));
    memberLoginCompleteView =
        addRoot(kit, "image/qvm/alert_bg.png", position, depth::kMemberOverlayView);

    memberPicture = kit.sprite(memberLoginCompleteView, "image/ui/popup/friend_character_login.jpg",
                               Point(45, 36), 1);
    // Has to come after kit.sprite, which sets the node scale itself and would overwrite this one.
    memberPicture->setScale(0.7f);
    memberWelcomeLabel = kit.label(memberLoginCompleteView, "로그인중입니다...", {26, kTextGrey},
                                   Point(layout.labelX, 38), 2);
}
