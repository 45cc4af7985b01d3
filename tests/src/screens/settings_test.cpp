// The settings popup on the played shop: each switch's flag, store key and pictures, the
// click decided before the sound switch flips, the music, the tabs, the help pages and the
// sync on closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;

// Drives the settings popup by tag and checks what each press leaves in the Game's flags, the
// settings file, the audio engine and the recorded Java calls. Tag 0 closes, 1, 2 and 12 choose a
// tab, 3 to 9 are the switches, and 10 and 11 turn the help pages. Five switches are written to
// the settings file at the press; the other two live in the save and reach Java when the popup
// closes. Most tests begin with start(), which opens the popup and then empties the audio and Java
// records, so that they see just their own presses.
constexpr const char* kOn = "image/ui/popup/set_on.png";
constexpr const char* kOff = "image/ui/popup/set_off.png";
constexpr int kSettingsTag = 1;

class SettingsTest : public testkit::ShopFixture {
  protected:
    // Returns null if the shop could not be started, so callers assert on the result before using
    // it. The records are cleared after the opening, because its own click and calls would
    // otherwise be counted.
    Game* start() {
        Game* g = startPlayedShop();
        if (!g) return nullptr;
        open(g);
        engine::AudioEngine::shared().clearCalls();
        java.clear();
        return g;
    }

    // As the settings button of the bottom bar opens it.
    static void open(Game* g) {
        // A plain node is enough here, as the tag is what identifies the settings button to the
        // callback.
        engine::RefPtr<engine::Node> button = engine::makeRef<engine::Node>();
        button->setTag(kSettingsTag);
        g->bottomButtonCallback(button.get());
    }

    static void press(Game* g, int tag) {
        engine::RefPtr<engine::Node> button = engine::makeRef<engine::Node>();
        button->setTag(tag);
        g->settingCallback(button.get());
    }

    // The switches fill the array in tag order from 3, so tag 3 is entry 0 and tag 9 is entry 6.
    // Tags outside 3 to 9 belong to other buttons and must not be passed.
    static engine::MenuItemImage* switchOf(const Game* g, int tag) {
        return g->settingViewParts.switches[tag - 3];
    }

    // What a fresh process would read from the file.
    std::string stored(const std::string& key) const {
        // Opens a second store on the same file, so a value that had changed just in the shared
        // store's memory would not be found. The default "absent" tells a missing key from a
        // stored "false".
        engine::SettingsStore disk(engine::SettingsStore::shared().filePath());
        return disk.getString(key, "absent");
    }

    static long clicks() {
        long n = 0;
        // Adds 1 for each effect with the click's path, so other sounds played meanwhile do not
        // count.
        for (const std::string& path : engine::AudioEngine::shared().effectPaths())
            n += path == "sound/uiclick.wav";
        return n;
    }
};

TEST_F(SettingsTest, StandsHiddenUntilOpenedAboveTheCentreOnTheOptionsTab) {
    Game* g = startPlayedShop();
    ASSERT_NE(g, nullptr);
    // Builds the popup without opening it, so that its hidden state and first layout can be
    // examined before the button shows it.
    g->initSettingView();
    engine::Sprite* root = g->settingView;
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->parent(), g);
    EXPECT_EQ(root->zOrder(), 255);
    EXPECT_EQ(root->contentSize(), engine::Size(885, 601));
    EXPECT_EQ(root->position(), engine::Point(480, 330));
    EXPECT_FLOAT_EQ(root->scale(), g->uiScale);
    EXPECT_EQ(g->helpPage, 0);
    const SettingViewParts& p = g->settingViewParts;
    // The selected tab is the disabled one. Its picture is therefore read from disabledImage,
    // while the other two are read from normalImage.
    EXPECT_FALSE(p.tabButtons[0]->isEnabled());  // the selected look
    EXPECT_EQ(p.tabButtons[0]->disabledImage()->textureFile(), "image/en/setting_option_bt.png");
    EXPECT_EQ(p.tabButtons[1]->normalImage()->textureFile(), "image/en/setting_help_bt_on.png");
    EXPECT_EQ(p.tabButtons[2]->normalImage()->textureFile(), "image/en/setting_credit_bt_on.png");
    // helpPage counts from 0 and the picture files from 1, so page 0 shows help_1.jpg.
    EXPECT_EQ(p.helpPicture->textureFile(), "image/en/help_1.jpg");
    EXPECT_FALSE(engine::TextureCache::shared().contains("image/en/help_1.jpg"));
    EXPECT_EQ(p.helpPageDots[0]->textureFile(), "image/ui/popup/paging_2.png");
    EXPECT_EQ(p.helpPageDots[15]->textureFile(), "image/ui/popup/paging_1.png");
    // A fresh store reads every switch on; the save's two are on as loaded.
    for (engine::MenuItemImage* button : p.switches) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->normalImage()->textureFile(), kOn);
        EXPECT_EQ(button->selectedImage()->textureFile(), kOff);
    }
    // Music, hearts, cooking and contest on the left; sound, applications and thefts right.
    for (int left : {3, 5, 6, 7}) EXPECT_LT(switchOf(g, left)->position().x, 440) << left;
    for (int right : {4, 8, 9}) EXPECT_GT(switchOf(g, right)->position().x, 440) << right;
    // Checks the rows by tag: 3 beside 4, 5 beside 8, 6 beside 9, and 7 alone below them.
    EXPECT_FLOAT_EQ(switchOf(g, 3)->position().y, switchOf(g, 4)->position().y);
    EXPECT_FLOAT_EQ(switchOf(g, 5)->position().y, switchOf(g, 8)->position().y);
    EXPECT_FLOAT_EQ(switchOf(g, 6)->position().y, switchOf(g, 9)->position().y);
    EXPECT_GT(switchOf(g, 6)->position().y, switchOf(g, 7)->position().y);

    open(g);
    EXPECT_TRUE(g->popupCover->isVisible());
    EXPECT_TRUE(root->isVisible());
    // Opening shows the popup that was already built instead of replacing it.
    EXPECT_EQ(g->settingView, root);
}

struct SwitchCase {
    int tag;
    const char* storeKey;  // null: the save's
};

class SwitchTest : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Presses one switch twice, from on to off and back, and compares flag, pictures and file after
// each press.
TEST_P(SwitchTest, EachPressFlipsTheFlagAndItsPicturesAndStoresTheFiveAtOnce) {
    const SwitchCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // Pointers to the five bool members in tag order, so tag - 3 picks the flag. Tags 8 and 9 are
    // answered before that lookup, as they would run past the end of the array.
    bool Game::*flags[] = {&Game::isBgm, &Game::isSound, &Game::isHeartNoti, &Game::isCookNoti,
                           &Game::isContestNoti};
    // 1 or 0, as the save's two are kept.
    auto value = [&]() -> int {
        if (c.tag == 8) return g->isApplyNoti;
        if (c.tag == 9) return g->isStealNoti;
        return g->*flags[c.tag - 3] ? 1 : 0;
    };
    // A fresh shop has the switches on, so the first press must give false and the second true.
    for (bool expected : {false, true}) {
        SCOPED_TRACE(expected);
        press(g, c.tag);
        EXPECT_EQ(value(), expected ? 1 : 0);
        engine::MenuItemImage* button = switchOf(g, c.tag);
        EXPECT_EQ(button->normalImage()->textureFile(), expected ? kOn : kOff);
        // The selected picture is the opposite of the normal one, so it shows the state that the
        // press will bring.
        EXPECT_EQ(button->selectedImage()->textureFile(), expected ? kOff : kOn);
        if (c.storeKey) {
            EXPECT_EQ(stored(c.storeKey), expected ? "true" : "false");
        }
    }
    // The save's two are not in the store; nothing goes to Java before the close.
    EXPECT_EQ(stored("isApplyNoti"), "absent");
    EXPECT_EQ(stored("isStealNoti"), "absent");
    // Holds for all seven switches, including the two kept in the save: a press alone hands
    // nothing to Java.
    EXPECT_THAT(java.methods(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         ::testing::Values(SwitchCase{3, "isBgm"}, SwitchCase{4, "isSound"},
                                           SwitchCase{5, "isHeartNoti"},
                                           SwitchCase{6, "isCookNoti"},
                                           SwitchCase{7, "isContestNoti"}, SwitchCase{8, nullptr},
                                           SwitchCase{9, nullptr}),
                         [](const auto& info) { return std::to_string(info.param.tag); });

// The click depends on the sound flag as it was before the press. Switching sound off is heard,
// switching it on is not, and the next switch is heard again, so the count runs 1, 1, 2.
TEST_F(SettingsTest, TheClickIsDecidedBeforeTheSoundSwitchFlips) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    press(g, 4);  // off: heard
    EXPECT_EQ(clicks(), 1);
    press(g, 4);  // on: silent
    EXPECT_EQ(clicks(), 1);
    press(g, 5);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(SettingsTest, TheMusicSwitchStopsTheThemeAndStartsItAgainFromItsBeginning) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    press(g, 3);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Drops the calls of the first press, so the list below holds just what switching the music
    // back on did.
    audio.clearCalls();
    press(g, 3);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "sound/tl_main_v3.mp3");
    EXPECT_TRUE(audio.musicLoops());
    // Played anew, not resumed.
    std::vector<engine::AudioEngine::Op> music;
    // The press also makes a click, so effects are filtered out. A single PlayMusic must remain,
    // which rules out a resume.
    for (const engine::AudioEngine::Call& call : audio.calls())
        if (call.op != engine::AudioEngine::Op::PlayEffect) music.push_back(call.op);
    EXPECT_THAT(music, ElementsAre(engine::AudioEngine::Op::PlayMusic));
}

// One row of the tab test: the tab's tag and which of the three groups of parts it should show.
struct TabCase {
    int tag;
    bool switches, help, credits;
};

class TabTest : public SettingsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, EachTabShowsItsOwnAndHidesTheOthers) {
    const TabCase& c = GetParam();
    Game* g = start();
    ASSERT_NE(g, nullptr);
    press(g, 2);  // from the help tab, so every tab changes something
    // Page 4 lies between the first and the last, so both arrows are due on the help tab. It also
    // shows that selecting the tab keeps the page, giving help_5.jpg and the fifth dot.
    g->helpPage = 4;
    press(g, c.tag);
    const SettingViewParts& p = g->settingViewParts;
    const int tags[] = {1, 2, 12};
    // Exactly the chosen tab is disabled, which is how it gets its selected look.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.tabButtons[i]->isEnabled(), tags[i] != c.tag) << i;
    for (engine::MenuItemImage* button : p.switches) EXPECT_EQ(button->isVisible(), c.switches);
    EXPECT_EQ(p.helpPicture->isVisible(), c.help);
    for (engine::Sprite* dot : p.helpPageDots) EXPECT_EQ(dot->isVisible(), c.help);
    EXPECT_EQ(p.helpArrows[0]->isVisible(), c.help);
    EXPECT_EQ(p.helpArrows[1]->isVisible(), c.help);
    EXPECT_EQ(g->creditView->isVisible(), c.credits);
    if (c.help) {
        // The page last viewed.
        EXPECT_EQ(p.helpPicture->textureFile(), "image/en/help_5.jpg");
        EXPECT_EQ(p.helpPageDots[4]->textureFile(), "image/ui/popup/paging_2.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabTest,
                         ::testing::Values(TabCase{1, true, false, false},
                                           TabCase{2, false, true, false},
                                           TabCase{12, false, false, true}),
                         [](const auto& info) { return std::to_string(info.param.tag); });

// Turns the pages past both ends. The index stays within 0 to 15, and the arrow pointing beyond an
// end is hidden.
TEST_F(SettingsTest, TheArrowsTurnTheHelpPagesWithinTheSixteen) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    press(g, 2);
    const SettingViewParts& p = g->settingViewParts;
    EXPECT_FALSE(p.helpArrows[0]->isVisible());
    EXPECT_TRUE(p.helpArrows[1]->isVisible());
    // The back arrow is hidden on the first page, but its callback is called anyway to show that
    // the index does not go below 0.
    press(g, 10);
    EXPECT_EQ(g->helpPage, 0);
    // Fifteen presses reach the last page from page 0, and the sixteenth must change nothing.
    for (int i = 0; i < 16; ++i) press(g, 11);
    EXPECT_EQ(g->helpPage, 15);
    EXPECT_EQ(p.helpPicture->textureFile(), "image/en/help_16.jpg");
    EXPECT_FALSE(engine::TextureCache::shared().contains("image/en/help_16.jpg"));
    EXPECT_TRUE(p.helpArrows[0]->isVisible());
    EXPECT_FALSE(p.helpArrows[1]->isVisible());
    // Goes through all sixteen dots, so a dot left lit from an earlier page would be noticed.
    for (int page = 0; page < 16; ++page)
        EXPECT_EQ(p.helpPageDots[page]->textureFile(),
                  page == 15 ? "image/ui/popup/paging_2.png" : "image/ui/popup/paging_1.png");
    press(g, 10);
    EXPECT_EQ(g->helpPage, 14);
    EXPECT_EQ(p.helpPicture->textureFile(), "image/en/help_15.jpg");
    EXPECT_TRUE(p.helpArrows[1]->isVisible());
}

// Changes no switch before closing, so the one syncData call cannot depend on a setting having
// changed.
TEST_F(SettingsTest, ClosingAlwaysSyncsAndTheNextOpeningStartsOnPageOne) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    press(g, 2);
    press(g, 11);
    press(g, 0);
    // The pointer is null after the close, so settingView and its parts must be read again after
    // the next opening.
    EXPECT_EQ(g->settingView, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_EQ(g->helpPage, 0);
    const std::vector<std::string> methods = java.methods();
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "syncData"), 1);

    open(g);
    ASSERT_NE(g->settingView, nullptr);
    // The new popup starts on the options tab although the help tab was showing at the close.
    EXPECT_TRUE(g->settingViewParts.switches[0]->isVisible());
    press(g, 2);
    // The page turned to before the close is forgotten: help starts again at index 0, which is
    // help_1.jpg.
    EXPECT_EQ(g->settingViewParts.helpPicture->textureFile(), "image/en/help_1.jpg");
}

// The close's sync hands Java the delays of the switches as they now stand, and the save's
// two flags in the save text.
TEST_F(SettingsTest, TheSyncOnClosingFollowsTheSwitches) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->action = 0;
    // Hearts and applications go off while thefts stay on, so the save text must hold one flag of
    // each value.
    press(g, 5);
    press(g, 8);
    press(g, 0);
    std::string save;
    for (const JavaCall& call : java.calls()) {
        // With the heart switch off, the delay handed over must be 0.
        if (call.method == "setHeartTime") {
            EXPECT_EQ(call.argument, "0");
        }
        // Keeps the text of the last setData call, which is the newest save.
        if (call.method == "setData") save = call.argument;
    }
    // The closing semicolon is part of the search, so the whole value must match and not just its
    // first digit.
    EXPECT_NE(save.find("isApplyNoti=0;"), std::string::npos);
    EXPECT_NE(save.find("isStealNoti=1;"), std::string::npos);

    open(g);
    press(g, 5);
    press(g, 0);
    bool heartDelay = false;
    // The record still holds the calls of the first close, but those had a delay of 0. A different
    // value can therefore come just from the time after the switch was turned on again.
    for (const JavaCall& call : java.calls())
        heartDelay = heartDelay || (call.method == "setHeartTime" && call.argument != "0");
    EXPECT_TRUE(heartDelay);
}

}  // namespace
