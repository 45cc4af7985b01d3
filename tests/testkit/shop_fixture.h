// A launched game with the sample catalogue, ready to load a save the way the start-up
// does: the answer posted for the save request, then the poll that takes it.
#pragma once

#include <optional>
#include <string>

#include "testkit/game_fixture.h"

class Game;

namespace testkit {

class ShopFixture : public GameFixture {
  protected:
    // Photos the loader fetches land in this test's writable folder.
    void SetUp() override;
    void TearDown() override;

    // The catalogue of assets/catalogue built as the start-up builds it, in the language
    // Java posts; the chain is held where the login would start the save request.
    Game* launchWithCatalogue(const std::string& language = "en", int width = 960,
                              int height = 640);
    // Java's answer to the save request, then the request and the poll that takes it.
    void loadAnswer(Game* game, const std::string& answer);
    // The played shop with these records added at its end, loaded in this language on a
    // screen of this size and run on until the game has started its tick.
    Game* startPlayedShop(const std::string& extraRecords = "", const std::string& language = "en",
                          int width = 960, int height = 640);

  private:
    std::optional<DownloadFolder> photoFolder_;
};

}  // namespace testkit
