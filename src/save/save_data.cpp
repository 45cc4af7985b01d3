// The frequent save and the server sync: both refuse while nothing of the player's may be
// written, hand Java the three notification delays, rebuild the shop record text and keep
// it in the settings store and in the bridge, in one fixed order.
#include "save/save_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/game.h"
#include "bridge/java_requests.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "save/shop_text_writer.h"

namespace {

constexpr const char* kDataKey = "data";
constexpr const char* kCafeNameKey = "cafeName";
constexpr int kHeartSeconds = 180;
constexpr int kStageWaiting = 3;
// About one frequent save in this many also asks Java for a server sync.
constexpr long kSyncOneIn = 50;

int toInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Before a shop has loaded there is nothing of the player's to write: a refused or garbled
// answer must never reach the server's copy. The tutorial and a friend's shop are no
// failure; figures out of range are, and Java shows its alert. A roulette spin has taken its
// Topaz and not yet paid its prize: a save between would keep the debit alone.
bool mayWrite(const Game& game) {
    if (!game.isShopLoaded || game.tutorialStep > 0 || game.isFriendCafe || game.isLottoRunning)
        return false;
    if (game.cash > kSaveTopazLimit || game.coin > kSaveCoinLimit) {
        java_doDataErrorAlert();
        return false;
    }
    return true;
}

// The first of the waits in list order: a wait replaces the one kept while that is 0 or
// longer, so ties keep the earlier one.
void takeSooner(int64_t& delay, int64_t wait) {
    if (delay == 0 || wait < delay) delay = wait;
}

// Seconds to the first cooking machine's end, at the dish's full cooking time: the bonus that
// may end a batch sooner is left out. A batch just started is not counted.
int cookDelay(const Game& game) {
    if (!game.isCookNoti || !game.boxes) return 0;
    int64_t delay = 0;
    for (const Box* box : *game.boxes) {
        if (isMachineKind(box->kind) && box->state == kMachineCooking && box->elapsed > 0)
            takeSooner(delay, static_cast<int64_t>(box->duration) - box->elapsed);
    }
    return toInt(delay);
}

// The countdown restarts at a full interval with every heart, so this is one interval more
// than the time until the hearts are full.
int heartDelay(const Game& game) {
    if (!game.isHeartNoti || game.action >= game.actionLimit) return 0;
    return toInt(static_cast<int64_t>(game.actionTime) +
                 (static_cast<int64_t>(game.actionLimit) - game.action) * kHeartSeconds);
}

int contestDelay(const Game& game) {
    if (!game.isContestNoti || !game.contests) return 0;
    int64_t delay = 0;
    for (const Contest* stage : *game.contests) {
        if (stage->state == kStageWaiting && stage->elapsed > 0)
            takeSooner(delay, static_cast<int64_t>(stage->standbyTime) - stage->elapsed);
    }
    return toInt(delay);
}

void sendDelays(const Game& game) {
    setCookTime(cookDelay(game));
    setHeartTime(heartDelay(game));
    setContestTime(contestDelay(game));
}

// The text is rebuilt whole and kept where the return home reads it.
void writeAndKeep(Game& game) {
    writeShopText(game, game.dataText);
    if (!game.userDefault) return;
    game.userDefault->setString(kDataKey, game.dataText);
    game.userDefault->setString(kCafeNameKey, game.cafeName);
}

void handToJava(const Game& game) {
    setCafeName(game.cafeName);
    setData(game.dataText);
}

void flush(const Game& game) {
    if (game.userDefault) game.userDefault->flush();
}

}  // namespace

namespace {

int creditUpTo(int& figure, int64_t amount, int limit) {
    if (amount <= 0 || figure >= limit) return 0;
    const int64_t sum = std::min<int64_t>(static_cast<int64_t>(figure) + amount, limit);
    const int added = static_cast<int>(sum - figure);
    figure = static_cast<int>(sum);
    return added;
}

}  // namespace

int creditCoins(int& coin, int64_t amount) {
    return creditUpTo(coin, amount, kSaveCoinLimit);
}

int creditTopaz(int& cash, int64_t amount) {
    return creditUpTo(cash, amount, kSaveTopazLimit);
}

int creditFigure(int& figure, int64_t amount) {
    return creditUpTo(figure, amount, INT_MAX);
}

void Game::saveData() {
    if (!mayWrite(*this)) return;
    sendDelays(*this);
    writeAndKeep(*this);
    handToJava(*this);
    // Drawn on every save that gets this far.
    if (engine::Random::lrand48() % kSyncOneIn == 0) gameSyncData();
    flush(*this);
}

void Game::syncData() {
    if (!mayWrite(*this)) return;
    setLoginSession(1);
    sendDelays(*this);
    writeAndKeep(*this);
    // On disk before Java hears of it.
    flush(*this);
    handToJava(*this);
    gameSyncData();
}
