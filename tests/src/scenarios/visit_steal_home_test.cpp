// A visit, a dish eaten there and the way home, played as the player plays them: the friend
// picked in the friend panel, Java's answers posted as Java posts them, the oven tapped, the
// social popup's buttons pressed, the home button; the coins the dish brought come home once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "play_kit.h"
#include "src/cafe/button_kit.h"
#include "testkit/java_answers.h"

namespace {

using cafe_test::shown;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kFriend = 777;
constexpr int kOvenSerial = 5;
constexpr Point kOvenCell(5, 0);
// The dish of the friend's oven: 12 servings at 30 coins from an oven that sells 3 % more,
// so eating it brings trunc(12 x 30 x 1.03 x 0.1) = 37 coins.
constexpr int kEatenCoins = 37;

// The first cake and the first oven as the scenario needs them.
const std::vector<std::pair<std::string, std::string>> kCatalogueEdit = {
    {"Chocolate Muffin:1:1:1:0:1:30:90:0:35:5:16:8:",
     "Chocolate Muffin:1:1:1:0:1:30:90:0:35:5:12:30:"},
    {"Basic Oven:30000:1:oven_1:1:0:1:200:3:0:0:", "Basic Oven:30000:1:oven_1:1:0:1:200:3:0:3:"},
};

// What the server hands Java for the friend's shop: a 6 x 6 floor with one oven whose cake
// is done, saved just now.
std::string friendShop(int now) {
    std::string text = "friend_id=" + std::to_string(kFriend) +
                       ";login_session=0;is_friend=1;macAddress=02:00:00:00:07:77;level=12;"
                       "exp=0;mapSizeX=6;mapSizeY=6;foodPoint=40;decoPoint=30;timeStamp=" +
                       std::to_string(now) + ";";
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            text += "floor=" + std::to_string(x) + ":" + std::to_string(y) + ":100003;";
    return text + "box=5:0:30000:2:3:0:10001:0:" + std::to_string(kOvenSerial) + ";";
}

// The friend daily record, with the gains that wait to be brought home.
std::string friendRecord(const Game* g) {
    return g->userDefault->getString("fdata");
}

class VisitStealHomeTest : public scenario_test::PlayFixture {};

TEST_F(VisitStealHomeTest, AnEatenDishIsPaidOnceTheHomeShopIsBack) {
    Game* g = startShop("friend_list=777|12|Mina||x;", kCatalogueEdit);
    ASSERT_NE(g, nullptr);
    const int coinsAtHome = g->coin;

    // The friend panel slides up; the friend after the built-in one is in its second slot.
    tapOn(g->friendListButton);
    stepSeconds(0.5);
    ASSERT_TRUE(g->isFriendListOpen);
    ASSERT_EQ(g->friendSlots.buttons[1]->tag(), 3);
    tapOn(g->friendSlots.buttons[1]);
    EXPECT_THAT(sent("visitFriend"), ElementsAre(std::to_string(kFriend)));

    testkit::postAnswer("nativeSetFriendData", friendShop(static_cast<int>(kStartTime)));
    ASSERT_TRUE(waitFor([&] { return g->isFriendCafe && !shown(g->popupCover); }));
    Box* oven = scenario_test::objectOn(g, kOvenCell);
    ASSERT_NE(oven, nullptr);
    ASSERT_EQ(oven->kind, kBoxOven);
    EXPECT_EQ(oven->state, kMachineDone);
    EXPECT_EQ(oven->seq, kOvenSerial);

    // The done oven offers its dish; yes asks the server through Java.
    tapObject(*oven);
    ASSERT_TRUE(shown(g->socialPopupView));
    ASSERT_TRUE(shown(g->socialPopupViewParts.yesButton));
    java.clear();
    tapOn(g->socialPopupViewParts.yesButton);
    EXPECT_THAT(sent("social_action"), ElementsAre("777::5::2::30000::0::"));
    EXPECT_TRUE(g->isSocialActionPending);

    testkit::postAnswer("nativeSetSocialActionResult", "steal_success");
    ASSERT_TRUE(waitFor([&] { return shown(g->socialPopupViewParts.okButton); }));
    EXPECT_EQ(g->socialPopupViewParts.messageLabel->string(),
              g->translate("steal_success_message"));
    EXPECT_TRUE(shown(g->socialPopupViewParts.coinIcon));
    EXPECT_EQ(g->socialPopupViewParts.coinLabel->string(), std::to_string(kEatenCoins));
    EXPECT_EQ(g->fCoin, kEatenCoins);
    EXPECT_THAT(friendRecord(g), HasSubstr(";fCoin=" + std::to_string(kEatenCoins) + ";"));
    EXPECT_EQ(g->coin, coinsAtHome) << "nothing is paid in the friend's shop";
    // One dish a day from this friend, fifteen from all of them.
    EXPECT_EQ(g->friendStealLeft, 0);
    EXPECT_EQ(g->stealLeft, 14);
    EXPECT_EQ(g->socialCountLabels[0]->string(), "x0");

    tapOn(g->socialPopupViewParts.okButton);
    EXPECT_EQ(oven->state, kMachineStolen);
    EXPECT_EQ(oven->readySprite->textureFile(), "image/ui/etc/smile.png");
    EXPECT_FALSE(shown(g->socialPopupView));

    // Home: Java answers the go-home request with the social return text.
    java.clear();
    tapOn(g->homeButton);
    EXPECT_THAT(sent("loadSocialData"), ElementsAre("loadSocialData"));
    testkit::postAnswer("nativeSetLoadSocialData", "friend_list=777|12|Mina||x;");
    ASSERT_TRUE(waitFor([&] { return !g->isFriendCafe && g->fCoin == 0; }));
    EXPECT_EQ(g->coin, coinsAtHome + kEatenCoins);
    EXPECT_EQ(g->coinLabel->string(), g->numberFormat(coinsAtHome + kEatenCoins));
    EXPECT_THAT(friendRecord(g), HasSubstr(";fExp=0;fCoin=0;fHeart=0;"));
    // The own shop as it was left: the oven idle at the friend's oven's cell.
    ASSERT_EQ(g->boxes->count(), 8u);
    Box* ownOven = scenario_test::objectOn(g, kOvenCell);
    ASSERT_NE(ownOven, nullptr);
    EXPECT_EQ(ownOven->state, 0);
    EXPECT_EQ(ownOven->seq, 1);
    ASSERT_EQ(g->friends->count(), 2u);
    EXPECT_EQ(g->friends->at(1)->id, kFriend);

    // Paid once: the next ticks bring nothing more.
    ticks(10);
    EXPECT_EQ(g->coin, coinsAtHome + kEatenCoins);
    EXPECT_EQ(g->fCoin, 0);
    EXPECT_THAT(friendRecord(g), HasSubstr(";fExp=0;fCoin=0;fHeart=0;"));
    const std::vector<std::string> saves = savedTexts();
    ASSERT_FALSE(saves.empty()) << "the home shop is saved again";
    EXPECT_THAT(scenario_test::recordsOf(saves.back(), "coin"),
                ElementsAre(std::to_string(coinsAtHome + kEatenCoins)));
}

}  // namespace
