// An 800x600 chart of four linear meters, one per scale side (bottom, top,
// left, right), each with three zones and two pointers: creation, layout and
// drawing (makeChart3) against the PNG encode of the finished canvas. The
// target is layout and drawing under 10 % of the encode.
#include <benchmark/benchmark.h>

#include "chart/multi_chart.h"
#include "graphics/draw_area.h"
#include "meter/linear_meter.h"
#include "meter/meter_pointer.h"

namespace {

LinearMeter* makeMeter(int width, int height, int x, int y, int w, int h, int side) {
    LinearMeter* m = LinearMeter::create(width, height, 0xffffff, -1, 0);
    m->setMeter(x, y, w, h, side, false);
    m->setScale(0, 100, 10, 5, 1);
    m->addZone(0, 60, 0x99ff99, "normal");
    m->addZone(60, 80, 0xffff66, "high");
    m->addZone(80, 100, 0xff6666, "alarm");
    m->addPointer(35, 0x3366cc, -1);
    m->addPointer(72, 0xcc3333, -1)->setShape(2, 1, 1.5);
    return m;
}

struct Page {
    MultiChart* page;
    LinearMeter* meters[4];

    Page() {
        page = MultiChart::create(800, 600, 0xffffff, -1, 0);
        meters[0] = makeMeter(500, 150, 40, 40, 420, 50, 2);
        meters[1] = makeMeter(500, 150, 40, 60, 420, 50, 8);
        meters[2] = makeMeter(150, 580, 70, 30, 50, 510, 4);
        meters[3] = makeMeter(150, 580, 30, 30, 50, 510, 6);
        page->addChart(0, 0, meters[0]);
        page->addChart(0, 160, meters[1]);
        page->addChart(500, 10, meters[2]);
        page->addChart(650, 10, meters[3]);
    }
    ~Page() {
        for (LinearMeter* m : meters) m->destroy();
        page->destroy();
    }
};

void layoutAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        Page p;
        DrawArea* d = p.page->makeChart3();
        benchmark::DoNotOptimize(d);
    }
}

void encodeOnly(benchmark::State& state) {
    Page p;
    DrawArea* d = p.page->makeChart3();
    for (auto _ : state) {
        MemBlock png = d->outPNG2();
        benchmark::DoNotOptimize(png.len);
    }
}

}  // namespace

BENCHMARK(layoutAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Unit(benchmark::kMillisecond);
