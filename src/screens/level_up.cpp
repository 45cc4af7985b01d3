// The level-up popup: the new level's rewards, which setExp has already paid, and its
// text. Closing it tears it down, so the next level-up builds it for its own level.
#include <string>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kLevelUpDepth = 260;
constexpr int kLevelUpPopupId = 9;
constexpr int kOkTag = 0;
constexpr const char* kBackground = "image/ui/popup/levelup_bg_s.png";
constexpr const char* kEffectPicture = "image/ui/popup/levelup_effect_01.png";
constexpr const char* kFont = "NanumGothicEB.ttf";
constexpr const char* kClickSound = "sound/uiclick.wav";
constexpr float kPictureScale = 2.0f;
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

// The row of the current level, or null while the catalogue has none for it.
const Level* currentLevelRow(const Game& game) {
    if (!game.levels || game.level < 1) return nullptr;
    return game.levels->at(static_cast<size_t>(game.level - 1));
}

engine::Label* addLabel(engine::Node& parent, const std::string& text, float fontSize,
                        engine::Point at) {
    auto label = engine::Label::create(text, kFont, fontSize);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setPosition(at);
    parent.addChild(label.get());
    return label.get();
}

}  // namespace

void Game::initLevelUpView() {
    const Level* row = currentLevelRow(*this);
    const engine::Point centre(kRootWidth / 2, kRootHeight / 2);

    auto root = engine::Sprite::create();
    root->setContentSize(engine::Size(kRootWidth, kRootHeight));
    root->setPosition(static_cast<float>(winWidth / 2), static_cast<float>(winHeight / 2));
    root->setScale(uiScale);
    root->setVisible(false);
    addChild(root.get(), kLevelUpDepth);
    levelUpView = root.get();

    auto background = engine::Sprite::create(kBackground);
    background->setScale(kPictureScale);
    background->setPosition(centre);
    root->addChild(background.get());
    // The sprite keeps the picture; the cache need not.
    engine::TextureCache::shared().removeTextureForKey(kBackground);

    auto ok = engine::MenuItemImage::create(languagePicture(language, "levelup_bt_ok.png"),
                                            languagePicture(language, "levelup_bt_ok_on.png"), this,
                                            &Game::levelUpCallback);
    ok->setTag(kOkTag);
    ok->setPosition(kRootWidth / 2, kOkButtonY);
    auto menu = engine::Menu::create({ok.get()});
    menu->setPosition(0, 0);
    root->addChild(menu.get());

    // Turned by setExp while the popup shows, behind everything else.
    auto effect = engine::Sprite::create(kEffectPicture);
    effect->setScale(kPictureScale);
    effect->setPosition(centre);
    root->addChild(effect.get(), -1);
    levelUpEffect = effect.get();

    addLabel(*root, numberFormat(row ? row->coin : 0), kAmountFontSize * fontScale,
             engine::Point(kCoinAmountX, kAmountsY));
    addLabel(*root, numberFormat(row ? row->topaz : 0), kAmountFontSize * fontScale,
             engine::Point(kTopazAmountX, kAmountsY));

    // The catalogue writes its line breaks as a backslash and an "n".
    std::string text = row ? row->text : "";
    qvmUtilStringReplace(text, "\\n", "\n");
    const engine::Size box(kTextBoxWidth * fontScale, kTextBoxHeight * fontScale);
    auto label = engine::Label::create(
        text, kFont, static_cast<float>(kTextFontSize - fontSizeDelta) * fontScale, box,
        engine::TextAlignment::Center);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(centre.x - box.width / 2, kTextTop);
    root->addChild(label.get());
}

void Game::levelUpCallback(engine::Node* sender) {
    // A quest completion popup above it goes first.
    if (questCover && questCover->isVisible()) return;
    if (isSound) engine::AudioEngine::shared().playEffect(kClickSound);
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
