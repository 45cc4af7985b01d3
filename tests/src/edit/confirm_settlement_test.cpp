// The confirm popup's OK on the played shop, code by code: the store's products bought for
// Topaz or handed to Java, the storage slot, the screens it opens, the instant contest
// entry, the machine stored without its food, and the resale of a storage entry or of the
// object on the edit panel with its counters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "cafe/hook_calls.h"
#include "data/contest.h"
#include "data/item.h"
#include "data/states.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/edit/edit_panel_kit.h"
#include "testkit/java_answers.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::objectOn;
using edit_test::shown;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Cells are (x, y) and objectMap is indexed by x * 16 + y, so the chair at (2, 2) has index 34 and
// the table at (2, 3) index 35.
constexpr Point kOven(5, 0);
constexpr Point kCoffeeMachine(4, 0);
constexpr Point kCounter(3, 0);
constexpr Point kChair(2, 2);
constexpr Point kTable(2, 3);
constexpr Point kWallDeco(0, 5);  // added by kWallDecoRecord, on the y wall
// The record opens with the cell and the item id, 0, 5 and 90001, so it must be changed together
// with kWallDeco.
constexpr const char* kWallDecoRecord = "box=0:5:90001:0:0:0:0:0;";
constexpr int kStorageButton = 4;  // the bottom bar's

class SettlementFixture : public EditPanelFixture {
  protected:
    // Starting a shop causes hook and Java calls of its own. They are forgotten here, so a test
    // can compare whole call lists with what its answer caused. A failed start returns null, which
    // each test must check first, because ASSERT macros cannot be used in a function that returns
    // a value.
    Game* begin(const std::string& records = "") {
        Game* g = start(records);
        if (!g) return nullptr;
        hooks.calls.clear();
        java.clear();
        return g;
    }
    // The question with this code answered OK, as the popup's own OK item answers it.
    void ok(int code) {
        // The answer goes through the real button instead of calling the handler, so opening the
        // popup and dispatching its code are exercised together.
        Game* g = game();
        g->openConfirm("Question", "", code);
        g->confirmViewParts.confirmOkButton->activate();
    }
    // Callbacks tell their buttons apart by the sender's tag, so a bare node with the right tag is
    // enough. The RefPtr keeps that node alive for the whole call.
    void tap(void (Game::*callback)(engine::Node*), int tag) {
        engine::RefPtr<engine::Node> sender = engine::Node::create();
        sender->setTag(tag);
        (game()->*callback)(sender.get());
    }
    // Counts by method name only, whatever else was sent to Java in between.
    long syncs() const {
        const std::vector<std::string> m = java.methods();
        return std::count(m.begin(), m.end(), "syncData");
    }
    // All four conditions are needed, because the purchase question uses the same popup. Tag 200
    // is the code that opens the store on tab 0, so pressing OK on this question would lead there.
    bool asksForTopaz() const {
        const Game* g = game();
        return shown(g->confirmView) && shown(g->alertCover) &&
               g->confirmViewParts.confirmOkButton->tag() == 200 &&
               g->confirmViewParts.confirmTitleLabel->string() == "Not enough topaz";
    }
    // A hidden alert gives an empty text, so a title left from an earlier alert is not mistaken
    // for a new one, and comparing with "" checks that no alert is up.
    std::string alertTitle() const {
        return shown(game()->alertView) ? game()->alertViewParts.titleLabel->string() : "";
    }
    // This reads the label even while the alert is hidden, so check alertTitle first.
    std::string alertMessage() const { return game()->alertViewParts.messageLabel->string(); }
};

// --- Store products paid in Topaz, and the storage slot ---

struct BuyCase {
    // The amounts default to zero, so a case names only what its product adds and the test still
    // proves that the other balances stay put.
    int code;
    int price;
    int coins = 0;
    int hearts = 0;
    int tickets = 0;
    int slots = 0;
    const char* record = "";  // the history record's reason, "" for none
    const char* title = "";   // the alert's, "" for none
    const char* message = "";
};

// Each product is run through the same two answers, first one Topaz short and then with the exact
// price.
class BuyTest : public SettlementFixture, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, ThePriceExactlyBuysAndOneTopazLessOffersTheTopazStore) {
    const BuyCase& c = GetParam();
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    const int coin = g->coin;
    const int hearts = g->action;
    const int tickets = g->defense;
    const int slots = g->storageEnable;

    // Short by one: nothing changes, the Topaz store is offered.
    g->cash = c.price - 1;
    ok(c.code);
    EXPECT_TRUE(asksForTopaz());
    EXPECT_EQ(g->cash, c.price - 1);
    // Comparing the four balances as one tuple shows that a refused purchase gives nothing away,
    // not even in a balance this product does not touch.
    EXPECT_EQ(std::make_tuple(g->coin, g->action, g->defense, g->storageEnable),
              std::make_tuple(coin, hearts, tickets, slots));
    // A refusal must not reach Java at all, which also rules out a sync.
    EXPECT_THAT(java.calls(), IsEmpty());
    // The refusal left its own question open. Both layers are hidden by hand so that the checks
    // after the second answer see only what that answer did.
    g->confirmView->setVisible(false);
    g->alertCover->setVisible(false);

    g->cash = c.price;
    // A marker text shows later whether the purchase rewrote the coin label: buying coins must
    // replace it, buying hearts must leave it.
    g->coinLabel->setString("untouched");
    ok(c.code);
    // Ending at exactly zero proves that a balance equal to the price is enough.
    EXPECT_EQ(g->cash, 0);
    EXPECT_EQ(g->cashLabel->string(), "0");
    EXPECT_EQ(g->coin, coin + c.coins);
    EXPECT_EQ(g->action, hearts + c.hearts);
    EXPECT_EQ(g->defense, tickets + c.tickets);
    EXPECT_EQ(g->storageEnable, slots + c.slots);
    if (*c.record) {
        // At most one of the two is set, so the sum is the amount bought. The 30 Topaz coin
        // product gives "30::1::15750::coin::0", and the storage slot, which sets neither, gives
        // "1::1::0::storage::0".
        const int amount = c.coins + c.tickets;
        EXPECT_THAT(cashHistory(), ElementsAre(std::to_string(c.price) + "::1::" +
                                               std::to_string(amount) + "::" + c.record + "::0"));
    } else {
        EXPECT_THAT(cashHistory(), IsEmpty());
    }
    // The refused attempt sent nothing, so this single sync belongs to the paid one.
    EXPECT_EQ(syncs(), 1);
    // The storage slot has an empty title, so for that case this line checks that no alert
    // appears.
    EXPECT_EQ(alertTitle(), c.title);
    if (*c.title) {
        EXPECT_EQ(alertMessage(), c.message);
        EXPECT_EQ(g->alertViewParts.okButton->tag(), 0);
    }
    if (c.coins) {
        EXPECT_EQ(g->coinLabel->string(), g->numberFormat(g->coin));
    }
    if (c.hearts) {
        EXPECT_EQ(g->coinLabel->string(), "untouched");
    }
    if (c.tickets) {
        EXPECT_EQ(g->defenseLabel->string(), "x" + std::to_string(g->defense));
    }
    EXPECT_FALSE(shown(g->confirmView));
}

BuyCase coins(int code, int price, int coins) {
    return {code, price, coins, 0, 0, 0, "coin", "Recharge coins", "Coins have been recharged"};
}
// The empty record reason marks hearts as a purchase that leaves no entry in the Topaz history.
BuyCase hearts(int code, int price, int hearts) {
    return {code, price, 0, hearts, 0, 0, "", "recharge Heart", "Hearts have been recharged"};
}
BuyCase tickets(int code, int price, int tickets) {
    return {code,
            price,
            0,
            0,
            tickets,
            0,
            "defense_coupon",
            "Defense coupon",
            "Defense coupon has been recharged!"};
}

// The code becomes the test's name, so no code may appear twice. The storage slot leaves its title
// and message at their empty defaults, which makes the test expect no alert.
INSTANTIATE_TEST_SUITE_P(
    Products, BuyTest,
    ::testing::Values(coins(20, 10, 5000), coins(21, 30, 15750), coins(22, 50, 27500),
                      coins(23, 100, 57500), coins(24, 150, 90000), coins(25, 300, 195000),
                      // Hearts are not held to the level's limit.
                      hearts(30, 10, 22), hearts(31, 20, 48), hearts(32, 40, 104),
                      hearts(33, 60, 168), hearts(34, 100, 320), hearts(35, 200, 680),
                      tickets(40, 1, 1), tickets(41, 5, 6), tickets(42, 10, 12),
                      tickets(43, 20, 24), tickets(44, 50, 65), tickets(45, 100, 140),
                      BuyCase{100, 1, 0, 0, 0, 1, "storage"}),
    [](const auto& info) { return std::to_string(info.param.code); });

TEST_F(SettlementFixture, ABoughtStorageSlotShowsOnTheOpenStorage) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    tap(&Game::bottomButtonCallback, kStorageButton);
    ASSERT_TRUE(shown(g->storageView));
    // Locked cards are menu items tagged 100, the same number as the code that buys a slot. They
    // may sit at any depth below the layer, hence the walk through all children; it is a
    // std::function because a lambda cannot call itself by name.
    auto lockTags = [g] {
        long n = 0;
        std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
            for (const engine::Node* child : node->children()) {
                if (dynamic_cast<const engine::MenuItem*>(child) && child->tag() == 100) ++n;
                walk(child);
            }
        };
        walk(g->storageItemLayer);
        return n;
    };
    // Eleven slots fill the third page but its last card, the lock; a twelfth takes its place.
    g->storageEnable = 11;
    // Pages count from 0, so 2 is the third page. With four cards to a page it shows cards 9 to
    // 12, and the twelfth is the one in question.
    g->storagePage = 2;
    g->refreshStorage();
    // Without a lock on the page beforehand, finding none after the purchase would prove nothing.
    ASSERT_EQ(lockTags(), 1);
    g->cash = 3;
    ok(100);
    EXPECT_EQ(g->storageEnable, 12);
    // The test does not refresh the storage again, so the lock can only have gone because the
    // purchase redrew the open page.
    EXPECT_EQ(lockTags(), 0);
    EXPECT_TRUE(shown(g->storageView));
    EXPECT_FALSE(shown(g->alertView));
}

// --- Topaz packages, paid through Java ---

TEST_F(SettlementFixture, APackageGoesToJavaOnceWhileItsPaymentIsAwaited) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    // Indexed by code - 10, so code 10 asks for 1500 Topaz and code 15 for 20.
    const int packages[] = {1500, 650, 375, 120, 55, 20};
    for (int code = 10; code <= 15; ++code) {
        SCOPED_TRACE(code);
        ok(code);
        // The second OK comes while the first payment is still awaited and must add no call; the
        // exact list of three below would otherwise hold six.
        ok(code);
        EXPECT_THAT(
            java.calls(),
            ElementsAre(JavaCall{"setIsPresent", "0", true}, JavaCall{"setFriendId", "0", true},
                        JavaCall{"doPayment", std::to_string(packages[code - 10]), true}));
        EXPECT_TRUE(g->isPaying);
        // Handing over a package does not credit it: the balance stays at the 5 the shop started
        // with until a payment report arrives.
        EXPECT_EQ(g->cash, 5);
        EXPECT_FALSE(shown(g->confirmView));
        // No report is posted in this test, so the flag is cleared by hand; left set, it would
        // block the next code in the loop.
        g->isPaying = false;
        java.clear();
    }
}

TEST_F(SettlementFixture, TheTickCreditsOnlyThePackageThatWasHandedToJava) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    g->popupCover->setVisible(true);

    // Nothing asked: a report credits nothing.
    testkit::postAnswer("nativeSetCash", 1500);
    g->mainTimer();
    EXPECT_EQ(g->cash, 5);
    EXPECT_EQ(syncs(), 0);

    // Asking for the package first makes the difference: the same report that was ignored above
    // now adds 1500 to the 5 already there.
    ok(10);
    testkit::postAnswer("nativeSetCash", 1500);
    g->mainTimer();
    EXPECT_EQ(g->cash, 1505);
    EXPECT_EQ(alertTitle(), "recharge topaz");
    EXPECT_EQ(alertMessage(), "Topazs have been recharged");
    EXPECT_EQ(g->cashLabel->string(), "1,505");
    EXPECT_EQ(syncs(), 1);
    EXPECT_FALSE(g->isPaying);
    // The alert is put away so that the check after the cancelled payment cannot mistake it for a
    // new one.
    g->alertView->setVisible(false);
    g->alertCover->setVisible(false);

    // Cancelled: only the cover goes.
    ok(15);
    testkit::postAnswer("nativeSetCash", -1);
    g->mainTimer();
    EXPECT_EQ(g->cash, 1505);
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_FALSE(shown(g->alertView));
    // A cancelled payment must also end the wait, or every later package would be refused as
    // already being paid.
    EXPECT_FALSE(g->isPaying);
}

TEST_F(SettlementFixture, InAFriendsShopThePackageIsAGiftThatCreditsNothing) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    // The visit is set up through the game's fields alone, without loading another shop; 777 is
    // the id expected in the Java calls below.
    g->isFriendCafe = true;
    g->isFriend = 1;
    g->friendId = 777;
    tap(&Game::topButtonCallback, 1);  // the hearts' "+" offers the Topaz tab to a friend
    ASSERT_TRUE(shown(g->storeView));
    tap(&Game::storeCallback, 2);
    tap(&Game::storeCallback, 15);
    ASSERT_TRUE(shown(g->socialPopupView));
    // A gift is asked about in the social popup, so the ordinary purchase question must stay
    // closed.
    EXPECT_FALSE(shown(g->confirmView));
    tap(&Game::socialActionCallback, 15);  // its send button
    // The flag and the friend's id go out before doPayment, and here they are 1 and 777 where a
    // purchase for oneself sends two zeros.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"setIsPresent", "1", true},
                                          JavaCall{"setFriendId", "777", true},
                                          JavaCall{"doPayment", "20", true}));
    testkit::postAnswer("nativeSetCash", 20);
    g->mainTimer();
    EXPECT_EQ(alertTitle(), "Send gift");
    EXPECT_EQ(alertMessage(), "The gift has been delivered safely");
    // The report of 20 ends the gift with its alert, but the giver's own balance stays at 5.
    EXPECT_EQ(g->cash, 5);
    // A gift is awaited under its own flag, separate from isPaying, and it has to be cleared as
    // well.
    EXPECT_FALSE(g->isPresentPaying);
}

// --- Screens it opens ---

TEST_F(SettlementFixture, TheStoreCodesOpenTheirTabAndTwoTheCounterShop) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    for (int code : {200, 201, 202}) {
        SCOPED_TRACE(code);
        ok(code);
        EXPECT_TRUE(shown(g->storeView));
        EXPECT_TRUE(shown(g->popupCover));
        // The last digit of the code is the tab: 200 opens tab 0, 201 tab 1 and 202 tab 2.
        EXPECT_EQ(g->storeTab, code - 200);
        // The first product's tag tells which goods are on display: 10, 20 and 30 for the three
        // tabs, the first codes of the Topaz packages, the coins and the hearts.
        EXPECT_EQ(g->storeProductButtons[0]->tag(), (code - 199) * 10);
        EXPECT_FALSE(shown(g->alertCover));
        tap(&Game::storeCallback, 0);
    }
    // The shop was last left on its first tab; the counter tab is the one held down now.
    g->initShopView();
    // Starting from tab 0 makes sure that tab 2 is chosen by the answer and not left over.
    ASSERT_EQ(g->shopTab, 0);
    ok(2);
    EXPECT_TRUE(shown(g->shopView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->shopTab, 2);
    // The tab in use is the one whose button is disabled, so exactly one button may be off.
    for (size_t t = 0; t < g->shopTabButtons.size(); ++t)
        EXPECT_EQ(g->shopTabButtons[t]->isEnabled(), t != 2) << "tab " << t;
}

TEST_F(SettlementFixture, AnInstantEntryOnlyChecksTheTopazTheContestScreenCharges) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    g->contestIndex = 1;
    g->contestStage = 0;
    // contestIndex 1 with contestStage 0 is expected to select the contest at list index 6, so the
    // price has to be set on that row for code 203 to compare against it.
    Contest* stage = g->contests->at(6);
    stage->instantPrice = 7;
    g->initContestView();
    g->refreshContestView();
    ASSERT_TRUE(shown(g->contestView));

    // Exactly the price is enough to go on to the contest's information, and nothing is taken yet:
    // the balance stays at 7 and the history stays empty.
    g->cash = 7;
    ok(203);
    EXPECT_EQ(g->cash, 7);
    EXPECT_NE(g->contestInfoView, nullptr);
    EXPECT_TRUE(shown(g->contestInfoView));
    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_THAT(cashHistory(), IsEmpty());

    g->cash = 6;
    ok(203);
    // One Topaz short, both contest screens are removed and their pointers reset, not just hidden,
    // before the Topaz store is offered.
    EXPECT_EQ(g->contestView, nullptr);
    EXPECT_EQ(g->contestInfoView, nullptr);
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_TRUE(asksForTopaz());
    EXPECT_EQ(g->cash, 6);
}

// --- A machine stored without its food ---

struct FoodCase {
    const char* name;
    Point cell;
    // Puts the food into the picked-up box directly, which spares the test a whole cooking cycle.
    std::function<void(Box*)> fill;
    // The id the piece is expected under in the storage list.
    int storageId;
};

class DiscardTest : public SettlementFixture, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(DiscardTest, TheObjectGoesIntoStorageAndItsFoodIsLost) {
    const FoodCase& c = GetParam();
    // The oven's id is stored once already.
    Game* g = begin("storage=30000:1;");
    ASSERT_NE(g, nullptr);
    Box* box = pickUp(c.cell);
    ASSERT_NE(box, nullptr);
    // The box is filled before Store is pressed, since its contents decide whether the question
    // about losing food is asked.
    c.fill(box);
    press(edit_test::kStore);
    // An ASSERT, because the next press answers whatever question is open; with another code the
    // test would check the wrong action.
    ASSERT_EQ(g->confirmViewParts.confirmOkButton->tag(), 204);
    const long savesBefore = saves();
    g->confirmViewParts.confirmOkButton->activate();

    int count = 0;
    for (const StorageItem* e : *g->storageItems)
        if (e->itemId == c.storageId) count = e->count;
    // An id already in storage adds to its entry, so the oven goes from 1 to 2. An id not yet held
    // gets an entry with a count of 1, and a missing entry would leave the count at 0.
    EXPECT_EQ(count, c.storageId == 30000 ? 2 : 1);
    EXPECT_FALSE(g->boxes->contains(box));
    EXPECT_EQ(objectOn(g, c.cell), nullptr);
    // The floor cell has to be freed along with the object, or the shop would still treat it as
    // occupied.
    EXPECT_EQ(g->objectMap[static_cast<int>(c.cell.x) * 16 + static_cast<int>(c.cell.y)], 0);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->editMode, 1);
    EXPECT_GT(saves(), savesBefore);
    // The list holds exactly one call, so storing the piece reports to the quests once and not
    // again for the discarded food.
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "storage", 2, 1}));
}

// The cases cover a finished dish, one still cooking, and servings on a counter, which are marked
// by food and stock without a machine state.
INSTANTIATE_TEST_SUITE_P(Kinds, DiscardTest,
                         ::testing::Values(FoodCase{"OvenWithACake", kOven,
                                                    [](Box* b) {
                                                        b->state = kMachineDone;
                                                        b->food = 10001;
                                                    },
                                                    30000},
                                           FoodCase{"CoffeeMachineCooking", kCoffeeMachine,
                                                    [](Box* b) {
                                                        b->state = kMachineCooking;
                                                        b->food = 1;
                                                    },
                                                    60000},
                                           FoodCase{"CounterWithServings", kCounter,
                                                    [](Box* b) {
                                                        b->food = 10001;
                                                        b->stock = 12;
                                                    },
                                                    40001}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementFixture, APieceOutOfStorageEndsEditModeAStaleQuestionDoesNothing) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    Box* oven = pickUp(kOven);
    ASSERT_NE(oven, nullptr);
    oven->state = kMachineDone;
    // The mode is switched by hand to make a piece standing in the shop count as one being placed
    // from storage.
    g->editMode = EditMode::placingFromStorage;
    ok(204);
    // With no shop piece being moved there is nothing to return to, so edit mode ends.
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_FALSE(g->boxes->contains(oven));

    // The counter is no longer on the panel: the answer changes nothing.
    Box* counter = objectOn(g, kCounter);
    ASSERT_NE(counter, nullptr);
    // The number of entries is taken after the oven was stored, so only the stale answer could
    // change it.
    const size_t stored = g->storageItems->count();
    ok(204);
    EXPECT_TRUE(g->boxes->contains(counter));
    EXPECT_EQ(g->storageItems->count(), stored);
}

// --- Resale of a storage entry ---

struct EntryCase {
    const char* name;
    std::string records;
    // Tab 0 sells from the stored items and tab 1 from the presents.
    int tab;
    int itemId;
    std::function<void(Game*)> price;         // sets the row's price
    std::vector<std::tuple<int, int>> after;  // (id, count) of the tab's list
    int paid;
};

class EntryResaleTest : public SettlementFixture,
                        public ::testing::WithParamInterface<EntryCase> {};

// Flattens the list to plain pairs in list order, so one comparison covers ids, counts and the
// order of entries.
std::vector<std::tuple<int, int>> entriesOf(const engine::Array<StorageItem>* list) {
    std::vector<std::tuple<int, int>> out;
    for (const StorageItem* e : *list) out.emplace_back(e->itemId, e->count);
    return out;
}

TEST_P(EntryResaleTest, OnePieceOfTheFirstEntryIsSoldForItsResaleValue) {
    const EntryCase& c = GetParam();
    Game* g = begin(c.records);
    ASSERT_NE(g, nullptr);
    // The expansion's case has no price function, and calling an empty std::function would throw.
    if (c.price) c.price(g);
    // The tab must be set before the storage opens, because the sale takes its entry from the list
    // on display.
    g->storageTab = c.tab;
    tap(&Game::bottomButtonCallback, kStorageButton);
    ASSERT_TRUE(shown(g->storageView));
    hooks.calls.clear();
    const int coin = g->coin;
    g->openConfirm("Re-sale", "", 1);
    // The popup's own tag carries the item id while its OK button carries the code, so both must
    // be set before the answer.
    g->confirmView->setTag(c.itemId);
    g->confirmViewParts.confirmOkButton->activate();

    EXPECT_EQ(entriesOf(c.tab == 0 ? g->storageItems.get() : g->presentItems.get()), c.after);
    EXPECT_EQ(g->coin, coin + c.paid);
    EXPECT_EQ(g->coinLabel->string(), g->numberFormat(g->coin));
    // One piece counts as one resale, also when it pays nothing.
    EXPECT_EQ(g->achieveData[15], 1);
    // The whole list is compared, so the order matters: the quest check gets the amount earned,
    // and the achievement check that follows gets the new coin total.
    EXPECT_THAT(hooks.calls, ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, c.paid},
                                         HookCall{Hook::kAchieveCheck, "coin", 0, g->coin}));
    EXPECT_EQ(saves(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryResaleTest,
    ::testing::Values(EntryCase{"TopazTableOfThree",
                                "storage=10001:3;",
                                0,
                                10001,
                                [](Game* g) {
                                    // With currency 1 the price is in Topaz and the resale value
                                    // is a hundred coins for each: 5 * 100 = 500. One of the three
                                    // tables goes and two stay.
                                    g->itemForId(10001)->currency = 1;
                                    g->itemForId(10001)->price = 5;
                                },
                                {{10001, 2}},
                                500},
                      EntryCase{"CoinChairOfOne",
                                "storage=10001:1;storage=20001:1;",
                                0,
                                20001,
                                [](Game* g) {
                                    g->itemForId(20001)->currency = 0;
                                    // A coin price is divided by ten in whole numbers, so 1999
                                    // pays 199 and the rest is dropped. The chair was the last of
                                    // its entry, which disappears.
                                    g->itemForId(20001)->price = 1999;
                                },
                                {{10001, 1}},
                                199},
                      EntryCase{"TwoPresentsOfOneId",
                                "present=20001:1:1;present=20001:2:2;",
                                1,
                                20001,
                                [](Game* g) {
                                    g->itemForId(20001)->currency = 0;
                                    // Both presents share an id but are separate entries. The
                                    // first, with one piece, is sold for 500 / 10 = 50 and
                                    // vanishes; the second keeps its two.
                                    g->itemForId(20001)->price = 500;
                                },
                                {{20001, 2}},
                                50},
                      EntryCase{"AnExpansion", "storage=120000:1;", 0, 120000, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementFixture, AnIdTheListNoLongerHoldsSellsNothing) {
    Game* g = begin("storage=10001:2;");
    ASSERT_NE(g, nullptr);
    tap(&Game::bottomButtonCallback, kStorageButton);
    hooks.calls.clear();
    const int coin = g->coin;
    g->openConfirm("Re-sale", "", 1);
    // The storage holds only 10001, so this id finds no entry; coins, list, counter and hooks must
    // all stay as they were.
    g->confirmView->setTag(20001);
    g->confirmViewParts.confirmOkButton->activate();
    EXPECT_EQ(g->coin, coin);
    EXPECT_EQ(entriesOf(g->storageItems.get()), (std::vector<std::tuple<int, int>>{{10001, 2}}));
    EXPECT_EQ(g->achieveData[15], 0);
    EXPECT_THAT(hooks.calls, IsEmpty());
}

struct SellbackCase {
    int before;
    int after;
    // Whether the sale is expected to report "sellback" on top of the coin check that each sale
    // makes.
    bool reported;
};

class SellbackTest : public SettlementFixture,
                     public ::testing::WithParamInterface<SellbackCase> {};

TEST_P(SellbackTest, TheCounterReportsFromItsHundredthResaleAndARetiredOneStays) {
    const SellbackCase& c = GetParam();
    Game* g = begin("storage=10001:2;");
    ASSERT_NE(g, nullptr);
    tap(&Game::bottomButtonCallback, kStorageButton);
    // The counter is set directly, so the hundredth sale is reached without making the ninety-nine
    // before it.
    g->achieveData[15] = c.before;
    hooks.calls.clear();
    g->openConfirm("Re-sale", "", 1);
    g->confirmView->setTag(10001);
    g->confirmViewParts.confirmOkButton->activate();
    EXPECT_EQ(g->achieveData[15], c.after);
    const std::vector<HookCall> checks = hooks.of(Hook::kAchieveCheck);
    // The coin check accounts for one call and the report for a second. This is an ASSERT because
    // the line below reads the first entry.
    ASSERT_EQ(checks.size(), c.reported ? 2u : 1u);
    if (c.reported) {
        // The report comes before the coin check and carries the new count, so going from 99 to
        // 100 sends 100.
        EXPECT_EQ(checks[0], (HookCall{Hook::kAchieveCheck, "sellback", 0, c.after}));
    }
}

// The cases sit on both sides of the limit, and -1 marks a retired counter that neither moves nor
// reports. Tests are named by index because gtest does not allow a minus sign in a name.
INSTANTIATE_TEST_SUITE_P(Counts, SellbackTest,
                         ::testing::Values(SellbackCase{98, 99, false}, SellbackCase{99, 100, true},
                                           SellbackCase{-1, -1, false}),
                         [](const auto& info) { return std::to_string(info.index); });

// --- Resale of the edited object ---

TEST_F(SettlementFixture, AMovedWallDecorationFreesOnlyItsWallSlot) {
    Game* g = begin(kWallDecoRecord);
    ASSERT_NE(g, nullptr);
    // The y wall is indexed by y alone, so the decoration at (0, 5) takes slot 5. It must be taken
    // at first for its release to mean anything.
    ASSERT_EQ(g->wallYDecoMap[5], 1);
    g->objectMap[0 * 16 + 5] = 1;  // something on the floor cell of the same numbers
    Box* deco = pickUp(kWallDeco);
    ASSERT_NE(deco, nullptr);
    const Item* row = g->itemForId(90001);
    // The row's price is not set by this test, so the expected value is worked out by the same
    // rule as for storage entries: Topaz times 100, coins divided by 10.
    const int value = row->currency == 1 ? row->price * 100 : row->price / 10;
    const int coin = g->coin;
    hooks.calls.clear();
    press(edit_test::kResell);
    g->confirmViewParts.confirmOkButton->activate();

    EXPECT_EQ(g->wallYDecoMap[5], 0);
    // The wall slot and the floor cell share their numbers but not their map, so the floor mark
    // must survive the sale.
    EXPECT_EQ(g->objectMap[0 * 16 + 5], 1);
    EXPECT_FALSE(g->boxes->contains(deco));
    EXPECT_EQ(g->coin, coin + value);
    // Selling an object leaves the player in edit mode, ready to pick the next one, with panel and
    // cursor put away.
    EXPECT_EQ(g->editMode, EditMode::moving);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_FALSE(shown(g->editPanel));
    EXPECT_FALSE(shown(g->editCursor));
    EXPECT_THAT(hooks.of(Hook::kQuestCheck),
                ElementsAre(HookCall{Hook::kQuestCheck, "get_coin", 0, value}));
}

TEST_F(SettlementFixture, ASoldChairTakesItsBackAlongAndTheTablesArePairedAgain) {
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    Box* chair = pickUp(kChair);
    ASSERT_NE(chair, nullptr);
    Box* table = objectOn(g, kTable);
    ASSERT_NE(table, nullptr);
    // The chair's back is a sprite of its own. This reference keeps it alive after the chair is
    // gone, so its parent can still be read below.
    engine::RefPtr<engine::Sprite> back(chair->infoSprite);
    ASSERT_NE(back, nullptr);
    // The back must hang in the scene before the sale, or finding it detached afterwards would say
    // nothing.
    ASSERT_NE(back->parent(), nullptr);
    press(edit_test::kResell);
    g->confirmViewParts.confirmOkButton->activate();

    EXPECT_EQ(back->parent(), nullptr);
    EXPECT_FALSE(g->boxes->contains(chair));
    EXPECT_FALSE(g->chairs->contains(chair));
    // Pairing again may give the table another chair or none, so the test only rules out the one
    // that was sold.
    EXPECT_NE(table->partner, chair);
    EXPECT_EQ(g->objectMap[2 * 16 + 2], 0);
}

struct StaleCase {
    const char* name;
    // Runs between the question and its answer, to change the state the question was asked about.
    std::function<void(Game*)> spoil;
};

class StaleResaleTest : public SettlementFixture,
                        public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleResaleTest, WithoutTheObjectStillOnThePanelTheAnswerOnlyCloses) {
    const StaleCase& c = GetParam();
    Game* g = begin();
    ASSERT_NE(g, nullptr);
    Box* table = pickUp(kTable);
    ASSERT_NE(table, nullptr);
    // The question is opened from the real panel while everything is still valid, so only the
    // spoiled state can stop the sale.
    press(edit_test::kResell);
    c.spoil(g);
    const int coin = g->coin;
    hooks.calls.clear();
    g->confirmViewParts.confirmOkButton->activate();
    EXPECT_EQ(g->coin, coin);
    // The table staying in the shop and the coins staying equal belong together: neither half of
    // the sale may happen alone.
    EXPECT_TRUE(g->boxes->contains(table));
    EXPECT_EQ(g->achieveData[15], 0);
    EXPECT_THAT(hooks.calls, IsEmpty());
    // The popup closes even though nothing was sold, so a stale question cannot be answered twice.
    EXPECT_FALSE(shown(g->confirmView));
}

// Each case breaks one condition and leaves the others standing, so each is shown to be enough to
// stop the sale. In the last one the edited box is a fresh object that is not among the shop's
// boxes.
INSTANTIATE_TEST_SUITE_P(
    Stale, StaleResaleTest,
    ::testing::Values(StaleCase{"EditModeOff", [](Game* g) { g->editMode = EditMode::off; }},
                      StaleCase{"PanelHidden", [](Game* g) { g->editPanel->setVisible(false); }},
                      StaleCase{"NothingEdited", [](Game* g) { g->editBox = nullptr; }},
                      StaleCase{"AnotherShop",
                                [](Game* g) { g->editBox = engine::makeRef<Box>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
