// The colour axis: its defaults, the colour scale built from the ticks, the
// colour queries, the box geometry, and the bar on raster and SVG canvases
// (pixels read back through libpng, the SVG through Python's XML parser).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "axis/canvas_check.h"
#include "axis/color/color_axis_impl.h"
#include "axis/color/color_scale.h"
#include "core/text/value_formatter.h"
#include "plotwr/axis.h"
#include "support/run_python.h"

namespace {

// The top byte counts transparency, not opacity: 0xff there is fully transparent, and a plain
// 0xrrggbb is opaque. The literal doesn't fit a signed int, hence the cast.
constexpr int kTransparent = int(0xff000000u);
constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// A colour axis is released with destroy() instead of delete. The smart pointer does this even
// when a failed ASSERT leaves the test early.
struct Deleter {
    void operator()(ColorAxis* a) const { a->destroy(); }
};
using ColorAxisPtr = std::unique_ptr<ColorAxis, Deleter>;

// Labels need a formatter for their texts; a label without text has no
// tick either.
ulm::ValueFormatter& formatter() {
    // The axes are given the formatter's address, so it has to outlive them; a static does so for
    // every test.
    static ulm::ValueFormatter f;
    return f;
}

// By default this gives a vertical bar of 200 pixels with its labels on the right. Queries work
// without a canvas; tests that measure label texts pass one.
ColorAxisPtr makeColorAxis(DrawArea* canvas = nullptr, int alignment = 6, int length = 200) {
    ColorAxisPtr a(createColorAxis(nullptr, canvas, &formatter()));
    a->setAlignment(alignment);
    a->setLength(length);
    return a;
}

// The cast is to a reference, so an axis of another class throws and fails the test instead of
// giving a null pointer.
const ColorAxisImpl& impl(const ColorAxisPtr& a) { return dynamic_cast<const ColorAxisImpl&>(*a); }

// The vector is gone when this function returns, so the axis has to keep the colours themselves
// and not the pointer. A below or above of -1 lets the end colours of the gradient continue past
// the scale.
void setGradient(ColorAxis* a, std::vector<int> colours, bool continuous = false, int below = -1, int above = -1) {
    a->setColorGradient(continuous, IntArray(colours.data(), int(colours.size())), below, above);
}

}  // namespace

TEST(ColorAxis, StartsInColourScaleModeWithNoColours) {
    ColorAxisPtr a(createColorAxis(nullptr, nullptr, nullptr));
    const AxisPainter& p = impl(a).getInnerAxis().getPainter();
    EXPECT_TRUE(p.isColorScale);
    EXPECT_TRUE(p.used);
    EXPECT_EQ(p.axisWidth, 15);
    EXPECT_EQ(p.majorTickLength, 15);
    EXPECT_EQ(p.minorTickLength, 15);
    EXPECT_EQ(p.labelGap, 3);
    EXPECT_EQ(a->getLength(), 800);
    EXPECT_EQ(a->getScaleType(), 1);
    const AutoScaleSettings& s = impl(a).getInnerAxis().getAutoScaleSettings();
    EXPECT_EQ(s.top(), 0);
    EXPECT_EQ(s.bottom(), 0);
    EXPECT_EQ(s.affinity(), 0);

    // Without a data range there are no levels, and any value, NoValue included, is transparent.
    for (double v : {-1e300, 0.0, 5.0, NoValue}) EXPECT_EQ(a->getColor(v), kTransparent) << v;
    EXPECT_EQ(a->getColorStops().len, 0);
    EXPECT_FALSE(a->hasExtraLevels());
    // The sevens show whether anything was written: without a scale getColors leaves the output as
    // it was, instead of filling it with the transparent colour that getColor returns.
    int out[2] = {7, 7};
    const double values[] = {1, 2};
    a->getColors(IntArray(out, 2), DoubleArray(values, 2), 1, false);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 7);
}

TEST(ColorAxis, BandedScaleGivesEachIntervalItsLevelColour) {
    // Three boundaries make only two intervals, which take the first and the last gradient colour.
    // That is why A and C are expected below and B never is.
    const int A = 0x102030, B = 0x405060, C = 0x708090, D = 0x111111, E = 0x222222;
    struct Case {
        const char* name;
        int below, above;
        std::vector<std::pair<double, int>> expect;
    };
    // A boundary belongs to the interval above it: 9.999 is still A, but 10 is C. The top boundary
    // is the exception, since 20 keeps C and the above colour starts only past it. At the other
    // end -1e-9 already has the below colour.
    const Case cases[] = {
        {"below and above follow the gradient", -1, -1,
         {{-5, A}, {0, A}, {9.999, A}, {10, C}, {15, C}, {20, C}, {21, C}}},
        {"own below and above colours; the maximum keeps the top colour", D, E,
         {{-5, D}, {-1e-9, D}, {0, A}, {10, C}, {20, C}, {20.001, E}, {1e300, E}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorAxisPtr a = makeColorAxis();
        setGradient(a.get(), {A, B, C}, false, c.below, c.above);
        a->setLinearScale(0, 20, 10, 0);
        a->setDataRange(0, 20);
        DoubleArray stops = a->getColorStops();
        ASSERT_EQ(std::vector<double>(stops.data, stops.data + stops.len), (std::vector<double>{0, 10, 20}));
        EXPECT_FALSE(a->hasExtraLevels());
        for (auto [value, colour] : c.expect) EXPECT_EQ(a->getColor(value), colour) << "value " << value;
    }
}

TEST(ColorAxis, AutoScaledMaximumGetsTheTopColour) {
    // Negative and positive tops alike: the top level is raised, not lowered.
    for (double top : {-3.0, 0.0, 7.3, 1e200}) {
        SCOPED_TRACE(top);
        ColorAxisPtr a = makeColorAxis();
        setGradient(a.get(), {kRed, kGreen, kBlue}, false, 0x111111, 0x222222);
        // The range is widened by the size of the top as well as by 10. At 1e200 the 10 alone
        // would be lost to rounding and leave an empty range; this way the range starts at 0.
        a->setDataRange(top - 10 - std::fabs(top), top);
        DoubleArray stops = a->getColorStops();
        ASSERT_GT(stops.len, 1);
        EXPECT_EQ(a->getColor(stops[stops.len - 1]), kBlue);
        const double last = stops[stops.len - 1];
        // The sum steps just past the top level at any size: the relative part matters for 1e200,
        // the absolute part for a top of 0. The raise of the top level has to stay smaller than
        // this step.
        EXPECT_EQ(a->getColor(last + std::fabs(last) * 1e-9 + 1e-9), 0x222222);
    }
}

TEST(ColorAxis, ContinuousScaleCutsIntervalsIntoSteps) {
    struct Case {
        const char* name;
        double upper, step;
        size_t boundaries, stepsPerInterval;
    };
    // The step counts are 1024 divided by the number of intervals, rounded up: 1024 / 10 = 102.4
    // gives 103, 1024 / 1 gives 1024 and 1024 / 2 gives 512. With 11 boundaries that makes 10 *
    // 103 + 1 = 1031 levels.
    const Case cases[] = {
        {"11 boundaries", 100, 10, 11, 103},
        {"2 boundaries", 1, 1, 2, 1024},
        {"3 boundaries", 2, 1, 3, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorAxisPtr a = makeColorAxis();
        setGradient(a.get(), {kRed, kBlue}, true);
        a->setLinearScale(0, c.upper, c.step, 0);
        a->setDataRange(0, c.upper);
        const ColorScale* s = impl(a).getColorScale();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->boundaries.size(), c.boundaries);
        ASSERT_EQ(s->levels.size(), (c.boundaries - 1) * c.stepsPerInterval + 1);
        EXPECT_TRUE(a->hasExtraLevels());
        // This index is the first boundary above 0. With only one interval it is also the top
        // level, so it can't be compared exactly.
        EXPECT_NEAR(s->levels[c.stepsPerInterval], c.step, 1e-9);  // the last one is raised
        EXPECT_DOUBLE_EQ(s->levels[1], c.step / double(c.stepsPerInterval));
        // The level colours run evenly from the first to the last gradient
        // colour: the middle level is about half-way.
        EXPECT_EQ(s->colours.size(), s->levels.size() + 1);
        // Entry 0 is the colour below the scale and the final entry the one above it, so the
        // gradient itself runs from entry 1 to entry L - 1 for L levels.
        EXPECT_EQ(s->colours[1], kRed);
        EXPECT_EQ(s->colours[s->levels.size() - 1], kBlue);
        const int mid = s->colours[s->levels.size() / 2];
        EXPECT_NEAR((mid >> 16) & 255, 128, 2);
        EXPECT_NEAR(mid & 255, 127, 2);
    }
}

TEST(ColorAxis, FastColourSearchAgreesWithThePlainOne) {
    // The seed is fixed, so a failing value comes back on the next run.
    std::mt19937_64 random(40);
    for (size_t boundaries : {1u, 2u, 3u, 7u, 16u, 300u}) {
        for (bool continuous : {false, true}) {
            std::vector<double> ticks;
            for (size_t i = 0; i < boundaries; ++i) ticks.push_back(double(i) * 2.5 - 10);
            const ColorScale s = buildColorScale(ticks, continuous, {}, 0x111111, 0x222222);
            // The random values reach 5 below the first tick and 7.5 above the last, so both outer
            // colours are met too. With 2 boundaries the ticks are -10 and -7.5 and the values lie
            // in -15..0.
            std::uniform_real_distribution<double> near(-15, double(boundaries) * 2.5 - 5);
            std::vector<double> values = {-1e308, 1e308, NoValue, -INFINITY, INFINITY};
            // The levels themselves are where a search is most easily off by one, and random
            // values would hardly ever hit them.
            values.insert(values.end(), s.levels.begin(), s.levels.end());
            for (int i = 0; i < 2000; ++i) values.push_back(near(random));
            for (double v : values)
                ASSERT_EQ(s.colorOf(v), s.colorOfReference(v))
                    << "value " << v << ", " << boundaries << " boundaries, continuous " << continuous;
        }
    }
}

TEST(ColorAxis, RunLookupWithAHintAgreesWithThePlainSearch) {
    std::mt19937_64 random(41);
    for (size_t boundaries : {1u, 2u, 7u, 300u}) {
        for (bool continuous : {false, true}) {
            std::vector<double> ticks;
            for (size_t i = 0; i < boundaries; ++i) ticks.push_back(double(i) * 2.5 - 10);
            const ColorScale s = buildColorScale(ticks, continuous, {}, 0x111111, 0x222222);
            // Slow drifts (the hint mostly holds), the levels themselves,
            // jumps, and a stale hint beyond the table.
            std::vector<double> values;
            std::uniform_real_distribution<double> anywhere(-15, double(boundaries) * 2.5 - 5);
            // The drift moves 0.01 at a time while the ticks are 2.5 apart, so in a banded scale
            // about 250 lookups in a row fall into the same interval.
            for (double v = -12; v < double(boundaries) * 2.5 - 7; v += 0.01) values.push_back(v);
            values.insert(values.end(), s.levels.begin(), s.levels.end());
            for (int i = 0; i < 2000; ++i) values.push_back(anywhere(random));
            values.insert(values.end(), {-1e308, 1e308, -INFINITY, INFINITY});
            for (size_t start : {size_t(0), s.levels.size(), s.levels.size() + 5}) {
                // One hint is passed along for all the values, so each lookup begins with what the
                // one before left in it. The start values include one position past the end of the
                // levels and one further out, which colorNear has to cope with.
                ColorScale::Hint hint{start, true};
                for (double v : values)
                    ASSERT_EQ(s.colorNear(v, hint), s.colorOfReference(v))
                        << "value " << v << ", " << boundaries << " boundaries, continuous " << continuous;
            }
        }
    }
}

TEST(ColorAxis, GradientPositionsMixBytesAndFadeIntoTransparency) {
    struct Case {
        const char* name;
        std::vector<int32_t> gradient;
        double p;
        uint32_t expect;
    };
    // Positions count gradient entries, and each byte is mixed and rounded by itself: a quarter of
    // 0xff is 63.75, which gives 0x40. A fully transparent entry has no colour to mix in, so only
    // the transparency changes: half way from transparent to blue is 0x80 with the blue still at
    // 0xff. Positions outside the gradient take the nearest end.
    const Case cases[] = {
        {"whole position", {kRed, kGreen, kBlue}, 1, 0x00ff00},
        {"before the first", {kRed, kGreen}, -0.5, 0xff0000},
        {"past the last", {kRed, kGreen}, 7, 0x00ff00},
        {"quarter way, rounded", {0x000000, 0x0000ff}, 0.25, 0x000040},
        {"half way", {0x00ff0000, 0x7f0000ff}, 0.5, 0x40800080},
        {"transparent on the left fades in the right colour", {kTransparent, kBlue}, 0.5, 0x800000ff},
        {"transparent on the right fades out the left colour", {kRed, kTransparent}, 0.25, 0x40ff0000},
        {"a single colour", {kGreen}, 0.5, 0x00ff00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(uint32_t(gradientColorAt(c.gradient, c.p)), c.expect);
    }
}

TEST(ColorAxis, GradientSettingsReachTheLevelColours) {
    struct Case {
        const char* name;
        std::vector<int> gradient;
        std::vector<int> levelColours;  // colours[1 .. L-1] for ticks 0, 10, 20, 30, 40
    };
    // Four intervals take the gradient at even distances. In the transparent case, 2/3 of the way
    // from red to transparent gives a transparency of 255 * 2/3 = 170, or 0xaa, and 4/3 mirrors it
    // on the blue side. In the last case only the lower two bytes count: -16 is 0xfffffff0 and
    // becomes 0xfff0, and the steps then go down evenly to 0x8000.
    const Case cases[] = {
        {"no gradient takes the default one", {}, {0x0000c0, 0x00c0ff, 0xc0ff30, 0xff0000}},
        // 5 levels over 3 colours: positions 0, 2/3, 4/3, 2.
        {"transparent middle entry", {kRed, kTransparent, kBlue}, {0xff0000, int(0xaaff0000u), int(0xaa0000ffu), 0x0000ff}},
        {"small negative numbers are colours", {-16, int(0xffff8000u)}, {0xfff0, 0xd5a0, 0xaa50, 0x8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorAxisPtr a = makeColorAxis();
        setGradient(a.get(), c.gradient);
        a->setLinearScale(0, 40, 10, 0);
        a->setDataRange(0, 40);
        const ColorScale* s = impl(a).getColorScale();
        ASSERT_NE(s, nullptr);
        // The first and the last entry, the colours below and above the scale, are left out, which
        // leaves one colour per interval.
        std::vector<int> got(s->colours.begin() + 1, s->colours.end() - 1);
        std::vector<uint32_t> gotU(got.begin(), got.end()), want(c.levelColours.begin(), c.levelColours.end());
        EXPECT_EQ(gotU, want);
    }
}

TEST(ColorAxis, GetColorsWritesWithinTheOutputInRowOrColumnOrder) {
    ColorAxisPtr a = makeColorAxis();
    setGradient(a.get(), {kRed, kGreen, kBlue});
    a->setLinearScale(0, 3, 1, 0);
    a->setDataRange(0, 3);
    // Three intervals over three colours give each its own colour, so a value written to the wrong
    // place can't go unnoticed.
    const int r = a->getColor(0.5), g = a->getColor(1.5), b = a->getColor(2.5);
    ASSERT_NE(r, g);
    ASSERT_NE(g, b);
    const int u = -7;  // untouched
    // 2 rows of 3 columns: {0.5, 1.5, 2.5}, {2.5, NoValue, 0.5}
    const std::vector<double> grid = {0.5, 1.5, 2.5, 2.5, NoValue, 0.5};
    struct Case {
        const char* name;
        int outLen, count;
        bool columnMajor;
        std::vector<int> expect;
    };
    // The count is the number of values per row. In column order the value at column c and row r
    // goes to c * rows + r. In the partial case 4 per row makes 2 rows, the second with only two
    // values. The 2.5 at column 3 would go to 3 * 2 = 6, past the output, and is dropped. Slot 5
    // belongs to a third value the second row lacks and stays untouched, as does slot 1, whose
    // value is NoValue.
    const Case cases[] = {
        {"row order", 6, 3, false, {r, g, b, b, u, r}},
        {"column order", 6, 3, true, {r, b, g, u, b, r}},
        {"short output, row order", 4, 3, false, {r, g, b, b, u, u}},
        {"short output, column order", 3, 3, true, {r, b, g, u, u, u}},
        {"count 0 writes nothing", 6, 0, true, {u, u, u, u, u, u}},
        {"negative count writes nothing", 6, -2, false, {u, u, u, u, u, u}},
        {"partial last row", 6, 4, true, {r, u, g, r, b, u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer has 6 entries even where the axis is told of fewer, so a write past the
        // stated length shows up as a changed entry.
        std::vector<int> out(6, u);
        a->getColors(IntArray(out.data(), c.outLen), DoubleArray(grid.data(), 6), c.count, c.columnMajor);
        EXPECT_EQ(out, c.expect);
    }
}

TEST(ColorAxis, TicksAreNoCloserThanOneLevel) {
    struct Case {
        const char* name;
        int length, levels;
        double minGap;
    };
    // The default label spacing of a vertical axis is 20 pixels.
    const Case cases[] = {
        {"800 pixels, 16 levels", 800, 16, 50},
        {"400 pixels, 4 levels", 400, 4, 100},
        {"levels below 1 count as 16", 320, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorAxisPtr a = makeColorAxis(nullptr, 6, c.length);
        a->setLevels(c.levels);
        // The scale is left automatic here, so the axis picks its own step for 97. The smallest
        // gap is the length divided by the levels: 800 / 16 = 50, 400 / 4 = 100 and 320 / 16 = 20.
        a->setDataRange(0, 97);
        DoubleArray t = a->getTicks();
        ASSERT_GT(t.len, 1);
        // getCoor grows with the value even on a vertical bar, so the differences are positive.
        // The pixel taken off the limit allows for coordinates rounded to whole pixels.
        for (int i = 1; i < t.len; ++i)
            EXPECT_GE(a->getCoor(t[i]) - a->getCoor(t[i - 1]), c.minGap - 1) << t[i - 1] << " " << t[i];
    }
}

TEST(ColorAxis, CompactAxisShrinksToItsTicks) {
    ColorAxisPtr a = makeColorAxis(nullptr, 6, 800);
    // In compact mode the 800 pixels aren't the final length. They only set the distance between
    // the ticks, and the bar then ends at its last tick.
    a->setCompactAxis(true);
    a->setLinearScale(0, 40, 10, 0);
    a->setDataRange(0, 40);
    // Five major ticks, one level (800 / 16 = 50 pixels) apart.
    EXPECT_EQ(a->getLength(), 4 * 50);
    EXPECT_EQ(a->getCoor(40) - a->getCoor(0), 200);
}

// The ticks cut the bar into its colours and have to cross it completely, so the width and both
// tick lengths must change together.
TEST(ColorAxis, SetWidthSetsTheTicksAcrossTheBar) {
    ColorAxisPtr a = makeColorAxis();
    a->setWidth(22);
    const AxisPainter& p = impl(a).getInnerAxis().getPainter();
    EXPECT_EQ(a->getWidth(), 22);
    EXPECT_EQ(p.majorTickLength, 22);
    EXPECT_EQ(p.minorTickLength, 22);
}

TEST(ColorAxis, BoxSizeFollowsTheAxisAndTheMargins) {
    canvascheck::Canvas canvas(100, 100);  // measures the labels
    ColorAxisPtr a = makeColorAxis(canvas.d, 6, 200);
    a->setLinearScale(0, 100, 20, 0);
    // Without a box the bar's length is the box's extent along it.
    EXPECT_EQ(a->getBoxHeight(), 200);
    a->setDataRange(0, 100);
    EXPECT_EQ(a->getBoxHeight(), 200);
    const int plainWidth = a->getBoxWidth();
    EXPECT_GT(plainWidth, 15 + 3);  // bar, gap and labels

    // Even a margin of 0 turns the box on. From here on the height counts the labels that reach
    // past the ends of the bar, while the width already included them.
    a->setBoxMargin(0);
    EXPECT_EQ(a->getBoxWidth(), plainWidth);
    const int boxHeight = a->getBoxHeight();
    EXPECT_GE(boxHeight, 200);  // the labels at both ends reach past the bar
    struct Case {
        const char* name;
        int margin, dw, dh;
    };
    // A margin counts on both sides, so each size changes by twice its value. Here -1 is a real
    // number that makes the box 2 pixels smaller, not a mark for a setting left out.
    const Case cases[] = {{"one pixel", 1, 2, 2}, {"minus one is a margin too", -1, -2, -2}, {"ten", 10, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->setBoxMargin(c.margin);
        EXPECT_EQ(a->getBoxWidth(), plainWidth + c.dw);
        EXPECT_EQ(a->getBoxHeight(), boxHeight + c.dh);
    }
    a->setBoxMargin2(0xff000001, 0, 0, 0);
    EXPECT_GT(a->getBoxWidth(), plainWidth);  // automatic: at least a character

    // Without data a box is its margins alone.
    ColorAxisPtr empty = makeColorAxis(nullptr, 6, 200);
    empty->setBoxMargin2(3, 4, 5, 6);
    // The margins are given as left, right, top, bottom: 3 + 4 = 7 across and 5 + 6 = 11 down.
    EXPECT_EQ(empty->getBoxWidth(), 7);
    EXPECT_EQ(empty->getBoxHeight(), 11);
}

TEST(ColorAxis, OversizedLengthsSaturate) {
    ColorAxisPtr a = makeColorAxis(nullptr, 2, INT32_MAX);
    a->setCompactAxis(true);
    // With ticks this far apart, the ten gaps of the compact axis add up to far more than an int
    // holds. The length has to stop at INT32_MAX instead of wrapping to a negative number.
    a->setTickDensity(INT32_MAX, -1);
    a->setLinearScale(0, 100, 10, 0);
    a->setDataRange(0, 100);
    EXPECT_EQ(a->getLength(), INT32_MAX);
    // Twice this margin would overflow too, so the box width must stop at the same limit.
    a->setBoxMargin(INT32_MAX);
    EXPECT_EQ(a->getBoxWidth(), INT32_MAX);
    a->setAxisPos(INT32_MAX, INT32_MIN, 3);
    canvascheck::Canvas c(50, 50);
    a->paint(c.d);  // must not overflow anywhere
}

namespace {

// A vertical bar on the right (alignment 6) from value 0 at y = 230 up to
// 100 at y = 30, placed by its box's top-left corner.
struct PaintedBar {
    // The order of the two members matters: the canvas is built first because the axis is created
    // with it, and it's destroyed last, after the axis that refers to it.
    canvascheck::Canvas canvas;
    ColorAxisPtr axis;
    PaintedBar(bool vector, bool continuous, bool box)
        : canvas(200, 260, vector), axis(makeColorAxis(canvas.d, 6, 200)) {
        // Five colours meet the five intervals of the scale below, 0 to 100 in steps of 20, so a
        // banded bar shows each of them once.
        setGradient(axis.get(), {kRed, kGreen, kBlue, 0xffff00, 0xff00ff}, continuous);
        axis->setLinearScale(0, 100, 20, 0);
        axis->setDataRange(0, 100);
        if (box) {
            axis->setBoundingBox(0xeeeeee, 0x000000, 0);
            axis->setBoxMargin(10);
            axis->setRoundedCorners(8);
        }
        // With alignment 7 the point (20, 30) is the top-left corner of the box, or of the bar
        // itself when there is no box. The position must be set before paint, which draws nothing
        // without one.
        axis->setAxisPos(20, 30, 7);
        axis->paint(canvas.d);
    }
};

}  // namespace

TEST(ColorAxis, RasterBarPixelsShowTheColourOfTheirValue) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "banded");
        PaintedBar bar(false, continuous, false);
        ASSERT_EQ(bar.axis->getX(), 20);
        // The axis reports the end of the bar that has value 0, which is the lower one: 30 + 200 =
        // 230.
        ASSERT_EQ(bar.axis->getY(), 230);
        const imagecheck::RgbaImage pic = bar.canvas.picture();
        // Inside the bar, off the tick rows: the value from the linear
        // scale alone, half a value per pixel.
        int checked = 0;
        for (int y = 31; y < 230; ++y) {
            // Ticks are 20 values or 40 pixels apart, and their lines cover the bar's colour in
            // these rows.
            if ((230 - y) % 40 == 0) continue;  // tick rows
            const double value = (230 - y) / 2.0;
            // Column 28 is well inside the bar, which is 15 pixels wide from column 20 on.
            EXPECT_EQ(canvascheck::rgb(pic, 28, y), uint32_t(bar.axis->getColor(value)) & 0xffffff) << "y " << y;
            ++checked;
        }
        // Of the 199 rows 4 are tick rows, so 195 should be compared. The count keeps the test
        // from passing with a loop that skips nearly everything.
        EXPECT_GT(checked, 150);
    }
}

TEST(ColorAxis, BoxAndRoundedCornersArePainted) {
    PaintedBar bar(false, false, true);
    const imagecheck::RgbaImage pic = bar.canvas.picture();
    const int w = bar.axis->getBoxWidth(), h = bar.axis->getBoxHeight();
    ASSERT_GT(w, 40);
    ASSERT_GT(h, 200);
    // The margin is 10 pixels wide, so 4 pixels in from the box's edge there is only background.
    EXPECT_EQ(canvascheck::rgb(pic, 20 + 4, 30 + h / 2), 0xeeeeeeu);  // inside the box, left of the bar
    EXPECT_EQ(canvascheck::rgb(pic, 20, 30), uint32_t(canvascheck::kWhite));  // the rounded corner
    EXPECT_EQ(canvascheck::rgb(pic, 20, 30 + h / 2), 0x000000u);              // the box edge
    // The bar sits one margin in from the box, its labels inside it.
    EXPECT_EQ(bar.axis->getX(), 20 + 10);
}

TEST(ColorAxis, SvgBarIsOneGradientWithStopsAtTheBoundaries) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "banded");
        PaintedBar bar(true, continuous, false);
        bool ok = false;
        // Each stop's y along the gradient line, and its colour.
        const std::string out = testsupport::runPython(
            "import sys, xml.etree.ElementTree as ET\n"
            "root = ET.parse(sys.argv[1]).getroot()\n"
            "gs = [e for e in root.iter() if e.tag.split('}')[-1] == 'linearGradient']\n"
            "print(len(gs))\n"
            "g = gs[0]\n"
            "y1, y2 = float(g.get('y1')), float(g.get('y2'))\n"
            "for s in g:\n"
            "    o = float(s.get('offset'))\n"
            "    print('%.4f %s' % (y1 + (y2 - y1) * o, s.get('stop-color')))\n",
            bar.canvas.svg(), &ok);
        ASSERT_TRUE(ok) << out;
        std::istringstream in(out);
        int gradients = 0;
        in >> gradients;
        EXPECT_EQ(gradients, 1);
        std::vector<std::pair<double, std::string>> stops;
        double y;
        std::string colour;
        while (in >> y >> colour) stops.emplace_back(y, colour);
        // Eight characters hold the number sign, six digits and the closing zero. The mask drops
        // the transparency byte, which would otherwise need two more digits.
        auto hex = [](int c) {
            char text[8];
            snprintf(text, sizeof text, "#%06x", c & 0xffffff);
            return std::string(text);
        };
        if (!continuous) {
            // Two stops per boundary (0, 20 .. 100 at y = 230, 190 .. 30),
            // changing colour at the boundary's pixel, plus the two ends.
            ASSERT_EQ(stops.size(), 2 + 2 * 6u);
            // Stop 0 is the end of the gradient line, so boundary k has its two stops at 1 + 2k
            // and 2 + 2k. For k = 1, value 20, these are stops 3 and 4 at y = 190.
            for (int k = 0; k <= 5; ++k) {
                SCOPED_TRACE(k);
                const auto& before = stops[1 + 2 * k];
                const auto& after = stops[2 + 2 * k];
                EXPECT_NEAR(before.first, 230 - 40 * k, 1.0);
                EXPECT_NEAR(after.first, 230 - 40 * k, 1.0);
                EXPECT_EQ(after.second, hex(bar.axis->getColor(20.0 * k)));
                // Just below a boundary getColor still returns the colour of the interval beneath.
                // For k = 0 that is the colour below the scale, here the same as the first
                // gradient colour.
                EXPECT_EQ(before.second, hex(bar.axis->getColor(20.0 * k - 1e-9)));
            }
        } else {
            // One stop per boundary, at its pixel, in its colour.
            ASSERT_EQ(stops.size(), 2 + 6u);
            for (int k = 0; k <= 5; ++k) {
                EXPECT_NEAR(stops[1 + k].first, 230 - 40 * k, 1.0);
                EXPECT_EQ(stops[1 + k].second, hex(bar.axis->getColor(20.0 * k)));
            }
        }
    }
}

TEST(ColorAxis, SvgWrittenAfterTheAxisIsGoneStillParses) {
    canvascheck::Canvas canvas(200, 260, true);
    {
        // The block destroys the axis before the SVG text is asked for, so nothing that paint left
        // on the canvas may still refer to the axis.
        ColorAxisPtr a = makeColorAxis(canvas.d, 6, 200);
        a->setDataRange(0, 10);
        a->setAxisPos(20, 30, 7);
        a->paint(canvas.d);
    }
    bool ok = false;
    testsupport::runPython("import sys, xml.etree.ElementTree as ET\nET.parse(sys.argv[1])\n", canvas.svg(), &ok);
    EXPECT_TRUE(ok);
}

TEST(ColorAxis, PaintNeedsAPositionAndDataForTheBar) {
    struct Case {
        const char* name;
        bool pos, data;
        bool barPainted, anythingPainted;
    };
    // Without a position nothing is drawn at all. Without data the position is enough for some
    // black ink, but the coloured bar is missing.
    const Case cases[] = {
        {"no position", false, true, false, false},
        {"no data", true, false, false, true},
        {"both", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvascheck::Canvas canvas(120, 260);
        ColorAxisPtr a = makeColorAxis(canvas.d, 6, 200);
        // Both colours are red, so a painted bar is red at whatever height it's probed.
        setGradient(a.get(), {kRed, kRed});
        a->setLinearScale(0, 100, 20, 0);
        if (c.data) a->setDataRange(0, 100);
        if (c.pos) a->setAxisPos(20, 30, 7);
        a->paint(canvas.d);
        const imagecheck::RgbaImage pic = canvas.picture();
        // Row 130 stands for the value (230 - 130) / 2 = 50, between the ticks at 40 and 60, so no
        // tick line hides the bar there.
        EXPECT_EQ(canvascheck::rgb(pic, 28, 130) == uint32_t(kRed), c.barPainted);
        EXPECT_EQ(canvascheck::boundsOf(pic, 0x000000).count > 0, c.anythingPainted);
    }
}

TEST(ColorAxis, HorizontalAndAngledBarsPaint) {
    canvascheck::Canvas canvas(300, 120);
    ColorAxisPtr h = makeColorAxis(canvas.d, 2, 200);
    setGradient(h.get(), {kRed, kBlue}, true);
    h->setLinearScale(0, 100, 25, 0);
    h->setDataRange(0, 100);
    EXPECT_EQ(h->getBoxWidth(), 200);
    h->setAxisPos(50, 10, 7);
    h->paint(canvas.d);
    EXPECT_EQ(h->getX(), 50);
    const imagecheck::RgbaImage pic = canvas.picture();
    // The bar runs over pixels 50..250 from red to blue, each channel
    // straight between its ends: the colour of a pixel's centre, to within
    // the rounding of one step.
    const int y = h->getY() + 7;
    for (int x : {51, 75, 120, 151, 199, 248}) {
        SCOPED_TRACE(x);
        // For x = 151 this gives 101.5 / 200 = 0.5075, so red should be about 125.6 and blue about
        // 129.4.
        const double t = (x + 0.5 - 50) / 200;
        const uint32_t got = canvascheck::rgb(pic, x, y);
        EXPECT_NEAR(int(got >> 16), 255 * (1 - t), 2.5);
        EXPECT_EQ(int((got >> 8) & 0xff), 0);
        EXPECT_NEAR(int(got & 0xff), 255 * t, 2.5);
    }
    EXPECT_EQ(canvascheck::rgb(pic, 49, y), 0xffffffu) << "nothing left of the bar";
    EXPECT_EQ(canvascheck::rgb(pic, 251, y), 0xffffffu) << "nothing right of it";
}

TEST(ColorAxis, AngleTurnsTheBar) {
    // A vertical bar of 80 pixels at (10, 100); turned a quarter it lies
    // along the x axis from the same point.
    struct Case {
        double angle;
        bool wide;
    };
    for (const Case& c : {Case{0, false}, Case{90, true}}) {
        SCOPED_TRACE(c.angle);
        canvascheck::Canvas canvas(300, 120);
        ColorAxisPtr angled = makeColorAxis(canvas.d, 5, 80);
        angled->setAngle(c.angle);
        angled->setDataRange(0, 10);
        angled->setAxisPos(10, 100, 7);
        angled->paint(canvas.d);
        EXPECT_GT(angled->getTicks().len, 0);
        const canvascheck::Bounds ink = canvascheck::boundsOf(canvas.picture(), 0x000000);
        ASSERT_GT(ink.count, 0);
        const int w = ink.right - ink.left + 1, h = ink.bottom - ink.top + 1;
        EXPECT_EQ(w > h, c.wide) << w << " x " << h;
        // The longer side holds at least the 80 pixels of the bar; labels can only add to it.
        EXPECT_GE(w > h ? w : h, 80);
        if (c.wide) {
            EXPECT_EQ(ink.left, 10);
        }
    }
}

TEST(ColorAxis, FlatFunctionsAndTheAxisCast) {
    ColorAxisPtr a = makeColorAxis();
    Axis* asAxis = ColorAxis2Axis(a.get());
    EXPECT_EQ(asAxis, static_cast<Axis*>(a.get()));
    EXPECT_EQ(ColorAxis2Axis(nullptr), nullptr);
    const int colours[] = {kRed, kBlue};
    CColorAxis_setColorGradient(a.get(), false, colours, 2, -1, -1);
    CAxis_setLinearScale(asAxis, 0, 10, 5, 0);
    // The linear scale alone doesn't make any colours. They appear once the axis has a data range,
    // as the same query shows after setDataRange.
    EXPECT_EQ(CColorAxis_getColor(a.get(), 3), kTransparent);
    a->setDataRange(0, 10);
    // The ticks are 0, 5 and 10, so 3 lies in the first of two intervals and 7 in the second.
    EXPECT_EQ(CColorAxis_getColor(a.get(), 3), kRed);
    EXPECT_EQ(CColorAxis_getColor(a.get(), 7), kBlue);
    EXPECT_EQ(CAxis_getMaxValue(asAxis), 10);
    EXPECT_EQ(CColorAxis_getBoxHeight(a.get()), 200);
    // The vertical box is the bar's width of 15 plus its side margins
    // (1 + 2) wide, and the bar's length plus its margins (200 + 3 + 4) high.
    EXPECT_EQ(CColorAxis_getBoxWidth(a.get()), 15);
    CColorAxis_setBoxMargin2(a.get(), 1, 2, 3, 4);
    CColorAxis_setRoundedCorners(a.get(), 3, -1, -1, -1);
    EXPECT_EQ(CColorAxis_getBoxWidth(a.get()), 18);
    EXPECT_EQ(CColorAxis_getBoxHeight(a.get()), 207);
    // A null colour list is the default gradient.
    CColorAxis_setColorGradient(a.get(), false, nullptr, 5, -1, -1);
    a->setDataRange(0, 10);
    // The count of 5 is ignored when the list is null. The value 3 is still in the first interval,
    // which takes the first colour of the default gradient.
    EXPECT_EQ(CColorAxis_getColor(a.get(), 3), 0x0000c0);
}
