// valueToPixel runs once per data point of every layer: 100,000 points on a
// linear, a logarithmic, an indented and a synchronised axis.
#include <benchmark/benchmark.h>

#include <vector>

#include "axis/axis_impl.h"

namespace {

enum Form { Linear, Log, Indented, Synced };

// Builds both axes for every form, so setup is the same whichever way a is scaled; only a is
// timed.
void BM_ValueToPixel(benchmark::State& state) {
    Form form = Form(state.range(0));
    Axis* source = createAxis(nullptr, nullptr, nullptr);
    Axis* a = createAxis(nullptr, nullptr, nullptr);
    for (Axis* x : {source, a}) {
        x->setLength(800);
        x->setMargin(10, 20);
    }
    source->setLinearScale(0, 1000, 100, 0);
    if (form == Log) a->setLogScale(1, 1e5, 10, 0);
    if (form == Linear || form == Indented) a->setLinearScale(0, 1000, 100, 0);
    if (form == Indented) a->setIndent(true);
    // source already has its length, margin and scale when a is tied to it.
    if (form == Synced) a->syncAxis(source, 2, 10);
    std::vector<double> values(100000);
    // Values cycle from 1 to 1000 (index 999 gives 1000, index 1000 gives 1 again), so they fit
    // the 0 to 1000 scale and stay above zero, as a logarithm needs.
    for (size_t i = 0; i < values.size(); ++i) values[i] = 1 + double(i % 1000);
    for (auto _ : state) {
        double sum = 0;
        for (double v : values) sum += a->valueToPixel(v);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
    a->destroy();
    source->destroy();
}
BENCHMARK(BM_ValueToPixel)->Arg(Linear)->Arg(Log)->Arg(Indented)->Arg(Synced);

}  // namespace
