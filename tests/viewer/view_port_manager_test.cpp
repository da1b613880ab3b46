// The view-port manager through its C functions: the edge cases of its
// gestures, long gesture sequences against a reference model of the
// arithmetic, the metrics text, and axes synchronised on a real chart.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "plotwr.h"
#include "tests/viewer/reference_check.h"

using viewertest::runReferenceCheck;

namespace {

// Checks gestures, metrics and axis synchronisation by calling the manager's C functions and
// reading its view port back. The view port is the shown part of the whole in fractions from 0 to
// 1, and gestures turn pixels into such fractions through the plot area, so metrics must be set
// before a gesture can move anything; makeManager() does that. For axes the order is view port,
// full ranges if known, sync, then commit. ManagerPtr owns a manager and gives it back through the
// C destroy function.
struct ManagerDeleter {
    void operator()(ViewPortManager* m) const { CViewPortManager_destroy(m); }
};
using ManagerPtr = std::unique_ptr<ViewPortManager, ManagerDeleter>;

// The default text puts the plot area at x 50 to 550 and y 30 to 350; the fractions expected of
// gestures rest on these numbers.
ManagerPtr makeManager(const char* metrics = "w=600&h=400&vl=50&vt=30&vw=500&vh=320") {
    ManagerPtr m(CViewPortManager_create());
    CViewPortManager_setChartMetrics(m.get(), metrics);
    return m;
}

// {0.25, 0, 0.5, 1} shows the middle half horizontally and the full height. Top counts downwards,
// against the direction of a vertical axis's values.
struct ViewPort {
    double left, top, width, height;
};

ViewPort viewPort(ViewPortManager* m) {
    return {CViewPortManager_getViewPortLeft(m), CViewPortManager_getViewPortTop(m),
            CViewPortManager_getViewPortWidth(m), CViewPortManager_getViewPortHeight(m)};
}

// EXPECT_DOUBLE_EQ allows 4 units in the last place and fails on NaN, so a NaN left in the view
// port is caught.
void expectViewPort(ViewPortManager* m, ViewPort expected) {
    const ViewPort v = viewPort(m);
    EXPECT_DOUBLE_EQ(v.left, expected.left);
    EXPECT_DOUBLE_EQ(v.top, expected.top);
    EXPECT_DOUBLE_EQ(v.width, expected.width);
    EXPECT_DOUBLE_EQ(v.height, expected.height);
}

void setViewPort(ViewPortManager* m, ViewPort v) {
    CViewPortManager_setViewPortLeft(m, v.left);
    CViewPortManager_setViewPortTop(m, v.top);
    CViewPortManager_setViewPortWidth(m, v.width);
    CViewPortManager_setViewPortHeight(m, v.height);
}

}  // namespace

// Direction 0 is horizontal, 1 vertical and 2 both, and a gesture returns whether the view port
// changed. m carries its view port from block to block, so the blocks using it depend on their
// order.
TEST(ViewPortManager, GestureEdgeCases) {
    ManagerPtr fresh(CViewPortManager_create());
    expectViewPort(fresh.get(), {0, 0, 1, 1});
    EXPECT_TRUE(CViewPortManager_canZoomIn(fresh.get(), 2));
    EXPECT_FALSE(CViewPortManager_canZoomOut(fresh.get(), 2));
    EXPECT_DOUBLE_EQ(CViewPortManager_getZoomInWidthLimit(fresh.get()), 0.01);
    EXPECT_DOUBLE_EQ(CViewPortManager_getZoomOutHeightLimit(fresh.get()), 1);

    // Zooming out of everything changes nothing.
    ManagerPtr m = makeManager();
    EXPECT_FALSE(CViewPortManager_zoomAt(m.get(), 2, 200, 100, 0.5));
    // Around the plot area's horizontal centre (x 300).
    EXPECT_TRUE(CViewPortManager_zoomAt(m.get(), 0, 300, 100, 2));
    // x 300 lies at (300 - 50) / 500 = 0.5 of the plot area and stays in place: the width becomes
    // 1 / 2 = 0.5 and left 0.5 - 0.5 * 0.5 = 0.25.
    expectViewPort(m.get(), {0.25, 0, 0.5, 1});
    EXPECT_TRUE(CViewPortManager_canZoomOut(m.get(), 0));
    EXPECT_FALSE(CViewPortManager_canZoomOut(m.get(), 1));

    // Dragging right by a whole plot width moves a view-port width left.
    CViewPortManager_startDrag(m.get());
    EXPECT_TRUE(CViewPortManager_dragTo(m.get(), 2, 500, 0));
    expectViewPort(m.get(), {0, 0, 0.5, 1});  // 0.25 - 0.5, clamped at 0
    CViewPortManager_startDrag(m.get());
    EXPECT_TRUE(CViewPortManager_dragTo(m.get(), 2, -500, 0));
    // From left 0, -500 pixels are one view-port width, so left becomes 0.5. That is 1 - width,
    // the furthest it can go.
    expectViewPort(m.get(), {0.5, 0, 0.5, 1});
    EXPECT_FALSE(CViewPortManager_dragTo(m.get(), 2, -500, 0));  // already at the right end

    // Below the zoom-in limit: refused horizontally, allowed for both while
    // the height can still zoom, the width then clamped up to the limit.
    ManagerPtr narrow = makeManager();
    setViewPort(narrow.get(), {0.5, 0, 0.005, 1});
    EXPECT_FALSE(CViewPortManager_canZoomIn(narrow.get(), 0));
    EXPECT_FALSE(CViewPortManager_zoomAt(narrow.get(), 0, 300, 190, 2));
    EXPECT_TRUE(CViewPortManager_zoomAt(narrow.get(), 2, 300, 190, 2));
    // 0.005 / 2 = 0.0025 is under the limit, so the width ends at 0.01, wider than before zooming
    // in.
    EXPECT_DOUBLE_EQ(CViewPortManager_getViewPortWidth(narrow.get()), 0.01);
    EXPECT_DOUBLE_EQ(CViewPortManager_getViewPortHeight(narrow.get()), 0.5);

    // zoomTo takes its corners in any order.
    ManagerPtr a = makeManager(), b = makeManager();
    EXPECT_TRUE(CViewPortManager_zoomTo(a.get(), 2, 100, 60, 300, 220));
    EXPECT_TRUE(CViewPortManager_zoomTo(b.get(), 2, 300, 220, 100, 60));
    // Left is (100 - 50) / 500 = 0.1 and top (60 - 30) / 320 = 0.09375; the sizes are 200 / 500 =
    // 0.4 and 160 / 320 = 0.5.
    expectViewPort(a.get(), {0.1, 0.09375, 0.4, 0.5});
    expectViewPort(b.get(), viewPort(a.get()));

    // Ratios that cannot zoom, and a plot area of no size (before metrics).
    for (double ratio : {0.0, -2.0, double(NAN)}) {
        // NaN compares false with everything, so a check like ratio <= 0 alone would let it
        // through. The view port expected is the one the last drag left.
        EXPECT_FALSE(CViewPortManager_zoomAt(m.get(), 2, 300, 100, ratio)) << ratio;
        expectViewPort(m.get(), {0.5, 0, 0.5, 1});
    }
    // Without metrics the plot area is 0 x 0, and a pixel distance cannot be divided by that;
    // gestures return false and change nothing.
    ManagerPtr none(CViewPortManager_create());
    EXPECT_FALSE(CViewPortManager_dragTo(none.get(), 2, 40, 40));
    EXPECT_FALSE(CViewPortManager_zoomAt(none.get(), 2, 10, 10, 4));
    EXPECT_FALSE(CViewPortManager_zoomTo(none.get(), 2, 0, 0, 10, 10));
    expectViewPort(none.get(), {0, 0, 1, 1});
    // Only the side with a size moves.
    ManagerPtr flat = makeManager("vl=0&vt=0&vw=100&vh=0");
    EXPECT_TRUE(CViewPortManager_zoomAt(flat.get(), 2, 50, 0, 2));
    expectViewPort(flat.get(), {0.25, 0, 0.5, 1});

    CViewPortManager_destroy(nullptr);
}

TEST(ViewPortManager, ValidationClampsIntoTheUnitSquare) {
    struct Case {
        ViewPort given, expected;
    };
    // Sizes are limited to 0..1, then left and top to 0..1 - size. So {-1, 2, 3, -1} gets width 1
    // and height 0, which puts left at 0 and top at 1, and left 0.9 with width 0.5 moves back to
    // 0.5 instead of losing width. NaN becomes 0, and infinite left with width 0.1 becomes 0.9.
    const Case cases[] = {
        {{0.2, 0.3, 0.5, 0.4}, {0.2, 0.3, 0.5, 0.4}},  {{-1, 2, 3, -1}, {0, 1, 1, 0}},
        {{0.9, 0.9, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}},  {{NAN, NAN, NAN, NAN}, {0, 0, 0, 0}},
        {{NAN, 0.5, 0.5, NAN}, {0, 0.5, 0.5, 0}},      {{INFINITY, -INFINITY, 0.1, 0.1}, {0.9, 0, 0.1, 0.1}},
    };
    for (const Case& c : cases) {
        ManagerPtr m(CViewPortManager_create());
        setViewPort(m.get(), c.given);
        CViewPortManager_validateViewPort(m.get());
        expectViewPort(m.get(), c.expected);
    }
}

TEST(ViewPortManager, MetricsText) {
    struct Case {
        const char* name;
        std::string text;
        int w, h, l, t, pw, ph;  // chart width, height; plot area
    };
    // After "w=" the 7 is the value's 1023rd character and is read; after "h=" one more blank
    // makes it the 1024th, so it is cut off and h is 0.
    const std::string blanks(1022, ' ');
    // A key counts by its first character, or by two when it starts with v: "wide" is w and "vtop"
    // is vt, while "vz" and a lone "v" match nothing. A number is read as far as it goes, and one
    // that does not fit an int stops at INT_MAX or INT_MIN.
    const Case cases[] = {
        {"chart metrics", "w=600&h=400&vl=50&vt=30&vw=500&vh=320", 600, 400, 50, 30, 500, 320},
        {"first character only", "hx=7&wide=9&vlx=1&vtop=2", 9, 7, 1, 2, 0, 0},
        {"blanks, signs, trailing text", "w= -12&h=+5px&vw=\t42.9", -12, 5, 0, 0, 42, 0},
        {"no digits", "w=&h=abc", 0, 0, 0, 0, 0, 0},
        {"saturated", "w=99999999999999999999&h=-99999999999&vl=2147483647&vt=-2147483648", INT_MAX, INT_MIN,
         INT_MAX, INT_MIN, 0, 0},
        {"unknown keys skipped", "x=1&=4&v=3&vz=8&w=5", 5, 0, 0, 0, 0, 0},
        {"a pair without '=' ends it", "w=5&junk&h=6", 5, 0, 0, 0, 0, 0},
        {"a trailing '&'", "w=5&", 5, 0, 0, 0, 0, 0},
        {"the value's first 1023 characters", "w=" + blanks + "7&h=" + blanks + " 7", 7, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerPtr m = makeManager(c.text.c_str());
        // The plot area is read first, because the second metrics text below replaces it.
        EXPECT_EQ(CViewPortManager_getPlotAreaLeft(m.get()), c.l);
        EXPECT_EQ(CViewPortManager_getPlotAreaTop(m.get()), c.t);
        EXPECT_EQ(CViewPortManager_getPlotAreaWidth(m.get()), c.pw);
        EXPECT_EQ(CViewPortManager_getPlotAreaHeight(m.get()), c.ph);
        // The chart size shows through the extended plot area's far edge.
        if (c.w > 0 && c.h > 0) {
            // A plot area far larger than the chart and margins of 0 leave the chart as the limit,
            // so the extended area ends at pixel w - 1, h - 1. This text has no w or h, which
            // keeps the earlier chart size.
            CViewPortManager_setChartMetrics(m.get(), "vl=0&vt=0&vw=100000&vh=100000");
            CViewPortManager_setPlotAreaMouseMargin(m.get(), 0, 0, 0, 0);
            EXPECT_TRUE(CViewPortManager_inExtendedPlotArea(m.get(), c.w - 1, c.h - 1));
            EXPECT_FALSE(CViewPortManager_inExtendedPlotArea(m.get(), c.w, c.h - 1));
            EXPECT_FALSE(CViewPortManager_inExtendedPlotArea(m.get(), c.w - 1, c.h));
        }
    }
    // Null zeroes the plot area and keeps the chart size.
    ManagerPtr m = makeManager();
    CViewPortManager_setChartMetrics(m.get(), nullptr);
    EXPECT_EQ(CViewPortManager_getPlotAreaWidth(m.get()), 0);
    EXPECT_EQ(CViewPortManager_getPlotAreaLeft(m.get()), 0);
    CViewPortManager_setChartMetrics(m.get(), "vl=0&vt=0&vw=9999&vh=9999");
    EXPECT_TRUE(CViewPortManager_inExtendedPlotArea(m.get(), 599, 399));
    EXPECT_FALSE(CViewPortManager_inExtendedPlotArea(m.get(), 600, 399));
}

TEST(ViewPortManager, PlotAreaHitTests) {
    ManagerPtr m = makeManager();  // plot area x 50..550, y 30..350 in a 600 x 400 chart
    struct Case {
        int x, y;
        bool inPlot, inExtended;
    };
    // Both ends belong to the plot area, so (550, 350) is inside. The default margin adds 5 pixels
    // on each side: x 45 and 555 are in, 44 and 556 out.
    const Case cases[] = {
        {50, 30, true, true},    {550, 350, true, true},  {49, 100, false, true},  {45, 100, false, true},
        {44, 100, false, false}, {555, 25, false, true},  {556, 100, false, false}, {300, 356, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(CViewPortManager_inPlotArea(m.get(), c.x, c.y), c.inPlot);
        EXPECT_EQ(CViewPortManager_inExtendedPlotArea(m.get(), c.x, c.y), c.inExtended);
    }
    // Negative sizes make an interval the other way; extremes do not overflow.
    ManagerPtr back = makeManager("w=600&h=400&vl=550&vt=350&vw=-500&vh=-320");
    // Left 550 with width -500 covers 50 to 550, and top 350 with height -320 covers 30 to 350.
    EXPECT_TRUE(CViewPortManager_inPlotArea(back.get(), 300, 100));
    // Left plus width is 4294967294 here, more than a 32-bit int holds, and signed overflow is
    // undefined in C++; the edges need wider or saturating arithmetic. The point tested is the
    // corner given by left and top.
    ManagerPtr huge = makeManager("w=2147483647&h=2147483647&vl=2147483647&vt=-2147483648&vw=2147483647&vh=-1");
    CViewPortManager_setPlotAreaMouseMargin(huge.get(), INT_MIN, INT_MAX, INT_MAX, INT_MIN);
    EXPECT_TRUE(CViewPortManager_inPlotArea(huge.get(), INT_MAX, INT_MIN));
    EXPECT_FALSE(CViewPortManager_inExtendedPlotArea(huge.get(), 0, 0));
}

// Long sequences of gestures on several plot areas against the model, the
// result and the view port compared after every step.
TEST(ViewPortManager, GestureSequencesMatchTheModel) {
    // An ordinary plot area, one with a negative left, and two without width or height, where just
    // one side can move.
    const char* plots[] = {"w=600&h=400&vl=50&vt=30&vw=500&vh=320", "vl=-20&vt=10&vw=333&vh=77",
                           "vl=0&vt=0&vw=0&vh=200", "vl=5&vt=5&vw=640&vh=0"};
    uint32_t seed = 12345;
    // Gives 0 to range - 1, so range must be above 0. Unsigned arithmetic wraps in a defined way,
    // so the fixed seed repeats the same gestures on each run; the shift drops the low bits, which
    // have short periods in such a generator.
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(range));
    };
    std::string input = "[";
    for (const char* plot : plots) {
        ManagerPtr m = makeManager(plot);
        const int pl = CViewPortManager_getPlotAreaLeft(m.get()), pt = CViewPortManager_getPlotAreaTop(m.get());
        const int pw = CViewPortManager_getPlotAreaWidth(m.get()), ph = CViewPortManager_getPlotAreaHeight(m.get());
        input += std::string(input.size() > 1 ? "," : "") + "[[" + std::to_string(pl) + "," + std::to_string(pt) +
                 "," + std::to_string(pw) + "," + std::to_string(ph) + "],[";
        const double ratios[] = {2, 0.5, 1.25, 0.8, 10, 0.1, 1, 3};
        for (int step = 0; step < 600; ++step) {
            // Separate declarators are initialised in order, so op is drawn before direction with
            // any compiler. As arguments of one call the draws could swap. Direction goes up to 3,
            // past the values used above, and op 3 and 4 both drag.
            const int op = next(5), direction = next(4);
            char line[300];
            bool changed = false;
            if (op == 0) {
                // next() gives 0 to |pw| + 39, so x runs from pl - 20 to pl + |pw| + 19, for the
                // first plot 30 to 569: points inside the plot area and just outside it.
                const int x = pl + next(pw ? std::abs(pw) + 40 : 40) - 20, y = pt + next(ph ? std::abs(ph) + 40 : 40) - 20;
                const double ratio = ratios[next(8)];
                changed = CViewPortManager_zoomAt(m.get(), direction, x, y, ratio);
                std::snprintf(line, sizeof line, "[\"zoomAt\",%d,%d,%d,%.17g", direction, x, y, ratio);
            } else if (op == 1) {
                const int x1 = pl + next(600) - 50, y1 = pt + next(400) - 50, x2 = pl + next(600) - 50,
                          y2 = pt + next(400) - 50;
                changed = CViewPortManager_zoomTo(m.get(), direction, x1, y1, x2, y2);
                std::snprintf(line, sizeof line, "[\"zoomTo\",%d,%d,%d,%d,%d", direction, x1, y1, x2, y2);
            } else if (op == 2) {
                // There is no result to record: changed stays false, the script sets False for
                // this step too, and the view port is still compared.
                CViewPortManager_startDrag(m.get());
                std::snprintf(line, sizeof line, "[\"startDrag\"");
            } else {
                const int dx = next(700) - 350, dy = next(500) - 250;
                changed = CViewPortManager_dragTo(m.get(), direction, dx, dy);
                std::snprintf(line, sizeof line, "[\"dragTo\",%d,%d,%d", direction, dx, dy);
            }
            const ViewPort v = viewPort(m.get());
            char tail[200];
            // Closes the bracket that line left open. Seventeen digits carry each double through
            // JSON unchanged, which matters because the script compares states with != and
            // tolerates no rounding difference.
            std::snprintf(tail, sizeof tail, ",%s,[%.17g,%.17g,%.17g,%.17g]]", changed ? "true" : "false", v.left,
                          v.top, v.width, v.height);
            input += std::string(step ? "," : "") + line + tail;
        }
        input += "]]";
    }
    input += "]";
    // The script stops at the first difference, as later steps build on it, and exits with 0, so
    // its own line appears against "ok" in the test's message. In each step the last two items are
    // the result and the view port; those between them and the name are the arguments.
    EXPECT_EQ(runReferenceCheck(R"(
import view_port_model as vpm
for plot, steps in json.load(open(sys.argv[1])):
    m = vpm.Manager(tuple(plot))
    for i, step in enumerate(steps):
        name, args, changed, state = step[0], step[1:-2], step[-2], step[-1]
        if name == "startDrag":
            m.start_drag()
            result = False
        else:
            result = {"zoomAt": m.zoom_at, "zoomTo": m.zoom_to, "dragTo": m.drag_to}[name](*args)
        if result != changed or m.state() != state:
            print(plot, "step", i, name, args, changed, state, "model", result, m.state())
            sys.exit(0)
print("ok")
)",
                                input),
              "ok\n");
}

TEST(ViewPortManager, ValuesAndViewPortCoordinates) {
    ManagerPtr m(CViewPortManager_create());
    // On a log scale the fraction applies to the exponent: half way from 1 to 1000 is 10^1.5,
    // about 31.62, and 100 lies at 2/3. On the linear range below, 0.75 gives -10 + 0.75 * 40 =
    // 20.
    CViewPortManager_setFullRange(m.get(), "log", 1, 1000);
    EXPECT_NEAR(CViewPortManager_getValueAtViewPort(m.get(), "log", 0.5, true), std::sqrt(1000.0), 1e-9);
    EXPECT_NEAR(CViewPortManager_getViewPortAtValue(m.get(), "log", 100, true), 2.0 / 3, 1e-12);
    CViewPortManager_setFullRange(m.get(), "lin", -10, 30);
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(m.get(), "lin", 0.75, false), 20);
    EXPECT_DOUBLE_EQ(CViewPortManager_getViewPortAtValue(m.get(), "lin", 0, false), 0.25);
    CViewPortManager_setFullRange(m.get(), "flat", 7, 7);
    // EXPECT_EQ allows no rounding, so a range of no length must give 7 exactly, even on the log
    // scale.
    for (double r : {0.0, 0.4, 1.0}) EXPECT_EQ(CViewPortManager_getValueAtViewPort(m.get(), "flat", r, true), 7);
    // A null id is the empty one; an unset id reads as 0 to 0.
    CViewPortManager_setFullRange(m.get(), nullptr, 2, 4);
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(m.get(), "", 0.5, false), 3);
    EXPECT_EQ(CViewPortManager_getValueAtViewPort(m.get(), "unset", 0.5, false), 0);
    // In a range from 0 to 0 the position of 0 is 0 / 0, hence NaN.
    EXPECT_TRUE(std::isnan(CViewPortManager_getViewPortAtValue(m.get(), "unset", 0, false)));
    CViewPortManager_clearAllRanges(m.get());
    EXPECT_EQ(CViewPortManager_getValueAtViewPort(m.get(), "lin", 0.75, false), 0);
}

// Axes of a real chart: synchronised ones get exactly the view port's part
// of their full range; queued ones give their automatic range as the full
// range when committed.
TEST(ViewPortManager, AxesFollowTheViewPort) {
    XYChart* c = CXYChart_create(600, 400, 0xffffff, -1, 0);
    BaseChart* chart = XYChart2BaseChart(c);
    CXYChart_setPlotArea(c, 50, 30, 500, 320, 0xffffff, -1, -1, -1, -1);
    const double data[] = {3, 8, 5, 12, 7};
    CXYChart_addLineLayer(c, data, 5, 0x3366cc, "", 0);
    Axis* x = CXYChart_xAxis(c);
    Axis* y = CXYChart_yAxis(c);
    Axis* y2 = CXYChart_yAxis2(c);
    ASSERT_EQ(CAxis_getAlignment(y), 4);
    ASSERT_EQ(CAxis_getAlignment(y2), 6);

    ManagerPtr m(CViewPortManager_create());
    setViewPort(m.get(), {0.25, 0.1, 0.5, 0.3});
    // Full ranges go in before the sync calls, because an axis whose id has none is queued instead
    // of scaled at once.
    CViewPortManager_setFullRange(m.get(), "x", 0, 100);
    CViewPortManager_setFullRange(m.get(), "y2", 1, 10000);
    CViewPortManager_syncDateAxisWithViewPort(m.get(), "x", x);
    CViewPortManager_syncLogAxisWithViewPort(m.get(), "y2", y2);
    CViewPortManager_syncLinearAxisWithViewPort(m.get(), "y", y);  // no full range: queued
    CViewPortManager_commitPendingSyncAxis(m.get(), chart);
    CBaseChart_layout(chart);
    EXPECT_DOUBLE_EQ(CAxis_getMinValue(x), 25);
    EXPECT_DOUBLE_EQ(CAxis_getMaxValue(x), 75);
    // Vertical: 1 - top - height .. 1 - top of the log range.
    EXPECT_NEAR(CAxis_getMinValue(y2), std::pow(10.0, 4 * 0.6), 1e-9);
    // 1 to 10000 spans four decades, so the ends are 10^2.4, about 251, and 10^3.6, about 3981.
    EXPECT_NEAR(CAxis_getMaxValue(y2), std::pow(10.0, 4 * 0.9), 1e-9);
    // The queued axis's automatic range is [0.6, 0.9] of its full range.
    const double a = CAxis_getMinValue(y), b = CAxis_getMaxValue(y);
    ASSERT_LT(a, b);
    const double full0 = CViewPortManager_getValueAtViewPort(m.get(), "y", 0, false);
    const double full1 = CViewPortManager_getValueAtViewPort(m.get(), "y", 1, false);
    // Solved for the full range, its length is (b - a) / 0.3. The tolerance scales with b - a, so
    // it suits whatever automatic range the chart picks.
    EXPECT_NEAR(full0 + 0.6 * (full1 - full0), a, 1e-9 * (b - a));
    EXPECT_NEAR(full0 + 0.9 * (full1 - full0), b, 1e-9 * (b - a));

    // A view port of no width determines no full range; the queue empties.
    ManagerPtr z(CViewPortManager_create());
    // A horizontal axis uses left and width, so the full length would be the shown length divided
    // by 0. The null axis queued below must be passed over as well.
    setViewPort(z.get(), {0.5, 0, 0, 1});
    CViewPortManager_syncLinearAxisWithViewPort(z.get(), "z", x);
    CViewPortManager_syncLinearAxisWithViewPort(z.get(), "z", nullptr);
    CViewPortManager_commitPendingSyncAxis(z.get(), chart);
    EXPECT_EQ(CViewPortManager_getValueAtViewPort(z.get(), "z", 1, false), 0);
    CBaseChart_destroy(chart);
    // Nothing is queued any more, so the destroyed chart's axes are not read.
    CViewPortManager_commitPendingSyncAxis(z.get(), nullptr);
}

// [10, 20] shown at left 0.25, width 0.5 is [5, 25] in full.
TEST(ViewPortManager, CommittedRangeWidensTheShownPart) {
    XYChart* c = CXYChart_create(400, 300, 0xffffff, -1, 0);
    const double data[] = {12, 15, 11};
    CXYChart_addLineLayer(c, data, 3, 0x3366cc, "", 0);
    // A fixed scale makes the shown range known, so the full range can be expected as exact
    // numbers.
    CAxis_setLinearScale(CXYChart_yAxis2(c), 10, 20, 0, 0);
    ManagerPtr m(CViewPortManager_create());
    setViewPort(m.get(), {0.25, 0.5, 0.5, 0.5});
    // The right axis is vertical: 1 - top - height = 0 to 0.5 is shown.
    CViewPortManager_syncLinearAxisWithViewPort(m.get(), "y2", CXYChart_yAxis2(c));
    CViewPortManager_commitPendingSyncAxis(m.get(), XYChart2BaseChart(c));
    // The shown 10 to 20 is the lower half of the full range, whose length is 10 / 0.5 = 20, so it
    // runs from 10 to 30.
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(m.get(), "y2", 0, false), 10);
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(m.get(), "y2", 1, false), 30);
    CBaseChart_destroy(XYChart2BaseChart(c));

    XYChart* x = CXYChart_create(400, 300, 0xffffff, -1, 0);
    CXYChart_addLineLayer(x, data, 3, 0x3366cc, "", 0);
    CAxis_setLinearScale(CXYChart_xAxis(x), 10, 20, 0, 0);
    ManagerPtr n(CViewPortManager_create());
    setViewPort(n.get(), {0.25, 0, 0.5, 1});
    // The horizontal counterpart: the length is again 20, but left 0.25 puts the start at 10 -
    // 0.25 * 20 = 5.
    CViewPortManager_syncLinearAxisWithViewPort(n.get(), "t", CXYChart_xAxis(x));
    CViewPortManager_commitPendingSyncAxis(n.get(), XYChart2BaseChart(x));
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(n.get(), "t", 0, false), 5);
    EXPECT_DOUBLE_EQ(CViewPortManager_getValueAtViewPort(n.get(), "t", 1, false), 25);
    CBaseChart_destroy(XYChart2BaseChart(x));
}

// With the default view port, a committed axis's full range is exactly its
// automatic range.
TEST(ViewPortManager, DefaultViewPortKeepsTheAutomaticRange) {
    XYChart* c = CXYChart_create(400, 300, 0xffffff, -1, 0);
    CXYChart_setPlotArea(c, 40, 20, 340, 250, 0xffffff, -1, -1, -1, -1);
    const double data[] = {-4, 17, 9, 31};
    CXYChart_addLineLayer(c, data, 4, 0x3366cc, "", 0);
    ManagerPtr m(CViewPortManager_create());
    CViewPortManager_syncLinearAxisWithViewPort(m.get(), "v", CXYChart_yAxis(c));
    CViewPortManager_commitPendingSyncAxis(m.get(), XYChart2BaseChart(c));
    // Read right after the commit, with no layout call here, so the commit itself must leave the
    // axis with its final range.
    const double a = CAxis_getMinValue(CXYChart_yAxis(c)), b = CAxis_getMaxValue(CXYChart_yAxis(c));
    EXPECT_LE(a, -4);
    EXPECT_GE(b, 31);
    // Exact equality, not a tolerance: dividing by a height of 1 and interpolating at 0 and 1 must
    // not change a bit.
    EXPECT_EQ(CViewPortManager_getValueAtViewPort(m.get(), "v", 0, false), a);
    EXPECT_EQ(CViewPortManager_getValueAtViewPort(m.get(), "v", 1, false), b);
    CBaseChart_destroy(XYChart2BaseChart(c));
}
