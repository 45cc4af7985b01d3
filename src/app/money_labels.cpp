// Keeps every coin and Topaz display in step with the player's money, and tells Java
// when the ad banner should show.
#include <string>

#include "app/game.h"
#include "bridge/java_requests.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

bool isOpen(const engine::Sprite* view) {
    return view && view->isVisible();
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

void Game::setCoinAndCash() {
    const std::string coins = numberFormat(coin);
    const std::string topaz = numberFormat(cash);
    setText(coinLabel, coins);
    setText(cashLabel, topaz);
    // A closed popup is refreshed when it opens, not here.
    if (isOpen(lottoView)) {
        setText(lottoViewParts.lottoCoinLabel, coins);
        setText(lottoViewParts.lottoCashLabel, topaz);
    }
    if (isOpen(shopView)) {
        setText(shopViewParts.shopCoinLabel, coins);
        setText(shopViewParts.shopCashLabel, topaz);
    }
    if (isOpen(storageView)) {
        setText(storageViewParts.storageCoinLabel, coins);
        setText(storageViewParts.storageCashLabel, topaz);
    }
    if (isOpen(contestView)) setText(contestViewParts.contestCoinLabel, coins);
}

void Game::setIsAdmobView(bool show) {
    if (show == isAdmobView) return;
    isAdmobView = show;
    // Java places the banner by the popup it would cover.
    std::string request = show ? "1" : "0";
    if (show) {
        if (isOpen(collectionView)) {
            request += "::collectionView";
        } else if (isOpen(shopView) || isOpen(storageView)) {
            request += "::shopView";
        }
    }
    java_setAdMobVisible(request);
}
