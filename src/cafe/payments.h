// What paying in the shop shares: Topaz spent with its history record, and the premium store
// offered when the coins or the Topaz fall short.
#pragma once

#include "app/cash_history.h"

class Game;

// The confirm codes whose OK opens the premium store on the Topaz, the coins or the hearts
// tab.
inline constexpr int kConfirmTopazStore = 200;
inline constexpr int kConfirmCoinStore = 201;
inline constexpr int kConfirmHeartStore = 202;

// Takes the price from the Topaz, tells Java's history the balance left, and redraws the
// money.
void payTopaz(Game& game, int price, CashReason reason, int id);

// The confirm popup over the alert cover, offering the store's Topaz, coins or hearts.
void offerTopaz(Game& game);
void offerCoins(Game& game);
void offerHearts(Game& game);
