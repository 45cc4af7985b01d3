/*
 * Brings up the player's own shop in a still state, so that social tests see only what they cause.
 * startHome launches the game, loads a save stamped with the start time, steps frames until the
 * tick is scheduled and then stops it. It scripts the random draws and clears the Java calls last.
 * The script outlives the fixture, so TearDown clears it before the base class finishes.
 */
#include "social_kit.h"

#include <vector>

#include "app/game.h"
#include "engine/platform/random.h"
#include "engine/ui/menu_item.h"
#include "testkit/shop_texts.h"

namespace social_test {

namespace {

constexpr int kFramesToStart = 100;
constexpr size_t kDraws = 100000;
constexpr int kFirstFriendId = 1000;

std::string savedAtTheStart(int now) {
    std::string text = testkit::fixtureB();
    const std::string from = "timeStamp=1700000000;";
    // With the save made "now", no time away has to be caught up. replace throws if the fixture's
    // text no longer holds the old stamp.
    text.replace(text.find(from), from.size(), "timeStamp=" + std::to_string(now) + ";");
    return text;
}

}  // namespace

void SocialFixture::TearDown() {
    engine::Random::clearScript();
    ShopFixture::TearDown();
}

Game* SocialFixture::startHome(int width, int height) {
    Game* g = launchWithCatalogue("en", width, height);
    if (!g) return nullptr;
    loadAnswer(g, savedAtTheStart(static_cast<int>(kStartTime)));
    for (int i = 0; i < kFramesToStart && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
    // A failure is only recorded here, and the steps below still run.
    EXPECT_TRUE(g->isScheduled(&Game::mainTimer)) << "the game started";
    g->unschedule(&Game::mainTimer);
    engine::Random::script(std::vector<long>(kDraws, 1));
    java.clear();
    return g;
}

void SocialFixture::press(Game* g, int tag) {
    auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
    sender->setTag(tag);
    g->friendListCallback(sender.get());
}

void SocialFixture::addFriends(Game* g, int count, const std::vector<std::string>& urls) {
    for (int i = 0; i < count; ++i) {
        // Ids count up from 1000, so a test can name the i-th added friend.
        const int id = kFirstFriendId + i;
        const std::string url = static_cast<size_t>(i) < urls.size() ? urls[i] : "";
        g->friends->append(
            engine::makeRef<Friend>(id, 70 - i, "f" + std::to_string(id), 0, url, false).get());
    }
}

}  // namespace social_test
