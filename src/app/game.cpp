// The Game layer's birth: the scene that holds it and the creation step that measures the
// screen, sets the grid constants, puts up the loading screen and starts the start-up chain.
#include "app/game.h"

#include <string_view>

#include "app/screen_layout.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "cafe/grid.h"
#include "engine/app/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

// Screens wider than this run without the high-resolution mode; 1500 itself keeps it.
constexpr int kHighResolutionMaxWidth = 1500;
constexpr float kUpdatePollSeconds = 0.5f;
constexpr const char* kUpdatePanelImage = "image/ui/cafe/update_bg.png";
constexpr const char* kUpdateLabelText = "update item...";

constexpr std::string_view kUpdateTextKo =
    "아이템 업데이트 중입니다.\n잠시만 기다려주세요.\n\n[시간단축을 위해 Wi-Fi 환경을 추천합니다.]";
constexpr std::string_view kUpdateTextEn =
    "Updating items,\nplease wait for a few minutes.\n\n[Wifi allows you faster download.]";

// Half pixels where a size is odd; the popups stand at whole pixels (NodeKit::screenCentre).
engine::Point screenCentre(const Game& game) {
    // Dividing by 2.0f keeps the half: a width of 1025 gives 512.5, where integer division would
    // give 512.
    return engine::Point(game.screenWidth / 2.0f, game.screenHeight / 2.0f);
}

// The loading pictures are needed only until the game starts, so the cache lets go of them
// at once and the sprites keep them alive as long as they are shown.
void buildLoadingScreen(Game& game, const ScreenLayout& layout) {
    // The local RefPtr lets go when this function returns. From then on the tree keeps the sprite
    // alive, and the Game field is a plain pointer that is valid only as long as the sprite stays
    // in it.
    engine::RefPtr<engine::Sprite> background = engine::Sprite::create(layout.loadingBackground);
    background->setPositionInPixels(screenCentre(game));
    game.addChild(background.get(), depth::kLoadingScreen);
    game.loadingView = background.get();

    engine::RefPtr<engine::Sprite> frame = engine::Sprite::create(layout.loadingBarFrame);
    // The frame is a child of the background, so it is centred on the background's width and not
    // on the screen's.
    frame->setPositionInPixels(
        engine::Point(background->contentSizeInPixels().width / 2, layout.barFrameHeight));
    frame->setScale(layout.barFrameScale);
    background->addChild(frame.get());
    game.loadingBarFrame = frame.get();

    engine::TextureCache& textures = engine::TextureCache::shared();
    textures.removeTextureForKey(layout.loadingBackground);
    textures.removeTextureForKey(layout.loadingBarFrame);

    // The bar and the label become children of the frame, so both are placed from its own content
    // size. A frame of 400 x 40 puts the bar at (200, 20) and the label two pixels lower, at (200,
    // 18).
    engine::Size frameSize = frame->contentSizeInPixels();
    engine::Point frameCentre(frameSize.width / 2, frameSize.height / 2);
    engine::RefPtr<engine::ProgressTimer> bar = engine::ProgressTimer::create(
        layout.loadingBar, engine::ProgressBarType::HorizontalLeftToRight);
    bar->setPercentage(0);
    bar->setPositionInPixels(frameCentre);
    frame->addChild(bar.get(), 0);
    game.loadingBar = bar.get();

    engine::RefPtr<engine::Label> label =
        engine::Label::create(layout.loadingText, kFontName, layout.loadingFontSize,
                              layout.loadingTextBox, engine::TextAlignment::Center);
    // The builders read colours and scales from the Game object, so init must set those before it
    // calls them.
    label->setColor(game.colorWhite);
    label->setPositionInPixels(engine::Point(frameCentre.x, frameCentre.y - 2));
    frame->addChild(label.get());
    game.loadingLabel = label.get();
}

// Shown by the item update only when there are packs to fetch.
void buildUpdatePanel(Game& game, std::string_view text) {
    engine::RefPtr<engine::Sprite> panel = engine::Sprite::create(kUpdatePanelImage);
    panel->setPositionInPixels(screenCentre(game));
    panel->setScale(game.uiScale);
    panel->setVisible(false);
    game.addChild(panel.get(), depth::kUpdatePanel);
    game.updateView = panel.get();

    engine::Size size = panel->contentSizeInPixels();
    engine::RefPtr<engine::Label> label = engine::Label::create(
        text, kFontName, 22 * game.fontScale, size, engine::TextAlignment::Center);
    label->setColor(game.colorBrown);
    // The label's text box is as large as the panel. Anchored at its top centre and placed at the
    // panel's top centre, it covers the panel exactly and the text starts at the upper edge.
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPositionInPixels(engine::Point(size.width / 2, size.height));
    panel->addChild(label.get());
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

// The scene is autoreleased, so the caller must hand it to an owner before the pool drains. If the
// layer cannot be made, an empty scene is still returned, not null.
engine::Scene* Game::scene() {
    engine::Scene* scene = engine::makeAutoreleased<engine::Scene>();
    if (Game* layer = Game::node()) scene->addChild(layer);
    return scene;
}

// A new object starts with one reference. On failure it is released here at once; on success the
// pool takes it over, and adding the layer to a scene keeps it alive.
Game* Game::node() {
    Game* game = new Game();
    if (!game->init()) {
        game->release();
        return nullptr;
    }
    game->autorelease();
    return game;
}

// The steps build on each other: screen sizes, then the layout and scales taken from them, then
// colours and language, then the nodes that use all of these. The only failure is that of the
// layer base, before anything else is touched.
bool Game::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);

    engine::Director& director = engine::Director::shared();
    // Set before the first picture is loaded further down, since it governs how PVR images are
    // taken in.
    engine::Texture::setPvrImagesHavePremultipliedAlpha(true);
    director.enableHighResolution(true);
    director.setDepthTest(false);

    winSize = director.winSize();
    winWidth = static_cast<int>(winSize.width);
    winHeight = static_cast<int>(winSize.height);
    winSizeInPixels = director.winSizeInPixels();
    screenWidth = static_cast<int>(winSizeInPixels.width);
    screenHeight = static_cast<int>(winSizeInPixels.height);
    // Only winSizeInPixels is measured again. screenWidth and screenHeight keep the values read
    // with the mode on, and the layout below is chosen from those.
    if (screenWidth > kHighResolutionMaxWidth) {
        director.enableHighResolution(false);
        winSizeInPixels = director.winSizeInPixels();
    }
    ScreenLayout layout = screenLayoutFor(screenWidth, screenHeight);
    uiScale = layout.uiScale;
    largeScale = layout.largeScale;
    isLargeScreen = layout.isLargeScreen;
    layoutScale = layout.layoutScale;
    fontScale = layout.fontScale;

    setGridConstants(*this);
    mapSizeX = 10;  // until a shop is loaded
    mapSizeY = 10;
    colorWhite = engine::Color3B(255, 255, 255);
    colorRed = engine::Color3B(255, 0, 0);
    colorBrown = engine::Color3B(99, 54, 0);
    editMode = 0;
    tickCount = 0;
    doorTime = 0;
    storagePage = 0;
    shopPage = 0;
    shopTab = 0;
    profileID = 0;
    fCoin = 0;
    fExp = 0;
    fHeart = 0;

    popupScale = 2;
    popupSuffix = "_s";
    writeablePath = engine::FileUtils::shared().writablePath();
    // Drops a single trailing slash, so "/files/" becomes "/files". The empty check must come
    // first, because back() on an empty string is undefined.
    if (!writeablePath.empty() && writeablePath.back() == '/') writeablePath.pop_back();
    // With this unit, category 3 and index 12 make item id 30012, so an index must stay below
    // 10000 or it would run into the next category.
    itemIdUnit = 10000;
    userDefault = &engine::SettingsStore::shared();
    language = getLanguage();

    // Only the exact code "ko" selects Korean; any other language gets the English text.
    std::string_view updateText = language == "ko" ? kUpdateTextKo : kUpdateTextEn;
    buildLoadingScreen(*this, layout);
    buildUpdatePanel(*this, updateText);
    // Replaces the layout's loading text, which the label was created with, because the item
    // update is the first step of the start-up chain.
    loadingLabel->setString(kUpdateLabelText);

    // Comes last, when the settings store and the loading nodes that later steps use are in place.
    schedule(&Game::UpdateCheckForItem, kUpdatePollSeconds);
    return true;
}
