// An 800x600 angular meter (scale 0..100 with major, minor and micro ticks
// every 10, 5 and 1, three zones, a two-ring bezel, three needles and the
// cap):
// creation, layout and drawing (makeChart3) against the PNG encode of the
// finished canvas. The target is layout and drawing under 10 % of the
// encode.
#include <benchmark/benchmark.h>

#include "graphics/draw_area.h"
#include "meter/angular_meter.h"
#include "meter/meter_pointer.h"

namespace {

AngularMeter* makeMeter() {
    AngularMeter* m = AngularMeter::create(800, 600, 0xffffff, -1, 0);
    m->setMeter(400, 400, 300, -120, 120);
    m->setScale(0, 100, 10, 5, 1);
    m->setLineWidth(1, 2, 1, 1);
    m->setTickLength(-24, -2147483647, -2147483647);
    m->addRing(300, 306, 0x405070, -1);
    m->addRing(306, 316, 0xc0c8d8, 0x8090b0);
    m->addZone2(0, 60, 0x99ff99, -1);
    m->addZone2(60, 80, 0xffff66, -1);
    m->addZone2(80, 100, 0xff6666, -1);
    m->addPointer(35, 0x3366cc, -1);
    m->addPointer(58, 0xcc3333, -1)->setShape(2, 0.85, 1);
    m->addPointer(72, 0x33aa33, -1)->setShape(3, 0.7, 1);
    m->setCap(20, 0x333333, 0x000000);
    return m;
}

void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        AngularMeter* m = makeMeter();
        DrawArea* d = m->makeChart3();
        benchmark::DoNotOptimize(d);
        m->destroy();
    }
}

void encodeOnly(benchmark::State& state) {
    AngularMeter* m = makeMeter();
    DrawArea* d = m->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
    m->destroy();
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
