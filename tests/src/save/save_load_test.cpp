// The save request after the login, the wait for Java's save text, and the music step that
// hands over to the game start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "bridge/bridge_values.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/progress_timer.h"
#include "testkit/game_fixture.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const JavaCall kSaveRequest{"loadData", "start", false};

class SaveLoadTest : public testkit::GameFixture {
  protected:
    Game* start() {
        Game* game = launch(960, 640);
        game->unschedule(&Game::UpdateCheckForItem);
        return game;
    }
};

TEST_F(SaveLoadTest, ReadyLoadDataAsksForTheSaveAndPolls) {
    Game* game = start();
    game->readyLoadData();
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
}

TEST_F(SaveLoadTest, ReadyLoadDataReportsAFailedLoad) {
    Game* game = start();
    game->dataText = "serverError";
    game->readyLoadData();
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest, JavaCall{"doDataErrorAlert", "1", true}));
    EXPECT_EQ(game->dataText, "");
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
}

TEST_F(SaveLoadTest, LoadDataEndsOnTheFirstAnswer) {
    Game* game = start();
    game->tutorialStep = 3;
    game->readyLoadData();
    stepSeconds(4);
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
    EXPECT_EQ(game->popupCover, nullptr);
    EXPECT_EQ(game->boxes, nullptr);

    auto friends = engine::makeRef<engine::Array<Friend>>();
    friends->append(engine::makeRef<Friend>(7, 3, "Jun", 0, "", false).get());
    game->friends = friends;
    auto staleBoxes = engine::makeRef<engine::Array<Box>>();
    game->boxes = staleBoxes;

    testkit::postAnswer("nativeLoadData", "no_data");
    stepSeconds(1);
    EXPECT_FALSE(game->isScheduled(&Game::loadData));
    EXPECT_EQ(game->dataText, "no_data");
    // Never written back: the save stays posted.
    EXPECT_EQ(getLoadData(), "no_data");

    ASSERT_NE(game->boxes, nullptr);
    EXPECT_NE(game->boxes, staleBoxes);
    EXPECT_EQ(game->boxes->count(), 0u);
    for (const engine::Ref* list : {static_cast<engine::Ref*>(game->newsList.get()),
                                    static_cast<engine::Ref*>(game->guests.get()),
                                    static_cast<engine::Ref*>(game->servers.get()),
                                    static_cast<engine::Ref*>(game->storageItems.get()),
                                    static_cast<engine::Ref*>(game->presentItems.get())})
        EXPECT_NE(list, nullptr);
    EXPECT_EQ(game->guests->count(), 0u);
    EXPECT_EQ(game->newsList->count(), 0u);
    EXPECT_EQ(game->chef, nullptr);
    // Saved friends are appended to the list that is there.
    EXPECT_EQ(game->friends, friends);
    EXPECT_EQ(game->friends->count(), 1u);
    EXPECT_EQ(game->tutorialStep, 0);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 70);

    struct Cover {
        engine::ColorLayer* layer;
        int z;
    };
    for (Cover c : {Cover{game->popupCover, 250}, Cover{game->alertCover, 256},
                    Cover{game->questCover, 290}, Cover{game->sellInfoCover, 590}}) {
        SCOPED_TRACE(c.z);
        ASSERT_NE(c.layer, nullptr);
        EXPECT_EQ(c.layer->parent(), game);
        EXPECT_EQ(c.layer->zOrder(), c.z);
        EXPECT_EQ(c.layer->color4(), engine::Color4B(0, 0, 0, 100));
        EXPECT_EQ(c.layer->contentSize(), engine::Size(960, 640));
        EXPECT_FALSE(c.layer->isVisible());
        EXPECT_FALSE(c.layer->isTouchEnabled());
    }
    // Only the one request of the start.
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));

    // The music follows 0.01 s later.
    EXPECT_THAT(engine::AudioEngine::shared().calls(), IsEmpty());
    stepFrames(1);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().musicVolume(), 0.5f);
}

class MusicTest : public SaveLoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicTest, PlaysWhenOnAndStartsTheGameAfterThreeTenths) {
    bool bgm = GetParam();
    Game* game = start();
    game->isBgm = bgm;
    ASSERT_EQ(game->numberOfRunningActions(), 0u);
    game->loadBgMusic();

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    EXPECT_EQ(audio.isMusicPlaying(), bgm);
    if (bgm) {
        EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
        EXPECT_TRUE(audio.musicLoops());
    }
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 100);

    // The game start is the one pending call; it runs at 0.3 s, not a frame sooner.
    stepFrames(5);
    EXPECT_EQ(game->numberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(game->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bgm, MusicTest, ::testing::Bool());

}  // namespace
