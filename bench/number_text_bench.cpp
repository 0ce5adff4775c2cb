// The number-text conversions against the C library doing the nearest equivalent job:
// StrToFloat against strtold, FloatToStr against snprintf "%.15Lg", the digit patterns against
// snprintf "%.5Lf" and "%06.3Lf". Each iteration converts the whole sample set once. After the
// runs, a summary gives each conversion's time as a fraction of the C library's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "calc/format_settings.h"
#include "calc/number_text.h"

namespace {

// Texts as typed into the input boxes, plus a few longer ones.
const std::vector<std::string> kTexts = {
    "0.0025", "30", "75",   "0.00125",   "50",      "123456.789", "-0.000015",
    "1e-3",   "10", "0.01", "0.0000625", "1.5E+20", "2048",       "12345678901234.56789",
};

// Values as the calculators produce them: integral Doubles, Extended quotients of Doubles.
const std::vector<calc::Extended> kValues = {
    32.768,
    2048,
    0.0025,
    1.0L / 3.0L,
    static_cast<double>(123456789012345678.0),
    0.04,
    40,
    1e-5,
    0.075L / 30,
    -2048,
    0.05L / 0.00125,
    81920,
    819.2,
    0.0008192,
};

// Default settings give "." as the decimal separator, the same one strtold reads under the "C"
// locale that is active at startup, since main never calls setlocale.
const calc::FormatSettings kSettings{};

// Each iteration parses all 14 texts. Items processed counts texts, so the items-per-second rate
// compares directly with BM_strtold over the same list.
void BM_StrToFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) {
            // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop
            // the call being timed.
            benchmark::DoNotOptimize(calc::StrToFloat(text, kSettings));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

// Reference for BM_StrToFloat: the same texts through strtold. Its end pointer is not checked, so
// no text is rejected here.
void BM_strtold(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}

// Compared in the summary with "%.15Lg", which also limits the output to 15 significant digits.
void BM_FloatToStr(benchmark::State& state) {
    for (auto _ : state) {
        for (const calc::Extended value : kValues) {
            benchmark::DoNotOptimize(calc::FloatToStr(value, kSettings));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

// Shared body of the three snprintf benchmarks. The format must take exactly one long double,
// because each Extended value is passed as a long double.
void SnprintfAll(benchmark::State& state, const char* format) {
    char buffer[64];
    for (auto _ : state) {
        for (const calc::Extended value : kValues) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, format, value));
            // ClobberMemory makes the writes into buffer observable. Without it the formatting
            // could be dropped, since only the returned length goes to DoNotOptimize.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void BM_snprintf_general(benchmark::State& state) {
    SnprintfAll(state, "%.15Lg");
}

// Shared body of the FormatFloat benchmarks. FormatFloat parses the pattern on every call, so the
// parsing cost is part of each measured conversion.
void FormatAll(benchmark::State& state, const char* pattern) {
    for (auto _ : state) {
        for (const calc::Extended value : kValues) {
            benchmark::DoNotOptimize(calc::FormatFloat(pattern, value, kSettings));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void BM_FormatFloat_5_decimals(benchmark::State& state) {
    FormatAll(state, "0.00000");
}

void BM_snprintf_5_decimals(benchmark::State& state) {
    SnprintfAll(state, "%.5Lf");
}

// "00.000" matches "%06.3Lf": for example, 2.5 gives "02.500" in both, and -2048 gives "-2048.000"
// in both.
void BM_FormatFloat_3_decimals(benchmark::State& state) {
    FormatAll(state, "00.000");
}

void BM_snprintf_3_decimals(benchmark::State& state) {
    SnprintfAll(state, "%06.3Lf");
}

// The names passed to PrintRatio in main must match these function names exactly, or that ratio
// line is silently left out.
BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_strtold);
BENCHMARK(BM_FloatToStr);
BENCHMARK(BM_snprintf_general);
BENCHMARK(BM_FormatFloat_5_decimals);
BENCHMARK(BM_snprintf_5_decimals);
BENCHMARK(BM_FormatFloat_3_decimals);
BENCHMARK(BM_snprintf_3_decimals);

// Shows the usual console output and keeps each benchmark's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Only per-iteration runs are recorded, so aggregate rows do not overwrite a time. With
    // repetitions, the last run of a name wins.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        // The base class still prints every run, aggregates included.
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one ratio, for example 40 ns against 80 ns as 0.50. It prints nothing when either
    // name did not run (for instance, when filtered out) or when the library time is not positive,
    // which also avoids a division by zero.
    void PrintRatio(const std::string& ours, const std::string& library) const {
        const auto mine = times_.find(ours);
        const auto theirs = times_.find(library);
        if (mine == times_.end() || theirs == times_.end() || theirs->second <= 0) {
            return;
        }
        const double ratio = mine->second / theirs->second;
        std::printf("%-28s / %-22s = %.2f%s\n", ours.c_str(), library.c_str(), ratio,
                    ratio <= 1.0 ? "" : "  (slower than the C library)");
    }

  private:
    // Keyed by the benchmark function name; each value is the adjusted real time per iteration.
    std::map<std::string, double> times_;
};

}  // namespace

// The order matters: Initialize consumes the benchmark flags, any argument left over exits with 1,
// the runs fill the reporter, and only then can the ratios be read.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime relative to the C library (below 1 is faster):\n");
    reporter.PrintRatio("BM_StrToFloat", "BM_strtold");
    reporter.PrintRatio("BM_FloatToStr", "BM_snprintf_general");
    reporter.PrintRatio("BM_FormatFloat_5_decimals", "BM_snprintf_5_decimals");
    reporter.PrintRatio("BM_FormatFloat_3_decimals", "BM_snprintf_3_decimals");
    benchmark::Shutdown();
    return 0;
}
