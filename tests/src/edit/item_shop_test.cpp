// The item shop on the played shop: opening, tabs and pages, what each card shows, the
// lesson layouts, the purchases put on the edit cursor and the expansion paid at the tap.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "data/item.h"
#include "data/item_id.h"
#include "data/vending.h"
#include "edit/item_shop.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_setup.h"
#include "src/edit/edit_panel_kit.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::itemPicture;
using edit_test::shown;
using edit_test::under;
using engine::Point;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// openShop finds the button among the bottom bar's buttons by this tag, not by its place in the
// list.
constexpr int kShopButtonTag = 2;

// A card's menu item has the item id as its tag, so the tags in layer order give the cards in the
// order they were laid out.
std::vector<int> cardIds(const Game* g) {
    std::vector<int> ids;
    for (engine::MenuItem* item : under<engine::MenuItem>(g->shopItemLayer))
        ids.push_back(item->tag());
    return ids;
}

// Null when the open page has no such card. Tests that read the card's state count on it being
// there.
engine::MenuItem* card(const Game* g, int itemId) {
    for (engine::MenuItem* item : under<engine::MenuItem>(g->shopItemLayer))
        if (item->tag() == itemId) return item;
    return nullptr;
}

// Collects the labels of all cards together, so a match shows that some card has the text, not
// which one.
std::vector<std::string> texts(const Game* g) {
    std::vector<std::string> all;
    for (engine::Label* label : under<engine::Label>(g->shopItemLayer))
        all.push_back(label->string());
    return all;
}

// Recognises the page dots by their texture name. There is one for each page: five counters at
// four cards a page give 2, and an empty tab gives 0.
int dots(const Game* g) {
    int n = 0;
    for (engine::Sprite* s : under<engine::Sprite>(g->shopItemLayer))
        n += s->textureFile().find("shop_paging") != std::string::npos ? 1 : 0;
    return n;
}

engine::MenuItem* tabButton(const Game* g, int tab) {
    return g->shopTabButtons[static_cast<size_t>(tab)];
}

// The open tab's button is the disabled one, so a result with a single number shows that the
// former tab was enabled again.
std::vector<int> disabledTabs(const Game* g) {
    std::vector<int> tabs;
    for (int t = 0; t < 11; ++t)
        if (!tabButton(g, t)->isEnabled()) tabs.push_back(t);
    return tabs;
}

// The category is derived from the id, so the two can't disagree; the order and level are what the
// tests vary.
engine::RefPtr<Item> item(int id, int order, int level = 1) {
    return engine::makeRef<Item>(id, order, "key", itemCategory(id), "row", 0, level, 100, 0, 1, 0,
                                 0, 0);
}

// A currency of 2 makes a row that isn't sold, which the page and lesson tests use to see it left
// out.
engine::RefPtr<Vending> kiosk(int id, int order, int currency = 0, int duration = 60) {
    return engine::makeRef<Vending>(id, order, 0, "stand", "vending_1", currency, 1, 100, 0, 1,
                                    duration, 10, 2, 0, 5, 1, 0, 0, 0, 0, 0);
}

// The rows arrive as temporary references that end with the caller's statement, so the array must
// hold its own reference to each row for the list to stay usable.
template <typename T>
engine::RefPtr<engine::Array<T>> listOf(std::initializer_list<engine::RefPtr<T>> rows) {
    auto list = engine::makeRef<engine::Array<T>>();
    for (const auto& row : rows) list->append(row.get());
    return list;
}

// Drives the shop through its callbacks. openShop uses the real bottom button, while pressShop and
// tapCard pass a blank button with just the tag set, so an item can be tapped even when its card
// isn't on the open page.
class ItemShopTest : public EditPanelFixture {
  protected:
    // The bottom bar's shop button, pressed.
    void openShop(Game* g) {
        // The list of bottom buttons can have empty places, so each one is checked before its tag
        // is read.
        for (engine::MenuItemImage* b : g->menuButtons)
            if (b && b->tag() == kShopButtonTag) g->bottomButtonCallback(b);
    }
    void pressShop(Game* g, int tag) {
        const auto pressed = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        pressed->setTag(tag);
        g->shopCallback(pressed.get());
    }
    void tapCard(Game* g, int itemId) {
        const auto pressed = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        pressed->setTag(itemId);
        g->shopButtonCallback(pressed.get());
    }
    // The shop open on the tab and page, refreshed.
    Game* shopOn(int tab, int page = 0, const std::string& records = "") {
        // Null when the shop couldn't be started, which callers assert on. The view is opened
        // before the tab and page are set, and refreshShop then draws them without a tab press,
        // which would go back to page 0.
        Game* g = start(records);
        if (!g) return nullptr;
        openShop(g);
        g->shopTab = tab;
        g->shopPage = page;
        g->refreshShop();
        return g;
    }
    // Goes through the calls from the end and judges the latest banner call alone. An argument
    // starting with "1", such as "1::shopView", means shown. With no banner call at all the answer
    // is false for either question.
    bool adBannerLast(bool shown) const {
        const std::vector<JavaCall> calls = java.calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == "setAdMobVisible") return (it->argument.rfind("1", 0) == 0) == shown;
        return false;
    }
};

// --- Opening, tabs and closing ---

TEST_F(ItemShopTest, OpensOnTheMachineTabKeepsTabAndPageAndClosesWithTheBanner) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openShop(g);
    ASSERT_NE(g->shopView, nullptr);
    EXPECT_TRUE(shown(g->shopView));
    EXPECT_TRUE(shown(g->popupCover));
    EXPECT_EQ(g->shopView->zOrder(), 250);
    EXPECT_EQ(g->shopTab, 0);
    EXPECT_EQ(g->shopPage, 0);
    EXPECT_THAT(disabledTabs(g), ElementsAre(0));
    // Coffee machines and ovens have separate tabs: the first one lists 60000 but not the oven
    // 30000.
    EXPECT_THAT(cardIds(g), Contains(60000));
    EXPECT_THAT(cardIds(g), Not(Contains(30000)));
    EXPECT_EQ(g->shopViewParts.shopCoinLabel->string(), "30,000");
    EXPECT_TRUE(adBannerLast(true));
    const std::vector<JavaCall> calls = java.calls();
    EXPECT_THAT(calls, Contains(JavaCall{"setAdMobVisible", "1::shopView"}));

    // A tab press goes to its first page and disables only that tab.
    g->shopPage = 1;
    // A tab button's tag is its tab number plus one, because 0 is taken by closing: tag 5 opens
    // tab 4.
    pressShop(g, 5);
    EXPECT_EQ(g->shopTab, 4);
    EXPECT_EQ(g->shopPage, 0);
    EXPECT_THAT(disabledTabs(g), ElementsAre(4));
    // Tables and chairs share this tab and are mixed by their shop order, which is why the two id
    // ranges alternate.
    EXPECT_THAT(cardIds(g), ElementsAre(10000, 20000, 10001, 20001));
    // Tag 21 is the arrow to the next page.
    pressShop(g, 21);
    EXPECT_EQ(g->shopPage, 1);

    pressShop(g, 0);
    EXPECT_FALSE(shown(g->shopView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_TRUE(adBannerLast(false));

    // Closing doesn't reset the tab or the page, so the second page of tab 4 comes back with the
    // four rows that follow the first page's.
    openShop(g);
    EXPECT_EQ(g->shopTab, 4);
    EXPECT_EQ(g->shopPage, 1);
    EXPECT_THAT(cardIds(g), ElementsAre(10002, 20002, 10003, 20003));
    EXPECT_THAT(disabledTabs(g), ElementsAre(4));
}

TEST_F(ItemShopTest, TheTutorialIgnoresEveryShopButton) {
    Game* g = shopOn(2);
    ASSERT_NE(g, nullptr);
    // At this lesson step neither closing (tag 0) nor another tab (tag 6, which would open tab 5)
    // may have an effect, so the view stays open on tab 2.
    g->tutorialStep = 44;
    pressShop(g, 0);
    pressShop(g, 6);
    EXPECT_TRUE(shown(g->shopView));
    EXPECT_EQ(g->shopTab, 2);
}

// --- The page rule ---

struct PageCase {
    const char* name;
    int tab;
    int page;  // asked for
    // The page after the refresh, which corrects a number outside the tab's pages.
    int pageAfter;
    std::vector<int> cards;
    int dots;
    bool back;
    bool forward;
};

class PageRuleTest : public ItemShopTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageRuleTest, EveryShownOrderIsOnAReachablePage) {
    const PageCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Tab 9 shows the doors; with the list emptied it covers the case of a tab without cards.
    g->doorItems = engine::makeRef<engine::Array<Item>>();
    // Five table-tab rows, one with an order it never shows.
    g->tableItems = listOf<Item>({item(10000, 1), item(10001, 3), item(10002, 5)});
    // Together with the tables the shown orders run 1 to 5 as 10000, 20000, 10001, 20001, 10002,
    // which makes two pages. Row 20002 has order 0 and must count neither as a card nor towards
    // the pages.
    g->chairItems = listOf<Item>({item(20000, 2), item(20001, 4), item(20002, 0)});
    // Eight kiosks in order, the sixth not sold.
    g->vendings =
        listOf<Vending>({kiosk(50000, 1), kiosk(50001, 2), kiosk(50002, 3), kiosk(50003, 4),
                         kiosk(50004, 5), kiosk(50005, 6, 2), kiosk(50006, 7), kiosk(50007, 8)});
    // Opened after the lists are replaced, so that the first drawing already uses the test's rows.
    openShop(g);
    g->shopTab = c.tab;
    g->shopPage = c.page;
    g->refreshShop();
    EXPECT_EQ(g->shopPage, c.pageAfter);
    EXPECT_THAT(cardIds(g), ElementsAreArray(c.cards));
    EXPECT_EQ(dots(g), c.dots);
    // Each arrow is shown only when there is a page on its side, so an empty tab has neither.
    EXPECT_EQ(shown(g->shopPageArrows[0]), c.back);
    EXPECT_EQ(shown(g->shopPageArrows[1]), c.forward);
}

// Pages are counted over the rows that are shown. Of the eight kiosks 50005 is dropped, leaving
// seven: four on page 0 and 50004, 50006 and 50007 on page 1, with no gap. Asking for page 5 gives
// the last page, 1, and asking for -3 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageRuleTest,
    ::testing::Values(
        PageCase{"EmptyTab", 9, 0, 0, {}, 0, false, false},
        PageCase{"BelowTheFirst", 2, -3, 0, {40000, 40001, 40002, 40003}, 2, false, true},
        PageCase{"PastTheLast", 2, 7, 1, {40004}, 2, true, false},
        PageCase{"TablesFirstPage", 4, 0, 0, {10000, 20000, 10001, 20001}, 2, false, true},
        PageCase{"TablesSecondPage", 4, 1, 1, {10002}, 2, true, false},
        PageCase{"KiosksFirstPage", 3, 0, 0, {50000, 50001, 50002, 50003}, 2, false, true},
        PageCase{"KiosksSecondPage", 3, 5, 1, {50004, 50006, 50007}, 2, true, false}),
    [](const auto& info) { return info.param.name; });

// --- What a card shows ---

TEST_F(ItemShopTest, CardsShowTheirLockOrTheirPriceAndEffects) {
    Game* g = start("level=5;");
    ASSERT_NE(g, nullptr);
    openShop(g);

    // Counters: level 5 lets two stand; two are placed, so the buyable ones are at the limit.
    g->level = 3;
    g->shopTab = 2;
    g->refreshShop();
    EXPECT_EQ(g->counterCount, 2);
    ASSERT_NE(card(g, 40000), nullptr);
    // A card at the limit stays enabled although it says MAX, while a card locked by level is
    // disabled and can't be tapped.
    EXPECT_TRUE(card(g, 40000)->isEnabled());
    EXPECT_FALSE(card(g, 40001)->isEnabled());
    EXPECT_THAT(texts(g), Contains("MAX"));
    EXPECT_THAT(texts(g), Contains("Lv.5"));
    // The MAX card still calls the purchase, which explains the limit.
    tapCard(g, 40000);
    EXPECT_TRUE(shown(g->alertView));
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Serving Counter is Full!");
    // The alert and its cover are hidden by hand, so the rest of the test starts from an open shop
    // again.
    g->alertView->setVisible(false);
    g->alertCover->setVisible(false);

    // The machine tabs count both kinds; below the limit the card is for sale.
    g->level = 5;
    // Levels count from 1 and rows from 0, so row 4 belongs to level 5. A limit of 3 leaves room
    // for one more beside the two machines in place.
    g->levels->at(4)->machineLimit = 3;
    g->shopTab = 1;
    g->refreshShop();
    // One total is kept for coffee machines and ovens together, so either kind uses up the other's
    // room.
    EXPECT_EQ(g->cookingEquipmentCount, 2);
    EXPECT_THAT(texts(g), Not(Contains("MAX")));
    EXPECT_THAT(texts(g), Contains("200"));
    EXPECT_THAT(texts(g), Contains("550"));

    // Expansions: only the next size is for sale.
    g->shopTab = Game::kShopExpansionTab;
    g->refreshShop();
    EXPECT_THAT(cardIds(g), ElementsAre(120000, 120001, 120002, 120003));
    EXPECT_TRUE(card(g, 120000)->isEnabled());
    EXPECT_FALSE(card(g, 120001)->isEnabled());
    EXPECT_THAT(texts(g), Not(Contains("Expand\nstep by step")));
    // A level lock is shown before the step-by-step text. At level 20 the locks are gone, and the
    // three sizes after the next one show that text instead.
    g->level = 20;
    g->refreshShop();
    const std::vector<std::string> expansion = texts(g);
    EXPECT_EQ(std::count(expansion.begin(), expansion.end(), "Expand\nstep by step"), 3);
    EXPECT_EQ(itemPicture(g, dynamic_cast<engine::MenuItemImage*>(card(g, 120000))->normalImage()),
              "item/extend/extend_7x7.png");
}

struct QuantityCase {
    const char* language;
    float fontScale;
    // The size for the language times the font scale: 11 * 0.5 = 5.5 for English at half scale.
    float size;
};

class QuantityTextTest : public ItemShopTest, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(QuantityTextTest, TheQuantityLineHasTheSizeOfItsLanguage) {
    const QuantityCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Language and scale are set before the shop is opened, because the labels get their text and
    // size when the cards are built.
    g->language = c.language;
    g->fontScale = c.fontScale;
    g->doorItems = listOf<Item>(
        {engine::makeRef<Item>(130000, 1, "door_1", 13, "door", 0, 1, 200, 3, 7, 10, 0, 9)});
    openShop(g);
    g->shopTab = 9;
    g->refreshShop();
    // The line is the row's value 10 with a percent sign, directly followed by the translated
    // words. Translating here keeps the lookup valid for both languages.
    const std::string expected = std::string("10%") + g->translate("Quantity increase");
    const std::vector<engine::Label*> labels = under<engine::Label>(g->shopItemLayer);
    const auto line = std::find_if(labels.begin(), labels.end(),
                                   [&](engine::Label* l) { return l->string() == expected; });
    // Guards the dereference below: without a matching label there would be no font size to read.
    ASSERT_NE(line, labels.end());
    EXPECT_FLOAT_EQ((*line)->fontSize(), c.size);
    // Cooking time has no icon: the frame and the value alone; a badge out of range shows none.
    EXPECT_THAT(texts(g), Contains("7"));
    // The row's effect and badge numbers must not lead to a made-up file name, so no sprite may
    // come from the effect icon or event box pictures.
    for (engine::Sprite* s : under<engine::Sprite>(g->shopItemLayer)) {
        EXPECT_EQ(s->textureFile().find("item_+_"), std::string::npos) << s->textureFile();
        EXPECT_EQ(s->textureFile().find("item_event_box"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuantityTextTest,
                         ::testing::Values(QuantityCase{"ko", 1, 18}, QuantityCase{"en", 1, 11},
                                           QuantityCase{"en", 0.5f, 5.5f}));

TEST_F(ItemShopTest, KioskCyclesLeaveOutTheUnitsThatAreZero) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    const std::pair<int, const char*> cases[] = {
        {45, "45sec"},      {120, "2min"},           {150, "2min 30sec"}, {3600, "1hr"},
        {3660, "1hr 1min"}, {3661, "1hr 1min 1sec"}, {7200, "2hr"},
    };
    // Seconds are split into hours, minutes and the rest, and a part that is zero is skipped: 3661
    // = 3600 + 60 + 1 gives all three, while 3600 gives just "1hr" and 150 gives "2min 30sec".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(kioskCycleText(*g, seconds), text);
    // The units follow the game's current language at the time of the call, with nothing to
    // refresh in between.
    g->language = "ko";
    EXPECT_EQ(kioskCycleText(*g, 150), "2분 30초");
}

// --- The lessons ---

TEST_F(ItemShopTest, TheLessonsShowTheirFirstRowsWhateverThePage) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openShop(g);
    g->tutorialStep = 30;
    g->shopTab = 4;
    // Set to the second page on purpose: outside the lessons this would show the cards from 10002
    // on, but a lesson needs its own item in view.
    g->shopPage = 1;
    g->refreshShop();
    EXPECT_THAT(cardIds(g), ElementsAre(10000, 20000, 10001, 20001));
    // The player is below the lesson item's level; its card is still for sale.
    EXPECT_TRUE(card(g, 10001)->isEnabled());
    EXPECT_FALSE(card(g, 20001)->isEnabled());
    // Which card is freed from its level lock depends on the step: the table 10001 at step 30 and
    // the chair 20001 at step 33.
    g->tutorialStep = 33;
    g->refreshShop();
    EXPECT_TRUE(card(g, 20001)->isEnabled());

    // The kiosk lesson shows three cards and leaves out 50001, which isn't sold. Row 50000 comes
    // first in spite of its order 9, so the cards aren't sorted by shop order here, and 50004 no
    // longer fits.
    g->vendings = listOf<Vending>(
        {kiosk(50000, 9), kiosk(50001, 3, 2), kiosk(50002, 1), kiosk(50003, 2), kiosk(50004, 4)});
    g->tutorialStep = 39;
    g->shopTab = 3;
    g->refreshShop();
    EXPECT_THAT(cardIds(g), ElementsAre(50000, 50002, 50003));
}

// --- Purchases ---

struct CursorCase {
    const char* name;
    int itemId;
    Point cell;
    int kind;
    // The direction the object starts with on the cursor, before any turn.
    int direction;
    const char* picture;
    bool rotates;
    // How far totalSeq moves at the tap: 1 for coffee machines, ovens and kiosks, 0 for the other
    // kinds.
    int seqAdded;
};

class CursorTest : public ItemShopTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, ACardPutsItsObjectOnTheCursorUnpaid) {
    const CursorCase& c = GetParam();
    // One open tab serves all the cases, since the purchase goes by the tapped id and not by the
    // tab.
    Game* g = shopOn(5, 0, "level=30;");
    ASSERT_NE(g, nullptr);
    // Row 29 is level 30, the level the game was started with. The raised limits keep the machine
    // and counter cases from being refused.
    g->levels->at(29)->machineLimit = 9;
    g->levels->at(29)->counterLimit = 9;
    const int coins = g->coin;
    const int seq = g->totalSeq;
    tapCard(g, c.itemId);

    Box* box = g->editBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind, c.kind);
    EXPECT_EQ(box->cell, c.cell);
    EXPECT_EQ(box->direction, c.direction);
    EXPECT_EQ(box->sprite->tag(), c.itemId);
    EXPECT_EQ(itemPicture(g, box->sprite), c.picture);
    // Above the orders of placed objects, which come from their cells, so the new object is drawn
    // in front while it is on the cursor.
    EXPECT_EQ(box->sprite->zOrder(), 499);
    EXPECT_EQ(g->totalSeq, seq + c.seqAdded);
    if (c.seqAdded) {
        EXPECT_EQ(box->seq, g->totalSeq);
    }
    // Mode 2 is the edit of a purchase, as opposed to moving an object the shop already owns.
    EXPECT_EQ(g->editMode, 2);
    EXPECT_EQ(g->editX, static_cast<int>(c.cell.x));
    EXPECT_EQ(g->editY, static_cast<int>(c.cell.y));
    // The tap only puts the object on the cursor, so the coins must be unchanged at this point.
    EXPECT_EQ(g->coin, coins);
    EXPECT_FALSE(shown(g->shopView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_TRUE(shown(g->editCursor));
    // What hasn't been bought yet can be neither sold nor stored, so these two buttons stay
    // hidden.
    EXPECT_FALSE(shown(g->editPanelParts.resellButton));
    EXPECT_FALSE(shown(g->editPanelParts.storeButton));
    EXPECT_EQ(shown(g->editPanelParts.rotateButton), c.rotates);
    // A cell's place on the slanted map: y - x moves it sideways and x + y moves it down. For (5,
    // 5) that is straight below the origin by 10 steps; for (5, 0) it is 5 steps to the side and 5
    // down.
    const Point cellAt(static_cast<float>(g->mapOriginX + (c.cell.y - c.cell.x) * g->tileStepX),
                       static_cast<float>(g->mapOriginY - (c.cell.x + c.cell.y) * g->tileStepY));
    EXPECT_FLOAT_EQ(g->editCursor->positionInPixels().y, cellAt.y - 40);
    EXPECT_FLOAT_EQ(box->sprite->positionInPixels().y,
                    cellAt.y + box->sprite->contentSizeInPixels().height / 2 - 55);
    EXPECT_TRUE(adBannerLast(false));
}

// The start cell depends on the kind: (5, 5) for what stands on or covers the floor, (5, 0) for
// wall pieces and (1, 0) for doors. The number in each picture is the id's place in its range plus
// one, so 40002 gives 3_counter and 60001 gives coffeemachine_2.
INSTANTIATE_TEST_SUITE_P(
    Categories, CursorTest,
    ::testing::Values(
        CursorCase{"CoffeeMachine",
                   60001,
                   {5, 5},
                   0,
                   2,
                   "item/coffeemachine/coffeemachine_2_1.png",
                   true,
                   1},
        CursorCase{"Oven", 30001, {5, 5}, 1, 2, "item/oven/oven_2_1.png", true, 1},
        CursorCase{"Counter", 40002, {5, 5}, 10, 2, "item/counter/3_counter_1.png", true, 0},
        CursorCase{"Kiosk", 50001, {5, 5}, 2, 2, "item/vending/vending_2_1.png", true, 1},
        CursorCase{"Table", 10002, {5, 5}, 11, 2, "item/table/3_table_1.png", true, 0},
        CursorCase{"Chair", 20002, {5, 5}, 12, 2, "item/chair/3_chair_1.png", true, 0},
        CursorCase{"WallDeco", 90001, {5, 0}, 32, 2, "item/wall_deco/2_walldeco_1.png", false, 0},
        CursorCase{
            "FloorDeco", 110001, {5, 5}, 20, 2, "item/floor_deco/2_floordeco_1.png", true, 0},
        CursorCase{"Door", 130002, {1, 0}, 33, 2, "item/door/3_door_shop.png", false, 0},
        CursorCase{"Wallpaper", 70001, {5, 0}, 31, 2, "item/wallpaper/2_wall_1.png", false, 0},
        CursorCase{"Floor", 100001, {5, 5}, 30, 0, "item/floor/2_floor_1.png", false, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemShopTest, MachinesAndKiosksCarryTheirMarksAndTheOthersTheirDish) {
    Game* g = shopOn(0);
    ASSERT_NE(g, nullptr);
    // The played shop already has as many machines as its level allows; without this the tap would
    // end in the limit alert.
    g->cookingEquipmentCount = 0;
    tapCard(g, 60000);
    Box* machine = g->editBox.get();
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(shown(machine->steamSprite));
    EXPECT_TRUE(shown(machine->infoSprite));
    EXPECT_TRUE(shown(machine->idleSprite));
    EXPECT_FALSE(shown(machine->readySprite));
    EXPECT_FALSE(shown(machine->badSprite));
    // The dish picture is already set on the hidden mark, so making it visible later needs no new
    // texture.
    EXPECT_EQ(itemPicture(g, machine->readySprite), "drink/1_drink_3.png");
    EXPECT_EQ(machine->state, 0);
    press(edit_test::kCancel);

    // The purchase closed the shop, and a card tap is ignored while the shop is hidden, so it is
    // shown again before the next one.
    g->shopView->setVisible(true);
    tapCard(g, 50000);
    Box* stand = g->editBox.get();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->state, 2);
    EXPECT_EQ(stand->name, "Cotton Candy Stand");
    EXPECT_EQ(stand->duration, 1800);
    // All five marks have to exist from the start even though none is shown, so that later state
    // changes find them.
    for (const engine::Node* mark : {stand->infoSprite, stand->readySprite, stand->applySprite,
                                     stand->partTimerFrame, stand->applyDoneSprite}) {
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(shown(mark));
    }
    press(edit_test::kCancel);

    g->shopView->setVisible(true);
    tapCard(g, 20000);
    Box* chair = g->editBox.get();
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(chair->infoSprite, nullptr);
    // This sprite hangs on the map layer and not on the chair's picture, so it doesn't follow the
    // chair by itself: its visibility and its order of 499 have to be set separately.
    EXPECT_EQ(chair->infoSprite->parent(), g->mapLayer);
    EXPECT_FALSE(shown(chair->infoSprite));
    EXPECT_EQ(chair->infoSprite->zOrder(), 499);
}

TEST_F(ItemShopTest, TheStartCellDecidesTheMarker) {
    Game* g = shopOn(8);
    ASSERT_NE(g, nullptr);
    tapCard(g, 90000);
    // A free start cell sets the flag and the edit_bottom_1 marker together; a taken one clears
    // the flag and uses edit_bottom.
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom_1.png");
    press(edit_test::kCancel);

    // Takes the wall piece's start cell (5, 0), which is entry 5 of the x wall's map.
    g->wallXDecoMap[5] = 1;
    g->shopView->setVisible(true);
    tapCard(g, 90000);
    EXPECT_FALSE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom.png");
    press(edit_test::kCancel);

    g->shopView->setVisible(true);
    // The door starts on (1, 0), so the wall entry still taken at 5 doesn't stand in its way.
    tapCard(g, 130001);
    EXPECT_TRUE(g->isEditPlaceable);
    press(edit_test::kCancel);

    // Entry 5 * 16 + 5 = 85 is the floor start cell (5, 5), so the floor decoration can't be
    // placed there.
    g->objectMap[5 * 16 + 5] = 1;
    g->shopView->setVisible(true);
    tapCard(g, 110000);
    EXPECT_FALSE(g->isEditPlaceable);
}

TEST_F(ItemShopTest, TheLevelsLimitsStopMachinesAndCountersAtTheLimit) {
    Game* g = shopOn(0);
    ASSERT_NE(g, nullptr);
    // Kept to show that a refused purchase uses up no number, unlike one that reaches the cursor
    // and is then cancelled.
    const int seq = g->totalSeq;
    ASSERT_EQ(g->cookingEquipmentCount, 2);
    tapCard(g, 30000);
    EXPECT_TRUE(shown(g->alertView));
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Restricted Equipment");
    EXPECT_EQ(g->alertViewParts.messageLabel->string(), g->translate("restriction_info"));
    EXPECT_TRUE(shown(g->shopView));
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->totalSeq, seq);

    g->alertView->setVisible(false);
    // One below the limit of two is enough to let the purchase through; the counters are checked
    // the same way with 1 further down.
    g->cookingEquipmentCount = 1;
    tapCard(g, 30000);
    EXPECT_FALSE(shown(g->alertView));
    EXPECT_NE(g->editBox, nullptr);
    press(edit_test::kCancel);

    g->shopView->setVisible(true);
    g->counterCount = 1;
    tapCard(g, 40000);
    EXPECT_NE(g->editBox, nullptr);
}

// A number is given out at the tap and not taken back on cancel. Numbers may therefore have gaps,
// but one is never given to two objects.
TEST_F(ItemShopTest, CancelledStandsStillUseUpTheirNumbers) {
    Game* g = shopOn(3);
    ASSERT_NE(g, nullptr);
    const int seq = g->totalSeq;
    for (int i = 0; i < 2; ++i) {
        g->shopView->setVisible(true);
        tapCard(g, 50000);
        press(edit_test::kCancel);
    }
    EXPECT_EQ(g->totalSeq, seq + 2);
}

TEST_F(ItemShopTest, TapsWhileHiddenOrOffTheLessonDoNothing) {
    Game* g = shopOn(4);
    ASSERT_NE(g, nullptr);
    g->shopView->setVisible(false);
    tapCard(g, 10000);
    EXPECT_EQ(g->editBox, nullptr);

    g->shopView->setVisible(true);
    // This step waits for the table 10001. Another table or the next lesson's chair must neither
    // reach the cursor nor move the lesson on.
    g->tutorialStep = 31;
    tapCard(g, 10000);
    tapCard(g, 20001);
    EXPECT_EQ(g->editBox, nullptr);
    EXPECT_EQ(g->tutorialStep, 31);
}

struct LessonCase {
    int step;
    int itemId;
    Point cell;
    // The step after the tap; putting the item on the cursor is what moves the lesson forward.
    int next;
};

class LessonPurchaseTest : public ItemShopTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(LessonPurchaseTest, TheLessonsCardGoesOnItsCellWithoutTheLimits) {
    const LessonCase& c = GetParam();
    Game* g = shopOn(3);
    ASSERT_NE(g, nullptr);
    // Both counts are far above any limit, to show that a lesson purchase is not stopped by them.
    g->cookingEquipmentCount = 99;
    g->counterCount = 99;
    g->tutorialStep = c.step;
    tapCard(g, c.itemId);
    ASSERT_NE(g->editBox, nullptr);
    EXPECT_EQ(g->editBox->cell, c.cell);
    EXPECT_EQ(g->editBox->sprite->tag(), c.itemId);
    EXPECT_EQ(g->editMode, 2);
    EXPECT_EQ(g->tutorialStep, c.next);
    EXPECT_FALSE(shown(g->alertView));
}

// The lesson chooses the cell, not the usual start cell (5, 5): the kiosk goes to (0, 2), the
// table to (4, 3) and the chair to (4, 2).
INSTANTIATE_TEST_SUITE_P(Steps, LessonPurchaseTest,
                         ::testing::Values(LessonCase{40, 50000, {0, 2}, 41},
                                           LessonCase{31, 10001, {4, 3}, 32},
                                           LessonCase{34, 20001, {4, 2}, 35}));

// --- Expansion ---

TEST_F(ItemShopTest, ExpandingGrowsBothSidesPaysAndOffersTheNextSize) {
    Game* g = shopOn(Game::kShopExpansionTab, 0, "level=10;");
    ASSERT_NE(g, nullptr);
    // Exactly the price, so an amount equal to the price must be enough and leave 0.
    g->coin = 1000;
    int floorTiles = 0;
    // Floor tiles are recognised by their order of 40; the comparison adds 1 for a match and 0
    // otherwise.
    for (engine::Node* child : g->mapLayer->children()) floorTiles += child->zOrder() == 40;
    tapCard(g, 120000);

    EXPECT_EQ(g->coin, 0);
    EXPECT_EQ(g->mapSizeX, 7);
    EXPECT_EQ(g->mapSizeY, 7);
    int tilesAfter = 0;
    for (engine::Node* child : g->mapLayer->children()) tilesAfter += child->zOrder() == 40;
    // From 6 by 6 to 7 by 7 adds 49 - 36 = 13 tiles: one row, one column and their shared corner.
    EXPECT_EQ(tilesAfter - floorTiles, 13);
    // With sides of 7 the new cells have index 6, so [6][3] lies in the added row and [3][6] in
    // the added column. They get the plain floor.
    ASSERT_NE(g->floorSprites[6][3], nullptr);
    EXPECT_EQ(g->floorSprites[6][3]->tag(), -1);
    EXPECT_EQ(itemPicture(g, g->floorSprites[3][6]), "item/floor/0_floor_1.png");
    ASSERT_NE(g->wallXSprites[6], nullptr);
    ASSERT_NE(g->wallYSprites[6], nullptr);
    EXPECT_EQ(itemPicture(g, g->wallXSprites[6]), "item/wallpaper/0_wall_1.png");
    EXPECT_EQ(itemPicture(g, g->wallYSprites[6]), "item/wallpaper/0_wall_7.png");
    // The last pieces of the two walls are on different orders, 155 for the x wall and 150 for the
    // y wall.
    EXPECT_EQ(g->wallXSprites[6]->zOrder(), 155);
    EXPECT_EQ(g->wallYSprites[6]->zOrder(), 150);
    const auto cellAt = [g](int x, int y) {
        return Point(static_cast<float>(g->mapOriginX + (y - x) * g->tileStepX),
                     static_cast<float>(g->mapOriginY - (x + y) * g->tileStepY));
    };
    // The arrows move out with the edge: at a side of 7 they stand on (8, 3) and (3, 8).
    EXPECT_EQ(g->expandButton1->positionInPixels(), cellAt(8, 3));
    EXPECT_EQ(g->expandButton2->positionInPixels(), cellAt(3, 8));
    ASSERT_FALSE(g->extendItems->empty());
    // The bought row is gone and the next size has moved up to shop order 1, which makes it the
    // one for sale.
    EXPECT_EQ(g->extendItems->at(0)->id, 120001);
    EXPECT_EQ(g->extendItems->at(0)->shopOrder, 1);
    EXPECT_FALSE(shown(g->shopView));
    EXPECT_THAT(hooks.of(Hook::kQuestCheck), Contains(HookCall{Hook::kQuestCheck, "expand", 0, 1}));
    // The whole expansion is saved once, and a step this small doesn't count for the achievement.
    EXPECT_EQ(hooks.count(Hook::kSaveData), 1);
    EXPECT_EQ(hooks.count(Hook::kAchieveCheck), 0);

    // A size already bought has no row: the shop stays open and nothing is paid.
    g->coin = 5000;
    g->shopView->setVisible(true);
    g->popupCover->setVisible(true);
    tapCard(g, 120000);
    EXPECT_EQ(g->coin, 5000);
    EXPECT_EQ(g->mapSizeX, 7);
    EXPECT_TRUE(shown(g->shopView));
}

// The catalogue prices every expansion in coins; a row priced in Topaz is still paid with
// its history record, and the money shown follows.
TEST_F(ItemShopTest, AnExpansionPricedInTopazLeavesItsHistoryRecord) {
    Game* g = shopOn(Game::kShopExpansionTab, 0, "level=10;");
    ASSERT_NE(g, nullptr);
    // A reference into the catalogue's own list, so the purchase below sees the changed currency
    // and price.
    Item& row = *g->extendItems->at(0);
    row.currency = 1;
    row.price = 7;
    g->cash = 10;
    const int coins = g->coin;
    tapCard(g, 120000);
    EXPECT_EQ(g->mapSizeX, 7);
    EXPECT_EQ(g->cash, 3);
    EXPECT_EQ(g->coin, coins);
    // The record starts with the amount paid, 7, names the item and the reason, and ends with the
    // balance after paying: 10 - 7 = 3.
    EXPECT_THAT(cashHistory(), ElementsAre("7::1::120000::expand::3"));
    EXPECT_EQ(g->cashLabel->string(), "3");
}

TEST_F(ItemShopTest, ShortOfCoinsTheShopClosesAndAsksAboutCoins) {
    Game* g = shopOn(Game::kShopExpansionTab, 0, "level=10;");
    ASSERT_NE(g, nullptr);
    // One coin short of the price. Nothing may change before the check: coins, map size and the
    // offered row all stay as they were.
    g->coin = 999;
    tapCard(g, 120000);
    EXPECT_EQ(g->coin, 999);
    EXPECT_EQ(g->mapSizeX, 6);
    EXPECT_FALSE(shown(g->shopView));
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_TRUE(shown(g->alertCover));
    // The question's code, kept on its OK button, tells the coin question from the others, such as
    // 204 for food.
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 201);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Insufficient Coins");
    EXPECT_EQ(g->extendItems->at(0)->id, 120000);
}

TEST_F(ItemShopTest, TheLargeStepsCountForTheAchievementAndTheLastHidesTheArrows) {
    Game* g = shopOn(Game::kShopExpansionTab, 0, "level=60;");
    ASSERT_NE(g, nullptr);
    struct Step {
        int size;
        int itemId;
        int achievements;
    };
    // The id follows from the size before the step as 120000 + size - 6, so 12 gives 120006 and 15
    // gives 120009. Growing to 13 is still too small for the achievement; growing to 14 and to 16
    // counts.
    for (const Step& s : {Step{12, 120006, 0}, Step{13, 120007, 1}, Step{15, 120009, 1}}) {
        SCOPED_TRACE(s.size);
        g->mapSizeX = s.size;
        g->mapSizeY = s.size;
        // Setting the size by hand leaves the rows of skipped sizes in the list; they are removed
        // so that the tapped one is the next for sale.
        pruneExpansions(*g);
        g->coin = 1'000'000;
        g->shopView->setVisible(true);
        // Cleared in each round, so the achievement count covers this step alone.
        hooks.calls.clear();
        tapCard(g, s.itemId);
        EXPECT_EQ(g->mapSizeX, s.size + 1);
        const std::vector<HookCall> achieved = hooks.of(Hook::kAchieveCheck);
        ASSERT_EQ(achieved.size(), static_cast<size_t>(s.achievements));
        if (s.achievements) {
            EXPECT_EQ(achieved[0], (HookCall{Hook::kAchieveCheck, "expand", 0, s.itemId}));
        }
        // 16 is the largest side. The arrows stay while there is room to grow and disappear with
        // the step from 15.
        EXPECT_EQ(shown(g->expandButton1), s.size + 1 < 16);
        EXPECT_EQ(shown(g->expandButton2), s.size + 1 < 16);
    }
    // Full: a further tap is ignored and the shop stays open.
    g->shopView->setVisible(true);
    // No row is left at full size, so one is added back. The tap is then ignored because of the
    // size and not for want of a row.
    g->extendItems->append(item(120009, 1).get());
    const int coins = g->coin;
    tapCard(g, 120009);
    EXPECT_EQ(g->mapSizeX, 16);
    EXPECT_EQ(g->coin, coins);
    EXPECT_TRUE(shown(g->shopView));
}

}  // namespace
