/*
 * Fills the band between two lines and checks which of four colours each step gets. Fake lines
 * compute their values from the step number, so the expected pixels follow from simple arithmetic.
 * For each step the fill asks both lines for a value and an alternate flag, then picks the colour
 * from which line is lower and whether a flag is set. The tests cover crossings, gaps, both
 * directions, offsets and extreme input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "graphics/line_obj.h"
#include "graphics/shape_canvas.h"
#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

// A line given by a function of the step, with flags at chosen steps.
class FakeLine : public LineObj {
public:
    FakeLine(std::function<double(int)> f, std::function<bool(int)> flag = nullptr)
        : f_(std::move(f)), flag_(std::move(flag)) {}
    double getYAt(double position) override {
        // Positions are cut to whole steps and logged, so a test can see how often the line was
        // asked.
        const int i = int(position);
        asked.push_back(i);
        // The flag is a side effect of asking for a value and holds for the last position asked. A
        // caller has to read it before the next call. A line made without a flag function leaves
        // it false.
        alternate = flag_ && flag_(i);
        return f_(i);
    }
    std::vector<int> asked;

private:
    std::function<double(int)> f_;
    std::function<bool(int)> flag_;
};

constexpr uint32_t kBelow = 0x0000ff, kAbove = 0xff0000, kAltBelow = 0x00ff00,
                   kAltAbove = 0xffff00;

TEST(FillBetween, ColourFollowsWhichLineIsLower) {
    FakeLine low([](int) { return 10.0; }), high([](int) { return 30.0; });
    auto c = makeShapeCanvas(60, 50);
    // With the first argument true, steps run down the rows and values along x. The last four
    // numbers are the x and y offsets, the number of steps and the value extent.
    c->fillBetween(true, &low, &high, int(kBelow), int(kAbove), int(kAltBelow), int(kAltAbove), 0,
                   0, 50, 60);
    for (int y = 1; y < 50; ++y) {
        EXPECT_EQ(colorAt(*c, 20, y), kBelow) << y;
        EXPECT_EQ(colorAt(*c, 5, y), 0xffffffu) << y;
        EXPECT_EQ(colorAt(*c, 35, y), 0xffffffu) << y;
    }
    EXPECT_EQ(colorAt(*c, 20, 0), 0xffffffu);  // step 0 only supplies neighbours
    for (uint32_t p : wordsOf(*c)) ASSERT_NE(p, kAbove);

    // Crossing lines: the colour switches at the first step with o > t.
    FakeLine rising([](int i) { return 10.0 + i; }), flat([](int) { return 30.0; });
    auto x = makeShapeCanvas(60, 50);
    x->fillBetween(true, &rising, &flat, int(kBelow), int(kAbove), int(kAltBelow), int(kAltAbove),
                   0, 0, 50, 60);
    dumpCanvas(*x, "fill_between_cross");
    EXPECT_EQ(colorAt(*x, 25, 10), kBelow);
    EXPECT_EQ(colorAt(*x, 32, 25), kAbove);
    EXPECT_EQ(colorAt(*x, 40, 40), kAbove);
    EXPECT_EQ(colorAt(*x, 30, 20), 0xffffffu);  // the lines meet: nothing
}

TEST(FillBetween, AlternateFlagsAndGapsPerStep) {
    const double nv = NoValue;
    // The second line has no value at steps 30 to 32 and is flagged at steps 5 to 8. A missing
    // value on one line is enough to leave a row blank, and a flag on one line is enough to switch
    // the colour.
    FakeLine a([](int) { return 10.0; }), b(
        [nv](int i) { return i >= 30 && i < 33 ? nv : 30.0; },
        [](int i) { return i >= 5 && i <= 8; });
    auto c = makeShapeCanvas(60, 50);
    c->fillBetween(true, &a, &b, int(kBelow), int(kAbove), int(kAltBelow), int(kAltAbove), 0, 0,
                   50, 60);
    for (int y = 5; y <= 8; ++y) EXPECT_EQ(colorAt(*c, 20, y), kAltBelow) << y;
    EXPECT_EQ(colorAt(*c, 20, 4), kBelow);
    EXPECT_EQ(colorAt(*c, 20, 9), kBelow);
    for (int y = 30; y < 33; ++y) EXPECT_EQ(colorAt(*c, 20, y), 0xffffffu) << y;
    // Each position is asked once per line.
    EXPECT_EQ(a.asked.size(), 50u);
}

TEST(FillBetween, VerticalStepsAndOffsets) {
    FakeLine a([](int) { return 5.0; }), b([](int) { return 15.0; });
    auto c = makeShapeCanvas(60, 50);
    // With the first argument false, steps run along x from column 20 to 29, and values go down
    // from the y offset: 5 and 15 become rows 15 and 25.
    c->fillBetween(false, &a, &b, int(kBelow), int(kAbove), int(kAltBelow), int(kAltAbove), 20,
                   10, 10, 40);
    EXPECT_EQ(colorAt(*c, 25, 20), kBelow);  // column 20 + 5, value 10 + 10
    EXPECT_EQ(colorAt(*c, 25, 12), 0xffffffu);
    EXPECT_EQ(colorAt(*c, 25, 28), 0xffffffu);
    EXPECT_EQ(colorAt(*c, 35, 20), 0xffffffu);  // past the last step
}

TEST(FillBetween, BadInputDrawsNothing) {
    FakeLine a([](int) { return -1e300; }), b([](int) { return 1e300; });
    auto c = makeShapeCanvas(30, 30);
    // Zero steps, and then a missing line, must leave the canvas white.
    c->fillBetween(true, &a, &b, 0, 0, 0, 0, 0, 0, 0, 30);
    c->fillBetween(true, nullptr, &b, 0, 0, 0, 0, 0, 0, 10, 30);
    for (uint32_t p : wordsOf(*c)) ASSERT_EQ(p, 0xffffffu);
    // Values far outside are limited to the value extent.
    c->fillBetween(true, &a, &b, 0, 0, 0, 0, INT32_MAX - 5, INT32_MIN, 10, 30);
    c->fillBetween(true, &a, &b, 0, 0, 0, 0, 0, 0, 10, 30);
    // The values ±1e300 are cut to the extent, so the band spans the row and its middle is black.
    EXPECT_EQ(colorAt(*c, 15, 5), 0u);
}

}  // namespace
