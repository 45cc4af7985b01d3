// The main tick: Java's answers, the time bookkeeping and the save, the gains brought home
// from friends' shops, and once a second the shop's simulation with server dispatch.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "app/game.h"
#include "cafe/tick_steps.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

// More seconds than this between two ticks is time away.
constexpr int64_t kAwaySeconds = 5;
constexpr int kTicksPerSave = 10;
constexpr int kDoorOpenSeconds = 3;

TickObserver* tickObserver = nullptr;

void notify(TickStep step) {
    if (tickObserver) tickObserver->tickStep(step);
}

// Adds a gain without passing the ceiling; a figure at or above it stays. Returns what was
// added.
int addUpTo(int& figure, int gain, int ceiling) {
    if (figure >= ceiling) return 0;
    const int64_t sum = std::min<int64_t>(static_cast<int64_t>(figure) + gain, ceiling);
    const int added = static_cast<int>(sum - figure);
    figure = static_cast<int>(sum);
    return added;
}

// What the player gathered in friends' shops waits until the player is home.
void creditVisitGains(Game& game) {
    if (game.isFriendCafe) return;
    if (game.fCoin <= 0 && game.fExp <= 0 && game.fHeart <= 0) return;
    if (game.fCoin > 0) {
        const int credited = addUpTo(game.coin, game.fCoin, kSaveCoinLimit);
        game.setCoinAndCash();
        game.questCheck("get_coin", 0, credited);
        game.fCoin = 0;
    }
    if (game.fExp > 0) {
        addUpTo(game.exp, game.fExp, INT_MAX);
        game.fExp = 0;
        game.setExp();
        game.setExpBar();
    }
    if (game.fHeart > 0) {
        // Hearts brought home may pass the limit.
        addUpTo(game.action, game.fHeart, INT_MAX);
        game.fHeart = 0;
        game.setAction();
        game.setActionBar();
    }
    notify(TickStep::kFriendGainsCleared);
    game.setExpCashHeartFromFriend(0, 0, 0);
}

// Drawn from during the one-second step only; holding them keeps every record they name
// alive until the step ends, whatever the steps after the dispatch remove.
struct DispatchLists {
    std::vector<engine::RefPtr<Avatar>> idleServers;
    std::vector<engine::RefPtr<Box>> waitingTables;
    std::vector<engine::RefPtr<Box>> stockedCounters;
};

template <typename T>
T* drawFrom(const std::vector<engine::RefPtr<T>>& list) {
    const long count = static_cast<long>(list.size());
    return list[static_cast<size_t>(engine::Random::lrand48() % count)].get();
}

// One idle server at most a second: to a counter with servings, then to a waiting table.
void dispatchServer(Game& game, DispatchLists& lists) {
    if (game.servers) {
        for (Avatar* server : *game.servers)
            if (server->state == kServerIdle) lists.idleServers.emplace_back(server);
    }
    if (lists.idleServers.empty()) return;
    Avatar* server = drawFrom(lists.idleServers);

    if (game.boxes) {
        for (Box* box : *game.boxes) {
            if (box->kind == kBoxTable && box->state == kTableWaiting)
                lists.waitingTables.emplace_back(box);
            else if (box->kind == kBoxCounter && box->food != 0 && box->stock > 0)
                lists.stockedCounters.emplace_back(box);
        }
    }
    if (lists.waitingTables.empty() || lists.stockedCounters.empty()) return;
    Box* table = drawFrom(lists.waitingTables);
    Box* counter = drawFrom(lists.stockedCounters);

    server->todo.append(counter);
    server->todo.append(table);
    table->state = kTableServing;
    server->state = kServerFetching;
    game.doServerNextTodo(server->bodySprite, server);
}

void runOneSecond(Game& game) {
    notify(TickStep::kOneSecond);
    // Later seconds count on without closing the door again.
    if (++game.doorTime == kDoorOpenSeconds) game.closeDoor();
    letGuestArrive(game);
    {
        DispatchLists lists;
        dispatchServer(game, lists);
        runHeartTimer(game);
        runObjectTimers(game);
        runContestStandby(game);
    }
    game.activateContest();
}

}  // namespace

TickObserver* setTickObserver(TickObserver* observer) {
    TickObserver* previous = tickObserver;
    tickObserver = observer;
    return previous;
}

void Game::mainTimer(float /*dt*/) {
    if (takeJavaAnswers()) return;

    currentTime = static_cast<int>(engine::Clock::time());
    // A clock set back is no time away; the stamp simply follows it.
    if (static_cast<int64_t>(timeStamp) + kAwaySeconds < currentTime && !isFriendCafe) {
        notify(TickStep::kCatchUp);
        calculateTime();
    }
    // Counted before this tick's increment, so the first tick saves and no saving tick
    // runs the one-second step.
    if (tickCount % kTicksPerSave == 0) {
        notify(TickStep::kSave);
        saveData();
    }
    timeStamp = currentTime;
    creditVisitGains(*this);

    if (++tickCount % 2 != 0) return;
    runOneSecond(*this);
}
