// The shared 3D box: defaults, the setter rules, the layout step and the
// view, checked against a numpy model built from the projection formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/axis_impl.h"
#include "axis/color_axis.h"
#include "tests/support/run_python.h"
#include "tests/threed/recording_three_d_chart.h"

using threedtest::RecordingThreeDChart;

namespace {

// NaN is used as an input alone. A NaN in a want column would fail whatever the setter did,
// because EXPECT_EQ finds NaN unequal even to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The box's z coordinate (depth) of an axis position.
int axisDepth(Axis* axis) { return dynamic_cast<AxisImpl*>(axis)->getPainter().z; }

}  // namespace

// The box takes its size from half the canvas, in whole pixels: 481 x 361 gives 481 / 2 = 240 and
// 361 / 2 = 180. The depth follows the canvas width and not its height, so 600 x 400 expects a
// depth of 300.
TEST(ThreeDChart, DefaultsFollowTheCanvas) {
    struct Case {
        int w, h;
        // The columns run width, height, depth, while setPlotRegion takes width, depth, height.
        // Values copied from one to the other need the last two swapped.
        int cx, cy, xWidth, zHeight, yDepth;
    };
    const Case cases[] = {{600, 400, 300, 200, 300, 200, 300}, {481, 361, 240, 180, 240, 180, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RecordingThreeDChart chart(c.w, c.h);
        EXPECT_EQ(chart.centerX, c.cx);
        EXPECT_EQ(chart.centerY, c.cy);
        EXPECT_EQ(chart.xWidth, c.xWidth);
        EXPECT_EQ(chart.zHeight, c.zHeight);
        EXPECT_EQ(chart.yDepth, c.yDepth);
        EXPECT_EQ(chart.elevationAngle, 30);
        // The field holds the negated rotation, so -45 here is the view that setViewAngle(30, 45,
        // 0) would give.
        EXPECT_EQ(chart.rotationAngle, -45);
        EXPECT_EQ(chart.twistAngle, 0);
        EXPECT_EQ(chart.perspective, 12);
        EXPECT_EQ(chart.zAxisPos, 8);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chart.majorGridColor[i], 0xccccccu);
            EXPECT_EQ(chart.minorGridColor[i], 0xddddddu);
            EXPECT_TRUE(chart.wallVisible[i]);
            EXPECT_EQ(chart.wallThickness[i], 10);
            EXPECT_EQ(chart.wallColor[i], 0xeeeeeeu);
        }
        EXPECT_EQ(chart.wallEdgeColor, 0x888888u);
        EXPECT_EQ(chart.topRimBrightness, 0.75);
        EXPECT_EQ(chart.xEndRimBrightness, 0.55);
        EXPECT_EQ(chart.depthEndRimBrightness, 0.45);
        // A length of -1 means that none was set. The layout then gives the colour axis the length
        // of the z axis.
        EXPECT_EQ(chart.colorAxis()->getLength(), -1);
        EXPECT_EQ(chart.colorAxis()->getAlignment(), 6);
    }
}

TEST(ThreeDChart, ViewSettersKeepNoValueAndNonNumbers) {
    struct Case {
        const char* name;
        double elevation, rotation, twist, perspective;
        double wantElevation, wantRotation, wantTwist, wantPerspective;
    };
    // NoValue, NaN and both infinities leave a field at its default, each argument judged on its
    // own. The rotation is stored negated, so 60 becomes -60 and -20 becomes 20. A perspective of
    // 0 or below is a real value and is kept as given.
    const Case cases[] = {
        {"only the rotation", NoValue, 60, NoValue, NoValue, 30, -60, 0, 12},
        {"all set", 10, -20, 5, 0, 10, 20, 5, 0},
        {"NaN keeps", kNaN, kNaN, kNaN, kNaN, 30, -45, 0, 12},
        {"infinities keep", kInf, -kInf, kInf, -kInf, 30, -45, 0, 12},
        {"negative perspective is taken", NoValue, NoValue, NoValue, -30, 30, -45, 0, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingThreeDChart chart(400, 300);
        chart.setViewAngle(c.elevation, c.rotation, c.twist);
        chart.setPerspective(c.perspective);
        EXPECT_EQ(chart.elevationAngle, c.wantElevation);
        EXPECT_EQ(chart.rotationAngle, c.wantRotation);
        EXPECT_EQ(chart.twistAngle, c.wantTwist);
        EXPECT_EQ(chart.perspective, c.wantPerspective);
    }
}

TEST(ThreeDChart, WallSettersTakeTheirNeighbours) {
    struct Thickness {
        int xy, yz, zx;
        int want[3];
    };
    // A -1 copies the wall before it, in the order xy, yz, zx, so {-1, 3, -1} gives {10, 3, 3}: xy
    // has no wall before it and keeps its default of 10. Other negative values do not copy. In {0,
    // 7, -3} the last wall stays at 10 although its neighbour was set to 7. Zero is a valid
    // thickness.
    const Thickness thickness[] = {{5, -1, -1, {5, 5, 5}}, {-1, 3, -1, {10, 3, 3}}, {-2, -1, -1, {10, 10, 10}},
                                   {0, 7, -3, {0, 7, 10}}};
    for (const Thickness& t : thickness) {
        SCOPED_TRACE(std::to_string(t.xy) + " " + std::to_string(t.yz) + " " + std::to_string(t.zx));
        RecordingThreeDChart chart(400, 300);
        chart.setWallThickness(t.xy, t.yz, t.zx);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(chart.wallThickness[i], t.want[i]) << i;
    }

    struct Color {
        int xy, yz, zx, edge;
        uint32_t want[3], wantEdge;
    };
    // Wall colours follow the same copying rule, but the edge colour stands apart: a -1 there
    // keeps 0x888888 even when the walls turn red. The last row uses tiny distinct numbers so that
    // a swapped argument would show.
    const Color colors[] = {{0xff0000, -1, -1, -1, {0xff0000, 0xff0000, 0xff0000}, 0x888888},
                            {-1, 0x00ff00, -1, 0x123456, {0xeeeeee, 0x00ff00, 0x00ff00}, 0x123456},
                            {1, 2, 3, 4, {1, 2, 3}, 4}};
    for (const Color& c : colors) {
        RecordingThreeDChart chart(400, 300);
        chart.setWallColor(c.xy, c.yz, c.zx, c.edge);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(chart.wallColor[i], c.want[i]) << i;
        EXPECT_EQ(chart.wallEdgeColor, c.wantEdge);
    }

    struct Grid {
        int major[3], minor[3];
        uint32_t wantMajor[3], wantMinor[3];
    };
    // A major colour of -1 copies the major colour of the wall before it. A minor colour of -1
    // takes the major colour given for its own wall, not the minor colour next to it: in the
    // second row the zx minor is 2, from its major, and not 5. When no major colour is given, as
    // in the third row, unset minors keep their own default and do not take 0xcccccc.
    const Grid grids[] = {
        {{0, -1, -1}, {-1, -1, -1}, {0, 0, 0}, {0, 0, 0}},
        {{1, 2, -1}, {-1, 5, -1}, {1, 2, 2}, {1, 5, 2}},
        {{-1, -1, -1}, {7, -1, -1}, {0xcccccc, 0xcccccc, 0xcccccc}, {7, 0xdddddd, 0xdddddd}},
    };
    for (const Grid& g : grids) {
        RecordingThreeDChart chart(400, 300);
        // All three major colours come first, then the three minor ones, each in the order xy, yz,
        // zx.
        chart.setWallGrid(g.major[0], g.major[1], g.major[2], g.minor[0], g.minor[1], g.minor[2]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chart.majorGridColor[i], g.wantMajor[i]) << i;
            EXPECT_EQ(chart.minorGridColor[i], g.wantMinor[i]) << i;
        }
    }
}

TEST(ThreeDChart, LayoutSizesTheAxesThenCallsTheContent) {
    RecordingThreeDChart chart(500, 400);
    chart.setPlotRegion(250, 200, 220, 160, 130);
    std::vector<int> lengths;
    // The lengths are read inside the layout step to prove that the axes are already sized when
    // the content is asked to lay itself out. The ASSERT leaves just this lambda, but lengths then
    // stays empty and the comparison after the render fails too.
    chart.onLayout = [&lengths](RecordingThreeDChart& c) {
        ASSERT_NE(c.scene(), nullptr);
        lengths = {c.xAxis()->getLength(), c.yAxis()->getLength(), c.zAxis()->getLength(),
                   c.colorAxis()->getLength()};
    };
    chart.makeChart3();
    EXPECT_EQ(chart.calls, (std::vector<std::string>{"layoutContent", "paintContent"}));
    // The region was given as width 220, depth 160, height 130, which become the x, y and z axis
    // lengths in that order. The last 130 is the colour axis, which had no length and took that of
    // the z axis.
    EXPECT_EQ(lengths, (std::vector<int>{220, 160, 130, 130}));

    // A colour axis given its own length keeps it.
    RecordingThreeDChart placed(500, 400);
    placed.setColorAxis(450, 50, 7, 90, 6);
    placed.makeChart3();
    EXPECT_EQ(placed.colorAxis()->getLength(), 90);
    // A second render paints nothing of the chart again.
    placed.makeChart3();
    // The count is still the two calls of the first render, so neither the layout nor the paint
    // step ran a second time.
    EXPECT_EQ(placed.calls.size(), 2u);
}

// The colour axis follows the z axis's scale over a length of its own.
TEST(ThreeDChart, ColorAxisFollowsTheZAxisOverItsOwnLength) {
    struct Case {
        int length;
        int want;
    };
    const Case cases[] = {{-1, 130}, {280, 280}, {60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        RecordingThreeDChart chart(500, 400);
        chart.setPlotRegion(250, 200, 220, 160, 130);
        chart.setColorAxis(450, 200, 4, c.length, 6);
        // The ranges are set from the layout hook, where a real chart would set them from its
        // data, and both axes get the same range.
        chart.onLayout = [](RecordingThreeDChart& ch) {
            ch.zAxis()->setDataRange(-8, 8);
            ch.scaleColorAxis(-8, 8);
        };
        chart.makeChart3();
        ColorAxis* bar = chart.colorAxis();
        // The ends are compared with those of the z axis and not with -8 and 8, so the test does
        // not depend on which round ends the automatic scale picks.
        EXPECT_EQ(bar->getMinValue(), chart.zAxis()->getMinValue());
        EXPECT_EQ(bar->getMaxValue(), chart.zAxis()->getMaxValue());
        // The difference is signed, so this also checks that pixels grow from the minimum to the
        // maximum. Reversing the bar would give -130 and fail.
        EXPECT_NEAR(bar->valueToPixel(bar->getMaxValue()) - bar->valueToPixel(bar->getMinValue()), c.want, 1e-9);
        // Its ticks are the z axis's, and its colours change at them.
        EXPECT_GT(bar->getTicks().len, 4);
        EXPECT_NE(bar->getColor(-7), bar->getColor(7));
    }
}

TEST(ThreeDChart, DefaultViewHasTheOriginAtTheBack) {
    RecordingThreeDChart chart(480, 480);
    chart.setPlotRegion(240, 240, 240, 240, 200);
    chart.makeChart3();
    // The corner number is a set of bits: 4 for the far end of x, 2 for the far end of depth and 1
    // for the top. Corner 0 is thus the origin on the floor. The value seen while painting must
    // agree with the one left in the frame afterwards.
    EXPECT_EQ(chart.paintedBackCorner, 0);
    EXPECT_EQ(chart.boxFrame().backCorner, 0);
    EXPECT_EQ(chart.xAxis()->getAlignment(), -1);
    EXPECT_EQ(chart.yAxis()->getAlignment(), 4);
    EXPECT_EQ(chart.zAxis()->getAlignment(), 2);
    EXPECT_EQ(chart.zAxis()->getX(), 0);
    EXPECT_EQ(chart.zAxis()->getY(), 0);
    // The z axis has two possible places, (0, depth 240) and (240, depth 0). With a square base
    // turned by 45 degrees both are equally near the eye, and the tie goes to the first, at depth
    // 240.
    EXPECT_EQ(axisDepth(chart.zAxis()), 240);
    EXPECT_FALSE(chart.boxFrame().zAxisOnZxWall);
}

TEST(ThreeDChart, PerspectiveDistance) {
    struct Case {
        const char* name;
        double perspective;
        int xWidth, yDepth;
        double want;
    };
    // With k = 1 + perspective / 100, the distance is half the diagonal of the base times k / (k -
    // 1). For 12 and a base of 240 x 240 that is 169.71 * 1.12 / 0.12 = 1583.9. A perspective of 0
    // would divide by zero, so a distance of 0 stands for no perspective. The negative extents of
    // the last row count by their size, since they are squared.
    const Case cases[] = {
        {"default strength", 12, 240, 240, 0.5 * std::sqrt(2.0 * 240 * 240) * 1.12 / 0.12},
        {"none", 0, 240, 240, 0},
        // 50,000 squared twice overflows 32 bits.
        {"wide box", 12, 50000, 50000, 0.5 * std::sqrt(5e9) * 1.12 / 0.12},
        {"widest box", 12, std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
         0.5 * std::sqrt(2.0) * 2147483648.0 * 1.12 / 0.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingThreeDChart chart(400, 300);
        chart.setPerspective(c.perspective);
        chart.setPlotRegion(200, 150, c.xWidth, c.yDepth, 100);
        // The tolerance is relative because the distances span many magnitudes. For the row that
        // wants 0 it becomes 0 as well, so that result must be exact.
        EXPECT_NEAR(chart.perspectiveDistance(), c.want, std::fabs(c.want) * 1e-12);
    }
    RecordingThreeDChart chart(400, 300);
    chart.setPlotRegion(200, 150, 240, 240, 100);
    // A plain number, worked out apart from the formula, and reached without calling
    // setPerspective, so it also relies on the default strength of 12.
    EXPECT_NEAR(chart.perspectiveDistance(), 1583.9, 0.05);
}

TEST(ThreeDChart, ElevationStraightUpIsTiltedAHair) {
    struct Case {
        double set, kept;
    };
    // The change applies to exactly 90 and 270. Values a little off, such as 90.0001, and the
    // equivalent -90 pass through untouched. The angle is read after the render, so the test does
    // not settle which step changes it.
    const Case cases[] = {{90, 89.999}, {270, 269.999}, {90.0001, 90.0001}, {-90, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        RecordingThreeDChart chart(300, 300);
        chart.setViewAngle(c.set, NoValue, NoValue);
        chart.makeChart3();
        EXPECT_EQ(chart.elevationAngle, c.kept);
    }
}

// Projected corners, back corner, label side and z axis placement of many
// views against a model written from the formulas with numpy.
TEST(ThreeDChart, ViewMatchesTheProjectionModel) {
    struct View {
        double elevation, rotation, twist, perspective;
        int xWidth, yDepth, zHeight;
    };
    // The rows mix ordinary views with awkward ones: no perspective, elevation 0, rotation 0 where
    // several corners share a depth, and elevation 90. The model repeats the tilt for 90 but not
    // for 270, so a view of 270 would need a matching line in the script.
    const View views[] = {
        {30, 45, 0, 12, 240, 240, 200},   {60, 120, 10, 30, 300, 180, 150}, {15, -70, 0, 0, 200, 260, 120},
        {-35, 200, -15, 20, 250, 250, 180}, {90, 30, 0, 12, 200, 200, 200},  {150, 10, 5, 8, 220, 160, 140},
        {210, 300, 30, 50, 180, 240, 160}, {45, 0, 0, 12, 200, 200, 200},   {0, 90, 0, 12, 260, 200, 100},
        {330, 250, 60, 3, 120, 300, 220},
    };
    // This order must match the loop over pos in the script, because its output carries no labels
    // and is read back by position.
    const int positions[] = {8, 2, 4, 6};
    std::ostringstream job;
    for (const View& v : views)
        job << v.elevation << ' ' << v.rotation << ' ' << v.twist << ' ' << v.perspective << ' ' << v.xWidth << ' '
            << v.yDepth << ' ' << v.zHeight << '\n';
    // The model turns each corner about the box's centre by rotation, then elevation, then twist,
    // and scales x and y by d / (d - z) while leaving z alone. The corner with the smallest z is
    // the back one, the lowest number winning a tie. Each view prints one line: three values, then
    // three for each of the four z axis positions, then 24 coordinates. They are printed with repr
    // to keep their full precision.
    static const char* kModel = R"PY(
import sys
import numpy as np
PI = 3.14159265358979
for line in open(sys.argv[1]):
    el, rot, tw, persp, W, D, H = [float(v) for v in line.split()]
    if el == 90: el = 89.999
    e, r, t = el * -PI / 180, rot * PI / 180, tw * -PI / 180
    T = np.array([[np.cos(t), np.sin(t), 0], [-np.sin(t), np.cos(t), 0], [0, 0, 1]])
    E = np.array([[1, 0, 0], [0, np.cos(e), np.sin(e)], [0, -np.sin(e), np.cos(e)]])
    R = np.array([[np.cos(r), 0, -np.sin(r)], [0, 1, 0], [np.sin(r), 0, np.cos(r)]])
    M = T @ E @ R
    d = 0.0
    if persp != 0:
        k = persp / 100 + 1
        d = 0.5 * np.sqrt(W * W + D * D) * k / (k - 1)
    corners = []
    for i in range(8):
        box = np.array([W if i & 4 else 0, H if i & 1 else 0, D if i & 2 else 0])
        p = M @ (box - np.array([W / 2, H / 2, D / 2]))
        if d != 0 and d < 1e6:
            s = 100.0 if p[2] == d else d / (d - p[2])
            p[0] *= s
            p[1] *= s
        corners.append(p)
    back = min(range(8), key=lambda i: (corners[i][2], i))
    yb, yx = corners[back][1], corners[back ^ 6][1]
    s0 = yb > corners[back ^ 1][1] if yb == yx else yx > yb
    side = s0 != (bin(back).count('1') % 2 == 1)
    out = [back, 1 if side else -1, -4 if side else 4]
    x1 = W if back & 2 else 0
    d1 = 0 if back & 4 else D
    P1, P2 = np.array([x1, 0, d1]), np.array([W - x1, 0, D - d1])
    R1, R2 = M @ P1, M @ P2
    for pos in (8, 2, 4, 6):
        if pos in (4, 6):
            c = (R2[0] > R1[0]) != (pos == 4)
        else:
            c = (R2[2] > R1[2] + 1e-6) != (pos == 2)
        at = P2 if c else P1
        w = ((back >> 2) & 1) ^ ((back >> 1) & 1) ^ int(c)
        sign = 1 if ((not back & 4) if c else (not back & 2)) else -1
        out += [int(at[0]), int(at[2]), sign * (3 if w else 2)]
    for p in corners:
        out += [repr(float(p[0])), repr(float(p[1])), repr(float(p[2]))]
    print(' '.join(str(v) for v in out))
)PY";
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::istringstream model(testsupport::runPython(kModel, job.str(), &ok));
    ASSERT_TRUE(ok) << "the model script failed";
    for (const View& v : views) {
        SCOPED_TRACE("view " + std::to_string(v.elevation) + " " + std::to_string(v.rotation) + " " +
                     std::to_string(v.twist) + " " + std::to_string(v.perspective));
        int back = -1, xAlign = 0, yAlign = 0;
        model >> back >> xAlign >> yAlign;
        // For each z axis position: its x, its depth and its alignment.
        int zx[4], zd[4], za[4];
        for (int k = 0; k < 4; ++k) model >> zx[k] >> zd[k] >> za[k];
        double corners[8][3];
        for (auto& c : corners) model >> c[0] >> c[1] >> c[2];
        // Once a read fails the stream stays failed, so this one check covers all the reads above
        // and stops the test before it compares unset numbers.
        ASSERT_TRUE(model) << "model output ended early";
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("zAxisPos " + std::to_string(positions[k]));
            RecordingThreeDChart chart(600, 600);
            chart.setPlotRegion(300, 300, v.xWidth, v.yDepth, v.zHeight);
            chart.setViewAngle(v.elevation, v.rotation, v.twist);
            chart.setPerspective(v.perspective);
            chart.setZAxisPos(positions[k]);
            chart.makeChart3();
            const auto& frame = chart.boxFrame();
            EXPECT_EQ(frame.backCorner, back);
            EXPECT_EQ(chart.xAxis()->getAlignment(), xAlign);
            EXPECT_EQ(chart.yAxis()->getAlignment(), yAlign);
            EXPECT_EQ(chart.zAxis()->getX(), zx[k]);
            EXPECT_EQ(axisDepth(chart.zAxis()), zd[k]);
            EXPECT_EQ(chart.zAxis()->getAlignment(), za[k]);
            // The corners do not depend on where the z axis stands, so comparing them for the
            // first position is enough.
            if (k > 0) continue;
            for (int i = 0; i < 8; ++i) {
                EXPECT_NEAR(frame.projected[i].x, corners[i][0], 1e-6) << "corner " << i;
                EXPECT_NEAR(frame.projected[i].y, corners[i][1], 1e-6) << "corner " << i;
                EXPECT_NEAR(frame.projected[i].z, corners[i][2], 1e-6) << "corner " << i;
            }
            // The screen maps y upwards about the region's centre.
            EXPECT_DOUBLE_EQ(chart.scene()->screenX(1), 301);
            EXPECT_DOUBLE_EQ(chart.scene()->screenY(1), 299);
        }
    }
}

// Regions far larger than the canvas, negative and zero extents, and views
// close to the eye all draw within the canvas and finish.
TEST(ThreeDChart, OutlandishRegionsDrawWithinTheCanvas) {
    struct Case {
        const char* name;
        int cx, cy, xWidth, yDepth, zHeight;
        double perspective;
    };
    // In the row with perspective 1e7, k / (k - 1) is almost 1, so the eye is about 212.1 from the
    // centre. At the default angles the nearest corner reaches 212.1 * cos 30 + 150 * sin 30 =
    // 258.7, which puts it behind the eye and makes d - z negative.
    const Case cases[] = {
        {"a billion pixels", 200, 150, 1000000000, 1000000000, 1000000000, 12},
        {"negative extents", 200, 150, -300, -200, -100, 12},
        {"flat box", 200, 150, 0, 0, 0, 12},
        {"far off centre", -2000000000, 2000000000, 300, 300, 300, 0},
        {"eye inside the box", 200, 150, 300, 300, 300, 1e7},
        {"largest ints", std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
         std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingThreeDChart chart(400, 300);
        chart.setPlotRegion(c.cx, c.cy, c.xWidth, c.yDepth, c.zHeight);
        chart.setPerspective(c.perspective);
        // The two -1 arguments copy the first, so all three walls are 30 thick, even on the flat
        // box.
        chart.setWallThickness(30, -1, -1);
        chart.onLayout = [](RecordingThreeDChart& ch) {
            ch.xAxis()->setLinearScale(0, 100, 10, 5);
            ch.yAxis()->setLinearScale(0, 100, 10, 5);
            ch.zAxis()->setLinearScale(0, 100, 10, 5);
        };
        // There is no check on time: a loop over a billion pixels would show up as a test that
        // does not end, not as a failed expectation.
        ASSERT_NE(chart.makeChart3(), nullptr);
        EXPECT_EQ(chart.calls.size(), 2u);
        const char* png = nullptr;
        int size = 0;
        EXPECT_TRUE(chart.makeChart2(0, &png, &size));
    }
}
