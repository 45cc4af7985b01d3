// Downloading a 20 MB pack from a loopback server with our downloader, side by side
// with the curl command fetching the same file from the same server.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/qv_util.h"
#include "bench_dir.h"
#include "tests/src/app/zip_fixture.h"
#include "tests/testkit/loopback_server.h"

namespace {

// Both benchmarks fetch one 20 MB body of generated bytes from a server that lives in this
// process, and each credits the full size to every iteration, so their throughput figures compare
// directly. Whichever runs first creates the shared server and folder, and the other reuses them.
constexpr size_t kBytes = 20 * 1024 * 1024;

struct Served {
    BenchDir dir;
    testkit::LoopbackServer server;
    // Built from server, so it has to stay declared after it.
    std::string url = server.url("/tamberlodge_v2/update/resource/pack.zip");

    Served() {
        testkit::Route route;
        route.body = testkit::noiseBytes(kBytes, 5);
        server.route("/tamberlodge_v2/update/resource/pack.zip", std::move(route));
    }
};

Served& served() {
    static Served instance;
    return instance;
}

void BM_DownloadOurs(benchmark::State& state) {
    Served& s = served();
    QvUtil util(s.dir.path());
    for (auto _ : state) util.loadDataFile(s.url, "pack.zip", "");
    // Looks at the file left by the last iteration, outside the timed loop.
    if (std::filesystem::file_size(s.dir.path() + "pack.zip") != kBytes) {
        state.SkipWithError("download incomplete");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_DownloadOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DownloadCommand(benchmark::State& state) {
    Served& s = served();
    std::string command = "curl -s -f -o '" + s.dir.path() + "curl.zip' '" + s.url + "'";
    // Each round also pays for starting a shell and curl; -f turns an HTTP error into a non-zero
    // exit.
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_DownloadCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
