// The contest popup with its four cards, the entry popup and the start that pays for an
// entry, and the side-bar button's animation while some contest can be entered.
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "cafe/payments.h"
#include "cafe/time_texts.h"
#include "contest/contest_results.h"
#include "contest/contest_state.h"
#include "data/contest.h"
#include "data/food.h"
#include "engine/actions/actions.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

// Shows the contests, takes an entry's price and routes the buttons of the contest, entry and
// result popups through Game::contestCallback by their tags. A tapped card stores the contest and
// its current stage in Game::contestIndex and contestStage; the entry popup and the start read
// them back, so a card has to be chosen first. During a tutorial only the button its step waits
// for is answered. initContestView builds the fixed frame and refreshContestView redraws the cards
// in it, while activateContest works on the side-bar icon alone.
constexpr int kContestPopupId = 13;
constexpr int kEntryPopupId = 14;

// The popups share one callback, so a value must not be used twice among them. Tags 2 to 5 become
// contests 0 to 3 by subtraction, so they have to stay in one run.
enum ContestTag : int {
    kCloseTag = 0,
    kTakeWinTag = 1,
    kFirstContestTag = 2,
    kLastContestTag = 5,
    kOpenBoxTag = 6,
    kStartTag = 7,
    kCancelTag = 8,
    kTakeTag = 10,
};

constexpr int kJoinContestCode = 203;

// The steps that wait for a contest button. Entering moves the step to 48, at which no contest
// button is answered.
constexpr int kChooseStep = 46;
constexpr int kEnterStep = 47;
constexpr int kGiftBoxStep = 49;
constexpr int kTutorialRewardStep = 50;

constexpr const char* kIconAnimation = "contest_icon_ani";
constexpr float kIconAnimationSeconds = 0.6f;

constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color3B kStandbyColour(51, 51, 204);

// The contest popup, 890 x 580, from its bottom left.
constexpr float kPopupWidth = 890;
constexpr float kPopupHeight = 580;
constexpr int kPopupDepth = 250;
constexpr engine::Point kTitleAt(445, 535);
constexpr engine::Point kCloseAt(850, 540);
// Two columns by two rows: the contest's remainder by 2 picks x and its half picks y, so contest 3
// lies at (620, 185).
constexpr float kCardX[2] = {310, 620};
constexpr float kCardY[2] = {375, 185};
constexpr float kStandbyBelowCard = 62;
constexpr engine::Point kHeartBarAt(75, 280);
constexpr engine::Point kHeartIconAt(75, 445);
constexpr engine::Point kHeartLabelAt(75, 110);
constexpr engine::Point kCoinBarAt(745, 55);
constexpr engine::Point kCoinLabelAt(765, 55);
constexpr engine::Point kHintAt(360, 55);
constexpr float kLabelSize = 20;
constexpr float kCardLabelSize = 22;
constexpr float kPictureScale = 2;

// On a card, from its centre.
constexpr engine::Point kBadgeOffset(-95, 35);
constexpr engine::Point kLockOffset(0, 20);
constexpr engine::Point kLockLevelOffset(0, -30);
constexpr engine::Point kInstantOffset(60, -15);
constexpr engine::Point kRewardsOffset(-100, -35);
constexpr float kRewardStep = 60;
constexpr engine::Point kFirstPrizeOffset(60, 0);

// The entry popup, 580 x 480.
constexpr float kEntryWidth = 580;
constexpr float kEntryHeight = 480;
constexpr int kEntryDepth = 320;
constexpr float kEntryButtonsY = 65;
constexpr float kEntryOkX = 185;
constexpr float kEntryCancelX = 395;
constexpr float kEntryCostsY = 375;
constexpr float kEntryCoinX = 215;
constexpr float kEntryHeartX = 420;
constexpr float kRecipePictureY = 245;
constexpr float kRecipeNameY = 165;
constexpr float kRecipeX[3] = {130, 290, 450};

constexpr const char* kWaitingBackground = "image/ui/contest/contest_bg_waiting.png";

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

engine::Point offset(engine::Point at, engine::Point by) {
    return engine::Point(at.x + by.x, at.y + by.y);
}

std::string contestPicture(const Game& game, int n) {
    return languagePicture(game.language, "contest_0" + std::to_string(n) + ".png");
}

std::string placeBadge(int stage) {
    return "image/ui/contest/contest_no" + std::to_string(contestPlace(stage)) + ".png";
}

engine::Point cardCentre(int contest) {
    return engine::Point(kCardX[contest % 2], kCardY[contest / 2]);
}

// The stand-by text's own rule gives the tick and the cards one wording.
std::string waitText(Game& game, const Contest& stage) {
    return standbyText(game, stage.standbyTime - stage.elapsed);
}

// One card's look, by the first rule that holds: the level lock, a running wait, or the place
// with first place's rewards (or the first-place picture once that is reached).
void drawCard(Game& game, NodeKit& kit, int contest) {
    ContestViewParts& parts = game.contestViewParts;
    engine::Node* layer = parts.contentLayer;
    const int s = currentContestStage(game, contest);
    const Contest* stage = contestStageRecord(game, contest, s);
    engine::Label* standby = parts.standbyLabels[contest];
    // The labels hang on the popup and not on the layer a refresh clears, so the text of an
    // earlier wait has to be hidden before any of the returns below.
    show(standby, false);
    if (!layer || !stage) return;
    const engine::Point at = cardCentre(contest);
    const TextStyle white{kCardLabelSize, kWhite};

    // Returns before the state or the badge is looked at, so a locked card shows only the level it
    // needs.
    if (game.level < stage->level) {
        kit.sprite(layer, kWaitingBackground, at)->setScale(kPictureScale);
        kit.sprite(layer, "image/ui/popup/menu_unlock.png", offset(at, kLockOffset));
        kit.label(layer, "Lv. " + std::to_string(stage->level), white,
                  offset(at, kLockLevelOffset));
        return;
    }
    if (isContestWaiting(*stage)) {
        kit.sprite(layer, kWaitingBackground, at)->setScale(kPictureScale);
        kit.sprite(layer, placeBadge(s), offset(at, kBadgeOffset));
        if (standby) {
            standby->setString(waitText(game, *stage));
            standby->setVisible(true);
        }
        const engine::Point instant = offset(at, kInstantOffset);
        kit.sprite(layer, languagePicture(game.language, "contest_bt_immediately.png"), instant);
        kit.label(layer, game.numberFormat(stage->instantPrice), white, instant);
        return;
    }
    kit.sprite(layer, placeBadge(s), offset(at, kBadgeOffset));
    // Tested after the badge is drawn, so a finished contest keeps its place mark and only the
    // reward figures give way to the picture.
    if (isContestFinished(game, contest)) {
        kit.sprite(layer, "image/ui/contest/contest_1st.jpg", offset(at, kFirstPrizeOffset));
        return;
    }
    const Contest* first = contestStageRecord(game, contest, kFirstPlaceStage);
    if (!first) return;
    engine::Point reward = offset(at, kRewardsOffset);
    kit.sprite(layer, "image/ui/etc/item_+_cash.png", reward);
    // The icon stands 100 left of the card's centre, and the three amounts follow at 40 left, 20
    // right and 80 right.
    for (int amount : {first->topaz, first->exp, first->coin}) {
        reward.x += kRewardStep;
        kit.label(layer, game.numberFormat(amount), white, reward);
    }
}

// Reads the fields a card tap stored. Judging a round later writes the same contestStage.
Contest* chosenStage(const Game& game) {
    return contestStageRecord(game, game.contestIndex, game.contestStage);
}

// The hearts, coins and money labels after an entry was paid.
void refreshFigures(Game& game) {
    game.setAction();
    game.setActionBar();
    game.setActionTime();
    game.setCoinAndCash();
}

void showStartScreen(Game& game) {
    show(game.popupCover);
    if (!game.playGameMainView) game.initPlayGameMainView();
    show(game.playGameMainView);
}

// Choosing a card: nothing for a locked or finished contest, the instant offer for a running
// wait, the entry popup otherwise.
void chooseContest(Game& game, int contest) {
    // A shown alert cover means another popup lies on top, so the tap is ignored and the stored
    // choice stays as it is.
    if (isShown(game.alertCover)) return;
    // Stored before the checks because chosenStage reads both fields; a refused card is therefore
    // stored too.
    game.contestIndex = contest;
    game.contestStage = currentContestStage(game, contest);
    const Contest* stage = chosenStage(game);
    if (!stage || game.level < stage->level || isContestFinished(game, contest)) return;
    playClickSound(game);
    if (isContestWaiting(*stage)) {
        game.openConfirm(game.translate("Join Contest"),
                         game.translate("Instand participation may cost a cash. Will you proceed?"),
                         kJoinContestCode);
        return;
    }
    show(game.alertCover);
    game.initContestInfoView();
}

// The entry's price is checked whole before any of it is taken: a waiting stage always costs
// its instant price as well, and a refused start leaves the entry unpaid.
void startContest(Game& game) {
    playClickSound(game);
    show(game.contestView, false);
    show(game.popupCover, false);
    show(game.contestInfoView, false);
    show(game.alertCover, false);
    game.removePopup(kEntryPopupId);
    // The popups are already closed at this point, so a missing record ends with them gone and
    // nothing paid.
    Contest* stage = chosenStage(game);
    if (!stage) return;
    // Read before the state is set to open below, since the payment after that still needs to know
    // whether the wait was running.
    const bool instant = isContestWaiting(*stage);
    bool refused = true;
    // One shortage is offered at a time, in the order hearts, coins, Topaz, and having exactly the
    // price is enough. The Topaz test counts only during a running wait.
    if (game.action < stage->entryHeart) {
        offerHearts(game);
    } else if (game.coin < stage->entryCoin) {
        offerCoins(game);
    } else if (instant && game.cash < stage->instantPrice) {
        offerTopaz(game);
    } else {
        refused = false;
    }
    if (refused) {
        game.removePopup(kContestPopupId);
        return;
    }
    game.isContestEntered = true;
    // A wait that has run out but was never opened is entered free.
    if (stage->state == ContestState::waiting) {
        stage->state = ContestState::open;
        stage->elapsed = 0;
    }
    if (instant) payTopaz(game, stage->instantPrice, CashReason::InstaContest, stage->id);
    game.action -= stage->entryHeart;
    game.coin -= stage->entryCoin;
    refreshFigures(game);
    showStartScreen(game);
}

// Hiding the alert cover gives the cards back their taps, as chooseContest and closeContests
// ignore a tap while it is shown.
void closeEntry(Game& game) {
    playClickSound(game);
    show(game.contestInfoView, false);
    show(game.alertCover, false);
    game.removePopup(kEntryPopupId);
}

void closeContests(Game& game) {
    if (isShown(game.alertCover)) return;
    playClickSound(game);
    show(game.popupCover, false);
    show(game.contestView, false);
    game.removePopup(kContestPopupId);
}

// The win popup's close waits for the gift box to be opened and its prize granted.
bool isPrizeTaken(const Game& game) {
    // The close button's enabled state serves as the record: initContestResultView disables it and
    // showPrize enables it.
    const engine::MenuItemImage* close = game.contestResultViewParts.closeButton;
    return game.contestResultView && close && close->isEnabled();
}

// The tutorial's first contest: chosen at one step, entered at the next, paid unchecked.
void runTutorialTag(Game& game, int tag) {
    // Step and tag must fit together; other pairs are dropped without a sound or a change.
    if (game.tutorialStep == kChooseStep && tag == kFirstContestTag) {
        playClickSound(game);
        // Fixed to the first stage of the first contest, without the level and wait checks a
        // normal card goes through.
        game.contestIndex = 0;
        game.contestStage = 0;
        show(game.alertCover);
        game.initContestInfoView();
        game.tutorialStep = kEnterStep;
        game.refreshTutorial();
    } else if (game.tutorialStep == kEnterStep && tag == kStartTag) {
        playClickSound(game);
        game.isContestEntered = true;
        show(game.contestView, false);
        show(game.contestInfoView, false);
        show(game.alertCover, false);
        game.removePopup(kContestPopupId);
        game.removePopup(kEntryPopupId);
        // The start screen still opens if the record is missing; only the payment is left out.
        if (const Contest* first = contestStageRecord(game, 0, 0)) {
            game.action -= first->entryHeart;
            game.coin -= first->entryCoin;
        }
        refreshFigures(game);
        showStartScreen(game);
        game.tutorialStep = kEnterStep + 1;
        game.refreshTutorial();
    } else if (game.tutorialStep == kGiftBoxStep && tag == kOpenBoxTag) {
        // The step stays at 49 here and moves to 50 when the prize has been shown.
        openGiftBox(game);
    } else if (game.tutorialStep == kTutorialRewardStep && tag == kTakeWinTag &&
               isPrizeTaken(game)) {
        playClickSound(game);
        takeTutorialContestRewards(game);
    }
}

// Some stage before first place is open and affordable at the player's level.
bool canEnterAny(const Game& game) {
    for (int c = 0; c < kContestCount; ++c) {
        for (int s = 0; s < kFirstPlaceStage; ++s) {
            const Contest* stage = contestStageRecord(game, c, s);
            // The stored state is tested, so a wait that has run out does not count until the
            // stage is set to open.
            if (stage && stage->state == ContestState::open && game.level >= stage->level &&
                game.action >= stage->entryHeart && game.coin >= stage->entryCoin)
                return true;
        }
    }
    return false;
}

}  // namespace

// Builds the popup's fixed parts only. The figures start as 0 and the standby labels are hidden,
// so refreshContestView has to follow before the cards show their state.
void Game::initContestView() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kPopupDepth);
    // The size is set by hand, as the background is a separate sprite that is centred in it and
    // scaled on its own.
    root->setContentSize(engine::Size(kPopupWidth, kPopupHeight));
    contestView = root;
    ContestViewParts& parts = contestViewParts;

    const PopupBackground background = popupBackground(*this, "image/ui/popup/popup_yellow_bg");
    kit.sprite(root, background.picture, engine::Point(kPopupWidth / 2, kPopupHeight / 2))
        ->setScale(background.scale);
    kit.sprite(root, languagePicture(language, "contest_title.png"), kTitleAt);

    engine::Menu* menu = kit.menu(root);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::contestCallback, kCloseTag},
               kCloseAt);
    for (int c = 0; c < kContestCount; ++c) {
        parts.contestButtons[c] = kit.button(
            menu, {contestPicture(*this, c + 1), "", &Game::contestCallback, kFirstContestTag + c},
            cardCentre(c));
    }
    // The cards' marks lie over the buttons.
    engine::RefPtr<engine::Node> content = engine::Node::create();
    root->addChild(content.get(), 1);
    parts.contentLayer = content.get();

    const std::string blankWait = standbyText(*this, 0);
    // These lie above the card marks on layer 1 and are kept outside that layer, so a refresh does
    // not remove them.
    for (int c = 0; c < kContestCount; ++c) {
        const engine::Point at = cardCentre(c);
        parts.standbyLabels[c] = kit.label(root, blankWait, {kLabelSize, kStandbyColour},
                                           engine::Point(at.x, at.y - kStandbyBelowCard), 2);
        parts.standbyLabels[c]->setVisible(false);
    }

    parts.heartBar = kit.bar(root, "image/ui/contest/contest_ap_bar.png",
                             engine::ProgressBarType::VerticalBottomToTop, kHeartBarAt);
    kit.sprite(root, "image/ui/contest/contest_ap.png", kHeartIconAt);
    parts.heartLabel = kit.label(root, "0", {kLabelSize, kWhite}, kHeartLabelAt);
    kit.sprite(root, "image/ui/contest/coin_bar.png", kCoinBarAt);
    parts.contestCoinLabel = kit.label(root, "0", {kLabelSize, colorBrown}, kCoinLabelAt);
    kit.label(root, translate("contest_info"), {kLabelSize, colorBrown}, kHintAt);
}

void Game::refreshContestView() {
    if (!contestView) return;
    contestView->setVisible(true);
    // Without this each refresh would put another set of marks over the old ones.
    if (contestViewParts.contentLayer) contestViewParts.contentLayer->removeAllChildren(true);
    setCoinAndCash();
    setAction();
    setActionBar();
    NodeKit kit(*this);
    for (int c = 0; c < kContestCount; ++c) drawCard(*this, kit, c);
}

void Game::initContestInfoView() {
    // An entry popup left from an earlier choice is removed first, so two do not lie on top of
    // each other.
    removePopup(kEntryPopupId);
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), kEntryDepth);
    root->setContentSize(engine::Size(kEntryWidth, kEntryHeight));
    root->setVisible(true);
    contestInfoView = root;

    const PopupBackground background =
        popupBackground(*this, languagePicture(language, "popup_contest_bg"));
    kit.sprite(root, background.picture, engine::Point(kEntryWidth / 2, kEntryHeight / 2))
        ->setScale(background.scale);

    // Over the contest popup, whose cards would otherwise take the taps first.
    engine::Menu* menu = kit.frontMenu(root);
    kit.button(menu,
               languageButtonPair(language, "contest_bt_ok", &Game::contestCallback, kStartTag),
               engine::Point(kEntryOkX, kEntryButtonsY));
    kit.button(
        menu, languageButtonPair(language, "contest_bt_cancle", &Game::contestCallback, kCancelTag),
        engine::Point(kEntryCancelX, kEntryButtonsY));

    // Every stage of a contest costs what its first stage shows.
    const Contest* first = contestStageRecord(*this, contestIndex, 0);
    // Without a first stage the popup keeps its buttons but shows neither costs nor recipes.
    if (!first) return;
    const TextStyle costStyle{kCardLabelSize, colorBrown};
    kit.label(root, numberFormat(first->entryCoin), costStyle,
              engine::Point(kEntryCoinX, kEntryCostsY));
    kit.label(root, numberFormat(first->entryHeart), costStyle,
              engine::Point(kEntryHeartX, kEntryCostsY));

    struct Recipe {
        int foodId;
        const char* folder;
    };
    // The first two are cakes, looked up at 10000 plus their number, and the third is a drink
    // whose number is the id itself, so a food1 of 5 asks for id 10005. contestScore splits the
    // three recipes in the same way.
    const Recipe recipes[3] = {
        {10000 + first->food1, "/cake/%i_cake_1.png"},
        {10000 + first->food2, "/cake/%i_cake_1.png"},
        {first->food3, "/drink/%i_drink_1.png"},
    };
    for (int i = 0; i < 3; ++i) {
        const Food* food = foodForId(recipes[i].foodId);
        if (!food) continue;
        std::string picture = writeablePath + recipes[i].folder;
        // The file name takes the food's own number and not the id used for the lookup: number 5
        // gives /cake/5_cake_1.png.
        qvmUtilStringReplace(picture, "%i", std::to_string(food->number));
        kit.sprite(root, picture, engine::Point(kRecipeX[i], kRecipePictureY));
        kit.label(root, food->name, costStyle, engine::Point(kRecipeX[i], kRecipeNameY));
    }
}

// During a tutorial each tag goes to runTutorialTag and the normal handling is skipped, even for
// tags the step does not use. Otherwise the card tags are tested as a range before the switch,
// since the difference to the first of them is the contest's index: tag 4 chooses contest 2.
void Game::contestCallback(engine::Node* sender) {
    if (!sender) return;
    const int tag = sender->tag();
    if (tutorialStep > 0) {
        runTutorialTag(*this, tag);
        return;
    }
    if (tag >= kFirstContestTag && tag <= kLastContestTag) {
        chooseContest(*this, tag - kFirstContestTag);
        return;
    }
    switch (tag) {
        case kCloseTag:
            closeContests(*this);
            break;
        case kStartTag:
            startContest(*this);
            break;
        case kCancelTag:
            closeEntry(*this);
            break;
        case kTakeWinTag:
            // Refused until the gift box was opened, so the rewards cannot be taken with the prize
            // still undrawn.
            if (!isPrizeTaken(*this)) break;
            playClickSound(*this);
            takeContestRewards(*this, true);
            break;
        case kOpenBoxTag:
            openGiftBox(*this);
            break;
        case kTakeTag:
            // The popup must have been built, because building it is what judges the stage the
            // rewards come from.
            if (!failContestView) break;
            playClickSound(*this);
            takeContestRewards(*this, false);
            break;
        default:
            break;
    }
}

// May be called repeatedly: isContestIconOn remembers that the icon was switched on, so a further
// call starts no second animation. Once no contest can be entered the flag is cleared and the
// actions are stopped, so the next chance starts it anew.
void Game::activateContest() {
    if (!contestButton) return;
    if (!canEnterAny(*this)) {
        isContestIconOn = false;
        if (contestIconAni) {
            contestIconAni->stopAllActions();
            contestIconAni->setVisible(false);
        }
        return;
    }
    if (isContestIconOn) return;
    isContestIconOn = true;
    if (!contestIconAni) return;
    contestIconAni->setVisible(true);
    // Without the registered animation the icon is still shown, only unmoving.
    if (engine::Animation* frames =
            engine::AnimationCache::shared().animationByName(kIconAnimation))
        contestIconAni->runAction(
            engine::RepeatForever::create(engine::Animate::create(frames, kIconAnimationSeconds)));
}
