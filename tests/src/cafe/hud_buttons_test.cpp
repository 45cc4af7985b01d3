// The HUD's two bars: the covers that block every press, the tutorial's rows, the tags at
// home and in a friend's shop, going home, the social counters' tooltip and the menu slide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/effect_stages.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "tick_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Many tests match the complete sound list against this one entry, so a press that plays a second
// sound, or plays this one twice, fails them.
constexpr const char* kClick = "sound/uiclick.wav";

// Which root a press shows: none, or one of the popups it opens.
enum class Root {
    none,
    quest,
    staff,
    contest,
    settings,
    storage,
    collection,
    profile,
    store,
    shop
};

// Presses go straight into the Game's two bar callbacks, with no touch or layout involved. What a
// press did is then read from the popups' visibility, the Game's own fields, the recorded sounds
// and the recorded Java calls.
class HudButtonsTest : public cafe_test::TickFixture {
  protected:
    // Returns nullptr when the launch fails, which is why the tests assert on the result before
    // using it. The step is set only after the shop has loaded; the default of 0 means no tutorial
    // is running.
    Game* startHud(int width = 960, int height = 640, int tutorialStep = 0) {
        Game* g = launchWithCatalogue("en", width, height);
        if (!g) return nullptr;
        loadAnswer(g, bareShop());
        // The cap of 100 frames keeps a launch that does not schedule the timer from hanging the
        // test.
        for (int i = 0; i < 100 && !g->isScheduled(&Game::mainTimer); ++i) stepFrames(1);
        keepGuestsOut();
        // With the main timer off, the time that tests step through later moves the slides and
        // fades without running the game's periodic work.
        g->unschedule(&Game::mainTimer);
        g->tutorialStep = tutorialStep;
        // The popups not built yet stand in as hidden sprites, so a press is seen to show them.
        for (engine::Sprite* Game::*root : kRoots) {
            // The local handle ends with each pass, so the raw pointer stored in the Game stays
            // good only because the sprite is already its child. Hidden is the needed start:
            // shownRoots() would report a visible one before any press.
            auto popup = engine::Sprite::create("image/ui/etc/1x1.png");
            popup->setVisible(false);
            g->addChild(popup.get(), 255);
            g->*root = popup.get();
        }
        // The shop's eleven tabs, all pressable.
        for (int i = 0; i < 11; ++i) {
            // This must follow the loop above, because the tabs are hung under the shopView it has
            // just put in place. They are pushed in order, so a tab's index is the number that
            // shopTab holds.
            auto tab = engine::MenuItemImage::create("image/ui/etc/1x1.png");
            g->shopView->addChild(tab.get());
            g->shopTabButtons.push_back(tab.get());
        }
        // Clearing comes last so that sounds and Java calls made by the launch don't reach the
        // tests, many of which compare the full lists exactly.
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // The callback picks its action from the sender's tag alone, so a throwaway item will do. The
    // real button's visibility and enabled state play no part: a test can press a button the
    // player could not reach. The sender's handle ends on return.
    static void press(Game* g, void (Game::*bar)(engine::Node*), int tag) {
        auto sender = engine::MenuItemImage::create("image/ui/etc/1x1.png");
        sender->setTag(tag);
        (g->*bar)(sender.get());
    }
    static void bottom(Game* g, int tag) { press(g, &Game::bottomButtonCallback, tag); }
    static void top(Game* g, int tag) { press(g, &Game::topButtonCallback, tag); }

    // Reads the Game's pointer at each call, so it follows a root that the game replaces.
    // Root::none gives nullptr, and shownRoots() uses the result unchecked, so none must stay out
    // of its list.
    static engine::Sprite* rootOf(const Game* g, Root root) {
        switch (root) {
            case Root::quest:
                return g->questView;
            case Root::staff:
                return g->employView;
            case Root::contest:
                return g->contestView;
            case Root::settings:
                return g->settingView;
            case Root::storage:
                return g->storageView;
            case Root::collection:
                return g->collectionView;
            case Root::profile:
                return g->profileView;
            case Root::store:
                return g->storeView;
            case Root::shop:
                return g->shopView;
            case Root::none:
                break;
        }
        return nullptr;
    }
    // The popups shown now, by their root.
    static std::vector<Root> shownRoots(const Game* g) {
        std::vector<Root> shown;
        // The result follows this order, not the order of opening. The recipe book is not among
        // these roots, so an empty result says nothing about it and tests that care look at
        // menuView themselves.
        for (Root root : {Root::quest, Root::staff, Root::contest, Root::settings, Root::storage,
                          Root::collection, Root::profile, Root::store, Root::shop}) {
            if (rootOf(g, root)->isVisible()) shown.push_back(root);
        }
        return shown;
    }
    // Gives the names alone, in call order. Tests that also care about arguments compare
    // java.calls() instead.
    std::vector<std::string> methods() const { return java.methods(); }

    // Pointers to members let startHud() assign each root in a loop. A new popup has to be added
    // here, to Root, to rootOf() and to the list in shownRoots(), or its opening goes unnoticed.
    static constexpr engine::Sprite* Game::*kRoots[] = {
        &Game::questView,   &Game::employView,  &Game::contestView,
        &Game::settingView, &Game::storageView, &Game::collectionView,
        &Game::profileView, &Game::storeView,   &Game::shopView};
};

// --- The common gate ---

TEST_F(HudButtonsTest, AnyCoverBlocksEveryPressOfBothBarsWithoutEvenTheClick) {
    // One game serves all four covers. Each cover gets 16 bottom and 5 top presses, 84 in total,
    // and the checks wait until the end.
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    for (engine::ColorLayer* Game::*cover :
         {&Game::popupCover, &Game::alertCover, &Game::questCover, &Game::sellInfoCover}) {
        (g->*cover)->setVisible(true);
        for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22, 23}) bottom(g, tag);
        for (int tag : {0, 1, 3, 4, 5}) top(g, tag);
        (g->*cover)->setVisible(false);
    }
    // This is the strictest check. A popup or menu toggled twice could end up as it began, but a
    // single press that got past the gate would have left its click in the list.
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(methods(), IsEmpty());
    EXPECT_THAT(shownRoots(g), IsEmpty());
    EXPECT_FALSE(g->isMenuOpen);
    EXPECT_FALSE(g->isFriendListOpen);
    EXPECT_EQ(g->menuView, nullptr);
    EXPECT_EQ(g->editMode, 0);
}

TEST_F(HudButtonsTest, WithoutACoverEveryPressClicksFirstEvenOneThatDoesNothing) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    // Neither top tag 2 nor bottom tag 99 has an action, so the click is all that these presses
    // can leave behind.
    top(g, 2);
    bottom(g, 99);
    EXPECT_THAT(sounds(), ElementsAre(kClick, kClick));
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_THAT(methods(), IsEmpty());

    g->isSound = false;
    top(g, 2);
    // The list is not cleared in between, so staying at two means the press with sound off added
    // nothing.
    EXPECT_EQ(sounds().size(), 2u);
}

// --- The bottom bar ---

struct TutorialCase {
    int step;
    int tag;
    int stepAfter;  // the same step: the press does nothing
    // Root::none also fits a press that runs without opening a popup, as at step 11, where the
    // menu slides out.
    Root shown;
    bool menuOut = false;
};

class BottomTutorialTest : public HudButtonsTest,
                           public ::testing::WithParamInterface<TutorialCase> {};

// A row whose stepAfter equals its step is a refused press. {2, 21, 3, quest} has ran true, so the
// quest popup and the cover must show. {11, 11, 12, none, true} also ran but opens no popup, so
// the cover stays down. {3, 21, 3, none} must change nothing.
TEST_P(BottomTutorialTest, OnlyThePressTheStepWaitsForRunsAndRaisesTheStep) {
    const TutorialCase& c = GetParam();
    Game* g = startHud(960, 640, c.step);
    ASSERT_NE(g, nullptr);
    bottom(g, c.tag);
    EXPECT_EQ(g->tutorialStep, c.stepAfter);
    // Refused presses click too, so the sound has to come before the tutorial check.
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    const bool ran = c.stepAfter != c.step;
    EXPECT_EQ(g->popupCover->isVisible(), ran && c.shown != Root::none);
    if (c.shown == Root::none) {
        EXPECT_THAT(shownRoots(g), IsEmpty());
    } else {
        EXPECT_THAT(shownRoots(g), ElementsAre(c.shown));
    }
    EXPECT_EQ(g->isMenuOpen, c.menuOut);
    EXPECT_THAT(methods(), IsEmpty());
}

// The steps that wait for the shop, 30, 33 and 39, are left to ShopStepTest because they also
// choose a tab and call Java. Several waiting rows sit right beside a working one: tag 8 is
// refused at step 44 and accepted at 45.
INSTANTIATE_TEST_SUITE_P(
    Steps, BottomTutorialTest,
    ::testing::Values(TutorialCase{2, 21, 3, Root::quest}, TutorialCase{9, 21, 10, Root::quest},
                      TutorialCase{15, 21, 16, Root::quest}, TutorialCase{28, 21, 29, Root::quest},
                      TutorialCase{37, 21, 38, Root::quest}, TutorialCase{43, 21, 44, Root::quest},
                      TutorialCase{11, 11, 12, Root::none, true},
                      TutorialCase{12, 6, 13, Root::staff}, TutorialCase{45, 8, 46, Root::contest},
                      // Every other press waits.
                      TutorialCase{3, 21, 3, Root::none}, TutorialCase{11, 10, 11, Root::none},
                      TutorialCase{11, 12, 11, Root::none}, TutorialCase{12, 21, 12, Root::none},
                      TutorialCase{2, 6, 2, Root::none}, TutorialCase{44, 8, 44, Root::none},
                      TutorialCase{45, 1, 45, Root::none}, TutorialCase{1, 23, 1, Root::none},
                      TutorialCase{5, 3, 5, Root::none}, TutorialCase{31, 2, 31, Root::none},
                      TutorialCase{39, 7, 39, Root::none}));

struct ShopStepCase {
    int step;
    // The index of the tab that the step selects, which is also the one tab left disabled.
    int tab;
};

class ShopStepTest : public HudButtonsTest, public ::testing::WithParamInterface<ShopStepCase> {};

TEST_P(ShopStepTest, TheShopOpensOnTheTabTheStepNeedsWithTheOtherTabsPressable) {
    const ShopStepCase& c = GetParam();
    Game* g = startHud(960, 640, c.step);
    ASSERT_NE(g, nullptr);
    // Tab 7 and page 2 differ from every expected result, so a press that forgot to set either one
    // would show.
    g->shopTab = 7;
    g->shopPage = 2;
    // Disabled although it is not the current tab: the opening must enable all the others, not
    // just the one selected before.
    g->shopTabButtons[1]->setEnabled(false);
    bottom(g, 2);
    EXPECT_EQ(g->tutorialStep, c.step + 1);
    EXPECT_EQ(g->shopTab, c.tab);
    EXPECT_EQ(g->shopPage, 0);
    EXPECT_THAT(shownRoots(g), ElementsAre(Root::shop));
    EXPECT_TRUE(g->popupCover->isVisible());
    // The selected tab can't be pressed again. At step 30 index 4 must be disabled and the other
    // ten enabled.
    for (size_t i = 0; i < g->shopTabButtons.size(); ++i)
        EXPECT_EQ(g->shopTabButtons[i]->isEnabled(), static_cast<int>(i) != c.tab) << i;
    // The same press at step 0 makes no Java call, as the next shop test checks.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"setAdMobVisible", "1::shopView", false}));
}

INSTANTIATE_TEST_SUITE_P(Steps, ShopStepTest,
                         ::testing::Values(ShopStepCase{30, 4}, ShopStepCase{33, 4},
                                           ShopStepCase{39, 3}));

TEST_F(HudButtonsTest, OutsideTheTutorialTheShopKeepsItsTabAndPage) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    // The same starting values as in ShopStepTest, so only the tutorial step can explain the
    // different outcome.
    g->shopTab = 7;
    g->shopPage = 2;
    bottom(g, 2);
    EXPECT_EQ(g->shopTab, 7);
    EXPECT_EQ(g->shopPage, 2);
    EXPECT_THAT(shownRoots(g), ElementsAre(Root::shop));
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_THAT(methods(), IsEmpty());
}

TEST_F(HudButtonsTest, TheEditButtonStartsEditModeWithoutACover) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    bottom(g, 7);
    EXPECT_EQ(g->editMode, 1);
    // A raised cover would make the gate swallow every further press on either bar during editing.
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_THAT(shownRoots(g), IsEmpty());
}

TEST_F(HudButtonsTest, TheMenuStepClosesAnOpenFriendPanelFirst) {
    Game* g = startHud(960, 640, 11);
    ASSERT_NE(g, nullptr);
    // Only the flag is set, with no panel opened by a press. The step must still advance with the
    // panel in the way, and the menu must not end up open beside it.
    g->isFriendListOpen = true;
    bottom(g, 11);
    EXPECT_FALSE(g->isFriendListOpen);
    EXPECT_TRUE(g->isMenuOpen);
    EXPECT_EQ(g->tutorialStep, 12);
}

struct BottomCase {
    const char* name;
    int tag;
    Root shown;
    // Kept apart from shown because the lottery raises the cover without showing any of the listed
    // roots.
    bool cover;
    std::vector<std::string> java;
};

class BottomTagTest : public HudButtonsTest, public ::testing::WithParamInterface<BottomCase> {};

TEST_P(BottomTagTest, EachTagOpensItsScreenUnderThePopupCover) {
    const BottomCase& c = GetParam();
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    // A page other than 0 makes the reset visible. Only tag 4 may reset it; every other row must
    // leave the 4 alone.
    g->storagePage = 4;
    bottom(g, c.tag);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    EXPECT_EQ(g->popupCover->isVisible(), c.cover);
    if (c.shown == Root::none) {
        EXPECT_THAT(shownRoots(g), IsEmpty());
    } else {
        EXPECT_THAT(shownRoots(g), ElementsAre(c.shown));
    }
    EXPECT_EQ(methods(), c.java);
    EXPECT_EQ(g->storagePage, c.tag == 4 ? 0 : 4);
}

// Tags 2, 3, 7, 9, 10, 11 and 12 have tests of their own, since one row can't describe what they
// do. The news row fixes the order of its seven Java calls as well as their names.
INSTANTIATE_TEST_SUITE_P(
    Tags, BottomTagTest,
    ::testing::Values(BottomCase{"settings", 1, Root::settings, true, {}},
                      BottomCase{"storage", 4, Root::storage, true, {"setAdMobVisible"}},
                      BottomCase{"collection", 5, Root::collection, true, {"setAdMobVisible"}},
                      BottomCase{"staff", 6, Root::staff, true, {}},
                      BottomCase{"contest", 8, Root::contest, true, {}},
                      BottomCase{"lottery", 20, Root::none, true, {}},
                      BottomCase{"quests", 21, Root::quest, true, {}},
                      // No news left: the shop is synced.
                      BottomCase{"news",
                                 22,
                                 Root::none,
                                 false,
                                 {"setLoginSession", "setCookTime", "setHeartTime",
                                  "setContestTime", "setCafeName", "setData", "syncData"}},
                      BottomCase{"events", 23, Root::none, false, {"showEvent"}},
                      BottomCase{"no_row", 13, Root::none, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudButtonsTest, TheRecipeBookOpensToBrowseBothCategoriesWithNothingToCook) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->menuView, nullptr);
    bottom(g, 3);
    ASSERT_NE(g->menuView, nullptr);
    EXPECT_TRUE(g->menuView->isVisible());
    EXPECT_TRUE(g->popupCover->isVisible());
    // A reference, not a copy, so the checks after the second opening read the current parts.
    const MenuViewParts& parts = g->menuViewParts;
    EXPECT_TRUE(parts.recipeDrinkTab->isVisible());
    EXPECT_TRUE(parts.recipeCakeTab->isVisible());
    for (const engine::MenuItemImage* cook : parts.recipeCookButtons)
        EXPECT_FALSE(cook->isVisible());
    // Filled after both tabs show, so in browse mode: the drinks tab at its browsing place.
    EXPECT_FLOAT_EQ(parts.recipeDrinkTab->positionInPixels().x, 330);

    // Built once: a second opening shows the same book again.
    engine::Sprite* book = g->menuView;
    // Closes the book by hand. The cover has to go down as well, or the gate would block the
    // second press.
    g->menuView->setVisible(false);
    g->popupCover->setVisible(false);
    // Leaves the book with a cook button showing and one category hidden. Since the book is reused
    // rather than rebuilt, the second opening has to undo both.
    parts.recipeCookButtons[0]->setVisible(true);
    parts.recipeCakeTab->setVisible(false);
    bottom(g, 3);
    EXPECT_EQ(g->menuView, book);
    EXPECT_TRUE(parts.recipeCakeTab->isVisible());
    EXPECT_FALSE(parts.recipeCookButtons[0]->isVisible());
}

TEST_F(HudButtonsTest, GoingHomeDisablesTheButtonAsksJavaAndWaitsUnderTheCover) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    g->homeButton->setVisible(true);
    bottom(g, 9);
    EXPECT_FALSE(g->homeButton->isEnabled());
    // The order matters here: the activity starts before the social data is asked for.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"playActivity", "1", true},
                                          JavaCall{"loadSocialData", "loadSocialData", false}));
    // No popup opens, but the cover keeps both bars blocked while the answer is awaited.
    EXPECT_TRUE(g->popupCover->isVisible());
}

TEST_F(HudButtonsTest, TheFriendButtonSlidesTheMenuInFirstAndTheToggleClosesThePanelFirst) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    bottom(g, 11);
    ASSERT_TRUE(g->isMenuOpen);
    bottom(g, 12);
    EXPECT_FALSE(g->isMenuOpen);
    EXPECT_TRUE(g->isFriendListOpen);
    // Sliding in gives the toggle its opening tag back, even when the friend button caused the
    // slide.
    EXPECT_EQ(g->menuToggleButton->tag(), 11);

    // Tag 10 opens the menu here although the toggle now carries 11. Outside the tutorial the
    // direction follows isMenuOpen, not the tag; at tutorial step 11 the tag does count, and 10 is
    // refused.
    bottom(g, 10);
    EXPECT_FALSE(g->isFriendListOpen);
    EXPECT_TRUE(g->isMenuOpen);
    // A second press of the friend button closes the panel it opened.
    bottom(g, 12);
    bottom(g, 12);
    EXPECT_FALSE(g->isFriendListOpen);
    EXPECT_FALSE(g->isMenuOpen);
}

// --- The menu slide ---

struct SlideCase {
    int width;
    int height;
    const char* suffix;
    // How much lower the buttons sit, both slid out and slid in. Only the 800 by 480 layout uses
    // it.
    float drop;
};

class MenuSlideTest : public HudButtonsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(MenuSlideTest, TheSevenButtonsSlideOutAndInWithTheTogglesTagAndPictures) {
    const SlideCase& c = GetParam();
    Game* g = startHud(c.width, c.height);
    ASSERT_NE(g, nullptr);
    std::vector<float> xs;
    // Taken before the first slide, so that both slides can be shown to move the buttons only
    // vertically.
    for (const engine::MenuItemImage* button : g->menuButtons) xs.push_back(button->position().x);
    const std::string suffix = c.suffix;

    // Called directly, so neither the gate nor the click is involved.
    g->menuRunAction();
    // The flag, tag and pictures change at once, before any time passes; only the buttons'
    // positions take time.
    EXPECT_TRUE(g->isMenuOpen);
    EXPECT_EQ(g->menuToggleButton->tag(), 10);
    EXPECT_EQ(g->menuToggleButton->normalImage()->textureFile(),
              "image/ui/cafe/menu_view_down" + suffix + ".png");
    EXPECT_EQ(g->menuToggleButton->selectedImage()->textureFile(),
              "image/ui/cafe/menu_view_down_on" + suffix + ".png");
    // At 0.25 s the first button must still be below its resting place, and 0.05 s later all seven
    // must have arrived. That holds the slide's length to more than 0.25 s and no more than 0.3 s.
    stepSeconds(0.25);
    EXPECT_LT(g->menuButtons[0]->position().y,
              g->menuButtons[0]->contentSize().height * 0.5f - c.drop);
    stepSeconds(0.05);
    for (size_t k = 0; k < 7; ++k) {
        const engine::MenuItemImage* button = g->menuButtons[k];
        EXPECT_FLOAT_EQ(button->position().x, xs[k]) << k;
        // A button 60 high with a drop of 10 rests at y = 30 - 10 = 20 when out, and at -60 - 10 =
        // -70 when in.
        EXPECT_FLOAT_EQ(button->position().y, button->contentSize().height * 0.5f - c.drop) << k;
    }

    g->menuRunAction();
    EXPECT_FALSE(g->isMenuOpen);
    EXPECT_EQ(g->menuToggleButton->tag(), 11);
    EXPECT_EQ(g->menuToggleButton->normalImage()->textureFile(),
              "image/ui/cafe/menu_view_up" + suffix + ".png");
    EXPECT_EQ(g->menuToggleButton->selectedImage()->textureFile(),
              "image/ui/cafe/menu_view_up_on" + suffix + ".png");
    stepSeconds(0.3);
    for (size_t k = 0; k < 7; ++k) {
        const engine::MenuItemImage* button = g->menuButtons[k];
        EXPECT_FLOAT_EQ(button->position().x, xs[k]) << k;
        EXPECT_FLOAT_EQ(button->position().y, -button->contentSize().height - c.drop) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuSlideTest,
                         ::testing::Values(SlideCase{960, 640, "", 0}, SlideCase{800, 480, "", 10},
                                           SlideCase{480, 320, "_320", 0},
                                           SlideCase{1280, 720, "", 0}));

TEST_F(HudButtonsTest, ASlideTurnedBackHalfWayEndsWhereTheLastOneLeads) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    g->menuRunAction();
    stepSeconds(0.1);
    g->menuRunAction();
    // Longer than a whole slide, so if the first one were still running it would have finished too
    // and could pull the buttons back up.
    stepSeconds(0.5);
    for (const engine::MenuItemImage* button : g->menuButtons)
        EXPECT_FLOAT_EQ(button->position().y, -button->contentSize().height);
}

// --- The top bar ---

TEST_F(HudButtonsTest, DuringTheTutorialOnlyTheProfileAtStepFourWorks) {
    Game* g = startHud(960, 640, 3);
    ASSERT_NE(g, nullptr);
    // Step 4 has to come last: its press opens the profile and raises the cover, which would then
    // block the presses of any later step and make them look refused.
    for (const int step : {3, 5, 4}) {
        g->tutorialStep = step;
        for (int tag : {0, 1, 4, 5}) top(g, tag);
        EXPECT_THAT(shownRoots(g), IsEmpty());
        EXPECT_EQ(g->tutorialStep, step);
        top(g, 3);
        EXPECT_EQ(g->tutorialStep, step == 4 ? 5 : step);
        EXPECT_EQ(g->profileView->isVisible(), step == 4);
        EXPECT_EQ(g->popupCover->isVisible(), step == 4);
    }
}

struct TopCase {
    const char* name;
    int tag;
    bool friendCafe;
    int isFriend;
    int friendId;
    Root shown;
    // The test starts from tab 1 and page 7, so a row ending in 1 and 7 expects the store's place
    // to be untouched.
    int storeTab;  // afterwards
    int storePage;
    std::vector<JavaCall> java;
    bool alert = false;
    bool invitePending = false;
};

class TopTagTest : public HudButtonsTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopTagTest, EachTagOpensItsScreenAndTheHeartsButtonDependsOnTheOwner) {
    const TopCase& c = GetParam();
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = c.friendCafe;
    g->isFriend = c.isFriend;
    g->friendId = c.friendId;
    // No row that opens the store expects tab 1, so a press that opened it without choosing a tab
    // would be caught.
    g->storeTab = 1;
    g->storePage = 7;
    top(g, c.tag);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
    if (c.shown == Root::none) {
        EXPECT_THAT(shownRoots(g), IsEmpty());
    } else {
        EXPECT_THAT(shownRoots(g), ElementsAre(c.shown));
    }
    // The gift question raises alertCover instead, so popupCover must stay down in that row.
    EXPECT_EQ(g->popupCover->isVisible(), c.shown != Root::none);
    EXPECT_EQ(g->storeTab, c.storeTab);
    EXPECT_EQ(g->storePage, c.storePage);
    EXPECT_EQ(java.calls(), c.java);
    EXPECT_EQ(g->alertCover->isVisible(), c.alert);
    EXPECT_EQ(g->alertView->isVisible(), c.alert);
    if (c.alert) {
        // The title is matched as literal English, which relies on startHud() launching in "en";
        // the message is compared through translate().
        EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Send gift to Varuv?!");
        EXPECT_EQ(g->alertViewParts.messageLabel->string(),
                  g->translate("Send gift to Varuv_info"));
        EXPECT_EQ(g->alertViewParts.okButton->tag(), 0);
    }
    EXPECT_EQ(g->isInvitePending, c.invitePending);
}

// The four hearts rows cover each outcome. At home the store opens on tab 2. In another shop,
// isFriend 0 sends an invitation, isFriend 1 with id -1 asks about a gift, and isFriend 1 with id
// 777 opens the store on tab 0. Tickets is the only row that resets the page.
INSTANTIATE_TEST_SUITE_P(
    Tags, TopTagTest,
    ::testing::Values(TopCase{"topaz", 0, false, 0, 0, Root::store, 0, 7, {}},
                      TopCase{"hearts_at_home", 1, false, 0, 0, Root::store, 2, 7, {}},
                      TopCase{"hearts_invite",
                              1,
                              true,
                              0,
                              777,
                              Root::none,
                              1,
                              7,
                              {JavaCall{"playActivity", "1", true},
                               JavaCall{"inviteFriend", "777", true}},
                              false,
                              true},
                      TopCase{"hearts_built_in_friend", 1, true, 1, -1, Root::none, 1, 7, {}, true},
                      TopCase{"hearts_gift", 1, true, 1, 777, Root::store, 0, 7, {}},
                      TopCase{"nothing", 2, false, 0, 0, Root::none, 1, 7, {}},
                      TopCase{"profile", 3, false, 0, 0, Root::profile, 1, 7, {}},
                      TopCase{"tickets", 4, false, 0, 0, Root::store, 3, 0, {}},
                      TopCase{"no_row", 8, false, 0, 0, Root::none, 1, 7, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The social counters' tooltip ---

struct TooltipCase {
    int width;
    int height;
    // In pixels, for tags 5, 6 and 7 in turn. The smallest layout has half the values of the
    // others: 90, 170 and 250 become 45, 85 and 125.
    float xs[3];
};

class TooltipTest : public HudButtonsTest, public ::testing::WithParamInterface<TooltipCase> {};

TEST_P(TooltipTest, ACounterShowsItsTooltipAtItsPlaceAndASecondTapHidesIt) {
    const TooltipCase& c = GetParam();
    Game* g = startHud(c.width, c.height);
    ASSERT_NE(g, nullptr);
    g->isFriendCafe = true;
    auto tip = engine::Sprite::create("image/ui/etc/1x1.png");
    // No layout expects x = 7, so each tap has to move the tooltip, while y = 33 must survive the
    // move.
    tip->setPositionInPixels(engine::Point(7, 33));
    tip->setVisible(false);
    g->addChild(tip.get());
    g->socialInfoSprite = tip.get();

    for (int i = 1; i <= 3; ++i) {
        // Tag 6 gives i = 2: index 2, picture info_02.png and xs[1]. The tooltip is already
        // showing by the second pass, so tapping a different counter must switch it rather than
        // hide it.
        top(g, 4 + i);
        EXPECT_EQ(g->socialInfoIndex, i);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->textureFile(), "image/en/info_0" + std::to_string(i) + ".png");
        EXPECT_FLOAT_EQ(tip->positionInPixels().x, c.xs[i - 1]);
        EXPECT_FLOAT_EQ(tip->positionInPixels().y, 33);
    }
    // It fades in over 0.4 s.
    EXPECT_EQ(tip->opacity(), 0);
    stepSeconds(0.4);
    EXPECT_EQ(tip->opacity(), 255);

    top(g, 7);
    EXPECT_FALSE(tip->isVisible());
    // Hiding keeps the index, so the index alone can't tell whether the next tap on this counter
    // should show or hide; visibility has to be considered too.
    EXPECT_EQ(g->socialInfoIndex, 3);
    // A hidden tooltip shows again on the same counter.
    top(g, 7);
    EXPECT_TRUE(tip->isVisible());
    // The tooltip leaves the cover down, so both bars stay usable while it shows.
    EXPECT_FALSE(g->popupCover->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TooltipTest,
                         ::testing::Values(TooltipCase{480, 320, {45, 85, 125}},
                                           TooltipCase{960, 640, {90, 170, 250}},
                                           TooltipCase{1280, 720, {90, 170, 250}}));

TEST_F(HudButtonsTest, WithoutTheCounterBarATapOnACounterOnlyClicks) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    // startHud() puts no tooltip sprite in place, so the tap has to cope without one and leave the
    // index alone.
    top(g, 6);
    EXPECT_EQ(g->socialInfoIndex, 0);
    EXPECT_THAT(sounds(), ElementsAre(kClick));
}

TEST_F(HudButtonsTest, TheTooltipGoesWithTheCounterBarOnceThePlayerIsHome) {
    Game* g = startHud();
    ASSERT_NE(g, nullptr);
    auto bar = engine::Sprite::create("image/ui/etc/1x1.png");
    g->addChild(bar.get());
    g->socialCountBar = bar.get();
    auto tip = engine::Sprite::create("image/ui/etc/1x1.png");
    // As a child of the bar, the tooltip leaves the scene along with it. Its pointer in the Game
    // must then be cleared too, or a later tap would go to a sprite that is no longer shown.
    bar->addChild(tip.get());
    g->socialInfoSprite = tip.get();
    g->doNextEffect(nullptr, kEffectHomeShopShown);
    EXPECT_EQ(g->socialCountBar, nullptr);
    EXPECT_EQ(g->socialInfoSprite, nullptr);
    // The local handle keeps the sprite alive, so it can still be asked for its parent after the
    // removal.
    EXPECT_EQ(tip->parent(), nullptr);
    // A later tap on a counter finds no tooltip to show.
    top(g, 5);
    EXPECT_EQ(g->socialInfoIndex, 0);
}

}  // namespace
