// The recipe book popup: built hidden once, on its first opening, and kept for the run;
// refreshMenu writes the cards for the category and page shown.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

// The popup's own coordinate space: root-level positions below are given in these 960 by 640
// units, and the close button is placed by measuring back from its top right corner.
constexpr Size kPopupContent(960, 640);
constexpr float kArtScale = 2.0f;  // the popup art is drawn at half size
constexpr Color3B kRed(181, 57, 57);
constexpr Color3B kDarkRed(108, 0, 0);
constexpr Color3B kGrey(72, 72, 72);
constexpr Color3B kWhite(255, 255, 255);

// These values index the second dimension of recipeLabels, so each card's row needs room for at
// least eight labels, and buildCard fills every one.
enum RecipeLabel { kName, kGrade, kCount, kServings, kCost, kExp, kTime, kProfit };

// What differs between the two cards: the texts and the root-level x positions.
struct Card {
    float boxX;
    float pictureX;
    float servingsX;
    float lockX;
    float bonusX;
    const char* name;
    const char* count;
    const char* time;
    const char* cost;
    const char* profit;
    const char* exp;
};

// Index 0 is the left card and 1 the right. The same index picks a card's slot in every per-card
// array of MenuViewParts.
constexpr Card kCards[2] = {
    {292, 280, 362, 280, 440, "그린콘스터컵케익", "10/20", "2분", "비용: 50", "수익: 30",
     "경험치: 4"},
    {670, 665, 732, 665, 815, "딸기아이스크림", "5/20", "5분", "비용: 100", "수익: 60",
     "경험치: 8"},
};

// Creates the popup's nodes once and leaves pointers to those that may change later in Game's
// menuView and menuViewParts. The builder itself holds nothing that must outlive build(). The root
// has to come first because the other steps attach their nodes to it or to its children.
class MenuViewBuilder {
  public:
    explicit MenuViewBuilder(Game& game) : g_(game), kit_(game) {}

    void build() {
        // The root's picture is a single pixel, so the content size is set explicitly on the next
        // line.
        root_ = kit_.popupRoot("image/ui/etc/1x1.png", kit_.screenCentre(), depth::kCafePopup);
        root_->setContentSize(kPopupContent);
        // initMenuView tests this pointer, so from here on the popup counts as built.
        g_.menuView = root_;

        buildDecoration();
        buildButtons();
        for (int c = 0; c < 2; ++c) buildCard(c);
        for (int c = 0; c < 2; ++c) buildBonusLines(c);
        // With its anchor at the right edge, x = 820 is where the text ends: the 400 wide box
        // reaches from 420 to 820, and a shorter text stays flush right.
        parts().recipeBonusNotice =
            kit_.label(root_, "▶ 3% 수량증가 옵션 적용중 입니다.",
                       {20, kWhite, Size(400, 20), TextAlignment::Right}, Point(820, 467));
        parts().recipeBonusNotice->setAnchorPoint(Point(1, 0.5f));
        parts().recipePageLabel = kit_.label(
            root_, "- 4/25 -", {20, kRed, Size(200, 20), TextAlignment::Center}, Point(480, 18));
    }

  private:
    // Returns a reference, so that assignments through it land in Game and not in a copy.
    MenuViewParts& parts() { return g_.menuViewParts; }

    engine::Sprite* art(engine::Node* parent, const std::string& path, Point position) {
        engine::Sprite* node = kit_.sprite(parent, path, position);
        node->setScale(kArtScale);
        return node;
    }

    void buildDecoration() {
        // The background's picture and scale come as a pair, so this sprite takes background.scale
        // and not kArtScale.
        const PopupBackground background = popupBackground(g_, "image/ui/popup/menu_bg");
        kit_.sprite(root_, background.picture, Point(480, 320))->setScale(background.scale);
        const std::string title = languagePicture(g_.language, "menu_title.png");
        kit_.sprite(root_, title, Point(480, 570));
        art(root_, "image/ui/popup/menu_book_bg.png", Point(480, 243));
        parts().recipeCardBacks[0] = art(root_, "image/ui/popup/menu_back.png", Point(290, 303));
        parts().recipeCardBacks[1] = art(root_, "image/ui/popup/menu_back.png", Point(670, 303));
        parts().recipeHotIcons[0] = art(root_, "image/ui/popup/icon_hot.png", Point(175, 350));
        parts().recipeHotIcons[1] = art(root_, "image/ui/popup/icon_hot.png", Point(545, 350));
        // Only these sprites use the pictures; they keep them.
        NodeKit::dropFromCache(title);
        // The drops come after the sprites are created, since creating them needs the pictures.
        // The background and menu_back.png are left in the cache.
        NodeKit::dropFromCache("image/ui/popup/menu_book_bg.png");
        NodeKit::dropFromCache("image/ui/popup/icon_hot.png");
    }

    // Disabled, a button shows its pressed picture, except the close button.
    engine::MenuItemImage* button(const std::string& normal, const std::string& pressed, int tag,
                                  Point position, bool pressedWhenDisabled = true) {
        // All the buttons share one callback, so the tag is what tells them apart and must stay
        // unique within this popup.
        return kit_.button({normal, pressed, &Game::popMenuButtonCallback, tag,
                            pressedWhenDisabled ? pressed : std::string()},
                           position);
    }

    void buildButtons() {
        auto* next = button("image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png", 11,
                            Point(915, 275));
        auto* previous = button("image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png", 10,
                                Point(50, 275));
        // Works out to (890, 500).
        const Point closeAt(kPopupContent.width - 70, kPopupContent.height - 140);
        auto* close = button("image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png", 0,
                             closeAt, false);
        // For the two tabs the "_off" picture serves as both the pressed and the disabled one, so
        // disabling a tab is enough to switch its look.
        auto* drinks =
            button(languagePicture(g_.language, "menu_tab_drink.png"),
                   languagePicture(g_.language, "menu_tab_drink_off.png"), 1, Point(310, 470));
        auto* cakes =
            button(languagePicture(g_.language, "menu_tab_bread.png"),
                   languagePicture(g_.language, "menu_tab_bread_off.png"), 2, Point(197, 470));
        const std::string make = languagePicture(g_.language, "menu_bt_make.png");
        const std::string makeOn = languagePicture(g_.language, "menu_bt_make_on.png");
        auto* cookLeft = button(make, makeOn, 20, Point(220, 80));
        auto* cookRight = button(make, makeOn, 21, Point(595, 80));
        const std::string test = languagePicture(g_.language, "cook_test.png");
        const std::string testOn = languagePicture(g_.language, "cook_test_on.png");
        // The test buttons sit exactly on the cook buttons, at (220, 80) and (595, 80). Which of
        // each pair is shown is not decided here.
        auto* testLeft = button(test, testOn, 30, Point(220, 80));
        auto* testRight = button(test, testOn, 31, Point(595, 80));

        // button() takes no parent, so a button joins the popup only by being in this list. A new
        // one must be added here too.
        kit_.menu(root_, 0,
                  {next, previous, close, drinks, cakes, cookLeft, cookRight, testLeft, testRight});
        parts().recipeDrinkTab = drinks;
        parts().recipeCakeTab = cakes;
        parts().recipePageButtons[0] = previous;
        parts().recipePageButtons[1] = next;
        parts().recipeCookButtons[0] = cookLeft;
        parts().recipeCookButtons[1] = cookRight;
        parts().recipeTestButtons[0] = testLeft;
        parts().recipeTestButtons[1] = testRight;
    }

    // Two coordinate systems are mixed here: nodes attached to root_ use popup positions, while
    // those attached to info are placed relative to the card's box and move with it.
    void buildCard(int c) {
        const Card& card = kCards[c];
        // Only the recipe name and the grade shrink by this. With a delta of 2 they are drawn at
        // 28 and 16, and the other texts keep their sizes.
        const float delta = static_cast<float>(g_.fontSizeDelta);
        // Points at this card's row inside Game, so filling labels[...] stores the labels there
        // directly.
        engine::Label** labels = parts().recipeLabels[c];

        engine::Sprite* info =
            kit_.sprite(root_, "image/ui/popup/menu_box.png", Point(card.boxX, 169));
        parts().recipeBoxes[c] = info;
        // The three stars land at x = 74, 97 and 120.
        for (int i = 0; i < 3; ++i)
            parts().recipeStars[c][i] =
                kit_.sprite(info, "image/ui/popup/menu_star.png", Point(74 + 23.0f * i, 19));
        engine::ProgressTimer* bar =
            kit_.bar(info, "image/ui/popup/menu_bar_color.png",
                     engine::ProgressBarType::HorizontalLeftToRight, Point(211, 18));
        bar->setPercentage(50);
        parts().recipeMasteryBars[c] = bar;

        // Read from the drink folder under the writeable path, so that file has to be there before
        // the popup is first built.
        parts().recipePictures[c] = kit_.sprite(root_, g_.writeablePath + "/drink/7_drink_1.png",
                                                Point(card.pictureX, 318));
        // Must exist before the servings label, which is attached to it further down.
        parts().recipeCountBacks[c] =
            kit_.sprite(root_, "image/ui/popup/menu_num_bg.png", Point(card.servingsX, 275));
        parts().recipePriceIcons[c] =
            kit_.sprite(info, "image/ui/popup/menu_coin_minus.png", Point(126, 95));

        labels[kName] = kit_.label(root_, card.name, {30 - delta, kRed}, Point(card.pictureX, 410));
        labels[kGrade] =
            kit_.label(info, "초급",
                       {18 - delta, kDarkRed, Size(60 * g_.layoutScale, 30 * g_.layoutScale),
                        TextAlignment::Left},
                       Point(8, 30));
        // Anchored at its top left corner, the box grows right and down from (8, 30). A
        // layoutScale of 1.5 makes it 90 by 45 without moving that corner.
        labels[kGrade]->setAnchorPoint(Point(0, 1));
        labels[kCount] = kit_.label(info, card.count, {18, kWhite}, Point(211, 19));
        labels[kServings] =
            kit_.label(parts().recipeCountBacks[c], "x25", {15, kWhite}, Point(22, 15));
        labels[kTime] = kit_.label(info, card.time, {15, kGrey, Size(40, 40)}, Point(60, 65));
        // The cost, profit and experience lines share this style and stand 25 apart. Anchored at
        // their left edge, they start at x = 150, just right of the coin icon on the cost line.
        const TextStyle line{18, kDarkRed, Size(140, 20), TextAlignment::Left};
        labels[kCost] = kit_.label(info, card.cost, line, Point(150, 95));
        labels[kProfit] = kit_.label(info, card.profit, line, Point(150, 70));
        labels[kExp] = kit_.label(info, card.exp, line, Point(150, 45));
        for (RecipeLabel kind : {kCost, kProfit, kExp})
            labels[kind]->setAnchorPoint(Point(0, 0.5f));

        // The lock hangs on the root, not on the box, so the two are shown or hidden separately.
        // Its level texts are its children and follow it; only the number is kept for later
        // changes.
        engine::Sprite* lock =
            kit_.sprite(root_, "image/ui/popup/menu_unlock.png", Point(card.lockX, 170));
        kit_.label(lock, "Lv.", {18, kWhite}, Point(105, 35));
        parts().recipeLocks[c] = {
            lock, kit_.label(lock, "1", {25, kWhite, Size(80, 20)}, Point(135, 37))};
    }

    void buildBonusLines(int c) {
        // The index order is time, quantity, experience, and recipeBonusLabels keeps it. Both
        // cards use the same texts and heights.
        static constexpr struct {
            const char* text;
            float y;
        } kLines[3] = {{"- 시간감소: 3%", 98}, {"- 수량증가: 3%", 78}, {"- 경험치증가: 3%", 58}};
        for (int i = 0; i < 3; ++i) {
            engine::Label* line =
                kit_.label(root_, kLines[i].text, {15, kRed, Size(180, 20), TextAlignment::Right},
                           Point(kCards[c].bonusX, kLines[i].y));
            // bonusX is therefore the right edge: on the left card the 180 wide box spans 260 to
            // 440.
            line->setAnchorPoint(Point(1, 0.5f));
            parts().recipeBonusLabels[c][i] = line;
        }
    }

    Game& g_;
    NodeKit kit_;
    // Null until build() sets it, so no other step may run before that.
    engine::Sprite* root_ = nullptr;
};

}  // namespace

void Game::initMenuView() {
    // The openers build it only while it is missing; a second build would stack a second
    // popup and lose the pages the player left it on.
    if (menuView) return;
    // Reached only on the first build, so later openings find the category and both page numbers
    // as they were left.
    menuCategory = 1;
    cakeMenuPage = 0;
    drinkMenuPage = 0;
    // The builder is a temporary that is gone after this statement; the popup stays reachable
    // through menuView and menuViewParts.
    MenuViewBuilder(*this).build();
}
