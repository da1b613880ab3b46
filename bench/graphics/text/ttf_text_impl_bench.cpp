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

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/ttf_text.h"

namespace {

std::atomic<size_t> liveBytes{0}, peakBytes{0};

void noteAlloc(size_t n) {
    size_t now = liveBytes.fetch_add(n) + n;
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Each block carries its size in front, so that delete can count it.
void* operator new(size_t n) {
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    noteAlloc(n);
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    liveBytes.fetch_sub(*reinterpret_cast<size_t*>(base));
    std::free(base);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void* operator new[](size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

struct Shape {
    const char* unit;
    int maxWidth;
};
const Shape kShapes[] = {{"ab\n", 0}, {"a<*br*>", 0}, {"abcdefgh", 0}, {"word wrapped ", 800}, {"\n", 0}};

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
BENCHMARK(BM_LongText)->ArgName("shape")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
