// The recipe book popup: built hidden once, on its first opening, and kept for the run;
// refreshMenu writes the cards for the category and page shown.
#include <string>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

constexpr std::string_view kFont = "NanumGothicEB.ttf";
constexpr Size kPopupContent(960, 640);
constexpr int kPopupDepth = 255;
constexpr float kArtScale = 2.0f;  // the popup art is drawn at half size
constexpr Color3B kRed(181, 57, 57);
constexpr Color3B kDarkRed(108, 0, 0);
constexpr Color3B kGrey(72, 72, 72);
constexpr Color3B kWhite(255, 255, 255);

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

constexpr Card kCards[2] = {
    {292, 280, 362, 280, 440, "그린콘스터컵케익", "10/20", "2분", "비용: 50", "수익: 30",
     "경험치: 4"},
    {670, 665, 732, 665, 815, "딸기아이스크림", "5/20", "5분", "비용: 100", "수익: 60",
     "경험치: 8"},
};

class MenuViewBuilder {
  public:
    explicit MenuViewBuilder(Game& game) : g_(game) {}

    void build() {
        auto root = engine::Sprite::create("image/ui/etc/1x1.png");
        root->setPosition(static_cast<float>(g_.screenWidth / 2),
                          static_cast<float>(g_.screenHeight / 2));
        root->setVisible(false);
        root->setScale(g_.uiScale);
        root->setContentSize(kPopupContent);
        g_.addChild(root.get(), kPopupDepth);
        g_.menuView = root.get();
        root_ = root.get();

        buildDecoration();
        buildButtons();
        for (int c = 0; c < 2; ++c) buildCard(c);
        for (int c = 0; c < 2; ++c) buildBonusLines(c);
        g_.menuViewParts.recipeBonusNotice =
            label(root_, "▶ 3% 수량증가 옵션 적용중 입니다.", 20, kWhite, Point(820, 467),
                  Size(400, 20), TextAlignment::Right);
        g_.menuViewParts.recipeBonusNotice->setAnchorPoint(Point(1, 0.5f));
        g_.menuViewParts.recipePageLabel = label(root_, "- 4/25 -", 20, kRed, Point(480, 18),
                                                 Size(200, 20), TextAlignment::Center);
    }

  private:
    engine::Sprite* sprite(engine::Node* parent, const std::string& path, Point position,
                           float scale = 1) {
        auto node = engine::Sprite::create(path);
        node->setPosition(position);
        node->setScale(scale);
        parent->addChild(node.get());
        return node.get();
    }

    // Base sizes; the screen's font scale is applied here.
    engine::Label* label(engine::Node* parent, std::string_view text, float baseSize, Color3B color,
                         Point position, Size box = Size(),
                         TextAlignment alignment = TextAlignment::Center) {
        const float size = baseSize * g_.fontScale;
        auto node = box.width > 0 ? engine::Label::create(text, kFont, size, box, alignment)
                                  : engine::Label::create(text, kFont, size);
        node->setColor(color);
        node->setPosition(position);
        parent->addChild(node.get(), 0);
        return node.get();
    }

    void buildDecoration() {
        const bool small = g_.screenWidth < 700;
        const std::string suffix = small ? "_s" : g_.popupSuffix;
        sprite(root_, "image/ui/popup/menu_bg" + suffix + ".png", Point(480, 320),
               small ? kArtScale : g_.popupScale);
        const std::string title = languagePicture(g_.language, "menu_title.png");
        sprite(root_, title, Point(480, 570));
        sprite(root_, "image/ui/popup/menu_book_bg.png", Point(480, 243), kArtScale);
        g_.menuViewParts.recipeCardBacks[0] =
            sprite(root_, "image/ui/popup/menu_back.png", Point(290, 303), kArtScale);
        g_.menuViewParts.recipeCardBacks[1] =
            sprite(root_, "image/ui/popup/menu_back.png", Point(670, 303), kArtScale);
        g_.menuViewParts.recipeHotIcons[0] =
            sprite(root_, "image/ui/popup/icon_hot.png", Point(175, 350), kArtScale);
        g_.menuViewParts.recipeHotIcons[1] =
            sprite(root_, "image/ui/popup/icon_hot.png", Point(545, 350), kArtScale);
        // Only these sprites use the pictures; they keep them.
        engine::TextureCache& cache = engine::TextureCache::shared();
        cache.removeTextureForKey(title);
        cache.removeTextureForKey("image/ui/popup/menu_book_bg.png");
        cache.removeTextureForKey("image/ui/popup/icon_hot.png");
    }

    engine::RefPtr<engine::MenuItemImage> button(const std::string& normal,
                                                 const std::string& pressed, int tag,
                                                 Point position, bool pressedWhenDisabled = true) {
        auto item = engine::MenuItemImage::create(normal, pressed,
                                                  pressedWhenDisabled ? pressed : std::string(),
                                                  &g_, &Game::popMenuButtonCallback);
        item->setTag(tag);
        item->setPosition(position);
        return item;
    }

    void buildButtons() {
        auto next = button("image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png", 11,
                           Point(915, 275));
        auto previous = button("image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png", 10,
                               Point(50, 275));
        const Point closeAt(kPopupContent.width - 70, kPopupContent.height - 140);
        auto close = button("image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png", 0,
                            closeAt, false);
        auto drinks =
            button(languagePicture(g_.language, "menu_tab_drink.png"),
                   languagePicture(g_.language, "menu_tab_drink_off.png"), 1, Point(310, 470));
        auto cakes =
            button(languagePicture(g_.language, "menu_tab_bread.png"),
                   languagePicture(g_.language, "menu_tab_bread_off.png"), 2, Point(197, 470));
        const std::string make = languagePicture(g_.language, "menu_bt_make.png");
        const std::string makeOn = languagePicture(g_.language, "menu_bt_make_on.png");
        auto cookLeft = button(make, makeOn, 20, Point(220, 80));
        auto cookRight = button(make, makeOn, 21, Point(595, 80));
        const std::string test = languagePicture(g_.language, "cook_test.png");
        const std::string testOn = languagePicture(g_.language, "cook_test_on.png");
        auto testLeft = button(test, testOn, 30, Point(220, 80));
        auto testRight = button(test, testOn, 31, Point(595, 80));

        auto menu = engine::Menu::create({next.get(), previous.get(), close.get(), drinks.get(),
                                          cakes.get(), cookLeft.get(), cookRight.get(),
                                          testLeft.get(), testRight.get()});
        menu->setPosition(0, 0);
        root_->addChild(menu.get());
        g_.menuViewParts.recipeDrinkTab = drinks.get();
        g_.menuViewParts.recipeCakeTab = cakes.get();
        g_.menuViewParts.recipePageButtons[0] = previous.get();
        g_.menuViewParts.recipePageButtons[1] = next.get();
        g_.menuViewParts.recipeCookButtons[0] = cookLeft.get();
        g_.menuViewParts.recipeCookButtons[1] = cookRight.get();
        g_.menuViewParts.recipeTestButtons[0] = testLeft.get();
        g_.menuViewParts.recipeTestButtons[1] = testRight.get();
    }

    void buildCard(int c) {
        const Card& card = kCards[c];
        const float delta = static_cast<float>(g_.fontSizeDelta);
        engine::Label** labels = g_.menuViewParts.recipeLabels[c];

        auto box = engine::Sprite::create("image/ui/popup/menu_box.png");
        box->setPosition(card.boxX, 169);
        root_->addChild(box.get(), 0);
        engine::Sprite* info = box.get();
        g_.menuViewParts.recipeBoxes[c] = info;
        for (int i = 0; i < 3; ++i)
            g_.menuViewParts.recipeStars[c][i] =
                sprite(info, "image/ui/popup/menu_star.png", Point(74 + 23.0f * i, 19));
        auto bar = engine::ProgressTimer::create("image/ui/popup/menu_bar_color.png",
                                                 engine::ProgressBarType::HorizontalLeftToRight);
        bar->setPercentage(50);
        bar->setPosition(211, 18);
        info->addChild(bar.get());
        g_.menuViewParts.recipeMasteryBars[c] = bar.get();

        g_.menuViewParts.recipePictures[c] =
            sprite(root_, g_.writeablePath + "/drink/7_drink_1.png", Point(card.pictureX, 318));
        g_.menuViewParts.recipeCountBacks[c] =
            sprite(root_, "image/ui/popup/menu_num_bg.png", Point(card.servingsX, 275));
        g_.menuViewParts.recipePriceIcons[c] =
            sprite(info, "image/ui/popup/menu_coin_minus.png", Point(126, 95));

        labels[kName] = label(root_, card.name, 30 - delta, kRed, Point(card.pictureX, 410));
        labels[kGrade] = label(info, "초급", 18 - delta, kDarkRed, Point(8, 30),
                               Size(60 * g_.layoutScale, 30 * g_.layoutScale), TextAlignment::Left);
        labels[kGrade]->setAnchorPoint(Point(0, 1));
        labels[kCount] = label(info, card.count, 18, kWhite, Point(211, 19));
        labels[kServings] =
            label(g_.menuViewParts.recipeCountBacks[c], "x25", 15, kWhite, Point(22, 15));
        labels[kTime] = label(info, card.time, 15, kGrey, Point(60, 65), Size(40, 40));
        const Size lineBox(140, 20);
        labels[kCost] =
            label(info, card.cost, 18, kDarkRed, Point(150, 95), lineBox, TextAlignment::Left);
        labels[kProfit] =
            label(info, card.profit, 18, kDarkRed, Point(150, 70), lineBox, TextAlignment::Left);
        labels[kExp] =
            label(info, card.exp, 18, kDarkRed, Point(150, 45), lineBox, TextAlignment::Left);
        for (RecipeLabel line : {kCost, kProfit, kExp})
            labels[line]->setAnchorPoint(Point(0, 0.5f));

        engine::Sprite* lock =
            sprite(root_, "image/ui/popup/menu_unlock.png", Point(card.lockX, 170));
        label(lock, "Lv.", 18, kWhite, Point(105, 35));
        g_.menuViewParts.recipeLocks[c] = {
            lock, label(lock, "1", 25, kWhite, Point(135, 37), Size(80, 20))};
    }

    void buildBonusLines(int c) {
        static constexpr struct {
            const char* text;
            float y;
        } kLines[3] = {{"- 시간감소: 3%", 98}, {"- 수량증가: 3%", 78}, {"- 경험치증가: 3%", 58}};
        for (int i = 0; i < 3; ++i) {
            engine::Label* line =
                label(root_, kLines[i].text, 15, kRed, Point(kCards[c].bonusX, kLines[i].y),
                      Size(180, 20), TextAlignment::Right);
            line->setAnchorPoint(Point(1, 0.5f));
            g_.menuViewParts.recipeBonusLabels[c][i] = line;
        }
    }

    Game& g_;
    engine::Sprite* root_ = nullptr;
};

}  // namespace

void Game::initMenuView() {
    // The openers build it only while it is missing; a second build would stack a second
    // popup and lose the pages the player left it on.
    if (menuView) return;
    menuCategory = 1;
    cakeMenuPage = 0;
    drinkMenuPage = 0;
    MenuViewBuilder(*this).build();
}
