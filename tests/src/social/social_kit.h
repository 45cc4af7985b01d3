// The player's own shop loaded and started for the social tests, with the friend panel's
// buttons pressed as the menu presses them and the friends listed as tests need them.
#pragma once

#include <string>
#include <vector>

#include "testkit/shop_fixture.h"

class Game;

namespace social_test {

class SocialFixture : public testkit::ShopFixture {
  protected:
    void TearDown() override;

    // The written 6 x 6 shop at level 3, saved at the start time; no guest comes in and the
    // tick is stopped, so nothing changes unless a test makes it.
    Game* startHome(int width = 960, int height = 640);

    // A press of the friend panel's button with this tag.
    static void press(Game* g, int tag);
    // Friends after the built-in one, named "f<id>", at falling levels, without a photo
    // address unless one is given.
    static void addFriends(Game* g, int count, const std::vector<std::string>& urls = {});
    // The methods sent to Java since the last clear.
    std::vector<std::string> methods() const { return java.methods(); }
};

}  // namespace social_test
