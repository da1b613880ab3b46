/*
 * Checks how the linear, canvas-relative and radial brushes turn a pixel into an entry of a
 * 256-colour table. The table is mostly a plain grey ramp, so the colour that comes back tells
 * which entry was chosen. Expected values come from hand-worked fixed-point steps or from
 * real-number geometry, including coordinates at the ends of int. The last tests compare whole
 * runs with single pixels, using separate brushes because a brush may keep state from its first
 * call on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "graphics/paint/fake_brush_canvas.h"
#include "graphics/paint/raster_brushes.h"

namespace {

using brush_test::FakeCanvas;

// Entry i is the grey i x 0x010101, so a painted colour shows its entry number in each channel.
struct GreyTable {
    uint32_t t[256];
    GreyTable() { ulm::buildTwoColorTable(0x00000000u, 0x00ffffffu, t); }
};

uint32_t at(ulm::ColorBrush& b, int x, int y) { return uint32_t(b.getColor(x, y)); }

TEST(GradientBrush, TwoPointPeriodicAndClamped) {
    GreyTable g;
    ulm::GradientBrush periodic(g.t, ulm::twoPointSteps(0, 0, 255, 0), 0, 0, true);
    ulm::GradientBrush clamped(g.t, ulm::twoPointSteps(0, 0, 255, 0), 0, 0, false);
    struct Case {
        int x;
        uint32_t periodic, clamped;
    };
    // The points are 255 pixels apart, which makes one entry per pixel. Pixel 300 wraps to 300 -
    // 256 = 44, or 0x2c, and -1 wraps to 255, while the clamped brush holds the nearest end.
    const Case cases[] = {{0, 0x000000u, 0x000000u},     {255, 0xffffffu, 0xffffffu}, {256, 0x000000u, 0xffffffu},
                          {300, 0x2c2c2cu, 0xffffffu},   {-1, 0xffffffu, 0x000000u},  {-256, 0x000000u, 0x000000u},
                          {100, 0x646464u, 0x646464u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The direction is horizontal, so no row may change the answer.
        for (int y : {0, 7, -1000}) {
            EXPECT_EQ(at(periodic, c.x, y), c.periodic);
            EXPECT_EQ(at(clamped, c.x, y), c.clamped);
        }
    }
}

TEST(GradientBrush, LargeCanvasCoordinatesDoNotOverflow) {
    GreyTable g;
    // Exactly one entry per pixel, so the entry is x mod 256 at any distance.
    ulm::GradientBrush periodic(g.t, ulm::twoPointSteps(0, 0, 255, 0), 0, 0, true);
    // With this start the offset of the largest x is over 4.1 thousand million, more than 32 bits
    // can hold with a sign.
    ulm::GradientBrush clamped(g.t, ulm::twoPointSteps(0, 0, 255, 0), -2000000000, 0, false);
    // 524288 is the first x whose product with the step 4096 reaches 2^31.
    for (int x : {1000000000, 1000000001, 2147483647, -2147483647 - 1, 524288, 524289}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(periodic, x, 0), uint32_t(x & 255) * 0x010101u);
        // Of these coordinates only the lowest int lies before the start, so it alone gives black.
        EXPECT_EQ(at(clamped, x, 0), x < -2000000000 + 255 ? 0u : 0xffffffu);
    }
    // Far past the end of a slanted gradient, where 32-bit products wrap.
    ulm::GradientBrush slanted(g.t, ulm::twoPointSteps(0, 0, 3000, 4000), 0, 0, false);
    EXPECT_EQ(at(slanted, 20000000, 20000000), 0xffffffu);
    EXPECT_EQ(at(slanted, -20000000, -20000000), 0u);
}

TEST(GradientBrush, CoincidingPointsPaintTheStartColour) {
    uint32_t t[256];
    ulm::buildTwoColorTable(0x00ff0000u, 0x000000ffu, t);
    for (bool periodic : {true, false}) {
        // Points that coincide leave no length to divide by. Entry 0 is expected everywhere, which
        // is the red end of this table.
        ulm::GradientBrush b(t, ulm::twoPointSteps(40, 40, 40, 40), 40, 40, periodic);
        for (int x : {-100, 0, 40, 1000}) EXPECT_EQ(at(b, x, x / 2), 0x00ff0000u);
    }
}

TEST(GradientBrush, AngleSteps) {
    struct Case {
        double angleDegrees, scale;
        int stepX, stepY;
    };
    // Steps are in units of 1/4096 entry per pixel: the sine of the angle goes to x and the cosine
    // to y, both divided by the scale. At 45 degrees 4096 x 0.7071 gives 2896. A scale of zero or
    // below counts as 1, and a tiny one is held at 1 << 28 so that the step still fits an int.
    const Case cases[] = {{0, 1, 0, 4096}, {90, 1, 4096, 0}, {90, 2, 2048, 0}, {-90, 1, -4096, 0},
                          {90, 0, 4096, 0}, {90, -3, 4096, 0}, {45, 1, 2896, 2896}, {0, 1e-300, 0, 1 << 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDegrees);
        ulm::GradientSteps s = ulm::angleSteps(c.angleDegrees * std::numbers::pi / 180, c.scale);
        EXPECT_EQ(s.stepX, c.stepX);
        EXPECT_EQ(s.stepY, c.stepY);
    }
    ulm::GradientSteps nan = ulm::angleSteps(std::nan(""), 1);
    EXPECT_EQ(nan.stepX, 0);
}

TEST(GradientBrush, CanvasRelativeStepsAreFixedAtFirstUse) {
    GreyTable g;
    FakeCanvas canvas;  // 200 x 100
    // One period across the canvas width: step 4096 x 256 / 200 = 5242.
    ulm::RGradientBrush b(g.t, ulm::GradientSteps{4096, 0}, canvas.view(), 0.0);
    // This first read fixes the step from the width of 200, which is why the change to 400 below
    // has no effect on this brush.
    EXPECT_EQ(at(b, 0, 0), 0u);
    // 100 x 5242 / 4096 is 127.98, and the fraction is dropped, giving entry 127, or 0x7f.
    EXPECT_EQ(at(b, 100, 0), 0x7f7f7fu);
    canvas.width = 400;
    EXPECT_EQ(at(b, 100, 0), 0x7f7f7fu);
    EXPECT_EQ(at(b, 200, 50), 0xffffffu);
    // 201 x 5242 / 4096 is 257.2, so entry 257 wraps to 1.
    EXPECT_EQ(at(b, 201, 50), 0x010101u);  // wrapped past the period

    // Made on the wider canvas (step 2621), a quarter period in.
    ulm::RGradientBrush shifted(g.t, ulm::GradientSteps{4096, 0}, canvas.view(), 0.25);
    // The shift of 0.25 is a quarter of 256 entries, so x = 0 starts at 64, or 0x40. At 300 the
    // sum is 191.97 + 64, still entry 255; at 302 it is 193.2 + 64, which wraps to 1.
    EXPECT_EQ(at(shifted, 0, 0), 0x404040u);
    EXPECT_EQ(at(shifted, 300, 0), 0xffffffu);
    EXPECT_EQ(at(shifted, 302, 0), 0x010101u);
}

TEST(GradientBrush, RadialEntryIsTheRoundedDistance) {
    GreyTable g;
    ulm::RadialGradientBrush closed(g.t, ulm::radialScales(255, 255), 10, 20, false);
    ulm::RadialGradientBrush periodic(g.t, ulm::radialScales(255, 255), 10, 20, true);
    for (int dy = -260; dy <= 260; dy += 13)
        for (int dx = -260; dx <= 260; dx += 7) {
            double r = std::sqrt(double(dx) * dx + double(dy) * dy);
            int entry = int(std::floor(r + 0.5));
            uint32_t inside = uint32_t(std::min(entry, 255)) * 0x010101u;
            // Past the radius the two brushes part: at distance 260 the closed one holds entry
            // 255, while the periodic one wraps to entry 4.
            uint32_t wrapped = uint32_t(entry & 255) * 0x010101u;
            ASSERT_EQ(at(closed, 10 + dx, 20 + dy), r < 254.87 ? inside : 0xffffffu) << dx << "," << dy;
            ASSERT_EQ(at(periodic, 10 + dx, 20 + dy), wrapped) << dx << "," << dy;
        }
    // Far from the centre, as on a huge canvas.
    EXPECT_EQ(at(closed, 2147483647, -2147483647 - 1), 0xffffffu);
    EXPECT_EQ(at(periodic, 10 + 3000000, 20), uint32_t(3000000 & 255) * 0x010101u);

    // An ellipse: twice as wide as high.
    ulm::RadialGradientBrush ellipse(g.t, ulm::radialScales(200, 100), 0, 0, false);
    // Both points lie half way out, 100 of 200 and 50 of 100.
    EXPECT_EQ(at(ellipse, 100, 0), at(ellipse, 0, 50));
}

// A run asked at once answers what the same brush, made afresh, answers
// pixel by pixel; rows far from the origin and past the clamped ends too.
TEST(GradientBrush, RunsAnswerAsSinglePixels) {
    GreyTable g;
    FakeCanvas canvas;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ulm::ColorBrush>()> make;
        int x, y;
    };
    // Each row builds its brush on demand, so a run and its pixel-by-pixel check can start from
    // equal, unused brushes. The factories capture the table and canvas by reference, and both
    // outlive the loop.
    const Case cases[] = {
        {"clamped, slanted", [&] { return std::make_unique<ulm::GradientBrush>(g.t, ulm::twoPointSteps(30, 10, 330, 90), 30, 10, false); }, -50, 40},
        {"periodic, steep", [&] { return std::make_unique<ulm::GradientBrush>(g.t, ulm::angleSteps(1.0, 0.05), -7, 3, true); }, -300, -9},
        {"periodic, far away", [&] { return std::make_unique<ulm::GradientBrush>(g.t, ulm::twoPointSteps(0, 0, 255, 0), 0, 0, true); }, 2147483000, 5},
        {"clamped, backwards", [&] { return std::make_unique<ulm::GradientBrush>(g.t, ulm::twoPointSteps(400, 0, 100, 0), 400, 0, false); }, 0, 0},
        {"canvas-relative", [&] { return std::make_unique<ulm::RGradientBrush>(g.t, ulm::GradientSteps{4096, 900}, canvas.view(), 0.3); }, -20, 77},
        {"radial, closed", [&] { return std::make_unique<ulm::RadialGradientBrush>(g.t, ulm::radialScales(180, 90), 150, 60, false); }, -40, 30},
        {"radial, periodic", [&] { return std::make_unique<ulm::RadialGradientBrush>(g.t, ulm::radialScales(60, 60), 150, 60, true); }, -40, 61},
    };
    // From the farthest start, 2147483000, a run of 600 still ends below the largest int, so c.x +
    // i cannot overflow.
    constexpr int kRun = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ulm::ColorBrush> runBrush = c.make(), pixelBrush = c.make();
        // The fill value is no grey, so a pixel the run leaves unwritten cannot pass for a table
        // colour.
        std::vector<int32_t> run(kRun, 0x12345678);
        ASSERT_TRUE(runBrush->getRunColors(c.x, c.y, kRun, run.data()));
        for (int i = 0; i < kRun; ++i) ASSERT_EQ(run[i], pixelBrush->getColor(c.x + i, c.y)) << "pixel " << i;
    }
    // Against the geometry: one entry per pixel, and the rounded distance.
    ulm::GradientBrush ramp(g.t, ulm::twoPointSteps(0, 0, 255, 0), 0, 0, true);
    ulm::RadialGradientBrush radial(g.t, ulm::radialScales(255, 255), 0, 0, false);
    int32_t words[300];
    ASSERT_TRUE(ramp.getRunColors(-20, 9, 300, words));
    // The run starts at x = -20, so its first word is entry -20 & 255 = 236.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(uint32_t(words[i]), uint32_t((i - 20) & 255) * 0x010101u);
    ASSERT_TRUE(radial.getRunColors(-150, 40, 300, words));
    for (int i = 0; i < 300; ++i) {
        // The row is 40 below the centre, which puts 1600 under the root.
        const int dx = i - 150, entry = int(std::floor(std::sqrt(double(dx) * dx + 1600.0) + 0.5));
        ASSERT_EQ(uint32_t(words[i]), uint32_t(std::min(entry, 255)) * 0x010101u) << dx;
    }
}

// Brushes whose answers depend on the order of the calls are asked pixel by
// pixel: a run request leaves them untouched.
TEST(GradientBrush, OrderedBrushesDeclineRuns) {
    ulm::DashLineBrush asked(0x00ff0000u, 0x03030303u), fresh(0x00ff0000u, 0x03030303u);
    int32_t words[8];
    EXPECT_FALSE(asked.getRunColors(0, 0, 8, words));
    for (int x = 0; x < 20; ++x) EXPECT_EQ(asked.getColor(x, 0), fresh.getColor(x, 0)) << x;
}

}  // namespace
