// The contest's results: the stage the cooked batches reach, the win popup with its gift box
// and the popup without it, taking a result's rewards through the ladder's states, and the
// gift box's flashes and weighted prize.
#include "contest/contest_results.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "contest/contest_state.h"
#include "data/contest.h"
#include "data/food.h"
#include "data/item.h"
#include "data/item_id.h"
#include "data/storage_item.h"
#include "data/vending.h"
#include "engine/actions/actions.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

// Judges a finished contest round and hands out what it earned. Building either result popup first
// judges the cooked batches into Game::contestStage; the place, the rewards and the ladder's
// change are all read from that field, so the popup has to be built before the reward is taken. A
// win popup also has a gift box: opening it starts a chain of timed callbacks that ends in a
// weighted draw from the table below. The draw enables the close button, which leads to the
// rewards.
const int contestGiftTable[4][kGiftColumns] = {
    {40000, 90005, 10002, 20002, 90000, 110003, 110000, 50030, 200000, 210000},
    {90010, 20008, 40008, 110007, 90008, 110009, 10008, 50031, 200000, 210000},
    {90017, 110010, 40009, 110024, 90012, 20011, 10011, 50032, 200000, 210000},
    {90025, 20019, 40013, 110030, 110033, 90026, 10019, 50033, 200000, 210000},
};

// Inclusive upper bounds in rising order, so a column's weight is the gap to the bound before it:
// column 0 takes draws 0 to 3400, which is 3401 of them, column 1 the next 1500, and the last
// column 9976 to 9999, only 24. The last bound has to stay at 9999 for the weights to cover the
// whole range.
const int contestGiftBounds[kGiftColumns] = {3400, 4900, 5400, 5500, 8500,
                                             9500, 9800, 9900, 9975, 9999};

// Takes the first bound that is not below the draw, which relies on the bounds rising: 5450 passes
// 5400 and stops at 5500, column 3. A negative draw lands in column 0 and one above 9999 in the
// last column, so the result is a valid index for any input.
int giftColumn(int draw) {
    for (int column = 0; column < kGiftColumns; ++column)
        if (contestGiftBounds[column] >= draw) return column;
    return kGiftColumns - 1;
}

namespace {

constexpr int kMixScreenId = 1;
constexpr int kWinPopupId = 4;
constexpr int kFailPopupId = 5;

enum ResultTag : int { kTakeWinTag = 1, kOpenBoxTag = 6, kTakeTag = 10 };

constexpr int kGiftBoxStep = 49;
constexpr int kRewardStep = 50;

// Serves twice, as the table entry that stands for coins and as the number of coins paid, so a new
// amount needs new table entries too.
constexpr int kCoinPrize = 200000;
constexpr int kTopazPrize = 210000;
constexpr int kTopazPocket = 20;
constexpr int kLastContestTopazPocket = 50;
constexpr int kLastContest = 3;

constexpr const char* kMainMusic = "sound/tl_main_v3.mp3";
constexpr float kFailMusicVolume = 0.5f;

constexpr int kPopupDepth = 340;
constexpr float kPictureScale = 2;
constexpr engine::Color3B kPlaceColour(255, 246, 0);
constexpr float kLabelSize = 22;
constexpr float kNameSize = 24;

// Both popups, from their bottom left.
constexpr engine::Point kCloseAt(560, 470);
constexpr engine::Point kPlaceAt(300, 430);
constexpr engine::Point kRewardsAt(170, 120);
constexpr float kRewardStepX = 110;
constexpr engine::Point kGiftAt(300, 270);
constexpr engine::Point kPrizeListAt(300, 60);
constexpr engine::Point kOpenAt(300, 150);
constexpr engine::Point kPrizeNameAt(300, 370);
constexpr engine::Point kPrizeIconsAt(240, 180);
constexpr float kPrizeIconStep = 120;
constexpr engine::Point kEventBoxLineAt(300, 150);
constexpr engine::Point kTrophyAt(300, 290);
constexpr engine::Point kMessageAt(300, 200);

constexpr const char* kBackLightAnimation = "box_back_red_light";
constexpr const char* kCloudAnimation = "gift_cloud";
constexpr const char* kBoxAnimation = "contest_box_ani";
constexpr const char* kTwinkleAnimation = "twinkle_ani";
constexpr float kFlashSeconds = 0.2f;
constexpr float kCloudSeconds = 0.4f;
constexpr float kBoxSeconds = 0.5f;
// Steps 0 to 2 each start another flash; with the one openGiftBox starts, that makes four before
// the cloud step.
constexpr int kLastFlashStep = 2;
constexpr int kCloudStep = 3;
constexpr int kPrizeStep = 4;
constexpr float kSwingPause = 0.15f;
constexpr float kSwingTurn = 30;
constexpr float kSwingSeconds = 0.01f;

// Indexed by the place minus one, so the place has to lie between 1 and 5.
constexpr const char* kPlaceMessages[5] = {
    "Congratulation! We are counting on you!",
    "Sorry! Challange again next time!",
    "You need more practise!",
    "You need to practise harder to get a rank!",
    "Practise harder and get a first prize in the contest!",
};

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

Contest* reachedStage(const Game& game) {
    return contestStageRecord(game, game.contestIndex, game.contestStage);
}

// A missing list, a negative index or an empty row counts as no batches. The sign is tested before
// the cast, which would turn -1 into a huge index.
int cookCountAt(const Game& game, int64_t index) {
    if (!game.foods || index < 0) return 0;
    const Food* food = game.foods->at(static_cast<size_t>(index));
    return food ? food->cookCount : 0;
}

void registerGiftAnimations() {
    // One name stands for all four animations, as they are registered together; a later popup
    // finds it and returns.
    if (engine::AnimationCache::shared().contains(kBackLightAnimation)) return;
    registerFrameAnimation(kBackLightAnimation,
                           {"contest_gift_boxbacklight_01.png", "contest_gift_boxbacklight_02.png"},
                           0.8f);
    registerFrameAnimation(kCloudAnimation,
                           {"contest_gift_cloud_01.png", "contest_gift_cloud_02.png",
                            "contest_gift_cloud_03.png", "contest_gift_cloud_04.png"},
                           0.8f);
    registerFrameAnimation(kBoxAnimation,
                           {"contest_gift_box_01.png", "contest_gift_box_02.png",
                            "contest_gift_box_03.png", "contest_gift_box_04.png"},
                           0.8f);
    registerFrameAnimation(kTwinkleAnimation, {"twinkle_01.png", "twinkle_02.png"}, 0.2f);
}

// The place label and the stage's rewards, the Topaz only when the stage gives some.
void addPlaceAndRewards(Game& game, NodeKit& kit, engine::Node* root, int place) {
    kit.label(root, game.translate(std::to_string(place) + "등"), {kLabelSize, kPlaceColour},
              kPlaceAt);
    const Contest* stage = reachedStage(game);
    if (!stage) return;
    engine::Point at = kRewardsAt;
    const TextStyle style{kLabelSize, game.colorBrown};
    // With Topaz the row runs icon 170, amount 225, exp 335, coins 445; without it exp moves up to
    // 170 and coins to 280.
    if (stage->topaz > 0) {
        kit.sprite(root, "image/ui/contest/contest_cash.png", at);
        at.x += kRewardStepX / 2;
        kit.label(root, game.numberFormat(stage->topaz), style, at);
        at.x += kRewardStepX;
    }
    kit.label(root, game.numberFormat(stage->exp), style, at);
    at.x += kRewardStepX;
    kit.label(root, game.numberFormat(stage->coin), style, at);
}

// The ladder after a result: the stages below passed; the reached one waits unless it is
// first place, which is passed and opens the last stage.
void moveLadder(Game& game) {
    Contest* stage = reachedStage(game);
    if (!stage) return;
    // The count restarts with each result, so a stage set to waiting serves its full time.
    stage->elapsed = 0;
    for (int s = 0; s < game.contestStage; ++s)
        if (Contest* below = contestStageRecord(game, game.contestIndex, s))
            below->state = ContestState::passed;
    if (game.contestStage < kFirstPlaceStage) {
        stage->state = ContestState::waiting;
        return;
    }
    stage->state = ContestState::passed;
    if (Contest* last = contestStageRecord(game, game.contestIndex, kStagesPerContest - 1))
        last->state = ContestState::open;
}

// The result popup and the mixing screen go; the shop's music comes back.
void closeResult(Game& game, bool won) {
    show(game.alertCover, false);
    show(won ? game.contestResultView : game.failContestView, false);
    show(game.playContestGameView, false);
    game.removePopup(kMixScreenId);
    game.removePopup(won ? kWinPopupId : kFailPopupId);
    if (game.isBgm) engine::AudioEngine::shared().playMusic(kMainMusic, true);
}

// --- The prize ---

struct Prize {
    enum Kind { Coins, Topaz, Kiosk, Item } kind = Coins;
    int itemId = 0;
    std::string picture;
    std::string name;
    // Set for a Kiosk alone. grantPrize reads it there without a null test, so a Kiosk prize must
    // carry a row.
    const Vending* vending = nullptr;
};

const char* itemFolder(int category) {
    switch (category) {
        case kCategoryTable:
            return "table";
        case kCategoryChair:
            return "chair";
        case kCategoryCounter:
            return "counter";
        case kCategoryWallDeco:
            return "wall_deco";
        case kCategoryFloorDeco:
            return "floor_deco";
        default:
            return nullptr;
    }
}

// Covers the same categories as itemFolder. A category added to only one of the two would still
// end as coins, since prizeFor needs both the folder and the row.
const engine::Array<Item>* itemList(const Game& game, int category) {
    switch (category) {
        case kCategoryTable:
            return game.tableItems.get();
        case kCategoryChair:
            return game.chairItems.get();
        case kCategoryCounter:
            return game.counterItems.get();
        case kCategoryWallDeco:
            return game.wallDecoItems.get();
        case kCategoryFloorDeco:
            return game.floorDecoItems.get();
        default:
            return nullptr;
    }
}

Prize coinPrize(Game& game) {
    return {Prize::Coins, kCoinPrize, "image/ui/popup/store_coin_4.png",
            game.translate("Coin pocket")};
}

// A prize the downloaded catalogue has no row for turns into the coin pocket.
Prize prizeFor(Game& game, int prize) {
    const bool lastContest = game.contestIndex == kLastContest;
    // Tested before the id is split, so the marker is not read as a category and row. The picture
    // follows the same contest test as the amount in grantPrize: contest 3 shows pocket 4 and pays
    // 50, the others show pocket 3 and pay 20.
    if (prize == kTopazPrize)
        return {Prize::Topaz, prize,
                std::string("image/ui/popup/store_cash_") + (lastContest ? "4" : "3") + ".png",
                game.translate("Topaz pocket")};
    // An id is its category times kItemIdUnit plus the row in that category's list, so the
    // quotient picks the list and the remainder the row.
    const int category = prize / kItemIdUnit;
    const size_t index = static_cast<size_t>(prize % kItemIdUnit);
    if (category == kCategoryKiosk) {
        const Vending* row = game.vendings ? game.vendings->at(index) : nullptr;
        if (!row) return coinPrize(game);
        Prize out{Prize::Kiosk, prize,
                  game.writeablePath + "/item/vending/" + row->imageKey + "_1.png", row->name};
        out.vending = row;
        return out;
    }
    const char* folder = itemFolder(category);
    const engine::Array<Item>* list = itemList(game, category);
    const Item* row = list ? list->at(index) : nullptr;
    // The coin marker is named outright, so it pays coins whatever row its remainder would find.
    if (prize == kCoinPrize || !folder || !row) return coinPrize(game);
    const char* ending = category == kCategoryWallDeco ? "_s" : "_1";
    return {Prize::Item, prize,
            game.writeablePath + "/item/" + folder + "/" + row->imageKey + ending + ".png",
            row->name};
}

// Into the event box: a kiosk joins an entry of its own that is no event gift, any other
// item any entry of its id; otherwise a new entry.
void addToEventBox(Game& game, int itemId, bool kiosk) {
    if (!game.presentItems) return;
    for (StorageItem* entry : *game.presentItems) {
        if (entry->itemId != itemId || (kiosk && entry->source == 2)) continue;
        ++entry->count;
        return;
    }
    auto entry = engine::makeRef<StorageItem>(itemId, 1, 1);
    game.presentItems->append(entry.get());
}

// Money prizes are credited at once and return; a kiosk or an item goes on to the event box. It
// must run once for each drawn prize, since a second call would pay again.
void grantPrize(Game& game, const Prize& prize, NodeKit& kit, engine::Node* root) {
    const TextStyle style{kLabelSize, game.colorBrown};
    engine::Point icon = kPrizeIconsAt;
    // Each call draws a picture with its text 60 to the right, then moves on by 120: a kiosk's exp
    // has its icon at 240 and its text at 300, its coins 360 and 420.
    auto addIcon = [&](const char* picture, const std::string& text) {
        kit.sprite(root, picture, icon);
        kit.label(root, text, style, engine::Point(icon.x + kPrizeIconStep / 2, icon.y));
        icon.x += kPrizeIconStep;
    };
    switch (prize.kind) {
        case Prize::Coins:
            creditCoins(game.coin, kCoinPrize);
            game.setCoinAndCash();
            addIcon("image/ui/etc/item_+_coin.png", game.numberFormat(kCoinPrize));
            return;
        case Prize::Topaz: {
            const int amount =
                game.contestIndex == kLastContest ? kLastContestTopazPocket : kTopazPocket;
            creditTopaz(game.cash, amount);
            // Recorded after the credit, so the record carries the new balance.
            java_cashHistory(cashHistoryRecord(CashReason::ContestReward, amount, 0, game.cash));
            game.setCoinAndCash();
            addIcon("image/ui/quest/quest_cash_plus.png", game.numberFormat(amount));
            return;
        }
        case Prize::Kiosk:
            addIcon("image/ui/etc/item_+_lv.png", game.numberFormat(prize.vending->exp));
            addIcon("image/ui/etc/item_+_coin.png", game.numberFormat(prize.vending->coin));
            break;
        case Prize::Item:
            break;
    }
    kit.label(root, game.translate("Check the event box"), style, kEventBoxLineAt);
    addToEventBox(game, prize.itemId, prize.kind == Prize::Kiosk);
}

// The drawn prize takes the box's place, the list turns into the prize's status, the light
// swings and the twinkle goes on.
void showPrize(Game& game) {
    engine::Sprite* root = game.contestResultView;
    if (!root) return;
    ContestResultViewParts& parts = game.contestResultViewParts;
    // The enabled close button marks the prize as drawn: contestCallback refuses the win rewards
    // while it is disabled.
    if (parts.closeButton) parts.closeButton->setEnabled(true);
    const int row = std::clamp(game.contestIndex, 0, 3);
    // The tutorial gets column 0 instead of a draw, so its prize is fixed. Otherwise the modulo
    // fits the draw to the range of the bounds.
    const int column = game.tutorialStep == kGiftBoxStep
                           ? 0
                           : giftColumn(static_cast<int>(engine::Random::lrand48() % 10000));
    const Prize prize = prizeFor(game, contestGiftTable[row][column]);

    NodeKit kit(game);
    // The call comes from the box's own sequence. The prize picture takes over the field, so later
    // code finds the prize there and not the removed box.
    if (parts.giftBox) {
        parts.giftBox->stopAllActions();
        parts.giftBox->removeFromParent(true);
    }
    parts.giftBox = kit.sprite(root, prize.picture, kGiftAt, 1);
    if (parts.prizeList) parts.prizeList->removeFromParent(true);
    parts.prizeList =
        kit.sprite(root, "image/ui/contest/contest_gift_presentstatus.png", kPrizeListAt);
    // The light was hidden at the cloud step and is shown again. The turns of -30 and +30 cancel
    // out, so the swing does not drift; one round takes 0.32 seconds.
    if (engine::Sprite* light = parts.backLight) {
        light->stopAllActions();
        light->setVisible(true);
        light->setDisplayFrameByName("light_pink01.png");
        light->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::Delay::create(kSwingPause),
                                     engine::RotateBy::create(kSwingSeconds, -kSwingTurn),
                                     engine::Delay::create(kSwingPause),
                                     engine::RotateBy::create(kSwingSeconds, kSwingTurn))));
    }
    if (engine::Sprite* twinkle = parts.twinkle) {
        twinkle->stopAllActions();
        twinkle->runAction(engine::RepeatForever::create(
            engine::Sequence::create(animateOrWait(kTwinkleAnimation, kFlashSeconds))));
    }
    grantPrize(game, prize, kit, root);
    kit.label(root, prize.name, {kNameSize, game.colorWhite}, kPrizeNameAt, 2);
    // The tutorial accepts the close button only at step 50, so the step moves on after the prize
    // is granted.
    if (game.tutorialStep == kGiftBoxStep) {
        game.tutorialStep = kRewardStep;
        game.refreshTutorial();
    }
}

// The callback hangs on the back light alone; the twinkle is decoration. Without a back light the
// chain stops here and no prize is drawn.
void flash(Game& game, int nextStep) {
    ContestResultViewParts& parts = game.contestResultViewParts;
    if (parts.twinkle) parts.twinkle->runAction(animateOrWait(kTwinkleAnimation, kFlashSeconds));
    if (parts.backLight)
        parts.backLight->runAction(engine::Sequence::create(
            animateOrWait(kBackLightAnimation, kFlashSeconds),
            engine::Call::withData(&game, &Game::randomBoxAniCallback, nextStep)));
}

}  // namespace

// The food list holds the drinks first, so food1 and food2 are shifted by the number of drinks and
// food3 is not. With 10 drinks, a food1 of 3 reads row 12 and a food3 of 3 reads row 2. The sum is
// taken in 64 bits and cut to the int range at the end, so large counts cannot wrap.
int contestScore(const Game& game) {
    const Contest* first = contestStageRecord(game, game.contestIndex, 0);
    if (!first) return 0;
    const int64_t drinks = game.drinkFoodCount;
    const int64_t score = int64_t{cookCountAt(game, first->food1 - 1 + drinks)} +
                          cookCountAt(game, first->food2 - 1 + drinks) +
                          cookCountAt(game, int64_t{first->food3} - 1);
    return static_cast<int>(std::clamp<int64_t>(score, 0, INT32_MAX));
}

// Climbs from stage 0 and stops at the first stage whose score is not reached; an equal score
// passes. With needed scores of 10, 20 and 30, a score of 25 stops at stage 2. A missing record
// ends the climb as well.
int judgeContestStage(Game& game) {
    const int score = contestScore(game);
    for (int s = 0; s <= kFirstPlaceStage; ++s) {
        game.contestStage = s;
        const Contest* stage = contestStageRecord(game, game.contestIndex, s);
        if (!stage || score < stage->score) return s;
    }
    const Contest* first = contestStageRecord(game, game.contestIndex, kFirstPlaceStage);
    // When all scores are reached the loop leaves first place in the field. The stage beyond it
    // counts only once first place is no longer locked; until then first place is the highest
    // result.
    if (first && first->state != ContestState::locked) game.contestStage = kFirstPlaceStage + 1;
    return game.contestStage;
}

// The credits and the ladder come first, then the labels, the contest view, the checks and the
// sync, so those work on the finished figures. Without a stage record the popup still closes but
// nothing is paid.
void takeContestRewards(Game& game, bool won) {
    closeResult(game, won);
    if (!won) engine::AudioEngine::shared().setMusicVolume(kFailMusicVolume);
    Contest* stage = reachedStage(game);
    if (!stage) return;
    creditCoins(game.coin, stage->coin);
    creditFigure(game.exp, stage->exp);
    creditTopaz(game.cash, stage->topaz);
    if (stage->topaz > 0) {
        // The stage's id is recorded for a win only, 0 otherwise. The cash achievement is checked
        // here just for the popup without gift box, as the win path checks it further down in any
        // case.
        java_cashHistory(cashHistoryRecord(CashReason::ContestReward, stage->topaz,
                                           won ? stage->id : 0, game.cash));
        if (!won) game.achieveCheck("cash", game.cash);
    }
    const int coins = stage->coin;
    moveLadder(game);

    game.setExp();
    game.setExpBar();
    game.setCoinAndCash();
    // refreshContestView returns at once when there is no view, so the view is built first.
    if (!game.contestView) game.initContestView();
    game.refreshContestView();

    game.questCheck("contest", 0, 1);
    game.questCheck("get_coin", 0, coins);
    game.achieveCheck("coin", game.coin);
    if (won) game.achieveCheck("cash", game.cash);
    // Reported as the first place is taken, so a lost round reaches it as well.
    if (game.contestStage >= kFirstPlaceStage) game.achieveCheck("contest", game.contestIndex + 1);
    game.syncData();
}

// Leaves out the ladder, Topaz, quests, achievements and sync of takeContestRewards. The tutorial
// step moves on even without a stage record, so a missing row does not hold the player at this
// step.
void takeTutorialContestRewards(Game& game) {
    closeResult(game, true);
    if (Contest* stage = reachedStage(game)) {
        creditCoins(game.coin, stage->coin);
        creditFigure(game.exp, stage->exp);
        stage->state = ContestState::waiting;
        stage->elapsed = 0;
    }
    game.setExp();
    game.setExpBar();
    game.setCoinAndCash();
    show(game.popupCover, false);
    game.tutorialStep = kRewardStep + 1;
    game.refreshTutorial();
}

// The open button's visibility is the latch: it is hidden on the first tap, so a second tap
// returns early and only one chain runs. The close button stays disabled until showPrize, which
// keeps the rewards from being taken before the prize.
void openGiftBox(Game& game) {
    ContestResultViewParts& parts = game.contestResultViewParts;
    if (!game.contestResultView || !parts.openButton || !parts.openButton->isVisible()) return;
    playClickSound(game);
    if (parts.closeButton) parts.closeButton->setEnabled(false);
    parts.openButton->setVisible(false);
    show(parts.backLight);
    show(parts.twinkle);
    flash(game, 0);
}

// Each step is started by the action of the step before: the flashes run on the back light, then
// the cloud step hands the chain to the gift box, whose sequence ends in the prize step. Other
// values are ignored, and a null view ends the chain.
void Game::randomBoxAniCallback(engine::Node* /*node*/, int data) {
    ContestResultViewParts& parts = contestResultViewParts;
    if (!contestResultView) return;
    if (data >= 0 && data <= kLastFlashStep) {
        flash(*this, data + 1);
    } else if (data == kCloudStep) {
        show(parts.backLight, false);
        if (parts.twinkle) parts.twinkle->runAction(animateOrWait(kCloudAnimation, kCloudSeconds));
        if (parts.giftBox)
            parts.giftBox->runAction(engine::Sequence::create(
                animateOrWait(kBoxAnimation, kBoxSeconds),
                engine::Call::withData(this, &Game::randomBoxAniCallback, kPrizeStep)));
    } else if (data == kPrizeStep) {
        showPrize(*this);
    }
}

void Game::initContestResultView() {
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("image/ui/popup/light.plist");
    // Judging comes first because it writes contestStage, from which the rewards drawn below are
    // read.
    const int place = contestPlace(judgeContestStage(*this));
    NodeKit kit(*this);
    engine::Sprite* root =
        kit.popupRoot("image/ui/contest/contest_bg.png", kit.screenCentre(), kPopupDepth);
    contestResultView = root;
    ContestResultViewParts& parts = contestResultViewParts;
    const int number = std::clamp(contestIndex, 0, 3) + 1;
    parts.prizeList = kit.sprite(
        root,
        languagePicture(language, "contest_gift_presentlist_" + std::to_string(number) + ".png"),
        kPrizeListAt);
    parts.backLight =
        frameSprite(root, "contest_gift_boxbacklight_01.png", kGiftAt, 1, kPictureScale);
    parts.backLight->setVisible(false);
    parts.giftBox = frameSprite(root, "contest_gift_box_01.png", kGiftAt, 1);
    parts.twinkle = frameSprite(root, "twinkle_01.png", kGiftAt, 1, kPictureScale);
    parts.twinkle->setVisible(false);

    engine::Menu* menu = kit.frontMenu(root, 3);
    parts.closeButton = kit.button(menu,
                                   {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                                    &Game::contestCallback, kTakeWinTag},
                                   kCloseAt);
    // Enabled again by showPrize; until then the popup cannot be closed by this button.
    parts.closeButton->setEnabled(false);
    parts.openButton = kit.button(
        menu,
        {"image/ui/contest/contest_gift_boxopen.png",
         "image/ui/contest/contest_gift_boxopen_on.png", &Game::contestCallback, kOpenBoxTag},
        kOpenAt);
    addPlaceAndRewards(*this, kit, root, place);
    registerGiftAnimations();
}

// Judges in the same way as the win popup but has no gift box, so its close button works from the
// start. The place picks both the trophy picture and the message.
void Game::initFailContestView() {
    const int place = contestPlace(judgeContestStage(*this));
    NodeKit kit(*this);
    engine::Sprite* root =
        kit.popupRoot("image/ui/contest/fail_contest_bg.png", kit.screenCentre(), kPopupDepth);
    failContestView = root;
    kit.button(kit.frontMenu(root, 3),
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::contestCallback, kTakeTag},
               kCloseAt);
    kit.sprite(root, "image/ui/contest/trophy0" + std::to_string(place) + ".png", kTrophyAt);
    addPlaceAndRewards(*this, kit, root, place);
    kit.label(root, translate(kPlaceMessages[place - 1]), {kLabelSize, colorBrown}, kMessageAt);
}
