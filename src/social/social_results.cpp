// The server's answer to a pending social action or part-time step: Java stores one word,
// the tick hands it here, and each word changes the shop, the figures and the news its own
// way. The popups of the request close first; the social buttons rest a moment longer.
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/game_status.h"
#include "app/qv_util.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "cafe/kiosk_taps.h"
#include "cafe/machines.h"
#include "cafe/reward_drops.h"
#include "data/achieve.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/news.h"
#include "data/states.h"
#include "data/vending.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"
#include "social/social_requests.h"

namespace {

// Wait between handling an answer and clearing the pending flag.
constexpr float kReleaseSeconds = 0.01f;
constexpr const char* kDefendedDish = "image/ui/etc/defense.png";
constexpr const char* kHeartMinus = "image/ui/etc/item_-_heart.png";
constexpr const char* kCollectSound = "sound/itemdrop.wav";
constexpr float kHeartLift = 30;

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void hideRequestPopups(Game& game) {
    closeSocialPopup(game);
    for (engine::Node* popup :
         {game.partTimeRewardView, game.partTimeApplyView, game.partTimeCompleteView})
        show(popup, false);
}

void refreshFigures(Game& game) {
    game.setCoinAndCash();
    game.setLevel();
    game.setExp();
    game.setExpBar();
}

// The pay of a round goes to the player at once: the coins (within the save's limit) and
// the exp; returns the coins credited.
int creditPay(Game& game, int coin, int exp) {
    // The credited amount can be less than the pay when the purse is near its limit, so callers
    // report this value and not the row's coin.
    const int credited = creditCoins(game.coin, coin);
    creditFigure(game.exp, exp);
    refreshFigures(game);
    return credited;
}

void reportCoins(Game& game, int credited) {
    // The quest gets the gain of this one payment, the achievement the total now held.
    hooks::questCheck(game, "get_coin", 0, credited);
    hooks::achieveCheck(game, "coin", game.coin);
}

// A picture in the kiosk's part-timer frame, fetched under the given id.
void framePicture(Box& kiosk, const std::string& url, const std::string& id) {
    // Without a url the old picture stays, but the frame is shown all the same. With one, the
    // earlier children go first so that a former picture does not stay under the new one.
    if (!url.empty() && kiosk.partTimerPicture) {
        kiosk.partTimerPicture->removeAllChildren(true);
        GameStatus::sharedObject()->util->qvmProfileImage(kiosk.partTimerPicture, url, id);
    }
    show(kiosk.partTimerFrame, true);
}

// --- The visitor's application ---

void markApplied(Game& game, Box& kiosk) {
    // Shared by a successful application and one that came too late: both close the kiosk to
    // further applying.
    kiosk.state = kKioskApplied;
    framePicture(kiosk, game.memberProfileImg, game.memberId);
    show(kiosk.applySprite, false);
}

void applied(Game& game) {
    if (Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk)) markApplied(game, *kiosk);
    // The counters fall even when the kiosk is no longer there, since the server has already
    // accepted the application.
    --game.friendApplyLeft;
    --game.applyLeft;
    game.setSocialActionLimitFromFriend();
    showSocialCounter(game, kApplyCounter, game.friendApplyLeft);
    // The last application with this friend clears the signs of every kiosk, not just the selected
    // one: a count of 1 falls to 0 here, and no kiosk in the shop invites another try.
    if (game.friendApplyLeft < 1 && game.boxes) {
        for (Box* box : *game.boxes) {
            if (box->kind != kBoxKiosk) continue;
            show(box->applySprite, false);
            show(box->infoSprite, false);
            show(box->readySprite, false);
        }
    }
    hooks::questCheck(game, "apply", 2, 1);
    game.raiseAchieveCounter(kAchieveApplications);
}

void applyTaken(Game& game) {
    // The kiosk is marked as taken, but no limit is lowered because this application did not
    // succeed.
    if (Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk)) markApplied(game, *kiosk);
    game.openAlert(game.translate("Part-time job applied"),
                   game.translate("Other friend has just request a part time job"),
                   Game::kAlertPlain);
}

// --- The owner's side of a job ---

// The round a kiosk has just finished is the owner's before the friend's round begins.
void collectFinishedRound(Game& game, Box& kiosk, const Vending& vending) {
    // The pay is credited before saveData so that the saved game already holds it.
    const int credited = creditPay(game, vending.coin, vending.exp);
    dropKioskRewards(game, kiosk, vending);
    hooks::saveData(game);
    // The pickup is reported twice, once under 0 and once under the row's own id.
    hooks::questCheck(game, "pickup", 0, 1);
    hooks::questCheck(game, "pickup", vending.id, 1);
    reportCoins(game, credited);
    playSound(game, kCollectSound);
}

// A part-timer works through a round in 70 % of the kiosk's own time, truncated.
int partTimeRound(int duration) {
    // The product is taken in 64 bits because duration * 7 would overflow an int above 306783378.
    // A duration of 45 gives 315 / 10, so 31.
    return static_cast<int>(static_cast<int64_t>(duration) * 7 / 10);
}

void accepted(Game& game) {
    News* news = firstNews(game);
    // Without an entry or its catalogue row nothing changes and the entry stays in the list.
    if (!news) return;
    const Vending* vending = vendingOfNews(game, *news);
    if (!vending) return;
    if (Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk)) {
        // A finished round must be paid before the lines below overwrite the state and the times,
        // or the owner would lose it.
        if (kiosk->state == kKioskDone) collectFinishedRound(game, *kiosk, *vending);
        kiosk->elapsed = 0;
        kiosk->duration = partTimeRound(vending->duration);
        // The worker's id, name and picture are taken from the news entry, which therefore has to
        // stay in the list until the end of this function.
        kiosk->partTimerId = news->friendId;
        kiosk->partTimerName = news->name;
        kiosk->partTimerImageUrl = news->imageUrl;
        kiosk->state = kKioskPartTimeRunning;
        show(kiosk->infoSprite, false);
        show(kiosk->readySprite, false);
        framePicture(*kiosk, news->imageUrl, intToStr(news->friendId));
        hooks::questCheck(game, "apply", 1, 1);
    }
    // The entry goes even when the kiosk is no longer shown, so the answered request does not come
    // up again.
    dropFirstNews(game);
}

void collectedJob(Game& game) {
    Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk);
    if (!kiosk) return;
    const Vending* vending = vendingOfKiosk(game, *kiosk);
    if (!vending) return;
    // The owner receives the row's full coin and exp here; the part-timer's own pay is handled by
    // jobConfirmed.
    const int credited = creditPay(game, vending->coin, vending->exp);
    kiosk->elapsed = 0;
    kiosk->state = kKioskRunning;
    show(kiosk->infoSprite, false);
    show(kiosk->readySprite, false);
    // Collecting a friend's round costs the owner one action, which the heart floating up below
    // shows.
    --game.action;
    game.setAction();
    game.setActionBar();
    // The piece's odds follow the friend's round, which ends here.
    dropKioskRewards(game, *kiosk, *vending);
    // The next round is the kiosk's own again, so the shortened time set by accepted gives way to
    // the full one.
    kiosk->duration = vending->duration;
    if (kiosk->sprite) {
        // The amount starts 30 pixels above the kiosk sprite's position; the digit list {1}
        // matches the single action spent.
        engine::Point at = kiosk->sprite->positionInPixels();
        at.y += kHeartLift;
        floatAmount(game, at, kHeartMinus, game.pinkDigitTextures, {1});
    }
    show(kiosk->partTimerFrame, false);
    show(kiosk->applyDoneSprite, false);
    hooks::saveData(game);
    hooks::questCheck(game, "pickup", 0, 1);
    reportCoins(game, credited);
}

// --- The part-timer's pay ---

void jobConfirmed(Game& game) {
    News* news = firstNews(game);
    if (!news) return;
    const Vending* vending = vendingOfNews(game, *news);
    if (!vending) return;
    // The part-timer is paid by the partTime figures of the row, not by the coin and exp the owner
    // gets.
    const int credited = creditPay(game, vending->partTimeCoin, vending->partTimeExp);
    // The entry is removed by hand instead of through dropFirstNews so that the save comes after
    // the removal and before the next entry is shown. The list cannot be null here, as firstNews
    // found an entry in it.
    game.newsList->removeAt(0);
    hooks::saveData(game);
    game.socialNews();
    reportCoins(game, credited);
}

// --- Thefts and restores in a friend's shop ---

// The machine the answer is about, or after a rebuild none: then the popups still answer
// but change no object. False when the machine's dish names no catalogue row.
bool prepareMachine(Game& game) {
    Box* machine = liveSelectedBox(game, SelectedKind::machine);
    if (!machine) {
        // Clearing the stale selection lets eatDefended read selectedBox again and find null
        // instead of a box that left the shop.
        game.selectedBox = nullptr;
        return true;
    }
    return machineFood(game, *machine) != nullptr;
}

void eaten(Game& game) {
    if (!prepareMachine(game)) return;
    game.refreshSocialPopupView(kEatDone);
    // The attempt counts even when the machine has gone.
    countEat(game);
}

void eatDefended(Game& game) {
    if (!prepareMachine(game)) return;
    // A defended attempt uses up an eat just as a successful one does.
    countEat(game);
    game.refreshSocialPopupView(kEatDefended);
    Box* machine = game.selectedBox.get();
    // prepareMachine also succeeds with no machine, so the popup and the count are done but there
    // is nothing to redraw.
    if (!machine) return;
    machine->state = kMachineDefended;
    if (engine::Sprite* dish = machine->readySprite) {
        // Running actions are stopped first so that the dish's animation does not carry on with
        // the defence picture.
        dish->stopAllActions();
        dish->setTexture(engine::TextureCache::shared().addImage(kDefendedDish));
    }
}

void restored(Game& game) {
    if (!prepareMachine(game)) return;
    // Only the restore limit of this friend falls; there is no overall one as there is for eating.
    countRestore(game);
    game.refreshSocialPopupView(kRestoreDone);
}

// --- Gifts ---

void giftTaken(Game& game) {
    News* news = firstNews(game);
    if (!news) return;
    // The item id is read for the credit before the entry leaves the list.
    creditTopaz(game.cash, news->itemId);
    game.setCoinAndCash();
    game.newsList->removeAt(0);
    // The sync runs once the Topaz is credited and the entry removed, before the next news is
    // shown.
    hooks::syncData(game);
    game.socialNews();
}

void giftUnreadable(Game& game) {
    game.openAlert(game.translate("Gift"), "Data error", Game::kAlertPlain);
    // openAlert runs first, so the cover ends up hidden whatever state the alert left it in.
    show(game.alertCover, false);
    // The gift is dropped without credit, which lets the entries behind it be shown.
    if (firstNews(game)) dropFirstNews(game);
}

// The handler is a plain function pointer, so a lambda in the table must not capture anything.
struct TokenAction {
    std::string_view token;
    void (*apply)(Game&);
};

// Each token appears once; the search stops at the first match.
constexpr TokenAction kTokens[] = {
    {"apply_success", applied},
    {"apply_fail", applyTaken},
    {"accept_success", accepted},
    {"refuse_success",
     [](Game& game) {
         if (firstNews(game)) dropFirstNews(game);
     }},
    {"reward_success", collectedJob},
    {"reward_check_success", jobConfirmed},
    {"steal_success", eaten},
    {"steal_login", [](Game& game) { game.refreshSocialPopupView(kEatOwnerHere); }},
    {"steal_defense", eatDefended},
    {"restore_success", restored},
    {"restore_login", [](Game& game) { game.refreshSocialPopupView(kRestoreOwnerHere); }},
    {"present_fail",
     [](Game& game) {
         game.openAlert(game.translate("Gift sending fail"),
                        game.translate("You have failed to send a gift. Please try again later."),
                        Game::kAlertPlain);
     }},
    {"present_check_success", giftTaken},
    {"present_check_fail", giftUnreadable},
};

}  // namespace

void Game::socialActionCheck() {
    const std::string token = getSocialActionResult();
    if (token.empty()) return;
    // The stored word is cleared before it is handled, so the next tick does not act on the same
    // answer again.
    setSocialActionResult("");
    // An answer that comes with nothing pending is discarded, though it still turns the busy
    // indicator off below.
    if (isSocialActionPending) {
        hideRequestPopups(*this);
        // A word that is not in the table changes nothing in the shop, but the popups are already
        // closed and the pending flag is still released, so the player is not left waiting.
        for (const TokenAction& action : kTokens) {
            if (action.token != token) continue;
            action.apply(*this);
            break;
        }
        // The flag is cleared through a delayed call rather than here, so it still stands while
        // the handler above runs.
        handOver(*this, &Game::doNextSocialResult, kReleaseSeconds);
    }
    java_playActivity(0);
}

void Game::doNextSocialResult() {
    isSocialActionPending = false;
}
