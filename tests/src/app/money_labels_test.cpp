// Money displays follow the player's money only where the player can see them, and the
// banner request goes out once per change with the popup it has to avoid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "testkit/java_recorder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The starting text "-" differs from both amounts the tests expect, so a label still reading "-"
// after setCoinAndCash was left alone.
engine::RefPtr<engine::Label> label() {
    return engine::Label::create("-", "NanumGothicEB.ttf", 20);
}

// The root stands for a whole popup. The money labels are not its children, so only its own
// visible flag can tell setCoinAndCash whether they should follow. Keep the returned pointer for
// as long as the game uses the popup.
engine::RefPtr<engine::Sprite> popup(bool visible) {
    auto root = engine::Sprite::create();
    root->setVisible(visible);
    return root;
}

class MoneyLabelsTest : public ::testing::Test {
  protected:
    // Wires the labels but sets no popup roots, so each test decides which popups are open, hidden
    // or never built. The contest popup gets a coin label and no cash label.
    void SetUp() override {
        game.coinLabel = coinLabel.get();
        game.cashLabel = cashLabel.get();
        game.lottoViewParts.lottoCoinLabel = lottoCoin.get();
        game.lottoViewParts.lottoCashLabel = lottoCash.get();
        game.shopViewParts.shopCoinLabel = shopCoin.get();
        game.shopViewParts.shopCashLabel = shopCash.get();
        game.storageViewParts.storageCoinLabel = storageCoin.get();
        game.storageViewParts.storageCashLabel = storageCash.get();
        game.contestViewParts.contestCoinLabel = contestCoin.get();
        // Two different amounts, one needing two separators and one needing a single one, so
        // swapped labels or wrong grouping would show.
        game.coin = 1234567;
        game.cash = 1500;
    }

    Game game;
    // The initialisers run before SetUp, which can therefore hand out every pointer.
    engine::RefPtr<engine::Label> coinLabel = label(), cashLabel = label();
    engine::RefPtr<engine::Label> lottoCoin = label(), lottoCash = label();
    engine::RefPtr<engine::Label> shopCoin = label(), shopCash = label();
    engine::RefPtr<engine::Label> storageCoin = label(), storageCash = label();
    engine::RefPtr<engine::Label> contestCoin = label();
};

// Covers the three states a popup can be in: shown, built but hidden, and null. The last two must
// leave their labels at "-".
TEST_F(MoneyLabelsTest, RefreshesTheTopBarAndOnlyTheOpenPopups) {
    auto lotto = popup(true);
    auto shop = popup(false);  // built but closed
    auto contest = popup(true);
    game.lottoView = lotto.get();
    game.shopView = shop.get();
    game.contestView = contest.get();  // the storage popup was never built

    game.setCoinAndCash();

    EXPECT_EQ(coinLabel->string(), "1,234,567");
    EXPECT_EQ(cashLabel->string(), "1,500");
    EXPECT_EQ(lottoCoin->string(), "1,234,567");
    EXPECT_EQ(lottoCash->string(), "1,500");
    EXPECT_EQ(shopCoin->string(), "-");
    EXPECT_EQ(shopCash->string(), "-");
    EXPECT_EQ(storageCoin->string(), "-");
    EXPECT_EQ(storageCash->string(), "-");
    EXPECT_EQ(contestCoin->string(), "1,234,567");
}

TEST_F(MoneyLabelsTest, TheRouletteAndContestLabelsFollowOnlyWhileTheirPopupIsOpen) {
    struct Case {
        bool lottoShown, contestShown;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "roulette " << c.lottoShown << ", contest " << c.contestShown);
        // Text from the round before would stay otherwise: in the second round contestCoin would
        // still read "1,234,567" from the first and look wrongly updated.
        for (auto* l : {lottoCoin.get(), lottoCash.get(), contestCoin.get()}) l->setString("-");
        auto lotto = popup(c.lottoShown);
        auto contest = popup(c.contestShown);
        game.lottoView = lotto.get();
        game.contestView = contest.get();

        game.setCoinAndCash();

        EXPECT_EQ(coinLabel->string(), "1,234,567");
        EXPECT_EQ(lottoCoin->string(), c.lottoShown ? "1,234,567" : "-");
        EXPECT_EQ(lottoCash->string(), c.lottoShown ? "1,500" : "-");
        // The contest popup shows coins only.
        EXPECT_EQ(contestCoin->string(), c.contestShown ? "1,234,567" : "-");
    }
}

// Passes by not crashing. Here the top bar labels and the popup labels are unset, and the shop
// root is open so that its visibility alone cannot stop the update.
TEST(MoneyLabels, NothingBuiltYetIsHarmless) {
    Game game;
    game.coin = 5;
    auto shop = popup(true);  // open, but without its labels
    game.shopView = shop.get();
    game.setCoinAndCash();
}

TEST(AdBanner, OneRequestPerChangeNamingThePopupInTheWay) {
    struct Case {
        const char* name;
        bool collection, shop, storage;
        // The text expected when the banner is switched on: "1" alone, or "1::" and the popup's
        // name. The collection wins over an open shop, and an open storage popup is reported as
        // shopView.
        std::string request;
    };
    const Case cases[] = {
        {"nothing open", false, false, false, "1"},
        {"collection", true, false, false, "1::collectionView"},
        {"collection over shop", true, true, false, "1::collectionView"},
        {"shop", false, true, false, "1::shopView"},
        {"storage", false, false, true, "1::shopView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaRecorder rec;
        Game game;
        auto collection = popup(c.collection);
        auto shop = popup(c.shop);
        auto storage = popup(c.storage);
        game.collectionView = collection.get();
        game.shopView = shop.get();
        game.storageView = storage.get();

        game.setIsAdmobView(false);  // already off: nothing to say
        EXPECT_THAT(rec.calls(), IsEmpty());
        game.setIsAdmobView(true);
        // The repeated call must add nothing. ElementsAre below matches the whole list in order,
        // so a second "1" would fail it. Switching off sends a plain "0", whichever popup is open.
        game.setIsAdmobView(true);
        game.setIsAdmobView(false);
        EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"setAdMobVisible", c.request, false},
                                             JavaCall{"setAdMobVisible", "0", false}));
        EXPECT_FALSE(game.isAdmobView);
    }
}

// With all three popup pointers null the request is the same "1" as with three hidden popups.
TEST(AdBanner, PopupsNotBuiltCountAsClosed) {
    JavaRecorder rec;
    Game game;
    game.setIsAdmobView(true);
    EXPECT_THAT(rec.calls(), ElementsAre(JavaCall{"setAdMobVisible", "1", false}));
    EXPECT_TRUE(game.isAdmobView);
}

}  // namespace
