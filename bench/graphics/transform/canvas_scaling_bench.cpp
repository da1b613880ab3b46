// resize of an 800x600 chart picture to 400x300 with the default (triangle)
// filter, beside a straightforward separable reference: two passes over
// float images with the weights computed per pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/resample_filters.h"

namespace {

// Times halving one drawn picture with the canvas's own resize and with a plain reference written
// here, for the same filter numbers. Both benchmarks start from the packed 32-bit pixels that
// chartPicture returns. After its timed loop, BM_ReferenceResize runs resize once on the same
// input and reports the largest byte difference as a counter, so the two times can be read
// together with how well the pixels agree.
constexpr int kW = 800, kH = 600;

std::vector<uint32_t> chartPicture() {
    DrawAreaImpl c;
    c.setSize(kW, kH, 0xffffff);
    for (int x = 60; x < kW; x += 40) c.line(x, 40, x, kH - 40, 0xdddddd, 1);
    for (int i = 0; i < 12; ++i) {
        c.rect(80 + i * 55, kH - 60 - i * 35, 110 + i * 55, kH - 40, 0x000000, 0x3366cc, 0);
    }
    c.circle(600, 150, 80, 80, 0x000000, 0x80ff8000);
    c.text("Revenue by quarter", "arialbd.ttf", 18, 300, 10, 0x000000);
    c.flattenAntiAlias();
    // The words are copied out because c is destroyed on return.
    return std::vector<uint32_t>(c.store().words(), c.store().words() + c.store().wordCount());
}

void BM_Resize(benchmark::State& state) {
    const std::vector<uint32_t> picture = chartPicture();
    const int filter = int(state.range(0));
    DrawAreaImpl c;
    for (auto _ : state) {
        // resize leaves the canvas at 400x300, so the full picture is loaded again before each
        // pass, with the clock stopped to keep that out of the figure.
        state.PauseTiming();
        c.loadPixels(IntArray(reinterpret_cast<const int32_t*>(picture.data()), int32_t(picture.size())), kW);
        state.ResumeTiming();
        c.resize(kW / 2, kH / 2, filter, 1.0);
        benchmark::DoNotOptimize(c.store().words());
    }
}
BENCHMARK(BM_Resize)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The reference: rows first into floats, then columns, every weight
// evaluated where it is used.
std::vector<uint32_t> referenceResize(const std::vector<uint32_t>& src, int sw, int sh, int w,
                                      int h, const ulm::ResampleFilter& f) {
    const double sx = double(w) / sw, sy = double(h) / sh;
    // Shrinking stretches the kernel over more source pixels: 800 to 400 gives sx 0.5 and bx 2.
    // Enlarging leaves it at its own width.
    const double bx = sx < 1 ? 1 / sx : 1, by = sy < 1 ? 1 / sy : 1;
    std::vector<float> mid(size_t(w) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        for (int c = 0; c < w; ++c) {
            const double u = c / sx;
            double acc[4] = {0, 0, 0, 0}, sum = 0;
            // For c = 10, u is 20, and a support of 1 would take columns 18 to 22. At c = 0 the
            // range is cut to 0 to 2, and dividing by sum makes up for the missing weights.
            for (int j = std::max(0, int(std::ceil(u - f.support * bx)));
                 j <= std::min(sw - 1, int(std::floor(u + f.support * bx))); ++j) {
                const double wgt = f.kernel((u - j) / bx);
                const uint32_t p = src[size_t(y) * sw + j];
                for (int k = 0; k < 4; ++k) acc[k] += wgt * ((p >> (8 * k)) & 0xff);
                sum += wgt;
            }
            for (int k = 0; k < 4; ++k) mid[(size_t(y) * w + c) * 4 + k] = float(acc[k] / sum);
        }
    }
    std::vector<uint32_t> out(size_t(w) * h);
    for (int r = 0; r < h; ++r) {
        const double v = r / sy;
        for (int c = 0; c < w; ++c) {
            double acc[4] = {0, 0, 0, 0}, sum = 0;
            // The same window over rows, read from the floats of the first pass, so values are
            // rounded to bytes only once, at the end.
            for (int i = std::max(0, int(std::ceil(v - f.support * by)));
                 i <= std::min(sh - 1, int(std::floor(v + f.support * by))); ++i) {
                const double wgt = f.kernel((v - i) / by);
                for (int k = 0; k < 4; ++k) acc[k] += wgt * mid[(size_t(i) * w + c) * 4 + k];
                sum += wgt;
            }
            uint32_t p = 0;
            for (int k = 0; k < 4; ++k) {
                // Rounds to nearest and clamps before the cast, since negative kernel weights can
                // overshoot: 254.5 becomes 255, -3 becomes 0.
                p |= uint32_t(std::clamp(std::floor(acc[k] / sum + 0.5), 0.0, 255.0)) << (8 * k);
            }
            out[size_t(r) * w + c] = p;
        }
    }
    return out;
}

void BM_ReferenceResize(benchmark::State& state) {
    const std::vector<uint32_t> picture = chartPicture();
    const ulm::ResampleFilter& f = *ulm::resampleFilter(int(state.range(0)));
    std::vector<uint32_t> out;
    for (auto _ : state) {
        out = referenceResize(picture, kW, kH, kW / 2, kH / 2, f);
        benchmark::DoNotOptimize(out.data());
    }
    // How far the reference lies from resize (largest byte difference).
    DrawAreaImpl c;
    c.loadPixels(IntArray(reinterpret_cast<const int32_t*>(picture.data()), int32_t(picture.size())), kW);
    c.resize(kW / 2, kH / 2, int(state.range(0)), 1.0);
    int worst = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        for (int k = 0; k < 32; k += 8) {
            // The bytes become int before subtracting; unsigned, 3 - 5 would wrap to a huge value
            // instead of -2.
            worst = std::max(worst, std::abs(int((out[i] >> k) & 0xff) - int((c.store().words()[i] >> k) & 0xff)));
        }
    }
    state.counters["maxByteDiff"] = worst;
}
BENCHMARK(BM_ReferenceResize)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
