// The storage popup: the stored items and the event box, four cards to a page, with the lock
// that buys one more slot and a resell button on every card. Built once on the first opening,
// then only shown, hidden and redrawn.
#include <algorithm>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "edit/edit_panel.h"
#include "edit/storage.h"
#include "edit/trade_rows.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screens/paging.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

// Draws the storage popup and answers its buttons. The frame is built once, while the cards are
// thrown away and drawn again on each refresh. A StoragePage lives for a single call, so what must
// last is kept in Game: the open tab, the page, the labels and arrows, and the cards' layer. A tap
// on an arrow or tab only changes the tab or page and then calls refreshStorage, which brings the
// page into range and redraws. Taps on an item's picture go to Game::storageButtonCallback
// instead, which takes the piece out.
enum StorageButton : int {
    kClose = 0,
    kLeft = 1,
    kRight = 2,
    kStoredTab = 3,
    kPresentsTab = 4,
    kLock = 100,
};

// Cards on one page; slot s of a page shows entry page * kSlots + s, so page 1 starts at entry 4.
constexpr int kSlots = 4;
// The StorageItem::source value that gets the event badge in the event box; any other source gets
// the contest badge.
constexpr int kGiftFromServer = 2;

constexpr int kPopupZ = 250;
// The positions in this popup are measured in this 960 by 640 area, whose middle is (480, 320).
constexpr Size kPopupContent(960, 640);
constexpr float kArtScale = 2.0f;
constexpr float kSlotStep = 217;
// Centres the four slots on x = 480: they fall at 154.5, 371.5, 588.5 and 805.5.
constexpr float kFirstSlotX = 480 - 1.5f * kSlotStep;
constexpr float kCardY = 300;
constexpr float kDotY = 95;
constexpr float kDotStep = 20;

constexpr Color3B kWhite(255, 255, 255);
constexpr Color3B kFaded(168, 120, 120);
constexpr Color3B kDarkRed(108, 0, 0);

constexpr const char* kCard = "image/ui/etc/item_shop_box.png";
constexpr const char* kLockCover = "image/ui/etc/shop_lock_bg.png";
constexpr const char* kStoredTabPicture = "image/ui/etc/item_teb_box.png";
constexpr const char* kStoredTabOnPicture = "image/ui/etc/item_teb_box_on.png";
constexpr const char* kPresentsTabPicture = "image/ui/etc/item_teb_present.png";
constexpr const char* kPresentsTabOnPicture = "image/ui/etc/item_teb_present_on.png";

// A list that has not been made yet counts as empty, so the fill methods need no null check before
// their loops.
int entryCount(const engine::Array<StorageItem>* list) {
    return list ? static_cast<int>(list->count()) : 0;
}

float slotX(int slot) {
    return kFirstSlotX + kSlotStep * static_cast<float>(slot);
}

// The card's picture: the object as it stands facing the room; wall decorations have a
// small picture of their own.
std::string cardPicture(const Game& game, int itemId, int kind) {
    // The index counts from 0 but the wall decoration files count from 1, so index 0 reads
    // "1_walldeco_s.png".
    const int index = itemIndex(itemId);
    if (kind == kBoxWallDeco)
        return game.writeablePath + "/item/wall_deco/" + std::to_string(index + 1) +
               "_walldeco_s.png";
    // Kiosks have their rows in a table of their own, so only one of the two lookups is made. The
    // id must have a row, because the key is read unchecked; itemCard calls this only after
    // tradeRowForId has found one.
    const Vending* vending = kind == kBoxKiosk ? game.vendingForId(itemId) : nullptr;
    const Item* item = kind == kBoxKiosk ? nullptr : game.itemForId(itemId);
    const std::string& key = vending ? vending->imageKey : item->imageKey;
    return rotatedItemPicture(game.writeablePath, kind, key, 2);
}

// Made afresh for each build or refresh, so its two menu pointers are good only within the refresh
// that set them. Anything to be remembered between calls belongs in Game.
class StoragePage {
  public:
    explicit StoragePage(Game& game) : g_(game), kit_(game) {}

    // Lays out the parts that do not depend on the stored items and leaves the rest to the refresh
    // at its end. It does not look for an earlier popup, so the caller must call it only when
    // there is none.
    void build() {
        engine::Sprite* root = kit_.popupRoot("image/ui/etc/1x1.png", kit_.screenCentre(), kPopupZ);
        root->setContentSize(kPopupContent);
        root->setVisible(true);
        g_.storageView = root;

        const PopupBackground background = popupBackground(g_, "image/ui/etc/item_box_bg");
        kit_.sprite(root, background.picture, Point(480, 320))->setScale(background.scale);
        const std::string banner = languagePicture(g_.language, "item_banner.png");
        kit_.sprite(root, banner, Point(300, 560));
        const TextStyle money{20, kWhite, Size(100, 20), TextAlignment::Left};
        StorageViewParts& parts = g_.storageViewParts;
        // The two numbers are placeholders; the refresh at the end of build replaces them with the
        // player's coin and cash.
        parts.storageCoinLabel = kit_.label(root, "10000000", money, Point(640, 565));
        parts.storageCashLabel = kit_.label(root, "200", money, Point(800, 565));
        kit_.sprite(root, "image/ui/etc/item_box_shadow.png", Point(480, 185));
        // These pictures serve this one build, so they need not stay cached. The cards' pictures
        // are left alone because every redraw asks for them again.
        NodeKit::dropFromCache(banner);
        NodeKit::dropFromCache("image/ui/etc/item_box_shadow.png");

        // The frame's buttons share one callback and are told apart by their tag alone.
        auto button = [this](const char* normal, const char* pressed, int tag, Point at) {
            return kit_.button({normal, pressed, &Game::storageCallback, tag}, at);
        };
        auto* close = button("image/ui/popup/item_shop_bt_close.png",
                             "image/ui/popup/item_shop_bt_close_on.png", kClose, Point(895, 575));
        parts.leftArrow = button("image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png",
                                 kLeft, Point(40, kCardY));
        parts.rightArrow = button("image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png",
                                  kRight, Point(920, kCardY));
        // Both tabs start with the lit picture as the normal one; setTabPictures gives each its
        // proper pair in the first refresh.
        parts.storedTab =
            button(kStoredTabOnPicture, kStoredTabPicture, kStoredTab, Point(200, 480));
        parts.presentsTab =
            button(kPresentsTabOnPicture, kPresentsTabPicture, kPresentsTab, Point(330, 480));
        kit_.menu(root, 2,
                  {close, parts.leftArrow, parts.rightArrow, parts.storedTab, parts.presentsTab});

        // The cards get a layer of their own so that a refresh can clear them without touching the
        // frame, its labels or its arrows.
        engine::RefPtr<engine::Layer> cards = engine::Layer::create();
        root->addChild(cards.get(), 3);
        g_.storageItemLayer = cards.get();
        // Must come last: refreshStorage does nothing until storageView is set, and refresh draws
        // no cards until storageItemLayer is.
        g_.refreshStorage();
    }

    // Brings the whole popup in line with Game: money, tab pictures, equipment counts, then the
    // cards of the open tab. It keeps no record of what changed, so it can follow any change to
    // the lists.
    void refresh() {
        StorageViewParts& parts = g_.storageViewParts;
        setText(parts.storageCoinLabel, g_.numberFormat(g_.coin));
        setText(parts.storageCashLabel, g_.numberFormat(g_.cash));
        // Any tab value other than kStoredList is shown as the event box, the same choice
        // storageListOf makes.
        const bool stored = g_.storageTab == kStoredList;
        setTabPictures(parts.storedTab, stored, kStoredTabPicture, kStoredTabOnPicture);
        setTabPictures(parts.presentsTab, !stored, kPresentsTabPicture, kPresentsTabOnPicture);

        engine::Layer* layer = g_.storageItemLayer;
        if (!layer) return;
        // This also removes the menus of the previous refresh, so both must be made again before a
        // card can add a button to them.
        layer->removeAllChildren();
        pictures_ = kit_.menu(layer, 1);
        resells_ = kit_.menu(layer, 2);
        // The counts must be stored before the cards are drawn, since itemCard asks reachedLimit,
        // which reads them from Game. A later tap on a picture is judged by the same counts.
        const PlacedEquipment placed = countPlacedEquipment(g_);
        g_.cookingEquipmentCount = placed.machines;
        g_.counterCount = placed.counters;
        if (stored) {
            fillStored();
        } else {
            fillPresents();
        }
    }

  private:
    static void setText(engine::Label* label, const std::string& text) {
        if (label) label->setString(text);
    }

    // The open tab shows its plain picture and presses to its lit one; the other the reverse.
    static void setTabPictures(engine::MenuItemImage* tab, bool open, const char* plain,
                               const char* lit) {
        if (!tab) return;
        tab->setNormalImage(engine::Sprite::create(open ? plain : lit).get());
        tab->setSelectedImage(engine::Sprite::create(open ? lit : plain).get());
    }

    // The page shown within the pages there are.
    int clampedPage(int pages) {
        // Writes the page back, so a step past the end does not pile up: with 3 pages, page 3
        // becomes 2. No pages at all is treated as one, giving page 0.
        g_.storagePage = std::clamp(g_.storagePage, 0, std::max(pages - 1, 0));
        return g_.storagePage;
    }

    // Shows the owned slots in order, filled or empty, and the lock right after the last of them.
    void fillStored() {
        const engine::Array<StorageItem>* list = g_.storageItems.get();
        const int entries = entryCount(list);
        // Dividing the slot count itself, not the count less one, leaves room for the lock. With 6
        // slots, 6 / 4 = 1 and the lock is third on page 1; with 8 full slots, 8 / 4 = 2 and page
        // 2 holds the lock alone.
        const int lastPage = std::max(g_.storageEnable, entries) / kSlots;
        const int page = clampedPage(lastPage + 1);
        for (int s = 0; s < kSlots; ++s) {
            const int i = page * kSlots + s;
            const float x = slotX(s);
            if (i >= g_.storageEnable) {
                lockSlot(x);
                // Only one lock is offered at a time, so the positions after it stay bare.
                break;
            }
            card(x);
            // A slot the player owns but has not filled still gets a card, with a hint in place of
            // an item.
            if (i < entries) {
                itemCard(*list->at(static_cast<size_t>(i)), x);
            } else {
                kit_.label(g_.storageItemLayer, g_.translate("You can stock\nyour items"),
                           {22, kFaded}, Point(x, kCardY));
            }
        }
        dots(lastPage + 1, page);
        arrows(page, lastPage);
    }

    // Unlike the stored items, the event box has no slot limit: there are no empty cards and no
    // lock, just as many cards as entries.
    void fillPresents() {
        const engine::Array<StorageItem>* list = g_.presentItems.get();
        const int entries = entryCount(list);
        if (entries == 0) {
            // With nothing to show the page goes back to 0, the arrows are told there is a single
            // page, and no dots are drawn.
            g_.storagePage = 0;
            kit_.label(g_.storageItemLayer, g_.translate("The event box is empty"), {30, kFaded},
                       Point(480, kCardY));
            arrows(0, 0);
            return;
        }
        // Rounds up, so 4 entries take 1 page and 5 take 2. Entries are at least 1 here, so there
        // is always a page.
        const int pages = (entries + kSlots - 1) / kSlots;
        const int page = clampedPage(pages);
        for (int s = 0; s < kSlots; ++s) {
            const int i = page * kSlots + s;
            if (i >= entries) break;
            const float x = slotX(s);
            card(x);
            const StorageItem& present = *list->at(static_cast<size_t>(i));
            itemCard(present, x);
            kit_.sprite(g_.storageItemLayer,
                        present.source == kGiftFromServer ? "image/ui/popup/item_event.png"
                                                          : "image/ui/popup/item_contest.png",
                        Point(x - 70, kCardY + 95));
        }
        dots(pages, page);
        arrows(page, pages - 1);
    }

    engine::Sprite* card(float x) {
        engine::Sprite* card = kit_.sprite(g_.storageItemLayer, kCard, Point(x, kCardY));
        card->setScale(kArtScale);
        return card;
    }

    // The lock sits in the pictures' menu but answers to storageCallback with the tag kLock, so a
    // tap asks about buying a slot and never reaches the take-out.
    void lockSlot(float x) {
        card(x);
        kit_.sprite(g_.storageItemLayer, kLockCover, Point(x, kCardY))->setScale(kArtScale);
        kit_.button(
            pictures_,
            {"image/ui/etc/lock.png", "image/ui/etc/lock.png", &Game::storageCallback, kLock},
            Point(x, kCardY));
        kit_.label(g_.storageItemLayer, "1", {20, kWhite}, Point(x, kCardY - 50));
    }

    // An entry of a kind that is never placed, or whose row the catalogue lacks, shows only
    // its count; a tap could not take it out. It is offered for sale where a row prices it.
    void itemCard(const StorageItem& entry, float x) {
        const int id = entry.itemId;
        // A negative id gets no kind and is not split into a category, so its card has no picture
        // to tap.
        const int kind = id < 0 ? -1 : boxKindOfCategory(itemCategory(id));
        const std::optional<TradeRow> row = tradeRowForId(g_, id);
        engine::Layer* layer = g_.storageItemLayer;
        if (kind >= 0 && row) {
            kit_.label(layer, row->name, {20, kWhite, Size(180, 50)}, Point(x, kCardY + 110));
            const std::string picture = cardPicture(g_, id, kind);
            // The tag carries only the item id; storageButtonCallback finds the entry again in the
            // open tab's list.
            kit_.button(pictures_, {picture, "", &Game::storageButtonCallback, id},
                        Point(x, kCardY));
            // The cover is only drawn over the picture. The button beneath stays, and a tap on it
            // brings the alert that names the limit.
            if (reachedLimit(g_, kind)) {
                kit_.sprite(layer, kLockCover, Point(x, kCardY))->setScale(kArtScale);
                kit_.sprite(layer, "image/ui/popup/menu_unlock.png", Point(x, kCardY));
                kit_.label(layer, "MAX", {20, kWhite, Size(80, 20)}, Point(x, kCardY));
            }
        }
        engine::Sprite* badge =
            kit_.sprite(layer, "image/ui/popup/deco_op.png", Point(x + 65, kCardY + 95));
        // The count is a child of the badge, placed at the middle of the badge's own size, so it
        // stays centred whatever the picture's size.
        kit_.label(
            badge, "x" + std::to_string(entry.count),
            {20, kDarkRed, Size(50, 20), TextAlignment::Right},
            Point(badge->contentSizeInPixels().width / 2, badge->contentSizeInPixels().height / 2));
        // Selling needs only a price row, so a piece of a kind that can't be placed may still have
        // this button.
        if (row) {
            kit_.button(resells_,
                        {languagePicture(g_.language, "item_shop_bt_re.png"),
                         languagePicture(g_.language, "item_shop_bt_re_on.png"),
                         &Game::storageCallback, id},
                        Point(x, kCardY - 115));
        }
    }

    void dots(int pages, int page) {
        // Centres the row of dots on x = 480: 3 pages give 460, 480 and 500, and 2 pages give 470
        // and 490.
        const float left = 480 - kDotStep * static_cast<float>(pages - 1) / 2;
        for (int p = 0; p < pages; ++p)
            kit_.sprite(
                g_.storageItemLayer,
                p == page ? "image/ui/popup/shop_paging_2.png" : "image/ui/popup/shop_paging_1.png",
                Point(left + kDotStep * static_cast<float>(p), kDotY));
    }

    // The arrows belong to the frame and survive the redraw, so each fill must end by setting them
    // for its own page count.
    void arrows(int page, int lastPage) {
        const StorageViewParts& parts = g_.storageViewParts;
        showPageArrows(parts.leftArrow, parts.rightArrow, page, lastPage);
    }

    Game& g_;
    NodeKit kit_;
    // Both menus are children of the cards' layer and null until refresh makes them; the card
    // methods may be called only after that.
    engine::Menu* pictures_ = nullptr;
    engine::Menu* resells_ = nullptr;
};

void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The resell button's question; the settlement sells a piece from the open tab's list.
void offerStoredResale(Game& game, int itemId) {
    // An item without a row has no name or price to ask about, so no question is opened.
    const std::optional<TradeRow> row = tradeRowForId(game, itemId);
    if (!row) return;
    game.openConfirm(game.translate("Re-sale"),
                     game.translateFormat("Do you want to sell %s for %icoins?",
                                          {row->name, storedResaleValue(game, itemId)}),
                     kConfirmResell);
    // The item id travels to the settlement as the popup's tag, because the confirm code says only
    // that this is a resale. It is set after openConfirm so that nothing done there replaces it.
    game.confirmView->setTag(itemId);
}

}  // namespace

void Game::initStorageView() {
    StoragePage(*this).build();
}

// May be called before the popup was ever opened, when it does nothing. A popup that is built but
// hidden is still redrawn.
void Game::refreshStorage() {
    if (!storageView) return;
    StoragePage(*this).refresh();
}

void Game::storageCallback(engine::Node* sender) {
    // While an alert is up the buttons under it must not answer, so the tap is dropped before the
    // click sound.
    if (alertCover && alertCover->isVisible()) return;
    playClickSound(*this);
    // A call without a sender closes the popup.
    const int tag = sender ? sender->tag() : kClose;
    switch (tag) {
        case kClose:
            showNode(popupCover, false);
            showNode(storageView, false);
            setIsAdmobView(false);
            return;
        case kLeft:
            storagePage = std::max(storagePage - 1, 0);
            break;
        case kRight:
            // The upper end is not checked here, because the number of pages depends on the open
            // list; the refresh below clamps it.
            ++storagePage;
            break;
        case kStoredTab:
        case kPresentsTab:
            storageTab = tag == kStoredTab ? kStoredList : kPresentList;
            // The two lists differ in length, so a page of one means nothing in the other.
            storagePage = 0;
            break;
        // Only asks. Nothing has changed yet, so there is no redraw, and the slot is settled under
        // kConfirmStorageSlot.
        case kLock:
            openConfirm(translate("Storage"), translate("Would you like to purchase more storage?"),
                        kConfirmStorageSlot);
            return;
        default:
            // Any other tag is the item id of a resell button. A new button code must therefore
            // differ from every id a card can carry.
            offerStoredResale(*this, tag);
            return;
    }
    refreshStorage();
}
