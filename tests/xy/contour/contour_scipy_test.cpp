// Contour charts checked pixel by pixel against an independent reference:
// Python decodes the PNG with PIL and interpolates z at each pixel's data
// coordinates with scipy; the expected colour is the layer's colour axis
// asked for that z through the C interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plotwr.h"
#include "support/run_python.h"
#include "support/test_folder.h"

namespace {

constexpr double kNoValue = 1.7e308;
constexpr int kTransparent = int(0xff000000u);
constexpr int kWhite = 0xffffff;

// Prints "column row rrggbbaa z" for every pixel strictly inside the plot
// box (its edges carry the axes), z "nan" where the data do not reach.
// Gridded data: bilinear (RegularGridInterpolator); scattered data: linear
// over a Delaunay triangulation (LinearNDInterpolator).
const char* const kOracle = R"PY(
import sys, json
import numpy as np
from PIL import Image
from scipy.interpolate import RegularGridInterpolator, LinearNDInterpolator

job = json.load(open(sys.argv[1]))
img = np.asarray(Image.open(job["png"]).convert("RGBA"))
left, top, width, height = job["box"]
xlo, xhi, ylo, yhi = job["scale"]
cols, rows = np.meshgrid(np.arange(left + 1, left + width), np.arange(top + 1, top + height))
across = (cols - left) / width          # 0 at the left edge, 1 at the right
up = (top + height - rows) / height     # 0 at the bottom edge, 1 at the top
if job["swap"]:
    xs, ys = xlo + up * (xhi - xlo), ylo + across * (yhi - ylo)
else:
    xs, ys = xlo + across * (xhi - xlo), ylo + up * (yhi - ylo)

x = np.array(job["x"], float)
y = np.array(job["y"], float)
z = np.array(job["z"], float)
missing = 1e308

def snap(v, edges):
    # Pixel coordinates a rounding away from a data edge count as on it.
    for e in edges:
        v = np.where(np.abs(v - e) < 1e-9 * (1 + abs(e)), e, v)
    return v

if job["kind"] == "grid":
    ox, oy = np.argsort(x), np.argsort(y)
    grid = z.reshape(len(y), len(x))[np.ix_(oy, ox)]
    f = RegularGridInterpolator((y[oy], x[ox]), grid, bounds_error=False, fill_value=np.nan)
    xs, ys = snap(xs, [x.min(), x.max()]), snap(ys, [y.min(), y.max()])
    zi = f(np.stack([ys, xs], axis=-1))
else:
    if job["kind"] == "gridpoints":
        gx, gy = np.meshgrid(x, y)
        x, y = gx.ravel(), gy.ravel()
    n = min(len(x), len(y), len(z))
    x, y, z = x[:n], y[:n], z[:n]
    keep = (np.abs(x) < missing) & (np.abs(y) < missing) & (np.abs(z) < missing)
    f = LinearNDInterpolator(np.column_stack([x[keep], y[keep]]), z[keep])
    zi = f(xs, ys)

out = []
for r in range(cols.shape[0]):
    for c in range(cols.shape[1]):
        px, py = int(cols[r, c]), int(rows[r, c])
        p = img[py, px]
        v = zi[r, c]
        out.append("%d %d %02x%02x%02x%02x %s" % (px, py, p[0], p[1], p[2], p[3],
                                                 "nan" if np.isnan(v) else repr(float(v))))
print("\n".join(out))
)PY";

// How the reference interpolates: a grid bilinearly, points (or a grid's
// nodes taken as points) over their Delaunay triangulation.
enum class Kind { Grid, Scattered, GridAsPoints };

struct Chart {
    std::vector<double> x, y, z;
    Kind kind = Kind::Grid;
    bool swap = false;
    bool smooth = false;
    // Axis ranges; the plot box is 200 x 120 at (40, 30). The gridded cases
    // put the data's extremes on whole pixels.
    double xlo = -1, xhi = 3, ylo = -1, yhi = 2;
    // Contour lines (none by default; -1 the layer's own) and, when step is not 0, the colour
    // axis's levels from lo to hi.
    int lineColor = kTransparent;
    double levelLo = 0, levelHi = 0, levelStep = 0;
};

constexpr int kLeft = 40, kTop = 30, kWidth = 200, kHeight = 120;

struct Comparison {
    int pixels = 0;         // pixels compared
    int covered = 0;        // pixels the reference gives a z
    int coverageWrong = 0;  // coloured where the reference has no z, or the reverse
    int colourWrong = 0;    // covered on both sides but another colour
    std::string firstWrong;
};

std::string numbers(const std::vector<double>& v) {
    std::ostringstream s;
    s.precision(17);
    s << '[';
    for (size_t i = 0; i < v.size(); ++i) s << (i ? "," : "") << v[i];
    return s.str() + ']';
}

XYChart* makeChart(const Chart& spec, ContourLayer** layer) {
    XYChart* c = CXYChart_create(300, 200, kWhite, -1, 0);
    // A see-through plot area without edge or grid: what is not the colour
    // map stays the chart's white background.
    CXYChart_setPlotArea(c, kLeft, kTop, kWidth, kHeight, kTransparent, -1, kTransparent, kTransparent,
                         kTransparent);
    CXYChart_swapXY(c, spec.swap);
    CAxis_setLinearScale(CXYChart_xAxis(c), spec.xlo, spec.xhi, 1, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), spec.ylo, spec.yhi, 1, 0);
    *layer = CXYChart_addContourLayer(c, spec.x.data(), int(spec.x.size()), spec.y.data(), int(spec.y.size()),
                                      spec.z.data(), int(spec.z.size()));
    CContourLayer_setSmoothInterpolation(*layer, spec.smooth);
    // No lines unless asked for: every pixel should show the colour map.
    CContourLayer_setContourColor(*layer, spec.lineColor, -1);
    if (spec.levelStep != 0)
        CAxis_setLinearScale(ColorAxis2Axis(CContourLayer_colorAxis(*layer)), spec.levelLo, spec.levelHi,
                             spec.levelStep, 0);
    return c;
}

std::string renderPng(XYChart* c) {
    const char* data = nullptr;
    int len = 0;
    if (!CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &data, &len) || len <= 0) return {};
    return std::string(data, size_t(len));
}

// Renders the chart and compares each inner pixel of the plot box with the
// colour axis's colour of the reference z.
Comparison compareWithReference(const Chart& spec) {
    Comparison result;
    ContourLayer* layer = nullptr;
    XYChart* c = makeChart(spec, &layer);
    EXPECT_NE(layer, nullptr);
    if (!layer) {
        CBaseChart_destroy(XYChart2BaseChart(c));
        return result;
    }
    const std::string png = renderPng(c);
    EXPECT_FALSE(png.empty());
    // The reference maps pixels to values linearly from the plot box edges:
    // hold the axes to that.
    const int xEdge0 = spec.swap ? kTop + kHeight : kLeft, xEdge1 = spec.swap ? kTop : kLeft + kWidth;
    const int yEdge0 = spec.swap ? kLeft : kTop + kHeight, yEdge1 = spec.swap ? kLeft + kWidth : kTop;
    EXPECT_EQ(CXYChart_getXCoor(c, spec.xlo), xEdge0);
    EXPECT_EQ(CXYChart_getXCoor(c, spec.xhi), xEdge1);
    EXPECT_EQ(CXYChart_getYCoor(c, spec.ylo, nullptr), yEdge0);
    EXPECT_EQ(CXYChart_getYCoor(c, spec.yhi, nullptr), yEdge1);

    const std::string pngPath = testsupport::testPath("contour.png");
    std::ofstream(pngPath, std::ios::binary) << png;
    const char* const kindNames[] = {"grid", "scattered", "gridpoints"};
    std::ostringstream job;
    job.precision(17);
    job << "{\"png\":\"" << pngPath << "\",\"box\":[" << kLeft << ',' << kTop << ',' << kWidth << ',' << kHeight
        << "],\"scale\":[" << spec.xlo << ',' << spec.xhi << ',' << spec.ylo << ',' << spec.yhi
        << "],\"swap\":" << (spec.swap ? "true" : "false") << ",\"kind\":\""
        << kindNames[int(spec.kind)] << "\",\"x\":" << numbers(spec.x)
        << ",\"y\":" << numbers(spec.y) << ",\"z\":" << numbers(spec.z) << '}';
    EXPECT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    std::istringstream lines(testsupport::runPython(kOracle, job.str(), &ok));
    EXPECT_TRUE(ok) << "the reference script failed";

    ColorAxis* axis = CContourLayer_colorAxis(layer);
    EXPECT_NE(axis, nullptr);
    int px = 0, py = 0;
    std::string rgba, zText;
    while (axis && lines >> px >> py >> rgba >> zText) {
        ++result.pixels;
        const uint32_t pixel = uint32_t(std::stoul(rgba, nullptr, 16));  // RRGGBBAA
        const int rgb = int(pixel >> 8);
        const bool coloured = rgb != kWhite || (pixel & 0xff) != 0xff;
        const bool reached = zText != "nan";
        result.covered += reached;
        std::string wrong;
        if (coloured != reached) {
            ++result.coverageWrong;
            wrong = reached ? "white" : "coloured";
        } else if (reached) {
            // getColor answers 0xTTRRGGBB with TT the transparency: the map
            // colours are opaque.
            const int expected = CColorAxis_getColor(axis, std::stod(zText));
            if ((pixel & 0xff) != 0xff || rgb != (expected & 0xffffff) || (expected >> 24) != 0) {
                ++result.colourWrong;
                std::ostringstream s;
                s << "colour " << std::hex << rgb << " expected " << expected;
                wrong = s.str();
            }
        }
        if (!wrong.empty() && result.firstWrong.empty())
            result.firstWrong = "pixel (" + std::to_string(px) + ", " + std::to_string(py) + ") z " + zText + ": " + wrong;
    }
    CBaseChart_destroy(XYChart2BaseChart(c));
    return result;
}

// Compares a chart drawn with contour lines against the same chart without
// them: prints "changed stray crossings missed", the pixels the lines
// changed, those of them farther than two pixels from where the bilinear z
// meets a level, the neighbouring pixel pairs whose z lie clearly on both
// sides of a level, and those of the pairs with no changed pixel next to
// them; with a mark, a second line "redder bluer" (below).
const char* const kLineOracle = R"PY(
import sys, json
import numpy as np
from PIL import Image
from scipy.interpolate import RegularGridInterpolator
from scipy.ndimage import maximum_filter, minimum_filter

job = json.load(open(sys.argv[1]))
plain = np.asarray(Image.open(job["plain"]).convert("RGB")).astype(int)
lined = np.asarray(Image.open(job["lined"]).convert("RGB")).astype(int)
left, top, width, height = job["box"]
xlo, xhi, ylo, yhi = job["scale"]
cols, rows = np.meshgrid(np.arange(left + 1, left + width), np.arange(top + 1, top + height))
xs = xlo + (cols - left) / width * (xhi - xlo)
ys = ylo + (top + height - rows) / height * (yhi - ylo)
x, y, z = (np.array(job[k], float) for k in "xyz")
f = RegularGridInterpolator((y, x), z.reshape(len(y), len(x)), bounds_error=False, fill_value=np.nan)
zi = f(np.stack([ys, xs], axis=-1))

changed = (plain != lined).any(axis=-1)[rows, cols]
hi = maximum_filter(np.where(np.isnan(zi), -np.inf, zi), size=5)
lo = minimum_filter(np.where(np.isnan(zi), np.inf, zi), size=5)
near = np.zeros(zi.shape, bool)
for level in job["levels"]:
    near |= (lo <= level) & (level <= hi)
stray = int((changed & ~near).sum())

touched = maximum_filter(changed.astype(np.uint8), size=3) > 0
crossings = missed = 0
margin = 1e-6
for a, b, ta, tb in ((zi[:, :-1], zi[:, 1:], touched[:, :-1], touched[:, 1:]),
                     (zi[:-1, :], zi[1:, :], touched[:-1, :], touched[1:, :])):
    for level in job["levels"]:
        cross = (np.minimum(a, b) < level - margin) & (np.maximum(a, b) > level + margin)
        crossings += int(cross.sum())
        missed += int((cross & ~ta & ~tb).sum())
print(int(changed.sum()), stray, crossings, missed)

# With a mark: of the changed pixels near the mark's level and no other,
# how many the line turned redder and how many bluer.
if "mark" in job:
    mark = job["mark"]
    others = np.zeros(zi.shape, bool)
    for level in job["levels"]:
        if level != mark:
            others |= (lo <= level) & (level <= hi)
    alone = changed & ~others & (lo <= mark) & (mark <= hi)
    d = (lined - plain)[rows, cols]
    tilt = d[..., 0] - d[..., 2]
    print(int((alone & (tilt > 0)).sum()), int((alone & (tilt < 0)).sum()))
)PY";

// Grid nodes one row after another, z(x, y) given by f.
template <typename F>
std::vector<double> nodes(const std::vector<double>& x, const std::vector<double>& y, F f) {
    std::vector<double> z;
    for (double yv : y)
        for (double xv : x) z.push_back(f(xv, yv));
    return z;
}

double plane(double x, double y) { return 2 * x - 3 * y + 1; }
double bumpy(double x, double y) { return std::sin(2 * x) * std::cos(3 * y) + 0.3 * x * y; }

// Points spread over the plot box by a fixed sequence (no library random).
void scatter(Chart& c, int n) {
    uint32_t s = 12345;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return double(s >> 8 & 0xffff) / 65535.0;
    };
    for (int i = 0; i < n; ++i) {
        const double x = -0.5 + 3 * next(), y = -0.6 + 2.2 * next();
        c.x.push_back(x);
        c.y.push_back(y);
        c.z.push_back(plane(x, y));
    }
    c.kind = Kind::Scattered;
}

}  // namespace

// Gridded data resampled linearly: the coloured area is exactly the data's
// extent (the extremes land on whole pixels), and almost every pixel has
// the colour of the bilinear z. Pixels whose z lies within rounding of a
// level may fall on either side of it: the layer places data nodes on
// sixteenths of a pixel, so up to 1 % may differ in colour.
TEST(ContourScipy, GriddedLinearMatchesBilinearReference) {
    struct Case {
        const char* name;
        Chart chart;
    };
    std::vector<Case> cases;
    {
        Chart c;
        c.x = {0, 1, 2};
        c.y = {0, 1};
        c.z = {0, 3, 1, 4, 2, 5};
        cases.push_back({"3 x 2", c});
    }
    {
        Chart c;
        c.x = {-0.5, 0, 0.25, 0.75, 1.5, 2, 2.5};
        c.y = {-0.5, 0, 0.5, 1, 1.5};
        c.z = nodes(c.x, c.y, bumpy);
        cases.push_back({"7 x 5 uneven", c});
    }
    {
        Chart c;
        c.x = {2.5, 2, 1, 0.5, 0, -0.8};  // right to left
        c.y = {1.5, 0.75, 0, -0.5};        // top to bottom
        c.z = nodes(c.x, c.y, bumpy);
        cases.push_back({"6 x 4 given in falling order", c});
    }
    {
        Chart c;
        c.x = {0, 1, 2};
        c.y = {0, 1};
        c.z = {0, 3, 1, 4, 2, 5};
        c.swap = true;
        c.yhi = 3;  // whole pixels per unit across the wider side
        cases.push_back({"3 x 2 swapped", c});
    }
    {
        Chart c;
        c.x = {-0.5, 0, 0.25, 0.75, 1.5, 2, 2.5};
        c.y = {-0.5, 0, 0.5, 1, 1.5};
        c.z = nodes(c.x, c.y, bumpy);
        c.swap = true;
        c.yhi = 3;
        cases.push_back({"7 x 5 swapped", c});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Comparison r = compareWithReference(c.chart);
        EXPECT_EQ(r.pixels, (kWidth - 1) * (kHeight - 1));
        EXPECT_GT(r.covered, r.pixels / 10);
        EXPECT_EQ(r.coverageWrong, 0) << r.firstWrong;
        EXPECT_LE(r.colourWrong, r.covered / 100) << r.firstWrong;
    }
}

// Scattered points are triangulated. With z linear in x and y every
// triangulation interpolates the same plane, so the reference's Delaunay triangulation must agree inside the hull. The
// hull's edges fall between pixels: pixels along them may count either way,
// so both kinds of difference together stay within 1 %.
TEST(ContourScipy, TriangulatedDataMatchLinearReference) {
    struct Case {
        const char* name;
        Chart chart;
    };
    std::vector<Case> cases;
    {
        Chart c;
        scatter(c, 60);
        cases.push_back({"60 scattered points", c});
    }
    {
        Chart c;
        scatter(c, 60);
        c.swap = true;
        cases.push_back({"60 scattered points swapped", c});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Comparison r = compareWithReference(c.chart);
        EXPECT_EQ(r.pixels, (kWidth - 1) * (kHeight - 1));
        EXPECT_GT(r.covered, r.pixels / 10);
        EXPECT_LE(r.coverageWrong + r.colourWrong, r.covered / 100) << r.firstWrong;
    }
}

// A grid with a missing node or with x values out of order is
// triangulated: the reference takes the grid's valid nodes as scattered
// points. z is linear, so any triangulation of them gives the same plane.
TEST(ContourScipy, IrregularGridsAreTriangulated) {
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
    };
    const std::vector<double> y = {0, 1};
    const Case cases[] = {
        {"one missing z", {0, 1, 2}, y, {plane(0, 0), plane(1, 0), plane(2, 0), plane(0, 1), kNoValue, plane(2, 1)}},
        {"x values 0, 2, 1", {0, 2, 1}, y, nodes({0, 2, 1}, y, plane)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.x = c.x;
        chart.y = c.y;
        chart.z = c.z;
        chart.kind = Kind::GridAsPoints;
        const Comparison r = compareWithReference(chart);
        EXPECT_GT(r.covered, 3000);
        EXPECT_LE(r.coverageWrong + r.colourWrong, r.covered / 100) << r.firstWrong;
    }
}

// Triples that happen to form a full grid become that grid: the same image.
TEST(ContourScipy, ScatteredTriplesOfAFullGridDrawTheGrid) {
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "linear");
        Chart grid;
        grid.x = {-0.5, 0, 0.25, 0.75, 1.5, 2, 2.5};
        grid.y = {-0.5, 0, 0.5, 1, 1.5};
        grid.z = nodes(grid.x, grid.y, bumpy);
        grid.smooth = smooth;
        Chart triples;
        triples.smooth = smooth;
        // Column by column, so the order differs from the grid's too.
        for (size_t i = 0; i < grid.x.size(); ++i)
            for (size_t j = 0; j < grid.y.size(); ++j) {
                triples.x.push_back(grid.x[i]);
                triples.y.push_back(grid.y[j]);
                triples.z.push_back(grid.z[j * grid.x.size() + i]);
            }
        ContourLayer* layer = nullptr;
        XYChart* a = makeChart(grid, &layer);
        XYChart* b = makeChart(triples, &layer);
        const std::string pa = renderPng(a), pb = renderPng(b);
        EXPECT_FALSE(pa.empty());
        EXPECT_EQ(pa, pb);
        CBaseChart_destroy(XYChart2BaseChart(a));
        CBaseChart_destroy(XYChart2BaseChart(b));
    }
}

// Contour lines lie where the bilinear z meets a level of the colour axis,
// and every level crossing gets one.
TEST(ContourScipy, LinesFollowTheLevelsOfTheReference) {
    struct Case {
        const char* name;
        int color;
        bool blueMark;  // a blue mark at level 0.5
    };
    const Case cases[] = {{"opaque red", 0xff0000, false},
                          {"default half-transparent black", -1, false},
                          {"red lines, a blue mark on a level", 0xff0000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart spec;
        spec.x = {-0.5, 0, 0.25, 0.75, 1.5, 2, 2.5};
        spec.y = {-0.5, 0, 0.5, 1, 1.5};
        spec.z = nodes(spec.x, spec.y, bumpy);
        spec.levelLo = -1.5;
        spec.levelHi = 2.5;
        spec.levelStep = 0.5;
        ContourLayer* layer = nullptr;
        XYChart* chart = makeChart(spec, &layer);
        const std::string plain = renderPng(chart);
        CBaseChart_destroy(XYChart2BaseChart(chart));
        spec.lineColor = c.color;  // -1 keeps the layer's own colour
        chart = makeChart(spec, &layer);
        if (c.blueMark) CAxis_addMark(ColorAxis2Axis(CContourLayer_colorAxis(layer)), 0.5, 0x0000ff, "", "", 8);
        const std::string lined = renderPng(chart);
        CBaseChart_destroy(XYChart2BaseChart(chart));

        const std::string plainPath = testsupport::testPath("plain.png");
        const std::string linedPath = testsupport::testPath("lined.png");
        std::ofstream(plainPath, std::ios::binary) << plain;
        std::ofstream(linedPath, std::ios::binary) << lined;
        std::ostringstream job;
        job.precision(17);
        job << "{\"plain\":\"" << plainPath << "\",\"lined\":\"" << linedPath << "\",\"box\":[" << kLeft << ','
            << kTop << ',' << kWidth << ',' << kHeight << "],\"scale\":[" << spec.xlo << ',' << spec.xhi << ','
            << spec.ylo << ',' << spec.yhi << "],\"levels\":[";
        for (double v = spec.levelLo; v <= spec.levelHi + 1e-9; v += spec.levelStep)
            job << (v == spec.levelLo ? "" : ",") << v;
        if (c.blueMark) job << "],\"mark\":0.5";
        job << (c.blueMark ? "" : "]") << ",\"x\":" << numbers(spec.x) << ",\"y\":" << numbers(spec.y) << ",\"z\":" << numbers(spec.z)
            << '}';
        ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
        bool ok = false;
        std::istringstream out(testsupport::runPython(kLineOracle, job.str(), &ok));
        ASSERT_TRUE(ok) << "the reference script failed";
        int changed = -1, stray = -1, crossings = -1, missed = -1;
        out >> changed >> stray >> crossings >> missed;
        EXPECT_GT(changed, 300);
        EXPECT_EQ(stray, 0);
        EXPECT_GT(crossings, 300);
        EXPECT_EQ(missed, 0);
        if (c.blueMark) {
            // The mark's level is drawn once, in the mark's colour only.
            int redder = -1, bluer = -1;
            out >> redder >> bluer;
            EXPECT_EQ(redder, 0);
            EXPECT_GT(bluer, 50);
        }
    }
}
