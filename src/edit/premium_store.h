// What the premium store shares with the confirm popup that settles its products and with
// the gift of a Topaz package: the products' fixed tables and the way the store is opened.
#pragma once

class Game;

// The store's tabs and the six products of each, three to a page.
enum StoreTab : int {
    kStoreTopazTab = 0,
    kStoreCoinTab = 1,
    kStoreHeartTab = 2,
    kStoreTicketTab = 3
};
inline constexpr int kStoreTabCount = 4;
inline constexpr int kStoreProductCount = 6;

// A product's confirm code, which is also its button's tag: (tab + 1) * 10 + k.
inline constexpr int storeProductCode(int tab, int k) {
    return (tab + 1) * 10 + k;
}

// The package Java is asked to sell for each Topaz product, largest first; the store shows
// it as the product's base amount, and Java grants Game::paymentTopaz for it.
inline constexpr int kTopazPackages[kStoreProductCount] = {1500, 650, 375, 120, 55, 20};
// Whether the store Java posted sells in won rather than dollars.
bool sellsInWon();
// Package k's price as the store shows it, "$99.99" to "$1.99", or "100,000" to "2,000" in won.
const char* topazPackagePrice(int k);

// A product paid in Topaz: what it is called, what it gives and its Topaz price.
struct StoreGoods {
    const char* titleKey;
    int amount;
    int topazPrice;
};
// The coins, hearts and ticket tabs' products; null for the Topaz tab or a k outside 0..5.
const StoreGoods* storeGoods(int tab, int k);

// The popup cover and the store on this tab, built first when it is missing; the page stays.
void openStore(Game& game, int tab);
