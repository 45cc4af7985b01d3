// A tap on a kiosk: its popup while a round runs, the finished round collected for a heart
// with its drops, and the part-time job's popups for the owner and for a visiting friend.
#include "cafe/kiosk_taps.h"

#include <algorithm>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "cafe/reward_drops.h"
#include "cafe/time_texts.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr int kCollectButtonTag = 9;
constexpr const char* kCollectSound = "sound/itemdrop.wav";

constexpr const char* kExpDropPicture = "image/ui/cafe/light_lv.png";
constexpr const char* kCoinDropPicture = "image/ui/cafe/light_coin.png";
constexpr const char* kHeartMinus = "image/ui/etc/heart_minus.png";

// A round of an hour or more gives a collection piece one time in four, a shorter one in
// eight; the piece is drawn among the 24.
constexpr int kLongRoundSeconds = 3600;
constexpr int kLongRoundOdds = 4;
constexpr int kShortRoundOdds = 8;
// Added to kFirstPieceId, a draw of 0 to 23 names one of 24 consecutive piece ids.
constexpr int kPieceCount = 24;
constexpr float kPieceLift = 30;
constexpr float kHeartLift = 30;

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The kiosk's catalogue row; null for an index outside the list, and the tap does nothing.
// --- The owner's round ---

void showKioskPopup(Game& game, const Box& kiosk) {
    // Held at 0 so that a round past its length never shows a negative time or is priced on one:
    // 120 s into a 300 s round leaves 180, and 310 s into it leaves 0.
    const int remaining = std::max(kiosk.duration - kiosk.elapsed, 0);
    VendingInfoViewParts& parts = game.vendingInfoParts;
    setText(parts.vendingTimeLabel, durationText(game, remaining));
    setText(parts.priceLabel, game.numberFormat(instantPrice(remaining)));
    setText(parts.nameLabel, kiosk.name);
    if (parts.picture) {
        const std::string picture =
            game.writeablePath + "/item/vending/" + kiosk.imageKey + "_1.png";
        parts.picture->setTexture(engine::TextureCache::shared().addImage(picture));
        NodeKit::dropFromCache(picture);
    }
    show(game.popupCover);
    show(game.vendingInfoView);
    playClickSound(game);
}

// Each drop carries its kind and amount in its tag, the kind's base plus the figure, so a kiosk
// paying 12 exp throws one tagged kExpDropTag + 12. A kiosk without a sprite throws nothing, which
// costs the owner no pay, since the caller credits that.
void dropExpAndCoins(Game& game, const Box& kiosk, const Vending& vending) {
    if (!kiosk.sprite) return;
    const engine::Point at = kiosk.sprite->positionInPixels();
    const float scale = game.layoutScale;
    // The jumps follow the layout's scale; where the drops start does not.
    throwRewardDrop(game, kExpDropPicture, at + engine::Point(-25, 50), kExpDropTag + vending.exp,
                    engine::Point(-50, -20), scale);
    throwRewardDrop(game, kCoinDropPicture, at + engine::Point(25, 50), kCoinDropTag + vending.coin,
                    engine::Point(50, -20), scale);
}

// The first random number decides whether a piece falls, the second which one. A round of 3600 s
// is drawn at one in four, one of 3599 s still at one in eight.
void maybeDropPiece(Game& game, const Box& kiosk) {
    const int odds = kiosk.duration >= kLongRoundSeconds ? kLongRoundOdds : kShortRoundOdds;
    if (engine::Random::lrand48() % odds != 0) return;
    const int piece = kFirstPieceId + static_cast<int>(engine::Random::lrand48() % kPieceCount);
    if (kiosk.sprite) {
        const std::string picture = "image/collection/coll_small_" + std::to_string(piece) + ".png";
        throwRewardDrop(game, picture.c_str(),
                        kiosk.sprite->positionInPixels() + engine::Point(0, kPieceLift),
                        kPieceDropTag + piece, engine::Point(20, -30));
    }
    // Outside the sprite test, so the quests hear of the piece even when there is no sprite to
    // throw it from.
    hooks::questCheck(game, "get", piece, 1);
}

// The round's coins and exp are the owner's at once; the drops only show them on their way
// to the HUD.
void collectRound(Game& game, Box& kiosk) {
    // Looked up before the heart check, so a kiosk without a catalogue row neither spends a heart
    // nor brings up the offer of hearts.
    const Vending* vending = vendingOfKiosk(game, kiosk);
    if (!vending) return;
    // Collecting costs one heart. Without one the kiosk is left untouched in its done state, so
    // the same round can still be collected by a later tap.
    if (game.action < 1) {
        offerHearts(game);
        playClickSound(game);
        return;
    }
    // The returned figure, not the catalogue's pay, is what the get_coin quest is told below.
    const int credited = creditCoins(game.coin, vending->coin);
    creditFigure(game.exp, vending->exp);
    // The next round starts here, in the same step as the pay: a second tap now finds a running
    // kiosk and opens its popup instead of paying again.
    kiosk.state = kKioskRunning;
    kiosk.elapsed = 0;
    show(kiosk.infoSprite, false);
    show(kiosk.readySprite, false);
    --game.action;
    game.setAction();
    game.setActionBar();

    // Comes before the save and the pickup checks, so a piece's "get" check is the first hook call
    // of a collected round.
    dropKioskRewards(game, kiosk, *vending);
    if (kiosk.sprite) {
        engine::Point at = kiosk.sprite->positionInPixels();
        at.y += kHeartLift;
        floatAmount(game, at, kHeartMinus, game.pinkDigitTextures, {1});
    }
    // Saved only once the pay, the heart and the kiosk's new round are all in place; an earlier
    // save could hold the coins together with a round still waiting to be collected.
    hooks::saveData(game);
    // The pickup is checked twice, under id 0 and under the kiosk's own catalogue id.
    hooks::questCheck(game, "pickup", 0, 1);
    hooks::questCheck(game, "pickup", vending->id, 1);
    hooks::questCheck(game, "get_coin", 0, credited);
    // The achievement gets the whole balance after the pay, where the quest above gets only this
    // round's coins.
    hooks::achieveCheck(game, "coin", game.coin);
    playSound(game, kCollectSound);
}

// --- Part-time jobs ---

// The visitor may apply here: applications left with this owner and today, and the owner a
// friend who is not the built-in one.
void offerPartTime(Game& game, const Box& kiosk) {
    if (game.friendApplyLeft <= 0 || game.applyLeft <= 0 || game.isFriend == 0 ||
        game.friendId == -1 || !game.partTimeRewardView)
        return;
    const Vending* vending = vendingOfKiosk(game, kiosk);
    if (!vending) return;
    PartTimeRewardViewParts& parts = game.partTimeRewardViewParts;
    // The visitor is shown the row's part-time pay, not the coin and exp that showJobDone shows
    // the owner.
    setText(parts.coinLabel, game.numberFormat(vending->partTimeCoin));
    setText(parts.expLabel, game.numberFormat(vending->partTimeExp));
    show(game.alertCover);
    show(game.partTimeRewardView);
    playClickSound(game);
}

// The worker's name as the friend list has it now, the built-in friend left out; a worker
// not on the list keeps the saved name.
void lookUpWorker(const Game& game, Box& kiosk) {
    if (!game.friends) return;
    // Starts at 1 because row 0 is the built-in friend.
    for (size_t i = 1; i < game.friends->count(); ++i) {
        const Friend* friendRow = game.friends->at(i);
        if (friendRow->id != kiosk.partTimerId) continue;
        // Written into the kiosk rather than returned, so a popup has to call this before it reads
        // partTimerName.
        kiosk.partTimerName = friendRow->name;
        return;
    }
}

// The instant finish is the owner's alone.
void showWorkPopup(Game& game, Box& kiosk) {
    // Leaves before anything is shown, so the cover never comes up without its popup.
    if (!game.partTimeWorkView) return;
    PartTimeWorkViewParts& parts = game.partTimeWorkViewParts;
    setText(parts.durationLabel, roundLengthText(kiosk.duration));
    setText(parts.instantPriceLabel,
            game.numberFormat(instantPrice(kiosk.duration - kiosk.elapsed)));
    // Set on every opening, both ways, because one popup serves the player's own shop and a
    // friend's: what a visit hid must come back at home.
    show(parts.instantPriceLabel, !game.isFriendCafe);
    show(parts.instantButton, !game.isFriendCafe);
    showWorkedShare(game, kiosk);
    lookUpWorker(game, kiosk);
    setText(parts.messageLabel,
            kiosk.partTimerName + game.translate("is currently doing a part-time job"));
    if (parts.workerPicture && kiosk.partTimerPicture)
        parts.workerPicture->setTexture(kiosk.partTimerPicture->texture());
    show(game.alertCover);
    show(game.partTimeWorkView);
    playClickSound(game);
}

// Only fills and shows the popup. No pay is credited and the kiosk stays in its part-time done
// state, so until something else changes that, another tap opens the popup again.
void showJobDone(Game& game, Box& kiosk) {
    if (!game.partTimeCompleteView) return;
    const Vending* vending = vendingOfKiosk(game, kiosk);
    if (!vending) return;
    lookUpWorker(game, kiosk);
    PartTimeCompleteViewParts& parts = game.partTimeCompleteViewParts;
    setText(parts.nameLabel, kiosk.partTimerName);
    setText(parts.messageLabel, game.translate("has been completed a part-time job"));
    setText(parts.coinLabel, game.numberFormat(vending->coin));
    setText(parts.expLabel, game.numberFormat(vending->exp));
    if (parts.collectButton) parts.collectButton->setTag(kCollectButtonTag);
    show(game.alertCover);
    show(game.partTimeCompleteView);
    playClickSound(game);
}

// States without a case, such as kKioskApplied, ignore the owner's tap without even a click sound.
void tapOwnKiosk(Game& game, Box& kiosk) {
    switch (kiosk.state) {
        case kKioskRunning:
            showKioskPopup(game, kiosk);
            break;
        case kKioskDone:
            collectRound(game, kiosk);
            break;
        case kKioskPartTimeRunning:
            showWorkPopup(game, kiosk);
            break;
        case kKioskPartTimeDone:
            showJobDone(game, kiosk);
            break;
        default:
            break;
    }
}

// A visitor never collects: a finished round is treated like a running one and leads to the job
// offer. A finished part-time job has no case here, so tapping it does nothing.
void tapFriendKiosk(Game& game, Box& kiosk) {
    switch (kiosk.state) {
        case kKioskRunning:
        case kKioskDone:
            offerPartTime(game, kiosk);
            break;
        case kKioskApplied:
            game.openAlert(game.translate("Part-time job applied"),
                           game.translate("The kiosk is currently occupied"), Game::kAlertPlain);
            playClickSound(game);
            break;
        case kKioskPartTimeRunning:
            showWorkPopup(game, kiosk);
            break;
        default:
            break;
    }
}

}  // namespace

void tapKiosk(Game& game, Box& kiosk) {
    if (game.isFriendCafe) {
        tapFriendKiosk(game, kiosk);
    } else {
        tapOwnKiosk(game, kiosk);
    }
}

// Credits nothing and leaves the kiosk as it is; the piece is drawn anew on each call, so call it
// once for each collected round.
void dropKioskRewards(Game& game, const Box& kiosk, const Vending& vending) {
    dropExpAndCoins(game, kiosk, vending);
    maybeDropPiece(game, kiosk);
}

void showWorkedShare(Game& game, const Box& kiosk) {
    const PartTimeWorkViewParts& parts = game.partTimeWorkViewParts;
    setText(parts.workedTimeLabel, workedTimeText(kiosk.elapsed));
    float share = 0;
    // Guards the division; without a length the share stays 0.
    if (kiosk.duration > 0)
        share = std::clamp(
            static_cast<float>(kiosk.elapsed) / static_cast<float>(kiosk.duration) * 100.0f, 0.0f,
            100.0f);
    // Cut down, not rounded, and the bar takes the same whole number so that it agrees with the
    // text: 199 s of 200 is 99.5 and shows as 99 %.
    const int percent = static_cast<int>(share);
    setText(parts.percentLabel, std::to_string(percent) + " %");
    if (parts.progressBar) parts.progressBar->setPercentage(static_cast<float>(percent));
}

const Vending* vendingOfKiosk(const Game& game, const Box& kiosk) {
    // A negative index has to be turned away before the cast below, which would turn it into a
    // huge unsigned one.
    if (!game.vendings || kiosk.itemIndex < 0) return nullptr;
    return game.vendings->at(static_cast<size_t>(kiosk.itemIndex));
}
