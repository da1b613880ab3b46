// Every brush kind evaluated over an 800 x 600 canvas, row by row as the
// fill primitives ask for pixels.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <numbers>

#include "graphics/paint/raster_brushes.h"

namespace {

// One pass over the canvas is 800 * 600 = 480,000 getColor calls.
constexpr int kWidth = 800, kHeight = 600;

// Wrapping brushes ask the canvas for a plain colour, as most do in charts.
ulm::BrushCanvas plainCanvas() {
    ulm::BrushCanvas c;
    // Gives the colour back unchanged and ignores position and context, so a wrapping brush is
    // timed with almost no cost from the colour lookup.
    c.resolve = [](void*, int32_t colour, int, int) { return colour; };
    c.width = [](void*) { return kWidth; };
    c.height = [](void*) { return kHeight; };
    return c;
}

// The table is static so that the pointer stays valid after the return, for as long as a brush may
// read it. Each call fills it again with the same values.
const uint32_t* greyTable() {
    static uint32_t t[256];
    ulm::buildTwoColorTable(0x00000000u, 0x00ffffffu, t);
    return t;
}

// Both arrays have six entries, and the one nonzero specular value sits in the same slot as the
// profile's peak of 1536.
const int kProfile[] = {0, 512, 128, 1536, 256, 768};
const int kSpecular[] = {0, 0, 0, 256, 0, 0};

// A fixed vertical split at 300, which leaves part of the 800 columns on either side. destroy()
// deletes the object, so an instance must come from new and never from the stack.
class Split : public ulm::SplitLine {
public:
    void destroy() override { delete this; }
    bool isVertical() override { return true; }
    bool isFirstColorHigh() override { return true; }
    double getPosition() override { return 300; }
};

// Calls make once, before timing, so that building the brush is not measured. The loop then asks
// for the pixels one at a time through the base class, y outside and x inside.
void fill(benchmark::State& state, const std::function<std::unique_ptr<ulm::ColorBrush>()>& make) {
    std::unique_ptr<ulm::ColorBrush> brush = make();
    for (auto _ : state) {
        // The sum uses each result, so no call can be dropped as unused. It is unsigned because it
        // overflows, and unsigned arithmetic simply wraps.
        uint32_t acc = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) acc += uint32_t(brush->getColor(x, y));
        benchmark::DoNotOptimize(acc);
    }
    // Counts pixels as items, so the report gives pixels per second and the brushes can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_Gradient(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::GradientBrush>(greyTable(), ulm::twoPointSteps(0, 0, 800, 600), 0, 0, true);
    });
}
void BM_RGradient(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::RGradientBrush>(greyTable(), ulm::angleSteps(-0.5, 1), plainCanvas(), 0.25);
    });
}
// The point 400, 300 is the middle of the canvas, and the two scales differ.
void BM_RadialGradient(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::RadialGradientBrush>(greyTable(), ulm::radialScales(300, 200), 400, 300, false);
    });
}
void BM_Lighting(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::LightingBrush>(plainCanvas(), 0x00336699u, IntArray(kProfile, 6),
                                                    IntArray(kSpecular, 6), ulm::angleSteps(0.3, 2), 0, 0, false);
    });
}
// Passes an empty array where BM_Lighting passes kSpecular, so it runs without specular data.
void BM_RLighting(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::RLightingBrush>(plainCanvas(), 0x00336699u, IntArray(kProfile, 6), IntArray(),
                                                     ulm::angleSteps(0.3, 1), 0.0);
    });
}
void BM_RadialLighting(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::RadialLightingBrush>(plainCanvas(), 0x00336699u, IntArray(kProfile, 6), IntArray(),
                                                          ulm::radialScales(300, 300), 400, 300);
    });
}
void BM_Pattern(benchmark::State& s) {
    fill(s, [] {
        // Static, because the lambda returns before the brush is used. Its 6 entries are the 3 x 2
        // pixels of the tile.
        static const uint32_t tile[] = {1, 2, 3, 4, 5, 6};
        return std::make_unique<ulm::PatternBrush>(tile, 3, 2, 5, 7);
    });
}
void BM_DashLine(benchmark::State& s) {
    fill(s, [] { return std::make_unique<ulm::DashLineBrush>(0x00ff0000u, 0x03020100u); });
}
void BM_Transformed(benchmark::State& s) {
    fill(s, [] {
        return std::make_unique<ulm::TransformedBrush>(plainCanvas(), 0x00123456u, 4096, 0, 0, 2048, 4096, -4096);
    });
}
void BM_MetalTexture(benchmark::State& s) {
    fill(s, [] { return std::make_unique<ulm::MetalTextureBrush>(plainCanvas(), 0x00808080u, 36); });
}
void BM_BrightnessAdjustment(benchmark::State& s) {
    fill(s, [] { return std::make_unique<ulm::BrightnessAdjustmentBrush>(plainCanvas(), 0x00808080u, 1500); });
}
void BM_XYZone(benchmark::State& s) {
    // Split is made with new because its destroy() deletes it.
    fill(s, [] { return std::make_unique<ulm::XYZoneBrush>(new Split, 0x00ff0000u, 0x000000ffu); });
}

// No unit is set, so times come out in the library's default, nanoseconds for one whole canvas.
BENCHMARK(BM_Gradient);
BENCHMARK(BM_RGradient);
BENCHMARK(BM_RadialGradient);
BENCHMARK(BM_Lighting);
BENCHMARK(BM_RLighting);
BENCHMARK(BM_RadialLighting);
BENCHMARK(BM_Pattern);
BENCHMARK(BM_DashLine);
BENCHMARK(BM_Transformed);
BENCHMARK(BM_MetalTexture);
BENCHMARK(BM_BrightnessAdjustment);
BENCHMARK(BM_XYZone);

}  // namespace
