// The storage popup on the played shop: the pages of both tabs with the lock and the empty
// cards, the tabs and pages kept or reset, the resale offers, the equipment limits, and a
// piece taken out onto the edit cursor, placed, or cancelled back into its own entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "data/item_id.h"
#include "data/states.h"
#include "edit/edit_panel.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "src/edit/edit_panel_kit.h"

namespace {

using edit_test::EditPanelFixture;
using edit_test::itemPicture;
using edit_test::shown;
using edit_test::under;
using engine::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kStorageButton = 4;  // the bottom bar's
// The text on an unlocked slot with nothing in it; counting it gives the number of empty cards.
constexpr const char* kEmptySlot = "You can stock\nyour items";

// (id, count, source) of every entry, in order.
using Entry = std::tuple<int, int, int>;
// Flattens a list into tuples so a whole box can be compared at once, order included. A null list
// reads as an empty one.
std::vector<Entry> entries(const engine::Array<StorageItem>* list) {
    std::vector<Entry> out;
    if (list)
        for (const StorageItem* e : *list) out.emplace_back(e->itemId, e->count, e->source);
    return out;
}

// Works the popup through its two callbacks. storageCallback takes the popup's own buttons: 0
// closes, 2 turns to the next page, 4 is the event box, 100 is the lock, and an item id asks to
// resell it. storageButtonCallback takes an item id and moves that piece onto the edit cursor.
class StorageFixture : public EditPanelFixture {
  protected:
    // Starts the shop on the first call and reuses it afterwards, so the records count just that
    // once; later calls open the popup again. The tab is set before the button is tapped, because
    // the popup draws its cards from it.
    Game* open(const std::string& records = "", int tab = 0) {
        Game* g = game() ? game() : start(records);
        if (!g) return nullptr;
        g->storageTab = tab;
        tap(&Game::bottomButtonCallback, kStorageButton);
        return g;
    }

    void tap(void (Game::*callback)(engine::Node*), int tag) {
        engine::RefPtr<engine::Node> sender = engine::Node::create();
        sender->setTag(tag);
        (game()->*callback)(sender.get());
    }
    void storage(int tag) { tap(&Game::storageCallback, tag); }
    void takeOut(int itemId) { tap(&Game::storageButtonCallback, itemId); }

    // The helpers below search this layer alone, so the popup's frame, tabs and arrows do not
    // enter their counts.
    engine::Layer* cards() const { return game()->storageItemLayer; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const engine::Label* label : under<engine::Label>(cards()))
            out.push_back(label->string());
        return out;
    }
    // Counts whole texts, not parts of them: "x2" does not match "x20".
    long countText(const std::string& text) const {
        const std::vector<std::string> all = texts();
        return std::count(all.begin(), all.end(), text);
    }
    // A placeable piece appears here twice, since its picture and its resell button both carry the
    // item id.
    std::vector<int> buttonTags() const {
        std::vector<int> tags;
        for (const engine::MenuItem* item : under<engine::MenuItem>(cards()))
            tags.push_back(item->tag());
        return tags;
    }
    long pictures(const std::string& file) const {
        long n = 0;
        for (const engine::Sprite* s : under<engine::Sprite>(cards()))
            if (s->textureFile() == file) ++n;
        return n;
    }
    // The lock's slot, 0 to 3, from its x; -1 when the page has none.
    int lockSlot() const {
        // Undoes the card layout, where slot s is centred at 480 + (s - 1.5) * 217. A lock at
        // 588.5 gives (108.5 + 325.5) / 217 = 2, and the added half rounds to the nearest slot
        // before the cast cuts off the fraction.
        for (const engine::MenuItem* item : under<engine::MenuItem>(cards()))
            if (item->tag() == 100)
                return static_cast<int>((item->positionInPixels().x - 480 + 1.5f * 217) / 217 +
                                        0.5f);
        return -1;
    }
    bool left() const { return shown(game()->storageViewParts.leftArrow); }
    bool right() const { return shown(game()->storageViewParts.rightArrow); }
};

// --- Pages ---

struct StoredPageCase {
    const char* name;
    // Becomes storageEnable, the number of unlocked slots; the lock card comes right after them.
    int slots;
    const char* records;
    // Counted from 0 and reached by that many taps on the next arrow.
    int page;
    long emptyCards;
    int lockSlot;
    std::vector<int> buttons;  // picture and resell tags in the page's order, the lock's 100
    // The number of pages: one lit dot plus an unlit one for each other page.
    long dots;
    bool left;
    bool right;
};

class StoredPageTest : public StorageFixture,
                       public ::testing::WithParamInterface<StoredPageCase> {};

TEST_P(StoredPageTest, TheStoredTabShowsEntriesEmptyCardsAndTheLockUpToTheSlots) {
    const StoredPageCase& c = GetParam();
    Game* g = start(c.records);
    ASSERT_NE(g, nullptr);
    // Set between the start and the opening, because the cards, the lock and the page count all
    // follow from it when the popup is drawn.
    g->storageEnable = c.slots;
    open();
    for (int p = 0; p < c.page; ++p) storage(2);

    EXPECT_EQ(g->storagePage, c.page);
    EXPECT_EQ(countText(kEmptySlot), c.emptyCards);
    EXPECT_EQ(lockSlot(), c.lockSlot);
    // Entry counts are written like "x2", so a bare "1" belongs to the lock card and must come and
    // go with it.
    EXPECT_EQ(countText("1") > 0, c.lockSlot >= 0);
    std::vector<int> tags = buttonTags();
    // Sorted to match the expected lists, which are in rising order, so the order in which the
    // buttons were added to the layer does not matter.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, c.buttons);
    EXPECT_EQ(pictures("image/ui/popup/shop_paging_2.png"), 1);
    EXPECT_EQ(pictures("image/ui/popup/shop_paging_1.png"), c.dots - 1);
    EXPECT_EQ(left(), c.left);
    EXPECT_EQ(right(), c.right);
}

// Four cards fit on a page and the lock takes one. Ten slots make 11 cards on 3 pages, the last
// holding slots 8 and 9, the lock in slot 2 and a blank. Twelve slots fill three pages exactly,
// which pushes the lock alone onto a fourth.
INSTANTIATE_TEST_SUITE_P(
    Slots, StoredPageTest,
    ::testing::Values(
        StoredPageCase{"NewPlayerFirstPage", 10, "", 0, 4, -1, {}, 3, false, true},
        StoredPageCase{"NewPlayerSecondPage", 10, "", 1, 4, -1, {}, 3, true, true},
        StoredPageCase{"NewPlayerLockThirdAndFourthBlank", 10, "", 2, 2, 2, {100}, 3, true, false},
        StoredPageCase{"TwelveSlotsLastPageOnlyTheLock", 12, "", 3, 0, 0, {100}, 4, true, false},
        StoredPageCase{"EntriesAndTheirButtons",
                       10,
                       "storage=10000:2;storage=110000:1;",
                       0,
                       2,
                       -1,
                       {10000, 10000, 110000, 110000},
                       3,
                       false,
                       true},
        // Entries from the slot count on stay hidden behind the lock.
        StoredPageCase{"MoreEntriesThanSlots",
                       2,
                       "storage=10000:1;storage=20000:1;storage=110000:1;",
                       0,
                       0,
                       2,
                       {100, 10000, 10000, 20000, 20000},
                       1,
                       false,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageFixture, TheEventBoxPagesItsPresentsWithTheirBadges) {
    // A present's record is id:count:source. Source 1 gets the contest badge and source 2 the
    // event badge, so these four give two of each.
    Game* g = open("present=20000:1:1;present=20000:1:2;present=10000:1:1;present=110000:1:2;");
    ASSERT_NE(g, nullptr);
    storage(4);
    EXPECT_EQ(pictures("image/ui/etc/item_shop_box.png"), 4);
    EXPECT_EQ(pictures("image/ui/popup/item_event.png"), 2);
    EXPECT_EQ(pictures("image/ui/popup/item_contest.png"), 2);
    // Four presents fill one page exactly. The event box has no lock card that would need a second
    // one.
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());
    EXPECT_EQ(pictures("image/ui/popup/shop_paging_2.png"), 1);
    EXPECT_EQ(pictures("image/ui/popup/shop_paging_1.png"), 0);

    // The fifth present goes straight into the list, past the popup, so the tab is tapped again to
    // redraw. That also returns to page 0, from where one step forward shows the fifth alone.
    g->presentItems->append(engine::makeRef<StorageItem>(10000, 1, 2).get());
    storage(4);
    EXPECT_TRUE(right());
    storage(2);
    EXPECT_EQ(pictures("image/ui/etc/item_shop_box.png"), 1);
    EXPECT_EQ(pictures("image/ui/popup/shop_paging_1.png"), 1);
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());
}

TEST_F(StorageFixture, AnEmptyEventBoxSaysSoWithoutArrowsOrDots) {
    Game* g = open("", 1);
    ASSERT_NE(g, nullptr);
    EXPECT_THAT(texts(), ElementsAre("The event box is empty"));
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());
    EXPECT_THAT(buttonTags(), IsEmpty());
}

TEST_F(StorageFixture, TabsResetThePageReopeningKeepsTheTabAndTheAlertBlocksEveryButton) {
    Game* g = open("present=20000:1:1;");
    ASSERT_NE(g, nullptr);
    // Moves off page 0 first, so that the tab change has a page to reset.
    storage(2);
    EXPECT_EQ(g->storagePage, 1);
    storage(4);
    EXPECT_EQ(g->storageTab, 1);
    EXPECT_EQ(g->storagePage, 0);
    storage(0);
    EXPECT_FALSE(shown(g->storageView));
    EXPECT_FALSE(shown(g->popupCover));
    open("", 1);
    EXPECT_EQ(g->storageTab, 1);
    EXPECT_EQ(g->storagePage, 0);
    EXPECT_EQ(pictures("image/ui/popup/item_contest.png"), 1);

    // With the alert cover up, none of these taps may act: not the close button, the arrows, a
    // tab, the lock, a resell button or the card's picture. The present must still be in its box
    // afterwards.
    g->alertCover->setVisible(true);
    for (int tag : {0, 1, 2, 3, 100, 20000}) storage(tag);
    takeOut(20000);
    EXPECT_TRUE(shown(g->storageView));
    EXPECT_EQ(g->storageTab, 1);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_THAT(entries(g->presentItems.get()), ElementsAre(Entry{20000, 1, 1}));
}

TEST_F(StorageFixture, TheLockOffersOneMoreSlot) {
    Game* g = open();
    ASSERT_NE(g, nullptr);
    storage(100);
    EXPECT_TRUE(shown(g->alertCover));
    // The OK button carries the lock's own tag, which tells this question apart from a resale,
    // whose OK has tag 1.
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 100);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Storage");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "Would you like to purchase more storage?");
}

// --- Resale offers ---

struct ResaleCase {
    const char* name;
    int itemId;
    // 0 is coins and 1 is Topaz; the last case gives a kiosk currency 2.
    int currency;
    int price;
    int coins;
};

class ResaleOfferTest : public StorageFixture, public ::testing::WithParamInterface<ResaleCase> {};

TEST_P(ResaleOfferTest, TheResellButtonAsksWithTheResalePriceAndTheIdOnThePopup) {
    const ResaleCase& c = GetParam();
    Game* g = start("storage=" + std::to_string(c.itemId) + ":1;");
    ASSERT_NE(g, nullptr);
    std::string name;
    // Kiosks have their rows in a table of their own and other pieces in the item table, so the
    // kiosk lookup goes first and the item lookup serves the rest. The price is overwritten to
    // make the expected offer independent of the game's data.
    if (Vending* v = g->vendingForId(c.itemId)) {
        v->currency = c.currency;
        v->price = c.price;
        name = v->name;
    } else {
        Item* item = g->itemForId(c.itemId);
        ASSERT_NE(item, nullptr);
        item->currency = c.currency;
        item->price = c.price;
        name = item->name;
    }
    open();
    storage(c.itemId);
    EXPECT_TRUE(shown(g->confirmView));
    // The item id travels on the popup itself, because the OK button's tag is already used to say
    // that this is a resale.
    EXPECT_EQ(g->confirmView->tag(), c.itemId);
    EXPECT_EQ(g->confirmViewParts.confirmOkButton->tag(), 1);
    EXPECT_EQ(g->confirmViewParts.confirmTitleLabel->string(), "Re-sale");
    EXPECT_EQ(g->confirmViewParts.confirmMessageLabel->string(),
              "Do you want to sell " + name + " for " + std::to_string(c.coins) + "coins?");
    // Asking alone must not touch the entry; it stays until the player agrees.
    EXPECT_THAT(entries(g->storageItems.get()), ElementsAre(Entry{c.itemId, 1, 0}));
}

// A price in coins comes back as a tenth, rounded down: 500 gives 50 and 55 gives 5. Topaz pays
// 100 coins each, so 3 gives 300. Currency 2 is treated like coins here, 100 giving 10.
INSTANTIATE_TEST_SUITE_P(Prices, ResaleOfferTest,
                         ::testing::Values(ResaleCase{"Coins500", 10000, 0, 500, 50},
                                           ResaleCase{"Coins55", 20000, 0, 55, 5},
                                           ResaleCase{"Topaz3", 110000, 1, 3, 300},
                                           ResaleCase{"KioskOfCurrencyTwo", 50000, 2, 100, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A server gift may name what is never placed, or no row at all: its card shows only its
// count, a tap takes nothing, and only a priced row is offered for sale.
TEST_F(StorageFixture, AnEntryTheShopCannotPlaceShowsItsCountAndIsNeverTakenOut) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // 70002 is a wallpaper, which has a row but is not placed as an object; 19999 has no row at
    // all.
    for (int id : {70002, 19999})
        g->presentItems->append(engine::makeRef<StorageItem>(id, 2, 2).get());
    open("", 1);
    EXPECT_THAT(buttonTags(), ElementsAre(70002));  // the wallpaper's resell button only
    EXPECT_EQ(countText("x2"), 2);
    // Neither id may reach the cursor, and without a row there is no price to offer for 19999, so
    // all three taps must leave the popup and both entries as they were.
    takeOut(70002);
    takeOut(19999);
    storage(19999);
    EXPECT_FALSE(shown(g->confirmView));
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_THAT(entries(g->presentItems.get()),
                ElementsAre(Entry{70002, 2, 2}, Entry{19999, 2, 2}));
    storage(70002);
    EXPECT_TRUE(shown(g->confirmView));
    EXPECT_EQ(g->confirmView->tag(), 70002);
}

// --- The level limits ---

TEST_F(StorageFixture, AtTheMachineLimitStoredMachinesShowMaxAndStayIn) {
    // The played shop holds an oven and a coffee machine, level 1's limit, and two counters.
    Game* g = start("storage=30000:1;storage=60000:2;storage=40000:1;storage=10000:1;");
    ASSERT_NE(g, nullptr);
    open();
    EXPECT_EQ(g->cookingEquipmentCount, 2);
    EXPECT_EQ(g->counterCount, 2);
    // The oven, the coffee machine and the serving counter are each at their limit; the table in
    // the fourth card has none.
    EXPECT_EQ(countText("MAX"), 3);
    // A refused piece must not use up a serial number, so the value is compared after both
    // refusals.
    const int serial = g->totalSeq;
    takeOut(60000);
    EXPECT_TRUE(shown(g->alertView));
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Restricted Equipment");
    // The alert's cover blocks the storage buttons, so it is taken down by hand before the next
    // tap; otherwise that tap would be ignored and prove nothing.
    g->alertCover->setVisible(false);
    takeOut(40000);
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Serving Counter is Full!");
    EXPECT_EQ(g->totalSeq, serial);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_TRUE(shown(g->storageView));
    EXPECT_THAT(entries(g->storageItems.get()),
                ElementsAre(Entry{30000, 1, 0}, Entry{60000, 2, 0}, Entry{40000, 1, 0},
                            Entry{10000, 1, 0}));

    g->alertCover->setVisible(false);
    storage(0);
    // Ovens and coffee machines share one limit, so removing the oven makes room for either. Both
    // machine cards lose their mark, and the coffee machine can then be taken out.
    removeFromShop(*g, *edit_test::objectOn(g, Point(5, 0)));  // the oven
    open();
    EXPECT_EQ(countText("MAX"), 1);  // the counter's
    takeOut(60000);
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
    // One serial for the piece that really came out, none for the refusals before it.
    EXPECT_EQ(g->totalSeq, serial + 1);
}

// --- Taking out ---

TEST_F(StorageFixture, TakingOutLowersTheEntryOrRemovesItAndPutsTheObjectOnTheCursor) {
    Game* g = open("storage=10000:3;storage=20000:1;storage=110000:1;");
    ASSERT_NE(g, nullptr);
    // A new object is added at the end of the list, so the old count is also its index.
    const size_t objects = g->boxes->count();
    takeOut(10000);
    EXPECT_THAT(entries(g->storageItems.get()),
                ElementsAre(Entry{10000, 2, 0}, Entry{20000, 1, 0}, Entry{110000, 1, 0}));
    // The hidden popup's cards were redrawn too: the table went from 3 to 2.
    EXPECT_EQ(countText("x2"), 1);
    Box* table = g->editBox.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(g->boxes->count(), objects + 1);
    EXPECT_EQ(g->boxes->at(objects), table);
    EXPECT_EQ(table->kind, kBoxTable);
    EXPECT_EQ(table->cell, Point(5, 5));
    EXPECT_EQ(table->direction, 2);
    EXPECT_EQ(table->sprite->tag(), 10000);
    EXPECT_EQ(table->sprite->zOrder(), 499);
    EXPECT_FALSE(shown(table->foodSprite));
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
    EXPECT_FALSE(shown(g->storageView));
    EXPECT_FALSE(shown(g->popupCover));
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_TRUE(shown(g->editPanelParts.resellButton));
    EXPECT_TRUE(shown(g->editPanelParts.storeButton));
    EXPECT_TRUE(shown(g->editPanelParts.rotateButton));
    // The start cell is free, which the cursor shows with its "_1" picture; the plain picture
    // marks a place where the piece cannot stand.
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom_1.png");

    press(edit_test::kOk);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(edit_test::objectOn(g, Point(5, 5)), table);
    // Placing the table must also mark its cell as taken in the map, because the chair's test
    // below relies on that.
    EXPECT_EQ(g->objectMap[5 * Game::kGridSide + 5], 1);

    open();
    // This entry holds a single chair, so it disappears from the list instead of staying with a
    // count of 0.
    takeOut(20000);
    EXPECT_THAT(entries(g->storageItems.get()),
                ElementsAre(Entry{10000, 2, 0}, Entry{110000, 1, 0}));
    // The chair's back stands with it on the cell, hidden, over everything.
    Box* chair = g->editBox.get();
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->infoSprite->parent(), g->mapLayer);
    EXPECT_FALSE(shown(chair->infoSprite));
    EXPECT_EQ(chair->infoSprite->zOrder(), 499);
    // (5, 5) is taken by the table now.
    EXPECT_FALSE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom.png");
    // OK on a taken cell does nothing: the chair stays on the cursor, still waiting for a place.
    press(edit_test::kOk);
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
    EXPECT_EQ(g->editBox.get(), chair);
}

TEST_F(StorageFixture, APresentIsTakenFromTheEventBoxNotFromAStoredEntryOfItsId) {
    // The same id lies in both boxes, and twice among the presents. The open tab decides the box,
    // and the first matching entry there goes down from 2 to 1.
    Game* g = open("storage=20000:1;present=20000:2:1;present=20000:1:2;", 1);
    ASSERT_NE(g, nullptr);
    takeOut(20000);
    EXPECT_THAT(entries(g->storageItems.get()), ElementsAre(Entry{20000, 1, 0}));
    EXPECT_THAT(entries(g->presentItems.get()),
                ElementsAre(Entry{20000, 1, 1}, Entry{20000, 1, 2}));
}

TEST_F(StorageFixture, MachinesAndKiosksComeOutWithANewSerialAKioskRunning) {
    Game* g = start("storage=50000:1;storage=60000:1;");
    ASSERT_NE(g, nullptr);
    g->level = 6;  // three machines allowed
    const int serial = g->totalSeq;
    open();
    takeOut(50000);
    Box* kiosk = g->editBox.get();
    ASSERT_NE(kiosk, nullptr);
    const Vending* row = g->vendingForId(50000);
    EXPECT_EQ(kiosk->kind, kBoxKiosk);
    EXPECT_EQ(kiosk->state, kKioskRunning);
    // The kiosk starts a fresh run at once, from zero and with the duration of its own row.
    EXPECT_EQ(kiosk->elapsed, 0);
    EXPECT_EQ(kiosk->duration, row->duration);
    EXPECT_EQ(kiosk->name, row->name);
    EXPECT_EQ(kiosk->seq, serial + 1);
    // The signs of a finished run or a part-timer must stay hidden, since the kiosk has just begun
    // and nobody has applied.
    for (engine::Sprite* hidden : {kiosk->infoSprite, kiosk->readySprite, kiosk->applySprite,
                                   kiosk->partTimerFrame, kiosk->applyDoneSprite})
        EXPECT_FALSE(shown(hidden));
    press(edit_test::kCancel);
    EXPECT_EQ(g->totalSeq, serial + 1);  // used up even so

    open();
    takeOut(60000);
    Box* machine = g->editBox.get();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->kind, kBoxCoffeeMachine);
    // The index counts within the machine's own kind. The shared list holds the ovens first, so
    // coffee machine 0 is found at position ovenItemCount, which the key comparison below
    // confirms.
    EXPECT_EQ(machine->itemIndex, 0);
    EXPECT_EQ(machine->imageKey, g->itemForId(60000)->imageKey);
    EXPECT_EQ(machine->imageKey,
              g->machineItems->at(static_cast<size_t>(g->ovenItemCount))->imageKey);
    // The cancelled kiosk kept serial + 1, so the next piece gets serial + 2. A number given out
    // once is not reused.
    EXPECT_EQ(machine->seq, serial + 2);
    EXPECT_EQ(machine->state, 0);
    EXPECT_TRUE(shown(machine->infoSprite));
    EXPECT_TRUE(shown(machine->idleSprite));
    EXPECT_FALSE(shown(machine->steamSprite));
    EXPECT_FALSE(shown(machine->readySprite));
    EXPECT_FALSE(shown(machine->badSprite));
    EXPECT_EQ(itemPicture(g, machine->sprite),
              "item/coffeemachine/" + machine->imageKey + "_1.png");
}

// A wall decoration starts on slot 5 of the x wall and may hang there only while it is free.
TEST_F(StorageFixture, AWallDecorationTakesTheSlotTestAndHasNoRotate) {
    // Two of them, so that the second can be tried on the slot the first one took.
    Game* g = open("storage=90000:2;");
    ASSERT_NE(g, nullptr);
    takeOut(90000);
    Box* deco = g->editBox.get();
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->cell, Point(5, 0));
    EXPECT_FALSE(shown(g->editPanelParts.rotateButton));
    EXPECT_TRUE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom_1.png");
    press(edit_test::kOk);
    // Wall slots are recorded in a map of their own, not in the floor's objectMap. This mark is
    // what refuses the second decoration below.
    EXPECT_EQ(g->wallXDecoMap[5], 1);

    open();
    takeOut(90000);
    EXPECT_FALSE(g->isEditPlaceable);
    EXPECT_EQ(g->editCursor->textureFile(), "image/ui/etc/edit_bottom.png");
    press(edit_test::kOk);
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
}

// --- Cancelling ---

struct CancelCase {
    const char* name;
    int tab;
    // The box of the tab under test, with at least one 20000 in it. Cancelling must bring back
    // exactly this list.
    std::vector<Entry> before;
};

class CancelTest : public StorageFixture, public ::testing::WithParamInterface<CancelCase> {};

// Writes the entries as start records. A stored record has no source field, and such entries read
// back with source 0.
std::string recordsOf(const std::vector<Entry>& list, bool presents) {
    std::string text;
    for (const auto& [id, count, source] : list)
        text += presents ? "present=" + std::to_string(id) + ":" + std::to_string(count) + ":" +
                               std::to_string(source) + ";"
                         : "storage=" + std::to_string(id) + ":" + std::to_string(count) + ";";
    return text;
}

TEST_P(CancelTest, CancelGivesThePieceBackToTheEntryItCameFrom) {
    const CancelCase& c = GetParam();
    // Used for the event box cases, to show that a cancelled present does not end up among the
    // stored items.
    const std::vector<Entry> stored = {{10000, 1, 0}, {110000, 1, 0}};
    const std::vector<Entry> presents = c.tab == 0 ? std::vector<Entry>{} : c.before;
    const std::vector<Entry> storedBefore = c.tab == 0 ? c.before : stored;
    Game* g = open(recordsOf(storedBefore, false) + recordsOf(presents, true), c.tab);
    ASSERT_NE(g, nullptr);
    // With no free slot left, a cancel that treated the piece as a new stored item would be
    // refused. It must go back to its own entry instead.
    g->storageEnable = static_cast<int>(storedBefore.size());  // full: no room to grow
    const size_t objects = g->boxes->count();
    takeOut(20000);
    // Stops here if the piece did not come out, since a cancel would then leave the lists
    // unchanged and the test would pass for nothing.
    ASSERT_EQ(g->editMode, EditMode::placingFromStorage);
    press(edit_test::kCancel);

    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_EQ(g->editBox.get(), nullptr);
    // The object added for the cursor must leave the shop again, or it would stay behind as a
    // second copy of the piece.
    EXPECT_EQ(g->boxes->count(), objects);
    EXPECT_FALSE(shown(g->editPanel));
    // Order counts here: an entry that was removed has to return to its old index, not to the end
    // of the list.
    EXPECT_EQ(entries(g->storageItems.get()), storedBefore);
    EXPECT_EQ(entries(g->presentItems.get()), presents);
}

// In the last case the first 20000 has source 2 and is removed when taken. On cancel it must come
// back at index 1 with source 2, not be added to the other 20000 entry, whose source is 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, CancelTest,
    ::testing::Values(
        CancelCase{"StoredEntryKept", 0, {{10000, 1, 0}, {20000, 2, 0}, {110000, 1, 0}}},
        CancelCase{"StoredEntryRemovedAndPutBackInItsPlace",
                   0,
                   {{10000, 1, 0}, {20000, 1, 0}, {110000, 1, 0}}},
        CancelCase{"PresentKept", 1, {{20000, 3, 1}}},
        CancelCase{"PresentRemovedKeepsItsSourceAndPlace",
                   1,
                   {{10000, 1, 1}, {20000, 1, 2}, {20000, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused for a full storage, the piece stays on the panel rather than standing unmarked on
// its start cell; cancel still gives it back.
TEST_F(StorageFixture, AFullStorageKeepsAPresentOnThePanel) {
    Game* g = open("storage=10000:1;present=20000:1:1;", 1);
    ASSERT_NE(g, nullptr);
    // The only slot already holds the table. The chair has no stored entry to join, so storing it
    // would need a second slot.
    g->storageEnable = 1;
    takeOut(20000);
    Box* chair = g->editBox.get();
    press(edit_test::kStore);
    EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Storage");
    EXPECT_EQ(g->editBox.get(), chair);
    EXPECT_TRUE(shown(g->editPanel));
    EXPECT_EQ(g->editMode, EditMode::placingFromStorage);
    // Takes the refusal's cover down before cancel is pressed.
    g->alertCover->setVisible(false);
    press(edit_test::kCancel);
    EXPECT_THAT(entries(g->storageItems.get()), ElementsAre(Entry{10000, 1, 0}));
    EXPECT_THAT(entries(g->presentItems.get()), ElementsAre(Entry{20000, 1, 1}));
    // The cancelled chair must also be gone from its start cell, not just from the panel.
    EXPECT_EQ(edit_test::objectOn(g, Point(5, 5)), nullptr);
}

TEST_F(StorageFixture, StoringAPieceTakenOutPutsItIntoTheStoredItems) {
    Game* g = open("present=20000:1:1;", 1);
    ASSERT_NE(g, nullptr);
    takeOut(20000);
    press(edit_test::kStore);
    EXPECT_EQ(g->editMode, EditMode::off);
    EXPECT_THAT(entries(g->presentItems.get()), IsEmpty());
    // Once stored, the piece is an ordinary item: its source changes from 1 to 0, and its entry
    // has left the event box.
    EXPECT_THAT(entries(g->storageItems.get()), ElementsAre(Entry{20000, 1, 0}));
}

}  // namespace
