// The HUD around the shop: the bottom bar with its slide-in menu, the level and money
// panels at the top, the side buttons and the two reward glows, for each layout.
#include <initializer_list>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/cafe_screen.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;
using engine::Size;

// A label's box and its size before the font scale, which the kit applies. Where the layout
// scales a size by L, the font scale is the same value: the two are set together.
struct LabelStyle {
    // Given to the kit as it stands; the metrics functions have already applied F or L to it where
    // a layout needs that.
    Size box;
    float baseSize = 0;
};

// What differs between the layouts; the 1280 layout takes the large one's numbers.
// Top-panel offsets are inside the panel; "fromRight" x values are taken from W.
struct HudMetrics {
    // Stays 1 unless mediumMetrics sets it, so the small and large layouts draw their art at its
    // own size.
    float nodeScale = 1;  // U on most nodes of the medium layout
    float profileScale = 1;
    // The three depths count in different parents: the portrait's inside the level menu, the money
    // buttons' inside the money menu, the glows' on the game layer. Only the large numbers change
    // them; the small and medium layouts keep 0.
    int profileDepth = 0;
    int moneyButtonDepth = 0;
    int glowDepth = 0;
    Size panelSize;

    // Points inside the level panel, measured from its lower left corner. The panel stands at x 0,
    // so their x is also the screen's.
    Point levelBack, profile, expBar, expLabel, levelLabel, cafeName, actionBar, heartAdd,
        actionLabel, actionTime, presentFriend;
    Point firstStar;
    // Added once per star: with the large numbers, a first star at x 100 and a step of 29, the
    // five stand at 100, 129, 158, 187 and 216.
    float starStep = 0;
    // (distance from the right edge, y)
    Point ticket, defense, moneyBack, coinLabel, cashLabel, moneyAdd;

    LabelStyle exp, level, name, hearts, timer, tickets, money;

    // Unlike the side buttons below, these two count y from the bottom edge. The friend button's x
    // is used as it stands. The toggle's is an offset from the right edge in every layout but the
    // small one, where it is already a finished position.
    Point friendButton, toggleButton;
    // x < 0: from the right edge; y from the top.
    Point lotto, contest, quest, notice, news, glowLeft, glowRight;
    // In the button's own coordinates, because each badge is a child of its button and moves,
    // scales and hides with it.
    Point questBadge, noticeBadge;
};

// Serves the 1280 layout as well. Positions are plain pixels, and only the label boxes follow a
// scale: the experience and heart boxes use F, the others L.
HudMetrics largeMetrics(const Game& g) {
    const float L = g.layoutScale;
    const float F = g.fontScale;
    HudMetrics m;
    m.profileScale = 0.8f;
    m.profileDepth = -5;
    m.moneyButtonDepth = 1;
    m.glowDepth = 2;
    m.panelSize = Size(static_cast<float>(g.winWidth), 65);
    m.levelBack = {170, 65};
    m.profile = {47, 67};
    m.expBar = {157, 67};
    m.expLabel = {157, 67};
    m.firstStar = {100, 42};
    m.starStep = 29;
    m.levelLabel = {45, 36};
    m.cafeName = {160, 91};
    m.actionBar = {264, 57};
    m.heartAdd = {287, 67};
    m.actionLabel = {264, 60};
    m.actionTime = {265, 90};
    m.presentFriend = {266, 68};
    m.ticket = {300, 80};
    m.defense = {270, 80};
    m.moneyBack = {112, 65};
    m.coinLabel = {107, 84};
    m.cashLabel = {107, 50};
    m.moneyAdd = {55, 68};
    m.exp = {Size(300 * F, 20 * F), 15};
    m.level = {Size(70 * L, 20 * L), 16};
    m.name = {Size(160 * L, 20 * L), 16};
    m.hearts = {Size(100 * F, 20 * F), 20};
    m.timer = {Size(70 * L, 20 * L), 16};
    m.tickets = {Size(80 * L, 20 * L), 24};
    m.money = {Size(120 * L, 20 * L), 22};
    m.friendButton = {45, 50};
    m.toggleButton = {-60, 60};
    m.lotto = {-55, 150};
    m.contest = {-55, 235};
    m.quest = {55, 148};
    m.notice = {55, 255};
    m.news = {-55, 360};
    m.glowLeft = {46, 50};
    m.glowRight = {-200, 50};
    m.questBadge = {80, 70};
    m.noticeBadge = {80, 75};
    return m;
}

// The small art is half the size of the normal set, so the panel contents sit at half
// the large offsets; the star row is the one the layout fixes.
HudMetrics smallMetrics(const Game& g) {
    // Leaves nodeScale and the three depths at their defaults. mediumMetrics starts from this
    // result, so a change here to the panel size, the glows or a depth reaches the medium layout
    // too.
    HudMetrics m;
    m.profileScale = 0.4f;
    m.panelSize = Size(static_cast<float>(g.winWidth), 32);
    m.levelBack = {85, 32};
    m.profile = {23, 33};
    m.expBar = {78, 33};
    m.expLabel = {78, 33};
    m.firstStar = {50, 21};
    m.starStep = 15;
    m.levelLabel = {22, 18};
    m.cafeName = {80, 45};
    m.actionBar = {132, 28};
    m.heartAdd = {143, 33};
    m.actionLabel = {132, 30};
    m.actionTime = {132, 45};
    m.presentFriend = {133, 34};
    m.ticket = {150, 40};
    m.defense = {135, 40};
    m.moneyBack = {56, 32};
    m.coinLabel = {53, 42};
    m.cashLabel = {53, 25};
    m.moneyAdd = {27, 34};
    m.exp = {Size(150, 10), 8};
    m.level = {Size(35, 10), 7};
    m.name = {Size(100, 10), 8};
    m.hearts = {Size(50, 10), 10};
    m.timer = {Size(35, 10), 8};
    m.tickets = {Size(40, 10), 12};
    m.money = {Size(60, 12), 12};
    // Finished x positions, taken from the middle of the screen with whole-number halving: on a
    // width of 480 the friend button stands at 23 and the toggle at 450. buildNarrow must
    // therefore not add the width again for this layout.
    m.friendButton = {static_cast<float>(g.screenWidth / 2 - 217), 25};
    m.toggleButton = {static_cast<float>(g.screenWidth / 2 + 210), 30};
    m.lotto = {-25, 78};
    m.contest = {-25, 130};
    m.quest = {28, 75};
    m.notice = {28, 130};
    m.news = {-25, 180};
    m.glowLeft = {23, 25};
    m.glowRight = {-100, 25};
    m.questBadge = {40, 35};
    m.noticeBadge = {40, 37};
    return m;
}

// Large-layout offsets of the two top-panel rows the medium layout moves: its smaller
// picture leaves no room beside the photo, so the stars hang wholly below the level
// panel and the level text below the photo.
constexpr float kMediumStarRowY = 20;
// Both row heights are in the large panel's coordinates and must still go through shrink. With U
// at 0.5 the star row lands at 60 - (114 - 20) * 0.5 = 13 and the level text at 60 - (114 - 28) *
// 0.5 = 17.
constexpr float kMediumLevelTextY = 28;

// Normal art scaled by U. The top panels hold the large layout's contents drawn smaller
// by U towards the top corners, so they keep the large layout's proportions on every
// medium screen; the label boxes are the large layout's too.
HudMetrics mediumMetrics(const Game& g) {
    const HudMetrics large = largeMetrics(g);
    // The small numbers are only a base. What survives from them is the panel size, the two glow
    // positions and the zero depths; everything else is overwritten below.
    HudMetrics m = smallMetrics(g);
    const float U = g.uiScale;
    m.nodeScale = U;
    m.profileScale = 0.5f;
    // x from the panel's left edge (or the screen's right edge), y measured from the top.
    const auto largeDrop = static_cast<float>(topPanelDrop(HudLayout::Large));
    const auto drop = static_cast<float>(topPanelDrop(HudLayout::Medium));
    // Keeps a point's distance from the window's top edge in proportion, although the two panels
    // rest at different heights. The large coin label at (107, 84) is 114 - 84 = 30 below the top;
    // with U at 0.5 that becomes 15, so its y in the medium panel is 60 - 15 = 45 and its x 53.5.
    // Scaling y alone would ignore the change of drop from 114 to 60.
    const auto shrink = [&](Point p) { return Point(p.x * U, drop - (largeDrop - p.y) * U); };
    // Walks the fields through member pointers so that one formula serves both panels. It also
    // suits the money panel, whose x values are distances from the right edge: the distance
    // shrinks here and fromRight turns it into a position later. A new top-panel point has to be
    // listed here, or it keeps its small-layout value.
    for (Point HudMetrics::*p :
         {&HudMetrics::levelBack, &HudMetrics::profile, &HudMetrics::expBar, &HudMetrics::expLabel,
          &HudMetrics::cafeName, &HudMetrics::actionBar, &HudMetrics::heartAdd,
          &HudMetrics::actionLabel, &HudMetrics::actionTime, &HudMetrics::presentFriend,
          &HudMetrics::ticket, &HudMetrics::defense, &HudMetrics::moneyBack, &HudMetrics::coinLabel,
          &HudMetrics::cashLabel, &HudMetrics::moneyAdd})
        m.*p = shrink(large.*p);
    // The first star and the level text stay out of the loop because only their x comes from the
    // large layout; their y is replaced by the medium row.
    m.firstStar = shrink({large.firstStar.x, kMediumStarRowY});
    m.starStep = large.starStep * U;
    m.levelLabel = shrink({large.levelLabel.x, kMediumLevelTextY});
    // Label sizes are copied without U, since the kit already carries it as the node scale.
    // Multiplying here as well would shrink the text twice.
    m.exp = large.exp;
    m.level = large.level;
    m.name = large.name;
    m.hearts = large.hearts;
    m.timer = large.timer;
    m.tickets = large.tickets;
    m.money = large.money;
    // The screen buttons have medium positions of their own and do not pass through shrink, which
    // works only for points inside a top panel.
    m.friendButton = {40, 38};
    m.toggleButton = {-50, 45};
    m.lotto = {-35, 100};
    m.contest = {-35, 160};
    m.quest = {38, 100};
    m.notice = {38, 180};
    m.news = {-35, 250};
    // Left unscaled because the button's scale reaches its children: with U at 0.5, a badge at
    // (80, 70) inside the button shows 40 across and 35 up from the button's corner.
    m.questBadge = large.questBadge;
    m.noticeBadge = large.noticeBadge;
    return m;
}

// Has no default case, so a compiler that checks enum switches can point out a layout added
// without numbers of its own.
HudMetrics metricsFor(const Game& game, HudLayout layout) {
    switch (layout) {
        case HudLayout::Small:
            return smallMetrics(game);
        case HudLayout::Medium:
            return mediumMetrics(game);
        case HudLayout::Wide1280:
        case HudLayout::Large:
            break;
    }
    return largeMetrics(game);
}

// Builds the HUD in one pass and stores the nodes the game needs later in Game's fields. The
// builder holds only a reference and plain pointers, so it can go as soon as build returns while
// the nodes live on in the scene.
class HudBuilder {
  public:
    // The initialisers depend on the order in which the members are declared: the metrics must be
    // ready before kit_ reads the node scale from them.
    HudBuilder(Game& game, HudLayout layout)
        : g_(game),
          layout_(layout),
          W_(game.screenWidth),
          H_(game.screenHeight),
          m_(metricsFor(game, layout)),
          kit_(game, m_.nodeScale),
          inner_(game) {}

    // The two paths make the same kinds of nodes but differ in when the HUD menu is made and in
    // the order of its items.
    engine::Menu* build() {
        if (layout_ == HudLayout::Small || layout_ == HudLayout::Medium) return buildNarrow();
        return buildWide();
    }

  private:
    // Chooses by screen width, not by layout_. Pictures that must be the same on every screen, or
    // that are picked by layout, are passed on without it.
    std::string art(std::string_view path) const { return smallScreenPicture(path, W_); }

    // x < 0 counts from the right edge, y always from the top.
    Point sidePosition(Point p) const {
        // On a screen of 1280 by 720, (-55, 150) becomes (1225, 570) and (55, 148) becomes (55,
        // 572). An x of exactly 0 means the left edge.
        const float x = p.x < 0 ? static_cast<float>(W_) + p.x : p.x;
        return {x, static_cast<float>(H_) - p.y};
    }

    // Only makes the button; the caller has to put it into a menu. The tag is what tells the
    // buttons apart in the shared callback, so it must stay in step with the cases there.
    engine::MenuItemImage* bottomButton(std::string_view normal, std::string_view selected, int tag,
                                        Point position) {
        return kit_.button({art(normal), art(selected), &Game::bottomButtonCallback, tag},
                           position);
    }

    // Takes finished picture paths, unlike bottomButton, so callers apply art themselves. The tags
    // belong to a different callback and may repeat numbers used in the bottom bar.
    engine::MenuItemImage* topButton(std::string_view normal, std::string_view selected, int tag,
                                     Point position, float scale) {
        engine::MenuItemImage* item = kit_.button(
            {std::string(normal), std::string(selected), &Game::topButtonCallback, tag}, position);
        // Set after the kit has made the button, so that the portrait can have its own scale while
        // the other callers pass the node scale.
        item->setScale(scale);
        return item;
    }

    engine::Sprite* sprite(engine::Node* parent, std::string_view path, Point position,
                           int depth = 0) {
        return kit_.sprite(parent, path, position, depth);
    }

    engine::Label* label(engine::Node* parent, std::string_view text, const LabelStyle& style,
                         engine::TextAlignment alignment, engine::Color3B color, Point position,
                         int depth = 0) {
        return kit_.label(parent, text, {style.baseSize, color, style.box, alignment}, position,
                          depth);
    }

    engine::ProgressTimer* bar(engine::Node* parent, std::string_view path,
                               engine::ProgressBarType type, Point position) {
        return kit_.bar(parent, path, type, position);
    }

    // Both buttons share one place and start hidden, so whoever shows one has to keep the other
    // hidden.
    void buildToggleAndHome(Point position) {
        g_.menuToggleButton = bottomButton("image/ui/cafe/menu_view_up.png",
                                           "image/ui/cafe/menu_view_up_on.png", 11, position);
        g_.menuToggleButton->setVisible(false);
        g_.homeButton = bottomButton("image/ui/cafe/bottom_mycafe.png",
                                     "image/ui/cafe/bottom_mycafe_on.png", 9, position);
        g_.homeButton->setVisible(false);
    }

    void buildFriendListButton(Point position) {
        g_.friendListButton = bottomButton("image/ui/cafe/menu_friend.png",
                                           "image/ui/cafe/menu_friend_on.png", 12, position);
        g_.friendListButton->setVisible(false);
    }

    void buildMenuButtons() {
        struct Entry {
            const char* name;
            int tag;
        };
        // The order here is the order from left to right and the index in menuButtons, which is
        // not the tag: "set" comes last at index 6 but carries tag 1.
        static constexpr Entry kEntries[7] = {{"shop", 2},       {"menu", 3},   {"box", 4},
                                              {"collection", 5}, {"employ", 6}, {"move", 7},
                                              {"set", 1}};
        const int half = W_ / 2;
        for (int k = 0; k < 7; ++k) {
            Point position;
            switch (layout_) {
                case HudLayout::Small:
                    // Every layout starts the row below the bottom edge, with a negative y, ready
                    // to slide in. On a width of 480 the small row runs from 240 - 175 = 65 to 395
                    // in steps of 55.
                    position = {static_cast<float>(half - 175 + 55 * k), -100};
                    break;
                case HudLayout::Medium:
                    // On a width of 800 the row runs from 150 to 630. The first button waits 20
                    // higher than the other six, so code that moves the row cannot assume one
                    // shared starting y.
                    position = {static_cast<float>(half - 250 + 80 * k), k == 0 ? -80.0f : -100.0f};
                    break;
                case HudLayout::Wide1280:
                case HudLayout::Large:
                    // Spreads the buttons around the fourth, which stands 15 left of the middle.
                    // On 1280 by 720 the step is 115, so the row runs from 625 - 345 = 280 to 970.
                    position = {static_cast<float>(half - 15 + (k - 3) * bottomBarStep(H_)), -80};
                    break;
            }
            const std::string base = std::string("image/ui/cafe/bottom_menu_") + kEntries[k].name;
            g_.menuButtons[k] =
                bottomButton(base + ".png", base + "_on.png", kEntries[k].tag, position);
        }
    }

    // Has to run before the two panel builders, which take their layers from Game and add their
    // buttons to the menus made here.
    void buildTopPanels() {
        auto money = engine::Layer::create();
        auto level = engine::Layer::create();
        for (engine::Layer* panel : {money.get(), level.get()}) {
            // The y comes from the window height and the game's own layout: 720 - 114 = 606 in a
            // large layout with a window 720 high. Both panels are in place from the start and
            // only need to be made visible.
            panel->setPosition(0, topPanelRestingY(g_));
            panel->setContentSize(m_.panelSize);
            panel->setVisible(false);
        }
        g_.topMoneyLayer = money.get();
        // The local owner ends with this function, so the plain pointer kept in Game relies on the
        // scene holding the layer from here on. The same goes for the level layer.
        g_.addChild(money.get(), 0);
        moneyMenu_ = kit_.menu(money.get(), 2);
        g_.topLevelLayer = level.get();
        g_.addChild(level.get(), 0);
        levelMenu_ = kit_.menu(level.get(), 0);
        // A second menu at depth 2 keeps the heart button above the bars and labels, which sit at
        // depth 0, while the portrait stays in the menu at depth 0.
        heartMenu_ = kit_.menu(level.get(), 2);
    }

    void buildLevelPanel() {
        engine::Layer* panel = g_.topLevelLayer;
        sprite(panel, art("image/ui/top/top_lv_bg.png"), m_.levelBack);
        // The portrait is the same file on every screen, so profileScale does the fitting: 0.8
        // large, 0.5 medium and 0.4 small. It has no picture for the pressed state.
        g_.profileButton =
            topButton("image/ui/popup/profile_1_74.jpg", "", 3, m_.profile, m_.profileScale);
        levelMenu_->addChild(g_.profileButton, m_.profileDepth);
        g_.expBar = bar(panel, art("image/ui/top/top_lv_bar.png"),
                        engine::ProgressBarType::HorizontalLeftToRight, m_.expBar);
        g_.expLabel =
            label(panel, "0", m_.exp, engine::TextAlignment::Center, g_.colorWhite, m_.expLabel);
        for (int i = 0; i < 5; ++i) {
            const Point position(m_.firstStar.x + m_.starStep * i, m_.firstStar.y);
            sprite(panel, art("image/ui/top/top_score_star_bg.png"), position);
            // Each star lies exactly on its empty background. The first uses the full picture and
            // the rest the half one, and with two visible the row starts at one and a half stars.
            g_.starSprites[i] = sprite(panel,
                                       art(i == 0 ? "image/ui/top/top_score_star.png"
                                                  : "image/ui/top/top_score_star_half.png"),
                                       position);
            g_.starSprites[i]->setVisible(i < 2);
        }
        g_.levelLabel = label(panel, "LV. 1", m_.level, engine::TextAlignment::Center,
                              g_.colorBrown, m_.levelLabel);
        g_.cafeNameLabel = label(panel, "탬버로지", m_.name, engine::TextAlignment::Left,
                                 engine::Color3B(88, 40, 0), m_.cafeName);
        g_.actionBar = bar(panel, art("image/ui/top/top_ap_bar.png"),
                           engine::ProgressBarType::VerticalBottomToTop, m_.actionBar);
        heartMenu_->addChild(
            topButton(art("image/ui/top/top_bt_add.png"), art("image/ui/top/top_bt_add_on.png"), 1,
                      m_.heartAdd, m_.nodeScale),
            0);
        g_.actionLabel = label(panel, "0", m_.hearts, engine::TextAlignment::Center, g_.colorWhite,
                               m_.actionLabel);
        g_.actionTimeLabel = label(panel, "0:00", m_.timer, engine::TextAlignment::Center,
                                   g_.colorBrown, m_.actionTime);
        // Chosen by layout and not through art, because the wide layouts use a differently named
        // picture, not just another size.
        const char* present = layout_ == HudLayout::Small    ? "image/ui/top/present_friend_320.png"
                              : layout_ == HudLayout::Medium ? "image/ui/top/present_friend.png"
                                                             : "image/ui/top/add_friend.png";
        g_.presentFriendSprite = sprite(panel, present, m_.presentFriend);
        g_.presentFriendSprite->setVisible(false);
    }

    // Takes a positive distance, where sidePosition expects a negative one, and leaves y alone
    // because it is already inside the panel. The large ticket at 300 stands at x 980 on a width
    // of 1280.
    Point fromRight(Point p) const { return {static_cast<float>(W_) - p.x, p.y}; }

    void buildMoneyPanel() {
        engine::Layer* panel = g_.topMoneyLayer;
        const std::string ticket = art("image/ui/top/top_time.png");
        // The same picture serves both states, so the ticket does not change its look when
        // pressed.
        moneyMenu_->addChild(topButton(ticket, ticket, 4, fromRight(m_.ticket), m_.nodeScale),
                             m_.moneyButtonDepth);
        // Depth 3 puts the count above the money menu at depth 2, whose ticket button it stands
        // beside.
        g_.defenseLabel = label(panel, "x0", m_.tickets, engine::TextAlignment::Left, g_.colorWhite,
                                fromRight(m_.defense), 3);
        sprite(panel, art("image/ui/top/top_coin_cahs_bg.png"), fromRight(m_.moneyBack));
        // Reads the amounts as they are now, so initGameView has to set coin and cash before it
        // builds the HUD.
        g_.coinLabel = label(panel, g_.numberFormat(g_.coin), m_.money, engine::TextAlignment::Left,
                             g_.colorWhite, fromRight(m_.coinLabel));
        g_.cashLabel = label(panel, g_.numberFormat(g_.cash), m_.money, engine::TextAlignment::Left,
                             g_.colorWhite, fromRight(m_.cashLabel));
        moneyMenu_->addChild(
            topButton(art("image/ui/top/top_bt_add.png"), art("image/ui/top/top_bt_add_on.png"), 0,
                      fromRight(m_.moneyAdd), m_.nodeScale),
            m_.moneyButtonDepth);
    }

    void buildGlows() {
        const Point positions[2] = {sidePosition(m_.glowLeft), sidePosition(m_.glowRight)};
        for (int i = 0; i < 2; ++i) {
            // Added straight to the game layer, not to a top panel, so the glows do not move along
            // when a panel is moved.
            g_.lightSprites[i] =
                sprite(&g_, art("image/ui/cafe/light_01.png"), positions[i], m_.glowDepth);
            g_.lightSprites[i]->setVisible(false);
        }
    }

    // Leaves both buttons without a parent: buildWide lists them when it makes the menu, and
    // buildNarrow adds them to a menu that already exists.
    void buildLottoAndContest() {
        g_.lottoButton =
            bottomButton("image/ui/cafe/menu_machine.png", "image/ui/cafe/menu_machine_on.png", 20,
                         sidePosition(m_.lotto));
        g_.lottoButton->setVisible(false);
        if (layout_ == HudLayout::Small) {
            g_.contestButton =
                bottomButton("image/ui/cafe/bottom_menu_test.png",
                             "image/ui/cafe/bottom_menu_test_on.png", 8, sidePosition(m_.contest));
            // The small icon is centred on the button by its content size, so it covers the
            // picture whatever the size of the art.
            const Size size = g_.contestButton->contentSize();
            g_.contestIconAni =
                inner_.sprite(g_.contestButton, art("image/ui/cafe/bottom_menu_test.png"),
                              Point(size.width / 2, size.height / 2));
        } else {
            g_.contestButton =
                bottomButton("image/ui/cafe/bottom_menu_test_ani_01.png",
                             "image/ui/cafe/bottom_menu_test_on.png", 8, sidePosition(m_.contest));
            // Covers the button's own picture while the icon animation runs.
            g_.contestIconAni = inner_.sprite(
                g_.contestButton, "image/ui/cafe/bottom_menu_test_ani_01.png", Point(0, -1));
            // With the anchor in its lower left corner, the icon is placed from the button's
            // corner and sits one pixel below it, not centred as in the small layout.
            g_.contestIconAni->setAnchorPoint(Point(0, 0));
        }
        g_.contestButton->setVisible(false);
    }

    // Uses the inner kit, since the button's scale already applies to the badge; the layout's kit
    // would scale it a second time in the medium layout.
    engine::Sprite* badge(engine::Node* button, Point position) {
        return inner_.sprite(button, art("image/ui/cafe/menu_quest_new.png"), position, 6);
    }

    // Needs the finished HUD menu, so it comes last in both build paths. The badges are not hidden
    // by themselves here: they stay out of sight only because their buttons are hidden.
    void buildQuestNoticeNews(engine::Menu* hud) {
        g_.questButton =
            bottomButton("image/ui/cafe/menu_quest.png", "image/ui/cafe/menu_quest_on.png", 21,
                         sidePosition(m_.quest));
        g_.questButton->setVisible(false);
        g_.questNewBadge = badge(g_.questButton, m_.questBadge);
        hud->addChild(g_.questButton, 0);
        g_.noticeButton =
            bottomButton("image/ui/cafe/menu_notice.png", "image/ui/cafe/menu_notice_on.png", 23,
                         sidePosition(m_.notice));
        g_.noticeButton->setVisible(false);
        g_.noticeBadge = badge(g_.noticeButton, m_.noticeBadge);
        hud->addChild(g_.noticeButton, 0);
        g_.newsButton = bottomButton("image/ui/cafe/new_alba.png", "image/ui/cafe/new_alba_on.png",
                                     22, sidePosition(m_.news));
        g_.newsButton->setVisible(false);
        hud->addChild(g_.newsButton, 0);
    }

    engine::Menu* hudMenu(std::initializer_list<engine::MenuItem*> items) {
        return kit_.menu(&g_, 0, items);
    }

    engine::Menu* buildWide() {
        buildToggleAndHome(
            {static_cast<float>(W_) + m_.toggleButton.x, static_cast<float>(m_.toggleButton.y)});
        buildTopPanels();
        buildLevelPanel();
        buildMoneyPanel();
        buildGlows();
        buildFriendListButton(m_.friendButton);
        buildMenuButtons();
        buildLottoAndContest();
        const auto& b = g_.menuButtons;
        // The list copies the pointers at this moment, so every button named in it must have been
        // made by the calls above.
        engine::Menu* hud =
            hudMenu({g_.friendListButton, g_.menuToggleButton, b[0], b[1], b[2], b[3], b[4], b[5],
                     b[6], g_.homeButton, g_.lottoButton, g_.contestButton});
        buildQuestNoticeNews(hud);
        return hud;
    }

    // Makes the HUD menu before the top panels, the reverse of buildWide, so the lottery and
    // contest buttons have to be added afterwards.
    engine::Menu* buildNarrow() {
        buildFriendListButton(m_.friendButton);
        const Point toggle =
            layout_ == HudLayout::Small
                ? m_.toggleButton
                : Point(static_cast<float>(W_) + m_.toggleButton.x, m_.toggleButton.y);
        // Created in this order, but the toggle comes before home in the wide layouts.
        g_.homeButton = bottomButton("image/ui/cafe/bottom_mycafe.png",
                                     "image/ui/cafe/bottom_mycafe_on.png", 9, toggle);
        g_.homeButton->setVisible(false);
        g_.menuToggleButton = bottomButton("image/ui/cafe/menu_view_up.png",
                                           "image/ui/cafe/menu_view_up_on.png", 11, toggle);
        g_.menuToggleButton->setVisible(false);
        buildMenuButtons();
        const auto& b = g_.menuButtons;
        engine::Menu* hud = hudMenu({g_.homeButton, g_.friendListButton, g_.menuToggleButton, b[0],
                                     b[1], b[2], b[3], b[4], b[5], b[6]});
        buildTopPanels();
        buildLevelPanel();
        buildMoneyPanel();
        buildGlows();
        buildLottoAndContest();
        hud->addChild(g_.lottoButton, 0);
        hud->addChild(g_.contestButton, 0);
        buildQuestNoticeNews(hud);
        return hud;
    }

    Game& g_;
    HudLayout layout_;
    int W_;
    int H_;
    HudMetrics m_;
    // The layout's node scale on every node but those inside a button, which the button's
    // own scale already reaches.
    NodeKit kit_;
    NodeKit inner_;
    // Null until buildTopPanels has run; each is a shortcut to a menu that its panel holds.
    engine::Menu* moneyMenu_ = nullptr;
    engine::Menu* levelMenu_ = nullptr;
    engine::Menu* heartMenu_ = nullptr;
};

}  // namespace

engine::Menu* buildHud(Game& game, HudLayout layout) {
    return HudBuilder(game, layout).build();
}
