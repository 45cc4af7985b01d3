// The per-second timers of the live shop: hearts, every placed object by its kind and state,
// and the contests' waits. A popup open on a timer's object is kept current, and closed
// when the object's job ends.
#include <algorithm>
#include <string>

#include "app/game.h"
#include "app/ui_rules.h"
#include "cafe/guests.h"
#include "cafe/kiosk_taps.h"
#include "cafe/machines.h"
#include "cafe/tick_steps.h"
#include "cafe/time_texts.h"
#include "contest/contest_state.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/animation/animate.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kHeartSeconds = 180;

// A dirty table is cleared, and a waiting guest gives up, once more seconds than this passed.
constexpr int kTableSeconds = 4;
constexpr int kFoodPointsLostByWaiting = 2;

constexpr float kAnimationSeconds = 1.0f;
constexpr const char* kIdleAnimation = "cooking_zzz";
constexpr const char* kSteamAnimation = "cooking_steam";
constexpr const char* kBalloonPicture = "image/ui/etc/info.png";

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

// Whether the popup is open on this object.
bool showsBox(const Game& game, const engine::Node* popup, const Box& box) {
    return isShown(popup) && game.selectedBox == &box;
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// A one-second animation started anew each second gives the pace; the one before has just
// ended.
void replay(engine::Sprite* sprite, const char* name) {
    if (!sprite) return;
    engine::Animation* animation = engine::AnimationCache::shared().animationByName(name);
    if (!animation) return;
    sprite->stopAllActions();
    sprite->runAction(engine::Animate::create(animation, kAnimationSeconds, false));
}

void setPicture(engine::Sprite* sprite, const std::string& path) {
    if (sprite) sprite->setTexture(engine::TextureCache::shared().addImage(path));
}

// --- Cooking machines ---

void cookOneSecond(Game& game, Box& machine) {
    // Cooking stands still while the tutorial runs.
    if (game.tutorialStep == 0) ++machine.elapsed;
    const int cookTime = shortenedCookTime(game, machine);
    if (machine.elapsed < cookTime) {
        if (showsBox(game, game.cookInfoView, machine))
            setText(game.cookInfoParts.cookTimeLabel,
                    durationText(game, cookTime - machine.elapsed));
        replay(machine.steamSprite, kSteamAnimation);
        return;
    }
    showDishDone(game, machine);
    show(machine.steamSprite, false);
    playFinishSound(game);
    if (showsBox(game, game.cookInfoView, machine)) {
        show(game.cookInfoView, false);
        show(game.popupCover, false);
    }
}

void ageDish(Game& game, Box& machine) {
    // A dish a friend restored does not age while the player is in a friend's shop.
    if (game.tutorialStep == 0 && (machine.state == kMachineDone || !game.isFriendCafe))
        ++machine.elapsed;
    const Food* food = machineFood(game, machine);
    if (!food || machine.elapsed < keepingTime(game, *food)) return;
    machine.state = kMachineSpoiled;
    machine.elapsed = 0;
    show(machine.infoSprite);
    show(machine.readySprite);
    show(machine.badSprite);
    show(machine.idleSprite, false);
    // A restored dish showed the restore balloon until now.
    setPicture(machine.infoSprite, kBalloonPicture);
}

void runMachine(Game& game, Box& machine) {
    switch (machine.state) {
        case kMachineIdle:
            replay(machine.idleSprite, kIdleAnimation);
            break;
        case kMachineCooking:
            cookOneSecond(game, machine);
            break;
        case kMachineDone:
        case kMachineRestored:
            ageDish(game, machine);
            break;
        default:
            break;
    }
}

// --- Kiosks ---

// The visitor may apply for a part-time job at this kiosk.
bool mayApplyHere(const Game& game) {
    return game.isFriendCafe && game.friendApplyLeft > 0 && game.applyLeft > 0 &&
           game.isFriend == 1;
}

void refreshKioskPopup(Game& game, const Box& kiosk) {
    if (showsBox(game, game.vendingInfoView, kiosk)) {
        setText(game.vendingInfoParts.vendingTimeLabel,
                durationText(game, kiosk.duration - kiosk.elapsed));
        return;
    }
    if (showsBox(game, game.partTimeWorkView, kiosk)) showWorkedShare(game, kiosk);
}

void kioskRound(Game& game, Box& kiosk) {
    // Kiosks do not stop for the tutorial.
    ++kiosk.elapsed;
    if (kiosk.state == kKioskPartTimeRunning && kiosk.partTimerId < 1) {
        // The part-timer has gone: the kiosk starts an ordinary round.
        kiosk.state = kKioskRunning;
        kiosk.elapsed = 0;
        show(kiosk.partTimerFrame, false);
        if (mayApplyHere(game)) show(kiosk.applySprite);
    }
    if (kiosk.elapsed < kiosk.duration) {
        refreshKioskPopup(game, kiosk);
        return;
    }
    kiosk.elapsed = 0;
    if (kiosk.state == kKioskRunning) {
        kiosk.state = kKioskDone;
        if (!game.isFriendCafe) {
            show(kiosk.infoSprite);
            show(kiosk.readySprite);
        }
        if (showsBox(game, game.vendingInfoView, kiosk)) {
            show(game.vendingInfoView, false);
            show(game.popupCover, false);
        }
    } else {
        kiosk.state = kKioskPartTimeDone;
        show(kiosk.partTimerFrame);
        show(kiosk.applyDoneSprite);
        if (showsBox(game, game.partTimeWorkView, kiosk)) {
            show(game.partTimeWorkView, false);
            show(game.alertCover, false);
        }
    }
    if (!game.isFriendCafe) playFinishSound(game);
}

void runKiosk(Game& game, Box& kiosk) {
    switch (kiosk.state) {
        case kKioskRunning:
        case kKioskPartTimeRunning:
            kioskRound(game, kiosk);
            break;
        case kKioskDone:
            if (!game.isFriendCafe) {
                show(kiosk.infoSprite);
                show(kiosk.readySprite);
            }
            break;
        case kKioskPartTimeDone:
            show(kiosk.partTimerFrame);
            show(kiosk.applyDoneSprite);
            if (kiosk.partTimerId < 1) {
                kiosk.state = kKioskRunning;
                show(kiosk.partTimerFrame, false);
                show(kiosk.applyDoneSprite, false);
                if (mayApplyHere(game)) show(kiosk.applySprite);
            }
            break;
        default:
            break;
    }
}

// --- Tables ---

// The guest waited too long for food and walks from its chair to the door.
void sendGuestAway(Game& game, Avatar& guest) {
    game.foodPoint -= kFoodPointsLostByWaiting;
    game.setStar();
    showSadFace(guest);
    walkFromSeatToDoor(game, guest);
}

void runTable(Game& game, Box& table) {
    // One change of state a second at most: a dirty table is tested first.
    if (table.state == kTableDirty) {
        if (++table.elapsed <= kTableSeconds) return;
        table.elapsed = 0;
        table.state = kTableFree;
        if (table.partner) table.partner->state = kChairFree;
        show(table.foodSprite, false);
    } else if (table.state == kTableWaiting) {
        if (++table.elapsed <= kTableSeconds) return;
        table.elapsed = 0;
        table.state = kTableFree;
        if (table.partner) table.partner->state = kChairFree;
        // The list holds the guest; the walk out starts on the guest's own body.
        engine::RefPtr<Avatar> guest = guestAtTable(game, &table);
        if (guest) sendGuestAway(game, *guest);
    }
}

}  // namespace

void runHeartTimer(Game& game) {
    if (game.action >= game.actionLimit) return;
    game.actionTime = std::max(game.actionTime, 1) - 1;
    if (game.actionTime < 1) {
        game.actionTime = kHeartSeconds;
        ++game.action;
        game.setAction();
        game.setActionBar();
    }
    game.setActionTime();
}

void runObjectTimers(Game& game) {
    if (!game.boxes) return;
    // By position, and each record held for its turn, so nothing a step sets off can pull an
    // object out from under the pass.
    for (size_t i = 0; i < game.boxes->count(); ++i) {
        engine::RefPtr<Box> box = game.boxes->at(i);
        switch (box->kind) {
            case kBoxCoffeeMachine:
            case kBoxOven:
                runMachine(game, *box);
                break;
            case kBoxKiosk:
                runKiosk(game, *box);
                break;
            case kBoxTable:
                runTable(game, *box);
                break;
            default:
                break;
        }
    }
}

void runContestStandby(Game& game) {
    if (!game.contests) return;
    for (int c = 0; c < kContestCount; ++c) {
        Contest* stage = contestStageRecord(game, c, currentContestStage(game, c));
        if (!stage || stage->state != ContestState::waiting || stage->elapsed > stage->standbyTime)
            continue;
        if (++stage->elapsed >= stage->standbyTime) {
            stage->elapsed = 0;
            stage->state = ContestState::open;
        }
        if (!isShown(game.contestView)) continue;
        if (stage->state == ContestState::open)
            game.refreshContestView();
        else
            setText(game.contestViewParts.standbyLabels[c],
                    standbyText(game, stage->standbyTime - stage->elapsed));
    }
}
