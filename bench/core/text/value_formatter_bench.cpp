/*
 * Times turning numbers and dates into label text, and splitting chart times into calendar fields.
 * The number benchmarks share one loop over the same mixed values and differ in format and flag;
 * the date ones walk through evenly spaced times, 1000 per iteration.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/time/chart_time.h"
#include "core/text/value_formatter.h"

namespace {

// Label values as an axis or data labels see them: 1,000 mixed magnitudes.
std::vector<double> labelValues() {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1e6, 1e6);
    std::vector<double> v(1000);
    // Every fourth value is a whole number. The rest are divided by 1 + i, so index 1 is halved
    // and index 999 divided by 1000, which spreads the magnitudes.
    for (size_t i = 0; i < v.size(); ++i) v[i] = i % 4 == 0 ? double(int(u(rng))) : u(rng) / (1 + i % 1000);
    return v;
}

void formatAll(benchmark::State& state, const char* spec, bool plain) {
    ulm::ValueFormatter f;
    std::vector<double> values = labelValues();
    for (auto _ : state)
        for (double v : values) benchmark::DoNotOptimize(f.formatNumber(spec, v, plain));
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_NumberAutomatic(benchmark::State& state) { formatAll(state, "", false); }
void BM_NumberTwoDecimalsGrouped(benchmark::State& state) { formatAll(state, "2,", false); }
void BM_NumberScientific(benchmark::State& state) { formatAll(state, "E", false); }
void BM_NumberPlain(benchmark::State& state) { formatAll(state, "", true); }

void BM_DateLabel(benchmark::State& state) {
    ulm::ValueFormatter f;
    double start = ulm::chartTime(2024, 1, 1, 0, 0, 0);
    // Steps of 3607.5 seconds change hour, minute and second together and cover about 42 days, so
    // the month changes too.
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(f.formatDate("mmm dd, yyyy hh:nn:ss", start + i * 3607.5));
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_CalendarFromChartTime(benchmark::State& state) {
    int64_t start = int64_t(ulm::chartTime(1900, 1, 1, 0, 0, 0));
    ulm::CalendarTime t;
    for (auto _ : state)
        for (int64_t i = 0; i < 1000; ++i) {
            // Each step is 37 days and 481 seconds, so dates run from 1900 into 2001 with a
            // shifting time of day. i is 64-bit because the last offset, 3,194,083,719, overflows
            // 32 bits.
            t.fromChartTime(start + i * 86413 * 37);
            benchmark::DoNotOptimize(t);
        }
    state.SetItemsProcessed(state.iterations() * 1000);
}

}  // namespace

BENCHMARK(BM_NumberAutomatic);
BENCHMARK(BM_NumberTwoDecimalsGrouped);
BENCHMARK(BM_NumberScientific);
BENCHMARK(BM_NumberPlain);
BENCHMARK(BM_DateLabel);
BENCHMARK(BM_CalendarFromChartTime);
