// A kiosk bought in the item shop, turned and placed with the edit panel's OK, saved to Java,
// and the shop loaded again from that very text in a new game: the kiosk, its cell, facing
// and serial and the coins after its price are what the player left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "play_kit.h"
#include "src/cafe/button_kit.h"

namespace {

using cafe_test::itemTagged;
using cafe_test::shown;
using engine::Point;
using ::testing::Contains;

constexpr int kShopButton = 2;
constexpr int kKioskTabButton = 4;
constexpr int kRotate = 1;
constexpr int kOk = 2;
// The first kiosk: 1,500 coins from level 3.
constexpr int kKiosk = 50000;
constexpr int kKioskPrice = 1500;
constexpr Point kCell(5, 5);
// Turned once from its first facing.
constexpr int kFacing = 0;
// The played shop's last serial is 2.
constexpr int kSerial = 3;

class BuyPlaceReloadTest : public scenario_test::PlayFixture {};

TEST_F(BuyPlaceReloadTest, APlacedKioskComesBackFromTheSaveWithItsCellFacingAndSerial) {
    Game* g = startShop("level=3;");
    ASSERT_NE(g, nullptr);
    const int coins = g->coin;

    tapMenuButton(kShopButton);
    ASSERT_TRUE(shown(g->shopView));
    tapOn(itemTagged(g->shopView, kKioskTabButton));
    engine::MenuItem* card = itemTagged(g->shopView, kKiosk);
    ASSERT_NE(card, nullptr) << "the kiosk tab offers the first kiosk";
    tapOn(card);

    // On the cursor over its cell, unpaid.
    ASSERT_NE(g->editBox, nullptr);
    Box* kiosk = g->editBox.get();
    EXPECT_EQ(g->editMode, EditMode::placingPurchase);
    EXPECT_EQ(kiosk->kind, kBoxKiosk);
    EXPECT_EQ(Point(static_cast<float>(g->editX), static_cast<float>(g->editY)), kCell);
    EXPECT_EQ(kiosk->seq, kSerial);
    EXPECT_EQ(g->coin, coins);
    // The tick's saves meanwhile leave the unpaid kiosk out.
    for (const std::string& save : savedTexts())
        for (const std::string& box : scenario_test::recordsOf(save, "box"))
            EXPECT_NE(box.rfind("5:5:", 0), 0u) << box;

    tapOn(itemTagged(g->editPanel, kRotate));
    EXPECT_EQ(kiosk->direction, kFacing);
    tapOn(itemTagged(g->editPanel, kOk));
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(kiosk->cell, kCell);
    EXPECT_EQ(g->coin, coins - kKioskPrice);
    EXPECT_EQ(g->objectMap[5 * Game::kGridSide + 5], 1);

    // The save Java is handed holds the kiosk with the next serial and the coins left.
    const std::vector<std::string> saves = savedTexts();
    ASSERT_FALSE(saves.empty());
    const std::string saved = saves.back();
    const std::string record = "5:5:50000:0:2:0:0:0:3";
    EXPECT_THAT(scenario_test::recordsOf(saved, "box"), Contains(record));
    EXPECT_THAT(scenario_test::recordsOf(saved, "totalSeq"), ::testing::ElementsAre("3"));
    EXPECT_THAT(scenario_test::recordsOf(saved, "coin"),
                ::testing::ElementsAre(std::to_string(coins - kKioskPrice)));

    // A new game from that text.
    TearDown();
    SetUp();
    Game* again = launchWithCatalogue("en");
    ASSERT_NE(again, nullptr);
    loadAnswer(again, saved);
    ASSERT_TRUE(waitFor([&] { return again->isScheduled(&Game::mainTimer); }));
    Box* back = scenario_test::objectOn(again, kCell);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->kind, kBoxKiosk);
    EXPECT_EQ(back->itemIndex, itemIndex(kKiosk));
    EXPECT_EQ(back->imageKey, "vending_1");
    EXPECT_EQ(back->sprite->tag(), kKiosk);
    EXPECT_EQ(back->direction, kFacing);
    EXPECT_EQ(back->seq, kSerial);
    EXPECT_EQ(back->state, kKioskRunning);
    EXPECT_EQ(again->objectMap[5 * Game::kGridSide + 5], 1);
    EXPECT_EQ(again->totalSeq, kSerial);
    EXPECT_EQ(again->coin, coins - kKioskPrice);
    EXPECT_EQ(again->coinLabel->string(), again->numberFormat(coins - kKioskPrice));
    EXPECT_EQ(again->boxes->count(), 9u) << "the played shop's eight and the kiosk";
}

}  // namespace
