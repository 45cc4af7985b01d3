// The level-up popup: how it stands with the new level's rewards and text, that its OK
// button closes it for good once the level step has paid, and what closing reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "quest_kit.h"
#include "testkit/catalogue_rows.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"

namespace {

using ::testing::ElementsAre;

// Named once because the picture is placed for the test, matched against the sprite and looked up
// in the texture cache.
constexpr const char* kBackground = "image/ui/popup/levelup_bg_s.png";

// Tests call start for a game at level 1, then levelUp to earn the next level and build the popup.
// They close it with tap, which goes through touch input, or by calling levelUpCallback directly.
// A test that loops over cases runs TearDown and SetUp itself for a fresh game each time.
class LevelUpTest : public testkit::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The base set-up comes first, as the pictures are placed in its assets. The popup takes
        // its size from this one at double scale: 424 x 307 becomes 848 x 614.
        ASSERT_TRUE(testkit::placePicture(assets, kBackground, 424, 307));
        ASSERT_TRUE(
            testkit::placePicture(assets, "image/ui/popup/levelup_effect_01.png", 400, 300));
        for (const char* button : {"image/en/levelup_bt_ok.png", "image/en/levelup_bt_ok_on.png"})
            ASSERT_TRUE(testkit::placePicture(assets, button, 160, 60));
    }

    // Launched with the cafe screen, then the save loader's run and the game start, at
    // level 1 with exp short of level 2.
    Game* start(int width = 960, int height = 640) {
        // Answers are posted ahead of the calls that need them: the language before the launch,
        // the save data before loadData.
        testkit::postAnswer("nativeSetLang", "en");
        Game* g = launch(width, height);
        g->language = "en";
        g->initGameView();
        testkit::postAnswer("nativeLoadData", "level=1;mapSizeX=6;mapSizeY=6;");
        g->loadData(0);
        stepSeconds(1);
        // Set after the load has run, so that the loaded save cannot overwrite the known levels,
        // exp and money the tests count from.
        g->levels = testkit::levelRows(80);
        g->level = 1;
        g->exp = 0;
        g->nextLevelExp = 20;
        g->coin = 1000;
        g->cash = 5;
        // Sound is on so that the button's click is recorded; the calls made during the start are
        // then cleared.
        g->isSound = true;
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // Puts exp exactly on the threshold, which is enough for the level step. setExp then pays the
    // rewards and builds the popup.
    static void levelUp(Game* g) {
        g->exp = g->nextLevelExp;
        g->setExp();
    }

    // Finds the first menu among the popup's children and takes its item with tag 0. The popup
    // must exist; the result is null when there is no menu or no such item.
    static engine::MenuItemImage* okButton(const Game* g) {
        for (engine::Node* child : g->levelUpView->children())
            if (auto* menu = dynamic_cast<engine::Menu*>(child))
                return dynamic_cast<engine::MenuItemImage*>(menu->childByTag(0));
        return nullptr;
    }

    // The amounts, then the level's text, in the order the popup holds them.
    static std::vector<engine::Label*> labels(const Game* g) {
        // Callers index the result: 0 is the coins, 1 the Topaz, 2 the text. The pointers own
        // nothing and are good just as long as the popup stands.
        std::vector<engine::Label*> found;
        for (engine::Node* child : g->levelUpView->children())
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label);
        return found;
    }

    // A finger down and up on the node's centre.
    void tap(const engine::Node* node) {
        // A node's position is relative to its parent, so the parent does the conversion to the
        // world point that touches use.
        const engine::Point at = node->parent()->convertToWorldSpace(node->position());
        engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
        // Both events carry the same touch id and point, which makes them one tap. Going through
        // the dispatcher also shows that the button can be reached, not just that its callback
        // works.
        touches.touchesBegan({{1, at}});
        touches.touchesEnded({{1, at}});
        stepFrames(1);
    }
};

// The two scales are independent: the smaller screen shrinks the popup to 0.7 but uses the larger
// font scale.
struct ScreenCase {
    int width, height;
    float uiScale, fontScale;
    engine::Point centre;
};

TEST_F(LevelUpTest, StandsHiddenAtTheCentreWithTheNewLevelsRewardsAndText) {
    for (const ScreenCase& screen : {ScreenCase{960, 640, 1.0f, 0.5f, {480, 320}},
                                     ScreenCase{800, 480, 0.7f, 1.0f, {400, 240}}}) {
        SCOPED_TRACE(screen.width);
        // Ends the game of the previous round, or the one set up before the test body, and begins
        // a new one. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        Game* g = start(screen.width, screen.height);
        g->popupCover = nullptr;  // as before the shop is loaded: built, not shown
        // A delta other than zero shows which texts follow it: the level text shrinks by it and
        // the amounts do not.
        g->fontSizeDelta = 3;
        // Rows count from 0, so index 1 is level 2, the level about to be reached.
        Level* second = g->levels->at(1);
        second->coin = 12345;
        second->topaz = 7;
        // Holds a backslash followed by the letter n, not a line break; the popup has to turn the
        // pair into one.
        second->text = "Level 2\\nreached!";
        levelUp(g);

        engine::Sprite* root = g->levelUpView;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent(), g);
        EXPECT_EQ(root->zOrder(), 260);
        EXPECT_FALSE(root->isVisible());
        EXPECT_EQ(root->position(), screen.centre);
        EXPECT_FLOAT_EQ(root->scale(), screen.uiScale);
        EXPECT_EQ(root->contentSize(), engine::Size(848, 614));
        const engine::Point middle(424, 307);

        // The light first, under everything; the background at twice its size.
        ASSERT_NE(g->levelUpViewParts.levelUpEffect, nullptr);
        EXPECT_EQ(root->children().front(), g->levelUpViewParts.levelUpEffect);
        // A negative order puts the light behind the popup's own picture as well as behind its
        // other children.
        EXPECT_LT(g->levelUpViewParts.levelUpEffect->zOrder(), 0);
        EXPECT_EQ(g->levelUpViewParts.levelUpEffect->textureFile(),
                  "image/ui/popup/levelup_effect_01.png");
        EXPECT_FLOAT_EQ(g->levelUpViewParts.levelUpEffect->scale(), 2);
        EXPECT_EQ(g->levelUpViewParts.levelUpEffect->position(), middle);
        const auto* background = dynamic_cast<const engine::Sprite*>(root->children()[1]);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->textureFile(), kBackground);
        EXPECT_FLOAT_EQ(background->scale(), 2);
        EXPECT_EQ(background->position(), middle);
        // The sprite still shows the background while the cache no longer lists it, so the large
        // texture can go away together with the popup.
        EXPECT_FALSE(engine::TextureCache::shared().contains(kBackground));

        engine::MenuItemImage* ok = okButton(g);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->parent()->children().size(), 1u);
        EXPECT_EQ(ok->normalImage()->textureFile(), "image/en/levelup_bt_ok.png");
        EXPECT_EQ(ok->selectedImage()->textureFile(), "image/en/levelup_bt_ok_on.png");
        EXPECT_TRUE(ok->hasCallback());
        EXPECT_FLOAT_EQ(ok->position().x, middle.x);
        EXPECT_LT(ok->position().y, middle.y);

        const std::vector<engine::Label*> texts = labels(g);
        // Checked before the indexing below, which would otherwise read past the end.
        ASSERT_EQ(texts.size(), 3u);
        const engine::Label* coins = texts[0];
        const engine::Label* topaz = texts[1];
        const engine::Label* text = texts[2];
        EXPECT_EQ(coins->string(), "12,345");
        EXPECT_EQ(topaz->string(), "7");
        for (const engine::Label* amount : {coins, topaz}) {
            // On the first screen this is 23 * 0.5 = 11.5, with the font delta left out.
            EXPECT_FLOAT_EQ(amount->fontSize(), 23 * screen.fontScale);
            EXPECT_EQ(amount->color(), engine::Color3B(255, 255, 255));
            EXPECT_EQ(amount->fontFile(), "NanumGothicEB.ttf");
        }
        EXPECT_LT(coins->position().x, middle.x);
        EXPECT_GT(topaz->position().x, middle.x);
        EXPECT_EQ(coins->position().y, topaz->position().y);
        EXPECT_EQ(text->string(), "Level 2\nreached!");
        EXPECT_EQ(text->dimensions(), engine::Size(280 * screen.fontScale, 90 * screen.fontScale));
        // The delta is taken off before scaling: (25 - 3) * 0.5 = 11 on the first screen and 22 on
        // the second.
        EXPECT_FLOAT_EQ(text->fontSize(), (25 - 3) * screen.fontScale);
        EXPECT_EQ(text->alignment(), engine::TextAlignment::Center);
        EXPECT_EQ(text->anchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(text->color(), engine::Color3B(255, 255, 255));
        // The box is centred across the popup whatever the font scale.
        EXPECT_FLOAT_EQ(text->position().x + text->dimensions().width / 2, middle.x);
    }
}

TEST_F(LevelUpTest, ItsOkButtonClosesItAndTheNextLevelUpBuildsAFreshOne) {
    Game* g = start();
    levelUp(g);
    ASSERT_NE(g->levelUpView, nullptr);
    EXPECT_TRUE(g->levelUpView->isVisible());
    EXPECT_TRUE(g->alertCover->isVisible());
    // Paid by the level step: level 2 gives 200 coins and 2 Topaz.
    EXPECT_EQ(g->coin, 1200);
    EXPECT_EQ(g->cash, 7);
    // Holding the old popup keeps its address from being reused, so the later comparison with the
    // new popup is meaningful.
    engine::RefPtr<engine::Sprite> first(g->levelUpView);
    // Held so that its actions can still be counted after the popup has let it go.
    engine::RefPtr<engine::Sprite> light(g->levelUpViewParts.levelUpEffect);
    engine::AudioEngine::shared().clearCalls();

    tap(okButton(g));

    EXPECT_EQ(g->levelUpView, nullptr);
    EXPECT_EQ(g->levelUpViewParts.levelUpEffect, nullptr);
    EXPECT_FALSE(g->isAncestorOf(first.get()));
    EXPECT_EQ(light->numberOfRunningActions(), 0u);
    // Closing must not pay the rewards a second time.
    EXPECT_EQ(g->coin, 1200);
    EXPECT_EQ(g->cash, 7);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    // Nothing is left over the HUD; the banners wait below the screen.
    for (const engine::Node* child : g->children()) {
        // Nodes at order 250 and up lie over the HUD. Those placed below the screen's bottom edge,
        // with a negative y, are left out of the check.
        if (child->zOrder() >= 250 && child->position().y >= 0) {
            EXPECT_FALSE(child->isVisible()) << child->zOrder();
        }
    }

    levelUp(g);
    ASSERT_NE(g->levelUpView, nullptr);
    EXPECT_NE(g->levelUpView, first.get());
    EXPECT_TRUE(g->levelUpView->isVisible());
    EXPECT_EQ(labels(g)[0]->string(), "300");  // built for level 3
    // Level 3 adds its 300 coins to the 1,200 held.
    EXPECT_EQ(g->coin, 1500);
}

TEST_F(LevelUpTest, AQuestPopupAboveGoesFirst) {
    Game* g = start();
    levelUp(g);
    // One pointer serves both presses, because the first leaves the popup and its button standing.
    engine::MenuItemImage* ok = okButton(g);
    g->questCover->setVisible(true);
    engine::AudioEngine::shared().clearCalls();

    // Calls the callback directly. While the quest cover is up the press is dropped before it
    // makes a sound or changes anything.
    g->levelUpCallback(ok);
    EXPECT_NE(g->levelUpView, nullptr);
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_TRUE(engine::AudioEngine::shared().effectPaths().empty());

    g->questCover->setVisible(false);
    g->levelUpCallback(ok);
    EXPECT_EQ(g->levelUpView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
}

// Closing reports the level from level 10 on, then the money held.
TEST_F(LevelUpTest, ClosingChecksTheLevelAndMoneyAchievements) {
    // One level on each side of the threshold; both rounds hold enough money for the other two
    // achievements.
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        Game* g = start();
        g->initAchieveCatalogue();
        // Starts one level below, with the exp that step costs: 90 for level 9 and 100 for level
        // 10.
        g->level = level - 1;
        g->nextLevelExp = 10 * level;
        // Both amounts are already reached before the level step adds its rewards.
        g->coin = 5000;
        g->cash = 50;
        levelUp(g);
        ASSERT_EQ(g->level, level);
        // Nothing is reported while the popup is up.
        EXPECT_EQ(g->achieves->at(44)->state, 0);

        g->levelUpCallback(okButton(g));

        EXPECT_EQ(g->achieves->at(0)->state, level == 10 ? 2 : 0);  // "Reach level 10"
        EXPECT_EQ(g->achieves->at(44)->state, 2);                   // 5,000 coins held
        EXPECT_EQ(g->achieves->at(49)->state, 2);                   // 50 Topaz held
    }
}

// Each level step has its popup; one reached while another is up waits for it to close.
TEST_F(LevelUpTest, TwoLevelStepsInARowShowTwoPopupsInTurn) {
    Game* g = start();
    // A quest that counts the coins each close reports.
    g->quests = engine::makeRef<engine::Array<Quest>>();
    // The goal of 100,000 coins is far above the 500 earned here, so the quest keeps counting and
    // does not finish.
    g->quests->append(screens_test::makeQuest(2001, {{"get_coin", 0, 100000}}).get());
    g->questList[0] = 0;
    g->questStatus[0] = 3;
    // Enough for two steps: 20 are used for level 2, and the remaining 30 are just what level 3
    // needs.
    g->exp = 20 + 30;  // levels 2 and 3
    g->setExp();
    g->setExp();
    ASSERT_EQ(g->level, 3);
    // Both rewards are already paid while the first popup is still up; the waiting popup holds
    // back its display and its report, not the money.
    EXPECT_EQ(g->coin, 1000 + 200 + 300);

    std::vector<std::string> shown;
    std::vector<int> counted;
    for (int close = 0; close < 2; ++close) {
        ASSERT_NE(g->levelUpView, nullptr);
        EXPECT_TRUE(g->levelUpView->isVisible());
        EXPECT_TRUE(g->alertCover->isVisible());
        const std::vector<engine::Label*> texts = labels(g);
        // Read before the tap, since the labels go away with the popup.
        shown.push_back(texts[0]->string() + " " + texts[2]->string());
        engine::RefPtr<engine::Sprite> light(g->levelUpViewParts.levelUpEffect);
        tap(okButton(g));
        EXPECT_EQ(light->numberOfRunningActions(), 0u);
        counted.push_back(g->sub1_Goal[0]);
    }
    EXPECT_THAT(shown, ElementsAre("200 level 2", "300 level 3"));
    // Each close reports its own level's coins: 200 after the first, then 200 + 300 = 500 after
    // the second.
    EXPECT_THAT(counted, ElementsAre(200, 500));
    EXPECT_EQ(g->levelUpView, nullptr);
    EXPECT_FALSE(g->alertCover->isVisible());
}

// The light turns to 10 degrees, then swings over and back every 0.46 s until the popup goes.
TEST_F(LevelUpTest, TheLightSwingsUntilThePopupIsTornDown) {
    Game* g = start();
    levelUp(g);
    engine::RefPtr<engine::Sprite> light(g->levelUpViewParts.levelUpEffect);
    std::vector<float> angles;
    // These are waits between readings, not times since the start; the running sum is given
    // alongside.
    for (double at : {0.0, 0.15, 0.1, 0.15, 0.1}) {  // 0, 0.15, 0.25, 0.4, 0.5 s
        stepSeconds(at);
        angles.push_back(light->rotation());
    }
    // The light jumps from angle to angle and holds there, so 0.15 s still reads 10. Half a swing
    // takes 0.23 s: by 0.25 s it is at -10, and past 0.46 s it is back at 10.
    EXPECT_THAT(angles, ElementsAre(10, 10, -10, -10, 10));
    // After many swings there is still a single action, so repeating does not pile up new ones.
    stepSeconds(100);
    EXPECT_EQ(light->numberOfRunningActions(), 1u);

    g->levelUpCallback(okButton(g));
    EXPECT_EQ(light->numberOfRunningActions(), 0u);
}

}  // namespace
