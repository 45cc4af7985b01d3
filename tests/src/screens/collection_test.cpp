// The collection book on the played shop: the two numbers and a set's button over the pieces
// held, what a page shows, the redemption with its payout, floating amounts and hooks, the
// page turns and the close, and a book that is built once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "quest_kit.h"
#include "save/save_data.h"
#include "src/cafe/chain_kit.h"

namespace {

using cafe_test::HookRecorder;
using screens_test::pictureOf;
using screens_test::shown;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This tag belongs to the bottom bar's callback, which opens the book; the tags below go to the
// book's own callback.
constexpr int kCollectionTag = 5;
constexpr int kCloseTag = 0;
constexpr int kBackTag = 1;
constexpr int kForwardTag = 2;
constexpr int kUpperRewardTag = 3;
constexpr int kLowerRewardTag = 4;

// Drives the book through its callbacks and not through touches, so a press arrives even when the
// button is disabled or hidden, and the book's own checks are what the tests see.
class CollectionTest : public screens_test::QuestFixture {
  protected:
    // The sender is a throwaway item that carries nothing but the tag. It lives until the end of
    // this function, which is long enough because the callback runs inside it.
    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->collectionCallback(sender.get());
    }
    // The button itself, as a tap on it would send it.
    static void pressReward(Game* g, int half) {
        g->collectionCallback(g->collectionViewParts.rewardButtons[half]);
    }
    static void open(Game* g) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(kCollectionTag);
        g->bottomButtonCallback(sender.get());
    }
    // Pieces lie four to a set in one list, so slot 1 of set 2 is index 2 x 4 + 1 = 9. Only the
    // counts change; a book that is already open shows them after refreshCollection().
    static void setPieces(Game* g, int set, std::array<int, 4> counts) {
        for (int slot = 0; slot < 4; ++slot)
            g->collections->at(static_cast<size_t>(set * 4 + slot))->count = counts[slot];
    }
    static std::array<int, 4> piecesOf(const Game* g, int set) {
        std::array<int, 4> counts = {};
        for (int slot = 0; slot < 4; ++slot)
            counts[slot] = g->collections->at(static_cast<size_t>(set * 4 + slot))->count;
        return counts;
    }
    // A missing label reads as empty text, so a comparison fails with a message instead of
    // crashing.
    static std::string text(const engine::Label* label) { return label ? label->string() : ""; }
};

// The two numbers are those of the first set alone. Complete sets at hand are the smallest of the
// four counts, and the completed total adds those redeemed before: 3, 3, 3, 3 with 5 redeemed
// gives 3 and 8. The test adds what the second set contributes.
struct CountCase {
    const char* name;
    std::array<int, 4> pieces;  // of the first set
    int redeemedBefore;
    const char* completeNow;
    const char* completed;
    // After one press of the set's button.
    std::array<int, 4> piecesAfter;
    const char* completeNowAfter;
    const char* completedAfter;
    bool enabledAfter;
};

class CollectionCountTest : public CollectionTest,
                            public ::testing::WithParamInterface<CountCase> {};

// A redemption takes one piece from each slot and moves one set from "at hand" to "redeemed", so
// the first number falls by one while the total stays.
TEST_P(CollectionCountTest, TheNumbersAndTheButtonFollowThePiecesHeld) {
    const CountCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    setPieces(g, 0, c.pieces);
    // Another set's pieces count too: one complete set of the lower half.
    setPieces(g, 1, {1, 1, 1, 1});
    // Written before the book opens, so that the first numbers read already include it.
    g->collectionRewards->at(0)->count = c.redeemedBefore;
    open(g);
    const CollectionViewParts& parts = g->collectionViewParts;
    // The second set holds exactly one complete set and is never redeemed here, so both labels
    // read one more than the case says, before and after the press.
    const auto plusOne = [](const char* n) { return std::to_string(std::stoi(n) + 1); };
    EXPECT_EQ(text(parts.completeNowLabel), plusOne(c.completeNow));
    EXPECT_EQ(text(parts.completedLabel), plusOne(c.completed));
    // Judged by the first set's own number, because the button answers for its set and not for the
    // sum over all sets.
    const bool complete = c.completeNow != std::string("0");
    EXPECT_EQ(parts.rewardButtons[0]->isEnabled(), complete);
    EXPECT_EQ(parts.rewardButtons[0]->isSelected(), !complete);

    const int coins = g->coin;
    pressReward(g, 0);
    EXPECT_EQ(piecesOf(g, 0), c.piecesAfter);
    EXPECT_EQ(text(parts.completeNowLabel), plusOne(c.completeNowAfter));
    EXPECT_EQ(text(parts.completedLabel), plusOne(c.completedAfter));
    EXPECT_EQ(parts.rewardButtons[0]->isEnabled(), c.enabledAfter);
    EXPECT_EQ(parts.rewardButtons[0]->isSelected(), !c.enabledAfter);
    // The redeemed count and the coins move only when the set was complete; the incomplete case
    // must leave both as they were.
    EXPECT_EQ(g->collectionRewards->at(0)->count, c.redeemedBefore + (complete ? 1 : 0));
    EXPECT_EQ(g->coin, coins + (complete ? 2000 : 0));
    // Redeeming one set must not touch the pieces of another.
    EXPECT_EQ(piecesOf(g, 1), (std::array<int, 4>{1, 1, 1, 1}));
}

// In one_short the smallest count is 1, so one press leaves 1, 1, 1, 0 and disables the button. In
// three_full two sets remain and the button stays enabled.
INSTANTIATE_TEST_SUITE_P(
    Pieces, CollectionCountTest,
    ::testing::Values(
        CountCase{"one_short", {2, 2, 2, 1}, 0, "1", "1", {1, 1, 1, 0}, "0", "1", false},
        CountCase{"three_full", {3, 3, 3, 3}, 0, "3", "3", {2, 2, 2, 2}, "2", "3", true},
        CountCase{"redeemed_before", {3, 3, 3, 3}, 5, "3", "8", {2, 2, 2, 2}, "2", "8", true},
        // The press of a disabled button that reaches the book anyway changes nothing.
        CountCase{"incomplete", {1, 0, 4, 4}, 2, "0", "2", {1, 0, 4, 4}, "0", "2", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts of 0, 1, 2 and 0 cover a missing piece, a single one and a duplicate on the same page.
TEST_F(CollectionTest, APageShowsItsPiecesBoxesNamesCountsAndRewards) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setPieces(g, 2, {0, 1, 2, 0});
    open(g);
    // The book opens on its first page when built; sets 2 and 3 have hearts.
    g->collectionPage = 1;
    // The page number is written directly here, past the arrows, so the pictures and labels have
    // to be refreshed by hand.
    g->refreshCollection();
    const CollectionViewParts& parts = g->collectionViewParts;
    const std::vector<std::string> boxes = {
        "image/ui/popup/collection_menu_box_off.png", "image/ui/popup/collection_menu_box.png",
        "image/ui/popup/collection_menu_box.png", "image/ui/popup/collection_menu_box_off.png"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        // Page 1 begins with set 2, whose pieces start at index 2 x 4 = 8.
        const Collection* piece = g->collections->at(static_cast<size_t>(8 + slot));
        EXPECT_EQ(pictureOf(parts.pieceBoxes[slot]), boxes[static_cast<size_t>(slot)]);
        EXPECT_EQ(pictureOf(parts.piecePictures[slot]),
                  "image/collection/coll_" + std::to_string(piece->id) +
                      (piece->count >= 1 ? "" : "_off") + ".png");
        EXPECT_EQ(text(parts.pieceNames[slot]), piece->name);
        // A piece not held shows no count at all, not "X0".
        EXPECT_EQ(shown(parts.pieceCounts[slot]), piece->count >= 1);
    }
    EXPECT_EQ(text(parts.pieceCounts[1]), "X1");
    EXPECT_EQ(text(parts.pieceCounts[2]), "X2");
    // Set pictures are numbered from 1, so sets 2 and 3 show names 3 and 4.
    EXPECT_EQ(pictureOf(parts.setNames[0]), "image/en/collection_name_3.png");
    EXPECT_EQ(pictureOf(parts.setNames[1]), "image/en/collection_name_4.png");
    // Hearts, never the experience, on a heart set.
    EXPECT_EQ(pictureOf(parts.rewardIcons[0]), "image/ui/etc/item_+_heart.png");
    EXPECT_EQ(text(parts.coinLabels[0]), "1,500");
    EXPECT_EQ(text(parts.amountLabels[0]), "10");

    // Turning back checks that the reward icon changes from hearts to experience along with the
    // amounts, and does not keep what the other page showed.
    press(g, kBackTag);  // sets 0 and 1, with experience
    EXPECT_EQ(pictureOf(parts.setNames[0]), "image/en/collection_name_1.png");
    EXPECT_EQ(pictureOf(parts.rewardIcons[0]), "image/ui/etc/item_+_lv.png");
    EXPECT_EQ(text(parts.coinLabels[0]), "2,000");
    EXPECT_EQ(text(parts.amountLabels[0]), "30");
    EXPECT_EQ(text(parts.amountLabels[1]), "20");
}

// One floating amount as it should appear, in the order the layers are added.
struct FloatSeen {
    std::string icon;
    float rise;  // above the pressed button
};

struct PayoutCase {
    const char* name;
    int half;  // of page 1: set 2 pays hearts; of page 0: set 0 experience
    int page;
    int coins, exp, hearts;  // gained
    std::vector<FloatSeen> floats;
};

class CollectionPayoutTest : public CollectionTest,
                             public ::testing::WithParamInterface<PayoutCase> {};

// Follows one redemption through everything it sets off: the three balances, the reports to
// achievements and quests with their order, and the floating amounts, which must be gone shortly
// after.
TEST_P(CollectionPayoutTest, ARedemptionPaysFloatsEachAmountAndReportsIt) {
    const PayoutCase& c = GetParam();
    Game* g = startShop();
    ASSERT_TRUE(g);
    // Each page shows two sets, so page 1 with half 0 is set 2 and page 0 with half 0 is set 0.
    const int set = 2 * c.page + c.half;
    setPieces(g, set, {1, 1, 1, 1});
    open(g);
    g->collectionPage = c.page;
    g->refreshCollection();
    const int coin = g->coin;
    const int exp = g->exp;
    const int hearts = g->action;
    // Layers already in the list are counted first; the new ones are then found behind them by
    // index.
    const size_t layersBefore = g->effectLayers->count();
    // Created just before the press, so what opening the book reported is not among the calls.
    HookRecorder hooks;
    pressReward(g, c.half);

    EXPECT_EQ(g->coin, coin + c.coins);
    EXPECT_EQ(g->exp, exp + c.exp);
    EXPECT_EQ(g->action, hearts + c.hearts);
    const int id = g->collectionRewards->at(static_cast<size_t>(set))->id;
    // The achievement is told the whole balance after the payout, the quest only the coins gained.
    // The reward is reported twice, once with its own id and once with 0.
    std::vector<HookCall> expected = {{Hook::kAchieveCheck, "coin", 0, g->coin},
                                      {Hook::kQuestCheck, "get_coin", 0, c.coins},
                                      {Hook::kQuestCheck, "reward", id, 1},
                                      {Hook::kQuestCheck, "reward", 0, 1}};
    // Other hooks may be recorded as well; only quest and achievement calls are compared, with
    // their order kept.
    std::vector<HookCall> reported;
    for (const HookCall& call : hooks.calls)
        if (call.hook == Hook::kQuestCheck || call.hook == Hook::kAchieveCheck)
            reported.push_back(call);
    EXPECT_EQ(reported, expected);

    ASSERT_EQ(g->effectLayers->count(), layersBefore + c.floats.size());
    // The rises are in pixels, so the button's position is read in pixels too.
    const engine::Point button = g->collectionViewParts.rewardButtons[c.half]->positionInPixels();
    for (size_t i = 0; i < c.floats.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Layer* layer = g->effectLayers->at(layersBefore + i);
        // The floats hang on the book itself, so their positions compare directly with the
        // button's.
        EXPECT_EQ(layer->parent(), g->collectionView);
        EXPECT_EQ(layer->zOrder(), 500);
        EXPECT_FLOAT_EQ(layer->positionInPixels().x, button.x);
        EXPECT_FLOAT_EQ(layer->positionInPixels().y, button.y + c.floats[i].rise);
        ASSERT_FALSE(layer->children().empty());
        EXPECT_EQ(pictureOf(layer->children()[0]), c.floats[i].icon);
    }
    // After 0.6 s the floats must have left the list, which would otherwise grow with each
    // redemption.
    stepSeconds(0.6);
    EXPECT_EQ(g->effectLayers->count(), layersBefore);
}

// In both cases the coins float 10 above the button and the second reward 50 above it. An amount
// of 0, hearts in the first case and experience in the second, gets no float.
INSTANTIATE_TEST_SUITE_P(Sets, CollectionPayoutTest,
                         ::testing::Values(PayoutCase{"coins_and_exp",
                                                      0,
                                                      0,
                                                      2000,
                                                      30,
                                                      0,
                                                      {{"image/ui/etc/item_+_coin.png", 10},
                                                       {"image/ui/etc/item_+_lv.png", 50}}},
                                           PayoutCase{"coins_and_hearts",
                                                      0,
                                                      1,
                                                      1500,
                                                      0,
                                                      10,
                                                      {{"image/ui/etc/item_+_coin.png", 10},
                                                       {"image/ui/etc/item_+_heart.png", 50}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The set pays 1,500 coins and 10 hearts, but there is room for only 100 coins and 3 hearts. Both
// must stop at their limit; for the hearts, adding the full amount would overflow an int.
TEST_F(CollectionTest, CoinsAndHeartsStopAtTheirLimits) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setPieces(g, 2, {1, 1, 1, 1});
    open(g);
    g->collectionPage = 1;
    g->refreshCollection();
    // Set after the book is open and just before the press, so nothing in between can move the
    // balances.
    g->coin = kSaveCoinLimit - 100;
    g->action = INT_MAX - 3;
    HookRecorder hooks;
    pressReward(g, 0);
    EXPECT_EQ(g->coin, kSaveCoinLimit);
    EXPECT_EQ(g->action, INT_MAX);
    // The quests count what was credited.
    EXPECT_EQ(hooks.of(Hook::kQuestCheck).at(0), (HookCall{Hook::kQuestCheck, "get_coin", 0, 100}));
}

// The achievement counts redemptions over all sets together: going from 38 to 39 reports nothing,
// and from 39 to 40 reports 40.
TEST_F(CollectionTest, TheCollectionAchievementWaitsForTheFortiethRedemption) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    open(g);
    struct Case {
        int before;
        std::vector<HookCall> reported;
    };
    const Case cases[] = {{38, {}}, {39, {{Hook::kAchieveCheck, "collection", 0, 40}}}};
    // Both cases run in one shop, so each pass writes all the counts anew: five sets hold 6 each,
    // making 30, and the last holds the rest, 8 or 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Spread over the sets, as the save would hold them.
        for (int set = 0; set < 6; ++set)
            g->collectionRewards->at(static_cast<size_t>(set))->count =
                set == 5 ? c.before - 30 : 6;
        // The press of the pass before spent these pieces, so they are given again.
        setPieces(g, 0, {1, 1, 1, 1});
        g->refreshCollection();
        HookRecorder hooks;
        pressReward(g, 0);
        // The same hook also carries the coin report of each redemption, which is left out here.
        std::vector<HookCall> collection;
        for (const HookCall& call : hooks.of(Hook::kAchieveCheck))
            if (call.key == "collection") collection.push_back(call);
        EXPECT_EQ(collection, c.reported);
    }
}

// One open book is carried through the whole test: the turns end on page 1, and the closing and
// reopening further down rely on that page.
TEST_F(CollectionTest, PagesTurnWithinTheThreeAndTheBookKeepsItsPageWhenClosed) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    open(g);
    EXPECT_TRUE(shown(g->collectionView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->collectionView->zOrder(), 255);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"setAdMobVisible", "1::collectionView", false}));
    const CollectionViewParts& parts = g->collectionViewParts;
    // Reads the dots' pictures anew at each call, so the same helper serves before and after a
    // turn.
    const auto dots = [&parts] {
        std::vector<std::string> pictures;
        for (const engine::Sprite* dot : parts.pageDots) pictures.push_back(pictureOf(dot));
        return pictures;
    };
    const std::string on = "image/ui/popup/paging_2.png";
    const std::string off = "image/ui/popup/paging_1.png";
    // The page and arrows are those expected after the press.
    struct Turn {
        int tag;
        int page;
        bool back, forward;
    };
    // The first turn goes back from page 0 and the fourth goes forward from page 2; both must stay
    // where they are. An arrow shows only where there is a page to turn to.
    const Turn turns[] = {{kBackTag, 0, false, true},
                          {kForwardTag, 1, true, true},
                          {kForwardTag, 2, true, false},
                          {kForwardTag, 2, true, false},
                          {kBackTag, 1, true, true}};
    EXPECT_THAT(dots(), ElementsAre(on, off, off));
    EXPECT_FALSE(shown(parts.arrows[0]));
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.page);
        press(g, t.tag);
        EXPECT_EQ(g->collectionPage, t.page);
        EXPECT_EQ(shown(parts.arrows[0]), t.back);
        EXPECT_EQ(shown(parts.arrows[1]), t.forward);
        // All dots start unlit and the current page's is lit, so a dot left on from the page
        // before fails the comparison.
        std::vector<std::string> lit(3, off);
        lit[static_cast<size_t>(t.page)] = on;
        EXPECT_EQ(dots(), lit);
        EXPECT_EQ(pictureOf(parts.setNames[0]),
                  "image/en/collection_name_" + std::to_string(2 * t.page + 1) + ".png");
    }

    // Drops the call made on opening, so that the one made on closing is compared alone.
    java.clear();
    press(g, kCloseTag);
    EXPECT_FALSE(shown(g->collectionView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"setAdMobVisible", "0", false}));
    // Hidden, the book no longer answers.
    press(g, kForwardTag);
    EXPECT_EQ(g->collectionPage, 1);

    // The same sprite with the same number of children after twenty rounds shows that reopening
    // reuses the book and adds no nodes to it.
    engine::Sprite* book = g->collectionView;
    const size_t nodes = book->children().size();
    for (int i = 0; i < 20; ++i) {
        open(g);
        press(g, kCloseTag);
    }
    open(g);
    EXPECT_EQ(g->collectionView, book);
    EXPECT_EQ(book->children().size(), nodes);
    // The page survives closing, and the name picture confirms that it is drawn as well: page 1
    // starts with set 2, whose picture is number 3.
    EXPECT_EQ(g->collectionPage, 1);
    EXPECT_EQ(pictureOf(parts.setNames[0]), "image/en/collection_name_3.png");
}

// Each press would have an effect without the alert: the set is complete, there is a page to turn
// to, and the book is open to be closed.
TEST_F(CollectionTest, PressesWaitWhileAnAlertIsUp) {
    Game* g = startShop();
    ASSERT_TRUE(g);
    setPieces(g, 0, {1, 1, 1, 1});
    open(g);
    // The cover is made visible directly, since its visibility is all the test needs for the
    // presses to be held back.
    g->alertCover->setVisible(true);
    pressReward(g, 0);
    press(g, kForwardTag);
    press(g, kCloseTag);
    EXPECT_EQ(piecesOf(g, 0), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(g->collectionPage, 0);
    EXPECT_TRUE(shown(g->collectionView));
}

}  // namespace
