// After the usual table, each measure as a ratio to its baseline from the same run: on a
// busy machine the times wander, the ratios much less. Wall times; with
// --benchmark_repetitions the medians are compared.
#pragma once

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct RatioPair {
    std::string measure;   // a benchmark function name
    std::string baseline;  // the function it is compared with, same arguments
    // Printed as the measure's time over the baseline's ("x the time"), or as how many
    // times as fast the measure is ("x as fast").
    bool asSpeed = false;
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<RatioPair> pairs)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            Measured& m = measured_[{run.run_name.function_name, run.run_name.args}];
            m.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (!run.report_label.empty()) m.label = run.report_label;
            m.repeated = median;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const RatioPair& pair : pairs_) {
            for (const auto& [key, m] : measured_) {
                if (key.first != pair.measure) continue;
                auto base = measured_.find({pair.baseline, key.second});
                if (base == measured_.end() || base->second.seconds <= 0 || m.seconds <= 0) {
                    continue;
                }
                if (!header) {
                    std::printf("\nAgainst the baseline in this run (%s):\n",
                                m.repeated ? "medians" : "single runs");
                    header = true;
                }
                const std::string args = key.second.empty() ? "" : "/" + key.second;
                const std::string name = pair.measure + args + " vs " + pair.baseline + args;
                const double ratio = pair.asSpeed ? base->second.seconds / m.seconds
                                                  : m.seconds / base->second.seconds;
                std::printf("  %-50s %5.2f x %-9s %s\n", name.c_str(), ratio,
                            pair.asSpeed ? "as fast" : "the time", m.label.c_str());
            }
        }
        std::fflush(stdout);
    }

  private:
    struct Measured {
        double seconds = 0;
        std::string label;
        bool repeated = false;
    };
    std::vector<RatioPair> pairs_;
    std::map<std::pair<std::string, std::string>, Measured> measured_;
};

// The main of a program that compares: runs the benchmarks and prints the ratios.
inline int runWithRatios(int argc, char** argv, std::vector<RatioPair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
