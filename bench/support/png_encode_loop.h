// The PNG encode of an already drawn canvas, once per iteration: the
// figure that chart benchmarks compare their layout and drawing with.
#pragma once

#include <benchmark/benchmark.h>

#include "graphics/draw_area.h"

inline void encodePngEachIteration(benchmark::State& state, DrawArea* canvas) {
    for (auto _ : state) {
        const char* data = nullptr;
        int len = 0;
        canvas->outPNG2(&data, &len);
        benchmark::DoNotOptimize(len);
    }
}
