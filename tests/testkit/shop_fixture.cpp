// The start-up chain up to the login, in virtual time, and the save poll after it.
#include "testkit/shop_fixture.h"

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "engine/platform/file_utils.h"
#include "testkit/java_answers.h"
#include "testkit/shop_texts.h"

namespace testkit {

namespace {

constexpr int kChainFrameLimit = 100;
constexpr int kPollFrameLimit = 40;
constexpr int kStartFrameLimit = 100;

}  // namespace

void ShopFixture::SetUp() {
    GameFixture::SetUp();
    QvUtil& util = *GameStatus::sharedObject()->util;
    savedPhotoFolder_ = util.writablePath;
    util.writablePath = writable.path();
}

void ShopFixture::TearDown() {
    GameStatus::sharedObject()->util->writablePath = savedPhotoFolder_;
    GameFixture::TearDown();
}

Game* ShopFixture::launchWithCatalogue(const std::string& language, int width, int height) {
    engine::FileUtils& files = engine::FileUtils::shared();
    EXPECT_TRUE(files.makeDirs(writable.file("data")));
    for (const char* name : {"dataKO.plist", "dataEN.plist"}) {
        const auto text = files.read(std::string(TL_SOURCE_DIR "/assets/catalogue/") + name);
        EXPECT_TRUE(text.has_value()) << name;
        if (text) {
            EXPECT_TRUE(files.write(writable.file(std::string("data/") + name), *text));
        }
    }
    testkit::postAnswer("nativeSetLang", language);
    testkit::postAnswer("nativeSetCurVersion", "1.0");
    testkit::postAnswer("nativeSetNewVersion", "1.0");

    Game* game = launch(width, height);
    if (!game) return nullptr;
    // Straight to the catalogue, as when the installed items are current.
    game->unschedule(&Game::UpdateCheckForItem);
    game->initData();
    for (int i = 0; i < kChainFrameLimit && !game->isScheduled(&Game::qvmReadyLogin); ++i)
        stepFrames(1);
    EXPECT_TRUE(game->isScheduled(&Game::qvmReadyLogin)) << "the chain reached the login";
    game->unschedule(&Game::qvmReadyLogin);
    return game;
}

void ShopFixture::loadAnswer(Game* game, const std::string& answer) {
    testkit::postAnswer("nativeLoadData", answer);
    game->readyLoadData();
    for (int i = 0; i < kPollFrameLimit && game->isScheduled(&Game::loadData); ++i) stepFrames(1);
}

Game* ShopFixture::startPlayedShop(const std::string& extraRecords, const std::string& language,
                                   int width, int height) {
    EXPECT_FALSE(playedShop().empty()) << "the played shop's text is read";
    Game* game = launchWithCatalogue(language, width, height);
    if (!game) return nullptr;
    loadAnswer(game, playedShop() + extraRecords);
    for (int i = 0; i < kStartFrameLimit && !game->isScheduled(&Game::mainTimer); ++i)
        stepFrames(1);
    EXPECT_TRUE(game->isScheduled(&Game::mainTimer)) << "the game started";
    return game;
}

}  // namespace testkit
