// The quest popup, whose tabs hold the four quests in hand and whose finish-now button
// completes one for Topaz, and the completion popup that slides up when a quest is done.
#include <algorithm>
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/payments.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"

namespace {

using engine::Point;

// One handler, questCallback, serves both popups, so these tags must stay distinct across them.
// The four tabs take 1 to 4 as kFirstTabTag plus the slot; a fifth slot would run into
// kFinishNowTag.
constexpr int kCloseTag = 0;
constexpr int kFirstTabTag = 1;
constexpr int kFinishNowTag = 5;
constexpr int kCompletedOkTag = 6;
// The tutorial steps whose arrow points at the close button.
constexpr int kCloseSteps[] = {3, 10, 16, 29, 38, 44};
// The popup shows the reward of at most this many passes through the catalogue.
constexpr int kShownCycles = 50;
// The quests cleared before the first of their achievements can be reached.
constexpr int kFirstQuestsAchieved = 10;
// Tutorial quests have ids from 10000 on.
constexpr int kTutorialQuestIds[] = {10000, 19999};

// Marks for status 0 and status 1 on a tab; refreshQuest hides the mark for other states.
// initQuestView also tests for this first picture to decide whether the pair still has to be
// loaded.
constexpr const char* kStateNew = "image/ui/quest/left_quest_new.png";
constexpr const char* kStateInProgress = "image/ui/quest/left_quest_ing.png";
constexpr const char* kTabSelected = "image/ui/quest/quest_rotate_bg_on.png";
constexpr const char* kTab = "image/ui/quest/quest_rotate_bg.png";
constexpr const char* kTopazIcon = "image/ui/quest/quest_cash_plus.png";
constexpr const char* kBadgeNew = "image/ui/cafe/menu_quest_new.png";
// Scale for the "_s" art and for the goal boxes and goal pictures' frames, which are drawn at
// twice their file size.
constexpr float kPictureScale = 2.0f;
// The quest popup picks its small art by the screen's height.
constexpr int kSmallScreenHeight = 700;

// The quest popup, 960 x 640, from its bottom left.
constexpr float kQuestWidth = 960;
constexpr float kQuestHeight = 640;
constexpr Point kHeading{480, 590};
constexpr Point kClose{920, 600};
constexpr float kTabX = 170;
constexpr float kTabTopY = 475;
constexpr float kTabStep = 112;
// Offsets from a tab's centre, so that icon, title and marks follow when the tab column is moved.
constexpr float kTabIconDx = -90;
constexpr float kTabTitleDx = 25;
constexpr Point kStateMarkOffset{-120, 30};
constexpr Point kTutorialMarkOffset{125, 0};
constexpr engine::Size kTabTitleBox{150, 60};
constexpr float kDetailX = 630;
constexpr Point kTitle{kDetailX, 510};
constexpr engine::Size kTitleBox{560, 36};
constexpr Point kStory{kDetailX, 440};
constexpr engine::Size kStoryBox{560, 90};
// Centre line of the goal row; the label and progress offsets below are measured from it, negative
// being downwards.
constexpr float kGoalY = 290;
constexpr float kGoalSpacing = 180;
constexpr float kGoalLabelDy = -80;
constexpr float kGoalProgressDy = 48;
constexpr engine::Size kGoalLabelBox{170, 40};
constexpr Point kRewardStrip{kDetailX, 140};
constexpr Point kExp{500, 140};
constexpr Point kCoin{640, 140};
constexpr Point kTopazIconAt{740, 140};
constexpr Point kTopaz{790, 140};
constexpr Point kFinishNow{kDetailX, 60};
constexpr Point kInstantPrice{kDetailX + 60, 60};

constexpr float kHeadingSize = 40;
constexpr float kTabTitleSize = 20;
constexpr float kTitleSize = 26;
constexpr float kStorySize = 20;
constexpr float kGoalLabelSize = 17;
constexpr float kProgressSize = 22;
constexpr float kRewardSize = 22;
constexpr engine::Color3B kBrown(126, 59, 0);
constexpr engine::Color3B kWhite(255, 255, 255);

// The completion popup, 946 x 270, waiting below the screen.
constexpr float kCompletedWidth = 946;
constexpr float kCompletedHeight = 270;
constexpr float kCompletedStartY = -60;
constexpr int kCompletedZ = 300;
constexpr Point kPortrait{130, 0};
constexpr Point kCompletedTitle{580, 215};
constexpr engine::Size kCompletedTitleBox{560, 36};
constexpr Point kCompletedText{580, 150};
constexpr engine::Size kCompletedTextBox{560, 70};
constexpr Point kCompletedExp{420, 70};
constexpr Point kCompletedCoin{560, 70};
constexpr Point kCompletedTopazIcon{660, 70};
constexpr Point kCompletedTopaz{710, 70};
constexpr Point kCompletedOk{840, 70};
constexpr float kCompletedTitleSize = 25;
constexpr float kCompletedTextSize = 20;
constexpr float kSlideSeconds = 0.2f;
// Narrower screens, and 600-pixel-high ones, take the fixed entrance heights.
constexpr int kWideEntranceWidth = 850;
constexpr int kFixedEntranceHeight = 600;
// Distances taken off half the popup's height, 135. On fixed screens the popup first rises to 135
// - 65 = 70 and then settles at 135 - 98 = 37.
constexpr float kOvershootDrop = 65;
constexpr float kSettleDrop = 98;
constexpr float kWideSettleDrop = 64;

// A popup or cover that has not been built yet counts as not shown, so callers need no null test
// of their own.
bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A sprite without a picture yet; the refresh gives it one.
engine::Sprite* bareSprite(engine::Node* parent, Point at, int z) {
    // The parent is what keeps the sprite once this local reference ends, so the returned pointer
    // is good only while the sprite stays in the tree.
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setPositionInPixels(at);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

void setTexture(engine::Sprite* sprite, const std::string& picture) {
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

// Quest records hold bare picture names; a name such as "abc" becomes "image/ui/quest/abc.png".
std::string questPicture(const std::string& key) {
    return "image/ui/quest/" + key + ".png";
}

// Slot 0 is at the top, y 475, and slot 3 at 475 - 3 * 112 = 139. Button, icon, title and marks
// are all placed from this one point.
Point tabPosition(int slot) {
    return {kTabX, kTabTopY - kTabStep * static_cast<float>(slot)};
}

// Rewrites the picture of every tab, not just the two that change, so exactly one looks selected
// whatever was selected before.
void setTabPictures(Game& game, int selected) {
    for (int slot = 0; slot < Game::kQuestSlotCount; ++slot) {
        engine::MenuItemImage* tab = game.questViewParts.tabs[slot];
        if (tab)
            tab->setNormalImage(
                engine::Sprite::create(slot == selected ? kTabSelected : kTab).get());
    }
}

// Both ends of the id range are included.
bool isTutorialQuest(const Quest& quest) {
    return quest.id >= kTutorialQuestIds[0] && quest.id <= kTutorialQuestIds[1];
}

// The selected quest's goals: one in the middle, two side by side, or three.
void showGoals(Game& game, const Quest& quest, int slot) {
    QuestViewParts& parts = game.questViewParts;
    // Goals are expected to be filled from the first on: an empty second key shows one goal even
    // if the third has a key, and the first is shown without a test.
    const int shown = quest.goal2Key.empty() ? 1 : quest.goal3Key.empty() ? 2 : 3;
    const std::string* labels[] = {&quest.goal1Label, &quest.goal2Label, &quest.goal3Label};
    const std::string* images[] = {&quest.goal1Image, &quest.goal2Image, &quest.goal3Image};
    const int progress[] = {game.sub1_Goal[slot], game.sub2_Goal[slot], game.sub3_Goal[slot]};
    const int counts[] = {quest.goal1Count, quest.goal2Count, quest.goal3Count};
    for (int g = 0; g < 3; ++g) {
        const bool on = g < shown;
        // Centres the row on kDetailX. One goal sits at 630; two at 630 - 90 = 540 and 720; three
        // at 450, 630 and 810.
        const float x = kDetailX + (static_cast<float>(g) - (shown - 1) / 2.0f) * kGoalSpacing;
        engine::Node* nodes[] = {parts.goalBoxes[g], parts.goalPictures[g], parts.goalLabels[g],
                                 parts.progressLabels[g]};
        // Must keep the order of the nodes array above: box, picture, label, progress.
        const float dy[] = {0, 0, kGoalLabelDy, kGoalProgressDy};
        for (int n = 0; n < 4; ++n) {
            if (!nodes[n]) continue;
            nodes[n]->setVisible(on);
            nodes[n]->setPositionInPixels(Point(x, kGoalY + dy[n]));
        }
        // Hidden goals keep their old text and picture; they are filled again before they next
        // become visible.
        if (!on) continue;
        if (parts.goalLabels[g]) parts.goalLabels[g]->setString(*labels[g]);
        if (parts.progressLabels[g])
            parts.progressLabels[g]->setString(intToStr(progress[g]) + "/" + intToStr(counts[g]));
        const std::string picture = questPicture(*images[g]);
        setTexture(parts.goalPictures[g], picture);
        // Has to follow setTexture, which loads the picture through the cache; dropping it first
        // would leave the new entry behind.
        NodeKit::dropFromCache(picture);
    }
}

void fillRewards(Game& game, const Quest& quest, int slot) {
    QuestViewParts& parts = game.questViewParts;
    // With exp 100 and 60 passes the popup shows 100 + 100 * 0.5 * 50 = 2600. The limit applies to
    // this display only; completeQuest calculates from the full repeatCnt.
    const int cycles = std::min(game.repeatCnt[slot], kShownCycles);
    if (parts.expLabel) parts.expLabel->setString(intToStr(Game::questExpReward(quest, cycles)));
    if (parts.coinLabel) parts.coinLabel->setString(intToStr(quest.coin));
    // A quest without Topaz hides both icon and number, so no bare "0" is left in the reward
    // strip.
    const bool topaz = quest.topaz >= 1;
    show(parts.topazIcon, topaz);
    show(parts.topazLabel, topaz);
    if (parts.topazLabel) parts.topazLabel->setString(intToStr(quest.topaz));
    if (parts.instantPriceLabel) parts.instantPriceLabel->setString(intToStr(quest.instantPrice));
}

// Fixed entrance heights on narrow screens; elsewhere they follow the layout.
Point entrancePoint(const Game& game, int stage) {
    // Stage 0 is the high point of the slide and stage 1 the resting place. On wide screens these
    // are 135 and 135 - 64 = 71, each times layoutScale; the fixed heights are not scaled.
    const float half = kCompletedHeight / 2;
    const bool fixed =
        game.screenWidth < kWideEntranceWidth || game.screenHeight == kFixedEntranceHeight;
    float y = 0;
    if (fixed)
        y = half - (stage == 0 ? kOvershootDrop : kSettleDrop);
    else
        y = (stage == 0 ? half : half - kWideSettleDrop) * game.layoutScale;
    return {static_cast<float>(game.winWidth / 2), y};
}

// Moves to the height of one stage and then calls doNextQuestAnimation with the next number, which
// is how the two halves of the slide are chained.
engine::RefPtr<engine::Sequence> slideThen(Game& game, int stage, int next) {
    return engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, entrancePoint(game, stage)),
        engine::Call::withData(&game, &Game::doNextQuestAnimation, next));
}

}  // namespace

// Builds the popup with blank texts, zeros and pictureless sprites, and stores the nodes in
// questViewParts. It reads no quest; refreshQuest must run afterwards to fill it in.
void Game::initQuestView() {
    engine::TextureCache& textures = engine::TextureCache::shared();
    // One lookup stands for both marks, so the two pictures must be loaded together.
    if (!textures.contains(kStateNew)) {
        textures.addImage(kStateNew);
        textures.addImage(kStateInProgress);
    }
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), depth::kCafePopup);
    root->setContentSize(engine::Size(kQuestWidth, kQuestHeight));
    questView = root;
    QuestViewParts& parts = questViewParts;

    // Below 700 pixels the "_s" background is used at double scale; otherwise popupSuffix and
    // popupScale belong together and choose the art and its size.
    const bool small = screenHeight < kSmallScreenHeight;
    const std::string background =
        std::string("image/ui/quest/quest_bg") + (small ? "_s" : popupSuffix) + ".png";
    kit.sprite(root, background, Point(kQuestWidth / 2, kQuestHeight / 2))
        ->setScale(small ? kPictureScale : popupScale);
    NodeKit::dropFromCache(background);
    kit.sprite(root, languagePicture(language, "quest_bg_reward.jpg"), kRewardStrip);
    kit.label(root, translate("Quest"), {kHeadingSize, kWhite}, kHeading);

    engine::Menu* menu = kit.menu(root, 1);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::questCallback, kCloseTag},
               kClose);
    // The slot is carried in the tag, and questCallback subtracts kFirstTabTag to get it back. The
    // first tab starts with the selected picture until setTabPictures runs.
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        parts.tabs[slot] = kit.button(menu,
                                      {slot == 0 ? kTabSelected : kTab, kTabSelected,
                                       &Game::questCallback, kFirstTabTag + slot},
                                      tabPosition(slot));
    }
    kit.button(
        menu,
        languageButtonPair(language, "quest_bt_rightnow", &Game::questCallback, kFinishNowTag),
        kFinishNow);

    // These lie over the tab buttons, whose menu has z 1: icon and title at 2, and the marks at 3
    // so that they are not covered by the icon.
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const Point tab = tabPosition(slot);
        parts.tabIcons[slot] = bareSprite(root, Point(tab.x + kTabIconDx, tab.y), 2);
        parts.stateMarks[slot] = kit.sprite(
            root, kStateNew, Point(tab.x + kStateMarkOffset.x, tab.y + kStateMarkOffset.y), 3);
        parts.tabTitles[slot] = kit.label(root, "", {kTabTitleSize, kBrown, kTabTitleBox},
                                          Point(tab.x + kTabTitleDx, tab.y), 2);
        // Made only when the popup is built during the tutorial, so users of tutorialMarks have to
        // allow for a missing mark.
        if (tutorialStep > 0) {
            parts.tutorialMarks[slot] =
                kit.sprite(root, "image/ui/quest/quest_tutorial.png",
                           Point(tab.x + kTutorialMarkOffset.x, tab.y + kTutorialMarkOffset.y), 3);
        }
    }
    parts.titleLabel = kit.label(root, "", {kTitleSize, kBrown, kTitleBox}, kTitle);
    parts.storyLabel =
        kit.label(root, "", {kStorySize, kBrown, kStoryBox, engine::TextAlignment::Left}, kStory);
    // The three goals start on top of one another in the middle; showGoals spreads them out or
    // hides them once the quest is known.
    for (int g = 0; g < 3; ++g) {
        const Point at(kDetailX, kGoalY);
        parts.goalBoxes[g] = kit.sprite(root, "image/ui/quest/quest_box.png", at);
        parts.goalBoxes[g]->setScale(kPictureScale);
        parts.goalPictures[g] = bareSprite(root, at, 1);
        parts.goalLabels[g] = kit.label(root, "", {kGoalLabelSize, kBrown, kGoalLabelBox}, at);
        parts.progressLabels[g] = kit.label(root, "", {kProgressSize, kBrown}, at, 2);
    }
    parts.topazIcon = kit.sprite(root, kTopazIcon, kTopazIconAt, 1);
    parts.expLabel = kit.label(root, "0", {kRewardSize, kWhite}, kExp, 1);
    parts.coinLabel = kit.label(root, "0", {kRewardSize, kWhite}, kCoin, 1);
    parts.topazLabel = kit.label(root, "0", {kRewardSize, kWhite}, kTopaz, 1);
    parts.instantPriceLabel = kit.label(root, "0", {kRewardSize, kWhite}, kInstantPrice, 2);
}

// Redraws the popup from the slots' current state: all tabs first, then the details of the
// selected one. It also changes state, since showing a new quest marks it as seen.
void Game::refreshQuest() {
    if (!questView) return;
    QuestViewParts& parts = questViewParts;
    // An out-of-range selection falls back to the nearest slot, which keeps the array accesses
    // below in bounds. Status 0 is a quest not yet seen, which questCheck skips; 3 is seen without
    // progress; 1 is set by questCheck at the first matching report.
    const int s = std::clamp(selectedQuestSlot, 0, kQuestSlotCount - 1);
    // Being shown is what lets a quest count.
    if (questStatus[s] == 0) questStatus[s] = 3;
    setTabPictures(*this, s);

    engine::TextureCache& textures = engine::TextureCache::shared();
    // Each tab is refreshed, not only the selected one, because completing a quest moves the later
    // ones up a slot.
    for (int t = 0; t < kQuestSlotCount; ++t) {
        const Quest* quest = questInSlot(t);
        if (!quest) continue;
        setTexture(parts.tabIcons[t], questPicture(quest->icon));
        if (parts.tabTitles[t]) parts.tabTitles[t]->setString(quest->title);
        if (engine::Sprite* mark = parts.stateMarks[t]) {
            const int status = questStatus[t];
            // Status 3 has no mark, so opening a new quest's tab takes its "new" mark away until
            // progress is reported.
            mark->setVisible(status == 0 || status == 1);
            if (status == 0) mark->setTexture(textures.addImage(kStateNew));
            if (status == 1) mark->setTexture(textures.addImage(kStateInProgress));
        }
        // Taken by reference so that clearing it reaches the array. Without that, the next refresh
        // after the tutorial would use a mark already removed from its parent.
        if (engine::Sprite*& mark = parts.tutorialMarks[t]) {
            if (tutorialStep < 1) {
                mark->removeFromParent();
                mark = nullptr;
            } else {
                mark->setVisible(isTutorialQuest(*quest));
            }
        }
    }

    // Recorded before the null test, so it follows the slot even when no quest can be found for
    // it; the detail side then keeps its former contents.
    selectedQuestIndex = questList[s];
    const Quest* quest = questInSlot(s);
    if (!quest) return;
    if (parts.titleLabel) parts.titleLabel->setString(quest->title);
    if (parts.storyLabel) parts.storyLabel->setString(quest->introText);
    showGoals(*this, *quest, s);
    fillRewards(*this, *quest, s);
}

// Runs on the first completion, from showQuestCompleted, and the popup is then kept and reused.
// Texts and rewards are placeholders that each showing overwrites.
void Game::initQuestCompletedView() {
    NodeKit kit(*this);
    engine::Sprite* root = kit.popupRoot(
        "", Point(static_cast<float>(screenWidth / 2), kCompletedStartY), kCompletedZ);
    root->setContentSize(engine::Size(kCompletedWidth, kCompletedHeight));
    questCompletedView = root;
    QuestCompletedViewParts& parts = questCompletedViewParts;

    const PopupBackground background = popupBackground(*this, "image/ui/quest/quest_complated_bg");
    kit.sprite(root, background.picture, Point(kCompletedWidth / 2, kCompletedHeight / 2))
        ->setScale(background.scale);
    const bool small = isSmallScreen(screenWidth);
    // This portrait remains in place when the popup is shown with withPortrait false.
    parts.picture = kit.sprite(
        root, std::string("image/ui/quest/quest_complated_05") + (small ? "_s" : "") + ".png",
        kPortrait, 1);
    // Anchored at the middle of its bottom edge, so portraits of different heights all stand on
    // the popup's lower border.
    parts.picture->setAnchorPoint(Point(0.5f, 0));
    parts.picture->setScale(small ? kPictureScale : 1.0f);
    parts.titleLabel =
        kit.label(root, "", {kCompletedTitleSize, kBrown, kCompletedTitleBox}, kCompletedTitle, 1);
    parts.textLabel =
        kit.label(root, "", {kCompletedTextSize, kBrown, kCompletedTextBox}, kCompletedText, 1);
    parts.topazIcon = kit.sprite(root, kTopazIcon, kCompletedTopazIcon, 1);
    parts.expLabel = kit.label(root, "0", {kCompletedTitleSize, kBrown}, kCompletedExp, 1);
    parts.coinLabel = kit.label(root, "0", {kCompletedTitleSize, kBrown}, kCompletedCoin, 1);
    parts.topazLabel = kit.label(root, "0", {kCompletedTitleSize, kBrown}, kCompletedTopaz, 1);
    engine::Menu* menu = kit.menu(root, 2);
    parts.okButton = kit.button(
        menu, languageButtonPair(language, "popup_bt_ok", &Game::questCallback, kCompletedOkTag),
        kCompletedOk);
}

// Shows the popup with the given quest's texts and starts its slide. It only displays expReward;
// paying is left to the caller. Raising questCover also holds back further completions, since
// questCheck and questCompleteCheck complete nothing while it is shown.
void Game::showQuestCompleted(const Quest& quest, int expReward, bool withPortrait) {
    if (!questCompletedView) initQuestCompletedView();
    QuestCompletedViewParts& parts = questCompletedViewParts;
    show(questCover, true);
    questCompletedView->setVisible(true);

    if (withPortrait && parts.picture) {
        engine::TextureCache& textures = engine::TextureCache::shared();
        // The previous portrait leaves the cache before the next is loaded. Portrait 3 gives
        // "quest_complated_03.png", or "quest_complated_03_s.png" on a small screen.
        if (parts.picture->texture()) textures.removeTexture(parts.picture->texture());
        const std::string picture = "image/ui/quest/quest_complated_0" + intToStr(quest.portrait) +
                                    (isSmallScreen(screenWidth) ? "_s" : "") + ".png";
        parts.picture->setTexture(textures.addImage(picture));
        NodeKit::dropFromCache(picture);
    }
    parts.titleLabel->setString(quest.title);
    parts.textLabel->setString(quest.doneText);
    parts.expLabel->setString(intToStr(expReward));
    parts.coinLabel->setString(intToStr(quest.coin));
    const bool topaz = quest.topaz >= 1;
    parts.topazIcon->setVisible(topaz);
    parts.topazLabel->setVisible(topaz);
    parts.topazLabel->setString(intToStr(quest.topaz));

    // Up from below the screen, whatever a closed popup was left at.
    parts.okButton->setEnabled(false);
    // A slide still running from an earlier showing would otherwise go on moving the popup and
    // enable OK through its own callback.
    questCompletedView->stopAllActions();
    questCompletedView->setPositionInPixels(
        Point(static_cast<float>(screenWidth / 2), kCompletedStartY));
    // Goes to the high point first; doNextQuestAnimation then receives 1 and carries on from
    // there.
    questCompletedView->runAction(slideThen(*this, 0, 1));
}

// The stage is the number of moves already finished: 1 starts the settling move, and 2 ends the
// slide and lets OK be pressed. A press during the slide therefore cannot close the popup.
void Game::doNextQuestAnimation(engine::Node* node, int stage) {
    if (!node) return;
    if (stage == 1) {
        node->runAction(slideThen(*this, 1, 2));
    } else if (stage == 2 && questCompletedViewParts.okButton) {
        questCompletedViewParts.okButton->setEnabled(true);
        if (tutorialStep > 0) pointTutorialArrowAtQuestOk();
    }
}

// Replaces whatever the badge showed and makes it visible. Hiding it is done separately, when the
// quest popup closes with no unseen quest left.
void Game::setQuestBadge(const char* picture) {
    if (!questNewBadge) return;
    questNewBadge->removeAllChildren();
    questNewBadge->setTexture(engine::TextureCache::shared().addImage(picture));
    questNewBadge->setVisible(true);
}

// Handles the buttons of both popups. The completion popup's OK is dealt with first, because it
// must work whether or not the quest popup is open.
void Game::questCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender) return;
    const int tag = sender->tag();
    const bool tutorial = tutorialStep > 0;

    if (tag == kCompletedOkTag) {
        if (!isShown(questCompletedView)) return;
        // The cover has to go before the checks further down, because they complete nothing while
        // it is shown.
        show(questCover, false);
        questCompletedView->setVisible(false);
        // In the tutorial OK only updates the experience display and moves to the next step; the
        // coin, achievement and completion checks below are not run.
        if (tutorial) {
            setExp();
            setExpBar();
            ++tutorialStep;
            refreshTutorial();
            return;
        }
        // Taken out first because the checks below may complete another quest, and completeQuest
        // then stores that one in completedQuest.
        const engine::RefPtr<Quest> quest = std::move(completedQuest);
        syncData();
        setExp();
        setExpBar();
        // The reward coins count towards other quests' "get_coin" goals. This may complete one at
        // once and bring the popup back, in which case questCompleteCheck below finds the cover
        // shown and does nothing.
        if (quest) questCheck("get_coin", 0, quest->coin);
        achieveCheck("coin", coin);
        const int cleared = raiseAchieveCounter(kAchieveQuests);
        if (cleared >= kFirstQuestsAchieved) achieveCheck("quest", cleared);
        if (quest && quest->topaz > 0) achieveCheck("cash", cash);
        completeQuestSlot = -1;
        // Picks up quests whose goals were met while the popup was open, when questCheck recorded
        // their progress but held back the completion.
        questCompleteCheck();
        return;
    }

    // The confirm popup over the quest popup takes the presses first.
    if (!isShown(questView) || isShown(alertCover)) return;
    if (tag == kCloseTag) {
        if (tutorial) {
            // At other tutorial steps the press is ignored and the popup stays open. At step 3,
            // for example, it closes and the tutorial goes on to 4.
            if (std::find(std::begin(kCloseSteps), std::end(kCloseSteps), tutorialStep) ==
                std::end(kCloseSteps))
                return;
            ++tutorialStep;
            refreshTutorial();
        }
        // A quest whose tab was not opened still has status 0 and cannot count progress, so the
        // badge stays up to call the player back.
        const bool anyNew = std::any_of(std::begin(questStatus), std::end(questStatus),
                                        [](int status) { return status == 0; });
        if (anyNew)
            setQuestBadge(kBadgeNew);
        else
            show(questNewBadge, false);
        show(popupCover, false);
        questView->setVisible(false);
        return;
    }
    // During the tutorial the close button is the only one in the quest popup that acts.
    if (tutorial) return;
    if (tag >= kFirstTabTag && tag < kFirstTabTag + kQuestSlotCount) {
        setTabPictures(*this, tag - kFirstTabTag);
        // Tag 3, for instance, selects slot 2. The slot must be set before refreshQuest, which
        // reads it to choose the details and to mark the quest as seen.
        selectedQuestSlot = tag - kFirstTabTag;
        refreshQuest();
    } else if (tag == kFinishNowTag) {
        const int slot = std::clamp(selectedQuestSlot, 0, kQuestSlotCount - 1);
        const Quest* quest = questInSlot(slot);
        if (!quest) return;
        // Cash equal to the price is enough. With less, Topaz is offered and the quest popup stays
        // open behind it, with nothing spent.
        if (cash < quest->instantPrice) {
            offerTopaz(*this);
            return;
        }
        // Price and id are read before completeQuest, which moves the later quests up and puts a
        // new one in the last slot. The quest popup is closed first so that the completion popup
        // appears on its own.
        payTopaz(*this, quest->instantPrice, CashReason::InstaQuest, quest->id);
        show(popupCover, false);
        questView->setVisible(false);
        // The history keeps the reward of a bought completion under id 0.
        completeQuest(slot, 0);
    }
}
