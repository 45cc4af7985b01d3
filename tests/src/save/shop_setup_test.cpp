// The shop set-up that follows the records of the start-up load: the loading bar's steps and
// the hand-over to the music and the game start, the HUD figures, the next level's need, the
// expansions still on offer and the occupancy grids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "testkit/java_answers.h"
#include "testkit/shop_fixture.h"
#include "testkit/shop_texts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kBareShop = "level=1;mapSizeX=6;mapSizeY=6;";

// Keeps every value the loading bar is given, not only the one a frame would show.
class RecordingBar : public engine::ProgressTimer {
  public:
    using engine::ProgressTimer::ProgressTimer;
    std::vector<float> values;

    void setPercentage(float percentage) override {
        values.push_back(percentage);
        engine::ProgressTimer::setPercentage(percentage);
    }
};

class ShopSetUpTest : public testkit::ShopFixture {
  protected:
    // The answer taken by one poll, outside a frame, with the bar recording.
    Game* loadOnce(const std::string& answer, const std::string& language = "en") {
        Game* game = launchWithCatalogue(language);
        if (!game) return nullptr;
        bar_ = engine::makeRef<RecordingBar>(engine::Sprite::create().get());
        game->loadingBar = bar_.get();
        testkit::postAnswer("nativeLoadData", answer);
        game->loadData(0);
        EXPECT_TRUE(game->isShopLoaded);
        return game;
    }

    // Director steps of 0.01 s, so the hand-overs are seen to the hundredth.
    static void stepHundredths(int count) {
        for (int i = 0; i < count; ++i) engine::Director::shared().step(0.01f);
    }

    engine::RefPtr<RecordingBar> bar_;
};

TEST_F(ShopSetUpTest, TheBarStepsThroughTheLoadAndTheGameStartsThreeTenthsAfterTheMusic) {
    Game* game = loadOnce(testkit::fixtureB());
    ASSERT_NE(game, nullptr);
    EXPECT_THAT(bar_->values, ElementsAre(30, 40, 50, 60, 70));
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    EXPECT_THAT(audio.calls(), IsEmpty());

    stepHundredths(1);
    EXPECT_THAT(bar_->values, ElementsAre(30, 40, 50, 60, 70, 100));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);

    // 0.31 s after the load: not at 0.30, by 0.32.
    stepHundredths(29);
    EXPECT_FALSE(game->isScheduled(&Game::mainTimer));
    EXPECT_NE(game->loadingView, nullptr);
    stepHundredths(2);
    EXPECT_TRUE(game->isScheduled(&Game::mainTimer));
    EXPECT_EQ(game->loadingView, nullptr);
}

TEST_F(ShopSetUpTest, WithMusicOffTheVolumesAreStillSetAndTheGameStillStarts) {
    engine::SettingsStore::shared().setBool("isBgm", false);
    Game* game = loadOnce(testkit::fixtureB());
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->isBgm);
    stepHundredths(1);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(bar_->percentage(), 100);
    stepHundredths(31);
    EXPECT_TRUE(game->isScheduled(&Game::mainTimer));
}

TEST_F(ShopSetUpTest, TheHudShowsTheSavedTicketsAndName) {
    Game* game = loadOnce(kBareShop + "defense=7;cafeName=Moon;coin=1234;cash=56;");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->defenseLabel->string(), "x7");
    EXPECT_EQ(game->cafeNameLabel->string(), "Moon");
    EXPECT_EQ(game->levelLabel->string(), "LV. 1");
    EXPECT_EQ(game->coinLabel->string(), "1,234");
    EXPECT_EQ(game->cashLabel->string(), "56");
    // No quest seen yet.
    EXPECT_TRUE(game->questNewBadge->isVisible());
}

struct LevelCase {
    int level;
    int row;  // the catalogue row whose need applies; -1 for none
};

class NextLevelTest : public ShopSetUpTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(NextLevelTest, TheNeedComesFromTheRowOfTheNextLevel) {
    const LevelCase& c = GetParam();
    Game* game = loadOnce("level=" + std::to_string(c.level) + ";mapSizeX=6;mapSizeY=6;");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->levels->count(), 80u);
    const int need = c.row < 0 ? 100000000 : game->levels->at(static_cast<size_t>(c.row))->exp;
    EXPECT_EQ(game->nextLevelExp, need);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevelTest,
                         ::testing::Values(LevelCase{1, 1}, LevelCase{3, 3}, LevelCase{79, 79},
                                           LevelCase{80, -1}, LevelCase{200, -1},
                                           // Below the first level: as the first level.
                                           LevelCase{0, 1}, LevelCase{-5, 1}));

struct ExpansionCase {
    int size;
    std::vector<int> offered;  // the grid sizes still on offer, in their places from 1
};

class ExpansionTest : public ShopSetUpTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpansionTest, OnlyLargerShopsStayOnOfferTheSmallestInPlaceOne) {
    const ExpansionCase& c = GetParam();
    const std::string size = std::to_string(c.size);
    Game* game = loadOnce("level=1;mapSizeX=" + size + ";mapSizeY=" + size + ";");
    ASSERT_NE(game, nullptr);
    std::vector<int> offered;
    int place = 1;
    for (const Item* row : *game->extendItems) {
        offered.push_back(row->effectValue);
        EXPECT_EQ(row->shopOrder, place++) << row->effectValue;
    }
    EXPECT_EQ(offered, c.offered);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExpansionTest,
                         ::testing::Values(ExpansionCase{6, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                                           ExpansionCase{9, {10, 11, 12, 13, 14, 15, 16}},
                                           ExpansionCase{15, {16}}, ExpansionCase{16, {}}));

TEST_F(ShopSetUpTest, TheGridsAreClearedWholeBeforeTheObjectsAreMarked) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    // Marks of a larger shop, outside the 6 x 6 that loads now.
    game->objectMap[15 * 16 + 15] = 1;
    game->objectMap[7 * 16 + 2] = 1;
    game->objectMap[2 * 16 + 3] = 1;
    game->wallXDecoMap[12] = 1;
    game->wallYDecoMap[9] = 1;
    game->wallYDecoMap[1] = 1;
    loadAnswer(game, kBareShop);
    ASSERT_TRUE(game->isShopLoaded);
    for (int cell = 0; cell < 16 * 16; ++cell) EXPECT_EQ(game->objectMap[cell], 0) << cell;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(game->wallXDecoMap[i], 0) << i;
        EXPECT_EQ(game->wallYDecoMap[i], 0) << i;
    }
}

struct WallDecoCase {
    const char* record;
    bool onXWall;
    int index;
};

class WallDecoMarkTest : public ShopSetUpTest,
                         public ::testing::WithParamInterface<WallDecoCase> {};

TEST_P(WallDecoMarkTest, MarksTheWallItHangsOnAndNoCell) {
    const WallDecoCase& c = GetParam();
    Game* game = loadOnce(kBareShop + c.record);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->boxes->count(), 1u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(game->wallXDecoMap[i], c.onXWall && i == c.index ? 1 : 0) << "x " << i;
        EXPECT_EQ(game->wallYDecoMap[i], !c.onXWall && i == c.index ? 1 : 0) << "y " << i;
    }
    for (int cell = 0; cell < 16 * 16; ++cell) EXPECT_EQ(game->objectMap[cell], 0) << cell;
}

INSTANTIATE_TEST_SUITE_P(Walls, WallDecoMarkTest,
                         ::testing::Values(WallDecoCase{"box=0:0:90000:2:0:0:0:0;", true, 0},
                                           WallDecoCase{"box=0:0:90000:0:0:0:0:0;", false, 0},
                                           WallDecoCase{"box=0:0:90000:4:0:0:0:0;", false, 0},
                                           WallDecoCase{"box=0:3:90000:2:0:0:0:0;", false, 3},
                                           WallDecoCase{"box=2:0:90000:0:0:0:0:0;", true, 2}));

TEST_F(ShopSetUpTest, EveryOtherObjectMarksItsCellAndTablesPairWithTheirChairs) {
    Game* game = loadOnce(testkit::fixtureA() + "box=5:5:110000:0:0:0:0:0;");
    ASSERT_NE(game, nullptr);
    std::vector<int> marked;
    for (int cell = 0; cell < 16 * 16; ++cell)
        if (game->objectMap[cell] == 1) marked.push_back(cell);
    // Oven, coffee machine, the two counters, chairs, tables and the floor decoration.
    EXPECT_THAT(marked, ElementsAre(2 * 16 + 0, 2 * 16 + 2, 2 * 16 + 3, 3 * 16 + 0, 3 * 16 + 2,
                                    3 * 16 + 3, 4 * 16 + 0, 5 * 16 + 0, 5 * 16 + 5));
    ASSERT_EQ(game->tables->count(), 2u);
    ASSERT_EQ(game->chairs->count(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Box* table = game->tables->at(i);
        const Box* chair = game->chairs->at(i);
        EXPECT_EQ(table->partner, chair);
        EXPECT_EQ(chair->partner, table);
        EXPECT_EQ(table->cell, engine::Point(chair->cell.x, chair->cell.y + 1));
    }
}

TEST_F(ShopSetUpTest, TheListsAreNewAndEmpty) {
    Game* game = launchWithCatalogue();
    ASSERT_NE(game, nullptr);
    auto oldDrops = engine::makeRef<engine::Array<engine::Sprite>>();
    oldDrops->append(engine::Sprite::create().get());
    game->rewardDrops = oldDrops;
    auto oldGuests = engine::makeRef<engine::Array<Avatar>>();
    oldGuests->append(engine::makeRef<Avatar>().get());
    game->guests = oldGuests;
    loadAnswer(game, kBareShop);
    ASSERT_TRUE(game->isShopLoaded);
    EXPECT_NE(game->rewardDrops, oldDrops);
    EXPECT_NE(game->guests, oldGuests);
    for (size_t count :
         {game->rewardDrops->count(), game->effectLayers->count(), game->guests->count(),
          game->servers->count(), game->tables->count(), game->chairs->count()})
        EXPECT_EQ(count, 0u);
}

}  // namespace
