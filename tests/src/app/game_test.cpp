// The Game layer's creation: screen metrics and scales, grid constants, the loading screen
// and item-update panel for each screen size, and the start of the item-update poll.
#include "app/game.h"

#include <gtest/gtest.h>

#include <string>

#include "app/screen_layout.h"
#include "engine/app/director.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/game_fixture.h"
#include "testkit/garbage_game.h"
#include "testkit/java_answers.h"

namespace {

// No game is launched here, so the values read are those the fields have before any creation step.
// The loops group fields by type, and a field added to Game is covered only once it is listed in
// one of them.
TEST(GameFieldsTest, EveryFieldStartsAtItsZero) {
    testkit::GameOverGarbage game;

    for (const std::string* text :
         {&game->popupSuffix, &game->writeablePath, &game->language, &game->dataText,
          &game->syncSocialText, &game->loadSocialText, &game->syncFriendListText,
          &game->friendMacAddress, &game->friendDataText, &game->friendCafeName, &game->cafeName,
          &game->memberId, &game->memberNickname, &game->memberProfileImg, &game->memberStatus,
          &game->memberIsAgreement, &game->memberIsAddress, &game->friendProfileImgUrl})
        EXPECT_TRUE(text->empty());
    for (const engine::Size* size : {&game->winSize, &game->winSizeInPixels, &game->worldSize})
        EXPECT_EQ(*size, engine::Size(0, 0));
    for (int value : {game->winWidth,  game->winHeight,  game->screenWidth, game->screenHeight,
                      game->tileStepX, game->tileStepY,  game->mapOriginX,  game->mapOriginY,
                      game->mapSizeX,  game->mapSizeY,   game->dirCount,    game->editMode,
                      game->tickCount, game->doorTime,   game->storagePage, game->shopPage,
                      game->shopTab,   game->profileID,  game->fCoin,       game->fExp,
                      game->fHeart,    game->itemIdUnit, game->coin,        game->cash})
        EXPECT_EQ(value, 0);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(game->dirX[d], 0);
        EXPECT_EQ(game->dirY[d], 0);
    }
    for (float scale :
         {game->uiScale, game->largeScale, game->layoutScale, game->fontScale, game->popupScale})
        EXPECT_EQ(scale, 0.0f);
    EXPECT_FALSE(game->isLargeScreen);
    // One sum stands for three checks: with channels from 0 to 255 it is 0 only when red, green
    // and blue are each 0.
    for (const engine::Color3B* color : {&game->colorWhite, &game->colorRed, &game->colorBrown})
        EXPECT_EQ(color->r + color->g + color->b, 0);
    EXPECT_EQ(game->userDefault, nullptr);
    // The views have different pointer types, and a braced list in a range-for needs a single
    // element type, so each is cast to const void*.
    for (const void* node :
         {static_cast<const void*>(game->loadingView),
          static_cast<const void*>(game->loadingBarFrame),
          static_cast<const void*>(game->loadingBar), static_cast<const void*>(game->loadingLabel),
          static_cast<const void*>(game->updateView)})
        EXPECT_EQ(node, nullptr);
}

using GameCreationTest = testkit::GameFixture;

TEST_F(GameCreationTest, SetsTheGridConstantsAndTheSharedFields) {
    // The answer has to be posted before the launch, because the language is checked below without
    // stepping any time in between.
    testkit::postAnswer("nativeSetLang", "ja");
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);

    EXPECT_EQ(game->tileStepX, 60);
    EXPECT_EQ(game->tileStepY, 30);
    EXPECT_EQ(game->mapOriginX, 1340);
    EXPECT_EQ(game->mapOriginY, 1070);
    EXPECT_EQ(game->mapSizeX, 10);
    EXPECT_EQ(game->mapSizeY, 10);
    // A different count ends the test here, before the loop that takes four directions for
    // granted.
    ASSERT_EQ(game->dirCount, 4);
    // The two arrays are read in pairs: (1, 0), (0, 1), (-1, 0), (0, -1). Directions two apart are
    // opposites, so 1 is (0, 1) and 3 is (0, -1); reordering one array without the other breaks
    // that.
    const int dirX[] = {1, 0, -1, 0};
    const int dirY[] = {0, 1, 0, -1};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(game->dirX[d], dirX[d]) << d;
        EXPECT_EQ(game->dirY[d], dirY[d]) << d;
    }
    EXPECT_EQ(game->colorWhite, engine::Color3B(255, 255, 255));
    EXPECT_EQ(game->colorRed, engine::Color3B(255, 0, 0));
    EXPECT_EQ(game->colorBrown, engine::Color3B(99, 54, 0));
    EXPECT_EQ(game->popupScale, 2.0f);
    EXPECT_EQ(game->popupSuffix, "_s");
    EXPECT_EQ(game->itemIdUnit, 10000);
    // The writable folder ends with "/", which is the one character dropped.
    std::string folder = writable.path();
    EXPECT_EQ(game->writeablePath, folder.substr(0, folder.size() - 1));
    // Addresses are compared, so the field must point at the one shared store and not at another
    // store with equal contents.
    EXPECT_EQ(game->userDefault, &engine::SettingsStore::shared());
    // Taken as Java posted it; the catalogue build narrows it to "ko" or "en" later.
    EXPECT_EQ(game->language, "ja");
    // The launch leaves the world size at zero, so code that runs this early cannot count on it.
    EXPECT_EQ(game->worldSize, engine::Size(0, 0));
}

TEST_F(GameCreationTest, PollsForTheItemUpdateEveryHalfSecond) {
    // Java has posted the member id but not yet the server address: each poll takes the
    // id and waits on.
    testkit::postAnswer("nativeQvmId", "1000001");
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    // The two steps bracket the half second: at 0.45 s nothing has been taken, which also shows
    // that the launch itself does not read the id, and at 0.5 s it has.
    stepSeconds(0.45);
    EXPECT_EQ(game->memberId, "");
    stepSeconds(0.05);
    EXPECT_EQ(game->memberId, "1000001");

    // A second id shows that the poll repeats and reads the answer afresh. The old id must last
    // until 0.95 s and the new one arrive at 1.0 s, so a timer that fired once or kept the first
    // answer would fail.
    testkit::postAnswer("nativeQvmId", "1000002");
    stepSeconds(0.45);
    EXPECT_EQ(game->memberId, "1000001");
    stepSeconds(0.05);
    EXPECT_EQ(game->memberId, "1000002");
}

// One screen size with all that the launch should derive from it. The rows sit on both sides of
// the limits: widths 699 and 700 change the pictures, and 1500 and 1501 change the resolution
// flag. Width alone does not decide: 1024 and 1280 each appear with two heights that need
// different backgrounds.
struct Screen {
    int width;
    int height;
    const char* background;
    const char* barSet;  // folder of the bar frame and bar pictures
    // The y position of the bar frame within the background, not the height of its picture.
    float frameHeight;
    // This cannot be derived from uiScale: both are 0.7 at 800x480, but at 480x320 the frame stays
    // at 1 while uiScale is 0.5.
    float frameScale;
    // Checked against the screen layout only, because by the time the launch returns the label
    // already shows the item update's text.
    const char* firstText;
    // Box and font size are the values after scaling. At 960x640 the layout scale of 0.5 turns the
    // {200, 20} box and size 17 of the larger screens into {100, 10} and 8.5.
    engine::Size labelBox;
    float fontSize;
    float uiScale;
    float largeScale;
    float layoutScale;  // the font scale too
    bool highResolution;
};

// clang-format off
const Screen kScreens[] = {
    // width, height, background, bar set, frame height, frame scale, first text, label box,
    // font size, ui scale, large scale, layout scale, high resolution
    {480,  320, "loading/480/loading_bg.jpg",  "480",  30, 1,    "Loading...",   {150, 20}, 10,   0.5f, 1,    1,    true},
    {699,  400, "loading/480/loading_bg.jpg",  "480",  30, 1,    "Loading...",   {150, 20}, 10,   0.5f, 1,    1,    true},
    {700,  400, "loading/800/loading_bg.jpg",  "960",  60, 1,    "  Loading...", {200, 20}, 17,   1,    1,    1,    true},
    {800,  480, "loading/800/loading_bg.jpg",  "960",  60, 0.7f, "  Loading...", {200, 20}, 17,   0.7f, 1,    1,    true},
    {960,  640, "loading/960/loading_bg.jpg",  "960",  60, 1,    "  Loading...", {100, 10}, 8.5f, 1,    1,    0.5f, true},
    {1136, 640, "loading/1136/loading_bg.jpg", "960",  60, 1,    "  Loading...", {100, 10}, 8.5f, 1,    1,    0.5f, true},
    {1024, 768, "loading/1024/loading_bg.jpg", "1024", 60, 1,    "  Loading...", {200, 20}, 17,   1,    1,    1,    true},
    {1024, 600, "loading/tab/loading_bg.jpg",  "960",  60, 0.7f, "  Loading...", {200, 20}, 17,   0.7f, 1,    1,    true},
    {1280, 720, "loading/1280/loading_bg.jpg", "960",  60, 1,    "  Loading...", {200, 20}, 17,   1,    1.6f, 1,    true},
    {1280, 800, "loading/note/loading_bg.jpg", "960",  60, 1,    "  Loading...", {200, 20}, 17,   1,    1.6f, 1,    true},
    {1500, 900, "loading/note/loading_bg.jpg", "960",  60, 1,    "  Loading...", {200, 20}, 17,   1,    1.6f, 1,    true},
    {1501, 900, "loading/note/loading_bg.jpg", "960",  60, 1,    "  Loading...", {200, 20}, 17,   1,    1.6f, 1,    false},
};
// clang-format on

class LoadingScreenTest : public testkit::GameFixture,
                          public ::testing::WithParamInterface<Screen> {};

TEST_P(LoadingScreenTest, FitsTheScreen) {
    const Screen& screen = GetParam();
    std::string bars = std::string("loading/") + screen.barSet + "/";
    EXPECT_EQ(screenLayoutFor(screen.width, screen.height).loadingText, screen.firstText);

    Game* game = launch(screen.width, screen.height);
    ASSERT_NE(game, nullptr);

    EXPECT_EQ(game->screenWidth, screen.width);
    EXPECT_EQ(game->screenHeight, screen.height);
    EXPECT_EQ(game->winWidth, screen.width);
    EXPECT_EQ(game->winHeight, screen.height);
    EXPECT_EQ(game->winSizeInPixels, engine::Size(screen.width, screen.height));
    EXPECT_FLOAT_EQ(game->uiScale, screen.uiScale);
    EXPECT_FLOAT_EQ(game->largeScale, screen.largeScale);
    // The flag starts at the same width as the large scale of 1.6 in the table, so a row of 1280
    // or more needs both.
    EXPECT_EQ(game->isLargeScreen, screen.width >= 1280);
    EXPECT_FLOAT_EQ(game->layoutScale, screen.layoutScale);
    EXPECT_FLOAT_EQ(game->fontScale, screen.layoutScale);
    EXPECT_EQ(engine::Director::shared().isHighResolution(), screen.highResolution);

    engine::Sprite* background = game->loadingView;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->textureFile(), screen.background);
    EXPECT_EQ(background->parent(), game);
    EXPECT_EQ(background->zOrder(), 240);
    // Dividing by 2.0f keeps the half pixel of an odd width: 1501 gives 750.5, where an integer
    // division would give 750.
    EXPECT_EQ(background->positionInPixels(),
              engine::Point(screen.width / 2.0f, screen.height / 2.0f));

    engine::Sprite* frame = game->loadingBarFrame;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->textureFile(), bars + "loading_bar.png");
    EXPECT_EQ(frame->parent(), background);
    // The frame is a child of the background, so it is centred on the width of that picture and
    // not on the width of the screen.
    EXPECT_EQ(frame->positionInPixels(),
              engine::Point(background->contentSizeInPixels().width / 2, screen.frameHeight));
    EXPECT_FLOAT_EQ(frame->scale(), screen.frameScale);
    // Bar and label are both children of the frame, so their expected positions are worked out
    // from its picture. The bar sits exactly on this point, the label 2 pixels off it in y.
    engine::Point frameCentre(frame->contentSizeInPixels().width / 2,
                              frame->contentSizeInPixels().height / 2);

    engine::ProgressTimer* bar = game->loadingBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sprite()->textureFile(), bars + "loading_bar1.png");
    EXPECT_EQ(bar->type(), engine::ProgressBarType::HorizontalLeftToRight);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(bar->parent(), frame);
    EXPECT_EQ(bar->zOrder(), 0);
    EXPECT_EQ(bar->positionInPixels(), frameCentre);

    engine::Label* label = game->loadingLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "update item...");
    EXPECT_EQ(label->fontFile(), "NanumGothicEB.ttf");
    EXPECT_FLOAT_EQ(label->fontSize(), screen.fontSize);
    EXPECT_EQ(label->dimensions(), screen.labelBox);
    EXPECT_EQ(label->alignment(), engine::TextAlignment::Center);
    EXPECT_EQ(label->color(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(label->parent(), frame);
    EXPECT_EQ(label->positionInPixels(), engine::Point(frameCentre.x, frameCentre.y - 2));

    // Background and frame leave the cache at once; the sprites keep what they show.
    const engine::TextureCache& textures = engine::TextureCache::shared();
    EXPECT_FALSE(textures.contains(screen.background));
    EXPECT_FALSE(textures.contains(bars + "loading_bar.png"));
    // The bar's picture is treated differently from the other two and must still be cached after
    // the launch.
    EXPECT_TRUE(textures.contains(bars + "loading_bar1.png"));
    EXPECT_NE(background->texture(), nullptr);
    // A frame passes before the second look, so the texture has to outlive the frame in which it
    // left the cache.
    stepFrames(1);
    EXPECT_EQ(background->texture()->key(), screen.background);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // Test names must be unique and may hold no punctuation, so the sizes
                             // are joined by a letter. The width alone would clash, as 1024 and
                             // 1280 occur twice.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

const char* const kKoreanUpdateText =
    "아이템 업데이트 중입니다.\n잠시만 기다려주세요.\n\n[시간단축을 위해 Wi-Fi 환경을 추천합니다.]";
const char* const kEnglishUpdateText =
    "Updating items,\nplease wait for a few minutes.\n\n[Wifi allows you faster download.]";

// The language code is posted before the launch, and the text is compared whole, line breaks
// included.
struct PanelCase {
    const char* language;
    const char* text;
};

class UpdatePanelTest : public testkit::GameFixture,
                        public ::testing::WithParamInterface<PanelCase> {};

TEST_P(UpdatePanelTest, WaitsHiddenWithTheTextOfTheLanguage) {
    testkit::postAnswer("nativeSetLang", GetParam().language);
    // The fixed numbers below belong to this size: its centre is (480, 320) and its font scale is
    // 0.5.
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);

    engine::Sprite* panel = game->updateView;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textureFile(), "image/ui/cafe/update_bg.png");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->parent(), game);
    // Panel and loading background are both children of the game, so 500 against 240 puts the
    // panel in front once it is made visible.
    EXPECT_EQ(panel->zOrder(), 500);
    EXPECT_FLOAT_EQ(panel->scale(), game->uiScale);
    EXPECT_EQ(panel->positionInPixels(), engine::Point(480, 320));
    // The count is asserted because the next line reads the first child, which an empty panel
    // would not have.
    ASSERT_EQ(panel->childCount(), 1u);
    auto* label = dynamic_cast<engine::Label*>(panel->children()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), GetParam().text);
    engine::Size size = panel->contentSizeInPixels();
    EXPECT_EQ(label->dimensions(), size);
    EXPECT_EQ(label->alignment(), engine::TextAlignment::Center);
    EXPECT_EQ(label->fontFile(), "NanumGothicEB.ttf");
    EXPECT_FLOAT_EQ(label->fontSize(), 11);  // 22 at half font scale
    EXPECT_EQ(label->color(), engine::Color3B(99, 54, 0));
    // The anchor is the middle of the label's top edge, and it is placed at the middle of the
    // panel's top edge. As the label is as large as the panel, it covers it exactly: with a height
    // of 100 it reaches from 100 down to 0.
    EXPECT_EQ(label->anchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(label->positionInPixels(), engine::Point(size.width / 2, size.height));
}

// Only "ko" is Korean; any other code, or none, reads English.
INSTANTIATE_TEST_SUITE_P(Languages, UpdatePanelTest,
                         ::testing::Values(PanelCase{"ko", kKoreanUpdateText},
                                           PanelCase{"en", kEnglishUpdateText},
                                           PanelCase{"ja", kEnglishUpdateText},
                                           PanelCase{"", kEnglishUpdateText}));

}  // namespace
