// What the item shop's pages and its purchases share: the rows a tab lists, the page rule
// and the texts of a card that are worth reading on their own.
#pragma once

#include <string>
#include <vector>

class Game;
class Level;

// The fields of a shop card, read from an Item row or a kiosk's Vending row.
struct ShopRow {
    int id = 0;
    int shopOrder = 0;
    std::string name = {};
    std::string imageKey = {};
    int currency = 0;
    int level = 0;
    int price = 0;
    int effectKind = 0;
    int effectValue = 0;
    int quantityUp = 0;
    int badge = 0;
    bool isKiosk = false;
    int coin = 0;  // a kiosk's pay per cycle
    int exp = 0;
    int duration = 0;  // seconds of a kiosk's cycle
};

inline constexpr int kShopTabCount = 11;
inline constexpr int kShopPageSize = 4;

// The item shop over the popup cover, built on first use, refreshed on that tab (its page
// kept) and shown.
void openShopOnTab(Game& game, int tab);

// A shop card's object, new and unpaid, lifted over cell (x, y) on the edit cursor with the
// panel over it and the shop in edit mode; false, nothing changed, for an id of no row.
bool placeNew(Game& game, int itemId, int x, int y);

// Every row of the tab in walk order, the table tab's tables and chairs interleaved, with
// no row left out.
std::vector<ShopRow> shopTabWalk(const Game& game, int tab);
// Whether a walked row is on offer: a shop order of 1 or more, and a kiosk that is sold.
bool isListed(const ShopRow& row);
// The page of the highest shop order among the listed rows; 0 when the tab lists none.
int shopLastPage(const std::vector<ShopRow>& walk);

// The player's level row, whose limits the shop and the purchase read; null outside the table.
const Level* playerLevelRow(const Game& game);

// One kiosk cycle in the player's units: 45 s is "45sec", 120 s "2min", 3660 s "1hr 1min";
// a whole number of the largest unit, or of hours and minutes, drops the rest.
std::string kioskCycleText(Game& game, int seconds);
