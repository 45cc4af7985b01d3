// The level-up popup: the new level's rewards, which setExp has already paid, and its
// text. Each level step gets a popup of its own: one reached while another is open waits
// until that one is closed and torn down. And the away-sales report, which the catch-up
// fills after paying the sales.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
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

// The light behind the popup swings to either side and back, forever.
constexpr float kWobbleAngle = 10;
constexpr float kWobblePause = 0.2f;
constexpr float kWobbleTurn = 0.03f;

// The row of a level, or null while the catalogue has none for it.
const Level* levelRow(const Game& game, int level) {
    if (!game.levels || level < 1) return nullptr;
    return game.levels->at(static_cast<size_t>(level - 1));
}

// The level the open popup is for: the first one waiting, else the current one.
int shownLevel(const Game& game) {
    return game.levelUpLevels.empty() ? game.level : game.levelUpLevels.front();
}

// Over the alert cover, once the shop's dimming layers exist.
void showLevelUp(Game& game) {
    if (!game.popupCover || !game.levelUpView) return;
    if (game.alertCover) game.alertCover->setVisible(true);
    game.levelUpView->setVisible(true);
    engine::Sprite* light = game.levelUpViewParts.levelUpEffect;
    if (!light) return;
    light->stopAllActions();
    light->setRotation(kWobbleAngle);
    light->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Delay::create(kWobblePause),
                                 engine::RotateBy::create(kWobbleTurn, -2 * kWobbleAngle),
                                 engine::Delay::create(kWobblePause),
                                 engine::RotateBy::create(kWobbleTurn, 2 * kWobbleAngle))));
}

}  // namespace

void Game::initLevelUpView() {
    const Level* row = levelRow(*this, shownLevel(*this));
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

void Game::openLevelUpView() {
    // A popup torn down elsewhere leaves no level waiting behind it.
    if (!levelUpView) levelUpLevels.clear();
    levelUpLevels.push_back(level);
    if (!levelUpView) initLevelUpView();
    // The popup on screen keeps its own level; this one waits for it to close.
    if (!levelUpView->isVisible()) showLevelUp(*this);
}

void Game::levelUpCallback(engine::Node* sender) {
    // A quest completion popup above it goes first.
    if (questCover && questCover->isVisible()) return;
    playClickSound(*this);
    if (!sender || sender->tag() != kOkTag) return;

    if (alertCover) alertCover->setVisible(false);
    if (levelUpView) levelUpView->setVisible(false);
    removePopup(kLevelUpPopupId);
    const int closed = shownLevel(*this);
    if (!levelUpLevels.empty()) levelUpLevels.erase(levelUpLevels.begin());

    // The rewards were paid on the level step; closing only reports them.
    if (closed >= kLevelAchievementsFrom) achieveCheck("level", closed);
    const Level* row = levelRow(*this, closed);
    questCheck("get_coin", 0, row ? row->coin : 0);
    achieveCheck("coin", coin);
    achieveCheck("cash", cash);

    if (levelUpLevels.empty()) return;
    initLevelUpView();
    showLevelUp(*this);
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
