// The recipe book popup: one build, hidden, with its decoration, buttons, two cards and
// texts laid out for the screen and the language; a second opening keeps what is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/game_fixture.h"
#include "testkit/garbage_game.h"
#include "testkit/java_answers.h"

namespace {

using cafe_test::pictureOf;
using cafe_test::selectedPictureOf;
using engine::Color3B;
using engine::Node;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

// Red marks names, bonus lines and the page number, dark red the grade and the cost, experience
// and profit lines, grey the cooking time. White is for text over a darker picture, such as the
// count on its bar, and for the notice.
const Color3B kRed(181, 57, 57);
const Color3B kDarkRed(108, 0, 0);
const Color3B kGrey(72, 72, 72);
const Color3B kWhite(255, 255, 255);

// The openers and refresh rely on a null root until the first build.
TEST(CafeScreenFieldsTest, EveryFieldStartsAtItsZero) {
    // Neither a launch nor initMenuView runs in this test, so the fields are seen as construction
    // leaves them.
    const testkit::GameOverGarbage game;
    const Game& g = *game;

    // The element type is const void* so that pointers to unrelated node classes fit in one list.
    // They are compared with null and not dereferenced, which keeps the test harmless even when a
    // field holds a stray value.
    std::vector<const void*> nodes = {g.mapLayer,
                                      g.homeButton,
                                      g.friendListButton,
                                      g.menuToggleButton,
                                      g.topLevelLayer,
                                      g.topMoneyLayer,
                                      g.profileButton,
                                      g.expBar,
                                      g.expLabel,
                                      g.levelLabel,
                                      g.cafeNameLabel,
                                      g.actionBar,
                                      g.actionLabel,
                                      g.actionTimeLabel,
                                      g.presentFriendSprite,
                                      g.defenseLabel,
                                      g.lottoButton,
                                      g.contestButton,
                                      g.contestIconAni,
                                      g.questButton,
                                      g.questNewBadge,
                                      g.noticeButton,
                                      g.noticeBadge,
                                      g.newsButton,
                                      g.friendPageBack,
                                      g.friendPageLabel,
                                      g.menuView,
                                      g.menuViewParts.recipeDrinkTab,
                                      g.menuViewParts.recipeCakeTab,
                                      g.menuViewParts.recipePageLabel,
                                      g.menuViewParts.recipeBonusNotice};
    for (const auto* button : g.menuButtons) nodes.push_back(button);
    for (const auto* star : g.starSprites) nodes.push_back(star);
    for (const auto* light : g.lightSprites) nodes.push_back(light);
    for (int k = 0; k < 5; ++k) {
        nodes.push_back(g.friendSlots.photos[k]);
        nodes.push_back(g.friendSlots.frames[k]);
        nodes.push_back(g.friendSlots.names[k]);
        nodes.push_back(g.friendSlots.levels[k]);
    }
    for (const auto* button : g.friendSlots.buttons) nodes.push_back(button);
    for (int c = 0; c < 2; ++c) {
        // A braced list in a range-for must deduce one element type, so these pointers of
        // differing classes need the casts. The vector above names its element type and converts
        // them by itself.
        for (const void* node : {static_cast<const void*>(g.menuViewParts.recipePriceIcons[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeMasteryBars[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeCountBacks[c]),
                                 static_cast<const void*>(g.menuViewParts.recipePictures[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeCardBacks[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeHotIcons[c]),
                                 static_cast<const void*>(g.menuViewParts.recipePageButtons[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeCookButtons[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeTestButtons[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeBoxes[c]),
                                 static_cast<const void*>(g.menuViewParts.recipeLocks[c].first),
                                 static_cast<const void*>(g.menuViewParts.recipeLocks[c].second)})
            nodes.push_back(node);
        for (const auto* star : g.menuViewParts.recipeStars[c]) nodes.push_back(star);
        for (const auto* label : g.menuViewParts.recipeLabels[c]) nodes.push_back(label);
        for (const auto* line : g.menuViewParts.recipeBonusLabels[c]) nodes.push_back(line);
    }
    // EXPECT lets the loop go on after a failure, so one run counts all the fields that do not
    // start null.
    for (const void* node : nodes) EXPECT_EQ(node, nullptr);
    // Zero is the state before the first build. BuildsTheHiddenPopupOnce expects 1 after it, so
    // the two values tell an unbuilt menu from a built one.
    EXPECT_EQ(g.menuCategory, 0);
    EXPECT_EQ(g.cakeMenuPage, 0);
    EXPECT_EQ(g.drinkMenuPage, 0);
    EXPECT_EQ(g.fontSizeDelta, 0);
}

// Tests call open to launch a game and build the popup, then read the result through
// game->menuView and game->menuViewParts. The build happens inside open, so whatever must
// influence it has to be set there first.
class CookingMenuViewTest : public testkit::GameFixture {
  protected:
    // Another popup suffix and scale than the creation step's, so tests can tell them from
    // the literal "_s" and 2.0 of small screens.
    Game* open(int width, int height, const char* language, const char* popupSuffix = nullptr,
               float popupScale = 0) {
        // The language answer is posted before the launch, so it is already waiting if the
        // starting game asks for it.
        testkit::postAnswer("nativeSetLang", language);
        Game* game = launch(width, height);
        // A failed launch comes back as null; callers assert on the result before they read from
        // it.
        if (!game) return nullptr;
        // What the catalogue build leaves for the language.
        game->language = language;
        // Korean keeps the full sizes and other languages get 5 less on some labels. An English
        // card name is 30 - 5 = 25 at full font scale and 12.5 at half.
        game->fontSizeDelta = std::string(language) == "ko" ? 0 : 5;
        // The override has to come before initMenuView, since the background's picture and scale
        // are chosen during the build. With no suffix given, the values left by the launch stay
        // and popupScale is ignored.
        if (popupSuffix) {
            game->popupSuffix = popupSuffix;
            game->popupScale = popupScale;
        }
        game->initMenuView();
        return game;
    }

    // Finds the first Menu among the root's children and copies its item pointers in child order.
    // The pointers own nothing, so the result is good only while the game and its popup live.
    static std::vector<const Node*> buttonsOf(const Game& game) {
        for (const Node* child : game.menuView->children())
            if (auto* menu = dynamic_cast<const engine::Menu*>(child))
                return {menu->children().begin(), menu->children().end()};
        // With no menu the list is empty, and the size assertion in ButtonsInMenuOrder stops the
        // test before any row is matched.
        return {};
    }
};

// One expected sprite. The parent is part of the row because a position means nothing without it:
// (74, 19) is a place inside an info box, not on the popup.
struct SpriteRow {
    const char* what;
    const Node* node;
    const Node* parent;
    std::string picture;
    Point position;
    float scale;
};

// Checks the rows in order. A null node ends this helper at once, so the rows after it go
// unchecked, but the calling test carries on with its next statement.
void expectSprites(const std::vector<SpriteRow>& rows) {
    for (const SpriteRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->parent(), row.parent);
        EXPECT_EQ(row.node->zOrder(), 0);
        EXPECT_EQ(pictureOf(row.node), row.picture);
        EXPECT_EQ(row.node->position(), row.position);
        EXPECT_FLOAT_EQ(row.node->scale(), row.scale);
        EXPECT_TRUE(row.node->isVisible());
    }
}

// One expected label. The defaults describe a centred text without a box, so rows spell out an
// anchor, box or alignment only where a label departs from that.
struct TextRow {
    const char* what;
    const engine::Label* label;
    const Node* parent;
    std::string text;
    float fontSize;
    Color3B color;
    Point position;
    Point anchor = Point(0.5f, 0.5f);
    Size box = Size();  // (0, 0): no box
    // Compared only for rows that have a box; for the others this value has no effect on the test.
    TextAlignment alignment = TextAlignment::Center;
};

void expectTexts(const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.label, nullptr);
        EXPECT_EQ(row.label->parent(), row.parent);
        EXPECT_EQ(row.label->zOrder(), 0);
        EXPECT_EQ(row.label->string(), row.text);
        EXPECT_EQ(row.label->fontFile(), "NanumGothicEB.ttf");
        EXPECT_FLOAT_EQ(row.label->fontSize(), row.fontSize);
        EXPECT_EQ(row.label->color(), row.color);
        EXPECT_EQ(row.label->position(), row.position);
        EXPECT_EQ(row.label->anchorPoint(), row.anchor);
        // A box width of 0 stands for a label without dimensions, so hasDimensions must then be
        // false; a row with {140, 20} requires it to be true.
        EXPECT_EQ(row.label->hasDimensions(), row.box.width > 0);
        EXPECT_EQ(row.label->dimensions(), row.box);
        if (row.box.width > 0) {
            EXPECT_EQ(row.label->alignment(), row.alignment);
        }
    }
}

// Checks the root and its decoration after a first build, then calls initMenuView again with
// changed fields to show that an existing root makes the call leave everything alone.
TEST_F(CookingMenuViewTest, BuildsTheHiddenPopupOnce) {
    Game* game = open(960, 640, "ko");
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    ASSERT_NE(g.menuView, nullptr);

    EXPECT_EQ(g.menuView->parent(), game);
    EXPECT_EQ(g.menuView->zOrder(), 255);
    EXPECT_FALSE(g.menuView->isVisible());
    // The root stands at the middle of the 960 by 640 screen and is itself 960 by 640, so at scale
    // 1 the popup covers the screen exactly.
    EXPECT_EQ(g.menuView->position(), Point(480, 320));
    EXPECT_FLOAT_EQ(g.menuView->scale(), 1);
    EXPECT_EQ(g.menuView->contentSize(), Size(960, 640));
    EXPECT_EQ(pictureOf(g.menuView), "image/ui/etc/1x1.png");
    // The build moves the category from 0 to 1 and leaves both page numbers at 0. The second
    // opening below relies on knowing these values.
    EXPECT_EQ(g.menuCategory, 1);
    EXPECT_EQ(g.cakeMenuPage, 0);
    EXPECT_EQ(g.drinkMenuPage, 0);

    // Decoration first, in order, then the menu.
    const auto& children = g.menuView->children();
    // The lines below index children 0 to 7, so a shorter list must stop the test here rather than
    // be read past its end.
    ASSERT_GE(children.size(), 8u);
    // clang-format off
    expectSprites({
        {"background", children[0], g.menuView, "image/ui/popup/menu_bg_s.png", {480, 320}, 2},
        {"title", children[1], g.menuView, "image/ko/menu_title.png", {480, 570}, 1},
        {"book", children[2], g.menuView, "image/ui/popup/menu_book_bg.png", {480, 243}, 2},
        {"left back", g.menuViewParts.recipeCardBacks[0], g.menuView, "image/ui/popup/menu_back.png", {290, 303}, 2},
        {"right back", g.menuViewParts.recipeCardBacks[1], g.menuView, "image/ui/popup/menu_back.png", {670, 303}, 2},
        {"left badge", g.menuViewParts.recipeHotIcons[0], g.menuView, "image/ui/popup/icon_hot.png", {175, 350}, 2},
        {"right badge", g.menuViewParts.recipeHotIcons[1], g.menuView, "image/ui/popup/icon_hot.png", {545, 350}, 2},
    });
    // clang-format on
    EXPECT_EQ(children[3], g.menuViewParts.recipeCardBacks[0]);
    // Children 3 and 6 are the first card back and the last badge. Together with the table above
    // they pin the decoration to places 0 to 6, ahead of the menu at 7.
    EXPECT_EQ(children[6], g.menuViewParts.recipeHotIcons[1]);
    EXPECT_NE(dynamic_cast<const engine::Menu*>(children[7]), nullptr);
    // The menu sits at the root's origin, so the button positions checked in ButtonsInMenuOrder
    // can be read as positions on the popup.
    EXPECT_EQ(children[7]->position(), Point(0, 0));
    // The sprites keep the pictures the cache has let go.
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (const char* picture : {"image/ko/menu_title.png", "image/ui/popup/menu_book_bg.png",
                                "image/ui/popup/icon_hot.png"})
        EXPECT_FALSE(cache.contains(picture)) << picture;
    // The card back is the counterexample: its picture is still in the cache after the build,
    // unlike the three above.
    EXPECT_TRUE(cache.contains("image/ui/popup/menu_back.png"));
    // The title still names its file although the cache no longer holds it, so the sprite does not
    // depend on the cache entry.
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(children[1])->textureFile(),
              "image/ko/menu_title.png");

    // Only one root, however often it is opened.
    Game* again = game;
    // The values 0, 3 and 2 all differ from the 1, 0 and 0 that a build leaves, so a second build
    // that reset any of them would show.
    again->menuCategory = 0;
    again->drinkMenuPage = 3;
    again->cakeMenuPage = 2;
    engine::Sprite* root = again->menuView;
    // The count is taken just before the second call. An equal count afterwards means no second
    // root was added to the game, even if menuView still pointed at the first.
    const size_t layerChildren = again->childCount();
    again->initMenuView();
    EXPECT_EQ(again->menuView, root);
    EXPECT_EQ(again->childCount(), layerChildren);
    EXPECT_EQ(again->menuCategory, 0);
    EXPECT_EQ(again->drinkMenuPage, 3);
    EXPECT_EQ(again->cakeMenuPage, 2);
}

// Compares the menu's items with a table in the same order, so moving a button within the menu
// means moving its row too.
TEST_F(CookingMenuViewTest, ButtonsInMenuOrder) {
    Game* game = open(960, 640, "en");
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    const std::vector<const Node*> buttons = buttonsOf(g);
    // The table has nine rows and is indexed by the button's place, so a different number of
    // buttons must end the test before the loop.
    ASSERT_EQ(buttons.size(), 9u);

    struct Row {
        // Null for the close button, which has no field to compare with; its row rests on the tag,
        // position and pictures.
        const Node* expectedField;
        // Paired buttons share a base and add the card or side: 10 and 11 turn pages, 20 and 21
        // cook, 30 and 31 test. The tabs have 1 and 2 and the close button 0.
        int tag;
        Point position;
        std::string normal;
        std::string pressed;
        // True means the disabled picture is the same file as the pressed one. False, as for the
        // close button, means there must be no disabled picture.
        bool pressedWhenDisabled;
    };
    const std::string popup = "image/ui/popup/";
    const std::string en = "image/en/";
    // clang-format off
    const Row rows[] = {
        {g.menuViewParts.recipePageButtons[1], 11, {915, 275}, popup + "bt_right.png", popup + "bt_right_on.png", true},
        {g.menuViewParts.recipePageButtons[0], 10, {50, 275}, popup + "bt_left.png", popup + "bt_left_on.png", true},
        {nullptr, 0, {890, 500}, popup + "bt_close.png", popup + "bt_close_on.png", false},
        {g.menuViewParts.recipeDrinkTab, 1, {310, 470}, en + "menu_tab_drink.png", en + "menu_tab_drink_off.png", true},
        {g.menuViewParts.recipeCakeTab, 2, {197, 470}, en + "menu_tab_bread.png", en + "menu_tab_bread_off.png", true},
        {g.menuViewParts.recipeCookButtons[0], 20, {220, 80}, en + "menu_bt_make.png", en + "menu_bt_make_on.png", true},
        {g.menuViewParts.recipeCookButtons[1], 21, {595, 80}, en + "menu_bt_make.png", en + "menu_bt_make_on.png", true},
        {g.menuViewParts.recipeTestButtons[0], 30, {220, 80}, en + "cook_test.png", en + "cook_test_on.png", true},
        {g.menuViewParts.recipeTestButtons[1], 31, {595, 80}, en + "cook_test.png", en + "cook_test_on.png", true},
    };
    // clang-format on
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.tag);
        const auto* button = dynamic_cast<const engine::MenuItemImage*>(buttons[i]);
        ASSERT_NE(button, nullptr);
        if (row.expectedField) {
            EXPECT_EQ(button, row.expectedField);
        }
        EXPECT_EQ(button->tag(), row.tag);
        // The cook and test buttons of a card are expected at the same point, (220, 80) on the
        // left and (595, 80) on the right, and both are visible straight after the build.
        EXPECT_EQ(button->position(), row.position);
        EXPECT_FLOAT_EQ(button->scale(), 1);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->hasCallback());
        EXPECT_EQ(pictureOf(button), row.normal);
        EXPECT_EQ(selectedPictureOf(button), row.pressed);
        if (row.pressedWhenDisabled) {
            ASSERT_NE(button->disabledImage(), nullptr);
            EXPECT_EQ(button->disabledImage()->textureFile(), row.pressed);
        } else {
            EXPECT_EQ(button->disabledImage(), nullptr);
        }
    }
}

// Pins the texts and places the build gives both cards before any recipe is chosen here. Positions
// in rows whose parent is a box, lock or count back are relative to that parent.
TEST_F(CookingMenuViewTest, CardsAndTextsAt960By640) {
    Game* game = open(960, 640, "ko");
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    // The font scale on this screen. Sizes in the tables are written as full size times F, so the
    // name's 30 * F is 15.
    const float F = 0.5f;
    const std::string popup = "image/ui/popup/";
    const std::string food = g.writeablePath + "/drink/7_drink_1.png";
    // An empty path would make the expected food picture "/drink/7_drink_1.png", which could match
    // for the wrong reason.
    ASSERT_FALSE(g.writeablePath.empty());
    const engine::Sprite* root = g.menuView;
    // The right card is not the left one shifted by a fixed amount: the boxes are 378 apart, the
    // pictures 385 and the servings 370. That is why both places are listed for each part.
    const Point boxX[2] = {{292, 169}, {670, 169}};
    const float pictureX[2] = {280, 665};
    const float servingsX[2] = {362, 732};

    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "left card" : "right card");
        const engine::Sprite* box = g.menuViewParts.recipeBoxes[c];
        // A lock is a pair: first is the sprite on the root, second the level label inside it. The
        // "Lv." text has no field and is reached as the sprite's first child.
        const engine::Sprite* lock = g.menuViewParts.recipeLocks[c].first;
        // clang-format off
        expectSprites({
            {"info box", box, root, popup + "menu_box.png", boxX[c], 1},
            {"star 0", g.menuViewParts.recipeStars[c][0], box, popup + "menu_star.png", {74, 19}, 1},
            {"star 1", g.menuViewParts.recipeStars[c][1], box, popup + "menu_star.png", {97, 19}, 1},
            {"star 2", g.menuViewParts.recipeStars[c][2], box, popup + "menu_star.png", {120, 19}, 1},
            {"mastery bar", g.menuViewParts.recipeMasteryBars[c], box, popup + "menu_bar_color.png", {211, 18}, 1},
            {"food", g.menuViewParts.recipePictures[c], root, food, {pictureX[c], 318}, 1},
            {"servings back", g.menuViewParts.recipeCountBacks[c], root, popup + "menu_num_bg.png", {servingsX[c], 275}, 1},
            {"price icon", g.menuViewParts.recipePriceIcons[c], box, popup + "menu_coin_minus.png", {126, 95}, 1},
            {"lock", lock, root, popup + "menu_unlock.png", {pictureX[c], 170}, 1},
        });
        // clang-format on
        EXPECT_FLOAT_EQ(g.menuViewParts.recipeMasteryBars[c]->percentage(), 50);
        EXPECT_EQ(g.menuViewParts.recipeMasteryBars[c]->type(),
                  engine::ProgressBarType::HorizontalLeftToRight);
        // Both children are indexed below, so the count has to be certain first.
        ASSERT_EQ(lock->childCount(), 2u);

        // The index fixes the meaning of a label: 0 name, 1 grade, 2 count, 3 servings, 4 cost, 5
        // experience, 6 time, 7 profit. Changing the order breaks this table and the font checks
        // of the next test.
        engine::Label* const* labels = g.menuViewParts.recipeLabels[c];
        const bool left = c == 0;
        // Anchored at the left middle, the cost, profit and experience lines all begin at x = 150
        // however long their text is.
        const Point lineAnchor(0, 0.5f);
        // clang-format off
        expectTexts({
            {"name", labels[0], root, left ? "그린콘스터컵케익" : "딸기아이스크림", 30 * F, kRed, {pictureX[c], 410}},
            {"grade", labels[1], box, "초급", 18 * F, kDarkRed, {8, 30}, {0, 1}, {30, 15}, TextAlignment::Left},
            {"count", labels[2], box, left ? "10/20" : "5/20", 18 * F, kWhite, {211, 19}},
            {"servings", labels[3], g.menuViewParts.recipeCountBacks[c], "x25", 15 * F, kWhite, {22, 15}},
            {"cost", labels[4], box, left ? "비용: 50" : "비용: 100", 18 * F, kDarkRed, {150, 95}, lineAnchor, {140, 20}, TextAlignment::Left},
            {"exp", labels[5], box, left ? "경험치: 4" : "경험치: 8", 18 * F, kDarkRed, {150, 45}, lineAnchor, {140, 20}, TextAlignment::Left},
            {"time", labels[6], box, left ? "2분" : "5분", 15 * F, kGrey, {60, 65}, {0.5f, 0.5f}, {40, 40}},
            {"profit", labels[7], box, left ? "수익: 30" : "수익: 60", 18 * F, kDarkRed, {150, 70}, lineAnchor, {140, 20}, TextAlignment::Left},
            {"Lv.", dynamic_cast<const engine::Label*>(lock->children()[0]), lock, "Lv.", 18 * F, kWhite, {105, 35}},
            {"level", g.menuViewParts.recipeLocks[c].second, lock, "1", 25 * F, kWhite, {135, 37}, {0.5f, 0.5f}, {80, 20}},
        });
        // The bonus lines are anchored at their right end, so with a box 180 wide the left card's
        // run from 260 to 440 and the right card's from 635 to 815. They stand 20 apart, the
        // height of their boxes.
        const float bonusX = left ? 440 : 815;
        const Point bonusAnchor(1, 0.5f);
        expectTexts({
            {"time bonus", g.menuViewParts.recipeBonusLabels[c][0], root, "- 시간감소: 3%", 15 * F, kRed, {bonusX, 98}, bonusAnchor, {180, 20}, TextAlignment::Right},
            {"quantity bonus", g.menuViewParts.recipeBonusLabels[c][1], root, "- 수량증가: 3%", 15 * F, kRed, {bonusX, 78}, bonusAnchor, {180, 20}, TextAlignment::Right},
            {"exp bonus", g.menuViewParts.recipeBonusLabels[c][2], root, "- 경험치증가: 3%", 15 * F, kRed, {bonusX, 58}, bonusAnchor, {180, 20}, TextAlignment::Right},
        });
        // clang-format on
        EXPECT_EQ(lock->children()[1], g.menuViewParts.recipeLocks[c].second);
    }
    // clang-format off
    expectTexts({
        {"notice", g.menuViewParts.recipeBonusNotice, root, "▶ 3% 수량증가 옵션 적용중 입니다.", 20 * F, kWhite, {820, 467}, {1, 0.5f}, {400, 20}, TextAlignment::Right},
        {"page", g.menuViewParts.recipePageLabel, root, "- 4/25 -", 20 * F, kRed, {480, 18}, {0.5f, 0.5f}, {200, 20}},
    });
    // clang-format on

    // The left card is built whole before the right one.
    const auto& children = root->children();
    // Gives a node's place among the root's children, or -1 when it is not one. A -1 on the left
    // of EXPECT_LT would pass, but the parent checks above already fail for such a node.
    auto indexOf = [&](const Node* node) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == node) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(indexOf(g.menuViewParts.recipeLocks[0].first),
              indexOf(g.menuViewParts.recipeBoxes[1]));
    EXPECT_LT(indexOf(g.menuViewParts.recipeBoxes[0]), indexOf(g.menuViewParts.recipePictures[0]));
    // Bonus lines come after both whole cards, so the left card's first line must follow even the
    // right card's lock.
    EXPECT_LT(indexOf(g.menuViewParts.recipeLocks[1].first),
              indexOf(g.menuViewParts.recipeBonusLabels[0][0]));
    EXPECT_EQ(children.back(), g.menuViewParts.recipePageLabel);
}

// One layout for all screens: only the root's scale, the background, the font scale and
// the English font reduction change.
TEST_F(CookingMenuViewTest, ScreenAndLanguageChangeOnlyScalesAndSizes) {
    // One screen and language with the values that may vary. The rows 699 and 700 wide stand on
    // either side of the point where the root's scale and the background change.
    struct Case {
        int width;
        int height;
        const char* language;
        // Half the screen in whole pixels: a width of 699 gives 349, not 349.5.
        Point root;
        float rootScale;
        // Narrow screens keep "_s" and 2 although open sets "_hd" and 1.5, while from 700 wide the
        // game's own suffix and scale are expected.
        std::string background;
        float backgroundScale;
        // Font scale times the size less the language's reduction: at 1136 by 640 in English (30 -
        // 5) * 0.5 = 12.5, and for the grade (18 - 5) * 0.5 = 6.5.
        float nameSize;
        float gradeSize;
        // The grade's box shrinks with the font scale but not with the language: {60, 30} becomes
        // {30, 15} at half scale, while English at full scale keeps {60, 30}.
        Size gradeBox;
        // The count ignores the language's reduction, so English has 18 at full scale and 18 * 0.5
        // = 9 at half.
        float countSize;
    };
    // clang-format off
    const Case cases[] = {
        {480, 320, "en", {240, 160}, 0.5f, "image/ui/popup/menu_bg_s.png", 2, 25, 13, {60, 30}, 18},
        {699, 480, "ko", {349, 240}, 0.5f, "image/ui/popup/menu_bg_s.png", 2, 30, 18, {60, 30}, 18},
        {700, 480, "ko", {350, 240}, 1, "image/ui/popup/menu_bg_hd.png", 1.5f, 30, 18, {60, 30}, 18},
        {800, 480, "ko", {400, 240}, 0.7f, "image/ui/popup/menu_bg_hd.png", 1.5f, 30, 18, {60, 30}, 18},
        {1280, 720, "en", {640, 360}, 1, "image/ui/popup/menu_bg_hd.png", 1.5f, 25, 13, {60, 30}, 18},
        {1136, 640, "en", {568, 320}, 1, "image/ui/popup/menu_bg_hd.png", 1.5f, 12.5f, 6.5f, {30, 15}, 9},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << c.language);
        // Each case needs a fresh game. The framework has already run SetUp once and will run
        // TearDown once more at the end, so this pair, in this order, keeps the calls balanced.
        TearDown();
        SetUp();
        Game* game = open(c.width, c.height, c.language, "_hd", 1.5f);
        ASSERT_NE(game, nullptr);
        const Game& g = *game;
        EXPECT_EQ(g.menuView->position(), c.root);
        EXPECT_FLOAT_EQ(g.menuView->scale(), c.rootScale);
        // The background is read as child 0 and the title as child 1, an order that
        // BuildsTheHiddenPopupOnce establishes.
        const Node* background = g.menuView->children()[0];
        EXPECT_EQ(pictureOf(background), c.background);
        EXPECT_FLOAT_EQ(background->scale(), c.backgroundScale);
        EXPECT_EQ(pictureOf(g.menuView->children()[1]),
                  std::string("image/") + c.language + "/menu_title.png");
        EXPECT_EQ(pictureOf(g.menuViewParts.recipeDrinkTab),
                  std::string("image/") + c.language + "/menu_tab_drink.png");
        for (int card = 0; card < 2; ++card) {
            EXPECT_FLOAT_EQ(g.menuViewParts.recipeLabels[card][0]->fontSize(), c.nameSize);
            EXPECT_FLOAT_EQ(g.menuViewParts.recipeLabels[card][1]->fontSize(), c.gradeSize);
            EXPECT_EQ(g.menuViewParts.recipeLabels[card][1]->dimensions(), c.gradeBox);
            EXPECT_FLOAT_EQ(g.menuViewParts.recipeLabels[card][2]->fontSize(), c.countSize);
            // Boxes other than the grade's keep their size on every screen.
            EXPECT_EQ(g.menuViewParts.recipeLabels[card][4]->dimensions(), Size(140, 20));
        }
    }
}

}  // namespace
