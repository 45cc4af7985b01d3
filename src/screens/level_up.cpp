// The level-up popup: the new level's rewards, which setExp has already paid, and its
// text. Closing it tears it down, so the next level-up builds it for its own level. And the
// away-sales report, which the catch-up fills after paying the sales.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kLevelUpPopupId = 9;
constexpr int kOkTag = 0;
constexpr const char* kBackground = "image/ui/popup/levelup_bg_s.png";
constexpr const char* kEffectPicture = "image/ui/popup/levelup_effect_01.png";
constexpr float kPictureScale = 2.0f;
constexpr engine::Color3B kWhite(255, 255, 255);
// Inside the 848 x 614 root, from its bottom left.
constexpr float kRootWidth = 848;
constexpr float kRootHeight = 614;
constexpr float kOkButtonY = 80;
constexpr float kAmountsY = 240;
constexpr float kCoinAmountX = 310;
constexpr float kTopazAmountX = 560;
constexpr float kAmountFontSize = 23;
constexpr float kTextTop = 430;
constexpr float kTextBoxWidth = 280;
constexpr float kTextBoxHeight = 90;
constexpr int kTextFontSize = 25;
constexpr int kLevelAchievementsFrom = 10;

constexpr const char* kSellInfoPicture = "popup_login.png";
constexpr engine::Color3B kSalesColour(255, 156, 0);
constexpr float kSalesFontSize = 36;
constexpr float kSalesBoxWidth = 200;
constexpr float kSalesBoxHeight = 40;
// The figures stand on either side of the middle, a little under half-way up; the Korean
// picture has the coins line higher.
constexpr float kSalesRowHeight = 0.45f;
constexpr float kSalesGap = 20;
constexpr float kKoreanCoinsRaise = 30;

// The row of the current level, or null while the catalogue has none for it.
const Level* currentLevelRow(const Game& game) {
    if (!game.levels || game.level < 1) return nullptr;
    return game.levels->at(static_cast<size_t>(game.level - 1));
}

}  // namespace

void Game::initLevelUpView() {
    const Level* row = currentLevelRow(*this);
    const engine::Point centre(kRootWidth / 2, kRootHeight / 2);
    NodeKit kit(*this);

    engine::Sprite* root = kit.popupRoot(
        "", engine::Point(static_cast<float>(winWidth / 2), static_cast<float>(winHeight / 2)),
        depth::kLevelUpPopup);
    root->setContentSize(engine::Size(kRootWidth, kRootHeight));
    levelUpView = root;

    kit.sprite(root, kBackground, centre)->setScale(kPictureScale);
    // The sprite keeps the picture; the cache need not.
    NodeKit::dropFromCache(kBackground);

    engine::Menu* menu = kit.menu(root);
    kit.button(menu,
               {languagePicture(language, "levelup_bt_ok.png"),
                languagePicture(language, "levelup_bt_ok_on.png"), &Game::levelUpCallback, kOkTag},
               engine::Point(kRootWidth / 2, kOkButtonY));

    // Turned by setExp while the popup shows, behind everything else.
    levelUpViewParts.levelUpEffect = kit.sprite(root, kEffectPicture, centre, -1);
    levelUpViewParts.levelUpEffect->setScale(kPictureScale);

    const TextStyle amount{kAmountFontSize, kWhite};
    kit.label(root, numberFormat(row ? row->coin : 0), amount,
              engine::Point(kCoinAmountX, kAmountsY));
    kit.label(root, numberFormat(row ? row->topaz : 0), amount,
              engine::Point(kTopazAmountX, kAmountsY));

    // The catalogue writes its line breaks as a backslash and an "n".
    std::string text = row ? row->text : "";
    qvmUtilStringReplace(text, "\\n", "\n");
    const engine::Size box(kTextBoxWidth * fontScale, kTextBoxHeight * fontScale);
    engine::Label* label =
        kit.label(root, text, {static_cast<float>(kTextFontSize - fontSizeDelta), kWhite, box},
                  engine::Point(centre.x - box.width / 2, kTextTop));
    label->setAnchorPoint(engine::Point(0, 1));
}

void Game::levelUpCallback(engine::Node* sender) {
    // A quest completion popup above it goes first.
    if (questCover && questCover->isVisible()) return;
    playClickSound(*this);
    if (!sender || sender->tag() != kOkTag) return;

    if (alertCover) alertCover->setVisible(false);
    if (levelUpView) levelUpView->setVisible(false);
    removePopup(kLevelUpPopupId);

    // The rewards were paid on the level step; closing only reports them.
    if (level >= kLevelAchievementsFrom) achieveCheck("level", level);
    const Level* row = currentLevelRow(*this);
    questCheck("get_coin", 0, row ? row->coin : 0);
    achieveCheck("coin", coin);
    achieveCheck("cash", cash);
}

void Game::initSellInfoView() {
    NodeKit kit(*this);
    const std::string picture = languagePicture(language, kSellInfoPicture);
    engine::Sprite* root = kit.popupRoot(picture, kit.screenCentre(), depth::kSellInfoPopup);
    NodeKit::dropFromCache(picture);
    sellInfoView = root;
    const engine::Size size = root->contentSize();

    engine::Menu* menu = kit.menu(root);
    kit.button(menu, languageButtonPair(language, "popup_bt_ok", &Game::sellInfoCallback, kOkTag),
               engine::Point(size.width / 2, 0));

    // Placeholders until the catch-up fills them.
    const engine::Size box(kSalesBoxWidth * fontScale, kSalesBoxHeight * fontScale);
    const float row = size.height * kSalesRowHeight;
    const float coinsRow = language == "ko" ? row + kKoreanCoinsRaise : row;
    sellInfoViewParts.servingsLabel =
        kit.label(root, "0", {kSalesFontSize, kSalesColour, box, engine::TextAlignment::Right},
                  engine::Point(size.width / 2 - kSalesGap - box.width / 2, row));
    sellInfoViewParts.coinsLabel =
        kit.label(root, "0", {kSalesFontSize, kSalesColour, box, engine::TextAlignment::Left},
                  engine::Point(size.width / 2 + kSalesGap + box.width / 2, coinsRow));
}
