// The premium store: four tabs of six products, three to a page. A product's press only asks
// through the confirm popup, whose OK settles it; in a friend's shop a Topaz package becomes
// a gift for that friend instead.
#include "edit/premium_store.h"

#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "cafe/hook_calls.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;

// Close, arrows and tabs use tags 0 to 6, and storeCallback reads tags from 10 upwards as product
// codes. A new button's tag therefore has to stay below 10 and clear of the tabs.
constexpr int kClose = 0;
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kFirstTab = 3;  // the Topaz tab's; the coins, hearts and coupons tabs follow

constexpr float kWidth = 885;
constexpr float kHeight = 601;
// Six products at three slots to a page make pages 0 and 1. The figure has to change with the
// product count or the slot count.
constexpr int kLastPage = 1;

// The Topaz tab's titles and prices; the store info "skt" selects the won prices.
constexpr const char* kTopazTitles[kStoreProductCount] = {"Golden chest",       "Topaz chest",
                                                          "Pockefull of Topaz", "Topaz pocket",
                                                          "Topaz bowl",         "Topaz package"};
// Titles, dollar prices and won prices are parallel arrays: entry k describes the same package in
// each, so reordering one means reordering the others, together with kTopazPackages.
constexpr const char* kDollarPrices[kStoreProductCount] = {"$99.99", "$49.99", "$29.99",
                                                           "$9.99",  "$4.99",  "$1.99"};
constexpr const char* kWonPrices[kStoreProductCount] = {"100,000", "50,000", "30,000",
                                                        "10,000",  "5,000",  "2,000"};
constexpr const char* kWonStore = "skt";

// One row per tab after the Topaz tab, hence the minus one in storeGoods. An entry holds the
// title, the amount received and the price in Topaz: the first gives 5000 coins for 10. The titles
// are also the keys passed to translate, so a changed spelling is a different key.
constexpr StoreGoods kGoods[kStoreTabCount - 1][kStoreProductCount] = {
    {{"Coin package", 5000, 10},
     {"Coin bowl", 15750, 30},
     {"Coin pocket", 27500, 50},
     {"Pocketfull of coin", 57500, 100},
     {"Coin chest", 90000, 150},
     {"Coin in a shiny box", 195000, 300}},
    {{"Heart package", 22, 10},
     {"Heart bowl", 48, 20},
     {"Heart pocket", 104, 40},
     {"Pocketfull of heart", 168, 60},
     {"Heart chest", 320, 100},
     {"Heart in a shiny box", 680, 200}},
    {{"Theif alert ticket X1", 1, 1},
     {"Theif alert ticket X6", 6, 5},
     {"Theif alert ticket X12", 12, 10},
     {"Theif alert ticket X24", 24, 20},
     {"Theif alert ticket X65", 65, 50},
     {"Theif alert ticket X140", 140, 100}},
};

// Per tab: the key of its product pictures, its price backdrop and its tab pictures.
struct TabLook {
    // fillSlot adds the product's number counted from 1: the coin tab's first product shows
    // store_coin_1.png.
    const char* pictureKey;
    const char* priceBack;
    const char* tab;  // "image/ui/popup/store_tab_<tab>%s.png"
};
// Indexed by the tab constants, Topaz first, so the order must match theirs.
constexpr TabLook kTabs[kStoreTabCount] = {
    {"cash", "store_price_cash", "cash"},
    {"coin", "item_-_cash_big", "coin"},
    {"heart", "item_-_cash_big", "heart"},
    {"coupon", "item_-_cash_big", "coupon"},
};

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kTitleColour(0, 46, 78);
const engine::Color3B kPriceColour(0, 41, 60);

// The slots' places in the popup, slot 0 on the left.
constexpr float kFirstSlotX = 182;
// Puts the three slots at x 182, 442 and 702, about the middle of the 885 wide popup.
constexpr float kSlotStep = 260;
constexpr float kTabsY = 470;
constexpr float kFirstTabX = 150;
constexpr float kTabStep = 140;
constexpr float kBonusTilt = -13;

constexpr const char* kEventBack = "image/ui/popup/event_cash.jpg";
constexpr const char* kBonusBadge = "image/ui/popup/topaz_bonus.png";
constexpr const char* kPanel = "image/ui/popup/store_bg.png";
constexpr const char* kPlaceholderPriceBack = "image/ui/popup/item_-_cash_big.png";

// This helper and the three setters below accept a null node and do nothing, so a refresh can run
// over a slot that lacks one of its parts.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

std::string popupPicture(const std::string& name) {
    return "image/ui/popup/" + name + ".png";
}

void setPicture(engine::Sprite* sprite, const std::string& picture) {
    // Swaps the texture on the existing sprite, which keeps its place and order in the popup.
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// A button showing one picture pressed or not; dropOut lets the cache go of it once the
// button holds it.
void setButtonPicture(engine::MenuItemImage* button, const std::string& picture, bool dropOut) {
    if (!button) return;
    // Each state gets a sprite of its own, since one node cannot serve as both images. The cache
    // is told to let go after both are made, so the second can still use the picture the first one
    // loaded.
    button->setNormalImage(engine::Sprite::create(picture).get());
    button->setSelectedImage(engine::Sprite::create(picture).get());
    if (dropOut) NodeKit::dropFromCache(picture);
}

// The width class of the amount's backdrop.
int amountClass(int amount) {
    // Tested from the largest down, so the first match wins: 195000 gives 7, 5000 gives 5, 22
    // gives 3 and 1 gives 1. The result is part of the file name, such as store_num_5.png.
    if (amount >= 10000) return 7;
    if (amount >= 1000) return 5;
    if (amount >= 10) return 3;
    return 1;
}

// What follows the price in the Korean question; other languages take nothing.
const char* priceParticle(const Game& game) {
    if (game.language != "ko") return "";
    // The won prices are bare numbers, so the particle brings the currency word with it; the
    // dollar prices already carry their sign and need only the subject marker.
    return sellsInWon() ? "원이" : "가";
}

// Makes the store's nodes once and leaves the pointers to them in Game, where fillSlot and
// showTabs find them. The builder itself is a temporary and holds nothing needed afterwards.
class StoreBuilder {
  public:
    explicit StoreBuilder(Game& game) : g_(game), kit_(game) {}

    void build() {
        engine::Sprite* root =
            kit_.popupRoot("image/ui/etc/1x1.png", kit_.screenCentre(), depth::kCafePopup);
        root->setContentSize(engine::Size(kWidth, kHeight));
        g_.storeView = root;
        const Point middle(kWidth / 2, kHeight / 2);

        const PopupBackground background = popupBackground(g_, "image/ui/popup/popup_big_bg");
        kit_.sprite(root, background.picture, middle)->setScale(background.scale);
        kit_.label(root, g_.translate("Store"), {32, kWhite}, Point(kWidth / 2, kHeight - 45), 1);
        kit_.sprite(root, kPanel, Point(kWidth / 2, 260), 1);
        NodeKit::dropFromCache(kPanel);

        // Kept aside because the buttons are made along with their slots, while the menu that
        // takes them comes at the end.
        engine::MenuItemImage* products[Game::kStoreSlots] = {};
        for (int s = 0; s < Game::kStoreSlots; ++s) products[s] = slot(root, s);

        auto button = [this](const std::string& normal, const std::string& pressed, int tag,
                             Point at) {
            return kit_.button({normal, pressed, &Game::storeCallback, tag}, at);
        };
        engine::MenuItemImage** tabs = g_.storeTabButtons;
        // Tags run from 3 to 6, the offset storeCallback subtracts again. The pictures drawn here
        // match the Topaz tab and first page that initStoreView has just set.
        for (int tab = kStoreTopazTab; tab < kStoreTabCount; ++tab) {
            const std::string stem = std::string("store_tab_") + kTabs[tab].tab;
            // The Topaz tab is the one open at first.
            tabs[tab] = button(popupPicture(tab == kStoreTopazTab ? stem : stem + "_off"),
                               tab == kStoreTopazTab ? "" : popupPicture(stem), kFirstTab + tab,
                               Point(kFirstTabX + kTabStep * static_cast<float>(tab), kTabsY));
        }
        engine::MenuItemImage* close =
            button("image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png", kClose,
                   Point(kWidth - 50, kHeight - 50));
        g_.storePageArrows[0] = button("image/ui/popup/bt_left.png",
                                       "image/ui/popup/bt_left_on.png", kLeft, Point(40, 260));
        g_.storePageArrows[1] =
            button("image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png", kRight,
                   Point(kWidth - 40, 260));
        // The buttons made above are handed over together here. A button added to the store must
        // be put in this list too, or it belongs to no menu and cannot be pressed.
        kit_.menu(root, 3,
                  {products[0], products[1], products[2], tabs[kStoreTicketTab], close,
                   g_.storePageArrows[0], g_.storePageArrows[1], tabs[kStoreTopazTab],
                   tabs[kStoreCoinTab], tabs[kStoreHeartTab]});
    }

  private:
    // One product slot's nodes, placeholders until the first refresh; its button goes into
    // the menu made last.
    engine::MenuItemImage* slot(engine::Sprite* root, int s) {
        const float x = kFirstSlotX + kSlotStep * static_cast<float>(s);
        g_.storeEventBacks[s] = kit_.sprite(root, kEventBack, Point(x, 270), 2);
        engine::MenuItemImage* product =
            kit_.button({"image/ui/popup/store_cash_1.png", "image/ui/popup/store_cash_1.png",
                         &Game::storeCallback, storeProductCode(kStoreTopazTab, s)},
                        Point(x, 280));
        g_.storeProductButtons[s] = product;

        engine::Sprite* badge = kit_.sprite(root, kBonusBadge, Point(x + 75, 350), 4);
        g_.storeBonusBadges[s] = badge;
        // The bonus label is a child of the badge, so it is centred by the badge's own size and
        // disappears when the badge is hidden.
        const engine::Size badgeSize = badge->contentSizeInPixels();
        engine::Label* bonus =
            kit_.label(badge, "+0", {20, kWhite}, Point(badgeSize.width / 2, badgeSize.height / 2));
        bonus->setRotation(kBonusTilt);
        g_.storeBonusLabels[s] = bonus;

        g_.storeAmountImages[s] =
            kit_.sprite(root, "image/ui/popup/store_num_1.png", Point(x, 190), 4);
        engine::Label* amount = kit_.label(
            root, "x 0", {20, kWhite, {}, engine::TextAlignment::Left}, Point(x - 45, 190), 5);
        // Anchored on the left, so the "x" stays in place whatever the length of the amount.
        amount->setAnchorPoint(Point(0, 0.5f));
        g_.storeAmountLabels[s] = amount;
        g_.storeTitleLabels[s] = kit_.label(root, "", {22, kTitleColour}, Point(x, 380), 4);

        g_.storePriceBacks[s] = kit_.sprite(root, kPlaceholderPriceBack, Point(x, 130), 4);
        engine::Label* price = kit_.label(
            root, "0", {22, kPriceColour, {}, engine::TextAlignment::Right}, Point(x + 60, 130), 5);
        // Anchored on the right: a longer price grows to the left and keeps its last digit at the
        // same spot.
        price->setAnchorPoint(Point(1, 0.5f));
        g_.storePriceLabels[s] = price;
        return product;
    }

    Game& g_;
    NodeKit kit_;
};

void showTabs(Game& game) {
    engine::MenuItemImage** tabs = game.storeTabButtons;
    if (game.isFriendCafe) {
        // A visitor only sends Topaz.
        setButtonPicture(tabs[kStoreTopazTab], popupPicture("store_tab_cash"), false);
        // The remaining tabs get their friend pictures and are disabled, so no press can change
        // the tab during a visit. The pictures stay in the cache here, unlike those of the
        // player's own shop.
        for (int tab = kStoreCoinTab; tab < kStoreTabCount; ++tab) {
            setButtonPicture(tabs[tab],
                             popupPicture(std::string("store_tab_") + kTabs[tab].tab + "_friend"),
                             false);
            if (tabs[tab]) tabs[tab]->setEnabled(false);
        }
        return;
    }
    for (int tab = 0; tab < kStoreTabCount; ++tab) {
        // Only the open tab goes without the suffix.
        const char* suffix = tab == game.storeTab ? "" : "_off";
        setButtonPicture(tabs[tab],
                         popupPicture(std::string("store_tab_") + kTabs[tab].tab + suffix), true);
        // Undoes the disabling left by a visit to a friend's shop, since the same buttons serve
        // both.
        if (tabs[tab]) tabs[tab]->setEnabled(true);
    }
}

// Fills one slot from storeTab and storePage. It indexes the tables without checks, so
// refreshStore must have brought both into range first.
void fillSlot(Game& game, int s) {
    const int tab = game.storeTab;
    // The product's number within its tab: page 1, slot 2 gives 1 * 3 + 2 = 5, the last of the
    // six.
    const int k = game.storePage * Game::kStoreSlots + s;
    const TabLook& look = kTabs[tab];

    const std::string priceBack = popupPicture(look.priceBack);
    setPicture(game.storePriceBacks[s], priceBack);
    NodeKit::dropFromCache(priceBack);
    show(game.storePriceBacks[s], true);

    if (engine::MenuItemImage* button = game.storeProductButtons[s]) {
        const std::string picture = "image/ui/popup/store_" + std::string(look.pictureKey) + "_" +
                                    std::to_string(k + 1) + ".png";
        button->setNormalImage(engine::Sprite::create(picture).get());
        button->setSelectedImage(engine::Sprite::create(picture).get());
        // The slot's button is reused for different products, so its tag must follow the picture;
        // otherwise a press would ask about the product shown before.
        button->setTag(storeProductCode(tab, k));
        button->setVisible(true);
    }

    // Null here means the Topaz tab, because tab and number are already in range. The lines below
    // use that to choose between the goods table and the package tables.
    const StoreGoods* goods = storeGoods(tab, k);
    const int amount = goods ? goods->amount : kTopazPackages[k];
    setText(game.storeTitleLabels[s], game.translate(goods ? goods->titleKey : kTopazTitles[k]));
    setPicture(game.storeAmountImages[s],
               "image/ui/popup/store_num_" + std::to_string(amountClass(amount)) + ".png");
    setText(game.storeAmountLabels[s], "x " + game.numberFormat(amount));
    // Goods have a number to format, while a package's price is finished text with its own
    // separators.
    setText(game.storePriceLabels[s],
            goods ? game.numberFormat(goods->topazPrice) : std::string(topazPackagePrice(k)));

    if (goods) {
        // Visibility is set in both branches, as the slot may have shown the other kind of product
        // before.
        show(game.storeAmountLabels[s], true);
        show(game.storeAmountImages[s], true);
        show(game.storeEventBacks[s], false);
        show(game.storeBonusBadges[s], false);
        return;
    }
    // A package shows its amount in the title alone, and what Java grants above it as a bonus.
    show(game.storeAmountImages[s], false);
    show(game.storeAmountLabels[s], false);
    // If paymentTopaz holds 330 for a package of 300, the badge reads +30. Equal figures hide both
    // the badge and the event backdrop.
    const int bonus = game.paymentTopaz[k] - kTopazPackages[k];
    show(game.storeEventBacks[s], bonus != 0);
    show(game.storeBonusBadges[s], bonus != 0);
    if (bonus != 0) setText(game.storeBonusLabels[s], "+" + game.numberFormat(bonus));
}

// Names the amount in paymentTopaz, bonus included, and not the package's base amount. The product
// code goes along with the question so that the answer can be tied to this package.
void askTopazPackage(Game& game, int k) {
    game.openConfirm(
        game.translate("Buy topaz"),
        game.translateFormat("Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.",
                             {game.paymentTopaz[k], topazPackagePrice(k), priceParticle(game)}),
        storeProductCode(kStoreTopazTab, k));
}

// The question of a product paid in Topaz, by its tab.
void askGoods(Game& game, int tab, int code) {
    // Indexed by tab. The Topaz row is blank because packages are asked about in askTopazPackage,
    // which has to state an amount and a price.
    static constexpr const char* kQuestions[kStoreTabCount][2] = {
        {"", ""},
        {"Buy coins", "Do you want to buy more coins?"},
        {"Heart recharge", "Do you want to buy more hearts?"},
        {"Buy coupon", "Do you want to buy more coupons?"},
    };
    game.openConfirm(game.translate(kQuestions[tab][0]), game.translate(kQuestions[tab][1]), code);
}

}  // namespace

bool sellsInWon() {
    // Asked afresh on each call, so prices and the Korean particle follow the same answer without
    // a stored flag.
    return getStoreInfo() == kWonStore;
}

const char* topazPackagePrice(int k) {
    // An index outside the six gives an empty text instead of reading past the array.
    if (k < 0 || k >= kStoreProductCount) return "";
    return sellsInWon() ? kWonPrices[k] : kDollarPrices[k];
}

const StoreGoods* storeGoods(int tab, int k) {
    // Topaz packages are not bought with Topaz, so that tab has no entry and returns null like an
    // index out of range.
    if (tab <= kStoreTopazTab || tab >= kStoreTabCount || k < 0 || k >= kStoreProductCount)
        return nullptr;
    return &kGoods[tab - 1][k];
}

void openStore(Game& game, int tab) {
    show(game.popupCover, true);
    if (!game.storeView) game.initStoreView();
    // Must come after initStoreView, which resets the tab to Topaz; set earlier, the requested tab
    // would be lost on the first opening. The page is not reset here, so a later opening keeps the
    // last one.
    game.storeTab = tab;
    game.refreshStore();
    show(game.storeView, true);
}

// Resets the tab and page, then builds without looking for an existing view; openStore makes that
// check before calling.
void Game::initStoreView() {
    storeTab = kStoreTopazTab;
    storePage = 0;
    StoreBuilder(*this).build();
}

void Game::refreshStore() {
    if (!storeView || !storeProductButtons[0]) return;
    // The arrows step the page without a range check and rely on this. Each end is clamped before
    // its result is used to fill the slots: -1 becomes 0 and 2 becomes 1.
    if (storePage < 0) storePage = 0;
    show(storePageArrows[0], storePage != 0);
    if (storePage > kLastPage) storePage = kLastPage;
    show(storePageArrows[1], storePage != kLastPage);
    // Has to come before showTabs and fillSlot, which use the tab as an index. An unknown tab
    // falls back to Topaz.
    if (storeTab < 0 || storeTab >= kStoreTabCount) storeTab = kStoreTopazTab;
    showTabs(*this);
    for (int s = 0; s < kStoreSlots; ++s) fillSlot(*this, s);
}

void Game::storeCallback(engine::Node* sender) {
    // Inert under a question or an alert, and while Java sells a package.
    if (isPaying || isPresentPaying) return;
    if (alertCover && alertCover->isVisible()) return;
    playClickSound(*this);
    // A null sender gives -1, which matches none of the branches below.
    const int tag = sender ? sender->tag() : -1;
    // Splits a product code into its tens, one above the tab, and its units, the product: 24 is
    // tab 1, product 4. For smaller tags the two values mean nothing and are not used.
    const int tab = tag / 10 - 1;
    const int k = tag % 10;
    if (tag == kClose) {
        show(popupCover, false);
        show(storeView, false);
    } else if (tag == kLeft || tag == kRight) {
        storePage += tag == kLeft ? -1 : 1;
        refreshStore();
    } else if (tag >= kFirstTab && tag < kFirstTab + kStoreTabCount) {
        storeTab = tag - kFirstTab;
        // Starts the new tab on its first page, since the page number belonged to the tab just
        // left.
        storePage = 0;
        // Codes naming no product are ignored: 17 has product 7 and 50 has tab 4, both out of
        // range.
        refreshStore();
    } else if (tag >= 10 && tab < kStoreTabCount && k < kStoreProductCount) {
        if (tab != kStoreTopazTab) {
            askGoods(*this, tab, tag);
        } else if (isFriendCafe) {
            // Takes the whole code rather than the product number, and no confirm question is
            // opened from here during a visit.
            hooks::refreshSocialPopupView(*this, tag);
        } else {
            askTopazPackage(*this, k);
        }
    }
}
