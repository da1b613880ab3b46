/*
 * Checks the corner box that ulm::arrowOutline computes for an arrow. A table of styles is crossed
 * with a table of arrows: one test sends each pair as a line of text to a numpy script that works
 * out the box separately, and compares the eight numbers exactly. Another paints the same pairs,
 * decodes the PNG and counts painted pixels that fall outside the box. A third covers lengths and
 * directions that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/image_check.h"
#include "support/run_python.h"
#include "xy/vector/arrow_style.h"

namespace {

using ulm::ArrowStyle;

struct StyleCase {
    const char* name;
    std::vector<int> head;  // custom head polygon, or empty for the dart
    int headWidth, headHeight;
    std::vector<int> stem;  // custom stem polygon, or empty
    int lineWidth;          // the data set's: the built-in stem is this wide
};

// For a 30-pixel arrow, the custom head at size 2 reaches 40 x 2 / 10 = 8 pixels past its base,
// which leaves a stem of 22. With the default dart the stem is 26, so the polygon whose v runs
// from -30 to 150 spans -7.8 to 39 and passes both tail and tip.
const StyleCase kStyles[] = {
    {"default", {}, 8, 8, {}, 1},
    {"head 12 x 6", {}, 12, 6, {}, 3},
    {"custom head at 2", {-30, -10, 0, 40, 30, -10}, 2, 2, {}, 1},
    {"stem wider than the head", {}, 8, 8, {-60, 0, -20, 100, 20, 100, 60, 0}, 3},
    {"stem reaching past the head", {}, 8, 8, {-10, -30, -10, 150, 10, 150, 10, -30}, 1},
    {"no head", {}, 0, 0, {}, 1},
    {"no head, a bar 7 wide", {}, 0, 0, {}, 7},
    {"line wider than the head", {}, 4, 4, {}, 9},
};

struct Arrow {
    int x, y;
    double length, direction;
};

// A negative length points the arrow the opposite way, 720.5 goes past two full turns, and length
// 3 is shorter than the 4 pixels the default head reaches, so its stem shrinks to nothing.
const Arrow kArrows[] = {
    {50, 50, 30, 0},   {50, 50, 30, 90},  {13, 77, 41.5, 33}, {50, 50, -30, 90},
    {50, 50, 3, 200},  {0, 0, 100, -45},  {50, 50, 30, 720.5}, {-7, 12, 0, 10},
};

ArrowStyle makeStyle(const StyleCase& s) {
    ArrowStyle style;
    // The polygon must go in before the size: a polygon of six or more values also resets the head
    // size to 1 x 1, which would undo the case's own width and height.
    if (!s.head.empty()) style.setArrowHead2(IntArray(s.head.data(), int32_t(s.head.size())));
    style.setArrowHead(s.headWidth, s.headHeight);
    if (!s.stem.empty()) style.setArrowStem(IntArray(s.stem.data(), int32_t(s.stem.size())));
    return style;
}

// The box of the arrow in its own frame (u across, v along, the head
// polygon in tenths of the head size, the stem's v in hundredths of the
// stem), mapped to the screen by a rotation matrix.
const char* kOutlineScript = R"PY(
import sys, math
import numpy as np
DART = [-5, -5, 0, 0, 5, -5, 0, 5]
for line in open(sys.argv[1]):
    f = line.split()
    n = int(f[0]); head = list(map(int, f[1:1 + n])); f = f[1 + n:]
    w, h = int(f[0]), int(f[1]); f = f[2:]
    m = int(f[0]); stem = list(map(int, f[1:1 + m])); f = f[1 + m:]
    lw = int(f[0]); f = f[1:]
    x, y, length, direction = int(f[0]), int(f[1]), float(f[2]), float(f[3])
    if length < 0:
        length, direction = -length, direction + 180
    head = np.array(head if head else DART, float).reshape(-1, 2)
    if w < 1:
        w = h = 0
    fwd = head[:, 1].max() * h / 10
    st = max(0.0, length - fwd)
    if stem:
        s = np.array(stem, float).reshape(-1, 2)
        su = [s[:, 0].min(), s[:, 0].max()]
        sv = [s[:, 1].min() * st / 100, s[:, 1].max() * st / 100]
    else:
        # the built-in stem: a bar as wide as the line, a tenth more each side
        su, sv = [-5 * lw - 1, 5 * lw + 1], [0, st]
    lo = min(su[0], head[:, 0].min() * w) / 10
    hi = max(su[1], head[:, 0].max() * w) / 10
    rear = min(sv[0], head[:, 1].min() * h / 10 + st)
    front = max(sv[1], fwd + st)
    local = np.array([[lo, rear], [lo, front], [hi, front], [hi, rear]])
    t = math.radians(direction)
    # u runs across (to the right when pointing up), v along; screen y down.
    rot = np.array([[math.cos(t), math.sin(t)], [math.sin(t), -math.cos(t)]])
    screen = local @ rot.T + [x, y]
    print(' '.join(str(int(math.floor(v + 0.5))) for v in screen.flatten()))
)PY";

TEST(ArrowOutline, MatchesTheLocalFrameInPython) {
    ASSERT_TRUE(testsupport::havePython()) << "python3 not found";
    std::ostringstream input;
    std::vector<std::vector<int>> ours;
    std::vector<std::string> names;
    for (const StyleCase& s : kStyles) {
        const ArrowStyle style = makeStyle(s);
        for (const Arrow& a : kArrows) {
            input << s.head.size();
            for (int v : s.head) input << ' ' << v;
            input << ' ' << s.headWidth << ' ' << s.headHeight << ' ' << s.stem.size();
            for (int v : s.stem) input << ' ' << v;
            // The stream's default six significant digits hold each length and direction in the
            // table; a longer value would reach Python rounded and could shift a corner.
            input << ' ' << s.lineWidth << ' ' << a.x << ' ' << a.y << ' ' << a.length << ' ' << a.direction << '\n';
            int32_t buffer[8];
            const IntArray outline = ulm::arrowOutline(style, buffer, a.x, a.y, a.length, a.direction, s.lineWidth);
            // Copied at once, because buffer is local to this loop pass.
            ours.emplace_back(outline.data, outline.data + outline.len);
            names.push_back(std::string(s.name) + ", length " + std::to_string(a.length) + " at " +
                            std::to_string(a.direction));
        }
    }
    bool ok = false;
    std::istringstream reference(testsupport::runPython(kOutlineScript, input.str(), &ok));
    ASSERT_TRUE(ok);
    // Cases are matched by position alone: ours, names and the script's lines share the order of
    // the nested loops. The corner order must agree too; the default arrow from (50, 50), length
    // 30 at 0, gives 46 50 46 20 54 20 54 50.
    for (size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE(names[i]);
        std::vector<int> expected(8);
        for (int& v : expected) ASSERT_TRUE(reference >> v);
        EXPECT_EQ(ours[i], expected);
    }
}

// An arrow without finite geometry has an empty outline, which callers can tell by its length of 0
// from a real one of 8 values.
TEST(ArrowOutline, EmptyWithoutFiniteGeometry) {
    ArrowStyle style;
    int32_t buffer[8];
    EXPECT_EQ(ulm::arrowOutline(style, buffer, 5, 5, NAN, 0, 1).len, 0);
    EXPECT_EQ(ulm::arrowOutline(style, buffer, 5, 5, 20, NAN, 1).len, 0);
    EXPECT_EQ(ulm::arrowOutline(style, buffer, 5, 5, INFINITY, 0, 1).len, 0);
}

// Whatever the painter covers lies in the outline (the box's edges are
// rounded to whole pixels and antialiased pixels reach half a pixel out).
TEST(ArrowOutline, HoldsEveryPaintedPixel) {
    for (const StyleCase& s : kStyles) {
        const ArrowStyle style = makeStyle(s);
        for (const Arrow& a : kArrows) {
            SCOPED_TRACE(std::string(s.name) + ", length " + std::to_string(a.length) + " at " +
                         std::to_string(a.direction));
            DrawAreaImpl canvas;
            canvas.setSize(100, 100, 0xffffff);
            // Direction comes before length here but after it in arrowOutline; both are doubles,
            // so a swap would compile unnoticed.
            style.draw(&canvas, a.x, a.y, a.direction, a.length, s.lineWidth, 0x0000ff, 0x0000ff, 0xff0000, 0xff0000);
            MemBlock png = canvas.outPNG2();
            const imagecheck::RgbaImage img =
                imagecheck::readPngWithLibpng(std::string(png.data, size_t(png.len)));
            ASSERT_TRUE(img.ok);
            int32_t b[8];
            ASSERT_EQ(ulm::arrowOutline(style, b, a.x, a.y, a.length, a.direction, s.lineWidth).len, 8);
            int outside = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    if ((img.at(x, y) & 0xffffff) == 0xffffff) continue;
                    // Distance outside each edge of the convex quadrilateral,
                    // whichever way round it turns.
                    double worst = -1e9, area = 0;
                    // Sums twice the signed area; only the sign matters, as it tells which side of
                    // the edges is outside.
                    for (int i = 0; i < 4; ++i) {
                        const int j = (i + 1) % 4;
                        area += double(b[2 * i]) * b[2 * j + 1] - double(b[2 * j]) * b[2 * i + 1];
                    }
                    for (int i = 0; i < 4; ++i) {
                        const int j = (i + 1) % 4;
                        const double ex = b[2 * j] - b[2 * i], ey = b[2 * j + 1] - b[2 * i + 1];
                        const double len = std::hypot(ex, ey);
                        // Corners rounded to the same pixel leave an edge without direction, and
                        // the division would give NaN.
                        if (len == 0) continue;
                        // Signed distance from the edge's line. For the square (0,0), (10,0),
                        // (10,10), (0,10) the area sum is 200 and the point (5,-2) gives -2 on the
                        // first edge, so -cross puts it 2 pixels outside.
                        const double cross = (ex * (y - b[2 * i + 1]) - ey * (x - b[2 * i])) / len;
                        worst = std::max(worst, area > 0 ? -cross : cross);
                    }
                    if (worst > 1.5) ++outside;
                }
            EXPECT_EQ(outside, 0);
        }
    }
}

}  // namespace
