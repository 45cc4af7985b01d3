// The collection book: six sets of four pieces, two sets a page on three pages, and the
// redemption of a complete set for its reward. Built once and kept; closing only hides it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/reward_drops.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"
#include "screens/paging.h"

namespace {

using engine::Point;

// Shows the player's collected pieces and trades a full set for coins, experience or hearts.
// initCollectionView creates the nodes with placeholder content and keeps them in
// Game::collectionViewParts; refreshCollection then fills them for the page in
// Game::collectionPage, so it has to run after the build and after any change of counts or page.
// Touches arrive in collectionCallback, which closes the book, turns the page or redeems a set,
// and the last two refresh the book themselves. Set n is tied together by position alone: reward
// record n and the four collection records from 4n.
constexpr int kCloseTag = 0;
constexpr int kBackTag = 1;
constexpr int kForwardTag = 2;
// The two reward tags must stay consecutive, upper first: the build adds the half to this tag and
// the callback subtracts it again to find the set.
constexpr int kUpperRewardTag = 3;
constexpr int kLowerRewardTag = 4;

constexpr int kPiecesPerSet = 4;
constexpr int kSetsPerPage = 2;
// Pages count from 0, so the last one holds sets 4 and 5.
constexpr int kLastPage = 2;
// Subtracted from a reward's id to get the picture number: id 20000 gives 1, id 20005 gives 6.
constexpr int kSetNameBase = 19999;  // set-name pictures are numbered from 1
// The total of redemptions from which the achievement is reported.
constexpr int kCollectionAchievementFrom = 40;

constexpr const char* kBoxOn = "image/ui/popup/collection_menu_box.png";
constexpr const char* kBoxOff = "image/ui/popup/collection_menu_box_off.png";
constexpr const char* kHeartIcon = "image/ui/etc/item_+_heart.png";
constexpr const char* kExpIcon = "image/ui/etc/item_+_lv.png";
constexpr const char* kCoinIcon = "image/ui/etc/item_+_coin.png";
constexpr float kCoinRise = 10;
// Coins float up from 10 above the button and the other amount from 50, so the two start 40 apart
// when one reward gives both.
constexpr float kAmountRise = 50;

// The book, 960 x 640, from its bottom left; the upper set's half first.
constexpr float kWidth = 960;
constexpr Point kBanner{300, 590};
constexpr Point kNumberHeader{700, 590};
constexpr float kNumberRight = 880;
constexpr float kCompleteNowY = 602;
constexpr float kCompletedY = 578;
constexpr Point kClose{920, 600};
constexpr Point kBack{40, 300};
constexpr Point kForward{920, 300};
constexpr float kDotsY = 30;
// The height of each half's row of boxes. Names, counts and the reward panel are all placed
// relative to it, so moving a half means changing one number.
constexpr float kHalfY[kSetsPerPage] = {420, 180};
constexpr float kSetNameX = 130;
constexpr float kKoreanSetNameX = 100;
constexpr float kSetNameDy = 105;
constexpr float kFirstBoxX = 130;
// The four boxes of a set stand at x = 130, 265, 400 and 535, which leaves the right side to the
// reward panel at 780.
constexpr float kBoxStep = 135;
constexpr float kPieceNameDy = -70;
constexpr Point kCountOffset{42, 42};
constexpr float kCountTilt = 30;
constexpr float kPanelX = 780;
constexpr Point kRewardButtonOffset{0, -50};
constexpr Point kCoinLabelOffset{20, 45};
constexpr Point kRewardIconOffset{-50, 5};
constexpr Point kAmountLabelOffset{20, 5};

constexpr float kNumberSize = 26;
constexpr float kPieceNameSize = 20;
constexpr float kCountSize = 20;
constexpr float kRewardSize = 25;
constexpr engine::Color3B kBrown(115, 56, 4);
constexpr engine::Color3B kWhite(255, 255, 255);

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

// The record at a position, or null past the end of its list.
template <typename T>
T* rowAt(const engine::RefPtr<engine::Array<T>>& list, int index) {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge position.
    // The returned pointer is borrowed from the list.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->count()) return nullptr;
    return list->at(static_cast<size_t>(index));
}

// Set 3, slot 2 is record 3 * 4 + 2 = 14. The list's order therefore decides which set a piece
// belongs to.
Collection* pieceOf(const Game& game, int set, int slot) {
    return rowAt(game.collections, set * kPiecesPerSet + slot);
}

// How often the set could be redeemed now: the fewest of its pieces held. A set missing a
// record has none.
int redeemableCount(const Game& game, int set) {
    // -1 means that no slot has been looked at yet, so the first count is taken as it is. Counts
    // of 3, 1, 2 and 5 give 1, and a missing record counts as 0.
    int fewest = -1;
    for (int slot = 0; slot < kPiecesPerSet; ++slot) {
        const Collection* piece = pieceOf(game, set, slot);
        const int count = piece ? piece->count : 0;
        fewest = fewest < 0 ? count : std::min(fewest, count);
    }
    return std::max(fewest, 0);
}

bool isComplete(const Game& game, int set) {
    return redeemableCount(game, set) >= 1;
}

// Sets are counted by their reward records. Without that list the count is 0, and the loops over
// sets do nothing.
int setCount(const Game& game) {
    return game.collectionRewards ? static_cast<int>(game.collectionRewards->count()) : 0;
}

// Summed in 64 bits because several large counts together could overflow an int. The rows need no
// null check from rowAt's bounds, as every index is below setCount.
int64_t redemptionTotal(const Game& game) {
    int64_t total = 0;
    for (int set = 0; set < setCount(game); ++set)
        total += rowAt(game.collectionRewards, set)->count;
    return total;
}

// Brings the 64-bit sums back to what labels and hooks take: negative becomes 0, and anything
// above INT_MAX stops there.
int clampedToInt(int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, 0, INT_MAX));
}

void setPicture(engine::Sprite* sprite, const std::string& picture) {
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

// Shown only for this page: the picture leaves the cache once the sprite has it.
void setPagePicture(engine::Sprite* sprite, const std::string& picture) {
    setPicture(sprite, picture);
    NodeKit::dropFromCache(picture);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The index is the piece's place on the page, 0 to 7, not its position in the collection list; the
// caller maps one to the other.
void showPiece(Game& game, int index, const Collection* piece) {
    CollectionViewParts& parts = game.collectionViewParts;
    const int count = piece ? piece->count : 0;
    const bool owned = count >= 1;
    setPagePicture(parts.pieceBoxes[index], owned ? kBoxOn : kBoxOff);
    // Piece 7 uses coll_7.png when held and coll_7_off.png when the count is 0.
    if (piece)
        setPagePicture(parts.piecePictures[index], "image/collection/coll_" + intToStr(piece->id) +
                                                       (owned ? "" : "_off") + ".png");
    setText(parts.pieceNames[index], piece ? piece->name : "");
    if (engine::Label* label = parts.pieceCounts[index]) {
        label->setVisible(owned);
        if (owned) label->setString("X" + intToStr(count));
    }
}

void showReward(Game& game, int half, int set) {
    CollectionViewParts& parts = game.collectionViewParts;
    const CollectionReward* reward = rowAt(game.collectionRewards, set);
    if (!reward) return;
    setPagePicture(
        parts.setNames[half],
        languagePicture(game.language,
                        "collection_name_" + intToStr(reward->id - kSetNameBase) + ".png"));
    // The panel has room for one amount besides the coins: hearts when the reward has them,
    // otherwise experience. The amount label below makes the same choice, so icon and number
    // agree. These icons are shared between sets and stay in the cache, unlike the page's own
    // pictures.
    setPicture(parts.rewardIcons[half], reward->heart != 0 ? kHeartIcon : kExpIcon);
    setText(parts.coinLabels[half], game.numberFormat(reward->coin));
    setText(parts.amountLabels[half],
            game.numberFormat(reward->heart != 0 ? reward->heart : reward->exp));
    if (engine::MenuItemImage* button = parts.rewardButtons[half]) {
        const bool complete = isComplete(game, set);
        // An incomplete set's button shows pressed, and takes no touch.
        button->setSelected(!complete);
        button->setEnabled(complete);
    }
}

void turnPage(Game& game, int by) {
    // Clamping makes a step beyond either end stay where it is. The dots are updated here because
    // refreshCollection sets only the arrows; code that changes the page by another route has to
    // update the dots too.
    game.collectionPage = std::clamp(game.collectionPage + by, 0, kLastPage);
    game.refreshCollection();
    showPageDots(game.collectionViewParts.pageDots, game.collectionPage);
}

void redeem(Game& game, int set, const engine::Node& button) {
    CollectionReward* reward = rowAt(game.collectionRewards, set);
    // Completeness is checked again here, whatever state the button was in. A complete set has all
    // four records, which is what lets the next loop use pieceOf without a null check.
    if (!reward || !isComplete(game, set)) return;
    // One of each piece is spent: 3, 1, 2 and 5 become 2, 0, 1 and 4, after which the set is no
    // longer complete.
    for (int slot = 0; slot < kPiecesPerSet; ++slot) --pieceOf(game, set, slot)->count;
    // The addition is done in 64 bits, so a count already at INT_MAX stays there instead of
    // overflowing.
    reward->count = clampedToInt(static_cast<int64_t>(reward->count) + 1);
    // Refreshed only after both the pieces and the reward count have changed, so labels and button
    // show the state after the trade.
    game.refreshCollection();

    const Point at = button.positionInPixels();
    if (reward->coin > 0) {
        const int credited = creditCoins(game.coin, reward->coin);
        game.setCoinAndCash();
        floatAmount(game, game.collectionView, at + Point(0, kCoinRise), kCoinIcon,
                    game.yellowDigitTextures, reward->coin);
        // The achievement is given the new balance, so the coins must be credited first. The quest
        // is given what creditCoins returned, while the floating figure shows the reward's nominal
        // amount.
        hooks::achieveCheck(game, "coin", game.coin);
        hooks::questCheck(game, "get_coin", 0, credited);
    }
    if (reward->exp > 0) {
        creditFigure(game.exp, reward->exp);
        game.setExp();
        game.setExpBar();
        floatAmount(game, game.collectionView, at + Point(0, kAmountRise), kExpIcon,
                    game.blueDigitTextures, reward->exp);
    }
    // Hearts are credited to Game::action. The three parts of a reward are tested separately, so
    // one reward can pay out several of them.
    if (reward->heart > 0) {
        creditFigure(game.action, reward->heart);
        game.setAction();
        game.setActionBar();
        game.setActionTime();
        floatAmount(game, game.collectionView, at + Point(0, kAmountRise), kHeartIcon,
                    game.pinkDigitTextures, reward->heart);
    }
    // Each redemption is reported twice, once under the reward's own id and once under 0.
    hooks::questCheck(game, "reward", reward->id, 1);
    hooks::questCheck(game, "reward", 0, 1);
    // The report carries the running total over all sets, including this redemption. A total of 39
    // reports nothing; 40 and each later one do.
    const int total = clampedToInt(redemptionTotal(game));
    if (total >= kCollectionAchievementFrom) hooks::achieveCheck(game, "collection", total);
}

}  // namespace

void Game::initCollectionView() {
    collectionPage = 0;
    NodeKit kit(*this);
    engine::Sprite* root = buildMenuPopup(kit);
    collectionView = root;
    CollectionViewParts& parts = collectionViewParts;

    kit.sprite(root, languagePicture(language, "item_banner.png"), kBanner, 1);
    kit.sprite(root, languagePicture(language, "collection_num.png"), kNumberHeader, 1);
    const TextStyle number{kNumberSize, kWhite};
    parts.completeNowLabel = kit.label(root, "0", number, Point(kNumberRight, kCompleteNowY), 2);
    parts.completedLabel = kit.label(root, "0", number, Point(kNumberRight, kCompletedY), 2);
    // Anchored at the right edge, so longer numbers grow to the left and stay aligned under each
    // other.
    for (engine::Label* label : {parts.completeNowLabel, parts.completedLabel})
        label->setAnchorPoint(Point(1, 0.5f));

    const float setNameX = language == "ko" ? kKoreanSetNameX : kSetNameX;
    for (int half = 0; half < kSetsPerPage; ++half) {
        const float y = kHalfY[half];
        // The box picture is only a placeholder here and for the pieces below; refreshCollection
        // puts the real pictures in.
        parts.setNames[half] = kit.sprite(root, kBoxOff, Point(setNameX, y + kSetNameDy), 1);
        for (int slot = 0; slot < kPiecesPerSet; ++slot) {
            // Half 1, slot 2 is part 6. refreshCollection computes the same index, so the two must
            // change together.
            const int i = half * kPiecesPerSet + slot;
            const Point box(kFirstBoxX + kBoxStep * static_cast<float>(slot), y);
            parts.pieceBoxes[i] = kit.sprite(root, kBoxOff, box, 1);
            parts.piecePictures[i] = kit.sprite(root, kBoxOff, box, 2);
            // Piece names alone shrink by fontSizeDelta; the other texts of the book have fixed
            // sizes.
            parts.pieceNames[i] =
                kit.label(root, "", {static_cast<float>(kPieceNameSize - fontSizeDelta), kBrown},
                          box + Point(0, kPieceNameDy), 2);
            parts.pieceCounts[i] = kit.label(root, "", {kCountSize, kWhite}, box + kCountOffset, 3);
            parts.pieceCounts[i]->setRotation(kCountTilt);
            // Hidden until showPiece finds at least one piece held.
            parts.pieceCounts[i]->setVisible(false);
        }
        const Point panel(kPanelX, y);
        kit.sprite(root, "image/ui/popup/collection_reward_bg.png", panel, 1);
        const TextStyle amount{kRewardSize, kBrown};
        parts.coinLabels[half] = kit.label(root, "0", amount, panel + kCoinLabelOffset, 2);
        parts.rewardIcons[half] = kit.sprite(root, kExpIcon, panel + kRewardIconOffset, 2);
        parts.amountLabels[half] = kit.label(root, "0", amount, panel + kAmountLabelOffset, 2);
    }

    engine::Menu* menu = kit.menu(root, 3);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::collectionCallback, kCloseTag},
               kClose);
    buildPageArrows(kit, menu, parts.arrows, &Game::collectionCallback, kBackTag, kBack, kForward);
    const std::string reward = languagePicture(language, "collection_bt_reward.png");
    const std::string rewardOn = languagePicture(language, "collection_bt_reward_on.png");
    for (int half = 0; half < kSetsPerPage; ++half) {
        // Adding the half to the tag gives the lower button kLowerRewardTag. Both buttons stay the
        // same nodes on every page, so the tag tells only the half and the page supplies the rest.
        parts.rewardButtons[half] = kit.button(
            menu, {reward, rewardOn, &Game::collectionCallback, kUpperRewardTag + half, rewardOn},
            Point(kPanelX, kHalfY[half]) + kRewardButtonOffset);
    }
    buildPageDots(kit, root, parts.pageDots, kWidth / 2, kDotsY);
}

void Game::refreshCollection() {
    // Before the view is built the parts hold no nodes to fill, so an early call does nothing.
    if (!collectionView) return;
    CollectionViewParts& parts = collectionViewParts;
    const int p = std::clamp(collectionPage, 0, kLastPage);
    // The clamped page is written back because collectionCallback works out the redeemed set from
    // this field.
    collectionPage = p;

    int64_t completeNow = 0;
    // Both totals cover every set, not just the two on the page.
    for (int set = 0; set < setCount(*this); ++set) completeNow += redeemableCount(*this, set);
    setText(parts.completeNowLabel, intToStr(clampedToInt(completeNow)));
    // Redeeming moves one from the redeemable sum to the redemption sum, so this label stays the
    // same while the one above it drops by one.
    setText(parts.completedLabel, intToStr(clampedToInt(completeNow + redemptionTotal(*this))));

    for (int half = 0; half < kSetsPerPage; ++half) {
        // Page 1 shows sets 2 and 3: 2 * 1 + 0 and 2 * 1 + 1.
        const int set = kSetsPerPage * p + half;
        for (int slot = 0; slot < kPiecesPerSet; ++slot)
            showPiece(*this, half * kPiecesPerSet + slot, pieceOf(*this, set, slot));
        showReward(*this, half, set);
    }
    showPageArrows(parts.arrows[0], parts.arrows[1], p, kLastPage);
}

void Game::collectionCallback(engine::Node* sender) {
    playClickSound(*this);
    // The click sounds even for a touch that is then ignored, as happens while the book is hidden
    // or an alert covers it.
    if (!sender || !shown(collectionView) || shown(alertCover)) return;
    switch (sender->tag()) {
        case kCloseTag:
            // The cover is hidden together with the book. The page is left as it was, so closing
            // does not return to the first one.
            if (popupCover) popupCover->setVisible(false);
            collectionView->setVisible(false);
            setIsAdmobView(false);
            break;
        case kBackTag:
            turnPage(*this, -1);
            break;
        case kForwardTag:
            turnPage(*this, 1);
            break;
        case kUpperRewardTag:
        case kLowerRewardTag:
            // On page 1 the lower button gives 2 * 1 + 4 - 3 = 3, the set that refreshCollection
            // put in that half.
            redeem(*this, kSetsPerPage * collectionPage + sender->tag() - kUpperRewardTag, *sender);
            break;
        default:
            break;
    }
}
