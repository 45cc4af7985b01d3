// The achievement and recipe-mastery book: two tabs of six entries a page, read-only. In the
// built-in friend's shop everything shows as reached and mastered.
#include <algorithm>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "data/achieve.h"
#include "data/food.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

// Builds and refills a book popup whose two tabs share one frame, one pair of arrows and the same
// six entry places. Game::initMasteryView makes the frame without any entries, so
// Game::refreshMastery has to follow it and passes the work to fillAchievements or fillRecipes by
// masteryTab. Apart from closing, Game::masteryCallback only changes the tab and page numbers kept
// in Game and then refreshes, so the picture follows from those numbers. Entry nodes are made when
// a place is first needed, kept in masteryViewParts, and afterwards hidden or rewritten.
constexpr int kBookPopupId = 11;

// The two tab tags must stay consecutive: initMasteryView tags the tab buttons kAchievementsTag +
// t for t = 0 and 1, and masteryCallback tells them apart by these values.
enum MasteryTag : int {
    kCloseTag = 0,
    kAchievementsTag = 1,
    kRecipesTag = 2,
    kBackTag = 3,
    kForwardTag = 4,
};

constexpr int kAchievementsTab = 0;
constexpr int kRecipesTab = 1;
constexpr int kRows = MasteryViewParts::kRows;
// Also the place of the name label in a recipe entry: parts 0 to 2 are the marks, and part kMarks
// is the label.
constexpr int kMarks = 3;

// Achievements with words on their icon have one per language.
constexpr int kLanguageIcons[] = {9, 10, 11, 17, 18, 19, 20, 32, 33, 34, 35, 36, 55, 56};

constexpr float kBookWidth = 890;
constexpr float kBookHeight = 580;
constexpr int kBookDepth = 260;
constexpr engine::Point kCloseAt(850, 540);
constexpr engine::Point kTabAt[2] = {{250, 505}, {420, 505}};
constexpr engine::Point kArrowAt[2] = {{40, 270}, {850, 270}};
constexpr engine::Point kLogoAt(110, 520);
constexpr engine::Point kHeaderAt(660, 505);
constexpr engine::Point kPageLabelAt(445, 45);
constexpr float kDotsY = 45;
constexpr float kDotStep = 24;
// Two columns of three rows; even entries on the left.
constexpr float kEntryX[2] = {250, 640};
constexpr float kEntryY[3] = {395, 265, 135};
// The offsets below are from an entry's own point. For entry 0 at (250, 395) the icon lands at
// (125, 395), the title at (290, 417) and the description at (290, 381).
constexpr float kIconOffset = -125;
constexpr float kTextOffset = 40;
constexpr float kTitleRaise = 22;
constexpr float kDescriptionDrop = 14;
// Entry 0 has its three marks at x = 130, 175 and 220 and its name at x = 320.
constexpr float kMarkStart = -120;
constexpr float kMarkStep = 45;
constexpr float kNameOffset = 70;

constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color3B kDescriptionColour(126, 59, 0);
constexpr engine::Color3B kNameColour(126, 71, 0);
constexpr float kHeaderSize = 24;
constexpr float kTitleSize = 20;
constexpr float kDescriptionSize = 15;
constexpr float kNameSize = 18;
constexpr float kTextWidth = 220;
constexpr float kTextHeight = 44;

constexpr const char* kAchieveLogo = "image/ui/achieve/achi_rogo.png";
constexpr const char* kMasteryLogo = "image/ui/achieve/mastery_rogo.png";
constexpr const char* kCurrentDot = "image/ui/popup/paging_2.png";
constexpr const char* kOtherDot = "image/ui/popup/paging_1.png";

// Null is accepted because an entry's pointers stay null until its place has been filled once,
// while the other tab hides all six places on each refresh.
void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

engine::Texture* picture(std::string_view path) {
    return engine::TextureCache::shared().addImage(path);
}

// Entry parts are stored as plain nodes, so the cast finds out whether this one can take a
// texture. A null node or one of another type is left alone.
void setPicture(engine::Node* node, std::string_view path) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(picture(path));
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

// A tab or arrow that shows one picture and, while enabled, another when pressed; a disabled
// one shows the first.
void setButton(engine::MenuItemImage* button, std::string_view normal, std::string_view pressed,
               bool enabled) {
    if (!button) return;
    button->setNormalImage(engine::Sprite::create(normal).get());
    button->setSelectedImage(engine::Sprite::create(pressed).get());
    // With enabled false this takes the pressed picture, so an arrow at the end of its list shows
    // its "_on" image. The current tab is passed the same picture twice and looks the same either
    // way.
    button->setDisabledImage(engine::Sprite::create(enabled ? normal : pressed).get());
    button->setEnabled(enabled);
}

// Both conditions are needed: friendId says something about the shop on screen only while
// isFriendCafe is set.
bool isBuiltInFriend(const Game& game) {
    return game.isFriendCafe && game.friendId == -1;
}

// Rounds up, so 13 entries give (13 + 5) / 6 = 3 pages. An empty list would give 0 and is raised
// to 1, which keeps the upper bound pages - 1 valid for the clamp in setArrows.
int pagesOf(size_t entries) {
    return std::max(1, static_cast<int>((entries + kRows - 1) / kRows));
}

// Id 9 is in the list and gets its picture from the language's own set; id 12 is not, and gives
// "image/ui/achieve/achi_icon_12.png".
std::string achieveIcon(const Game& game, int id) {
    const std::string name = "achi_icon_" + std::to_string(id) + ".png";
    if (std::find(std::begin(kLanguageIcons), std::end(kLanguageIcons), id) !=
        std::end(kLanguageIcons))
        return languagePicture(game.language, name);
    return "image/ui/achieve/" + name;
}

// Fills row by row: k = 3 gives column 1 and row 1, the point (640, 265). k must stay within 0 to
// 5.
engine::Point entryAt(int k) {
    return engine::Point(kEntryX[k % 2], kEntryY[k / 2]);
}

engine::Point beside(engine::Point at, float dx, float dy = 0) {
    return engine::Point(at.x + dx, at.y + dy);
}

// The drink or cake of that number, wherever the catalogue lists it.
const Food* foodOf(const Game& game, int kind, int number) {
    if (!game.foods) return nullptr;
    // A search by kind and number, so the order of the catalogue does not matter to the book.
    // Without a match the caller gets null and hides the entry.
    for (size_t i = 0; i < game.foods->count(); ++i) {
        const Food* food = game.foods->at(i);
        if (food && food->kind == kind && food->number == number) return food;
    }
    return nullptr;
}

// The arrows by the page, and the page kept inside the list.
void setArrows(Game& game, int& page, int pages) {
    // The page is a reference into Game, so the clamped value is stored. Callers must do this
    // before they use the page for dots, labels or entry indexes, since the list may be shorter
    // than when the page was set.
    page = std::clamp(page, 0, pages - 1);
    MasteryViewParts& parts = game.masteryViewParts;
    setButton(parts.arrows[0], "image/ui/achieve/bo_left.png", "image/ui/achieve/bo_left_on.png",
              page != 0);
    setButton(parts.arrows[1], "image/ui/achieve/bo_right.png", "image/ui/achieve/bo_right_on.png",
              page != pages - 1);
}

// Shows or hides a whole place, parts included. Anything that should stay hidden inside a visible
// entry, such as an unearned mark, must be hidden again after this call.
void showRecipeEntry(MasteryViewParts& parts, int k, bool visible) {
    show(parts.recipeRows[k], visible);
    for (engine::Node* part : parts.recipeRowParts[k]) show(part, visible);
}

void showAchieveEntry(MasteryViewParts& parts, int k, bool visible) {
    show(parts.achieveRows[k], visible);
    for (engine::Node* part : parts.achieveRowParts[k]) show(part, visible);
}

void fillAchievements(Game& game) {
    MasteryViewParts& parts = game.masteryViewParts;
    const size_t count = game.achieves ? game.achieves->count() : 0;
    // Comes first because it brings achievePage into range, and both the dots and the row index
    // below read it.
    setArrows(game, game.achievePage, pagesOf(count));
    const std::string lang = game.language;
    // The open tab is disabled, so it cannot be pressed again; the other one stays enabled and
    // shows its "_off" picture.
    setButton(parts.tabButtons[0], languagePicture(lang, "mastery_teb_achip.png"),
              languagePicture(lang, "mastery_teb_achip.png"), false);
    setButton(parts.tabButtons[1], languagePicture(lang, "mastery_teb_mas_off.png"),
              languagePicture(lang, "mastery_teb_mas.png"), true);
    setPicture(parts.logo, kAchieveLogo);
    // Both tabs draw in the same six places of the same root, so the other tab's entries have to
    // go before these are shown.
    for (int k = 0; k < kRows; ++k) showRecipeEntry(parts, k, false);
    show(parts.pageLabel, false);
    for (int d = 0; d < MasteryViewParts::kPageDots; ++d) {
        show(parts.pageDots[d]);
        setPicture(parts.pageDots[d], d == game.achievePage ? kCurrentDot : kOtherDot);
    }

    const bool everything = isBuiltInFriend(game);
    NodeKit kit(game);
    for (int k = 0; k < kRows; ++k) {
        const Achieve* row =
            game.achieves ? game.achieves->at(static_cast<size_t>(game.achievePage * kRows + k))
                          : nullptr;
        if (!row) {
            showAchieveEntry(parts, k, false);
            continue;
        }
        const std::string icon = achieveIcon(game, row->id);
        // A reference to the stored array, so the nodes made below are found again at the next
        // refresh instead of being made twice.
        engine::Node*(&entry)[3] = parts.achieveRowParts[k];
        // A null background means this place has not been filled in this book. The pointers must
        // therefore be null when a new book is opened: one left from a removed book would be taken
        // for a live row.
        if (!parts.achieveRows[k]) {
            const engine::Point at = entryAt(k);
            parts.achieveRows[k] = kit.sprite(game.masteryView, "image/ui/achieve/achi_bg.png", at);
            entry[0] = kit.sprite(game.masteryView, icon, beside(at, kIconOffset), 1);
            const engine::Size box(kTextWidth * game.fontScale, kTextHeight * game.fontScale);
            entry[1] = kit.label(game.masteryView, "",
                                 {kTitleSize, kWhite, box, engine::TextAlignment::Left},
                                 beside(at, kTextOffset, kTitleRaise), 1);
            entry[2] =
                kit.label(game.masteryView, "",
                          {kDescriptionSize, kDescriptionColour, box, engine::TextAlignment::Left},
                          beside(at, kTextOffset, -kDescriptionDrop), 1);
        } else {
            setPicture(entry[0], icon);
        }
        // Makes all parts visible, icon included, so the line that hides the icon of an unreached
        // achievement has to come after it.
        showAchieveEntry(parts, k, true);
        // State 2 and above counts as reached, the same limit as the count below uses. The title
        // and description are shown in either case.
        show(entry[0], everything || row->state >= 2);
        setText(entry[1], row->title);
        setText(entry[2], row->description);
    }

    size_t reached = 0;
    for (size_t i = 0; i < count; ++i) {
        const Achieve* row = game.achieves->at(i);
        if (row && row->state > 1) ++reached;
    }
    // Replaces the counted value, so the header of the built-in friend's book reads as complete,
    // for instance 60/60.
    if (everything) reached = count;
    setText(parts.header[1], game.translate("Acheivements") + " " + std::to_string(reached) + "/" +
                                 std::to_string(count));
}

void fillRecipes(Game& game) {
    MasteryViewParts& parts = game.masteryViewParts;
    const size_t n = game.foods ? game.foods->count() : 0;
    const int pages = pagesOf(n);
    // Clamps recipeMasteryPage before the page label and the entry indexes are worked out from it.
    setArrows(game, game.recipeMasteryPage, pages);
    const std::string lang = game.language;
    setButton(parts.tabButtons[0], languagePicture(lang, "mastery_teb_achip_off.png"),
              languagePicture(lang, "mastery_teb_achip.png"), true);
    setButton(parts.tabButtons[1], languagePicture(lang, "mastery_teb_mas.png"),
              languagePicture(lang, "mastery_teb_mas.png"), false);
    setPicture(parts.logo, kMasteryLogo);
    for (int k = 0; k < kRows; ++k) showAchieveEntry(parts, k, false);
    for (engine::Sprite* dot : parts.pageDots) show(dot, false);

    const bool everything = isBuiltInFriend(game);
    int grades = 0;
    for (size_t i = 0; i < n; ++i) {
        const Food* food = game.foods->at(i);
        // The clamp keeps a level outside 0 to 3 from pushing the total past 100%. It also keeps
        // the sum from going negative, which matters because the division by kMarks * n below is
        // unsigned.
        if (food) grades += everything ? kMarks : std::clamp(food->masteryLevel, 0, kMarks);
    }
    // No foods, no mastery: nothing to divide by.
    const int percent = n > 0 ? static_cast<int>(100 * grades / (kMarks * n)) : 0;
    // The percentage is rounded down: 10 foods with 7 marks between them give 700 / 30 = 23%.
    setText(parts.header[1], game.translate("Mastery") + " " + std::to_string(percent) + "%");
    setText(parts.pageLabel,
            std::to_string(game.recipeMasteryPage + 1) + " / " + std::to_string(pages));
    show(parts.pageLabel);

    NodeKit kit(game);
    // The pages list all drinks first and then the cakes, each by its number from 1. With 20
    // drinks, index 19 is drink 20 and index 20 is cake 1.
    const int drinks = game.drinkFoodCount;
    for (int k = 0; k < kRows; ++k) {
        // Indexes past the catalogue's end are not looked up, so the unused places of the last
        // page are hidden.
        const int i = game.recipeMasteryPage * kRows + k;
        const Food* food = nullptr;
        if (static_cast<size_t>(i) < n)
            food = i < drinks ? foodOf(game, 0, i + 1) : foodOf(game, 1, i - drinks + 1);
        if (!food) {
            showRecipeEntry(parts, k, false);
            continue;
        }
        engine::Node*(&entry)[4] = parts.recipeRowParts[k];
        if (!parts.recipeRows[k]) {
            const engine::Point at = entryAt(k);
            parts.recipeRows[k] =
                kit.sprite(game.masteryView, "image/ui/achieve/mastery_small_bg.png", at);
            for (int m = 0; m < kMarks; ++m) {
                entry[m] = kit.sprite(game.masteryView,
                                      "image/ui/achieve/mastery_0" + std::to_string(m + 1) + ".png",
                                      beside(at, kMarkStart + kMarkStep * m), 1);
            }
            entry[kMarks] = kit.label(game.masteryView, "", {kNameSize, kNameColour},
                                      beside(at, kNameOffset), 1);
        }
        // Shows all three marks as well; the loop below then hides those above the food's grade.
        showRecipeEntry(parts, k, true);
        const int grade = everything ? kMarks : food->masteryLevel;
        // Grade 2 shows marks 0 and 1. A level above 3 shows all three and one below 1 shows none,
        // so no clamp is needed here.
        for (int m = 0; m < kMarks; ++m) show(entry[m], m < grade);
        setText(entry[kMarks], food->name);
    }
}

// Returns a reference so that masteryCallback can write the page of whichever tab is open.
int& currentPage(Game& game) {
    return game.masteryTab == kRecipesTab ? game.recipeMasteryPage : game.achievePage;
}

// Counts from 0 and follows the open tab. A missing or empty list gives 0, so the forward arrow
// stays on the first page.
int lastPage(const Game& game) {
    const engine::Array<Food>* foods = game.foods.get();
    const engine::Array<Achieve>* achieves = game.achieves.get();
    const size_t count = game.masteryTab == kRecipesTab ? (foods ? foods->count() : 0)
                                                        : (achieves ? achieves->count() : 0);
    return pagesOf(count) - 1;
}

}  // namespace

// Makes the fixed parts only. The header text, the entries and the state of tabs and arrows come
// from refreshMastery, which the caller runs afterwards.
void Game::initMasteryView() {
    // Afresh at every opening.
    removePopup(kBookPopupId);
    // Only the tab is set here. The two page numbers are left as they are, and setArrows brings
    // them into range at the refresh.
    masteryTab = kAchievementsTab;
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kBookDepth);
    root->setContentSize(engine::Size(kBookWidth, kBookHeight));
    masteryView = root;
    MasteryViewParts& parts = masteryViewParts;

    const PopupBackground background = popupBackground(*this, "image/ui/popup/popup_yellow_bg");
    kit.sprite(root, background.picture, engine::Point(kBookWidth / 2, kBookHeight / 2))
        ->setScale(background.scale);

    // The tabs' and arrows' pictures follow the tab and page on every refresh.
    engine::Menu* menu = kit.menu(root, 2);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::masteryCallback, kCloseTag},
               kCloseAt);
    for (int t = 0; t < 2; ++t) {
        parts.tabButtons[t] = kit.button(
            menu,
            {languagePicture(language, t == 0 ? "mastery_teb_achip.png" : "mastery_teb_mas.png"),
             "", &Game::masteryCallback, kAchievementsTag + t},
            kTabAt[t]);
    }
    parts.arrows[0] = kit.button(
        menu, {"image/ui/achieve/bo_left.png", "", &Game::masteryCallback, kBackTag}, kArrowAt[0]);
    parts.arrows[1] =
        kit.button(menu, {"image/ui/achieve/bo_right.png", "", &Game::masteryCallback, kForwardTag},
                   kArrowAt[1]);

    parts.logo = kit.sprite(root, kAchieveLogo, kLogoAt);
    parts.header[0] = kit.sprite(root, "image/ui/popup/am_bg.png", kHeaderAt);
    parts.header[1] = kit.label(root, "", {kHeaderSize, kWhite}, kHeaderAt, 1);
    // Centres the row on the book's middle, x = 445: five dots, for example, would start at 445 -
    // 24 * 4 / 2 = 397.
    const float firstDot = kBookWidth / 2 - kDotStep * (MasteryViewParts::kPageDots - 1) / 2;
    for (int d = 0; d < MasteryViewParts::kPageDots; ++d)
        parts.pageDots[d] =
            kit.sprite(root, kOtherDot, engine::Point(firstDot + kDotStep * d, kDotsY));
    parts.pageLabel = kit.label(root, "", {kNameSize, kNameColour}, kPageLabelAt);
}

void Game::refreshMastery() {
    // Makes the call harmless while no book is open.
    if (!masteryView) return;
    if (masteryTab == kRecipesTab)
        fillRecipes(*this);
    else
        fillAchievements(*this);
}

void Game::masteryCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender) return;
    switch (sender->tag()) {
        case kCloseTag:
            // Uncovers the profile, which ignores its buttons while this cover is visible. The
            // view is hidden before removePopup, while its pointer can still be used.
            show(alertCover, false);
            show(masteryView, false);
            removePopup(kBookPopupId);
            return;
        case kAchievementsTag:
            masteryTab = kAchievementsTab;
            // Pressing a tab starts it at its first page, while the page of the other tab is kept.
            achievePage = 0;
            break;
        case kRecipesTag:
            masteryTab = kRecipesTab;
            recipeMasteryPage = 0;
            break;
        case kBackTag:
            currentPage(*this) = std::max(0, currentPage(*this) - 1);
            break;
        case kForwardTag:
            // Limits the page by the open tab's own list, so a press on the last page leaves the
            // number unchanged.
            currentPage(*this) = std::min(lastPage(*this), currentPage(*this) + 1);
            break;
        default:
            return;
    }
    refreshMastery();
}
