// Long texts: 1 MB of short lines, of break tags, one line, wrapped words
// and empty lines, laid out at 10 points on 800x600. Besides the time, each run
// reports the heap the laid-out text holds and the most it held while being
// laid out, per character of the text (counted by this program's
// operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/support/heap_counter.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/ttf_text.h"

using heapcount::liveBytes;
using heapcount::peakBytes;

namespace {

const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

struct Shape {
    const char* unit;
    int maxWidth;
};
const Shape kShapes[] = {{"ab\n", 0}, {"a<*br*>", 0}, {"abcdefgh", 0}, {"word wrapped ", 800}, {"\n", 0}, {"a\n", 0}};

std::string megabyteOf(const std::string& unit) {
    std::string text;
    while (text.size() + unit.size() <= (size_t(1) << 20)) text += unit;
    return text;
}

void BM_LongText(benchmark::State& state) {
    const Shape& shape = kShapes[state.range(0)];
    const std::string text = megabyteOf(shape.unit);
    auto canvas = std::make_unique<DrawAreaImpl>();
    canvas->setSize(800, 600, 0xffffff);
    // The font and its glyphs are loaded once, outside the measure.
    canvas->close(canvas->createText(shape.unit, kFont, 0, 10, 10, 0, false, 0, 1));
    double held = 0, peak = 0;
    for (auto _ : state) {
        const size_t base = liveBytes.load();
        peakBytes.store(base);
        TTFText* t = canvas->createText(text.c_str(), kFont, 0, 10, 10, 0, false, shape.maxWidth, 0x7fffffff);
        held = double(liveBytes.load() - base) / double(text.size());
        peak = double(peakBytes.load() - base) / double(text.size());
        canvas->close(t);
    }
    state.counters["held_B_per_char"] = held;
    state.counters["peak_B_per_char"] = peak;
    state.SetLabel(shape.maxWidth ? "wrapped at 800" : "unwrapped");
}
BENCHMARK(BM_LongText)->ArgName("shape")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
