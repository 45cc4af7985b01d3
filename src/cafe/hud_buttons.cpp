// The HUD's two button bars: every press of the bottom bar, its slide-out menu and the side
// buttons, and of the top bar and a friend's shop's social counters, each by its tag; the
// tutorial lets through only the press its step waits for.
#include <initializer_list>
#include <string>

#include "app/game.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/cafe_screen.h"
#include "edit/item_shop.h"
#include "edit/premium_store.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

// The bottom bar, its menu and the side buttons.
enum BottomTag : int {
    kSettings = 1,
    kShop = 2,
    kRecipes = 3,
    kStorage = 4,
    kCollection = 5,
    kStaff = 6,
    kEdit = 7,
    kContest = 8,
    kGoHome = 9,
    kMenuComingIn = 10,  // the toggle while the menu is out
    kMenuComingOut = 11,
    kFriends = 12,
    kLotto = 20,
    kQuests = 21,
    kNews = 22,
    kEvents = 23,
};

// The top bar and the social counters.
enum TopTag : int {
    kTopaz = 0,
    kHearts = 1,
    kProfile = 3,
    kTickets = 4,
    kFirstCounter = 5,
    kLastCounter = 7,
};

constexpr int kQuestSteps[] = {2, 9, 15, 28, 37, 43};
// The steps that have the player buy tables and chairs, and the one a kiosk.
constexpr int kTableShopSteps[] = {30, 33};
constexpr int kKioskShopStep = 39;
constexpr int kTablesTab = 4;
constexpr int kKiosksTab = 3;
constexpr int kMenuStep = 11;
constexpr int kStaffStep = 12;
constexpr int kContestStep = 45;
constexpr int kProfileStep = 4;

constexpr float kSlideSeconds = 0.3f;
constexpr int kSlideActionTag = 0x51de;
// On a screen exactly this wide the menu rests lower.
constexpr int kLowMenuWidth = 800;
constexpr float kLowMenuDrop = 10;

constexpr float kTooltipFadeSeconds = 0.4f;
constexpr int kTooltipFadeTag = 0xfade;
constexpr float kTooltipX[3] = {90, 170, 250};
constexpr float kSmallTooltipX[3] = {45, 85, 125};

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

// While a cover dims the screen the bars take no press, not even its click.
// The cover, the popup built when it is not yet, filled, then shown.
void openPopup(Game& game, engine::Sprite* Game::*root, void (Game::*init)(),
               void (Game::*refresh)() = nullptr) {
    show(game.popupCover);
    if (!(game.*root)) (game.*init)();
    if (refresh) (game.*refresh)();
    show(game.*root);
}

// The same for the popups shown before they are filled.
void openThenFill(Game& game, engine::Sprite* Game::*root, void (Game::*init)(),
                  void (Game::*refresh)()) {
    show(game.popupCover);
    if (!(game.*root)) (game.*init)();
    show(game.*root);
    (game.*refresh)();
}

// The item shop on the tab the tutorial needs, on its first page.
void openShopForTutorial(Game& game, int tab) {
    game.shopPage = 0;
    openShopOnTab(game, tab);
    game.setIsAdmobView(true);
}

void openQuests(Game& game) {
    openPopup(game, &Game::questView, &Game::initQuestView, &Game::refreshQuest);
}

void openStaff(Game& game) {
    openPopup(game, &Game::employView, &Game::initEmployView, &Game::refreshEmploy);
}

void openContest(Game& game) {
    openPopup(game, &Game::contestView, &Game::initContestView, &Game::refreshContestView);
}

// The recipe book for browsing: both categories, nothing to cook.
void openRecipes(Game& game) {
    show(game.popupCover);
    if (!game.menuView) game.initMenuView();
    MenuViewParts& parts = game.menuViewParts;
    show(parts.recipeDrinkTab);
    show(parts.recipeCakeTab);
    for (engine::MenuItemImage* cook : parts.recipeCookButtons) show(cook, false);
    game.refreshMenu();
    show(game.menuView);
}

void openStorage(Game& game) {
    game.storagePage = 0;
    show(game.popupCover);
    if (!game.storageView) {
        game.initStorageView();
    } else {
        game.refreshStorage();
    }
    show(game.storageView);
    game.setIsAdmobView(true);
}

void goHome(Game& game) {
    if (game.homeButton) game.homeButton->setEnabled(false);
    java_playActivity(1);
    loadSocialData();
    show(game.popupCover);
}

// The menu and the friend panel are never out together.
void toggleMenu(Game& game) {
    if (game.isFriendListOpen) game.friendListRunAction();
    game.menuRunAction();
}

void toggleFriends(Game& game) {
    if (game.isMenuOpen) game.menuRunAction();
    game.friendListRunAction();
}

template <size_t N>
bool isOneOf(int step, const int (&steps)[N]) {
    for (int s : steps)
        if (s == step) return true;
    return false;
}

// The row of the step, when the press is the one it waits for.
bool runTutorialRow(Game& game, int tag) {
    const int step = game.tutorialStep;
    if (tag == kQuests && isOneOf(step, kQuestSteps)) {
        openQuests(game);
        game.tutorialStep = step + 1;
    } else if (tag == kShop && (isOneOf(step, kTableShopSteps) || step == kKioskShopStep)) {
        openShopForTutorial(game, step == kKioskShopStep ? kKiosksTab : kTablesTab);
        game.tutorialStep = step + 1;
    } else if (tag == kMenuComingOut && step == kMenuStep) {
        toggleMenu(game);
        game.tutorialStep = kStaffStep;
    } else if (tag == kStaff && step == kStaffStep) {
        openStaff(game);
        game.tutorialStep = kStaffStep + 1;
    } else if (tag == kContest && step == kContestStep) {
        openContest(game);
        game.tutorialStep = kContestStep + 1;
    } else {
        return false;
    }
    return true;
}

void runBottomTag(Game& game, int tag) {
    switch (tag) {
        case kSettings:
            show(game.popupCover);
            if (!game.settingView) game.initSettingView();
            show(game.settingView);
            break;
        case kShop:
            // On the tab and page last shown.
            openPopup(game, &Game::shopView, &Game::initShopView, &Game::refreshShop);
            break;
        case kRecipes:
            openRecipes(game);
            break;
        case kStorage:
            openStorage(game);
            break;
        case kCollection:
            openThenFill(game, &Game::collectionView, &Game::initCollectionView,
                         &Game::refreshCollection);
            game.setIsAdmobView(true);
            break;
        case kStaff:
            openStaff(game);
            break;
        case kEdit:
            game.editMode = 1;
            game.startEditMode();
            break;
        case kContest:
            openContest(game);
            break;
        case kGoHome:
            goHome(game);
            break;
        case kMenuComingIn:
        case kMenuComingOut:
            toggleMenu(game);
            break;
        case kFriends:
            toggleFriends(game);
            break;
        case kLotto:
            show(game.popupCover);
            game.createLottoView();
            break;
        case kQuests:
            openThenFill(game, &Game::questView, &Game::initQuestView, &Game::refreshQuest);
            break;
        case kNews:
            game.socialNews();
            break;
        case kEvents:
            java_showEvent();
            break;
        default:
            break;
    }
}

// The built-in friend takes no gifts; a stranger can be invited; a friend gets a gift from
// the store.
void heartsInFriendShop(Game& game) {
    if (game.friendId < 0) {
        game.openAlert(game.translate("Send gift to Varuv"),
                       game.translate("Send gift to Varuv_info"), Game::kAlertPlain);
    } else if (game.isFriend == 0) {
        java_playActivity(1);
        java_inviteFriend(game.friendId);
        game.isInvitePending = true;
    } else {
        openStore(game, kStoreTopazTab);
    }
}

// A second tap on the counter explained hides its tooltip; another counter moves it there.
void toggleSocialTooltip(Game& game, int index) {
    engine::Sprite* tip = game.socialInfoSprite;
    if (!tip) return;
    if (tip->isVisible() && game.socialInfoIndex == index) {
        tip->setVisible(false);
        return;
    }
    game.socialInfoIndex = index;
    tip->setTexture(engine::TextureCache::shared().addImage(
        languagePicture(game.language, "info_0" + std::to_string(index) + ".png")));
    const float* xs = isSmallScreen(game.screenWidth) ? kSmallTooltipX : kTooltipX;
    tip->setPositionInPixels(engine::Point(xs[index - 1], tip->positionInPixels().y));
    // From clear, so it never shows at full strength before the fade begins.
    tip->stopActionByTag(kTooltipFadeTag);
    tip->setOpacity(0);
    tip->setVisible(true);
    auto fade = engine::FadeIn::create(kTooltipFadeSeconds);
    fade->setTag(kTooltipFadeTag);
    tip->runAction(fade);
}

void runTopTag(Game& game, int tag) {
    if (tag >= kFirstCounter && tag <= kLastCounter) {
        toggleSocialTooltip(game, tag - kFirstCounter + 1);
        return;
    }
    switch (tag) {
        case kTopaz:
            openStore(game, kStoreTopazTab);
            break;
        case kHearts:
            if (game.isFriendCafe) {
                heartsInFriendShop(game);
            } else {
                openStore(game, kStoreHeartTab);
            }
            break;
        case kProfile:
            openPopup(game, &Game::profileView, &Game::initProfileView);
            break;
        case kTickets:
            game.storePage = 0;
            openStore(game, kStoreTicketTab);
            break;
        default:
            break;
    }
}

// The common gate of both bars: nothing under a cover, else the click before anything.
bool takesPress(const Game& game) {
    if (anyCoverShown(game)) return false;
    playClickSound(game);
    return true;
}

}  // namespace

void Game::bottomButtonCallback(engine::Node* sender) {
    if (!takesPress(*this) || !sender) return;
    const int tag = sender->tag();
    if (tutorialStep >= 1) {
        if (runTutorialRow(*this, tag)) refreshTutorial();
        return;
    }
    runBottomTag(*this, tag);
}

void Game::topButtonCallback(engine::Node* sender) {
    if (!takesPress(*this) || !sender) return;
    const int tag = sender->tag();
    if (tutorialStep >= 1) {
        if (tag == kProfile && tutorialStep == kProfileStep) {
            openPopup(*this, &Game::profileView, &Game::initProfileView);
            tutorialStep = kProfileStep + 1;
            refreshTutorial();
        }
        return;
    }
    runTopTag(*this, tag);
}

float bottomBarRestingY(const Game& game, const engine::Node& button, bool out) {
    const float height = button.contentSize().height;
    const float drop = game.screenWidth == kLowMenuWidth ? kLowMenuDrop : 0;
    return (out ? height * 0.5f : -height) - drop;
}

void Game::menuRunAction() {
    const bool comingOut = !isMenuOpen;
    if (engine::MenuItemImage* toggle = menuToggleButton) {
        const std::string base =
            comingOut ? "image/ui/cafe/menu_view_down" : "image/ui/cafe/menu_view_up";
        toggle->setTag(comingOut ? kMenuComingIn : kMenuComingOut);
        toggle->setNormalImage(
            engine::Sprite::create(smallScreenPicture(base + ".png", screenWidth)).get());
        toggle->setSelectedImage(
            engine::Sprite::create(smallScreenPicture(base + "_on.png", screenWidth)).get());
    }
    for (engine::MenuItemImage* button : menuButtons) {
        if (!button) continue;
        const float y = bottomBarRestingY(*this, *button, comingOut);
        // A slide still under way gives way to this one.
        button->stopActionByTag(kSlideActionTag);
        auto slide = engine::MoveTo::create(kSlideSeconds, engine::Point(button->position().x, y));
        slide->setTag(kSlideActionTag);
        button->runAction(slide);
    }
    isMenuOpen = comingOut;
}
