// The cooking menu on a loaded shop with the sample catalogue: its pages, the mastery table,
// the locks, the figures and bonus lines of a card in cook and in browse mode, the pictures,
// the tutorial's fixed cards; and its buttons: the tabs, the pages, cooking on the chef's
// queue with its payments and refusals, the promotion test and the tutorial's one button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "button_kit.h"
#include "chain_kit.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "tap_kit.h"

namespace {

using cafe_test::HookRecorder;
using cafe_test::itemTagged;
using cafe_test::pictureOf;
using cafe_test::shown;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The cells differ so that each machine has a place of its own and a tap through boxCallback
// concerns one box alone. Tests cook cakes at the oven and drinks at the coffee machine.
constexpr Point kOvenCell{5, 0};
constexpr Point kCoffeeCell{4, 0};
// A page holds two cards, and these indexes pick one in the per-card arrays. The same numbers pick
// the page arrows and are added to button tags: 20 + card cooks and 30 + card tests, so tag 21 is
// the right card's cook button.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr const char* kClick = "sound/uiclick.wav";

// The values are positions in recipeLabels[card], so their order has to follow the order of the
// menu's own labels. A new entry in the middle would shift the ones after it, and the tests would
// then read the wrong text.
enum Label { kName, kGrade, kCount, kServings, kCost, kExp, kTime, kProfit };
// Positions in recipeBonusLabels[card], under the same rule of order as Label.
enum Bonus { kTimeLine, kQuantityLine, kExpLine };

// Fixture for the whole suite. A test builds the shop with startMenuShop, changes recipes or
// money, then opens the menu with openAt or browse, which also brings the cards up to date. A
// change made after that needs another refreshMenu before the cards are read.
class CookingMenuTest : public cafe_test::TapFixture {
  protected:
    // The bare shop at a high level, so that no card is locked unless a test says so, with an
    // idle oven and coffee machine and a busy cook, whose queue stays as the menu leaves it.
    // The menu is built already, so the pages a test sets are kept.
    Game* startMenuShop(bool withCook = true) {
        // Null is passed on instead of asserted, because a gtest ASSERT cannot be used in a
        // function that returns a value. Each caller therefore checks the result with ASSERT_TRUE
        // before touching the game.
        Game* g = startTapShop(withCook);
        if (!g) return nullptr;
        g->initMenuView();
        g->level = 99;
        oven = object(g, kBoxOven, kMachineIdle, 0, kOvenCell);
        coffee = object(g, kBoxCoffeeMachine, kMachineIdle, 0, kCoffeeCell);
        if (g->chef) g->chef->isBusy = true;
        return g;
    }

    // The menu as a tap on the machine opens it: cook mode.
    void openAt(Game* g, Box* machine) {
        // An ASSERT in a helper leaves the helper but not the test, so the test still runs on
        // after a failed opening. The sounds of the tap are cleared last, so that sounds()
        // afterwards lists what the test's own presses played. Calls recorded in java are kept,
        // and tests that count them clear them separately.
        g->boxCallback(machine);
        ASSERT_TRUE(shown(g->menuView));
        engine::AudioEngine::shared().clearCalls();
    }

    // The menu as the recipe button opens it: both tabs, no cook buttons.
    static void browse(Game* g, int category = 1) {
        if (!g->menuView) g->initMenuView();
        MenuViewParts& parts = g->menuViewParts;
        g->menuCategory = category;
        // The shown tabs and hidden cook buttons are what makes this browse mode, since no mode
        // flag is set. They have to be in place before refreshMenu: the same open shop then
        // changes from figures with the machine's bonus to plain ones.
        parts.recipeDrinkTab->setVisible(true);
        parts.recipeCakeTab->setVisible(true);
        for (engine::MenuItemImage* button : parts.recipeCookButtons) button->setVisible(false);
        g->refreshMenu();
        g->popupCover->setVisible(true);
        g->menuView->setVisible(true);
    }

    static void press(Game* g, int tag) {
        // The item is activated directly, without a touch at its position, and a hidden button is
        // found too. That lets tests press the next-page arrow on the last page, where it is not
        // shown, and check that the handler keeps the limit itself.
        engine::MenuItem* item = itemTagged(g->menuView, tag);
        ASSERT_TRUE(item) << "no button tagged " << tag;
        item->activate();
    }

    // Copies the queue into a plain vector so that ElementsAre can compare both its length and its
    // order. The chef is not checked for null, so this is for shops started with a cook.
    static std::vector<Box*> chefQueue(const Game* g) {
        std::vector<Box*> queue;
        for (Box* box : g->chef->todo) queue.push_back(box);
        return queue;
    }

    // A bare screen in place of the promotion test's.
    static void standInPromotionView(Game* g) {
        engine::RefPtr<engine::Sprite> screen = engine::Sprite::create();
        // The sprite joins the scene before the local reference ends, and promotionView is then
        // pointed at it. A test press finds a screen already there and needs none built.
        g->addChild(screen.get());
        g->promotionView = screen.get();
    }

    static Food* drink(Game* g, int i) { return g->foods->at(static_cast<size_t>(i)); }
    // The catalogue lists the drinks first and the cakes after them, so cake i lies at
    // drinkFoodCount + i. Both helpers count from zero: cake 0 has food id 10001, drink 0 has id
    // 1.
    static Food* cake(Game* g, int i) {
        return g->foods->at(static_cast<size_t>(g->drinkFoodCount + i));
    }

    static std::string label(const Game* g, int card, Label which) {
        const engine::Label* l = g->menuViewParts.recipeLabels[card][which];
        return l ? l->string() : "<none>";
    }
    static std::string bonusLine(const Game* g, int card, Bonus which) {
        const engine::Label* l = g->menuViewParts.recipeBonusLabels[card][which];
        // A hidden line and a shown line without text both come back as "", so an expected ""
        // means that the player reads nothing there.
        return shown(l) ? l->string() : "";
    }
    static std::string pageLabel(const Game* g) {
        return g->menuViewParts.recipePageLabel->string();
    }
    static bool arrowShown(const Game* g, int side) {
        return shown(g->menuViewParts.recipePageButtons[side]);
    }
    // What the card's name shows, "" when the card is hidden.
    static std::string cardName(const Game* g, int card) {
        const engine::Label* name = g->menuViewParts.recipeLabels[card][kName];
        return shown(name) ? name->string() : "";
    }
    // Which buttons the card shows: "cook", "test", or "".
    static std::string buttons(const Game* g, int card) {
        const MenuViewParts& parts = g->menuViewParts;
        std::string shownButtons;
        if (shown(parts.recipeCookButtons[card])) shownButtons += "cook";
        if (shown(parts.recipeTestButtons[card])) shownButtons += "test";
        return shownButtons;
    }
    static int starsShown(const Game* g, int card) {
        int stars = 0;
        // Each shown star adds one, as the bool counts as 0 or 1.
        for (const engine::Sprite* star : g->menuViewParts.recipeStars[card]) stars += shown(star);
        return stars;
    }

    // Only the first `count` cakes keep their place in the menu.
    static void listCakes(Game* g, int count) {
        // A menuOrder of 0 takes a food off the menu while it stays in the catalogue, so cake(g,
        // i) keeps finding the same food. Places are only cleared, so a later call can shorten the
        // menu but not lengthen it again. The cards change at the next refreshMenu.
        for (int i = 0; g->drinkFoodCount + i < static_cast<int>(g->foods->count()); ++i)
            if (i >= count) cake(g, i)->menuOrder = 0;
    }

    // Counted references keep the boxes valid for the test's checks, whatever the shop does with
    // its own list.
    engine::RefPtr<Box> oven;
    engine::RefPtr<Box> coffee;
};

// --- Pages ---

TEST_F(CookingMenuTest, TwentyFiveCakesMakeTwelvePagesAndTheTwentyFifthIsNeverShown) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    listCakes(g, 25);
    browse(g);
    std::vector<std::string> names;
    // The page count is 25 / 2 rounded down, 12, so pages 0 to 11 show cakes 1 to 24. The loop
    // collects both names of each page, which makes the front and back of the list the first and
    // the last card.
    for (int page = 0; page < 12; ++page) {
        g->cakeMenuPage = page;
        g->refreshMenu();
        names.push_back(cardName(g, kLeft));
        names.push_back(cardName(g, kRight));
    }
    EXPECT_EQ(names.front(), "Chocolate Muffin");
    EXPECT_EQ(names.back(), "Tree Cake") << "the 24th cake closes the last page";
    EXPECT_THAT(names, ::testing::Not(::testing::Contains("Green Tea Cake")));

    EXPECT_EQ(pageLabel(g), "♥ 12 / 12 ♥");
    EXPECT_FALSE(arrowShown(g, kRight)) << "no page after the last";
    EXPECT_TRUE(arrowShown(g, kLeft));

    // Pages count from 0 and the label from 1, so page 11 reads as 12. The arrow is hidden here
    // but still answers the press, which shows that the handler has its own limit.
    press(g, 11);
    EXPECT_EQ(g->cakeMenuPage, 11) << "the next-page arrow stops at the last page";
    EXPECT_EQ(pageLabel(g), "♥ 12 / 12 ♥");
}

TEST_F(CookingMenuTest, TheFirstPageHidesTheLeftArrowAndTheArrowsTurnThePages) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    browse(g);
    EXPECT_EQ(pageLabel(g), "♥ 1 / 25 ♥");
    EXPECT_FALSE(arrowShown(g, kLeft));
    EXPECT_TRUE(arrowShown(g, kRight));

    // Two steps lead to page 2, whose cards are the cakes at 2 * 2 = 4 and 5, the fifth and sixth
    // of the menu.
    press(g, 11);
    press(g, 11);
    EXPECT_EQ(g->cakeMenuPage, 2);
    EXPECT_EQ(cardName(g, kLeft), "Strawberry Shortcake");
    EXPECT_EQ(cardName(g, kRight), "Tiramisu");
    EXPECT_TRUE(arrowShown(g, kLeft));
    EXPECT_EQ(pageLabel(g), "♥ 3 / 25 ♥");

    // Two of the four presses are enough to get back to page 0; the other two press the arrow
    // while it is hidden.
    for (int i = 0; i < 4; ++i) press(g, 10);
    EXPECT_EQ(g->cakeMenuPage, 0) << "never below the first page";
    EXPECT_EQ(cardName(g, kLeft), "Chocolate Muffin");
}

TEST_F(CookingMenuTest, APageBeyondAShrunkCatalogueIsCappedAtTheLast) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    browse(g);
    // Page 11 is valid while there are 25 pages. Cutting the menu to 10 cakes leaves 10 / 2 = 5
    // pages, and the next refreshMenu writes the last one, 4, back into cakeMenuPage. The right
    // card there is the tenth cake.
    g->cakeMenuPage = 11;
    g->refreshMenu();
    listCakes(g, 10);
    g->refreshMenu();
    EXPECT_EQ(g->cakeMenuPage, 4);
    EXPECT_EQ(pageLabel(g), "♥ 5 / 5 ♥");
    EXPECT_EQ(cardName(g, kRight), "Pecan Pie");
    EXPECT_FALSE(arrowShown(g, kRight));
}

TEST_F(CookingMenuTest, EachCategoryKeepsItsOwnPageAndTheTabsShowWhichIsOpen) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    browse(g);
    const MenuViewParts& parts = g->menuViewParts;
    // Only the cakes' page is moved. The drinks then open on their own first page, and going back
    // finds page 3 as it was left, with the seventh cake on the left.
    g->cakeMenuPage = 3;
    g->refreshMenu();
    // The selected state is used the other way round from what its name suggests: the tab of the
    // closed category is the selected one.
    EXPECT_FALSE(parts.recipeCakeTab->isSelected()) << "the open category's tab shows normal";
    EXPECT_TRUE(parts.recipeDrinkTab->isSelected());

    press(g, 1);
    EXPECT_EQ(g->menuCategory, 0);
    EXPECT_EQ(cardName(g, kLeft), "Americano");
    EXPECT_EQ(pageLabel(g), "♥ 1 / 9 ♥");
    EXPECT_FALSE(parts.recipeDrinkTab->isSelected());
    EXPECT_TRUE(parts.recipeCakeTab->isSelected());

    press(g, 2);
    EXPECT_EQ(g->menuCategory, 1);
    EXPECT_EQ(g->cakeMenuPage, 3);
    EXPECT_EQ(cardName(g, kLeft), "Macaron");
}

// Cards without a food to show are hidden, and no count divides by zero.
TEST_F(CookingMenuTest, CardsWithoutAFoodAreHidden) {
    struct Case {
        const char* name;
        int listedCakes;   // the cakes kept in the menu
        int missingOrder;  // a cake's place taken out of the menu, 0 none
        int page;
        const char* label;
        const char* left;  // the card names shown, "" hidden
        const char* right;
        bool arrows;
    };
    // One cake gives 1 / 2 = 0 pages, yet page 0 still shows it and the label reads "1 / 0". With
    // the fourth of 50 cakes taken out, 49 / 2 = 24 pages are left. Page 1 holds places 3 and 4,
    // and the gap stays empty: the fifth cake does not move up.
    const Case cases[] = {
        {"OneCake", 1, 0, 0, "♥ 1 / 0 ♥", "Chocolate Muffin", "", false},
        {"NoCakes", 0, 0, 0, "♥ 1 / 0 ♥", "", "", false},
        {"AGapInTheOrders", 50, 4, 1, "♥ 2 / 24 ♥", "Butter Cookie", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game* g = startMenuShop();
        ASSERT_TRUE(g);
        listCakes(g, c.listedCakes);
        // missingOrder counts places from 1 and cake() counts from 0, so place 4 is cake(g, 3).
        if (c.missingOrder) cake(g, c.missingOrder - 1)->menuOrder = 0;
        g->cakeMenuPage = c.page;
        browse(g);
        EXPECT_EQ(pageLabel(g), c.label);
        EXPECT_EQ(cardName(g, kLeft), c.left);
        EXPECT_EQ(cardName(g, kRight), c.right);
        const MenuViewParts& parts = g->menuViewParts;
        for (int card : {kLeft, kRight}) {
            // A non-empty expected name means the card is in use, and its parts are skipped. For a
            // hidden card the parts are checked one by one, since hiding the name alone would
            // leave a lock or a button behind.
            if (*(card == kLeft ? c.left : c.right)) continue;
            EXPECT_FALSE(shown(parts.recipeBoxes[card]));
            EXPECT_FALSE(shown(parts.recipePictures[card]));
            EXPECT_FALSE(shown(parts.recipeLocks[card].first));
            EXPECT_FALSE(shown(parts.recipeCountBacks[card]));
            EXPECT_EQ(buttons(g, card), "");
            EXPECT_EQ(bonusLine(g, card, kTimeLine), "");
        }
        EXPECT_EQ(arrowShown(g, kLeft), c.arrows);
        EXPECT_EQ(arrowShown(g, kRight), c.arrows);
        // The cases change the catalogue, so each one needs a fresh shop. The closing SetUp leaves
        // a fixture for the framework's own TearDown after the test, and keeps the two calls
        // paired.
        TearDown();
        SetUp();
    }
}

TEST_F(CookingMenuTest, AnEmptyCatalogueShowsNoCards) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // The list is emptied but drinkFoodCount is not reset, so the menu cannot rely on that count
    // to find a first cake. The cook press that follows has no recipe to order and leaves the menu
    // open.
    g->foods->removeAll();
    openAt(g, oven.get());
    EXPECT_EQ(cardName(g, kLeft), "");
    EXPECT_EQ(cardName(g, kRight), "");
    EXPECT_EQ(g->cakeMenuPage, 0);
    press(g, 20);
    EXPECT_EQ(oven->state, kMachineIdle);
    EXPECT_TRUE(shown(g->menuView));
}

// --- Mastery ---

struct MasteryCase {
    const char* name;
    int masteryLevel;
    int cookCount;
    const char* grade;
    const char* progress;
    int percent;
    int stars;
    const char* cookModeButtons;
    const char* browseButtons;
};

class MasteryTest : public CookingMenuTest, public ::testing::WithParamInterface<MasteryCase> {};

// The first cake needs 5, 10 and 21 batches for its grades.
TEST_P(MasteryTest, TheGradeTheProgressAndTheTestDue) {
    const MasteryCase& c = GetParam();
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    Food* muffin = cake(g, 0);
    muffin->masteryLevel = c.masteryLevel;
    muffin->cookCount = c.cookCount;
    // The mastery is set before the menu opens, as opening fills the cards. The same shop is then
    // turned to browse mode, so both sets of buttons are checked for one and the same recipe.
    openAt(g, oven.get());
    EXPECT_EQ(label(g, kLeft, kGrade), c.grade);
    EXPECT_EQ(label(g, kLeft, kCount), c.progress);
    EXPECT_EQ(g->menuViewParts.recipeMasteryBars[kLeft]->percentage(), c.percent);
    EXPECT_EQ(starsShown(g, kLeft), c.stars);
    EXPECT_EQ(buttons(g, kLeft), c.cookModeButtons);

    browse(g);
    EXPECT_EQ(buttons(g, kLeft), c.browseButtons);
}

// cookCount runs on over the grades, and the card shows what was cooked since the last one. At
// level 1, 9 batches less the first 5 give 4/10. At level 2, 20 less 5 + 10 give 5/21, which is 23
// percent after rounding down. A master has no next goal: 40 less 36 shows a bare 4, the bar stays
// full and no test falls due.
INSTANTIATE_TEST_SUITE_P(
    LevelsZeroToThree, MasteryTest,
    ::testing::Values(
        MasteryCase{"Beginner", 0, 3, "Beginner", "3/5", 60, 0, "cook", ""},
        MasteryCase{"BeginnerDue", 0, 5, "Beginner", "5/5", 100, 0, "test", "test"},
        MasteryCase{"Intermediate", 1, 9, "Interme\n-diated", "4/10", 40, 1, "cook", ""},
        MasteryCase{"IntermediateDue", 1, 15, "Interme\n-diated", "10/10", 100, 1, "test", "test"},
        MasteryCase{"Expert", 2, 20, "Expert", "5/21", 23, 2, "cook", ""},
        MasteryCase{"ExpertDue", 2, 36, "Expert", "21/21", 100, 2, "test", "test"},
        MasteryCase{"Master", 3, 40, "Master", "4", 100, 3, "cook", ""},
        MasteryCase{"MasterNeverDue", 3, 1000, "Master", "964", 100, 3, "cook", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CookingMenuTest, AGradeThatNeedsNoBatchesShowsNoProgressAndIsDue) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // Both cards reach a requirement of zero in different ways. The left one is a beginner with
    // mastery1 at 0. The right one has level 1 with mastery2 at 0, and exactly mastery1 batches,
    // so none count towards the next grade. The bar must show 0 instead of dividing by zero, and 0
    // of 0 counts as reached.
    cake(g, 0)->mastery1 = 0;
    cake(g, 1)->masteryLevel = 1;
    cake(g, 1)->mastery2 = 0;
    cake(g, 1)->cookCount = cake(g, 1)->mastery1;
    openAt(g, oven.get());
    for (int card : {kLeft, kRight}) {
        EXPECT_EQ(label(g, card, kCount), "0/0");
        EXPECT_EQ(g->menuViewParts.recipeMasteryBars[card]->percentage(), 0);
        EXPECT_EQ(buttons(g, card), "test");
    }
}

// --- Locks ---

TEST_F(CookingMenuTest, ALockedCardShowsOnlyItsLockPictureAndName) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    g->level = 3;
    Food* shortcake = cake(g, 4);  // level 7
    // The badge and the master grade would normally bring up the hot icon and the three bonus
    // lines. They are set so that the checks below prove the lock hides them, not that there was
    // nothing to show.
    shortcake->badge = 1;
    shortcake->masteryLevel = 3;
    shortcake->cookCount = 100;
    g->cakeMenuPage = 2;
    openAt(g, oven.get());
    const MenuViewParts& parts = g->menuViewParts;

    EXPECT_TRUE(shown(parts.recipeLocks[kLeft].first));
    EXPECT_EQ(parts.recipeLocks[kLeft].second->string(), "7");
    EXPECT_EQ(cardName(g, kLeft), "Strawberry Shortcake");
    EXPECT_TRUE(shown(parts.recipePictures[kLeft]));
    EXPECT_FALSE(shown(parts.recipeBoxes[kLeft]));
    EXPECT_FALSE(shown(parts.recipeCountBacks[kLeft]));
    EXPECT_FALSE(shown(parts.recipeCardBacks[kLeft]));
    EXPECT_FALSE(shown(parts.recipeHotIcons[kLeft]));
    for (Bonus line : {kTimeLine, kQuantityLine, kExpLine})
        EXPECT_EQ(bonusLine(g, kLeft, line), "");
    EXPECT_EQ(buttons(g, kLeft), "");

    // Level 7 equals the recipe's level, the lowest that unlocks it. The button is "cook" in spite
    // of the 100 batches, since a master is never due a test.
    g->level = 7;
    g->refreshMenu();
    EXPECT_FALSE(shown(parts.recipeLocks[kLeft].first)) << "the player's level is enough";
    EXPECT_TRUE(shown(parts.recipeBoxes[kLeft]));
    EXPECT_EQ(buttons(g, kLeft), "cook");
}

// --- Figures ---

TEST_F(CookingMenuTest, TheServingsAndProfitCountTheMachinesBonusInCookModeOnly) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    g->machineItems->at(0)->quantityUp = 10;  // the basic oven
    Food* muffin = cake(g, 0);
    // 25 servings and 10 percent more make 27.5, cut to 27, and the profit is taken from that: 27
    // * 30 = 810. Browsing has no machine, so it shows 25 * 30 = 750. The charge and the
    // experience do not take part in the bonus.
    muffin->quantity = 25;
    muffin->price = 30;
    openAt(g, oven.get());
    EXPECT_EQ(label(g, kLeft, kServings), "X27");
    EXPECT_EQ(label(g, kLeft, kProfit), "Profit: 810");
    EXPECT_EQ(label(g, kLeft, kCost), "Charge: 35");
    EXPECT_EQ(label(g, kLeft, kExp), "Exp: 5");
    const engine::Label* notice = g->menuViewParts.recipeBonusNotice;
    EXPECT_TRUE(shown(notice));
    EXPECT_EQ(notice->string(), "▶ 10% Quantity up is activated");

    browse(g);
    EXPECT_EQ(label(g, kLeft, kServings), "X25");
    EXPECT_EQ(label(g, kLeft, kProfit), "Profit: 750");
    EXPECT_FALSE(shown(notice));
}

TEST_F(CookingMenuTest, AMachineWithoutAQuantityBonusHidesTheNotice) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    openAt(g, oven.get());
    EXPECT_FALSE(shown(g->menuViewParts.recipeBonusNotice));
    // Without a bonus the sample's own figures appear: 16 servings at 8 coins each make 128.
    EXPECT_EQ(label(g, kLeft, kServings), "X16");
    EXPECT_EQ(label(g, kLeft, kProfit), "Profit: 128");
}

TEST_F(CookingMenuTest, TheCookingTimeTakesOneOrTwoLines) {
    struct Case {
        int seconds;
        const char* text;
        Point at;
    };
    // At most two units are shown, the largest first, and a unit of zero is left out: 120 seconds
    // are "2m", not "2m 0s". Seconds are dropped once there are hours, so 3661 gives "1h\n1m".
    // Two-line texts stand two pixels further left than single ones.
    const Case cases[] = {
        {45, "45s", {62, 65}},        {120, "2m", {62, 65}},  {90, "1m\n30s", {60, 65}},
        {3599, "59m\n59s", {60, 65}}, {7200, "2h", {62, 65}}, {5400, "1h\n30m", {60, 65}},
        {3661, "1h\n1m", {60, 65}},
    };
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    browse(g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The cake at index 1 is the right card of the first page. Browse mode keeps the machine
        // out of it, and a beginner's recipe has no time bonus, so the label shows cookTime as
        // set.
        cake(g, 1)->cookTime = c.seconds;
        g->refreshMenu();
        EXPECT_EQ(label(g, kRight, kTime), c.text);
        EXPECT_EQ(g->menuViewParts.recipeLabels[kRight][kTime]->positionInPixels(), c.at);
    }
}

struct BonusCase {
    const char* name;
    int masteryLevel;
    int itemIndex;          // of the coffee machine: 0 no bonus, 2 cooks 10 % faster
    int quantityItemBonus;  // a servings bonus set on that item instead, 0 none
    bool browse;
    const char* time;
    const char* quantity;
    const char* exp;
};

class BonusLinesTest : public CookingMenuTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusLinesTest, ShowTheMasteryAndMachineBonuses) {
    const BonusCase& c = GetParam();
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    coffee->itemIndex = c.itemIndex;
    if (c.quantityItemBonus) {
        // machineItems lists the ovens first, so the coffee machine's itemIndex counts from
        // ovenItemCount. The servings line is driven through effectKind and effectValue here,
        // while the figures test above sets quantityUp.
        Item* item = g->machineItems->at(static_cast<size_t>(g->ovenItemCount + c.itemIndex));
        item->effectKind = 2;
        item->effectValue = c.quantityItemBonus;
    }
    drink(g, 0)->masteryLevel = c.masteryLevel;
    if (c.browse) {
        browse(g, 0);
    } else {
        openAt(g, coffee.get());
    }
    EXPECT_EQ(bonusLine(g, kLeft, kTimeLine), c.time);
    EXPECT_EQ(bonusLine(g, kLeft, kQuantityLine), c.quantity);
    EXPECT_EQ(bonusLine(g, kLeft, kExpLine), c.exp);
}

// Mastery adds 3 percent at each step: time from level 1, servings from level 2, experience at
// level 3. The machine's bonus is added to the same line, so 3 + 10 reads 13% and 3 + 7 reads 10%.
// In browse mode the machine does not count, which is why MasterBrowsing stays at 3% although its
// item has a bonus.
INSTANTIATE_TEST_SUITE_P(
    ByLevel, BonusLinesTest,
    ::testing::Values(
        BonusCase{"BeginnerPlain", 0, 0, 0, false, "", "", ""},
        BonusCase{"BeginnerFasterMachine", 0, 2, 0, false, "- Time diminish: 10%", "", ""},
        BonusCase{"Intermediate", 1, 0, 0, false, "- Time diminish: 3%", "", ""},
        BonusCase{"IntermediateFasterMachine", 1, 2, 0, false, "- Time diminish: 13%", "", ""},
        BonusCase{"ExpertMoreServings", 2, 0, 7, false, "- Time diminish: 3%",
                  "- Quantity increase: 10%", ""},
        BonusCase{"Master", 3, 2, 0, false, "- Time diminish: 13%", "- Quantity increase: 3%",
                  "- Exp increase: 3%"},
        BonusCase{"MasterBrowsing", 3, 2, 7, true, "- Time diminish: 3%", "- Quantity increase: 3%",
                  "- Exp increase: 3%"},
        BonusCase{"BeginnerBrowsing", 0, 2, 0, true, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CookingMenuTest, TheDrinkTabMovesWithTheModeAndTheLanguage) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    openAt(g, coffee.get());
    const engine::MenuItemImage* tab = g->menuViewParts.recipeDrinkTab;
    // The one tab button is moved at each refresh, so the pointer taken here serves for all three
    // positions. Cook mode, browse mode and Korean in browse mode differ in x only.
    EXPECT_EQ(tab->positionInPixels(), Point(180, 470));
    browse(g);
    EXPECT_EQ(tab->positionInPixels(), Point(330, 470));
    g->language = "ko";
    g->refreshMenu();
    EXPECT_EQ(tab->positionInPixels(), Point(310, 470));
}

TEST_F(CookingMenuTest, TheChargeIconAndTheBadgeFollowTheRecipe) {
    struct Case {
        int badge;
        const char* icon;  // "" hidden
    };
    // The values 0 and 5 lie on either side of the four badges with a picture, and both hide the
    // icon together with the card's back.
    const Case cases[] = {{0, ""},
                          {1, "image/ui/popup/icon_hot.png"},
                          {2, "image/ui/popup/icon_limited.png"},
                          {3, "image/ui/popup/icon_new.png"},
                          {4, "image/ui/popup/icon_sale.png"},
                          {5, ""}};
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    browse(g);
    const MenuViewParts& parts = g->menuViewParts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        cake(g, 0)->badge = c.badge;
        g->refreshMenu();
        EXPECT_EQ(shown(parts.recipeCardBacks[kLeft]), *c.icon != '\0');
        EXPECT_EQ(shown(parts.recipeHotIcons[kLeft]), *c.icon != '\0');
        if (*c.icon) {
            EXPECT_EQ(pictureOf(parts.recipeHotIcons[kLeft]), c.icon);
        }
    }

    EXPECT_EQ(pictureOf(parts.recipePriceIcons[kLeft]), "image/ui/popup/menu_coin_minus.png");
    // Page 3 holds the cakes at 6 and 7, so the croissant is the right card. The charge label
    // reads the same for either currency, and the coin or cash icon alone tells them apart.
    g->cakeMenuPage = 3;  // the croissant, paid in Topaz, on the right
    g->refreshMenu();
    EXPECT_EQ(pictureOf(parts.recipePriceIcons[kRight]), "image/ui/popup/menu_cash_minus.png");
    EXPECT_EQ(label(g, kRight, kCost), "Charge: 4");
}

TEST_F(CookingMenuTest, TheRecipePicturesAreShownButNotKeptInTheCache) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    openAt(g, coffee.get());
    const std::string left = g->writeablePath + "/drink/1_drink_1.png";
    const std::string right = g->writeablePath + "/drink/2_drink_1.png";
    // The sprites are checked first, so that the cache checks below speak of files that were
    // really loaded and shown.
    EXPECT_EQ(pictureOf(g->menuViewParts.recipePictures[kLeft]), left);
    EXPECT_EQ(pictureOf(g->menuViewParts.recipePictures[kRight]), right);
    EXPECT_FALSE(engine::TextureCache::shared().contains(left));
    EXPECT_FALSE(engine::TextureCache::shared().contains(right));
}

TEST_F(CookingMenuTest, TheTutorialShowsItsFixedCards) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // A page that would otherwise show cakes 11 and 12 is set, and the category stays on cakes
    // even at step 22. The fixed cards thus have to come from the tutorial step, not from the page
    // or the tab.
    g->cakeMenuPage = 5;
    g->tutorialStep = 17;
    browse(g);
    EXPECT_EQ(cardName(g, kLeft), "Chocolate Muffin");
    EXPECT_EQ(cardName(g, kRight), "Blueberry Muffin");

    g->tutorialStep = 22;
    g->refreshMenu();
    EXPECT_EQ(cardName(g, kLeft), "Americano");
    EXPECT_EQ(cardName(g, kRight), "Cafe Latte");

    // Only the first cake is left after the drinks.
    while (static_cast<int>(g->foods->count()) > g->drinkFoodCount + 1)
        g->foods->removeAt(g->foods->count() - 1);
    // The second fixed card has no food behind it now. It has to be hidden, without a read past
    // the end of the catalogue.
    g->tutorialStep = 17;
    g->refreshMenu();
    EXPECT_EQ(cardName(g, kLeft), "Chocolate Muffin");
    EXPECT_EQ(cardName(g, kRight), "");
}

// --- Cooking ---

TEST_F(CookingMenuTest, CookingForExactlyTheCoinsQueuesTheOrderedOven) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // 35 coins are just the charge, the smallest sum that is accepted; RefusalTest tries 34. The
    // recorder starts after the menu is open, so it counts what the press itself sets off.
    g->coin = 35;
    openAt(g, oven.get());
    HookRecorder hooks;
    press(g, 20);

    EXPECT_EQ(g->coin, 0);
    EXPECT_EQ(g->cash, 5);
    EXPECT_FALSE(shown(g->menuView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_THAT(chefQueue(g), ElementsAre(oven.get()));
    EXPECT_EQ(oven->sprite->opacity(), 150);
    EXPECT_EQ(oven->state, kMachineOrdered);
    EXPECT_EQ(oven->food, 10001);
    EXPECT_EQ(oven->duration, 30);
    EXPECT_EQ(oven->elapsed, 0);
    EXPECT_EQ(g->cookFoodId, 10001);
    EXPECT_EQ(g->cookFood, cake(g, 0));
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
    EXPECT_THAT(java.methods(), ::testing::Not(::testing::Contains("cashHistory")));
    EXPECT_EQ(g->coinLabel->string(), "0");
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    // The order waits in the queue, and nobody is sent while the cook is busy.
    EXPECT_EQ(g->chef->target, nullptr) << "a busy cook is not sent again";
}

TEST_F(CookingMenuTest, AnIdleCookSetsOffForTheOrderAtOnce) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // The cook is freed before the press, because the order looks at isBusy when it is placed.
    // Page 1 and the right card give the drink at 1 * 2 + 1 = 3, which has food id 4.
    g->chef->isBusy = false;
    g->drinkMenuPage = 1;
    openAt(g, coffee.get());
    press(g, 21);
    EXPECT_EQ(coffee->food, 4) << "the right card of the second page";
    EXPECT_EQ(coffee->duration, 60);
    EXPECT_EQ(g->coin, 1000 - 70);
    EXPECT_TRUE(g->chef->isBusy);
    EXPECT_EQ(g->chef->target, coffee.get());
}

TEST_F(CookingMenuTest, ATopazRecipeIsPaidInTopazWithItsHistoryRecord) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    g->cakeMenuPage = 3;
    openAt(g, oven.get());
    // Cleared after the opening, so that just the calls of the cook press are left. The loop below
    // keeps the cashHistory calls alone and thereby checks that there is exactly one, whatever
    // else was sent.
    java.clear();
    press(g, 21);
    EXPECT_EQ(g->cash, 1);
    EXPECT_EQ(g->coin, 1000);
    EXPECT_EQ(oven->food, 10008);
    EXPECT_EQ(oven->state, kMachineOrdered);
    std::vector<JavaCall> history;
    for (const JavaCall& call : java.calls())
        if (call.method == "cashHistory") history.push_back(call);
    EXPECT_THAT(history, ElementsAre(JavaCall{"cashHistory", "4::1::8::cook::1", false}));
    EXPECT_EQ(g->cashLabel->string(), "1");
}

// A purse that falls one short of the charge, with the store offer expected for it.
struct RefusalCase {
    const char* name;
    int cakeIndex;  // the first cake costs 35 coins, the eighth 4 Topaz
    int coin;
    int cash;
    int code;
    const char* title;
    const char* message;
};

class RefusalTest : public CookingMenuTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, OffersTheStoreOverTheOpenMenu) {
    const RefusalCase& c = GetParam();
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    g->coin = c.coin;
    g->cash = c.cash;
    // The index is split into page and card: cake 7 is on page 7 / 2 = 3, and 7 % 2 = 1 makes its
    // button 21.
    g->cakeMenuPage = c.cakeIndex / 2;
    openAt(g, oven.get());
    java.clear();
    HookRecorder hooks;
    press(g, 20 + c.cakeIndex % 2);

    EXPECT_TRUE(shown(g->alertCover));
    EXPECT_TRUE(shown(g->confirmView));
    // The OK button carries the code of the offer as its tag, so the tag tells which store the
    // answer leads to.
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), c.code);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), c.title);
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(), c.message);
    EXPECT_TRUE(shown(g->menuView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->coin, c.coin);
    EXPECT_EQ(g->cash, c.cash);
    EXPECT_EQ(oven->state, kMachineIdle);
    EXPECT_EQ(oven->food, 0);
    EXPECT_TRUE(g->chef->todo.empty());
    EXPECT_THAT(hooks.calls, IsEmpty());
    EXPECT_THAT(java.methods(), IsEmpty());
}

// Each case is one unit short: 34 coins for a charge of 35, and 3 Topaz for a charge of 4. The
// 100000 coins of the second case show that coins do not replace Topaz.
INSTANTIATE_TEST_SUITE_P(ShortOfMoney, RefusalTest,
                         ::testing::Values(
                             RefusalCase{
                                 "Coins", 0, 34, 5, 201, "Insufficient Coins",
                                 "You are out of coin.\nPurchase more coins\nfor faster gameplay."},
                             RefusalCase{"Topaz", 7, 100000, 3, 200, "Not enough topaz",
                                         "You are out of topaz!\nWould you like to recharge?"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CookingMenuTest, APressThatCannotOrderChangesNothing) {
    struct Case {
        const char* name;
        bool withCook;
        int currency;
        int machineState;
    };
    // Currency 2 is neither coins (0) nor Topaz (1). Without a cook there is no queue to put the
    // order in, and g->chef is null, hence the guard further down.
    const Case cases[] = {
        {"AChargeInAnotherCurrency", true, 2, kMachineIdle},
        {"NoCookHired", false, 0, kMachineIdle},
        {"AMachineNoLongerIdle", true, 0, kMachineDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game* g = startMenuShop(c.withCook);
        ASSERT_TRUE(g);
        cake(g, 0)->chargeCurrency = c.currency;
        openAt(g, oven.get());
        // The state changes after the menu was opened for an idle machine, so the press has to
        // look at the machine again. In the other two cases this writes the idle state it already
        // had.
        oven->state = c.machineState;
        java.clear();
        HookRecorder hooks;
        press(g, 20);
        EXPECT_EQ(g->coin, 1000);
        EXPECT_EQ(g->cash, 5);
        EXPECT_EQ(oven->state, c.machineState);
        EXPECT_EQ(oven->food, 0);
        if (g->chef) {
            EXPECT_TRUE(g->chef->todo.empty());
        }
        EXPECT_TRUE(shown(g->menuView));
        EXPECT_FALSE(shown(g->confirmView));
        EXPECT_THAT(hooks.calls, IsEmpty());
        EXPECT_THAT(java.methods(), IsEmpty());
        TearDown();
        SetUp();
    }
}

TEST_F(CookingMenuTest, TheCloseButtonHidesTheMenuAndItsCover) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    openAt(g, oven.get());
    press(g, 0);
    EXPECT_FALSE(shown(g->menuView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_THAT(sounds(), ElementsAre(kClick));
}

TEST_F(CookingMenuTest, PressesUnderAnAlertOrAQuestAreDropped) {
    for (bool quest : {false, true}) {
        SCOPED_TRACE(quest ? "quest" : "alert");
        Game* g = startMenuShop();
        ASSERT_TRUE(g);
        openAt(g, oven.get());
        (quest ? g->questCover : g->alertCover)->setVisible(true);
        // The tags stand for closing, the cake tab, the next page and cooking. Unlike a refused
        // press in the tutorial, these do not even click.
        for (int tag : {0, 2, 11, 20}) press(g, tag);
        EXPECT_TRUE(shown(g->menuView));
        EXPECT_EQ(g->cakeMenuPage, 0);
        EXPECT_EQ(oven->state, kMachineIdle);
        EXPECT_EQ(g->coin, 1000);
        EXPECT_THAT(sounds(), IsEmpty());
        TearDown();
        SetUp();
    }
}

TEST_F(CookingMenuTest, ATestButtonPicksTheRecipeAndHandsTheScreenToTheTest) {
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    // At level 0 the test falls due at mastery1 batches. The fourth cake is index 3, the right
    // card of page 1, so its test button has tag 31.
    cake(g, 3)->cookCount = cake(g, 3)->mastery1;  // the fourth cake is due its test
    g->cakeMenuPage = 1;
    browse(g);
    ASSERT_EQ(buttons(g, kRight), "test");
    press(g, 31);
    EXPECT_EQ(g->testFoodId, 10004);
    EXPECT_EQ(g->testFood, cake(g, 3));
    EXPECT_FALSE(shown(g->menuView));
    EXPECT_TRUE(shown(g->promotionView)) << "the test screen is built at the first test";
    EXPECT_TRUE(shown(g->popupCover));

    g->removePopup(10);
    // For the second round a bare screen replaces the built one, and the menu that the first test
    // hid is shown again by hand. Tag 1 then opens the drinks and refreshes their cards, so that
    // tag 30 belongs to the first drink.
    standInPromotionView(g);
    g->menuView->setVisible(true);
    drink(g, 0)->cookCount = drink(g, 0)->mastery1;
    press(g, 1);
    press(g, 30);
    EXPECT_EQ(g->testFoodId, 1);
    EXPECT_EQ(g->testFood, drink(g, 0));
    EXPECT_FALSE(shown(g->menuView));
    EXPECT_TRUE(shown(g->popupCover)) << "the test runs over the same cover";
}

// --- The tutorial ---

TEST_F(CookingMenuTest, TheTutorialCooksItsRecipeForCoinsUncheckedAndSavesNothing) {
    struct Case {
        int step;
        bool atOven;
        int foodId;
        int charge;
    };
    for (const Case& c : {Case{18, true, 10001, 35}, Case{23, false, 1, 25}}) {
        SCOPED_TRACE(c.step);
        Game* g = startMenuShop();
        ASSERT_TRUE(g);
        Box* machine = c.atOven ? oven.get() : coffee.get();
        // Listed elsewhere and paid in Topaz, the tutorial's recipe still cooks first and for
        // coins.
        Food* recipe = c.atOven ? cake(g, 0) : drink(g, 0);
        recipe->chargeCurrency = 1;
        g->coin = 10;
        // The tap of the step before opens the machine's menu and moves the tutorial on.
        g->tutorialStep = c.step - 1;
        g->boxCallback(machine);
        ASSERT_TRUE(shown(g->menuView));
        ASSERT_EQ(g->tutorialStep, c.step);
        // Set after the opening, page 3 would put the seventh recipe on the left card. The press
        // must still order the first one, so the cook button cannot go by the page here.
        g->drinkMenuPage = 3;
        g->cakeMenuPage = 3;
        java.clear();
        HookRecorder hooks;
        press(g, 20);

        // The charge is taken without a check and the balance goes below zero: 10 - 35 = -25 at
        // the oven, 10 - 25 = -15 at the coffee machine. The Topaz stay at 5 although the recipe
        // asks for them.
        EXPECT_EQ(g->coin, 10 - c.charge);
        EXPECT_EQ(g->cash, 5);
        EXPECT_EQ(machine->state, kMachineOrdered);
        EXPECT_EQ(machine->food, c.foodId);
        EXPECT_EQ(g->cookFoodId, c.foodId);
        EXPECT_EQ(g->cookFood, recipe);
        EXPECT_THAT(chefQueue(g), ElementsAre(machine));
        EXPECT_FALSE(shown(g->menuView));
        EXPECT_EQ(g->tutorialStep, c.step) << "the cook moves the tutorial on";
        EXPECT_THAT(hooks.calls, IsEmpty());
        EXPECT_THAT(java.methods(), IsEmpty());
        TearDown();
        SetUp();
    }
}

TEST_F(CookingMenuTest, EveryOtherPressDuringTheTutorialOnlyClicks) {
    struct Case {
        int step;
        int tag;
    };
    // Step 18 is paired with the tags other than its own cook button, 20. That button is then
    // pressed at steps next to 18 and 23, the two at which it does order.
    const Case cases[] = {{18, 0},  {18, 1},  {18, 2},  {18, 10}, {18, 11}, {18, 21},
                          {18, 30}, {18, 31}, {17, 20}, {19, 20}, {22, 20}, {24, 20}};
    Game* g = startMenuShop();
    ASSERT_TRUE(g);
    standInPromotionView(g);
    browse(g);
    // From the middle page 1 either arrow could move, so an unchanged page proves that the press
    // was ignored, not that a limit stopped it.
    g->cakeMenuPage = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " tag " << c.tag);
        g->tutorialStep = c.step;
        // Browsing chooses no machine, so the oven is set by hand. Otherwise a cook press might do
        // nothing merely for want of a machine, and the check of the step would prove little.
        g->selectedBox = oven;
        engine::AudioEngine::shared().clearCalls();
        press(g, c.tag);
        EXPECT_TRUE(shown(g->menuView));
        EXPECT_EQ(g->menuCategory, 1);
        EXPECT_EQ(g->cakeMenuPage, 1);
        EXPECT_EQ(g->testFood, nullptr);
        EXPECT_EQ(oven->state, kMachineIdle);
        EXPECT_EQ(g->coin, 1000);
        EXPECT_THAT(sounds(), ElementsAre(kClick));
    }
}

}  // namespace
