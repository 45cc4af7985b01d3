// The save text of a full 16 x 16 shop: the writer against a bare concatenation of the same
// records, and the cutter against a bare split at ';', each reported as a ratio from one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "bench/full_shop.h"
#include "engine/platform/clock.h"
#include "save/shop_text.h"
#include "save/shop_text_writer.h"

namespace {

using Clock = BenchClock;

void label(benchmark::State& state, const std::string& text, size_t records) {
    state.SetLabel(std::to_string(text.size()) + " bytes, " + std::to_string(records) + " records");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Both in each round, so the ratio comes from one run on the same machine state.
void BM_WriterAgainstConcatenation(benchmark::State& state) {
    // The one record that would change between two rounds.
    engine::Clock::place(1700000000);
    FullShop shop;
    std::string text;
    writeShopText(shop.game, text);
    const std::vector<std::string> pieces = textRecords(text);
    std::string joined;
    Clock::duration writer{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        writeShopText(shop.game, text);
        benchmark::DoNotOptimize(text.data());
        const auto t1 = Clock::now();
        joined.clear();
        for (const std::string& piece : pieces) joined += piece;
        benchmark::DoNotOptimize(joined.data());
        const auto t2 = Clock::now();
        writer += t1 - t0;
        bare += t2 - t1;
    }
    if (joined != text) state.SkipWithError("the baseline joins another text");
    state.counters["writer_over_concatenation"] = seconds(writer) / seconds(bare);
    label(state, text, pieces.size());
    engine::Clock::useRealClock();
}

void BM_CutterAgainstSplit(benchmark::State& state) {
    FullShop shop;
    std::string text;
    writeShopText(shop.game, text);
    Clock::duration cutter{};
    Clock::duration bare{};
    size_t cutRecords = 0;
    size_t splitRecords = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ShopRecordCutter cut(text);
        ShopRecord record;
        cutRecords = 0;
        while (cut.next(record)) {
            benchmark::DoNotOptimize(record);
            ++cutRecords;
        }
        const auto t1 = Clock::now();
        splitRecords = 0;
        std::string_view rest(text);
        for (size_t end = rest.find(';'); !rest.empty(); end = rest.find(';')) {
            std::string_view piece = rest.substr(0, end);
            benchmark::DoNotOptimize(piece);
            ++splitRecords;
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        const auto t2 = Clock::now();
        cutter += t1 - t0;
        bare += t2 - t1;
    }
    if (cutRecords != splitRecords) state.SkipWithError("the two cut differently");
    state.counters["cutter_over_split"] = seconds(cutter) / seconds(bare);
    label(state, text, cutRecords);
}

}  // namespace

BENCHMARK(BM_WriterAgainstConcatenation);
BENCHMARK(BM_CutterAgainstSplit);
