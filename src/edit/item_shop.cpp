// The item shop: eleven tabs of goods, four cards to a page, each card with its picture
// button, its name and its price and effects, or the reason it cannot be bought now.
#include "edit/item_shop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "data/item.h"
#include "data/item_id.h"
#include "data/level.h"
#include "data/vending.h"
#include "edit/storage.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;

constexpr float kWidth = 960;
constexpr float kHeight = 640;
// The tags share one number space, because shopCallback tells its buttons apart by tag alone. Tabs
// take their index plus one, so the eleven tabs use 1 to 11, between the close button's 0 and the
// arrows' 20 and 21.
constexpr int kCloseTag = 0;
constexpr int kLeftArrowTag = 20;
constexpr int kRightArrowTag = 21;

// Tab constants are zero-based positions in kTabs, so they must move together with that table's
// order. The tag of a tab's button is one higher: the kiosk tab is 3 here and its button carries
// 4.
constexpr int kKioskTab = 3;
constexpr int kTableTab = 4;
constexpr int kDoorTab = 9;
constexpr int kWallDecoTab = 8;
// At these steps, and at the kiosk step below, refreshShop ignores shop order and draws the first
// rows of the walk.
constexpr int kTableLessonSteps[] = {30, 33};
constexpr int kKioskLessonStep = 39;

// The card each lesson has the player tap, by the step the shop opens at: the new player's
// level is below these items' own, and the purchase skips the limits too.
struct LessonCard {
    int step;
    int itemId;
};
constexpr LessonCard kLessonCards[] = {{30, 10001}, {33, 20001}, {39, 50000}};

// Both halves must match: item 20001 is exempt at step 33 but goes through the ordinary checks at
// step 30. Other cards drawn during a lesson keep their locks.
bool isLessonCard(int step, int itemId) {
    return std::any_of(std::begin(kLessonCards), std::end(kLessonCards),
                       [&](const LessonCard& c) { return c.step == step && c.itemId == itemId; });
}

// A tab's two names: image completes the tab button's picture path, while folder is the directory
// under the writeable path's item folder from which cardPicture loads the goods.
struct TabLook {
    const char* image;
    const char* folder;
};

// Indexed by tab number. The cases in shopTabWalk and itemListOfTab, atLimit and recountForTab
// rely on the same order, so a tab cannot be moved here alone.
constexpr TabLook kTabs[kShopTabCount] = {
    {"cooking", "coffeemachine"}, {"oven", "oven"},
    {"display", "counter"},       {"vending", "vending"},
    {"table_set", "table"},       {"floor", "floor"},
    {"floor_deco", "floor_deco"}, {"wallpaper", "wallpaper"},
    {"wall_deco", "wall_deco"},   {"door", "door"},
    {"extend", "extend"},
};

const engine::Color3B kCardText(133, 87, 47);
const engine::Color3B kWhite(255, 255, 255);

constexpr const char* kLockCover = "image/ui/etc/shop_lock_bg.png";
constexpr const char* kLockIcon = "image/ui/popup/menu_unlock.png";
constexpr const char* kCoinIcon = "image/ui/etc/money_coin.png";
constexpr const char* kCashIcon = "image/ui/etc/money_cash.png";
// Indexed directly by effect kind, so the order must follow the kinds from kEffectDecoration to
// kEffectQuantity; effectBlock checks that range before it reads.
constexpr const char* kEffectIcons[] = {
    "image/ui/etc/item_+_deco_s.png",
    "image/ui/etc/item_+_lv_s.png",
    "image/ui/etc/item_+_food_s.png",
};
// Indexed by the badge number minus one, in the order from kBadgeHot to kBadgeSale;
// CardBuilder::build checks the range first.
constexpr const char* kBadgeIcons[] = {
    "image/ui/popup/icon_hot.png",
    "image/ui/popup/icon_limited.png",
    "image/ui/popup/icon_new.png",
    "image/ui/popup/icon_sale.png",
};

// The card layout inside the popup, each card centred on its slot.
constexpr float kFirstSlotX = 195;
// Four slots land at x 195, 385, 575 and 765, which is symmetric about 480, the middle of the 960
// wide popup. Changing the step or the page size means moving the first slot too.
constexpr float kSlotStep = 190;
constexpr float kCardY = 300;
constexpr float kDotY = 95;
constexpr float kDotStep = 24;
constexpr float kPictureScale = 2;

// Copies the strings as well, so a row does not depend on the item staying alive. The kiosk fields
// keep their defaults, and isKiosk false sends the card down the item paths.
ShopRow fromItem(const Item& item) {
    ShopRow row;
    row.id = item.id;
    row.shopOrder = item.shopOrder;
    row.name = item.name;
    row.imageKey = item.imageKey;
    row.currency = item.currency;
    row.level = item.level;
    row.price = item.price;
    row.effectKind = item.effectKind;
    row.effectValue = item.effectValue;
    row.quantityUp = item.quantityUp;
    row.badge = item.badge;
    return row;
}

// quantityUp keeps its 0, since a kiosk's card never draws that line. Setting isKiosk is what
// selects the kiosk picture path, the pay and cycle texts and the currency rule of isUnsoldKiosk.
ShopRow fromVending(const Vending& vending) {
    ShopRow row;
    row.id = vending.id;
    row.shopOrder = vending.shopOrder;
    row.name = vending.name;
    row.imageKey = vending.imageKey;
    row.currency = vending.currency;
    row.level = vending.level;
    row.price = vending.price;
    row.effectKind = vending.effectKind;
    row.effectValue = vending.effectValue;
    row.badge = vending.badge;
    row.isKiosk = true;
    row.coin = vending.coin;
    row.exp = vending.exp;
    row.duration = vending.duration;
    return row;
}

// Appends the half-open range from..to, cut at the end of the list: asking for 3..4 of a three-row
// list adds nothing. A null list and null entries are skipped, so callers need no checks of their
// own.
void appendItems(std::vector<ShopRow>& walk, const engine::Array<Item>* list, size_t from = 0,
                 size_t to = SIZE_MAX) {
    if (!list) return;
    for (size_t i = from; i < std::min(to, list->count()); ++i) {
        if (const Item* item = list->at(i)) walk.push_back(fromItem(*item));
    }
}

// Covers the tabs that show one list from start to end. The machine, oven, kiosk and table tabs
// get null here because shopTabWalk puts their rows together itself. The list stays the game's.
const engine::Array<Item>* itemListOfTab(const Game& game, int tab) {
    switch (tab) {
        case 2:
            return game.counterItems.get();
        case 5:
            return game.floorItems.get();
        case 6:
            return game.floorDecoItems.get();
        case 7:
            return game.wallItems.get();
        case kWallDecoTab:
            return game.wallDecoItems.get();
        case kDoorTab:
            return game.doorItems.get();
        case Game::kShopExpansionTab:
            return game.extendItems.get();
        default:
            return nullptr;
    }
}

// A kiosk row of currency 2 is not sold.
bool isUnsoldKiosk(const ShopRow& row) {
    // The kiosk flag is part of the test: an ordinary item row of currency 2 is not held back by
    // it.
    return row.isKiosk && row.currency == 2;
}

bool isTableLesson(int step) {
    return std::find(std::begin(kTableLessonSteps), std::end(kTableLessonSteps), step) !=
           std::end(kTableLessonSteps);
}

// The picture folder of a row: the tab's, but an oven on the machine tab and a chair on the
// table tab take their own.
std::string folderOf(int tab, const ShopRow& row) {
    // The category is worked out from the id. The oven rule applies on whichever tab is shown, the
    // chair rule on the table tab alone.
    const int category = itemCategory(row.id);
    if (category == kCategoryOven) return "oven";
    if (tab == kTableTab && category == kCategoryChair) return "chair";
    return kTabs[tab].folder;
}

// The suffix depends on tab and category together. With key "a", a door on the door tab gives
// item/door/a_shop.png, a wall decoration on its tab a_s.png and an expansion on its tab plain
// a.png; a row matching none of these falls through to a_1.png. Kiosks return first, before their
// id is read as an item category.
std::string cardPicture(const Game& game, int tab, const ShopRow& row) {
    const std::string& base = game.writeablePath;
    if (row.isKiosk) return base + "/item/vending/" + row.imageKey + "_1.png";
    const std::string stem = base + "/item/" + folderOf(tab, row) + "/" + row.imageKey;
    const int category = itemCategory(row.id);
    if (tab == Game::kShopExpansionTab && category == kCategoryExpansion) return stem + ".png";
    if (tab == kDoorTab && category == kCategoryDoor) return stem + "_shop.png";
    if (tab == kWallDecoTab && category == kCategoryWallDeco) return stem + "_s.png";
    return stem + "_1.png";
}

// Draws the cards of one refresh into shopItemLayer. It keeps a plain pointer to a menu that lives
// in that layer, and the next refresh clears the layer, so a builder must not be kept beyond the
// refresh that made it.
class CardBuilder {
  public:
    CardBuilder(Game& game, NodeKit& kit, engine::Menu* menu, int tab)
        : g_(game), kit_(kit), menu_(menu), tab_(tab), level_(playerLevelRow(game)) {}

    // Draws the parts common to every card, then picks exactly one state. The order of the tests
    // decides which reason shows: the lesson's exemption beats the level, the level beats the
    // expansion step, and that beats the limit.
    void build(const ShopRow& row, int slot) {
        // Slot 2 gives x = 195 + 190 * 2 = 575. The other parts are placed relative to this
        // centre.
        const Point c(kFirstSlotX + kSlotStep * static_cast<float>(slot), kCardY);
        engine::Node* layer = g_.shopItemLayer;
        kit_.sprite(layer, "image/ui/etc/item_shop_box.png", c)->setScale(kPictureScale);
        // The range test also guards the icon array; a badge outside it simply draws nothing.
        if (row.badge >= kBadgeHot && row.badge <= kBadgeSale) {
            const Point at(c.x - 60, c.y + 110);
            kit_.sprite(layer, "image/ui/popup/item_event_box.jpg", at, 1);
            kit_.sprite(layer, kBadgeIcons[row.badge - 1], at, 2);
        }
        kit_.label(layer, row.name, {18, kWhite}, Point(c.x, c.y + 110), 2);
        // The row's id travels as the button's tag, which is how the press callback can know which
        // goods were chosen. The pointer is kept so that the locked states below can disable the
        // button.
        engine::MenuItemImage* picture =
            kit_.button(menu_, {cardPicture(g_, tab_, row), "", &Game::shopButtonCallback, row.id},
                        Point(c.x, c.y + 30));

        // Tested first so that the lesson's card is drawn for sale and stays tappable even when
        // the player's level is too low.
        if (isLessonCard(g_.tutorialStep, row.id)) {
            forSale(row, c);
        } else if (g_.level < row.level) {
            // The lock and its level text sit at order 3, above the cover at 2; with equal orders
            // the cover could hide them.
            picture->setEnabled(false);
            kit_.sprite(layer, kLockIcon, Point(c.x, c.y - 60), 3);
            kit_.label(layer, "Lv." + g_.numberFormat(row.level), {20, kWhite},
                       Point(c.x, c.y - 90), 3);
            kit_.sprite(layer, kLockCover, c, 2)->setScale(kPictureScale);
        } else if (tab_ == Game::kShopExpansionTab && row.effectValue > g_.mapSizeX + 1) {
            // Land grows one size at a time. With mapSizeX at 10, the row of value 11 is for sale
            // and the row of value 12 is locked until 11 has been reached.
            picture->setEnabled(false);
            kit_.sprite(layer, kLockCover, c, 2)->setScale(kPictureScale);
            kit_.label(layer, g_.translate("Expand\nstep by step"), {18, kWhite},
                       Point(c.x, c.y - 70), 3);
        } else if (atLimit()) {
            // Still tappable: the purchase explains the limit.
            kit_.sprite(layer, kLockCover, c, 2)->setScale(kPictureScale);
            kit_.sprite(layer, kLockIcon, Point(c.x, c.y - 60), 3);
            kit_.label(layer, "MAX", {20, kWhite}, Point(c.x, c.y - 90), 3);
        } else {
            forSale(row, c);
        }
    }

  private:
    void forSale(const ShopRow& row, Point c) {
        priceBlock(row, c);
        if (row.isKiosk) {
            kioskEffects(row, c);
        } else {
            itemEffects(row, c);
        }
    }

    // Reads the counts that recountForTab refreshed just before the cards are built. Reaching the
    // limit already counts as full: with a machineLimit of 6, six placed machines show MAX. Tabs 0
    // and 1 share one count, so ovens and other machines use up the same allowance. Without a
    // level row there is no limit.
    bool atLimit() const {
        if (!level_) return false;
        if (tab_ == 0 || tab_ == 1) return g_.cookingEquipmentCount >= level_->machineLimit;
        if (tab_ == 2) return g_.counterCount >= level_->counterLimit;
        return false;
    }

    void priceBlock(const ShopRow& row, Point c) {
        engine::Node* layer = g_.shopItemLayer;
        const Point at(c.x, c.y - 50);
        kit_.sprite(layer, "image/ui/popup/cost_op.png", at, 1);
        // Currency 0 shows the coin; every other value shows the cash icon.
        engine::Texture* icon =
            engine::TextureCache::shared().addImage(row.currency == 0 ? kCoinIcon : kCashIcon);
        engine::RefPtr<engine::Sprite> coin = engine::Sprite::createWithTexture(icon);
        coin->setPositionInPixels(Point(at.x - 50, at.y));
        layer->addChild(coin.get(), 2);
        kit_.label(layer, g_.numberFormat(row.price), {18, kCardText}, Point(at.x + 10, at.y), 2);
    }

    // Kinds without a small icon of their own show the frame and the value alone.
    void effectBlock(int kind, int value, Point at) {
        engine::Node* layer = g_.shopItemLayer;
        kit_.sprite(layer, "image/ui/popup/deco_op.png", at, 1);
        // The test keeps the array index in range as well as choosing whether an icon is drawn.
        if (kind >= kEffectDecoration && kind <= kEffectQuantity)
            kit_.sprite(layer, kEffectIcons[kind], Point(at.x - 50, at.y), 2);
        kit_.label(layer, g_.numberFormat(value), {16, kCardText}, Point(at.x + 10, at.y), 2);
    }

    void itemEffects(const ShopRow& row, Point c) {
        effectBlock(row.effectKind, row.effectValue, Point(c.x, c.y - 85));
        // An item without a quantity bonus ends here, with no third strip on its card.
        if (row.quantityUp <= 0) return;
        engine::Node* layer = g_.shopItemLayer;
        const Point at(c.x, c.y - 120);
        kit_.sprite(layer, "image/ui/popup/cook_op.png", at, 1);
        const std::string text =
            g_.numberFormat(row.quantityUp) + "%" + g_.translate("Quantity increase");
        // The translated text is drawn at size 18 in Korean and at 11 in every other language, on
        // a strip of the same picture.
        kit_.label(layer, text, {g_.language == "ko" ? 18.0f : 11.0f, kCardText}, at, 2);
    }

    // Below the effect, one strip carries the coins on the left and the experience on the right;
    // the cycle's length stands under it without a backdrop.
    void kioskEffects(const ShopRow& row, Point c) {
        effectBlock(row.effectKind, row.effectValue, Point(c.x, c.y - 85));
        engine::Node* layer = g_.shopItemLayer;
        const Point pay(c.x, c.y - 120);
        kit_.sprite(layer, "image/ui/popup/vend_op.png", pay, 1);
        kit_.label(layer, g_.numberFormat(row.coin), {14, kCardText}, Point(pay.x - 25, pay.y), 2);
        kit_.label(layer, g_.numberFormat(row.exp), {14, kCardText}, Point(pay.x + 45, pay.y), 2);
        kit_.label(layer, kioskCycleText(g_, row.duration), {14, kCardText}, Point(c.x, c.y - 145),
                   2);
    }

    Game& g_;
    NodeKit& kit_;
    engine::Menu* menu_;
    int tab_;
    // Looked up once when the builder is made; null when the player's level has no row, which
    // atLimit has to allow for.
    const Level* level_;
};

// A machine tab recounts the placed machines and the counter tab the placed counters.
void recountForTab(Game& game, int tab) {
    // The other tabs have no limit to check, so they skip the count. The tab is expected to be
    // clamped already, as refreshShop does.
    if (tab > 2) return;
    // One walk counts both kinds, but only the figure the shown tab needs is stored; the other
    // keeps its earlier value.
    const PlacedEquipment placed = countPlacedEquipment(game);
    if (tab == 2) {
        game.counterCount = placed.counters;
    } else {
        game.cookingEquipmentCount = placed.machines;
    }
}

void drawDots(Game& game, NodeKit& kit, int pages) {
    // Centres the row of dots: three pages start at 480 - 24 = 456 and give 456, 480 and 504, and
    // a single page gives one dot at 480.
    const float first = kWidth / 2 - kDotStep * static_cast<float>(pages - 1) / 2;
    for (int p = 0; p < pages; ++p) {
        kit.sprite(game.shopItemLayer,
                   p == game.shopPage ? "image/ui/popup/shop_paging_2.png"
                                      : "image/ui/popup/shop_paging_1.png",
                   Point(first + kDotStep * static_cast<float>(p), kDotY));
    }
}

}  // namespace

std::vector<ShopRow> shopTabWalk(const Game& game, int tab) {
    std::vector<ShopRow> walk;
    const engine::Array<Item>* machines = game.machineItems.get();
    // machineItems holds its ovens first. With 5 ovens among 12 rows, tab 1 takes rows 0 to 4 and
    // tab 0 rows 5 to 11. A negative count is raised to 0 before the cast, which would otherwise
    // turn it into a huge number.
    const auto ovens = static_cast<size_t>(std::max(game.ovenItemCount, 0));
    switch (tab) {
        case 0:
            appendItems(walk, machines, ovens);
            break;
        case 1:
            appendItems(walk, machines, 0, ovens);
            break;
        case kKioskTab:
            if (game.vendings) {
                for (const Vending* v : *game.vendings) {
                    if (v) walk.push_back(fromVending(*v));
                }
            }
            break;
        case kTableTab: {
            // Tables and chairs share one numbering; a longer list's rest follows alone.
            const size_t tables = game.tableItems ? game.tableItems->count() : 0;
            const size_t chairs = game.chairItems ? game.chairItems->count() : 0;
            // Takes one row of each list per turn. Three tables and two chairs give table, chair,
            // table, chair, table, since appendItems adds nothing past the end of the shorter
            // list.
            for (size_t i = 0; i < std::max(tables, chairs); ++i) {
                appendItems(walk, game.tableItems.get(), i, i + 1);
                appendItems(walk, game.chairItems.get(), i, i + 1);
            }
            break;
        }
        default:
            // A tab number outside the table gives an empty walk.
            if (tab >= 0 && tab < kShopTabCount) appendItems(walk, itemListOfTab(game, tab));
            break;
    }
    return walk;
}

const Level* playerLevelRow(const Game& game) {
    // Levels count from 1 and the list from 0, so level 1 reads index 0. The test for less than 1
    // comes before the cast to an unsigned type.
    if (!game.levels || game.level < 1 || static_cast<size_t>(game.level) > game.levels->count())
        return nullptr;
    return game.levels->at(static_cast<size_t>(game.level - 1));
}

bool isListed(const ShopRow& row) {
    // A row left at the default order of 0 stays in the walk but off the pages, so the walk's
    // length says nothing about how many cards a tab shows.
    return row.shopOrder >= 1 && !isUnsoldKiosk(row);
}

int shopLastPage(const std::vector<ShopRow>& walk) {
    int highest = 0;
    for (const ShopRow& row : walk) {
        if (isListed(row)) highest = std::max(highest, row.shopOrder);
    }
    // Depends on the highest order and not on the number of rows, because the order fixes the
    // slot. Highest order 8 gives page 1 and 9 gives page 2, even if some orders between are
    // missing.
    return highest > 0 ? (highest - 1) / kShopPageSize : 0;
}

std::string kioskCycleText(Game& game, int d) {
    const std::string s = game.translate("sec");
    const std::string m = game.translate("min");
    const std::string h = game.translate("hr");
    auto part = [](int n, const std::string& unit) { return std::to_string(n) + unit; };
    // 0 gives "0sec". Between a minute and an hour, 90 gives "1min 30sec".
    if (d < 60) return part(d % 60, s);
    if (d < 3600) {
        if (d % 60 == 0) return part(d / 60, m);
        return part(d / 60, m) + " " + part(d % 60, s);
    }
    // Whole hours are tested before whole minutes because they pass both tests: 7200 must end as
    // "2hr", not "2hr 0min". Once seconds remain, the minutes are written even at zero, so 3605
    // gives "1hr 0min 5sec".
    if (d % 3600 == 0) return part(d / 3600, h);
    if (d % 60 == 0) return part(d / 3600, h) + " " + part(d / 60 % 60, m);
    return part(d / 3600, h) + " " + part(d / 60 % 60, m) + " " + part(d % 60, s);
}

// Builds the fixed frame once: background, close button, arrows, tabs, banner and money bar. The
// cards are left to refreshShop, which also shows and places the view. A second call does nothing.
void Game::initShopView() {
    if (shopView) return;
    NodeKit kit(*this);
    engine::Sprite* root =
        kit.popupRoot("image/ui/etc/1x1.png", kit.screenCentre(), depth::kPopupCover);
    root->setContentSize(engine::Size(kWidth, kHeight));
    shopView = root;
    const Point middle(kWidth / 2, kHeight / 2);

    const PopupBackground background = popupBackground(*this, "image/ui/etc/item_box_bg");
    kit.sprite(root, background.picture, middle)->setScale(background.scale);

    engine::Menu* menu = kit.menu(root, 2);
    kit.button(menu,
               {"image/ui/etc/item_shop_bt_close.png", "image/ui/etc/item_shop_bt_close_on.png",
                &Game::shopCallback, kCloseTag},
               Point(kWidth - 60, kHeight - 60));
    shopPageArrows[0] = kit.button(menu,
                                   {"image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png",
                                    &Game::shopCallback, kLeftArrowTag},
                                   Point(40, kCardY));
    shopPageArrows[1] = kit.button(menu,
                                   {"image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png",
                                    &Game::shopCallback, kRightArrowTag},
                                   Point(kWidth - 40, kCardY));
    // Sized before the loop writes by index; refreshShop later walks this vector to set which tab
    // is held down.
    shopTabButtons.assign(kShopTabCount, nullptr);
    for (int t = 0; t < kShopTabCount; ++t) {
        const std::string stem = std::string("image/ui/etc/item_tab_") + kTabs[t].image;
        // The tag is the index plus one because 0 closes the shop. The buttons run from x 90 to
        // 870 in steps of 78.
        shopTabButtons[t] = kit.button(
            menu, {stem + ".png", stem + "_on.png", &Game::shopCallback, t + 1, stem + "_on.png"},
            Point(90 + 78 * static_cast<float>(t), kHeight - 130));
    }
    shopTabButtons[0]->setEnabled(false);

    const std::string banner = languagePicture(language, "item_banner.png");
    kit.sprite(root, banner, Point(kWidth / 2, kHeight - 60));
    const bool small = isSmallScreen(screenWidth);
    const std::string bar =
        small ? "image/ui/etc/item_shop_bar_320.png" : "image/ui/etc/item_shop_bar.png";
    engine::Sprite* barSprite = kit.sprite(root, bar, Point(kWidth / 2, 40));
    if (small) barSprite->setScale(kPictureScale);
    // Dropped only after the sprites using these pictures have been made, so that nothing has to
    // load them a second time.
    NodeKit::dropFromCache(banner);
    NodeKit::dropFromCache(bar);

    const TextStyle money{20, kWhite, {}, engine::TextAlignment::Left};
    shopViewParts.shopCoinLabel = kit.label(root, numberFormat(coin), money, Point(330, 40), 1);
    shopViewParts.shopCashLabel = kit.label(root, numberFormat(cash), money, Point(600, 40), 1);
    // Anchored at the left edge, so a longer amount grows to the right and does not run back over
    // the bar.
    shopViewParts.shopCoinLabel->setAnchorPoint(Point(0, 0.5f));
    shopViewParts.shopCashLabel->setAnchorPoint(Point(0, 0.5f));

    // An empty sprite that holds whatever refreshShop draws anew. Clearing it leaves the frame,
    // tabs and arrows alone, so anything meant to survive a page turn belongs on the root instead.
    engine::RefPtr<engine::Sprite> layer = engine::Sprite::create();
    root->addChild(layer.get(), 3);
    shopItemLayer = layer.get();
}

void openShopOnTab(Game& game, int tab) {
    if (game.popupCover) game.popupCover->setVisible(true);
    if (!game.shopView) game.initShopView();
    // Stored before the refresh, which reads and clamps it. The page is left as it was, unlike on
    // a tab press, which goes back to the first.
    game.shopTab = tab;
    game.refreshShop();
    if (game.shopView) game.shopView->setVisible(true);
}

// Redraws the tab and page held in shopTab and shopPage. Callers set those two without range
// checks and rely on the clamping here. It also makes the view visible, so calling it on a closed
// shop opens it.
void Game::refreshShop() {
    if (!shopView) return;
    const int tab = std::clamp(shopTab, 0, kShopTabCount - 1);
    shopTab = tab;
    // Whoever picked the tab (a tab press, the tutorial, the counter question), only the shown
    // one is held down.
    for (size_t t = 0; t < shopTabButtons.size(); ++t)
        if (shopTabButtons[t]) shopTabButtons[t]->setEnabled(static_cast<int>(t) != tab);
    if (!shopItemLayer) return;
    shopItemLayer->removeAllChildren(true);
    const std::vector<ShopRow> walk = shopTabWalk(*this, tab);
    const bool anyListed = std::any_of(walk.begin(), walk.end(), isListed);
    const int lastPage = shopLastPage(walk);
    // Has to wait for the last page: a page 5 kept from a longer tab becomes 2 when this tab ends
    // at 2.
    shopPage = std::clamp(shopPage, 0, lastPage);
    // Must run before any card is built, because CardBuilder::atLimit compares the stored counts.
    recountForTab(*this, tab);

    NodeKit kit(*this);
    // The menu is a child of the cleared layer, so every refresh needs a new one for its picture
    // buttons.
    engine::Menu* menu = kit.menu(shopItemLayer, 1);
    CardBuilder cards(*this, kit, menu, tab);
    if (isTableLesson(tutorialStep) || tutorialStep == kKioskLessonStep) {
        // The lessons show the first rows whatever their order; an unsold kiosk leaves a gap.
        for (size_t i = 0; i < std::min<size_t>(walk.size(), kShopPageSize); ++i) {
            if (isUnsoldKiosk(walk[i])) continue;
            cards.build(walk[i], static_cast<int>(i));
        }
    } else {
        // Orders start at 1, so page 1 covers orders 5 to 8, and order 7 goes to slot 2. A missing
        // order leaves its slot empty, and rows sharing an order share a slot.
        const int first = shopPage * kShopPageSize + 1;
        for (const ShopRow& row : walk) {
            if (!isListed(row) || row.shopOrder < first || row.shopOrder >= first + kShopPageSize)
                continue;
            cards.build(row, row.shopOrder - first);
        }
    }

    // A tab with nothing listed has last page 0 and would otherwise show a single dot; both arrows
    // are hidden there as well.
    if (anyListed) drawDots(*this, kit, lastPage + 1);
    shopPageArrows[0]->setVisible(shopPage > 0);
    shopPageArrows[1]->setVisible(shopPage < lastPage);

    shopView->setPosition(
        Point(static_cast<float>(winWidth) / 2, static_cast<float>(winHeight) / 2));
    shopView->setVisible(true);
    setCoinAndCash();
    setIsAdmobView(true);
}

void Game::shopCallback(engine::Node* sender) {
    // During the tutorial the close button, the arrows and the tabs are all inert. The goods'
    // buttons have a callback of their own and are not stopped here.
    if (tutorialStep > 0 || !sender || !shopView) return;
    playClickSound(*this);
    const int tag = sender->tag();
    if (tag == kCloseTag) {
        // Closing only hides the view. The nodes, the tab and the page stay for the next opening.
        if (popupCover) popupCover->setVisible(false);
        shopView->setVisible(false);
        setIsAdmobView(false);
    } else if (tag == kLeftArrowTag || tag == kRightArrowTag) {
        // May step outside the pages; refreshShop brings the number back into range.
        shopPage += tag == kLeftArrowTag ? -1 : 1;
        refreshShop();
    } else if (tag >= 1 && tag <= kShopTabCount) {
        shopTab = tag - 1;
        shopPage = 0;
        refreshShop();
    }
}
