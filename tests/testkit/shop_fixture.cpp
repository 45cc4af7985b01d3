// The start-up chain up to the login, in virtual time, and the save poll after it.
#include "testkit/shop_fixture.h"

#include "app/game.h"
#include "testkit/shop_texts.h"

namespace testkit {

namespace {

// Takes a game from launch to a running shop in steps that build on each other: the catalogue is
// installed before the launch, the save answer is loaded at the login, and frames are then stepped
// until the main timer is scheduled. The limit turns a start that never comes into a failed check
// instead of an endless loop.
constexpr int kStartFrameLimit = 100;

}  // namespace

void ShopFixture::SetUp() {
    GameFixture::SetUp();
    // Needs the writable folder, so it follows the base set-up; TearDown releases it before the
    // base.
    photoFolder_.emplace(writable.path());
}

void ShopFixture::TearDown() {
    photoFolder_.reset();
    GameFixture::TearDown();
}

Game* ShopFixture::launchWithCatalogue(const std::string& language, int width, int height) {
    EXPECT_TRUE(installSampleCatalogue(writable.path())) << "the sample catalogue installed";
    Game* game = launchToLogin(language, width, height);
    EXPECT_NE(game, nullptr) << "the chain reached the login";
    // The check above has already failed the test by then; callers still get the fixture's own
    // game, which may be null.
    return game ? game : this->game();
}

void ShopFixture::loadAnswer(Game* game, const std::string& answer) {
    loadSaveAnswer(*game, answer);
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
