#include <gtest/gtest.h>

#include "graphics/paint/brightness.h"
#include "graphics/paint/fake_brush_canvas.h"
#include "graphics/paint/raster_brushes.h"

namespace {

using brush_test::FakeCanvas;
using brush_test::kProbe;
using brush_test::probeColor;

// Dark at entry 0, unchanged at 128, lighter at 256.
const int kProfile[] = {0, 256, 128, 1024, 256, 2048};

TEST(LightingBrush, AppliesTheProfileToTheWrappedColourAtThePixel) {
    FakeCanvas canvas;
    IntArray profile(kProfile, 6);
    // Entry = x along a two-point direction from (0, 0) to (255, 0).
    ulm::LightingBrush b(canvas.view(), kProbe, profile, IntArray(), ulm::twoPointSteps(0, 0, 255, 0), 0, 0, false);
    EXPECT_EQ(uint32_t(b.getColor(0, 9)), ulm::scaleBrightness(probeColor(0, 9), 256));
    EXPECT_EQ(uint32_t(b.getColor(128, 3)), probeColor(128, 3));
    EXPECT_EQ(canvas.lastX, 128);
    EXPECT_EQ(canvas.lastY, 3);
    // Clamped, not periodic, past both ends.
    EXPECT_EQ(uint32_t(b.getColor(-50, 1)), ulm::scaleBrightness(probeColor(-50, 1), 256));
    uint32_t end = uint32_t(b.getColor(400, 1));
    EXPECT_NEAR(double(end & 0xff), double(ulm::scaleBrightness(probeColor(400, 1), 2046) & 0xff), 1.0);
}

TEST(LightingBrush, TransparentPixelsPassUnchanged) {
    FakeCanvas canvas;
    IntArray profile(kProfile, 6);
    ulm::LightingBrush b(canvas.view(), 0xff000000u, profile, IntArray(), ulm::GradientSteps{4096, 0}, 0, 0, false);
    ulm::RadialLightingBrush r(canvas.view(), 0xff123456u, profile, IntArray(), ulm::radialScales(10, 10), 0, 0);
    for (int x : {0, 100, 300}) {
        EXPECT_EQ(uint32_t(b.getColor(x, 0)), 0xff000000u);
        EXPECT_EQ(uint32_t(r.getColor(x, 0)), 0xff123456u);
    }
}

TEST(LightingBrush, RadialUsesTheLastEntryOutside) {
    FakeCanvas canvas;
    const int darkRim[] = {0, 1024, 256, 0};
    ulm::RadialLightingBrush r(canvas.view(), 0x00ffffffu, IntArray(darkRim, 4), IntArray(), ulm::radialScales(100, 50),
                               50, 50);
    EXPECT_EQ(uint32_t(r.getColor(50, 50)), 0x00ffffffu);
    EXPECT_EQ(uint32_t(r.getColor(50 + 200, 50)), 0u);
    EXPECT_EQ(uint32_t(r.getColor(50, 50 - 100)), 0u);
    EXPECT_EQ(uint32_t(r.getColor(2147483647, -2147483647 - 1)), 0u);
    // Half way out along either radius lands on the same entry.
    EXPECT_EQ(r.getColor(100, 50), r.getColor(50, 75));
}

TEST(LightingBrush, CanvasRelativeFormScalesOnceAndWraps) {
    FakeCanvas canvas;  // 200 x 100
    const int ramp[] = {0, 0, 256, 1024};
    ulm::RLightingBrush b(canvas.view(), 0x00ffffffu, IntArray(ramp, 4), IntArray(), ulm::GradientSteps{4096, 0}, 0.5);
    // Half a period in at x = 0; the period is the canvas width at first use.
    uint32_t first = uint32_t(b.getColor(0, 0));
    EXPECT_EQ(first & 0xff, 127u);  // entry 128: multiplier 512
    canvas.width = 20;
    EXPECT_EQ(uint32_t(b.getColor(0, 0)), first);
    EXPECT_EQ(uint32_t(b.getColor(101, 0)), 0u);  // entry 257 wraps to 1: multiplier 4
}

}  // namespace
