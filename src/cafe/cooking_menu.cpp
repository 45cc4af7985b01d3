// The recipe book's cards for the category and page shown, and its buttons: the tabs, the
// pages, cooking the recipe on the machine the menu was opened from, and the promotion test.
// The book is in cook mode while only the machine's own tab shows, in browse mode while both
// do.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/machines.h"
#include "cafe/payments.h"
#include "data/item_id.h"
#include "data/item_pictures.h"
#include "data/states.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

// The category numbers do several jobs: they are compared with Food::kind, index the counts in
// refreshMenu, and multiply kItemIdUnit when a food id is built. They cannot be renumbered on
// their own.
constexpr int kDrinks = 0;
constexpr int kCakes = 1;
constexpr int kCategories = 2;
constexpr int kMenuCardView = 1;
constexpr int kTopMastery = 3;
constexpr int kMasteryBonusPercent = 3;
// The dimmed sprite marks a machine whose order is waiting. chefCallback restores full opacity
// when the chef arrives and starts the dish.
constexpr uint8_t kOrderedOpacity = 150;

constexpr int kCoins = 0;
constexpr int kTopaz = 1;

// The tutorial's fixed cards, and the one button that works at its two cooking steps.
constexpr int kCakeCardsStep = 17;
// The two cooking steps, 18 and 23, must stay equal to the ones chefCallback checks, because that
// is where the tutorial step is raised once the machine starts.
constexpr int kCakeCookStep = 18;
constexpr int kDrinkCardsStep = 22;
constexpr int kDrinkCookStep = 23;

// Paired buttons need consecutive tags: the handler subtracts the first tag of a pair to get the
// category or the card, so kCookRight gives 21 - 20 = 1, the right card.
enum Tag {
    kClose = 0,
    kDrinkTab = 1,
    kCakeTab = 2,
    kPreviousPage = 10,
    kNextPage = 11,
    kCookLeft = 20,
    kCookRight = 21,
    kTestLeft = 30,
    kTestRight = 31,
};

// The order is that of the second index of MenuViewParts::recipeLabels; BonusLine follows
// recipeBonusLabels in the same way.
enum RecipeLabel { kName, kGrade, kCount, kServings, kCost, kExp, kTime, kProfit };
enum BonusLine { kTimeBonus, kQuantityBonus, kExpBonus };

// Where the cooking time stands when it takes one line; two lines keep the built place.
constexpr engine::Point kOneLineTime(62, 65);
constexpr engine::Point kTwoLineTime(60, 65);

constexpr const char* kCoinCharge = "image/ui/popup/menu_coin_minus.png";
constexpr const char* kTopazCharge = "image/ui/popup/menu_cash_minus.png";

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void setPicture(engine::Sprite* sprite, const std::string& picture) {
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

// Returns a reference, so the callers change the stored page itself. Each category keeps its own
// page when the tabs are switched.
int& pageOf(Game& game, int category) {
    return category == kDrinks ? game.drinkMenuPage : game.cakeMenuPage;
}

// The first food of the category at this place in the menu, or null.
Food* foodAt(const Game& game, int category, int64_t menuOrder) {
    if (!game.foods) return nullptr;
    for (Food* food : *game.foods)
        if (food->kind == category && food->menuOrder == menuOrder) return food;
    return nullptr;
}

// Goes by position in the catalogue, not by menu place. The tutorial takes drinkFoodCount as the
// index of the first cake, which holds only while the drinks stand ahead of the cakes in foods.
Food* foodAtIndex(const Game& game, int64_t index) {
    if (!game.foods || index < 0 || index >= static_cast<int64_t>(game.foods->count()))
        return nullptr;
    return game.foods->at(static_cast<size_t>(index));
}

// Page p shows the places 2p + 1 and 2p + 2.
Food* cardFood(const Game& game, int category, int page, int card) {
    // The page is widened before doubling, so a very large page number cannot overflow. Page 2,
    // card 1 asks for place 6; a place no food holds gives null, and fill then hides the card.
    return foodAt(game, category, 2 * static_cast<int64_t>(page) + 1 + card);
}

// How far a recipe is toward its next grade, and whether its promotion test is due.
struct Mastery {
    const char* grade;
    std::string progress;
    int percent;
    int stars;
    bool testDue;
};

int percentOf(int64_t done, int64_t needed) {
    // A grade that needs no batches shows no progress.
    if (needed == 0) return 0;
    // Multiplying before dividing keeps the fraction: 15 of 20 gives 1500 / 20 = 75, where 15 / 20
    // first would give 0.
    return static_cast<int>(std::clamp<int64_t>(done * 100 / needed, INT_MIN, INT_MAX));
}

std::string fraction(int64_t done, int64_t needed) {
    return std::to_string(done) + "/" + std::to_string(needed);
}

// cookCount runs on across the grades, so the bounds already passed are subtracted first. With
// bounds of 10, 20 and 30, a level 1 recipe cooked 25 times has past1 = 15 and shows "15/20", 75%
// and one star; its test falls due at 30 batches. Reaching a bound does not change the grade here,
// it only makes the test due.
Mastery masteryOf(const Food& food) {
    const int64_t count = food.cookCount;
    const int64_t past1 = count - food.mastery1;
    const int64_t past2 = past1 - food.mastery2;
    switch (std::clamp(food.masteryLevel, 0, kTopMastery)) {
        case 0:
            return {"Beginner", fraction(count, food.mastery1), percentOf(count, food.mastery1), 0,
                    count >= food.mastery1};
        case 1:
            return {"Intermediated", fraction(past1, food.mastery2),
                    percentOf(past1, food.mastery2), 1, past1 >= food.mastery2};
        case 2:
            return {"Expert", fraction(past2, food.mastery3), percentOf(past2, food.mastery3), 2,
                    past2 >= food.mastery3};
        default:
            return {"Master", std::to_string(past2 - food.mastery3), 100, kTopMastery, false};
    }
}

// "45s", "2m", "1m\n30s", "2h", "1h\n30m".
std::string cookTimeText(int seconds, bool& oneLine) {
    oneLine = true;
    if (seconds < 60) return std::to_string(seconds) + "s";
    if (seconds < 3600) {
        if (seconds % 60 == 0) return std::to_string(seconds / 60) + "m";
        oneLine = false;
        return std::to_string(seconds / 60) + "m\n" + std::to_string(seconds % 60) + "s";
    }
    if (seconds % 3600 == 0) return std::to_string(seconds / 3600) + "h";
    oneLine = false;
    return std::to_string(seconds / 3600) + "h\n" + std::to_string(seconds % 3600 / 60) + "m";
}

const char* badgePicture(int badge) {
    switch (badge) {
        case kBadgeHot:
            return "image/ui/popup/icon_hot.png";
        case kBadgeLimited:
            return "image/ui/popup/icon_limited.png";
        case kBadgeNew:
            return "image/ui/popup/icon_new.png";
        case kBadgeSale:
            return "image/ui/popup/icon_sale.png";
        default:
            return nullptr;
    }
}

// What the machine adds, in percent; all 0 in browse mode.
struct MachineBonus {
    // quantity and time come from the item's single effect, and quantity only feeds the bonus
    // line. quantityUp is a separate property of the item, which scales the servings on the card
    // and switches on the notice.
    int quantity = 0;
    int time = 0;
    int quantityUp = 0;
};

MachineBonus machineBonus(const Game& game) {
    MachineBonus bonus;
    const Item* item = game.selectedBox ? machineItem(game, *game.selectedBox) : nullptr;
    if (!item) return bonus;
    if (item->effectKind == kEffectQuantity) bonus.quantity = item->effectValue;
    if (item->effectKind == kEffectCookTime) bonus.time = item->effectValue;
    bonus.quantityUp = item->quantityUp;
    return bonus;
}

// Made afresh by each refreshMenu with the mode and the machine's bonus fixed, so both cards are
// filled under the same terms. It holds references into the game and must not outlive the call.
class CardFiller {
  public:
    CardFiller(Game& game, bool cookMode, MachineBonus bonus)
        : g_(game), parts_(game.menuViewParts), cookMode_(cookMode), bonus_(bonus) {}

    // Returns the picture the card loaded, "" when none.
    std::string fill(int c, const Food* food) {
        if (!food) {
            hideCard(c);
            return "";
        }
        // A recipe opens at its own level: one of level 5 is locked for a player of level 4 and
        // open at 5. A locked card still shows its name and picture, but no badge, bonus line or
        // button.
        const bool locked = g_.level < food->level;
        show(parts_.recipeLocks[c].first, locked);
        setText(parts_.recipeLocks[c].second, intToStr(food->level));
        show(parts_.recipeBoxes[c], !locked);
        show(parts_.recipeCountBacks[c], !locked);
        show(parts_.recipePictures[c]);
        show(parts_.recipeLabels[c][kName]);
        setText(parts_.recipeLabels[c][kName], food->name);

        const std::string picture =
            foodPicture(g_.writeablePath, food->kind == kCakes, food->number, kMenuCardView);
        setPicture(parts_.recipePictures[c], picture);

        const Mastery mastery = masteryOf(*food);
        fillMastery(c, mastery);
        fillBonusLines(c, *food, locked);
        fillFigures(c, *food);
        fillBadge(c, food->badge, locked);
        // The two buttons exclude each other: once a test is due, the recipe cannot be cooked from
        // this card until the promotion. The test button also shows in browse mode, since it needs
        // no machine.
        show(parts_.recipeTestButtons[c], !locked && mastery.testDue);
        show(parts_.recipeCookButtons[c], !locked && !mastery.testDue && cookMode_);
        return picture;
    }

  private:
    // Whatever is hidden here is set again by fill, so a card can turn from empty to filled as the
    // page or category changes. A new part that fill shows needs hiding here too.
    void hideCard(int c) {
        show(parts_.recipeLocks[c].first, false);
        show(parts_.recipeBoxes[c], false);
        show(parts_.recipeCountBacks[c], false);
        show(parts_.recipePictures[c], false);
        show(parts_.recipeLabels[c][kName], false);
        for (engine::Label* line : parts_.recipeBonusLabels[c]) show(line, false);
        show(parts_.recipeCardBacks[c], false);
        show(parts_.recipeHotIcons[c], false);
        show(parts_.recipeCookButtons[c], false);
        show(parts_.recipeTestButtons[c], false);
    }

    void fillMastery(int c, const Mastery& mastery) {
        for (int i = 0; i < kTopMastery; ++i) show(parts_.recipeStars[c][i], i < mastery.stars);
        setText(parts_.recipeLabels[c][kGrade], g_.translate(mastery.grade));
        setText(parts_.recipeLabels[c][kCount], mastery.progress);
        if (engine::ProgressTimer* bar = parts_.recipeMasteryBars[c])
            bar->setPercentage(static_cast<float>(mastery.percent));
    }

    void bonusLine(int c, BonusLine line, const char* key, int percent, bool shown) {
        engine::Label* label = parts_.recipeBonusLabels[c][line];
        show(label, shown);
        // The text is renewed only for a visible line; a hidden label keeps its old text until it
        // is next shown.
        if (shown) setText(label, "- " + g_.translate(key) + ": " + std::to_string(percent) + "%");
    }

    void fillBonusLines(int c, const Food& food, bool locked) {
        const int level = std::clamp(food.masteryLevel, 0, kTopMastery);
        // Machine and mastery percentages add up: a machine giving 5 with a recipe of level 1
        // shows 8%, and at level 0 it shows 5%. Mastery adds the time bonus from level 1, quantity
        // from level 2 and experience from level 3.
        const int timePercent = bonus_.time + (level >= 1 ? kMasteryBonusPercent : 0);
        bonusLine(c, kTimeBonus, "Time diminish", timePercent,
                  !locked && (level >= 1 || bonus_.time >= 1));
        bonusLine(c, kQuantityBonus, "Quantity increase", bonus_.quantity + kMasteryBonusPercent,
                  !locked && level >= 2);
        bonusLine(c, kExpBonus, "Exp increase", kMasteryBonusPercent,
                  !locked && level >= kTopMastery);
    }

    void fillFigures(int c, const Food& food) {
        engine::Label** labels = parts_.recipeLabels[c];
        // The result is truncated: 30 servings with a quantityUp of 5 make 31.5 and show as X31.
        // Only quantityUp counts here; the mastery percentage appears on the bonus line instead.
        const int64_t servings =
            cookMode_ ? static_cast<int64_t>(food.quantity * (1 + bonus_.quantityUp * 0.01))
                      : food.quantity;
        setText(labels[kServings], "X" + std::to_string(servings));
        setPicture(parts_.recipePriceIcons[c],
                   food.chargeCurrency == kCoins ? kCoinCharge : kTopazCharge);
        setText(labels[kCost], g_.translate("Charge") + ": " + std::to_string(food.charge));
        setText(labels[kExp], g_.translate("Exp") + ": " + std::to_string(food.exp));
        // servings is 64 bits wide, so the product with the price is not cut to int.
        setText(labels[kProfit],
                g_.translate("Profit") + ": " + std::to_string(servings * food.price));
        bool oneLine = true;
        setText(labels[kTime], cookTimeText(food.cookTime, oneLine));
        if (labels[kTime])
            labels[kTime]->setPositionInPixels(oneLine ? kOneLineTime : kTwoLineTime);
    }

    void fillBadge(int c, int badge, bool locked) {
        const char* picture = badgePicture(badge);
        const bool shown = picture && !locked;
        show(parts_.recipeCardBacks[c], shown);
        show(parts_.recipeHotIcons[c], shown);
        if (!shown) return;
        // The sprite takes the texture before the cache lets go of it. The next refresh that needs
        // this badge loads it into the cache again.
        setPicture(parts_.recipeHotIcons[c], picture);
        NodeKit::dropFromCache(picture);
    }

    Game& g_;
    MenuViewParts& parts_;
    bool cookMode_;
    MachineBonus bonus_;
};

// --- Cooking ---

// The machine takes the order and joins the chef's queue; the menu closes.
void orderAt(Game& game, Box& machine, const Food& food) {
    show(game.popupCover, false);
    show(game.menuView, false);
    game.chef->todo.append(&machine);
    if (machine.sprite) machine.sprite->setOpacity(kOrderedOpacity);
    machine.state = kMachineOrdered;
    machine.food = game.cookFoodId;
    machine.duration = food.cookTime;
    machine.elapsed = 0;
}

void startChef(Game& game) {
    // A busy chef is left alone: chefCallback calls doNextTodo itself after each job and so
    // reaches the new order. Calling it here as well would take the next target while the current
    // walk still runs.
    if (!game.chef->isBusy) game.doNextTodo();
}

// A press on a cook button only reaches an idle machine with a cook to work it.
Box* orderableMachine(const Game& game) {
    Box* machine = game.selectedBox.get();
    if (!game.chef || !machine) return nullptr;
    if (machine->kind != kBoxCoffeeMachine && machine->kind != kBoxOven) return nullptr;
    return machine->state == kMachineIdle ? machine : nullptr;
}

void cook(Game& game, int card) {
    Box* machine = orderableMachine(game);
    if (!machine) return;
    // The machine's kind serves directly as the category, so the coffee machine and oven kinds
    // must have the same numbers as drinks and cakes. The menu's own menuCategory is not
    // consulted.
    const int category = machine->kind;
    Food* food = cardFood(game, category, pageOf(game, category), card);
    if (!food) return;
    // The category and the number are packed into one id, which the chef splits again with %
    // kItemIdUnit. It must be set before orderAt, which copies it into the machine.
    game.cookFoodId = category * kItemIdUnit + food->number;
    game.cookFood = game.foodForId(game.cookFoodId);

    switch (food->chargeCurrency) {
        case kCoins:
            // A charge equal to the coins held is accepted. On a refusal the return comes before
            // orderAt, so the machine stays idle and the menu open.
            if (food->charge > game.coin) {
                offerCoins(game);
                return;
            }
            orderAt(game, *machine, *food);
            game.coin -= food->charge;
            game.setCoinAndCash();
            break;
        case kTopaz:
            if (food->charge > game.cash) {
                offerTopaz(game);
                return;
            }
            orderAt(game, *machine, *food);
            payTopaz(game, food->charge, CashReason::Cook, food->number);
            break;
        default:
            return;
    }
    // Saved only after both the order and the payment, so that the save holds the two together,
    // and before the chef takes the machine off the queue.
    hooks::saveData(game);
    startChef(game);
}

// The tutorial cooks its fixed recipe for coins, whatever the player holds; the chef moves the
// tutorial on once it starts cooking.
void tutorialCook(Game& game) {
    Box* machine = orderableMachine(game);
    if (!machine) return;
    const bool cake = game.tutorialStep == kCakeCookStep;
    // These are the same foods refreshMenu puts on the left card at the tutorial's card steps. The
    // id below is fixed at number 1, so the first drink and the first cake must carry that number
    // for cookFoodId and cookFood to agree.
    Food* food = foodAtIndex(game, cake ? game.drinkFoodCount : 0);
    if (!food) return;
    game.cookFoodId = cake ? kItemIdUnit + 1 : 1;
    game.cookFood = food;
    orderAt(game, *machine, *food);
    game.coin -= food->charge;
    game.setCoinAndCash();
    // Nothing is saved here, unlike in cook; chefCallback saves when the machine starts.
    startChef(game);
}

// The test screen takes over from the menu, over the same cover.
void startTest(Game& game, int card) {
    // Taken from the tab shown and not from a machine, because a test can also be started in
    // browse mode, where no machine is involved.
    const int category = game.menuCategory;
    Food* food = cardFood(game, category, pageOf(game, category), card);
    if (!food) return;
    game.testFoodId = category * kItemIdUnit + food->number;
    game.testFood = game.foodForId(game.testFoodId);
    if (!game.promotionView) game.initPlayPromotionView();
    // Without a test screen the menu stays, rather than leave the cover over nothing.
    if (!game.promotionView) return;
    show(game.menuView, false);
    game.refreshPlayPromotionView(true);
}

}  // namespace

// Redraws the whole book from menuCategory, the stored page and the tabs' visibility, so a caller
// changes those first and then calls this. It also writes the corrected page back, which lets the
// page buttons step without knowing the last page.
void Game::refreshMenu() {
    if (!menuView) return;
    MenuViewParts& parts = menuViewParts;
    const int category = menuCategory == kDrinks ? kDrinks : kCakes;

    // Menu places start at 1, so a food with a lower menuOrder is never reached by a page and is
    // not counted. The test on the kind keeps the index inside the array.
    int listed[kCategories] = {};
    if (foods)
        for (const Food* food : *foods)
            if (food->menuOrder >= 1 && (food->kind == kDrinks || food->kind == kCakes))
                ++listed[food->kind];

    // The tab of the category on show is the one left unselected; the other is set selected.
    if (parts.recipeDrinkTab) parts.recipeDrinkTab->setSelected(category != kDrinks);
    if (parts.recipeCakeTab) parts.recipeCakeTab->setSelected(category != kCakes);

    const int pages = listed[category] / 2;
    int& page = pageOf(*this, category);
    // The lower bound is applied last, so an empty category gives page 0 and not -1. With 6
    // recipes there are 3 pages, and a stored page of 3 comes back to 2.
    page = std::max(std::min(page, pages - 1), 0);
    show(parts.recipePageButtons[1], page < pages - 1);
    show(parts.recipePageButtons[0], page > 0);
    setText(parts.recipePageLabel,
            "♥ " + std::to_string(page + 1) + " / " + std::to_string(pages) + " ♥");

    const Food* cards[2] = {cardFood(*this, category, page, 0), cardFood(*this, category, page, 1)};
    if (tutorialStep == kCakeCardsStep || tutorialStep == kDrinkCardsStep) {
        // The tutorial replaces the two foods whatever page is stored, so its recipes are on the
        // cards even if the player had turned the pages before.
        const int first = tutorialStep == kCakeCardsStep ? drinkFoodCount : 0;
        cards[0] = foodAtIndex(*this, first);
        cards[1] = foodAtIndex(*this, static_cast<int64_t>(first) + 1);
    }

    // A missing tab counts as hidden and so gives cook mode. The visibility has to be set before
    // the refresh, as the machine's bonus and the cook buttons both hang on it.
    const bool cookMode = !(isShown(parts.recipeDrinkTab) && isShown(parts.recipeCakeTab));
    const MachineBonus bonus = cookMode ? machineBonus(*this) : MachineBonus{};
    show(parts.recipeBonusNotice, bonus.quantityUp >= 1);
    if (bonus.quantityUp >= 1)
        setText(parts.recipeBonusNotice, "▶ " + std::to_string(bonus.quantityUp) + "% " +
                                             translate("Quantity up is activated"));
    if (parts.recipeDrinkTab) {
        const float browseX = language == "ko" ? 310 : 330;
        // Set on every refresh, because the same tab node serves both modes and would otherwise
        // keep the place of the last one.
        parts.recipeDrinkTab->setPositionInPixels(engine::Point(cookMode ? 180 : browseX, 470));
    }

    CardFiller filler(*this, cookMode, bonus);
    const std::string pictures[2] = {filler.fill(0, cards[0]), filler.fill(1, cards[1])};
    // The sprites keep the recipe pictures; the cache keeps none of them.
    for (const std::string& picture : pictures)
        if (!picture.empty()) NodeKit::dropFromCache(picture);
}

void Game::popMenuButtonCallback(engine::Node* sender) {
    // While an alert or the quest window covers the screen, a press on the book underneath does
    // nothing and makes no sound.
    if (isShown(alertCover) || isShown(questCover)) return;
    playClickSound(*this);
    if (!sender) return;
    const int tag = sender->tag();
    // During the tutorial every other button is swallowed after the click sound, closing included,
    // so the player cannot leave the book or order a different recipe.
    if (tutorialStep >= 1) {
        if (tag == kCookLeft && (tutorialStep == kCakeCookStep || tutorialStep == kDrinkCookStep))
            tutorialCook(*this);
        return;
    }
    switch (tag) {
        case kClose:
            show(popupCover, false);
            show(menuView, false);
            break;
        case kDrinkTab:
        case kCakeTab:
            menuCategory = tag - kDrinkTab;
            refreshMenu();
            break;
        case kPreviousPage:
        case kNextPage: {
            int& page = pageOf(*this, menuCategory == kDrinks ? kDrinks : kCakes);
            // Only overflow and the lower end are guarded here; going past the last page is put
            // right by the clamp in refreshMenu.
            page = tag == kNextPage ? (page < INT_MAX ? page + 1 : page) : std::max(page - 1, 0);
            refreshMenu();
            break;
        }
        case kCookLeft:
        case kCookRight:
            cook(*this, tag - kCookLeft);
            break;
        case kTestLeft:
        case kTestRight:
            startTest(*this, tag - kTestLeft);
            break;
        default:
            break;
    }
}
