// Topaz payments and the store offered on a shortfall.
#include "cafe/payments.h"

#include "app/game.h"
#include "bridge/java_requests.h"

// The price comes off first, so both the history record and the redrawn money show what is left:
// 30 Topaz less a price of 12 is recorded as 18. The balance is not compared with the price here,
// so a caller has to do that beforehand.
void payTopaz(Game& game, int price, CashReason reason, int id) {
    game.cash -= price;
    java_cashHistory(cashHistoryRecord(reason, price, id, game.cash));
    game.setCoinAndCash();
}

void offerTopaz(Game& game) {
    game.openConfirm(game.translate("Not enough of Topaz"),
                     game.translate("You are out of topaz! Would you like to recharge?"),
                     kConfirmTopazStore);
}

void offerCoins(Game& game) {
    game.openConfirm(game.translate("Insufficient Coins"),
                     game.translate("You are out of coin. Purchase more coins"), kConfirmCoinStore);
}

void offerHearts(Game& game) {
    game.openConfirm(game.translate("Insufficient hearts"),
                     game.translate("Insufficient_hearts_info"), kConfirmHeartStore);
}
