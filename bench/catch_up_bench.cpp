// The catch-up for time away on a full 16 x 16 shop whose 250 objects are cooking machines,
// kiosks and stocked counters, the state put back before every call. Its cost must not grow
// with the time away: the gaps of 1 h, 30 days and 10 years are reported as ratios to 10 s,
// all measured in the same rounds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/game.h"
#include "bench/full_shop.h"
#include "data/item_id.h"
#include "engine/platform/clock.h"

namespace {

using Clock = BenchClock;

constexpr double kNow = 1700000000;
constexpr int64_t kGaps[] = {10, 3600, int64_t{30} * 86400, int64_t{3650} * 86400};
constexpr int kGapCount = 4;

struct BoxState {
    int state, elapsed, food, stock;
};

// The mix the catch-up walks: machines cooking, kiosks running, counters holding food.
class AwayShop {
  public:
    AwayShop() {
        Game& game = shop_.game;
        game.drinkFoodCount = FullShop::kFoods / 2;
        // Ten half stars: even 10 s sells a serving a counter, so every gap pays and reports.
        game.star = 10;
        game.actionLimit = 40;
        const int kinds[] = {kBoxCoffeeMachine, kBoxOven, kBoxKiosk, kBoxCounter};
        int i = 0;
        for (Box* box : *game.boxes) {
            box->kind = kinds[i % 4];
            box->duration = 600 + 60 * (i % 50);
            box->partTimerId = i % 8 == 2 ? 100 + i : 0;
            for (engine::Sprite** mark :
                 {&box->infoSprite, &box->idleSprite, &box->readySprite, &box->badSprite,
                  &box->partTimerFrame, &box->applyDoneSprite, &box->foodSprite})
                *mark = shop_.tagged(-1);
            saved_.push_back({box->kind == kBoxKiosk ? 2 + 3 * (i % 2) : 2, i % 300,
                              box->kind == kBoxCounter ? 10000 + 1 + i % 18 : 1 + i % 18,
                              10000000});
            ++i;
        }
        restore();
    }

    Game& game() { return shop_.game; }

    void restore() {
        Game& game = shop_.game;
        for (size_t i = 0; i < saved_.size(); ++i) {
            Box& box = *game.boxes->at(i);
            box.state = saved_[i].state;
            box.elapsed = saved_[i].elapsed;
            box.food = saved_[i].food;
            box.stock = saved_[i].stock;
        }
        for (Contest* stage : *game.contests) {
            stage->state = 3;
            stage->elapsed = 120;
        }
        game.action = 3;
        game.actionTime = 100;
        game.coin = 1000;
    }

    void awayFor(int64_t gap) {
        shop_.game.timeStamp = static_cast<int>(static_cast<int64_t>(kNow) - gap);
        shop_.game.calculateTime();
    }

  private:
    FullShop shop_;
    std::vector<BoxState> saved_;
};

void BM_CatchUpAgainstTenSeconds(benchmark::State& state) {
    engine::Clock::place(kNow);
    AwayShop shop;
    // The report is built on the first sale; not in the rounds.
    shop.awayFor(3600);
    Clock::duration spent[kGapCount] = {};
    for (auto _ : state) {
        for (int g = 0; g < kGapCount; ++g) {
            shop.restore();
            const auto t0 = Clock::now();
            shop.awayFor(kGaps[g]);
            benchmark::DoNotOptimize(shop.game().coin);
            spent[g] += Clock::now() - t0;
        }
    }
    if (shop.game().elapsedTime != kGaps[kGapCount - 1]) state.SkipWithError("no catch-up ran");
    state.counters["1h_over_10s"] = seconds(spent[1]) / seconds(spent[0]);
    state.counters["30d_over_10s"] = seconds(spent[2]) / seconds(spent[0]);
    state.counters["10y_over_10s"] = seconds(spent[3]) / seconds(spent[0]);
    state.counters["us_at_10s"] = seconds(spent[0]) * 1e6 / static_cast<double>(state.iterations());
    state.SetLabel(std::to_string(shop.game().boxes->count()) + " objects");
    engine::Clock::useRealClock();
}

}  // namespace

BENCHMARK(BM_CatchUpAgainstTenSeconds);
