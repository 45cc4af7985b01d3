// The Game layer's creation: screen metrics and scales, grid constants, the loading screen
// and item-update panel for each screen size, and the start of the item-update poll.
#include "app/game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

#include "bridge/bridge_cells.h"
#include "engine/app/director.h"
#include "engine/platform/settings_store.h"
#include "testkit/game_fixture.h"

namespace {

// The object is zero-filled before it is built on the device; here nothing is, so every
// field needs its own zero. Garbage underneath shows any field that lacks one.
TEST(GameFieldsTest, EveryFieldStartsAtItsZero) {
    alignas(Game) unsigned char memory[sizeof(Game)];
    std::memset(memory, 0xA5, sizeof memory);
    Game* game = new (memory) Game();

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
    for (const engine::Color3B* color : {&game->colorWhite, &game->colorRed, &game->colorBrown})
        EXPECT_EQ(color->r + color->g + color->b, 0);
    EXPECT_EQ(game->userDefault, nullptr);
    for (const void* node :
         {static_cast<const void*>(game->loadingView),
          static_cast<const void*>(game->loadingBarFrame),
          static_cast<const void*>(game->loadingBar), static_cast<const void*>(game->loadingLabel),
          static_cast<const void*>(game->updateView)})
        EXPECT_EQ(node, nullptr);

    game->~Game();
}

using GameCreationTest = testkit::GameFixture;

TEST_F(GameCreationTest, SetsTheGridConstantsAndTheSharedFields) {
    bridgeLang.set("ja");
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);

    EXPECT_EQ(game->tileStepX, 60);
    EXPECT_EQ(game->tileStepY, 30);
    EXPECT_EQ(game->mapOriginX, 1340);
    EXPECT_EQ(game->mapOriginY, 1070);
    EXPECT_EQ(game->mapSizeX, 10);
    EXPECT_EQ(game->mapSizeY, 10);
    ASSERT_EQ(game->dirCount, 4);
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
    EXPECT_EQ(game->userDefault, &engine::SettingsStore::shared());
    // Taken as Java posted it; the catalogue build narrows it to "ko" or "en" later.
    EXPECT_EQ(game->language, "ja");
    EXPECT_EQ(game->worldSize, engine::Size(0, 0));
}

TEST_F(GameCreationTest, PollsForTheItemUpdateEveryHalfSecond) {
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));
    stepSeconds(0.5);
    // Until Java has posted the server address and member id the poll keeps running.
    EXPECT_TRUE(game->isScheduled(&Game::UpdateCheckForItem));
}

}  // namespace
