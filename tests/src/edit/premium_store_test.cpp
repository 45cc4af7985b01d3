// The premium store on the played shop: every product's slot as its tab and page show it,
// the pages and tabs, the bonus of a package Java grants more for, the prices in dollars or
// won with the Korean particle, the visitor's store, and the taps it ignores.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/edit/edit_panel_kit.h"
#include "testkit/java_answers.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::shown;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kTopazButton = 0;  // the top bar's "+" beside the Topaz

// Drives the store through the game's own callbacks, each tap carrying a tag. Tag 0 closes, 1 and
// 2 turn the page back and on, 3 to 6 pick a tab, and a product's tag is (tab + 1) * 10 plus its
// number.
class StoreFixture : public EditPanelFixture {
  protected:
    // Opens the store by the Topaz "+" and then empties the sound, hook and Java logs, so what a
    // test finds in them comes from its own taps. It returns null when the start fails, which the
    // callers check first.
    Game* open(const std::string& records = "") {
        Game* g = start(records);
        if (!g) return nullptr;
        tap(&Game::topButtonCallback, kTopazButton);
        engine::AudioEngine::shared().clearCalls();
        hooks.calls.clear();
        java.clear();
        return g;
    }
    // The callbacks read their tag from the sender, so a bare node stands in for the button. The
    // RefPtr keeps it alive until the call returns. Taking the callback as a member pointer lets
    // the top bar and the store share this helper.
    void tap(void (Game::*callback)(engine::Node*), int tag) {
        engine::RefPtr<engine::Node> sender = engine::Node::create();
        sender->setTag(tag);
        (game()->*callback)(sender.get());
    }
    void store(int tag) { tap(&Game::storeCallback, tag); }

    // The three slots' product tags.
    std::vector<int> tags() const {
        // Slot order is kept, so one comparison checks both the page shown and the place of each
        // product.
        std::vector<int> out;
        for (const engine::MenuItemImage* b : game()->storeProductButtons) out.push_back(b->tag());
        return out;
    }
    // The cast gives null for a missing node or one that is not a sprite, and both read as an
    // empty name. A wrong node then fails the comparison instead of crashing the test.
    static std::string picture(const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->textureFile() : "";
    }
    // The label can be read whether or not the popup is up, so tests that care about the popup
    // check its visibility separately.
    std::string confirmMessage() const {
        return game()->confirmViewParts.confirmMessageLabel->string();
    }
};

// --- Every product in its slot ---

struct ProductCase {
    // 0 is Topaz, 1 coins, 2 hearts and 3 coupons.
    int tab;
    // The product's number within its tab, 0 to 5, three to a page.
    int k;
    const char* title;
    const char* amount;  // "" where the slot hides its amount
    // The number in the amount picture's file name, ignored when the amount is empty. In the rows
    // below it is the length of the figure rounded up to an odd number: 5 for "5,000", 7 for both
    // "15,750" and "195,000", 3 for "22".
    int amountClass;
    const char* price;
    const char* picture;
};

class ProductTest : public StoreFixture, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ProductTest, TheSlotShowsTheProductOfItsTabAndPage) {
    const ProductCase& c = GetParam();
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // The tab comes before the page, because a tab tap goes back to the first page and would undo
    // an earlier step forward.
    store(3 + c.tab);
    if (c.k >= 3) store(2);
    // The slot is the place on the page: product 5 is on the second page, and 5 % 3 puts it in
    // slot 2.
    const int s = c.k % 3;

    // Coin product 5, for example, has tag (1 + 1) * 10 + 5 = 25.
    EXPECT_EQ(g->storeProductButtons[s]->tag(), (c.tab + 1) * 10 + c.k);
    EXPECT_EQ(picture(g->storeProductButtons[s]->normalImage()), c.picture);
    EXPECT_EQ(g->storeTitleLabels[s]->string(), c.title);
    EXPECT_EQ(g->storePriceLabels[s]->string(), c.price);
    // The amount's label and picture must appear or hide together. The Topaz rows leave the amount
    // empty because their title already carries the number.
    EXPECT_EQ(shown(g->storeAmountLabels[s]), *c.amount != '\0');
    EXPECT_EQ(shown(g->storeAmountImages[s]), *c.amount != '\0');
    // A hidden amount may hold any text or picture, so its contents are compared just for the
    // slots that show one.
    if (*c.amount) {
        EXPECT_EQ(g->storeAmountLabels[s]->string(), c.amount);
        EXPECT_EQ(picture(g->storeAmountImages[s]),
                  "image/ui/popup/store_num_" + std::to_string(c.amountClass) + ".png");
    }
    // Topaz is paid for with money and has its own price back, while the other three tabs share
    // the one for prices in Topaz.
    EXPECT_EQ(picture(g->storePriceBacks[s]), c.tab == 0 ? "image/ui/popup/store_price_cash.png"
                                                         : "image/ui/popup/item_-_cash_big.png");
    EXPECT_TRUE(shown(g->storePriceBacks[s]));
    // The base amounts bring no bonus.
    EXPECT_FALSE(shown(g->storeBonusBadges[s]));
    EXPECT_FALSE(shown(g->storeEventBacks[s]));
}

INSTANTIATE_TEST_SUITE_P(
    Products, ProductTest,
    ::testing::Values(
        ProductCase{0, 0, "Topaz x1500", "", 0, "$99.99", "image/ui/popup/store_cash_1.png"},
        ProductCase{0, 2, "Topaz x375", "", 0, "$29.99", "image/ui/popup/store_cash_3.png"},
        ProductCase{0, 5, "Topaz x20", "", 0, "$1.99", "image/ui/popup/store_cash_6.png"},
        ProductCase{1, 0, "Coin package", "x 5,000", 5, "10", "image/ui/popup/store_coin_1.png"},
        ProductCase{1, 1, "Coin bowl", "x 15,750", 7, "30", "image/ui/popup/store_coin_2.png"},
        ProductCase{1, 5, "Coin in a shiny box", "x 195,000", 7, "300",
                    "image/ui/popup/store_coin_6.png"},
        ProductCase{2, 0, "Heart package", "x 22", 3, "10", "image/ui/popup/store_heart_1.png"},
        ProductCase{2, 4, "Heart chest", "x 320", 3, "100", "image/ui/popup/store_heart_5.png"},
        ProductCase{3, 0, "Theif alert ticket x1", "x 1", 1, "1",
                    "image/ui/popup/store_coupon_1.png"},
        ProductCase{3, 1, "Theif alert ticket x6", "x 6", 1, "5",
                    "image/ui/popup/store_coupon_2.png"},
        ProductCase{3, 5, "Theif alert ticket x140", "x 140", 3, "100",
                    "image/ui/popup/store_coupon_6.png"}),
    [](const auto& info) {
        // The tab and product pair is different in each row, which keeps the test names unique, as
        // in Tab1Product5.
        return "Tab" + std::to_string(info.param.tab) + "Product" + std::to_string(info.param.k);
    });

// --- Pages and tabs ---

TEST_F(StoreFixture, TheFirstBuildIsOnTheTopazTabsFirstPageAndThePagesClamp) {
    Game* g = open();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(shown(g->storeView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->storeView->zOrder(), 255);
    EXPECT_EQ(g->storeTab, 0);
    EXPECT_EQ(g->storePage, 0);
    EXPECT_THAT(tags(), ElementsAre(10, 11, 12));
    EXPECT_FALSE(shown(g->storePageArrows[0]));
    EXPECT_TRUE(shown(g->storePageArrows[1]));

    store(2);
    EXPECT_THAT(tags(), ElementsAre(13, 14, 15));
    EXPECT_TRUE(shown(g->storePageArrows[0]));
    EXPECT_FALSE(shown(g->storePageArrows[1]));
    store(2);  // no third page
    EXPECT_EQ(g->storePage, 1);
    // Two steps back from page 1: the first reaches page 0 and the second must leave it there.
    store(1);
    store(1);
    EXPECT_EQ(g->storePage, 0);
    EXPECT_THAT(tags(), ElementsAre(10, 11, 12));

    // The page is written directly here, past the arrows, so refreshStore itself has to bring it
    // into range: 7 becomes 1 and -2 becomes 0.
    g->storePage = 7;
    g->refreshStore();
    EXPECT_EQ(g->storePage, 1);
    g->storePage = -2;
    g->refreshStore();
    EXPECT_EQ(g->storePage, 0);
}

TEST_F(StoreFixture, ATabLandsOnItsFirstPageLitAndTheOthersOff) {
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // Leaves the first page beforehand, so that landing on page 0 after the tab tap proves a
    // reset.
    store(2);
    store(5);  // hearts
    EXPECT_EQ(g->storeTab, 2);
    EXPECT_EQ(g->storePage, 0);
    EXPECT_THAT(tags(), ElementsAre(30, 31, 32));
    // The lit tab is the one whose picture has no "_off" ending.
    const char* expected[] = {"cash_off", "coin_off", "heart", "coupon_off"};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const std::string file = "image/ui/popup/store_tab_" + std::string(expected[t]) + ".png";
        EXPECT_EQ(picture(g->storeTabButtons[t]->normalImage()), file);
        // Both states use the same file, so a tab does not change its look while it is held down.
        // The lit tab also stays enabled.
        EXPECT_EQ(picture(g->storeTabButtons[t]->selectedImage()), file);
        EXPECT_TRUE(g->storeTabButtons[t]->isEnabled());
        EXPECT_EQ(g->storeTabButtons[t]->tag(), 3 + t);
    }
    // Closed and opened again, the store is where it was left.
    store(0);
    EXPECT_FALSE(shown(g->storeView));
    EXPECT_FALSE(shown(g->popupCover));
    // Set while the store is closed, to show that opening keeps the page: the hearts tab on page 1
    // starts with tag (2 + 1) * 10 + 3 = 33.
    g->storePage = 1;
    tap(&Game::topButtonCallback, 1);  // the hearts' "+": the hearts tab, the page kept
    EXPECT_TRUE(shown(g->storeView));
    EXPECT_THAT(tags(), ElementsAre(33, 34, 35));
}

// --- Topaz packages ---

TEST_F(StoreFixture, APackageJavaGrantsMoreForShowsItsBonusAndTheQuestionNamesIt) {
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // The last package has a base of 20 Topaz, so a grant of 25 must show a bonus of 25 - 20 = 5.
    // It is set before the page turn, which draws the slot.
    g->paymentTopaz[5] = 25;
    store(2);
    EXPECT_FALSE(shown(g->storeBonusBadges[0]));
    EXPECT_FALSE(shown(g->storeBonusBadges[1]));
    EXPECT_TRUE(shown(g->storeBonusBadges[2]));
    EXPECT_TRUE(shown(g->storeEventBacks[2]));
    EXPECT_EQ(g->storeBonusLabels[2]->string(), "+5");
    EXPECT_EQ(g->storeBonusLabels[2]->parent(), g->storeBonusBadges[2]);
    // The title keeps the base amount, while the question below names the full 25 that will be
    // granted.
    EXPECT_EQ(g->storeTitleLabels[2]->string(), "Topaz x20");

    store(15);
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 15);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "recharge topaz");
    EXPECT_EQ(confirmMessage(),
              "Do you want to recharge\n 25 topaz?\n $1.99 coins \nwill be consumed.");
}

struct PriceCase {
    const char* name;
    const char* language;
    // "skt" brings prices in won; "google" and an empty answer both bring dollars.
    const char* storeInfo;
    const char* firstPrice;
    const char* message;  // the first package's question
};

class PriceTest : public StoreFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceTest, TheStoreInfoPicksThePricesAndKoreanAddsItsParticle) {
    const PriceCase& c = GetParam();
    // Posted before the shop starts, so the answer is ready when the game asks for it.
    testkit::postAnswer("nativeSetStoreInfo", c.storeInfo);
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // The language changes after the store was drawn, so the labels need a refresh before they are
    // read.
    g->language = c.language;
    g->refreshStore();
    EXPECT_EQ(g->storePriceLabels[0]->string(), c.firstPrice);
    store(10);
    EXPECT_EQ(confirmMessage(), c.message);
}

// The Korean particle depends on how the price ends: the dollar price takes 가, while the won price
// ends in 원, a consonant sound, and takes 이. The English text has no particle and says "coins"
// after either price.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceTest,
    ::testing::Values(
        PriceCase{"KoreanDollars", "ko", "google", "$99.99",
                  "토파즈 1500개를 \n구입하시겠습니까? \n구입 시 $99.99가 \n필요합니다."},
        PriceCase{"KoreanWon", "ko", "skt", "100,000",
                  "토파즈 1500개를 \n구입하시겠습니까? \n구입 시 100,000원이 \n필요합니다."},
        PriceCase{"EnglishWon", "en", "skt", "100,000",
                  "Do you want to recharge\n 1500 topaz?\n 100,000 coins \nwill be consumed."},
        PriceCase{"EnglishDollars", "en", "", "$99.99",
                  "Do you want to recharge\n 1500 topaz?\n $99.99 coins \nwill be consumed."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What the other tabs ask ---

struct AskCase {
    // The tag alone picks the product: 35 is heart product 5 and 42 is coupon product 2, though
    // the store still shows the Topaz tab when they are tapped.
    int tag;
    const char* title;
    const char* message;
};

class AskTest : public StoreFixture, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskTest, AProductOnlyAsksWithItsCodeOnTheOk) {
    const AskCase& c = GetParam();
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // Compared after the tap, to show that asking spends no Topaz before the player agrees.
    const int before = g->cash;
    store(c.tag);
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_TRUE(shown(g->storeView));
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), c.tag);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), c.title);
    EXPECT_EQ(confirmMessage(), c.message);
    EXPECT_EQ(g->cash, before);
    EXPECT_THAT(java.calls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AskTest,
    ::testing::Values(AskCase{20, "Recharge coins", "Do you want to recharge coins?"},
                      AskCase{35, "recharge Heart", "Do you want to recharge hearts?"},
                      AskCase{42, "recharge coupon", "Do you want to recharge coupons?"}),
    [](const auto& info) { return std::to_string(info.param.tag); });

// --- A friend's shop ---

TEST_F(StoreFixture, AVisitorsStoreSellsOnlyTopazAndItsPackagesBecomeGifts) {
    // Started without open(), because the friend flag has to be set before the store is built and
    // refreshed by hand.
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    g->initStoreView();
    g->refreshStore();
    // The Topaz tab has no friend picture, so this list starts at tab 1 and is read with t - 1.
    const char* friendTabs[] = {"store_tab_coin_friend", "store_tab_heart_friend",
                                "store_tab_coupon_friend"};
    EXPECT_EQ(picture(g->storeTabButtons[0]->normalImage()), "image/ui/popup/store_tab_cash.png");
    EXPECT_TRUE(g->storeTabButtons[0]->isEnabled());
    for (int t = 1; t < 4; ++t) {
        EXPECT_EQ(picture(g->storeTabButtons[t]->normalImage()),
                  "image/ui/popup/" + std::string(friendTabs[t - 1]) + ".png");
        EXPECT_FALSE(g->storeTabButtons[t]->isEnabled());
    }

    // In a friend's shop the package opens no question here; its tag 13 is handed on to the social
    // popup instead.
    store(13);
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_THAT(hooks.of(Hook::kRefreshSocialPopupView),
                ElementsAre(HookCall{Hook::kRefreshSocialPopupView, "", 13, 0}));
}

// --- Ignored taps ---

struct GateCase {
    const char* name;
    bool Game::*flag;  // null: the alert cover is up
};

class StoreGateTest : public StoreFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StoreGateTest, EveryTapCloseIncludedWaitsWhileAPaymentOrAQuestionIsOpen) {
    const GateCase& c = GetParam();
    Game* g = open();
    ASSERT_NE(g, nullptr);
    // Sound is switched on so that the empty effect list below means the taps were ignored, not
    // that the game was muted.
    g->isSound = true;
    if (c.flag) {
        g->*c.flag = true;
    } else {
        g->alertCover->setVisible(true);
    }
    // One tap of each kind: close, next page, another tab, a Topaz package and a coin product. The
    // checks below would catch any that got through.
    for (int tag : {0, 2, 4, 10, 20}) store(tag);
    EXPECT_TRUE(shown(g->storeView));
    EXPECT_EQ(g->storeTab, 0);
    EXPECT_EQ(g->storePage, 0);
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), IsEmpty());
    EXPECT_THAT(hooks.calls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Gates, StoreGateTest,
                         ::testing::Values(GateCase{"Paying", &Game::isPaying},
                                           GateCase{"GiftPaying", &Game::isPresentPaying},
                                           GateCase{"AlertCover", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
