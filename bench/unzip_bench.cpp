// Unpacking a resource pack of about 300 files and 18 MB with our unpacker, side by
// side with the unzip command on the same pack.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/qv_util.h"
#include "bench_dir.h"
#include "tests/src/app/zip_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 300;
constexpr size_t kFileBytes = 60 * 1024;

struct Pack {
    BenchDir dir;
    std::string source = dir.path() + "source.zip";
    std::string working = dir.path() + "pack.zip";
    std::string target = dir.path() + "out/";

    Pack() {
        // Pictures make up the packs: mostly incompressible, in a few folders.
        const char* folders[] = {"item/oven/", "item/coffee/", "drink/", "cake/", "image/"};
        std::vector<testkit::ZipEntry> entries;
        for (int i = 0; i < kFiles; ++i) {
            testkit::ZipEntry entry;
            entry.name = std::string(folders[i % 5]) + std::to_string(i) + ".png";
            entry.data = testkit::noiseBytes(kFileBytes, static_cast<uint32_t>(i));
            entries.push_back(std::move(entry));
        }
        testkit::writeZip(source, entries);
        fs::create_directories(target);
    }
    void freshCopy() const { fs::copy_file(source, working, fs::copy_options::overwrite_existing); }
};

const Pack& pack() {
    static const Pack instance;
    return instance;
}

void BM_UnzipOurs(benchmark::State& state) {
    const Pack& p = pack();
    QvUtil util(p.target);
    for (auto _ : state) {
        state.PauseTiming();
        p.freshCopy();
        state.ResumeTiming();
        if (!util.unzFile(p.working)) state.SkipWithError("unpacking failed");
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_UnzipOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnzipCommand(benchmark::State& state) {
    const Pack& p = pack();
    std::string command = "unzip -o -q '" + p.working + "' -d '" + p.target + "'";
    for (auto _ : state) {
        state.PauseTiming();
        p.freshCopy();
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
