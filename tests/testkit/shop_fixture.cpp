// The start-up chain up to the login, in virtual time, and the save poll after it.
#include "testkit/shop_fixture.h"

namespace testkit {

void ShopFixture::SetUp() {
    GameFixture::SetUp();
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
    return game ? game : this->game();
}

void ShopFixture::loadAnswer(Game* game, const std::string& answer) {
    loadSaveAnswer(*game, answer);
}

}  // namespace testkit
