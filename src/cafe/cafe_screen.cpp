// The cafe screen, built once at start-up behind the loading screen: the world node, the
// HUD of the screen's layout and the friend panel, then the hand-over to the login poll.
#include "cafe/cafe_screen.h"

#include "app/game.h"
#include "app/ui_rules.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/menu.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

// The floor and everything on it stand at whole-pixel positions around the grid origin
// on every screen, so the world keeps this extent wherever the HUD is drawn smaller.
constexpr float kWorldWidth = 2650;
constexpr float kWorldHeight = 1500;
constexpr const char* kWorldBackground = "image/bg/bg.jpg";
constexpr float kLoadedPercent = 60;
constexpr float kLoginPollSeconds = 1.0f;

}  // namespace

HudLayout hudLayoutFor(int screenWidth, int screenHeight) {
    if (isSmallScreen(screenWidth)) return HudLayout::Small;
    if (screenWidth == 1280) return HudLayout::Wide1280;
    if (screenWidth >= 960 && screenHeight > 600) return HudLayout::Large;
    return HudLayout::Medium;
}

int bottomBarStep(int screenHeight) {
    return screenHeight > 699 ? 115 : 105;
}

engine::Point worldNodePosition(int screenWidth, int screenHeight, bool isLargeScreen) {
    const float x = static_cast<float>(screenWidth / 2);
    const int halfHeight = screenHeight / 2;
    if (isSmallScreen(screenWidth)) return {x, static_cast<float>(halfHeight - 120)};
    // Where the other large screens show the shop: the place was given as
    // (W/2 - 250, H/2 - 280) in points of two pixels each.
    if (screenWidth == 960)
        return {static_cast<float>(screenWidth - 500), static_cast<float>(screenHeight - 560)};
    if (!isLargeScreen) return {x, static_cast<float>(halfHeight - 200)};
    return {x, static_cast<float>(halfHeight - 300)};
}

int topPanelDrop(HudLayout layout) {
    // The large panels' contents stand at whole-pixel offsets, so they rest as far down
    // on every large screen, whatever the layout scale.
    switch (layout) {
        case HudLayout::Small:
            return 57;
        case HudLayout::Medium:
            return 60;
        case HudLayout::Wide1280:
        case HudLayout::Large:
            break;
    }
    return 114;
}

float topPanelRestingY(const Game& game) {
    return static_cast<float>(game.winHeight -
                              topPanelDrop(hudLayoutFor(game.screenWidth, game.screenHeight)));
}

void Game::initGameView() {
    worldSize = engine::Size(kWorldWidth, kWorldHeight);
    auto world = engine::Sprite::create("image/ui/etc/1x1.png");
    mapLayer = world.get();
    auto background = engine::Sprite::create(kWorldBackground);
    background->setScale(2.0f);
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, 0);
    mapLayer->addChild(background.get());
    // The sprite keeps the picture; it need not outlive it in the cache.
    engine::TextureCache::shared().removeTextureForKey(kWorldBackground);
    mapLayer->setPosition(worldNodePosition(screenWidth, screenHeight, isLargeScreen));
    mapLayer->setContentSize(worldSize);
    addChild(mapLayer, 0);
    mapLayer->setVisible(false);
    // The save loader sets the real amounts; the labels below start from these.
    coin = 0;
    cash = 0;

    const HudLayout layout = hudLayoutFor(screenWidth, screenHeight);
    if (layout == HudLayout::Small || layout == HudLayout::Medium) mapLayer->setScale(uiScale);
    engine::Menu* hudMenu = buildHud(*this, layout);
    buildFriendPanel(*this, layout, hudMenu);

    // Loaded now, behind the loading screen, so the popups open without a file read.
    engine::TextureCache& cache = engine::TextureCache::shared();
    cache.addImage(languagePicture(language, "popup_info_bg_s.png"));
    for (const char* picture :
         {"image/ui/popup/popup_yellow_bg_s.png", "image/ui/popup/popup_big_bg_s.png",
          "image/ui/popup/menu_bg_s.png", "image/ui/etc/item_box_bg_s.png",
          "image/ui/quest/quest_bg_s.png", "image/ui/popup/roulette_bg_s.png"})
        cache.addImage(picture);

    if (loadingBar) loadingBar->setPercentage(kLoadedPercent);
    schedule(&Game::qvmReadyLogin, kLoginPollSeconds);
}
