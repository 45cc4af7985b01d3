// The settings popup: seven switches on the options tab, 16 help pages and the credits. The
// sound, music and three notification switches persist at once in the settings store; the
// part-time and theft switches travel in the save, which the sync on closing sends.
#include <iterator>
#include <string>
#include <type_traits>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/settings_store.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screens/paging.h"

namespace {

// Handed to removePopup when the popup closes; it must stay the id that function knows this popup
// by.
constexpr int kSettingPopupId = 15;
constexpr int kCloseTag = 0;
constexpr int kOptionsTab = 1;
constexpr int kHelpTab = 2;
constexpr int kCreditsTab = 12;
// Switch tags run from 3 to 9 without a gap, so tag minus 3 is the index into
// settingViewParts.switches: tag 3 gives 0, tag 9 gives 6, the last. The tab, arrow and close tags
// share the same callback and must stay outside that range.
constexpr int kFirstSwitchTag = 3;
constexpr int kMusicTag = 3;
constexpr int kBackTag = 10;
constexpr int kForwardTag = 11;
// Counted from zero, so 15; the pictures count from one, and this page shows help_16.jpg.
constexpr int kLastHelpPage = SettingViewParts::kHelpPages - 1;

constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr const char* kOnPicture = "image/ui/popup/set_on.png";
constexpr const char* kOffPicture = "image/ui/popup/set_off.png";
constexpr const char* kCurrentDot = "image/ui/popup/paging_2.png";
constexpr const char* kOtherDot = "image/ui/popup/paging_1.png";
constexpr const char* kCreditsPicture = "image/ui/popup/credit.jpg";
constexpr const char* kCreditsText =
    "Planning, art and programming by the shop's own team\nThank you for playing";

// A switch by its tag: a flag of the settings store, or one of the save's 1-or-0 numbers.
struct Switch {
    int tag;
    const char* storeKey;  // null for the save's two
    // Exactly one of flag and number is set in a row. isOn and flip test flag first and use number
    // without a check when flag is null.
    bool Game::*flag;
    int Game::*number;
    // Column 0 left, 1 right; rows from the top.
    int column;
    int row;
};
constexpr Switch kSwitches[] = {
    {3, "isBgm", &Game::isBgm, nullptr, 0, 0},
    {4, "isSound", &Game::isSound, nullptr, 1, 0},
    {5, "isHeartNoti", &Game::isHeartNoti, nullptr, 0, 1},
    {6, "isCookNoti", &Game::isCookNoti, nullptr, 0, 2},
    {7, "isContestNoti", &Game::isContestNoti, nullptr, 0, 3},
    {8, nullptr, nullptr, &Game::isApplyNoti, 1, 1},
    {9, nullptr, nullptr, &Game::isStealNoti, 1, 2},
};
// Compares the counts only. The tags must also stay distinct and within 3 to 9, as they index the
// array.
static_assert(std::size(kSwitches) == std::extent_v<decltype(SettingViewParts::switches)>);

struct Tab {
    int tag;
    const char* stem;  // "image/<language>/<stem>_on.png", selected "<stem>.png"
};
constexpr Tab kTabs[] = {
    {kOptionsTab, "setting_option_bt"},
    {kHelpTab, "setting_help_bt"},
    {kCreditsTab, "setting_credit_bt"},
};
// A tab's place in this table is also its index in tabButtons, for both initSettingView and
// showTab.
static_assert(std::size(kTabs) == std::extent_v<decltype(SettingViewParts::tabButtons)>);

// Inside the 885 x 601 root, from its bottom left.
constexpr float kRootWidth = 885;
constexpr float kRootHeight = 601;
constexpr float kRaise = 10;  // above the screen's centre
constexpr engine::Point kMiddle(kRootWidth / 2, 265);
constexpr float kTitleY = 555;
constexpr float kTitleFontSize = 40;
constexpr float kTabsY = 470;
constexpr float kFirstTabX = 150;
constexpr float kTabStep = 160;
constexpr engine::Point kCloseAt(845, 560);
constexpr float kSwitchColumnX[] = {330, 730};
constexpr float kFirstSwitchY = 385;
// Rows go downwards from the first: row 3 stands at 385 - 3 * 80 = 145.
constexpr float kSwitchRowStep = 80;
constexpr engine::Point kBackAt(55, 265);
constexpr engine::Point kForwardAt(830, 265);
constexpr float kDotsY = 40;
constexpr float kDotStep = 22;
constexpr float kCreditsFontSize = 14;
constexpr float kCreditsBoxWidth = 600;
constexpr float kCreditsBoxHeight = 60;
// The pages over the options panel, the buttons over the pages.
constexpr int kPageZ = 1;
constexpr int kMenuZ = 2;

// Null for a tag that belongs to no switch, which lets settingCallback ignore it.
const Switch* switchOf(int tag) {
    for (const Switch& s : kSwitches)
        if (s.tag == tag) return &s;
    return nullptr;
}

// Any number other than 0 counts as on, not just 1.
bool isOn(const Game& game, const Switch& s) {
    return s.flag ? game.*s.flag : game.*s.number != 0;
}

// On shows set_on, pressed set_off; off the other way round.
void showSwitch(engine::MenuItemImage* button, bool on) {
    if (!button) return;
    button->setNormalImage(engine::Sprite::create(on ? kOnPicture : kOffPicture).get());
    button->setSelectedImage(engine::Sprite::create(on ? kOffPicture : kOnPicture).get());
}

// The value changes first, since both the redraw and the music below read it back from the game.
void flip(Game& game, const Switch& s) {
    if (s.flag) {
        game.*s.flag = !(game.*s.flag);
        // Without a store the flag still changes, but only in memory.
        if (game.userDefault) {
            game.userDefault->setBool(s.storeKey, game.*s.flag);
            game.userDefault->flush();
        }
    } else {
        // Whatever the number was, it comes out as 0 or 1: a 5 would count as on and become 0.
        game.*s.number = game.*s.number == 0 ? 1 : 0;
    }
    showSwitch(game.settingViewParts.switches[s.tag - kFirstSwitchTag], isOn(game, s));
    // Music is the one setting with something already running to start or stop; for the others the
    // changed value is all that is done here.
    if (s.tag != kMusicTag) return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (game.isBgm) {
        audio.playMusic(kMainMusic, true);
    } else {
        audio.stopMusic();
    }
}

// Accepts null, so callers can pass parts that are not built.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showDots(const Game& game, bool visible) {
    for (engine::Sprite* dot : game.settingViewParts.helpPageDots) show(dot, visible);
}

// Needs helpPage within 0 to 15; turnPage and the resets to 0 keep it there. The arrows and dots
// are updated even when there is no picture to change.
void showHelpPage(Game& game) {
    SettingViewParts& p = game.settingViewParts;
    showPageArrows(p.helpArrows[0], p.helpArrows[1], game.helpPage, kLastHelpPage);
    showPageDots(p.helpPageDots, game.helpPage);
    if (!p.helpPicture) return;
    // Page 0 asks for help_1.jpg, page 15 for help_16.jpg.
    const std::string picture =
        languagePicture(game.language, "help_" + std::to_string(game.helpPage + 1) + ".jpg");
    p.helpPicture->setTexture(engine::TextureCache::shared().addImage(picture));
    // Only after the sprite has taken the texture. Otherwise each page turned would leave its
    // picture in the cache.
    NodeKit::dropFromCache(picture);
}

// Sets the visibility of every tab's parts on each call, so it works from any earlier state,
// including the freshly built popup. helpPage is left alone: returning to the help tab shows the
// page last read.
void showTab(Game& game, int tag) {
    SettingViewParts& p = game.settingViewParts;
    // The open tab's button is disabled, so it can't be pressed again.
    for (size_t i = 0; i < std::size(kTabs); ++i)
        if (p.tabButtons[i]) p.tabButtons[i]->setEnabled(kTabs[i].tag != tag);
    for (engine::MenuItemImage* button : p.switches) show(button, tag == kOptionsTab);
    show(game.creditView, tag == kCreditsTab);
    const bool help = tag == kHelpTab;
    show(p.helpPicture, help);
    showDots(game, help);
    // The arrows depend on the page as well as the tab, so showHelpPage sets them here; the other
    // tabs just hide both.
    if (help) {
        showHelpPage(game);
    } else {
        for (engine::MenuItemImage* arrow : p.helpArrows) show(arrow, false);
    }
}

void turnPage(Game& game, int by) {
    const int page = game.helpPage + by;
    // Held at the ends: back from page 0 stays at 0, and forward from 15 gives 16, cut to 15.
    game.helpPage = page < 0 ? 0 : (page > kLastHelpPage ? kLastHelpPage : page);
    showHelpPage(game);
}

}  // namespace

void Game::initSettingView() {
    NodeKit kit(*this);
    SettingViewParts& p = settingViewParts;
    // Agrees with the first picture and the highlighted dot built below.
    helpPage = 0;
    const engine::Point centre = kit.screenCentre();
    // The raise is scaled because this point is on the screen; the children's positions are in the
    // root's own units.
    engine::Sprite* root =
        kit.popupRoot("", engine::Point(centre.x, centre.y + kRaise * uiScale), depth::kCafePopup);
    root->setContentSize(engine::Size(kRootWidth, kRootHeight));
    settingView = root;

    const PopupBackground background = popupBackground(*this, "image/ui/popup/popup_big_bg");
    kit.sprite(root, background.picture, engine::Point(kRootWidth / 2, kRootHeight / 2))
        ->setScale(background.scale);
    NodeKit::dropFromCache(background.picture);
    kit.label(root, translate("Option/Help"), {kTitleFontSize, colorWhite},
              engine::Point(kRootWidth / 2, kTitleY));
    kit.sprite(root, languagePicture(language, "set_box.png"), kMiddle);

    const std::string firstPage = languagePicture(language, "help_1.jpg");
    p.helpPicture = kit.sprite(root, firstPage, kMiddle, kPageZ);
    p.helpPicture->setVisible(false);
    NodeKit::dropFromCache(firstPage);
    creditView = kit.sprite(root, kCreditsPicture, kMiddle, kPageZ);
    creditView->setVisible(false);
    NodeKit::dropFromCache(kCreditsPicture);
    // The text is a child of the picture, so it is centred by the picture's size and shown and
    // hidden along with it.
    const engine::Size credits = creditView->contentSize();
    kit.label(creditView, kCreditsText,
              {kCreditsFontSize, colorBrown,
               engine::Size(kCreditsBoxWidth * fontScale, kCreditsBoxHeight * fontScale)},
              engine::Point(credits.width / 2, credits.height / 2));

    // Centres the row: 442.5 - 22 * 15 / 2 = 277.5 for the first dot, and 607.5 for the last.
    const float firstDotX = kRootWidth / 2 - kDotStep * kLastHelpPage / 2;
    for (int page = 0; page < SettingViewParts::kHelpPages; ++page) {
        p.helpPageDots[page] = kit.sprite(
            root, page == 0 ? kCurrentDot : kOtherDot,
            engine::Point(firstDotX + kDotStep * static_cast<float>(page), kDotsY), kPageZ);
        p.helpPageDots[page]->setVisible(false);
    }

    engine::Menu* menu = kit.menu(root, kMenuZ);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::settingCallback, kCloseTag},
               kCloseAt);
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const std::string stem = kTabs[i].stem;
        const std::string selected = languagePicture(language, stem + ".png");
        p.tabButtons[i] =
            kit.button(menu,
                       {languagePicture(language, stem + "_on.png"), selected,
                        &Game::settingCallback, kTabs[i].tag, selected},
                       engine::Point(kFirstTabX + kTabStep * static_cast<float>(i), kTabsY));
    }
    p.helpArrows[0] = kit.button(menu,
                                 {"image/ui/popup/bt_left.png", "image/ui/popup/bt_left_on.png",
                                  &Game::settingCallback, kBackTag},
                                 kBackAt);
    p.helpArrows[1] = kit.button(menu,
                                 {"image/ui/popup/bt_right.png", "image/ui/popup/bt_right_on.png",
                                  &Game::settingCallback, kForwardTag},
                                 kForwardAt);
    // Pictures follow the current values, by the same rule as showSwitch, so a reopened popup
    // shows the switches as they were left.
    for (const Switch& s : kSwitches) {
        const bool on = isOn(*this, s);
        engine::MenuItemImage* button =
            kit.button(menu,
                       {on ? kOnPicture : kOffPicture, on ? kOffPicture : kOnPicture,
                        &Game::settingCallback, s.tag},
                       engine::Point(kSwitchColumnX[s.column],
                                     kFirstSwitchY - kSwitchRowStep * static_cast<float>(s.row)));
        p.switches[s.tag - kFirstSwitchTag] = button;
    }
    // Last, because it goes through the tabs, switches, pages, dots and arrows made above.
    showTab(*this, kOptionsTab);
}

void Game::settingCallback(engine::Node* sender) {
    // Decided before a switch flips, so turning the sound on is silent and off is heard.
    playClickSound(*this);
    if (!sender) return;
    // Copied before anything is torn down, as the sender may be the close button of the popup
    // being removed.
    const int tag = sender->tag();
    switch (tag) {
        case kCloseTag:
            show(popupCover, false);
            show(settingView, false);
            helpPage = 0;
            // The popup's parts and the sender must not be used from here on; the sync needs only
            // the game's own values.
            removePopup(kSettingPopupId);
            hooks::syncData(*this);
            return;
        case kOptionsTab:
        case kHelpTab:
        case kCreditsTab:
            showTab(*this, tag);
            return;
        case kBackTag:
            turnPage(*this, -1);
            return;
        case kForwardTag:
            turnPage(*this, 1);
            return;
        default:
            // Tags 3 to 9 land here; an unknown tag does nothing beyond the click sound.
            if (const Switch* s = switchOf(tag)) flip(*this, *s);
            return;
    }
}
