// The confirm popup's buttons. Cancel only closes; OK settles the question its opener put on
// it by the code on the OK item: a resale, a store product, a storage slot, a screen to go
// to, or the edited machine put away without its food.
#include <optional>
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "contest/contest_state.h"
#include "data/achieve.h"
#include "data/contest.h"
#include "edit/edit_panel.h"
#include "edit/item_shop.h"
#include "edit/premium_store.h"
#include "edit/storage.h"
#include "edit/trade_rows.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

constexpr int kConfirmCounterShop = 2;
constexpr int kConfirmInstantContest = 203;

constexpr int kCounterShopTab = 2;
constexpr int kContestPopupId = 13;
constexpr int kContestEntryPopupId = 14;
// From this many resales on, each one is reported to the achievements.
constexpr int kSellbacksReported = 100;

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

// Short of the price, the Topaz store is offered instead and nothing changes.
bool affords(Game& game, int price) {
    if (game.cash >= price) return true;
    offerTopaz(game);
    return false;
}

void creditResale(Game& game, int value) {
    creditCoins(game.coin, value);
    game.setCoinAndCash();
}

void countResale(Game& game, int value) {
    const int sold = game.raiseAchieveCounter(kAchieveSellbacks);
    if (sold >= kSellbacksReported) hooks::achieveCheck(game, "sellback", sold);
    hooks::questCheck(game, "get_coin", 0, value);
    hooks::achieveCheck(game, "coin", game.coin);
}

// One piece of the entry the storage's resell button asked about, from the tab shown. An id
// the list no longer holds sells nothing.
void resellStored(Game& game) {
    engine::Array<StorageItem>& list = *storageListOf(game, game.storageTab);
    const int itemId = game.confirmView ? game.confirmView->tag() : 0;
    for (size_t i = 0; i < list.count(); ++i) {
        StorageItem* entry = list.at(i);
        if (!entry || entry->itemId != itemId) continue;
        if (entry->count > 1) {
            --entry->count;
        } else {
            list.removeAt(i);
        }
        game.refreshStorage();
        const int value = storedResaleValue(game, itemId);
        creditResale(game, value);
        countResale(game, value);
        return;
    }
}

// The question was about the object on the edit panel; the shop may have moved on since.
bool stillEdited(const Game& game) {
    const Box* box = game.editBox.get();
    return game.editMode != EditMode::off && box && game.boxes && game.boxes->contains(box);
}

void resellEdited(Game& game) {
    if (!stillEdited(game) || !isShown(game.editPanel)) return;
    const std::optional<TradeRow> row = tradeRowOf(game, *game.editBox);
    const int value = row ? resaleValue(*row) : 0;
    hideEditPanel(game);
    creditResale(game, value);
    takeEditedAway(game);
    countResale(game, value);
}

// Java sells the package; the tick credits it once Java reports what it granted.
void buyTopazPackage(Game& game, int k) {
    if (game.isPaying) return;
    java_setIsPresent(0);
    java_setFriendId(0);
    java_doPayment(kTopazPackages[k]);
    game.isPaying = true;
}

void buyCoins(Game& game, const StoreGoods& goods) {
    if (!affords(game, goods.topazPrice)) return;
    creditCoins(game.coin, goods.amount);
    payTopaz(game, goods.topazPrice, CashReason::Coin, goods.amount);
    hooks::syncData(game);
    game.openAlert(game.translate("Buy coins"), game.translate("Coins have been recharged"));
}

// Hearts leave no Topaz record and may go past the level's limit.
void buyHearts(Game& game, const StoreGoods& goods) {
    if (!affords(game, goods.topazPrice)) return;
    game.cash -= goods.topazPrice;
    if (game.cashLabel) game.cashLabel->setString(game.numberFormat(game.cash));
    creditFigure(game.action, goods.amount);
    game.setAction();
    game.setActionBar();
    game.setActionTime();
    hooks::syncData(game);
    game.openAlert(game.translate("Heart recharge"), game.translate("Hearts have been recharged"));
}

void buyTickets(Game& game, const StoreGoods& goods) {
    if (!affords(game, goods.topazPrice)) return;
    payTopaz(game, goods.topazPrice, CashReason::DefenseCoupon, goods.amount);
    creditFigure(game.defense, goods.amount);
    if (game.defenseLabel) game.defenseLabel->setString("x" + std::to_string(game.defense));
    hooks::syncData(game);
    game.openAlert(game.translate("Defense coupon"),
                   game.translate("Defense coupon has been recharged!"));
}

void buyStorageSlot(Game& game) {
    if (!affords(game, 1)) return;
    payTopaz(game, 1, CashReason::Storage, 0);
    creditFigure(game.storageEnable, 1);
    game.refreshStorage();
    hooks::syncData(game);
}

// The contest screen charges the instant price when the stage starts; here it is only checked.
void joinContestAtOnce(Game& game) {
    const Contest* stage = contestStageRecord(game, game.contestIndex, game.contestStage);
    if (!stage) return;
    if (game.cash < stage->instantPrice) {
        show(game.popupCover, false);
        show(game.contestView, false);
        game.removePopup(kContestPopupId);
        game.removePopup(kContestEntryPopupId);
        offerTopaz(game);
        return;
    }
    show(game.alertCover, true);
    game.initContestInfoView();
}

void storeWithoutFood(Game& game) {
    if (!stillEdited(game)) return;
    putEditedInStorage(game);
}

void settle(Game& game, int code) {
    const int group = code / 10 - 1;
    const int k = code % 10;
    if (code >= 10 && code < 50 && k < kStoreProductCount) {
        if (group == kStoreTopazTab) {
            buyTopazPackage(game, k);
            return;
        }
        const StoreGoods& goods = *storeGoods(group, k);
        if (group == kStoreCoinTab) buyCoins(game, goods);
        if (group == kStoreHeartTab) buyHearts(game, goods);
        if (group == kStoreTicketTab) buyTickets(game, goods);
        return;
    }
    switch (code) {
        case kConfirmResell:
            if (isShown(game.storageView)) {
                resellStored(game);
            } else {
                resellEdited(game);
            }
            break;
        case kConfirmCounterShop:
            openShopOnTab(game, kCounterShopTab);
            break;
        case kConfirmStorageSlot:
            buyStorageSlot(game);
            break;
        case kConfirmTopazStore:
        case kConfirmCoinStore:
        case kConfirmHeartStore:
            openStore(game, code - kConfirmTopazStore);
            break;
        case kConfirmInstantContest:
            joinContestAtOnce(game);
            break;
        case kConfirmDiscardAndStore:
            storeWithoutFood(game);
            break;
        default:
            break;
    }
}

}  // namespace

void Game::confirmCallback(engine::Node* sender) {
    playClickSound(*this);
    show(alertCover, false);
    show(confirmView, false);
    if (sender) settle(*this, sender->tag());
}
