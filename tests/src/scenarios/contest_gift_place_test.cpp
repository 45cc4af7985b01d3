// The first contest played and won by shaking, the gift box opened on a draw that gives its
// first prize, a counter, into the event box; then the counter taken out of the storage
// popup's event tab onto the edit cursor and placed with OK, or handed back with cancel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "data/box.h"
#include "data/contest.h"
#include "data/item_id.h"
#include "data/storage_item.h"
#include "engine/app/director.h"
#include "engine/input/accelerometer.h"
#include "engine/scene/color_layer.h"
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
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr int kStorageButton = 4;
constexpr int kFirstContest = 2;
constexpr int kStart = 7;
constexpr int kShake = 1;
constexpr int kOpenBox = 6;
constexpr int kTakeRewards = 1;
constexpr int kCloseContests = 0;
constexpr int kOk = 2;
constexpr int kCancel = 5;
// Column 0 of the first contest's prizes, and where a piece out of storage waits.
constexpr int kCounter = 40000;
constexpr int kPrizeSource = 1;
constexpr Point kTakeOutCell(5, 5);
// Stage 0 of the first contest: 10 hearts and 5,000 coins in, 200 coins and 10 exp out.
constexpr int kEntryHearts = 10;
constexpr int kEntryCoins = 5000;
constexpr int kStageCoins = 200;
constexpr int kStageExp = 10;
constexpr int kWaiting = 3;
// A hard shake: |x| + |y| of 20 moves the gauge's target 18 up.
constexpr engine::Acceleration kShakeReading{20, 0, 0, 0};

// The card's picture, not its resell button, which bears the same tag.
engine::MenuItemImage* takeOutButton(engine::Node* node, int itemId) {
    if (!node) return nullptr;
    for (engine::Node* child : node->children()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        if (item && item->tag() == itemId && item->normalImage() &&
            item->normalImage()->textureFile().find("item_shop_bt_re") == std::string::npos)
            return item;
        if (engine::MenuItemImage* found = takeOutButton(child, itemId)) return found;
    }
    return nullptr;
}

bool labelled(engine::Node* node, const std::string& text) {
    if (!node) return false;
    for (engine::Node* child : node->children()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if ((label && label->string() == text) || labelled(child, text)) return true;
    }
    return false;
}

class ContestGiftPlaceTest : public scenario_test::PlayFixture {
  protected:
    // The played shop's two counters are all that level 1 allows; from level 8 a third may
    // stand. Null unless the prize came onto the edit cursor.
    Game* playToTheCursor() {
        Game* g = startShop("level=8;");
        if (!g) return nullptr;
        winTheFirstContest(g);
        if (HasFatalFailure()) return nullptr;
        takeThePrizeOut(g);
        if (HasFatalFailure()) return nullptr;
        EXPECT_NE(g->editBox, nullptr);
        return g->editBox ? g : nullptr;
    }

    // From the contest button to the rewards taken, the prize in the event box.
    void winTheFirstContest(Game* g) {
        const int hearts = g->action;
        const int coins = g->coin;
        tapOn(g->contestButton);
        ASSERT_TRUE(shown(g->contestView));
        tapOn(itemTagged(g->contestView, kFirstContest));
        ASSERT_TRUE(shown(g->contestInfoView));
        tapOn(itemTagged(g->contestInfoView, kStart));
        EXPECT_EQ(g->action, hearts - kEntryHearts);
        EXPECT_EQ(g->coin, coins - kEntryCoins);
        ASSERT_TRUE(shown(g->playGameMainView));
        tapOn(itemTagged(g->playGameMainView, kShake));
        ASSERT_TRUE(waitFor([&] { return g->isMixPlaying; }));

        engine::AccelerometerDispatcher& sensor = engine::Director::shared().accelerometer();
        ASSERT_TRUE(waitFor([&] {
            sensor.queue(kShakeReading);
            return !g->isMixPlaying;
        }));
        ASSERT_TRUE(waitFor([&] { return shown(g->contestResultView); }));
        EXPECT_FALSE(g->isContestEntered);

        // Every draw is 1: column 0 of the first row.
        tapOn(itemTagged(g->contestResultView, kOpenBox));
        engine::MenuItem* take = itemTagged(g->contestResultView, kTakeRewards);
        ASSERT_NE(take, nullptr);
        ASSERT_TRUE(waitFor([&] { return take->isEnabled(); }));
        ASSERT_EQ(g->presentItems->count(), 1u);
        const StorageItem& prize = *g->presentItems->at(0);
        EXPECT_EQ(prize.itemId, kCounter);
        EXPECT_EQ(prize.count, 1);
        EXPECT_EQ(prize.source, kPrizeSource);

        const size_t saves = savedTexts().size();
        tapOn(take);
        EXPECT_EQ(g->coin, coins - kEntryCoins + kStageCoins);
        EXPECT_EQ(g->exp, kStageExp);
        EXPECT_EQ(g->contests->at(0)->state, kWaiting);
        ASSERT_EQ(savedTexts().size(), saves + 1) << "the rewards are saved";
        EXPECT_THAT(scenario_test::recordsOf(savedTexts().back(), "present"),
                    ElementsAre("40000:1:1"));
        EXPECT_THAT(sent("syncData"), Not(IsEmpty()));
        ASSERT_TRUE(shown(g->contestView));
        tapOn(itemTagged(g->contestView, kCloseContests));
        EXPECT_FALSE(shown(g->contestView));
    }

    // The storage popup on its event tab, then the prize's card.
    void takeThePrizeOut(Game* g) {
        tapMenuButton(kStorageButton);
        ASSERT_TRUE(shown(g->storageView));
        tapOn(g->storageViewParts.presentsTab);
        EXPECT_TRUE(labelled(g->storageView, "x1"));
        EXPECT_TRUE(labelled(g->storageView, g->itemForId(kCounter)->name));
        tapOn(takeOutButton(g->storageView, kCounter));
    }
};

TEST_F(ContestGiftPlaceTest, TheWonCounterTakenOutAndPlacedLeavesTheEventBox) {
    Game* g = playToTheCursor();
    ASSERT_NE(g, nullptr);
    Box* counter = g->editBox.get();
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
    EXPECT_EQ(counter->kind, kBoxCounter);
    EXPECT_EQ(Point(static_cast<float>(g->editX), static_cast<float>(g->editY)), kTakeOutCell);
    EXPECT_FALSE(shown(g->storageView));
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_EQ(g->presentItems->count(), 0u);

    const int coins = g->coin;
    const size_t saves = savedTexts().size();
    tapOn(itemTagged(g->editPanel, kOk));
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(scenario_test::objectOn(g, kTakeOutCell), counter);
    EXPECT_EQ(g->coin, coins) << "a piece out of the event box is not paid for";
    // Placing and leaving edit mode each save.
    const std::vector<std::string> after = savedTexts();
    ASSERT_GT(after.size(), saves);
    for (size_t i = saves; i < after.size(); ++i) {
        EXPECT_THAT(scenario_test::recordsOf(after[i], "box"), Contains("5:5:40000:2:0:0:0:0:0"));
        EXPECT_THAT(scenario_test::recordsOf(after[i], "present"), IsEmpty());
    }
}

TEST_F(ContestGiftPlaceTest, TheTakenOutCounterCancelledGoesBackIntoTheEventBox) {
    Game* g = playToTheCursor();
    ASSERT_NE(g, nullptr);
    const size_t objects = g->boxes->count();

    tapOn(itemTagged(g->editPanel, kCancel));
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(scenario_test::objectOn(g, kTakeOutCell), nullptr);
    EXPECT_EQ(g->boxes->count(), objects - 1);
    ASSERT_EQ(g->presentItems->count(), 1u);
    EXPECT_EQ(g->presentItems->at(0)->itemId, kCounter);
    EXPECT_EQ(g->presentItems->at(0)->count, 1);
    EXPECT_EQ(g->presentItems->at(0)->source, kPrizeSource);

    // The tick's next save still holds the present and no counter on the cell.
    const size_t saves = savedTexts().size();
    ASSERT_TRUE(waitFor([&] { return savedTexts().size() > saves; }));
    const std::string saved = savedTexts().back();
    EXPECT_THAT(scenario_test::recordsOf(saved, "present"), ElementsAre("40000:1:1"));
    for (const std::string& box : scenario_test::recordsOf(saved, "box"))
        EXPECT_NE(box.rfind("5:5:", 0), 0u) << box;
}

}  // namespace
