// ArrayMath on 10^6 values with holes: every operation should be linear or
// n log n, moving max/min flat in the window width, LOWESS at 10^5 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "core/arrays/array_math.h"

namespace {

std::vector<double> series(size_t n) {
    // The fixed seed makes runs comparable; two calls with the same length return equal series.
    std::mt19937_64 rng(1);
    std::normal_distribution<double> step(0, 1);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> v(n);
    // Steps have a deviation of 1, so a million of them drift by roughly 1000 and the values stay
    // close to 1e9, far from zero.
    double x = 1e9;
    for (double& e : v) {
        // The walk moves on even where a hole is stored, so the value after a hole continues from
        // the hidden one. About 5 entries in 100 become NoValue.
        x += step(rng);
        e = unit(rng) < 0.05 ? NoValue : x;
    }
    return v;
}

const std::vector<double>& million() {
    // Built on the first call and kept until the program ends, so the benchmarks registered below
    // can hold a reference to it.
    static const std::vector<double> v = series(1000000);
    return v;
}

// Times one operation on a fresh copy of the data (the copy is not timed).
void run(benchmark::State& state, const std::function<void(ArrayMath&)>& op, const std::vector<double>& data) {
    for (auto _ : state) {
        state.PauseTiming();
        // Operations work on the object itself, so a reused one would feed each iteration the
        // previous result.
        ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(data));
        state.ResumeTiming();
        op(*a);
        benchmark::DoNotOptimize(a->result().data);
        state.PauseTiming();
        a->destroy();
        state.ResumeTiming();
    }
    // Counts input values, whatever length the operation leaves, so rates compare across
    // operations and data sizes.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}

// Only registers the benchmarks; their lambdas run later from the benchmark main, so whatever they
// refer to must outlive this function.
void registerAll() {
    const std::vector<double>& v = million();
    // Static because b, copied into the lambdas, is used after this function has returned.
    static const std::vector<double> other = series(1000000);
    DoubleArray b = ulm::makeDoubleArray(other);
    static std::vector<double> days;
    // Steps of 3600 seconds put 24 entries in a day, so the million entries span about 41,667
    // days, or 114 years, for the calendar selections. The emptiness check keeps a second call
    // from appending again.
    if (days.empty())
        for (size_t i = 0; i < 1000000; ++i) days.push_back(6.3e10 + double(i) * 3600);
    struct Op {
        const char* name;
        std::function<void(ArrayMath&)> op;
    };
    // Operations that return a number pass it to DoNotOptimize, or the call might be optimised
    // away. The aggregate entries select their groups first, so their time includes
    // selectRegularSpacing.
    const Op ops[] = {
        {"add", [b](ArrayMath& a) { a.add(b); }},
        {"mul2", [](ArrayMath& a) { a.mul2(3); }},
        {"financeDiv", [b](ArrayMath& a) { a.financeDiv(b, 1); }},
        {"shift", [](ArrayMath& a) { a.shift(10, 0); }},
        {"delta", [](ArrayMath& a) { a.delta(10); }},
        {"rate", [](ArrayMath& a) { a.rate(10); }},
        {"abs", [](ArrayMath& a) { a.abs(); }},
        {"acc", [](ArrayMath& a) { a.acc(); }},
        {"selectGTZ", [b](ArrayMath& a) { a.selectGTZ(b, 0); }},
        {"selectRegularSpacing", [](ArrayMath& a) { a.selectRegularSpacing(5, 1, 0); }},
        {"trim", [](ArrayMath& a) { a.trim(10, 900000); }},
        {"insert2", [](ArrayMath& a) { a.insert2(1, 1000, 500000); }},
        {"insert", [b](ArrayMath& a) { a.insert(b, 500000); }},
        {"replace", [](ArrayMath& a) { a.replace(NoValue, 0); }},
        {"expAvg", [](ArrayMath& a) { a.expAvg(0.1); }},
        {"movAvg/1000", [](ArrayMath& a) { a.movAvg(1000); }},
        {"movStdDev/1000", [](ArrayMath& a) { a.movStdDev(1000); }},
        {"movCorr/1000", [b](ArrayMath& a) { a.movCorr(1000, b); }},
        {"movMed/1000", [](ArrayMath& a) { a.movMed(1000); }},
        {"movPercentile/100000", [](ArrayMath& a) { a.movPercentile(100000, 90); }},
        {"max", [](ArrayMath& a) { benchmark::DoNotOptimize(a.max()); }},
        {"sum", [](ArrayMath& a) { benchmark::DoNotOptimize(a.sum()); }},
        {"stdDev", [](ArrayMath& a) { benchmark::DoNotOptimize(a.stdDev()); }},
        {"med", [](ArrayMath& a) { benchmark::DoNotOptimize(a.med()); }},
        {"percentile", [](ArrayMath& a) { benchmark::DoNotOptimize(a.percentile(90)); }},
        {"maxIndex", [](ArrayMath& a) { benchmark::DoNotOptimize(a.maxIndex()); }},
        {"aggregate/sum", [b](ArrayMath& a) { a.selectRegularSpacing(24, 0, 0); benchmark::DoNotOptimize(a.aggregate(b, 0, 0).data); }},
        {"aggregate/median", [b](ArrayMath& a) { a.selectRegularSpacing(24, 0, 0); benchmark::DoNotOptimize(a.aggregate(b, 4, 0).data); }},
    };
    // o is captured by copy because ops is a local array; v may be a reference because it is bound
    // to the static data in million().
    for (const Op& o : ops)
        benchmark::RegisterBenchmark((std::string("ArrayMath/") + o.name).c_str(),
                                     [o, &v](benchmark::State& s) { run(s, o.op, v); })
            ->Unit(benchmark::kMillisecond);
    struct Calendar {
        const char* name;
        ArrayMath* (ArrayMath::*select)(int32_t, double);
    };
    // Both selections share one signature, so a member pointer lets one lambda serve them. They
    // run on days, since they need times rather than the random walk.
    for (Calendar c : {Calendar{"selectStartOfDay", &ArrayMath::selectStartOfDay},
                       Calendar{"selectStartOfMonth", &ArrayMath::selectStartOfMonth}})
        benchmark::RegisterBenchmark((std::string("ArrayMath/") + c.name).c_str(),
                                     [c](benchmark::State& s) { run(s, [c](ArrayMath& a) { (a.*c.select)(1, 0); }, days); })
            ->Unit(benchmark::kMillisecond);
}

// Moving max and min should cost the same whatever the width.
void BM_MovMax(benchmark::State& state) {
    run(state, [w = int(state.range(0))](ArrayMath& a) { a.movMax(w); }, million());
}
BENCHMARK(BM_MovMax)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MovMin(benchmark::State& state) {
    run(state, [w = int(state.range(0))](ArrayMath& a) { a.movMin(w); }, million());
}
BENCHMARK(BM_MovMin)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// LOWESS at 10^5 points, span 0.1, with 0 and 2 robustness passes.
void BM_Lowess(benchmark::State& state) {
    // Static, so the setting with 2 passes reuses the points made for the setting with 0.
    static const std::vector<double> points = series(100000);
    run(state, [it = int(state.range(0))](ArrayMath& a) { a.lowess(0.1, it); }, points);
}
// One iteration is forced, so the library does not repeat the run to reach its minimum time.
BENCHMARK(BM_Lowess)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Initialising this constant runs registerAll before main, so the benchmarks exist when the
// library looks for them; the comma expression just yields 0.
const int registered = (registerAll(), 0);

}  // namespace
