// Staff hiring on the played shop: what a slot shows by its employee's state, the pages, the
// hire for coins or Topaz and its refusal, the new server on the floor, the vacation of an
// idle or a busy server, the free recall, the tutorial's hire, and nothing left dangling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/hook_calls.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "quest_kit.h"
#include "save/shop_setup.h"
#include "testkit/shop_teardown.h"

namespace {

using screens_test::pictureOf;
using screens_test::shown;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The staff tag is sent to bottomButtonCallback, which opens the popup; the other three go to
// employCallback, which tells a close from a page turn by the sender's tag.
constexpr int kStaffTag = 6;
constexpr int kCloseTag = 0;
constexpr int kBackTag = 10;
constexpr int kForwardTag = 11;
// Enough draws, all of them 1, for the shop to make the same random choices on each run.
constexpr int kScriptedDraws = 4000;

// The game as the tutorial's refresh finds it.
class TutorialRefreshSeen : public HookObserver {
  public:
    // Takes over as the hook observer and keeps the one it replaced. The destructor puts that one
    // back, so observers must end in the reverse order of their making, as scoped locals do.
    explicit TutorialRefreshSeen(const Game& game)
        : game_(game), previous_(setHookObserver(this)) {}
    ~TutorialRefreshSeen() override { setHookObserver(previous_); }
    // A copy's destructor would restore the previous observer while this one still expects calls,
    // so copying is ruled out.
    TutorialRefreshSeen(const TutorialRefreshSeen&) = delete;
    TutorialRefreshSeen& operator=(const TutorialRefreshSeen&) = delete;

    // Copies the values while the hook runs, in the middle of the game's own callback. A later
    // refresh would overwrite them, so a reader first checks that refreshes is 1.
    void hookCalled(const HookCall& call) override {
        if (call.hook != Hook::kRefreshTutorial) return;
        ++refreshes;
        coin = game_.coin;
        step = game_.tutorialStep;
        state = game_.characters->at(1)->state;
        servers = game_.servers->count();
        // Built and shown are kept apart because the popup may still exist at this moment while it
        // is already hidden.
        popupBuilt = game_.employView != nullptr;
        popupShown = shown(game_.employView) || shown(game_.popupCover);
    }

    int refreshes = 0;
    int coin = 0;
    int step = 0;
    int state = 0;
    size_t servers = 0;
    bool popupBuilt = false;
    bool popupShown = false;

  private:
    const Game& game_;
    HookObserver* previous_;
};

// Each test starts a shop with startIn, opens the staff popup with open, then drives
// employCallback, either through press with a bare tag or with one of the popup's own hire
// buttons.
class EmployTest : public screens_test::QuestFixture {
  protected:
    // Level 3 with the played shop's counters, tables and chairs; no server yet unless the
    // records hire one.
    Game* startIn(const std::string& language, const std::string& extraRecords = "") {
        // The script is set before the shop starts, so draws made during the start come from it
        // too.
        engine::Random::script(std::vector<long>(kScriptedDraws, 1));
        // The extra records are joined straight onto the base ones, so each needs its own closing
        // semicolon, as in "character=1:2;", which puts employee 1 in state 2.
        Game* g = startPlayedShop("level=3;coin=1000;questList=6:7:8:9;" + extraRecords, language);
        // Drops what the start left behind, so that a test sees what its own presses cause.
        java.clear();
        return g;
    }
    // Sends a tag from a button that is not part of the popup. A press thus reaches the callback
    // even when the matching arrow is hidden, which lets a test push past the first or last page.
    // The local reference keeps the sender alive until the callback returns.
    static void press(Game* g, int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        g->employCallback(sender.get());
    }
    static void open(Game* g) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(kStaffTag);
        g->bottomButtonCallback(sender.get());
    }
    // Looks a server up by its sheet name, such as "ryan". The result is null when nobody with
    // that sheet is on the floor, so callers check it first.
    static Avatar* serverOf(const Game* g, const std::string& sheet) {
        for (Avatar* server : *g->servers)
            if (server->sheetName == sheet) return server;
        return nullptr;
    }
    std::vector<std::string> cashRecords() const { return cashHistory(); }
};

// What one slot must show. An empty icon means the currency icon is hidden and its picture is not
// compared; the label and the button picture are compared in every case.
struct SlotSeen {
    bool shown;
    const char* icon;  // "" hidden
    const char* label;
    const char* button;
    bool enabled;
};

struct SlotCase {
    const char* name;
    const char* language;
    int page;
    // Must hold four entries, since the test reads slots 0 to 3 without checking the size.
    std::vector<SlotSeen> slots;
    // A state text against the price of the slot under it, in the same column.
    int stateSlot;
    // Pixels from the state text's x to the x of the label two slots on. As a page has four slots,
    // stateSlot can be 0 or 1.
    float stateShift;
};

class EmploySlotTest : public EmployTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EmploySlotTest, EachSlotShowsItsEmployeeByState) {
    const SlotCase& c = GetParam();
    // Ryan serves, Grace is away; the rest are not hired.
    Game* g = startIn(c.language, "character=1:2;character=2:3;character=6:2;");
    ASSERT_TRUE(g);
    open(g);
    // Employees fill the pages four at a time: employee 6 is at slot 1 of page 1, as 1 * 4 + 1 + 1
    // = 6. That is why the second page shows a serving employee in its second slot.
    if (c.page == 1) press(g, kForwardTag);
    ASSERT_TRUE(shown(g->employView));
    // A reference into the game rather than a copy, so it follows whatever the popup puts there.
    const EmployViewParts& parts = g->employViewParts;
    const std::string lang = c.language;
    EXPECT_EQ(pictureOf(parts.pagePicture),
              "image/" + lang + "/employ_" + std::to_string(c.page + 1) + ".png");
    for (size_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const SlotSeen& seen = c.slots[slot];
        EXPECT_EQ(shown(parts.hireButtons[slot]), seen.shown);
        EXPECT_EQ(shown(parts.currencyIcons[slot]), *seen.icon != '\0');
        // The picture is read only for a slot that expects an icon; for the others being hidden is
        // enough.
        if (*seen.icon) {
            EXPECT_EQ(pictureOf(parts.currencyIcons[slot]), seen.icon);
        }
        EXPECT_EQ(parts.priceLabels[slot]->string(), seen.label);
        EXPECT_EQ(pictureOf(parts.hireButtons[slot]->normalImage()),
                  "image/" + lang + "/" + seen.button + ".png");
        EXPECT_EQ(parts.hireButtons[slot]->isEnabled(), seen.enabled);
        // State texts and prices share one colour, so a slot whose text changes with its state
        // needs no recolouring.
        EXPECT_EQ(parts.priceLabels[slot]->color(), engine::Color3B(115, 56, 4));
    }
    const auto x = [&parts](int slot) {
        return parts.priceLabels[static_cast<size_t>(slot)]->positionInPixels().x;
    };
    // Slots 0 and 2, or 1 and 3, share a column. In English the state text stands 40 pixels to the
    // left of the price below it; in Korean the two have the same x.
    EXPECT_FLOAT_EQ(x(c.stateSlot + 2) - x(c.stateSlot), c.stateShift);
}

constexpr const char* kCoin = "image/ui/popup/employ_coin.png";
constexpr const char* kTopaz = "image/ui/popup/employ_cash.png";

// A serving employee has the "_dis" picture but an enabled button, because pressing it is how a
// server is sent on vacation. The unhired employees here are the reverse: the ordinary hire
// picture on a disabled button. The lambda turns each case's name into the test's name, so names
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, EmploySlotTest,
    ::testing::Values(SlotCase{"first_page",
                               "en",
                               0,
                               {{true, "", "On Serving", "character_employ_bt_dis", true},
                                {true, "", "Day Off", "character_employ_bt_re", true},
                                // Level 10 needed.
                                {true, kCoin, "10,000", "character_employ_bt", false},
                                {true, kTopaz, "150", "character_employ_bt", false}},
                               0,
                               40},
                      SlotCase{"second_page",
                               "en",
                               1,
                               {{true, kCoin, "40,000", "character_employ_bt", false},
                                {true, "", "On Serving", "character_employ_bt_dis", true},
                                {true, kTopaz, "120", "character_employ_bt", false},
                                {true, kCoin, "600,000", "character_employ_bt", false}},
                               1,
                               40},
                      SlotCase{"korean",
                               "ko",
                               0,
                               {{true, "", "서빙 중", "character_employ_bt_dis", true},
                                {true, "", "휴가 중", "character_employ_bt_re", true},
                                {true, kCoin, "10,000", "character_employ_bt", false},
                                {true, kTopaz, "150", "character_employ_bt", false}},
                               0,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmployTest, PagesTurnBetweenTheTwoAndANewBuildStartsOnTheFirst) {
    Game* g = startIn("en");
    ASSERT_TRUE(g);
    open(g);
    const EmployViewParts& parts = g->employViewParts;
    // Reads the pictures afresh at each call through the game's own parts, so the same lambda
    // still works after the popup has been torn down and built again.
    const auto dots = [&parts] {
        return std::vector<std::string>{pictureOf(parts.pageDots[0]), pictureOf(parts.pageDots[1])};
    };
    const std::string on = "image/ui/popup/paging_2.png";
    const std::string off = "image/ui/popup/paging_1.png";
    EXPECT_EQ(g->employView->zOrder(), 255);
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_THAT(dots(), ElementsAre(on, off));
    EXPECT_FALSE(shown(parts.arrows[0]));
    EXPECT_TRUE(shown(parts.arrows[1]));
    struct Turn {
        int tag, page;
    };
    // The repeated forward and back presses run into the last and first page, where the page must
    // stay put. The closing forward leaves page 1 open, so that finding page 0 after the rebuilds
    // means something.
    for (const Turn t : {Turn{kForwardTag, 1}, Turn{kForwardTag, 1}, Turn{kBackTag, 0},
                         Turn{kBackTag, 0}, Turn{kForwardTag, 1}}) {
        press(g, t.tag);
        EXPECT_EQ(g->employPage, t.page);
        // An arrow shows just when there is a page on its side.
        EXPECT_EQ(shown(parts.arrows[0]), t.page == 1);
        EXPECT_EQ(shown(parts.arrows[1]), t.page == 0);
        const std::vector<std::string> lit =
            t.page == 0 ? std::vector<std::string>{on, off} : std::vector<std::string>{off, on};
        EXPECT_EQ(dots(), lit);
    }

    // Closing tears the popup down; many openings leave nothing behind.
    const size_t children = g->children().size();
    // The child count was taken with the popup open and each round ends by opening it, so both
    // counts compare the same situation. One node left behind per round would make the second
    // count 20 higher.
    for (int i = 0; i < 20; ++i) {
        press(g, kCloseTag);
        EXPECT_EQ(g->employView, nullptr);
        EXPECT_FALSE(shown(g->popupCover));
        open(g);
    }
    EXPECT_EQ(g->children().size(), children);
    EXPECT_EQ(g->employPage, 0);
    EXPECT_THAT(dots(), ElementsAre(on, off));
}

// One press of a hire button with a given purse, and what must be left afterwards. The body
// picture is read for a successful hire alone, so refusals leave it empty.
struct HireCase {
    const char* name;
    int slot;  // on page 0: 1 Ryan for 2,000 coins, 2 Grace for 30 Topaz
    int coin, cash;
    bool hired;
    // The tag expected on the confirm popup's OK button: 201 when coins are short, 200 when Topaz
    // is.
    int confirmCode;  // 0 none
    int coinAfter, cashAfter;
    // Topaz spending leaves one record and coin spending none. In the record the first number is
    // the price and the last the Topaz left: 45 - 30 gives "30::...::15".
    std::vector<std::string> history;
    const char* body;
};

class EmployHireTest : public EmployTest, public ::testing::WithParamInterface<HireCase> {};

TEST_P(EmployHireTest, AHireIsPaidOrRefusedWithThePopupClosedFirst) {
    const HireCase& c = GetParam();
    Game* g = startIn("en");
    ASSERT_TRUE(g);
    g->coin = c.coin;
    g->cash = c.cash;
    open(g);
    // Asked before the hire, so that the new server's presence cannot affect the answer.
    const engine::Point cell = g->bestServerLocationFind();
    // Slots count from 1, like the employees, while the buttons count from 0.
    g->employCallback(g->employViewParts.hireButtons[c.slot - 1]);

    // The staff popup goes whether the hire is paid or refused, so a refusal's confirm popup does
    // not stand on top of it.
    EXPECT_EQ(g->employView, nullptr);
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_EQ(g->coin, c.coinAfter);
    EXPECT_EQ(g->cash, c.cashAfter);
    EXPECT_EQ(cashRecords(), c.history);
    const Character* employee = g->characters->at(static_cast<size_t>(c.slot));
    EXPECT_EQ(employee->state, c.hired ? 2 : 0);
    EXPECT_EQ(shown(g->confirmView), c.confirmCode != 0);
    EXPECT_EQ(shown(g->alertCover), c.confirmCode != 0);
    if (c.confirmCode != 0) {
        EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), c.confirmCode);
    }
    // A refusal puts nobody on the floor, so there is no server to look at further.
    if (!c.hired) {
        EXPECT_EQ(g->servers->count(), 0u);
        return;
    }

    ASSERT_EQ(g->servers->count(), 1u);
    const Avatar* server = g->servers->at(0);
    EXPECT_EQ(server->sheetName, employee->sheetName);
    EXPECT_EQ(server->speed, employee->speed);
    EXPECT_EQ(server->gender, employee->gender);
    EXPECT_EQ(server->state, 0);
    EXPECT_TRUE(server->todo.empty());
    EXPECT_EQ(server->cell, cell);
    engine::Sprite* body = server->bodySprite;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->textureFile(), c.body);
    EXPECT_EQ(body->parent(), g->mapLayer);
    // The draw order grows with the cell's x + y: cell (2, 3) gives (2 + 3) * 10 + 100 = 150, and
    // a cell one step further along either axis gives 160.
    EXPECT_EQ(body->zOrder(), static_cast<int>((cell.x + cell.y) * 10 + 100));
    // The position depends on the body picture's pixel height as well as on the cell, so it is
    // worked out from the sprite that was really made.
    EXPECT_EQ(body->position(),
              g->getPositionFromPath(cell, static_cast<int>(body->contentSizeInPixels().height)));
    EXPECT_EQ(server->hairSprite->textureFile(), "character/" + employee->sheetName + "_s.png");
    // Hair and tray hang on the body and so move with it; moving or removing the body takes care
    // of all three.
    EXPECT_EQ(server->hairSprite->parent(), body);
    EXPECT_EQ(server->traySprite->parent(), body);
    EXPECT_FALSE(server->traySprite->isVisible());
}

// Each price is tried at its edge: 2,000 coins for a 2,000 hire leave 0, while 1,999 are refused
// and stay untouched. Likewise 30 Topaz are enough and 29 are not.
INSTANTIATE_TEST_SUITE_P(
    Prices, EmployHireTest,
    ::testing::Values(
        HireCase{"coins_exactly", 1, 2000, 5, true, 0, 0, 5, {}, "character/manbody_s.png"},
        HireCase{"coins_short", 1, 1999, 5, false, 201, 1999, 5, {}, ""},
        HireCase{"topaz_exactly",
                 2,
                 1000,
                 30,
                 true,
                 0,
                 1000,
                 0,
                 {"30::1::1002::employ::0"},
                 "character/girlbody_s.png"},
        HireCase{"topaz_left",
                 2,
                 1000,
                 45,
                 true,
                 0,
                 1000,
                 15,
                 {"30::1::1002::employ::15"},
                 "character/girlbody_s.png"},
        HireCase{"topaz_short", 2, 1000, 29, false, 200, 1000, 29, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmployTest, ABusyServerStaysAndAnIdleOneGoesOnVacationWithNothingLeftOfIt) {
    Game* g = startIn("en", "character=1:2;");
    ASSERT_TRUE(g);
    // This reference and the one to the body keep both objects alive after the game lets go of
    // them, so their state can still be read once the vacation has begun.
    engine::RefPtr<Avatar> server = serverOf(g, "ryan");
    ASSERT_TRUE(server);
    engine::RefPtr<engine::Sprite> body = server->bodySprite;

    // On its way to a counter.
    Box* counter = nullptr;
    // There is no early exit, so with several counters the last one is used; which one does not
    // matter here.
    for (Box* box : *g->boxes)
        if (box->kind == kBoxCounter) counter = box;
    ASSERT_NE(counter, nullptr);
    server->state = kServerFetching;
    server->cell = engine::Point(5, 5);  // the far corner, a walk away
    server->todo.append(counter);
    g->doServerNextTodo(server->bodySprite, server.get());
    // The walk must really be running, or finding no running actions later would prove nothing.
    ASSERT_GT(body->numberOfRunningActions(), 0u);
    open(g);
    g->employCallback(g->employViewParts.hireButtons[0]);
    EXPECT_TRUE(shown(g->alertView));
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Send vacation");
    EXPECT_EQ(g->alertViewParts.messageLabel->string(), "Currently serving.");
    EXPECT_EQ(g->characters->at(1)->state, 2);
    EXPECT_EQ(g->servers->count(), 1u);
    // Dismisses the alert; the staff popup beneath is still open, and its button is pressed again
    // below.
    g->alertCallback(g->alertViewParts.okButton);

    // Idle by its state while its walk still runs: the vacation stops the walk with it.
    server->state = kServerIdle;
    g->employCallback(g->employViewParts.hireButtons[0]);
    EXPECT_EQ(g->characters->at(1)->state, 3);
    EXPECT_EQ(g->servers->count(), 0u);
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_EQ(body->numberOfRunningActions(), 0u);
    // The avatar outlives its vacation through the reference held here, so it must have dropped
    // its sprite, its tasks and its target itself.
    EXPECT_EQ(server->bodySprite, nullptr);
    EXPECT_TRUE(server->todo.empty());
    EXPECT_EQ(server->target, nullptr);
    // The popup stays, refreshed.
    ASSERT_TRUE(shown(g->employView));
    EXPECT_EQ(g->employViewParts.priceLabels[0]->string(), "Day Off");
    // Three seconds with an unchanged step show that no timer still drives the departed server.
    const int step = server->step;
    stepSeconds(3);
    EXPECT_EQ(server->step, step);
    body.reset();

    // The free recall on a cell sought anew, then a shop rebuild.
    const int coin = g->coin;
    // Sought again with the floor empty, just before the recall uses it.
    const engine::Point cell = g->bestServerLocationFind();
    g->employCallback(g->employViewParts.hireButtons[0]);
    EXPECT_EQ(g->employView, nullptr);
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_EQ(g->characters->at(1)->state, 2);
    EXPECT_EQ(g->coin, coin);
    ASSERT_EQ(g->servers->count(), 1u);
    // The old avatar is still held at this point. Had it been freed, the new one could have been
    // given the same address and the comparison would tell nothing.
    EXPECT_NE(g->servers->at(0), server.get());
    EXPECT_EQ(g->servers->at(0)->cell, cell);
    server.reset();
    testkit::takeDownShop(*g);
    // As the saved record reads back.
    g->characters->at(1)->state = 2;
    // Staff are placed from the employees' states, so one employee in state 2 gives exactly one
    // server, with none carried over from before the teardown.
    placeStaff(*g, ShopReading::returnHome);
    EXPECT_EQ(g->servers->count(), 1u);
    // Nothing is checked afterwards: the time lets the rebuilt shop run, where a leftover pointer
    // to the old one would be used.
    stepSeconds(5);
}

TEST_F(EmployTest, ATutorialHireTakesTheFirstCoinPriceWhateverIsHeld) {
    Game* g = startIn("en");
    ASSERT_TRUE(g);
    open(g);
    g->tutorialStep = 13;
    g->coin = 100;
    // Even a Topaz price is taken in coins.
    g->characters->at(1)->priceCurrency = 1;
    // At this step the close button, tag 2 and the forward arrow all do nothing, so the player
    // cannot leave the popup without hiring.
    for (int tag : {kCloseTag, 2, kForwardTag}) press(g, tag);
    EXPECT_TRUE(shown(g->employView));
    EXPECT_EQ(g->tutorialStep, 13);
    EXPECT_EQ(g->employPage, 0);

    // What stands when the tutorial moves on; its quest then pays coins of its own.
    TutorialRefreshSeen seen(*g);
    g->employCallback(g->employViewParts.hireButtons[0]);
    ASSERT_EQ(seen.refreshes, 1);
    // The price is taken without comparing it to the purse, so the coins go below zero: 100 -
    // 2,000 = -1,900.
    EXPECT_EQ(seen.coin, 100 - 2000);
    EXPECT_EQ(seen.step, 14);
    EXPECT_EQ(seen.state, 2);
    EXPECT_EQ(seen.servers, 1u);
    // During the refresh the popup is hidden but not yet destroyed; by the time the callback
    // returns it is gone, as checked below.
    EXPECT_TRUE(seen.popupBuilt);
    EXPECT_FALSE(seen.popupShown);
    // With the price marked as Topaz, a charge through the usual path would have left a record
    // here.
    EXPECT_THAT(cashRecords(), IsEmpty());
    EXPECT_EQ(g->servers->at(0)->sheetName, "ryan");
    EXPECT_EQ(g->employView, nullptr);
    EXPECT_FALSE(shown(g->popupCover));
}

// Step 12 is one before the hiring step. Neither a hire nor a close gets through, so employee,
// popup and coins stay as they were.
TEST_F(EmployTest, OtherTutorialStepsTakeNoPress) {
    Game* g = startIn("en");
    ASSERT_TRUE(g);
    open(g);
    g->tutorialStep = 12;
    g->employCallback(g->employViewParts.hireButtons[0]);
    press(g, kCloseTag);
    EXPECT_EQ(g->characters->at(1)->state, 0);
    EXPECT_TRUE(shown(g->employView));
    EXPECT_EQ(g->coin, 1000);
}

}  // namespace
