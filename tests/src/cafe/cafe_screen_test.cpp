// The cafe screen build: which HUD layout each screen takes, the node tables of the
// small, medium, large (960 x 640) and 1280 layouts, and the hand-over to the login poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "screen_kit.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"

namespace {

using cafe_test::childIndex;
using cafe_test::overlap;
using cafe_test::pictureOf;
using cafe_test::screenBox;
using cafe_test::selectedPictureOf;
using engine::Color3B;
using engine::Node;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

constexpr int kNoTag = Node::kNoTag;
const Color3B kWhite(255, 255, 255);
const Color3B kBrown(99, 54, 0);
const Color3B kShopName(88, 40, 0);

// Pictures whose size the layout reads.
constexpr int kStripWidth = 300;
// With this height the paging buttons stand at y 40 / 2 - 5 = 15, and with the strip's width the
// small layout's next button at x 300 + 30 = 330.
constexpr int kStripHeight = 40;
// The slot's size places what lies on it: the photo at (27, 25), the frame at (25, 30) and the
// name at height 60 - 15 = 45.
constexpr int kSlotWidth = 50;
constexpr int kSlotHeight = 60;
// The small layout centres the contest icon on its button, so this size puts it at (20, 22).
constexpr int kSmallContestWidth = 40;
constexpr int kSmallContestHeight = 44;

// Positions scaled by a fraction come out a few float steps either side.
constexpr float kPixelTolerance = 0.001f;

// One expected node. The name only labels a failure. An empty picture is itself an expectation,
// that the node shows none, and so is an empty selected picture; only "*" leaves the selected one
// out of the check.
struct NodeRow {
    const char* what;
    const Node* node;
    const Node* parent;
    int z;
    Point position;
    float scale;
    bool visible;
    int tag;
    std::string picture;
    std::string selected = "*";  // "*": not checked
};

// Checks the rows in order. A null node ends the whole table, because the ASSERT returns from this
// helper, but the calling test goes on. Both axes are compared with the one scale, so a node
// stretched on one axis fails.
void expectNodes(const std::vector<NodeRow>& rows) {
    for (const NodeRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->parent(), row.parent);
        EXPECT_EQ(row.node->zOrder(), row.z);
        EXPECT_NEAR(row.node->position().x, row.position.x, kPixelTolerance);
        EXPECT_NEAR(row.node->position().y, row.position.y, kPixelTolerance);
        EXPECT_FLOAT_EQ(row.node->scaleX(), row.scale);
        EXPECT_FLOAT_EQ(row.node->scaleY(), row.scale);
        EXPECT_EQ(row.node->isVisible(), row.visible);
        EXPECT_EQ(row.node->tag(), row.tag);
        EXPECT_EQ(pictureOf(row.node), row.picture);
        // Rows that leave the field at its default say nothing about the selected picture. The
        // tables fill it in where a button's pressed look is part of what they check.
        if (row.selected != "*") {
            EXPECT_EQ(selectedPictureOf(row.node), row.selected);
        }
    }
}

// One expected label. The box is the label's own size before the node's scale: in the medium
// layout a 120 wide box at scale 0.7 covers 84 pixels.
struct LabelRow {
    const char* what;
    const engine::Label* label;
    const Node* parent;
    int z;
    std::string text;
    Size box;
    float fontSize;
    TextAlignment alignment;
    Color3B color;
    Point position;
    float scale;
};

// Works like expectNodes, with the font file fixed for all rows. A fixed box is required too,
// since the alignment is checked against it and a label sized by its text would have nothing to
// align within.
void expectLabels(const std::vector<LabelRow>& rows) {
    for (const LabelRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.label, nullptr);
        EXPECT_EQ(row.label->parent(), row.parent);
        EXPECT_EQ(row.label->zOrder(), row.z);
        EXPECT_EQ(row.label->string(), row.text);
        EXPECT_EQ(row.label->fontFile(), "NanumGothicEB.ttf");
        EXPECT_FLOAT_EQ(row.label->fontSize(), row.fontSize);
        EXPECT_TRUE(row.label->hasDimensions());
        EXPECT_FLOAT_EQ(row.label->dimensions().width, row.box.width);
        EXPECT_FLOAT_EQ(row.label->dimensions().height, row.box.height);
        EXPECT_EQ(row.label->alignment(), row.alignment);
        EXPECT_EQ(row.label->color(), row.color);
        EXPECT_NEAR(row.label->position().x, row.position.x, kPixelTolerance);
        EXPECT_NEAR(row.label->position().y, row.position.y, kPixelTolerance);
        EXPECT_FLOAT_EQ(row.label->scale(), row.scale);
    }
}

// The three top-panel buttons that no field keeps, found by tag in their menus.
struct TopMenus {
    // The fields stay null when a menu or button isn't found, so a missing one shows up as a
    // failed row in the table and not as a crash here.
    const engine::Menu* level = nullptr;
    const engine::Menu* heart = nullptr;
    const engine::Menu* money = nullptr;
    const Node* heartAdd = nullptr;
    const Node* ticket = nullptr;
    const Node* moneyAdd = nullptr;
};

// The level menu is the one that holds the profile button, and any other menu in the level panel
// must then be the heart menu. This needs exactly two menus there: with a third one, the last in
// the list would be taken. The profile button must exist, so call this only after the screen is
// built.
TopMenus topMenus(const Game& game) {
    TopMenus m;
    m.level = dynamic_cast<const engine::Menu*>(game.profileButton->parent());
    for (Node* child : game.topLevelLayer->children())
        if (auto* menu = dynamic_cast<engine::Menu*>(child); menu && menu != m.level)
            m.heart = menu;
    for (Node* child : game.topMoneyLayer->children())
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) m.money = menu;
    // The tags are looked up in one menu at a time because they repeat across menus: 1 is the
    // heart button here and the settings button in the HUD menu.
    if (m.heart) m.heartAdd = m.heart->childByTag(1);
    if (m.money) {
        m.ticket = m.money->childByTag(4);
        m.moneyAdd = m.money->childByTag(0);
    }
    return m;
}

// The paging buttons of the friend strip, in the order they were made.
std::vector<const Node*> pagingButtons(const Game& game) {
    // Returns the items of the first menu under the strip, or an empty list if there is none.
    // Callers assert the size of 4 before they index it.
    for (Node* child : game.friendPageBack->children())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            return {menu->children().begin(), menu->children().end()};
    return {};
}

// Builds the cafe screen directly, without running the loading steps that come before it. The
// plain pictures that build places have the sizes the expected positions are worked out from.
class CafeScreenTest : public testkit::GameFixture {
  protected:
    // The pictures have to be in place before the launch, because the layout reads their sizes.
    // The language is posted for the start and then set on the game itself, ahead of initGameView.
    // Returns null when the launch fails, and hud is then not set anew, so check the result before
    // using it.
    Game* build(int width, int height, const char* language = "ko") {
        EXPECT_TRUE(testkit::placePicture(assets, "image/ui/cafe/friend_page_back.png", kStripWidth,
                                          kStripHeight));
        EXPECT_TRUE(
            testkit::placePicture(assets, "image/ui/cafe/add_friend.png", kSlotWidth, kSlotHeight));
        EXPECT_TRUE(testkit::placePicture(assets, "image/ui/cafe/bottom_menu_test_320.png",
                                          kSmallContestWidth, kSmallContestHeight));
        testkit::postAnswer("nativeSetLang", language);
        Game* game = launch(width, height);
        if (!game) return nullptr;
        game->language = language;
        game->initGameView();
        // The HUD menu is reached through one of its buttons. The tables then compare the parent
        // of the other HUD buttons with it, which proves that they all hang in the same menu.
        hud = dynamic_cast<engine::Menu*>(game->friendListButton->parent());
        return game;
    }

    // HUD menu items from the first to the last, in menu order.
    std::vector<const Node*> hudItems() const {
        // Needs a successful build, since it reads through hud without a check.
        return {hud->children().begin(), hud->children().end()};
    }

    // Belongs to the scene, so it points to nothing valid once the fixture is torn down and before
    // the next build. The tests that loop over screens build again before they use it.
    engine::Menu* hud = nullptr;
};

// ---------------------------------------------------------------------------------------
// Which layout a screen takes, seen through the slide-in buttons, the world node and the
// friend slots' label boxes (the only thing the 1280 layout does differently).

struct LayoutCase {
    // One screen and the few values that tell its layout. The first and last slide-in buttons are
    // enough for the bar: their middle gives its centre and their distance gives the step, six
    // steps apart.
    int width;
    int height;
    Point firstMenuButton;
    Point lastMenuButton;
    Point world;
    bool worldScaled;     // by uiScale, in the small and medium layouts
    float nameBoxHeight;  // 14 x F in the 1280 layout, else 12 x F
    float fontScale;
};

// Runs through the sizes on both sides of each limit: 699 and 700 wide, 600 and 601 high, 699 and
// 700 high, and 1280 wide at a height that would otherwise be medium.
TEST_F(CafeScreenTest, EachScreenTakesItsLayout) {
    // Positions are written as centre and offset so that the rule stays readable. In the large
    // layouts the bar's centre lies 15 left of the middle, 480 - 15 = 465, and its ends three
    // steps away: 3 x 105 = 315 or 3 x 115 = 345. Half sizes are whole numbers: at 699 high the
    // world stands at 349 - 200 = 149.
    const LayoutCase cases[] = {
        // small
        {699, 480, {349 - 175, -100}, {349 + 155, -100}, {349, 120}, true, 12, 1},
        // medium: from 700 wide, and up to 600 high on wide screens that are not 1280
        {700, 480, {350 - 250, -80}, {350 + 230, -100}, {350, 40}, true, 12, 1},
        {960, 540, {480 - 250, -80}, {480 + 230, -100}, {460, -20}, true, 6, 0.5f},
        {1024, 600, {512 - 250, -80}, {512 + 230, -100}, {512, 100}, true, 12, 1},
        // large, step 105 up to 699 high, 115 from 700
        {960, 640, {465 - 315, -80}, {465 + 315, -80}, {460, 80}, false, 6, 0.5f},
        {1024, 601, {497 - 315, -80}, {497 + 315, -80}, {512, 100}, false, 12, 1},
        {1136, 640, {553 - 315, -80}, {553 + 315, -80}, {568, 120}, false, 6, 0.5f},
        {1136, 699, {553 - 315, -80}, {553 + 315, -80}, {568, 149}, false, 6, 0.5f},
        {1136, 700, {553 - 345, -80}, {553 + 345, -80}, {568, 150}, false, 6, 0.5f},
        {1920, 1080, {945 - 345, -80}, {945 + 345, -80}, {960, 240}, false, 12, 1},
        // 1280, even at 600 high
        {1280, 600, {625 - 315, -80}, {625 + 315, -80}, {640, 0}, false, 14, 1},
        {1280, 720, {625 - 345, -80}, {625 + 345, -80}, {640, 60}, false, 14, 1},
        {1280, 800, {625 - 345, -80}, {625 + 345, -80}, {640, 100}, false, 14, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A second game in one test needs a fresh fixture, so each round closes the old one and
        // opens a new one. The order leaves it open at the end, which is what gtest's own closing
        // TearDown expects.
        TearDown();
        SetUp();
        Game* game = build(c.width, c.height);
        ASSERT_NE(game, nullptr);
        EXPECT_FLOAT_EQ(game->fontScale, c.fontScale);
        EXPECT_EQ(game->menuButtons[0]->position(), c.firstMenuButton);
        EXPECT_EQ(game->menuButtons[6]->position(), c.lastMenuButton);
        EXPECT_EQ(game->mapLayer->position(), c.world);
        // Only the small and medium layouts shrink the world. The others must leave it at exactly
        // 1 whatever uiScale the screen has.
        EXPECT_FLOAT_EQ(game->mapLayer->scale(), c.worldScaled ? game->uiScale : 1.0f);
        // This is the value that separates 1280 from the large layout: 14 against 12 at font scale
        // 1. At scale 0.5 the 12 becomes 6.
        EXPECT_FLOAT_EQ(game->friendSlots.names[0]->dimensions().height, c.nameBoxHeight);
    }
}

// ---------------------------------------------------------------------------------------
// Small layout, 480 x 320: the "_320" art, no per-node scale but the world's and the
// friend panel's, and the menu made before the top panels.

TEST_F(CafeScreenTest, SmallLayoutTable) {
    // At 480 x 320 the world, the strip and the friend slots carry 0.5. The HUD buttons stay at 1,
    // because their "_320" pictures are already small.
    Game* game = build(480, 320);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(hud, nullptr);
    // Read after the build and before the table, which needs the menus as expected parents of the
    // heart, ticket and money buttons.
    const TopMenus top = topMenus(*game);
    const Game& g = *game;
    const std::string cafe = "image/ui/cafe/";
    const std::string art = "image/ui/top/";
    // (20, 22), the middle of the 40 x 44 picture. The icon's anchor is its centre here, checked
    // below; in the other layouts it hangs by its corner at (0, -1).
    const Point iconCentre(kSmallContestWidth / 2.0f, kSmallContestHeight / 2.0f);

    // clang-format off
    expectNodes({
        {"world", g.mapLayer, game, 0, {240, 40}, 0.5f, false, kNoTag, "image/ui/etc/1x1.png"},
        {"hud menu", hud, game, 0, {0, 0}, 1, true, kNoTag, ""},
        {"friend list", g.friendListButton, hud, 0, {23, 25}, 1, false, 12, cafe + "menu_friend_320.png", cafe + "menu_friend_on_320.png"},
        {"home", g.homeButton, hud, 0, {450, 30}, 1, false, 9, cafe + "bottom_mycafe_320.png", cafe + "bottom_mycafe_on_320.png"},
        {"toggle", g.menuToggleButton, hud, 0, {450, 30}, 1, false, 11, cafe + "menu_view_up_320.png", cafe + "menu_view_up_on_320.png"},
        {"shop", g.menuButtons[0], hud, 0, {65, -100}, 1, true, 2, cafe + "bottom_menu_shop_320.png", cafe + "bottom_menu_shop_on_320.png"},
        {"menu", g.menuButtons[1], hud, 0, {120, -100}, 1, true, 3, cafe + "bottom_menu_menu_320.png"},
        {"box", g.menuButtons[2], hud, 0, {175, -100}, 1, true, 4, cafe + "bottom_menu_box_320.png"},
        {"collection", g.menuButtons[3], hud, 0, {230, -100}, 1, true, 5, cafe + "bottom_menu_collection_320.png"},
        {"employ", g.menuButtons[4], hud, 0, {285, -100}, 1, true, 6, cafe + "bottom_menu_employ_320.png"},
        {"move", g.menuButtons[5], hud, 0, {340, -100}, 1, true, 7, cafe + "bottom_menu_move_320.png"},
        {"set", g.menuButtons[6], hud, 0, {395, -100}, 1, true, 1, cafe + "bottom_menu_set_320.png", cafe + "bottom_menu_set_on_320.png"},
        {"money panel", g.topMoneyLayer, game, 0, {0, 263}, 1, false, kNoTag, ""},
        {"level panel", g.topLevelLayer, game, 0, {0, 263}, 1, false, kNoTag, ""},
        {"level menu", top.level, g.topLevelLayer, 0, {0, 0}, 1, true, kNoTag, ""},
        {"heart menu", top.heart, g.topLevelLayer, 2, {0, 0}, 1, true, kNoTag, ""},
        {"money menu", top.money, g.topMoneyLayer, 2, {0, 0}, 1, true, kNoTag, ""},
        {"profile", g.profileButton, top.level, 0, {23, 33}, 0.4f, true, 3, "image/ui/popup/profile_1_74.jpg", ""},
        {"exp bar", g.expBar, g.topLevelLayer, 0, {78, 33}, 1, true, kNoTag, art + "top_lv_bar_320.png"},
        {"star 0", g.starSprites[0], g.topLevelLayer, 0, {50, 21}, 1, true, kNoTag, art + "top_score_star_320.png"},
        {"star 1", g.starSprites[1], g.topLevelLayer, 0, {65, 21}, 1, true, kNoTag, art + "top_score_star_half_320.png"},
        {"star 2", g.starSprites[2], g.topLevelLayer, 0, {80, 21}, 1, false, kNoTag, art + "top_score_star_half_320.png"},
        {"star 4", g.starSprites[4], g.topLevelLayer, 0, {110, 21}, 1, false, kNoTag, art + "top_score_star_half_320.png"},
        {"heart bar", g.actionBar, g.topLevelLayer, 0, {132, 28}, 1, true, kNoTag, art + "top_ap_bar_320.png"},
        {"heart add", top.heartAdd, top.heart, 0, {143, 33}, 1, true, 1, art + "top_bt_add_320.png", art + "top_bt_add_on_320.png"},
        {"present friend", g.presentFriendSprite, g.topLevelLayer, 0, {133, 34}, 1, false, kNoTag, art + "present_friend_320.png"},
        {"ticket", top.ticket, top.money, 0, {330, 40}, 1, true, 4, art + "top_time_320.png", art + "top_time_320.png"},
        {"money add", top.moneyAdd, top.money, 0, {453, 34}, 1, true, 0, art + "top_bt_add_320.png", art + "top_bt_add_on_320.png"},
        {"glow 0", g.lightSprites[0], game, 0, {23, 295}, 1, false, kNoTag, cafe + "light_01_320.png"},
        {"glow 1", g.lightSprites[1], game, 0, {380, 295}, 1, false, kNoTag, cafe + "light_01_320.png"},
        {"lottery", g.lottoButton, hud, 0, {455, 242}, 1, false, 20, cafe + "menu_machine_320.png", cafe + "menu_machine_on_320.png"},
        {"contest", g.contestButton, hud, 0, {455, 190}, 1, false, 8, cafe + "bottom_menu_test_320.png", cafe + "bottom_menu_test_on_320.png"},
        {"contest icon", g.contestIconAni, g.contestButton, 0, iconCentre, 1, true, kNoTag, cafe + "bottom_menu_test_320.png"},
        {"quest", g.questButton, hud, 0, {28, 245}, 1, false, 21, cafe + "menu_quest_320.png", cafe + "menu_quest_on_320.png"},
        {"quest badge", g.questNewBadge, g.questButton, 6, {40, 35}, 1, true, kNoTag, cafe + "menu_quest_new_320.png"},
        {"notice", g.noticeButton, hud, 0, {28, 190}, 1, false, 23, cafe + "menu_notice_320.png", cafe + "menu_notice_on_320.png"},
        {"notice badge", g.noticeBadge, g.noticeButton, 6, {40, 37}, 1, true, kNoTag, cafe + "menu_quest_new_320.png"},
        {"news", g.newsButton, hud, 0, {455, 140}, 1, false, 22, cafe + "new_alba_320.png", cafe + "new_alba_on_320.png"},
    });
    // The small layout has label sizes of its own rather than scaled ones: coins and topaz have
    // boxes 12 high and a font of 12, where the 960 x 640 screen has 10 and 11.
    expectLabels({
        {"exp", g.expLabel, g.topLevelLayer, 0, "0", {150, 10}, 8, TextAlignment::Center, kWhite, {78, 33}, 1},
        {"level", g.levelLabel, g.topLevelLayer, 0, "LV. 1", {35, 10}, 7, TextAlignment::Center, kBrown, {22, 18}, 1},
        {"shop name", g.cafeNameLabel, g.topLevelLayer, 0, "탬버로지", {100, 10}, 8, TextAlignment::Left, kShopName, {80, 45}, 1},
        {"hearts", g.actionLabel, g.topLevelLayer, 0, "0", {50, 10}, 10, TextAlignment::Center, kWhite, {132, 30}, 1},
        {"timer", g.actionTimeLabel, g.topLevelLayer, 0, "0:00", {35, 10}, 8, TextAlignment::Center, kBrown, {132, 45}, 1},
        {"tickets", g.defenseLabel, g.topMoneyLayer, 3, "x0", {40, 10}, 12, TextAlignment::Left, kWhite, {345, 40}, 1},
        {"coins", g.coinLabel, g.topMoneyLayer, 0, "0", {60, 12}, 12, TextAlignment::Left, kWhite, {427, 42}, 1},
        {"topaz", g.cashLabel, g.topMoneyLayer, 0, "0", {60, 12}, 12, TextAlignment::Left, kWhite, {427, 25}, 1},
    });
    // Menu order: home first here, then the side buttons and the friend slots.
    const std::vector<const Node*> expected = {
        g.homeButton, g.friendListButton, g.menuToggleButton,
        g.menuButtons[0], g.menuButtons[1], g.menuButtons[2], g.menuButtons[3], g.menuButtons[4], g.menuButtons[5], g.menuButtons[6],
        g.lottoButton, g.contestButton, g.questButton, g.noticeButton, g.newsButton,
        g.friendSlots.buttons[0], g.friendSlots.buttons[1], g.friendSlots.buttons[2], g.friendSlots.buttons[3], g.friendSlots.buttons[4], g.friendSlots.buttons[5]};
    // clang-format on
    EXPECT_EQ(hudItems(), expected);
    // The anchor and the position belong together: with the corner as anchor the same position
    // would push the icon up and right by half its size.
    EXPECT_EQ(g.contestIconAni->anchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(g.topLevelLayer->contentSize(), Size(480, 32));
    EXPECT_EQ(g.topMoneyLayer->contentSize(), Size(480, 32));
    // Drawing order on the layer: the HUD menu before the panels, the glows after them.
    EXPECT_LT(childIndex(g.mapLayer), childIndex(hud));
    // These nodes all have z 0, so their order among the layer's children decides what covers
    // what. Here the panels are drawn over the HUD menu; in the large layout it is the other way
    // round.
    EXPECT_LT(childIndex(hud), childIndex(g.topMoneyLayer));
    EXPECT_LT(childIndex(g.topMoneyLayer), childIndex(g.topLevelLayer));
    EXPECT_LT(childIndex(g.topLevelLayer), childIndex(g.lightSprites[0]));
    // The second glow is made after the first, so comparing the strip with it covers both.
    EXPECT_LT(childIndex(g.lightSprites[1]), childIndex(g.friendPageBack));
}

// The friend panel is spread over two parents: the strip with its page label and paging buttons
// hangs on the game layer, while the six slots are items of the HUD menu. The table checks both
// halves and the nodes nested in each slot.
TEST_F(CafeScreenTest, SmallLayoutFriendPanel) {
    Game* game = build(480, 320);
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    const FriendSlots& slots = g.friendSlots;
    const std::vector<const Node*> paging = pagingButtons(g);
    // Asserted before the first index, since a missing menu gives an empty list. The order made is
    // first, previous, next and last page, with the tags 8, 0, 1 and 9.
    ASSERT_EQ(paging.size(), 4u);
    const Node* pagingMenu = paging[0]->parent();
    // 40 / 2 - 5 = 15, so the buttons sit slightly below the middle of the strip.
    const float pagingY = kStripHeight / 2.0f - 5;
    const std::string cafe = "image/ui/cafe/";
    // (27, 25): a little right of and below the slot's centre, while the frame over it is exactly
    // centred at (25, 30).
    const Point photoAt(kSlotWidth / 2.0f + 2, kSlotHeight / 2.0f - 5);
    const Point frameAt(kSlotWidth / 2.0f, kSlotHeight / 2.0f);

    // clang-format off
    std::vector<NodeRow> rows = {
        {"strip", g.friendPageBack, game, 0, {240, 70}, 0.5f, false, kNoTag, cafe + "friend_page_back.png"},
        {"first page", paging[0], pagingMenu, 1, {-100, pagingY}, 1, true, 8, cafe + "friend_page_front.png", cafe + "friend_page_front_on.png"},
        {"previous page", paging[1], pagingMenu, 1, {-30, pagingY}, 1, true, 0, cafe + "friend_page_left.png", cafe + "friend_page_left_on.png"},
        {"next page", paging[2], pagingMenu, 1, {kStripWidth + 30.0f, pagingY}, 1, true, 1, cafe + "friend_page_right.png", cafe + "friend_page_right_on.png"},
        {"last page", paging[3], pagingMenu, 1, {kStripWidth + 90.0f, pagingY}, 1, true, 9, cafe + "friend_page_bb.png", cafe + "friend_page_bb_on.png"},
        {"slot 5", slots.buttons[5], hud, 0, {240 - 137 + 5 * 55, -55}, 0.5f, true, 7, cafe + "vexple.png", cafe + "vexple.png"},
    };
    // Slots stand 55 apart from x 103, so slot 4 is at 323 and slot 5, in its own row above, at
    // 378. Their tags run from 2 to 7 and repeat those of the slide-in buttons in the same menu,
    // so the tests reach the slots through their fields and not by tag.
    for (int k = 0; k < 5; ++k) {
        rows.push_back({"slot", slots.buttons[k], hud, 0, {240 - 137 + 55.0f * k, -55}, 0.5f, true, k + 2, cafe + "add_friend.png", cafe + "add_friend.png"});
        rows.push_back({"photo", slots.photos[k], slots.buttons[k], 0, photoAt, 1, true, kNoTag, "image/ui/popup/profile_1_74.jpg"});
        // The frame is at z 1 and the photo at z 0, so the frame's border covers the photo's edge.
        rows.push_back({"frame", slots.frames[k], slots.buttons[k], 1, frameAt, 1, true, kNoTag, cafe + "friend_profile.png"});
    }
    std::vector<LabelRow> labels = {
        {"page", g.friendPageLabel, g.friendPageBack, 0, "0/0", {300, 20}, 20, TextAlignment::Center, kWhite, {kStripWidth / 2.0f, kStripHeight / 2.0f}, 1},
    };
    // Name and level hang on the frame, not on the button, so they move with it and are placed in
    // its coordinates: the name at (25, 45), the level at (25, 12).
    for (int k = 0; k < 5; ++k) {
        labels.push_back({"name", slots.names[k], slots.frames[k], 0, "탬버로지이", {80, 12}, 12, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, kSlotHeight - 15.0f}, 1});
        labels.push_back({"level", slots.levels[k], slots.frames[k], 0, "lv.1", {80, 10}, 12, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, 12}, 1});
    }
    // clang-format on
    expectNodes(rows);
    expectLabels(labels);
    EXPECT_EQ(pagingMenu->parent(), g.friendPageBack);
    EXPECT_EQ(pagingMenu->zOrder(), 0);
    EXPECT_EQ(pagingMenu->position(), Point(0, 0));
    // The sixth slot shows only its own picture. It has no photo, frame or labels, which is why
    // the loops above stop at 5.
    EXPECT_TRUE(slots.buttons[5]->children().empty());
}

// ---------------------------------------------------------------------------------------
// Medium layout, 800 x 480: normal art, and U (0.7 here) on nearly every node.

TEST_F(CafeScreenTest, MediumLayoutScalesNearlyEveryNodeByTheUiScale) {
    // The medium layout takes the normal art and shrinks it node by node, where the small one has
    // its own small pictures. The panels and menus themselves stay at 1, so that their children
    // aren't scaled twice.
    Game* game = build(800, 480);
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    // Asserted first because the whole table rests on this factor; a wrong one would otherwise
    // fail nearly every row without showing the cause.
    ASSERT_FLOAT_EQ(g.uiScale, 0.7f);
    const TopMenus top = topMenus(g);
    // Distances in the panels are those of the large layout times U: the level panel's back is at
    // 170 x 0.7 = 119 and the profile button at 47 x 0.7 = 32.9. The money panel counts from the
    // right edge: the ticket is 300 from it at 960 wide, here 210, so 800 - 210 = 590.
    const float U = 0.7f;
    const std::string cafe = "image/ui/cafe/";
    const std::string art = "image/ui/top/";

    // clang-format off
    expectNodes({
        {"world", g.mapLayer, game, 0, {400, 40}, U, false, kNoTag, "image/ui/etc/1x1.png"},
        {"friend list", g.friendListButton, hud, 0, {40, 38}, U, false, 12, cafe + "menu_friend.png", cafe + "menu_friend_on.png"},
        {"home", g.homeButton, hud, 0, {750, 45}, U, false, 9, cafe + "bottom_mycafe.png"},
        {"toggle", g.menuToggleButton, hud, 0, {750, 45}, U, false, 11, cafe + "menu_view_up.png"},
        {"shop", g.menuButtons[0], hud, 0, {150, -80}, U, true, 2, cafe + "bottom_menu_shop.png"},
        {"menu", g.menuButtons[1], hud, 0, {230, -100}, U, true, 3, cafe + "bottom_menu_menu.png"},
        {"set", g.menuButtons[6], hud, 0, {630, -100}, U, true, 1, cafe + "bottom_menu_set.png"},
        {"money panel", g.topMoneyLayer, game, 0, {0, 420}, 1, false, kNoTag, ""},
        {"level panel", g.topLevelLayer, game, 0, {0, 420}, 1, false, kNoTag, ""},
        {"level menu", top.level, g.topLevelLayer, 0, {0, 0}, 1, true, kNoTag, ""},
        {"level back", g.topLevelLayer->children()[1], g.topLevelLayer, 0, {119, 25.7f}, U, true, kNoTag, art + "top_lv_bg.png"},
        {"profile", g.profileButton, top.level, 0, {32.9f, 27.1f}, 0.5f, true, 3, "image/ui/popup/profile_1_74.jpg"},
        {"star 0", g.starSprites[0], g.topLevelLayer, 0, {70, -5.8f}, U, true, kNoTag, art + "top_score_star.png"},
        {"star 3", g.starSprites[3], g.topLevelLayer, 0, {130.9f, -5.8f}, U, false, kNoTag, art + "top_score_star_half.png"},
        {"heart add", top.heartAdd, top.heart, 0, {200.9f, 27.1f}, U, true, 1, art + "top_bt_add.png"},
        {"present friend", g.presentFriendSprite, g.topLevelLayer, 0, {186.2f, 27.8f}, U, false, kNoTag, art + "present_friend.png"},
        {"ticket", top.ticket, top.money, 0, {590, 36.2f}, U, true, 4, art + "top_time.png"},
        {"money add", top.moneyAdd, top.money, 0, {761.5f, 27.8f}, U, true, 0, art + "top_bt_add.png"},
        {"glow 0", g.lightSprites[0], game, 0, {23, 455}, U, false, kNoTag, cafe + "light_01.png"},
        {"glow 1", g.lightSprites[1], game, 0, {700, 455}, U, false, kNoTag, cafe + "light_01.png"},
        {"lottery", g.lottoButton, hud, 0, {765, 380}, U, false, 20, cafe + "menu_machine.png"},
        {"contest", g.contestButton, hud, 0, {765, 320}, U, false, 8, cafe + "bottom_menu_test_ani_01.png", cafe + "bottom_menu_test_on.png"},
        {"contest icon", g.contestIconAni, g.contestButton, 0, {0, -1}, 1, true, kNoTag, cafe + "bottom_menu_test_ani_01.png"},
        {"quest", g.questButton, hud, 0, {38, 380}, U, false, 21, cafe + "menu_quest.png"},
        {"quest badge", g.questNewBadge, g.questButton, 6, {80, 70}, 1, true, kNoTag, cafe + "menu_quest_new.png"},
        {"notice", g.noticeButton, hud, 0, {38, 300}, U, false, 23, cafe + "menu_notice.png"},
        {"notice badge", g.noticeBadge, g.noticeButton, 6, {80, 75}, 1, true, kNoTag, cafe + "menu_quest_new.png"},
        {"news", g.newsButton, hud, 0, {765, 230}, U, false, 22, cafe + "new_alba.png"},
        {"strip", g.friendPageBack, game, 0, {400, 95}, U, false, kNoTag, cafe + "friend_page_back.png"},
        {"slot 0", g.friendSlots.buttons[0], hud, 0, {400 - 212, -55}, U, true, 2, cafe + "add_friend.png"},
        {"slot 5", g.friendSlots.buttons[5], hud, 0, {400 - 212 + 400, -55}, U, true, 7, cafe + "vexple.png"},
    });
    // The same rule holds for the labels: the coins are 107 from the right edge in the large
    // layout, 74.9 here, which gives 800 - 74.9 = 725.1. Boxes and font sizes are the unscaled
    // ones, and the node's scale does the shrinking.
    expectLabels({
        {"level", g.levelLabel, g.topLevelLayer, 0, "LV. 1", {70, 20}, 16, TextAlignment::Center, kBrown, {31.5f, -0.2f}, U},
        {"shop name", g.cafeNameLabel, g.topLevelLayer, 0, "탬버로지", {160, 20}, 16, TextAlignment::Left, kShopName, {112, 43.9f}, U},
        {"coins", g.coinLabel, g.topMoneyLayer, 0, "0", {120, 20}, 22, TextAlignment::Left, kWhite, {725.1f, 39}, U},
        {"topaz", g.cashLabel, g.topMoneyLayer, 0, "0", {120, 20}, 22, TextAlignment::Left, kWhite, {725.1f, 15.2f}, U},
    });
    // clang-format on
    EXPECT_EQ(g.contestIconAni->anchorPoint(), Point(0, 0));
    EXPECT_EQ(g.topLevelLayer->contentSize(), Size(800, 32));
    // Every top-panel node but the profile button and the menus carries U.
    for (const engine::Layer* panel : {g.topLevelLayer, g.topMoneyLayer}) {
        // Walks all children instead of naming them, so the backgrounds and labels that have no
        // row above are covered as well.
        for (const Node* child : panel->children()) {
            // The menus stay at 1. The profile button has its own scale of 0.5, but it hangs
            // inside the level menu and so isn't met in this loop.
            if (!dynamic_cast<const engine::Menu*>(child)) {
                EXPECT_FLOAT_EQ(child->scale(), U) << pictureOf(child);
            }
        }
    }
    // Label boxes as the large layout's, the paging buttons as the small one's.
    EXPECT_EQ(g.expLabel->dimensions(), Size(300, 20));
    // 15 is the full size, as on 1280 x 720. The text is made smaller by the node's scale and not
    // by a smaller font, unlike at 960 x 640, where the size itself is halved.
    EXPECT_FLOAT_EQ(g.expLabel->fontSize(), 15);
    EXPECT_EQ(g.coinLabel->dimensions(), Size(120, 20));
    EXPECT_FLOAT_EQ(g.coinLabel->fontSize(), 22);
    const std::vector<const Node*> paging = pagingButtons(g);
    ASSERT_EQ(paging.size(), 4u);
    // The strip carries U itself, so positions and scale of its buttons are given in its own
    // coordinates: -100 is 70 pixels left of its edge on the screen.
    EXPECT_FLOAT_EQ(paging[0]->position().x, -100);
    EXPECT_FLOAT_EQ(paging[3]->position().x, kStripWidth + 90.0f);
    EXPECT_FLOAT_EQ(paging[0]->scale(), 1);
}

// ---------------------------------------------------------------------------------------
// Large layout at 960 x 640: layout and font scales of 0.5 halve the label boxes and
// sizes, the panels sit 114 below the top as on the other large screens, the bar step is
// 105.

TEST_F(CafeScreenTest, LargeLayoutTableAt960By640) {
    // The most complete table, for the screen on which the large layout's numbers can be read off
    // directly. The panels stand at 640 - 114 = 526. Other large screens keep the distances to
    // their edges, so 1280 x 720 is largely checked against the same numbers.
    Game* game = build(960, 640);
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    // The large layout also orders these buttons by z: the profile button is at -5 in its menu,
    // and the ticket and money buttons are at 1.
    const TopMenus top = topMenus(g);
    const std::string cafe = "image/ui/cafe/";
    const std::string art = "image/ui/top/";
    const FriendSlots& slots = g.friendSlots;

    // clang-format off
    expectNodes({
        {"world", g.mapLayer, game, 0, {460, 80}, 1, false, kNoTag, "image/ui/etc/1x1.png"},
        {"hud menu", hud, game, 0, {0, 0}, 1, true, kNoTag, ""},
        {"friend list", g.friendListButton, hud, 0, {45, 50}, 1, false, 12, cafe + "menu_friend.png", cafe + "menu_friend_on.png"},
        {"toggle", g.menuToggleButton, hud, 0, {900, 60}, 1, false, 11, cafe + "menu_view_up.png", cafe + "menu_view_up_on.png"},
        {"home", g.homeButton, hud, 0, {900, 60}, 1, false, 9, cafe + "bottom_mycafe.png", cafe + "bottom_mycafe_on.png"},
        {"shop", g.menuButtons[0], hud, 0, {150, -80}, 1, true, 2, cafe + "bottom_menu_shop.png", cafe + "bottom_menu_shop_on.png"},
        {"menu", g.menuButtons[1], hud, 0, {255, -80}, 1, true, 3, cafe + "bottom_menu_menu.png", cafe + "bottom_menu_menu_on.png"},
        {"box", g.menuButtons[2], hud, 0, {360, -80}, 1, true, 4, cafe + "bottom_menu_box.png", cafe + "bottom_menu_box_on.png"},
        {"collection", g.menuButtons[3], hud, 0, {465, -80}, 1, true, 5, cafe + "bottom_menu_collection.png", cafe + "bottom_menu_collection_on.png"},
        {"employ", g.menuButtons[4], hud, 0, {570, -80}, 1, true, 6, cafe + "bottom_menu_employ.png", cafe + "bottom_menu_employ_on.png"},
        {"move", g.menuButtons[5], hud, 0, {675, -80}, 1, true, 7, cafe + "bottom_menu_move.png", cafe + "bottom_menu_move_on.png"},
        {"set", g.menuButtons[6], hud, 0, {780, -80}, 1, true, 1, cafe + "bottom_menu_set.png", cafe + "bottom_menu_set_on.png"},
        {"money panel", g.topMoneyLayer, game, 0, {0, 526}, 1, false, kNoTag, ""},
        {"level panel", g.topLevelLayer, game, 0, {0, 526}, 1, false, kNoTag, ""},
        {"level menu", top.level, g.topLevelLayer, 0, {0, 0}, 1, true, kNoTag, ""},
        {"heart menu", top.heart, g.topLevelLayer, 2, {0, 0}, 1, true, kNoTag, ""},
        {"money menu", top.money, g.topMoneyLayer, 2, {0, 0}, 1, true, kNoTag, ""},
        {"profile", g.profileButton, top.level, -5, {47, 67}, 0.8f, true, 3, "image/ui/popup/profile_1_74.jpg", ""},
        {"exp bar", g.expBar, g.topLevelLayer, 0, {157, 67}, 1, true, kNoTag, art + "top_lv_bar.png"},
        {"star 0", g.starSprites[0], g.topLevelLayer, 0, {100, 42}, 1, true, kNoTag, art + "top_score_star.png"},
        {"star 1", g.starSprites[1], g.topLevelLayer, 0, {129, 42}, 1, true, kNoTag, art + "top_score_star_half.png"},
        {"star 2", g.starSprites[2], g.topLevelLayer, 0, {158, 42}, 1, false, kNoTag, art + "top_score_star_half.png"},
        {"star 3", g.starSprites[3], g.topLevelLayer, 0, {187, 42}, 1, false, kNoTag, art + "top_score_star_half.png"},
        {"star 4", g.starSprites[4], g.topLevelLayer, 0, {216, 42}, 1, false, kNoTag, art + "top_score_star_half.png"},
        {"heart bar", g.actionBar, g.topLevelLayer, 0, {264, 57}, 1, true, kNoTag, art + "top_ap_bar.png"},
        {"heart add", top.heartAdd, top.heart, 0, {287, 67}, 1, true, 1, art + "top_bt_add.png", art + "top_bt_add_on.png"},
        {"present friend", g.presentFriendSprite, g.topLevelLayer, 0, {266, 68}, 1, false, kNoTag, art + "add_friend.png"},
        {"ticket", top.ticket, top.money, 1, {660, 80}, 1, true, 4, art + "top_time.png", art + "top_time.png"},
        {"money add", top.moneyAdd, top.money, 1, {905, 68}, 1, true, 0, art + "top_bt_add.png", art + "top_bt_add_on.png"},
        {"glow 0", g.lightSprites[0], game, 2, {46, 590}, 1, false, kNoTag, cafe + "light_01.png"},
        {"glow 1", g.lightSprites[1], game, 2, {760, 590}, 1, false, kNoTag, cafe + "light_01.png"},
        {"lottery", g.lottoButton, hud, 0, {905, 490}, 1, false, 20, cafe + "menu_machine.png", cafe + "menu_machine_on.png"},
        {"contest", g.contestButton, hud, 0, {905, 405}, 1, false, 8, cafe + "bottom_menu_test_ani_01.png", cafe + "bottom_menu_test_on.png"},
        {"contest icon", g.contestIconAni, g.contestButton, 0, {0, -1}, 1, true, kNoTag, cafe + "bottom_menu_test_ani_01.png"},
        {"quest", g.questButton, hud, 0, {55, 492}, 1, false, 21, cafe + "menu_quest.png", cafe + "menu_quest_on.png"},
        {"quest badge", g.questNewBadge, g.questButton, 6, {80, 70}, 1, true, kNoTag, cafe + "menu_quest_new.png"},
        {"notice", g.noticeButton, hud, 0, {55, 385}, 1, false, 23, cafe + "menu_notice.png", cafe + "menu_notice_on.png"},
        {"notice badge", g.noticeBadge, g.noticeButton, 6, {80, 75}, 1, true, kNoTag, cafe + "menu_quest_new.png"},
        {"news", g.newsButton, hud, 0, {905, 280}, 1, false, 22, cafe + "new_alba.png", cafe + "new_alba_on.png"},
        {"strip", g.friendPageBack, game, 0, {480, 135}, 1, false, kNoTag, cafe + "friend_page_back.png"},
        {"slot 0", slots.buttons[0], hud, 0, {480 - 275, -55}, 1, true, 2, cafe + "add_friend.png"},
        {"slot 5", slots.buttons[5], hud, 0, {480 - 275 + 550, -55}, 1, true, 7, cafe + "vexple.png"},
    });
    // The label boxes and sizes scaled by L or F are halved; the offsets are not.
    expectLabels({
        {"exp", g.expLabel, g.topLevelLayer, 0, "0", {150, 10}, 7.5f, TextAlignment::Center, kWhite, {157, 67}, 1},
        {"level", g.levelLabel, g.topLevelLayer, 0, "LV. 1", {35, 10}, 8, TextAlignment::Center, kBrown, {45, 36}, 1},
        {"shop name", g.cafeNameLabel, g.topLevelLayer, 0, "탬버로지", {80, 10}, 8, TextAlignment::Left, kShopName, {160, 91}, 1},
        {"hearts", g.actionLabel, g.topLevelLayer, 0, "0", {50, 10}, 10, TextAlignment::Center, kWhite, {264, 60}, 1},
        {"timer", g.actionTimeLabel, g.topLevelLayer, 0, "0:00", {35, 10}, 8, TextAlignment::Center, kBrown, {265, 90}, 1},
        {"tickets", g.defenseLabel, g.topMoneyLayer, 3, "x0", {40, 10}, 12, TextAlignment::Left, kWhite, {690, 80}, 1},
        {"coins", g.coinLabel, g.topMoneyLayer, 0, "0", {60, 10}, 11, TextAlignment::Left, kWhite, {853, 84}, 1},
        {"topaz", g.cashLabel, g.topMoneyLayer, 0, "0", {60, 10}, 11, TextAlignment::Left, kWhite, {853, 50}, 1},
        {"page", g.friendPageLabel, g.friendPageBack, 0, "0/0", {150, 10}, 10, TextAlignment::Center, kWhite, {kStripWidth / 2.0f, kStripHeight / 2.0f}, 1},
        {"slot name", slots.names[2], slots.frames[2], 0, "탬버로지이", {40, 6}, 6, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, kSlotHeight - 15.0f}, 1},
        {"slot level", slots.levels[2], slots.frames[2], 0, "lv.1", {40, 5}, 6, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, 12}, 1},
    });
    // Menu order: the friend list button first, home after the slide-in buttons.
    const std::vector<const Node*> expected = {
        g.friendListButton, g.menuToggleButton,
        g.menuButtons[0], g.menuButtons[1], g.menuButtons[2], g.menuButtons[3], g.menuButtons[4], g.menuButtons[5], g.menuButtons[6],
        g.homeButton, g.lottoButton, g.contestButton, g.questButton, g.noticeButton, g.newsButton,
        slots.buttons[0], slots.buttons[1], slots.buttons[2], slots.buttons[3], slots.buttons[4], slots.buttons[5]};
    // clang-format on
    EXPECT_EQ(hudItems(), expected);
    // Hung by its corner, the icon at (0, -1) covers its button, which shows the first frame of
    // the same animation.
    EXPECT_EQ(g.contestIconAni->anchorPoint(), Point(0, 0));
    EXPECT_EQ(g.topLevelLayer->contentSize(), Size(960, 65));
    EXPECT_EQ(g.topMoneyLayer->contentSize(), Size(960, 65));
    // The world keeps its whole extent although L halves the HUD's label boxes.
    EXPECT_EQ(g.mapLayer->contentSize(), Size(2650, 1500));
    // The grid test further down relies on this size: it checks that the cells lie inside it.
    // Shrinking the world by the layout scale would leave part of the largest shop outside.
    EXPECT_EQ(g.worldSize, Size(2650, 1500));
    // Both bars start empty; the build itself puts no progress into them. The fill directions
    // differ: experience grows to the right, hearts rise from the bottom.
    EXPECT_FLOAT_EQ(g.expBar->percentage(), 0);
    EXPECT_EQ(g.expBar->type(), engine::ProgressBarType::HorizontalLeftToRight);
    EXPECT_FLOAT_EQ(g.actionBar->percentage(), 0);
    EXPECT_EQ(g.actionBar->type(), engine::ProgressBarType::VerticalBottomToTop);

    // Top-left panel in table order, each star right after its background; the heart
    // menu sits above them all.
    const auto& level = g.topLevelLayer->children();
    // Asserted before the indexes below are used. A node added to the panel shifts all that
    // follow, so the count and the positions have to be changed together.
    ASSERT_EQ(level.size(), 21u);
    EXPECT_EQ(level[0], top.level);
    EXPECT_EQ(pictureOf(level[1]), art + "top_lv_bg.png");
    EXPECT_EQ(level[1]->position(), Point(170, 65));
    EXPECT_EQ(level[2], g.expBar);
    EXPECT_EQ(level[3], g.expLabel);
    // Each star takes two places, its background at 4 + 2i and its filling at 5 + 2i. The last
    // star is at 12 and 13, so the level label follows at 14. Both share one position, so a hidden
    // filling leaves an empty star in its place.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pictureOf(level[4 + 2 * i]), art + "top_score_star_bg.png");
        EXPECT_EQ(level[4 + 2 * i]->position(), g.starSprites[i]->position());
        EXPECT_EQ(level[5 + 2 * i], g.starSprites[i]);
    }
    EXPECT_EQ(level[14], g.levelLabel);
    EXPECT_EQ(level[19], g.presentFriendSprite);
    // The heart menu is at z 2 and the other children checked here at 0, so it comes last whatever
    // the order in which they were made.
    EXPECT_EQ(level[20], top.heart);
    const auto& money = g.topMoneyLayer->children();
    // Here too the order follows z: the background and the two sums at 0, then the menu at 2 and
    // the ticket count at 3, which is therefore drawn over the ticket button.
    ASSERT_EQ(money.size(), 5u);
    EXPECT_EQ(pictureOf(money[0]), art + "top_coin_cahs_bg.png");
    EXPECT_EQ(money[0]->position(), Point(848, 65));
    EXPECT_EQ(money[1], g.coinLabel);
    EXPECT_EQ(money[2], g.cashLabel);
    EXPECT_EQ(money[3], top.money);
    EXPECT_EQ(money[4], g.defenseLabel);

    EXPECT_LT(childIndex(g.mapLayer), childIndex(g.topMoneyLayer));
    EXPECT_LT(childIndex(g.topMoneyLayer), childIndex(g.topLevelLayer));
    // The HUD menu comes after both panels, the opposite of the small layout. Code that adds it in
    // a shared place must keep both orders.
    EXPECT_LT(childIndex(g.topLevelLayer), childIndex(hud));
    EXPECT_LT(childIndex(hud), childIndex(g.friendPageBack));
}

// ---------------------------------------------------------------------------------------
// 1280 x 720: the large layout's numbers with step 115, and the wider slot label boxes.

TEST_F(CafeScreenTest, Wide1280LayoutTable) {
    // The height gives step 115, the width gives the wider slot boxes. What is measured from the
    // right or the top moves with the screen: the money button is at 1280 - 55 = 1225, the panels
    // at 720 - 114 = 606 and the lottery button at 720 - 150 = 570.
    Game* game = build(1280, 720);
    ASSERT_NE(game, nullptr);
    const Game& g = *game;
    const TopMenus top = topMenus(g);
    const FriendSlots& slots = g.friendSlots;
    const std::vector<const Node*> paging = pagingButtons(g);
    ASSERT_EQ(paging.size(), 4u);
    const Node* pagingMenu = paging[0]->parent();
    // The same 15 as on the small screen, as the strip's picture is the same. Only the sideways
    // distances are tighter here: 20 and 70 on the left, 20 and 60 on the right, against 30 and
    // 100, 30 and 90.
    const float pagingY = kStripHeight / 2.0f - 5;
    const std::string cafe = "image/ui/cafe/";

    // clang-format off
    std::vector<NodeRow> rows = {
        {"world", g.mapLayer, game, 0, {640, 60}, 1, false, kNoTag, "image/ui/etc/1x1.png"},
        {"toggle", g.menuToggleButton, hud, 0, {1220, 60}, 1, false, 11, cafe + "menu_view_up.png"},
        {"money panel", g.topMoneyLayer, game, 0, {0, 606}, 1, false, kNoTag, ""},
        {"level panel", g.topLevelLayer, game, 0, {0, 606}, 1, false, kNoTag, ""},
        {"profile", g.profileButton, top.level, -5, {47, 67}, 0.8f, true, 3, "image/ui/popup/profile_1_74.jpg"},
        {"ticket", top.ticket, top.money, 1, {980, 80}, 1, true, 4, "image/ui/top/top_time.png"},
        {"money add", top.moneyAdd, top.money, 1, {1225, 68}, 1, true, 0, "image/ui/top/top_bt_add.png"},
        {"glow 1", g.lightSprites[1], game, 2, {1080, 670}, 1, false, kNoTag, cafe + "light_01.png"},
        {"lottery", g.lottoButton, hud, 0, {1225, 570}, 1, false, 20, cafe + "menu_machine.png"},
        {"contest", g.contestButton, hud, 0, {1225, 485}, 1, false, 8, cafe + "bottom_menu_test_ani_01.png"},
        {"quest", g.questButton, hud, 0, {55, 572}, 1, false, 21, cafe + "menu_quest.png"},
        {"notice", g.noticeButton, hud, 0, {55, 465}, 1, false, 23, cafe + "menu_notice.png"},
        {"news", g.newsButton, hud, 0, {1225, 360}, 1, false, 22, cafe + "new_alba.png"},
        {"strip", g.friendPageBack, game, 0, {640, 135}, 1, false, kNoTag, cafe + "friend_page_back.png"},
        {"first page", paging[0], pagingMenu, 1, {-70, pagingY}, 1, true, 8, cafe + "friend_page_front.png"},
        {"previous page", paging[1], pagingMenu, 1, {-20, pagingY}, 1, true, 0, cafe + "friend_page_left.png"},
        {"next page", paging[2], pagingMenu, 1, {kStripWidth + 20.0f, pagingY}, 1, true, 1, cafe + "friend_page_right.png"},
        {"last page", paging[3], pagingMenu, 1, {kStripWidth + 60.0f, pagingY}, 1, true, 9, cafe + "friend_page_bb.png"},
    };
    // The tags follow the buttons from left to right, except that the settings button at the right
    // end has 1. Index and tag therefore can't be derived from each other.
    const int menuTags[7] = {2, 3, 4, 5, 6, 7, 1};
    // The middle button, k = 3, stands at 640 - 15 = 625, and the others lie 115 apart around it,
    // from 280 to 970.
    for (int k = 0; k < 7; ++k)
        rows.push_back({"menu button", g.menuButtons[k], hud, 0, {625 + (k - 3) * 115.0f, -80}, 1, true, menuTags[k], pictureOf(g.menuButtons[k])});
    // Slots stand 110 apart from x 365 to 915, twice the small layout's step. The first five show
    // the "add friend" picture, the sixth its own.
    for (int k = 0; k < 6; ++k)
        rows.push_back({"slot", slots.buttons[k], hud, 0, {640 - 275 + 110.0f * k, -55}, 1, true, k + 2, k < 5 ? cafe + "add_friend.png" : cafe + "vexple.png"});
    expectNodes(rows);
    // Font scale is 1 here, so boxes and sizes are twice those at 960 x 640. The slot labels are
    // the exception: 14 and 12 high instead of 12 and 10, at an unchanged font size of 12 and
    // width of 80.
    expectLabels({
        {"exp", g.expLabel, g.topLevelLayer, 0, "0", {300, 20}, 15, TextAlignment::Center, kWhite, {157, 67}, 1},
        {"level", g.levelLabel, g.topLevelLayer, 0, "LV. 1", {70, 20}, 16, TextAlignment::Center, kBrown, {45, 36}, 1},
        {"shop name", g.cafeNameLabel, g.topLevelLayer, 0, "탬버로지", {160, 20}, 16, TextAlignment::Left, kShopName, {160, 91}, 1},
        {"hearts", g.actionLabel, g.topLevelLayer, 0, "0", {100, 20}, 20, TextAlignment::Center, kWhite, {264, 60}, 1},
        {"timer", g.actionTimeLabel, g.topLevelLayer, 0, "0:00", {70, 20}, 16, TextAlignment::Center, kBrown, {265, 90}, 1},
        {"tickets", g.defenseLabel, g.topMoneyLayer, 3, "x0", {80, 20}, 24, TextAlignment::Left, kWhite, {1010, 80}, 1},
        {"coins", g.coinLabel, g.topMoneyLayer, 0, "0", {120, 20}, 22, TextAlignment::Left, kWhite, {1173, 84}, 1},
        {"topaz", g.cashLabel, g.topMoneyLayer, 0, "0", {120, 20}, 22, TextAlignment::Left, kWhite, {1173, 50}, 1},
        {"page", g.friendPageLabel, g.friendPageBack, 0, "0/0", {300, 20}, 20, TextAlignment::Center, kWhite, {kStripWidth / 2.0f, kStripHeight / 2.0f}, 1},
        {"slot name", slots.names[4], slots.frames[4], 0, "탬버로지이", {80, 14}, 12, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, kSlotHeight - 15.0f}, 1},
        {"slot level", slots.levels[4], slots.frames[4], 0, "lv.1", {80, 12}, 12, TextAlignment::Center, kBrown, {kSlotWidth / 2.0f, 12}, 1},
    });
    // clang-format on
}

// ---------------------------------------------------------------------------------------
// Whole on the screen: the HUD panels, the friend panel and the shop, measured with the
// sample art the host shows.

class CafeScreenWithArtTest : public CafeScreenTest {
  protected:
    // Takes the sample art in place of the plain pictures, since these tests measure what the
    // nodes really cover. Unlike build it does not set hud, so hudItems can't be used after it.
    // Returns null when the launch fails.
    Game* buildWithArt(int width, int height) {
        EXPECT_TRUE(cafe_test::placeSampleArt(assets));
        testkit::postAnswer("nativeSetLang", "ko");
        Game* game = launch(width, height);
        if (!game) return nullptr;
        game->language = "ko";
        game->initGameView();
        return game;
    }
};

// Every node under the root that draws something: menus only hold their items.
void collectDrawn(const Node* root, std::vector<const Node*>& out) {
    // A menu is left out itself, but its items are still walked. Visibility isn't looked at: the
    // panels are hidden when the screen has just been built, and they have to be measured all the
    // same.
    if (!dynamic_cast<const engine::Menu*>(root)) out.push_back(root);
    for (const Node* child : root->children()) collectDrawn(child, out);
}

// Names a node in a failure message by its kind, a label's text and its picture, since most of the
// nodes walked have no field name to report.
std::string describe(const Node* node) {
    std::string text = node->kind();
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) text += " " + label->string();
    const std::string picture = pictureOf(node);
    if (!picture.empty()) text += " " + picture;
    return text;
}

// A screen in pixels, for the tests that repeat one check on several sizes.
struct ScreenSize {
    int width;
    int height;
};
// Covers the small, medium and large layouts and the 1280 one, so each set of positions is
// measured at least once.
const ScreenSize kShownScreens[] = {{960, 640},  {1136, 640}, {800, 480},
                                    {1024, 600}, {1280, 720}, {480, 320}};

// The position tables can't show whether a node sticks out, because that depends on its picture's
// size, its scale and its parents. Here the finished boxes are compared with the screen's edges.
TEST_F(CafeScreenWithArtTest, BothTopPanelsAndTheFriendPanelLieWhollyOnTheScreen) {
    for (const ScreenSize& size : kShownScreens) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TearDown();
        SetUp();
        Game* game = buildWithArt(size.width, size.height);
        ASSERT_NE(game, nullptr);
        // The friend slots wait below the screen; they are measured where opening the
        // panel puts them.
        for (engine::MenuItemImage* slot : game->friendSlots.buttons)
            slot->setPosition(slot->position().x,
                              (slot->contentSize().height * game->uiScale + 5) * 0.5f);
        std::vector<const Node*> nodes;
        for (const Node* root : {static_cast<const Node*>(game->topLevelLayer),
                                 static_cast<const Node*>(game->topMoneyLayer),
                                 static_cast<const Node*>(game->friendPageBack)})
            collectDrawn(root, nodes);
        // The slots are items of the HUD menu and not children of the strip, so the walk over the
        // panels doesn't reach them.
        for (const Node* slot : game->friendSlots.buttons) collectDrawn(slot, nodes);
        // An empty or cut-off walk would pass the loop below without checking anything. A minimum
        // count rules that out.
        ASSERT_GT(nodes.size(), 60u);

        const engine::Rect screen(0, 0, static_cast<float>(size.width),
                                  static_cast<float>(size.height));
        for (const Node* node : nodes) {
            const engine::Rect box = screenBox(node);
            SCOPED_TRACE(describe(node));
            // The 0.01 allows for float steps in scaled positions; a node may touch the edge
            // exactly.
            EXPECT_GE(box.minX(), screen.minX() - 0.01f);
            EXPECT_GE(box.minY(), screen.minY() - 0.01f);
            EXPECT_LE(box.maxX(), screen.maxX() + 0.01f);
            EXPECT_LE(box.maxY(), screen.maxY() + 0.01f);
        }
    }
}

// The medium layout draws the normal art smaller: the stars keep clear of each other and
// of the level panel's edges, and the level text keeps off the photo.
TEST_F(CafeScreenWithArtTest, MediumLayoutStarsAndLevelTextKeepClear) {
    // All four take the medium layout, from its narrowest width of 700 to its greatest height of
    // 600, so the spacing is tried at different scales.
    for (const ScreenSize& size : {ScreenSize{800, 480}, {1024, 600}, {700, 480}, {960, 540}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TearDown();
        SetUp();
        Game* game = buildWithArt(size.width, size.height);
        ASSERT_NE(game, nullptr);
        // The back is found by its place among the children, as no field keeps it. The picture
        // check that follows makes sure that this place still holds it.
        const engine::Rect levelBack = screenBox(game->topLevelLayer->children()[1]);
        ASSERT_EQ(pictureOf(game->topLevelLayer->children()[1]), "image/ui/top/top_lv_bg.png");
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const engine::Rect star = screenBox(game->starSprites[i]);
            // The stars stand in one row from left to right, so comparing each with the one before
            // it is enough. The first has none before it.
            if (i > 0) {
                EXPECT_FALSE(overlap(star, screenBox(game->starSprites[i - 1])));
            }
            EXPECT_FALSE(overlap(star, levelBack));
        }
        // The label lies just under the photo, and both shrink at different rates: the label by
        // the layout's scale, the photo by a scale of its own. That is where they could meet.
        EXPECT_FALSE(overlap(screenBox(game->levelLabel), screenBox(game->profileButton)));
    }
}

// The floor and what stands on it keep their pixel positions around the grid origin on
// every screen, so the world holds the whole largest grid.
TEST_F(CafeScreenTest, TheWorldHoldsTheWholeLargestGrid) {
    const ScreenSize sizes[] = {{699, 480},  {700, 480},  {960, 540},  {1024, 600},
                                {960, 640},  {1024, 601}, {1136, 640}, {1920, 1080},
                                {1280, 600}, {1280, 720}, {480, 320}};
    for (const ScreenSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TearDown();
        SetUp();
        Game* game = build(size.width, size.height);
        ASSERT_NE(game, nullptr);
        // The world's own rectangle from (0, 0), not the screen: the check is made in map
        // coordinates, so the map layer's position and scale play no part in it.
        const engine::Rect world(0, 0, game->worldSize.width, game->worldSize.height);
        EXPECT_EQ(game->mapLayer->contentSize(), game->worldSize);
        // Covers each cell of the largest grid, not only the corners, so a failure names the cells
        // that fall outside.
        for (int x = 0; x < Game::kGridSide; ++x) {
            for (int y = 0; y < Game::kGridSide; ++y) {
                // The grid is drawn at an angle: y - x moves a cell sideways and x + y moves it
                // down. Cell (2, 5) lies 3 sideways steps and 7 downward steps from the origin.
                // The four corners of the grid are therefore the points furthest out on each side.
                const Point centre(
                    static_cast<float>(game->mapOriginX + (y - x) * game->tileStepX),
                    static_cast<float>(game->mapOriginY - (x + y) * game->tileStepY));
                EXPECT_TRUE(world.contains(centre)) << x << ", " << y;
            }
        }
    }
}

// A new player's 6 x 6 shop shows whole where the game starts: each floor tile's place on
// the map layer, through the world node, lies on the screen.
TEST_F(CafeScreenTest, ASmallShopLiesOnTheScreenAtTheStart) {
    // One or two screens from each layout, since each places the world differently, and two of the
    // layouts scale it as well.
    for (const ScreenSize& size :
         {ScreenSize{960, 640}, {1136, 640}, {1280, 720}, {800, 480}, {1024, 600}, {480, 320}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TearDown();
        SetUp();
        Game* game = build(size.width, size.height);
        ASSERT_NE(game, nullptr);
        const engine::Rect screen(0, 0, static_cast<float>(size.width),
                                  static_cast<float>(size.height));
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                // The same projection as for the cells, with the tile's point 46 lower.
                const Point tile(
                    static_cast<float>(game->mapOriginX + (y - x) * game->tileStepX),
                    static_cast<float>(game->mapOriginY - (x + y) * game->tileStepY - 46));
                // The conversion applies the map layer's position and scale, so a world placed too
                // far to one side or scaled wrongly fails here. It is the tile's point that has to
                // lie on the screen, not its whole picture.
                EXPECT_TRUE(screen.contains(game->mapLayer->convertToWorldSpace(tile)))
                    << x << ", " << y;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Targets, money and the hand-over.

TEST_F(CafeScreenTest, EveryButtonHasItsCallbackAndTakesTaps) {
    // A button without a callback still looks right, so the tables wouldn't notice it. This test
    // goes over all the buttons of the HUD, the strip and the top panels.
    Game* game = build(960, 640);
    ASSERT_NE(game, nullptr);
    const TopMenus top = topMenus(*game);
    std::vector<const Node*> nodes = hudItems();
    for (const Node* item : pagingButtons(*game)) nodes.push_back(item);
    for (const Node* item : {top.heartAdd, top.ticket, top.moneyAdd}) nodes.push_back(item);
    nodes.push_back(game->profileButton);
    // 21 HUD items, 4 paging buttons, and 4 in the top panels: heart, ticket, money and profile. A
    // button that wasn't found is still counted as null here and then fails the cast check below.
    ASSERT_EQ(nodes.size(), 21u + 4 + 4);
    for (const Node* node : nodes) {
        const auto* item = dynamic_cast<const engine::MenuItem*>(node);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->hasCallback()) << item->tag();
        EXPECT_TRUE(item->isEnabled()) << item->tag();
    }
}

// Doesn't use build, because the sums must be set between the launch and initGameView. If they
// were set any later, the labels would already have been made.
TEST_F(CafeScreenTest, MoneyLabelsStartAtZeroWhateverWasThere) {
    testkit::postAnswer("nativeSetLang", "ko");
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    game->language = "ko";
    game->coin = 12345;
    game->cash = 67;
    game->initGameView();
    // The fields are reset together with the labels. If only the text were reset, the next change
    // would be added to the old sum.
    EXPECT_EQ(game->coin, 0);
    EXPECT_EQ(game->cash, 0);
    EXPECT_EQ(game->coinLabel->string(), "0");
    EXPECT_EQ(game->cashLabel->string(), "0");
}

// Goes through the real hand-over from the animations instead of calling initGameView directly, as
// build does.
TEST_F(CafeScreenTest, FollowsTheAnimationsOneFrameLater) {
    testkit::postAnswer("nativeSetLang", "ko");
    Game* game = launch(960, 640);
    ASSERT_NE(game, nullptr);
    game->language = "ko";
    game->initAnimation();
    // The call only arranges the next step. Building the screen at once would keep the loading
    // bar's last value from being drawn in between.
    EXPECT_EQ(game->mapLayer, nullptr);
    stepFrames(1);
    ASSERT_NE(game->mapLayer, nullptr);
    EXPECT_EQ(game->mapLayer->parent(), game);
    EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 60);
    // The login poll is the next link in the start: the screen build schedules it itself, so no
    // other call is needed after the animations.
    EXPECT_TRUE(game->isScheduled(&Game::qvmReadyLogin));
}

// Runs for both languages, because one of the preloaded backgrounds comes from the language's own
// folder.
TEST_F(CafeScreenTest, TailPreloadsThePopupBackgroundsAndStartsTheLoginPoll) {
    for (std::string language : {"ko", "en"}) {
        SCOPED_TRACE(language);
        TearDown();
        SetUp();
        Game* game = build(1280, 720, language.c_str());
        ASSERT_NE(game, nullptr);
        engine::TextureCache& cache = engine::TextureCache::shared();
        // The other language's picture must stay out of the cache, so that only the one in use
        // takes up memory.
        const std::string other = language == "ko" ? "en" : "ko";
        for (const std::string& picture : {"image/" + language + "/popup_info_bg_s.png",
                                           std::string("image/ui/popup/popup_yellow_bg_s.png"),
                                           std::string("image/ui/popup/popup_big_bg_s.png"),
                                           std::string("image/ui/popup/menu_bg_s.png"),
                                           std::string("image/ui/etc/item_box_bg_s.png"),
                                           std::string("image/ui/quest/quest_bg_s.png"),
                                           std::string("image/ui/popup/roulette_bg_s.png")})
            EXPECT_TRUE(cache.contains(picture)) << picture;
        EXPECT_FALSE(cache.contains("image/" + other + "/popup_info_bg_s.png"));
        // The world's background lives only in its sprite.
        EXPECT_FALSE(cache.contains("image/bg/bg.jpg"));
        // At this point the background is the map layer's only child. Floor and furniture are not
        // part of the screen build.
        ASSERT_EQ(game->mapLayer->childCount(), 1u);
        const auto* background = dynamic_cast<const engine::Sprite*>(game->mapLayer->children()[0]);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->textureFile(), "image/bg/bg.jpg");
        EXPECT_EQ(background->anchorPoint(), Point(0, 0));
        EXPECT_EQ(background->position(), Point(0, 0));
        // Hung by its lower left corner at the origin, the picture is drawn at twice its size, so
        // one of its pixels covers 2 x 2 units of the world.
        EXPECT_FLOAT_EQ(background->scale(), 2);

        ASSERT_NE(game->loadingBar, nullptr);
        EXPECT_FLOAT_EQ(game->loadingBar->percentage(), 60);
        EXPECT_TRUE(game->isScheduled(&Game::qvmReadyLogin));
        // The loading screen still covers the new screen.
        ASSERT_NE(game->loadingView, nullptr);
        EXPECT_TRUE(game->loadingView->isVisible());
        // The glows are at z 2 in this layout, above the panels, the strip and the HUD menu at 0.
        // A loading view above them therefore covers the rest too.
        EXPECT_GT(game->loadingView->zOrder(), game->lightSprites[0]->zOrder());
    }
}

}  // namespace
