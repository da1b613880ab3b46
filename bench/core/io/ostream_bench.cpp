#include <benchmark/benchmark.h>

#include "core/io/ostream.h"

// Text writers append short pieces: an SVG or image-map text of ~1 MB.
static void BM_OstrstreamSmallWrites(benchmark::State& state) {
    const char piece[] = "<path d=\"M1 2L3 4\"/>";
    for (auto _ : state) {
        ulm::ostrstream s;
        for (int i = 0; i < 50000; ++i) s.write(piece, sizeof piece - 1);
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(state.iterations() * 50000 * (sizeof piece - 1));
}
BENCHMARK(BM_OstrstreamSmallWrites);
