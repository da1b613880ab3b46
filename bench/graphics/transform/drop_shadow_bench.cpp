// dropShadow on an 800x600 chart frame, as the chart's last painting step
// makes it: an opaque frame with rounded corners (the corner shortcut), and
// a picture on a transparent background (the whole mask blurred).
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/canvas/draw_area_impl.h"

namespace {

constexpr int kW = 800, kH = 600;

void prepare(DrawAreaImpl& c, bool transparent) {
    const int32_t palette[] = {transparent ? int(0xff000000u) : 0xffffff, 0x000000};
    c.setColorTable(palette, 2, 0);
    c.setSize(kW, kH, int(0xffff0000u));
    c.rect(40, 40, kW - 40, kH - 40, 0x000000, 0xf0f0ff, 0);
    c.circle(400, 300, 150, 150, 0x000000, 0x3366cc);
    if (!transparent) c.roundCorners(12, 12, 12, 12, 0xffffff);
    c.flattenAntiAlias();
}

void BM_DropShadow(benchmark::State& state) {
    const bool transparent = state.range(0) != 0;
    DrawAreaImpl base;
    prepare(base, transparent);
    const std::vector<uint32_t> picture(base.store().words(), base.store().words() + base.store().wordCount());
    DrawAreaImpl c;
    prepare(c, transparent);
    for (auto _ : state) {
        state.PauseTiming();
        c.loadPixels(IntArray(reinterpret_cast<const int32_t*>(picture.data()), int32_t(picture.size())), kW);
        state.ResumeTiming();
        c.dropShadow(0x80000000, 5, 5, 10, 0xffffff);
        benchmark::DoNotOptimize(c.store().words());
    }
}
BENCHMARK(BM_DropShadow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
