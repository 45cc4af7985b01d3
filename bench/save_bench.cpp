// One save of a full 16 x 16 shop: the delays, the text, the store and the requests to Java
// (with no VM behind them) against the bare concatenation of the same text, and the settings
// store's flush on its own against the same baseline, as ratios from one run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "bench/bench_dir.h"
#include "bench/full_shop.h"
#include "engine/platform/clock.h"
#include "engine/platform/settings_store.h"

namespace {

using Clock = BenchClock;

void BM_SaveAgainstConcatenation(benchmark::State& state) {
    engine::Clock::place(1700000000);
    BenchDir dir;
    engine::SettingsStore store(dir.path() + "settings.xml");
    FullShop shop;
    Game& game = shop.game;
    game.userDefault = &store;
    game.isShopLoaded = true;
    game.cafeName = "Bench Cafe";
    game.saveData();
    const std::vector<std::string> pieces = textRecords(game.dataText);
    std::string joined;
    Clock::duration save{};
    Clock::duration flush{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.saveData();
        benchmark::DoNotOptimize(game.dataText.data());
        const auto t1 = Clock::now();
        store.flush();
        const auto t2 = Clock::now();
        joined.clear();
        for (const std::string& piece : pieces) joined += piece;
        benchmark::DoNotOptimize(joined.data());
        const auto t3 = Clock::now();
        save += t1 - t0;
        flush += t2 - t1;
        bare += t3 - t2;
    }
    if (joined != game.dataText) state.SkipWithError("the baseline joins another text");
    state.counters["save_over_concatenation"] = seconds(save) / seconds(bare);
    state.counters["flush_over_concatenation"] = seconds(flush) / seconds(bare);
    state.SetLabel(std::to_string(game.dataText.size()) + " bytes, " +
                   std::to_string(pieces.size()) + " records");
    game.userDefault = nullptr;
    engine::Clock::useRealClock();
}

}  // namespace

BENCHMARK(BM_SaveAgainstConcatenation);
