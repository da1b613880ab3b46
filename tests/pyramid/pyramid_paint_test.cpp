// Pyramids painted and read back from their PNG: the layers of flat views
// against the stacking redone in Python (shares, gaps, invalid layers, the
// funnel's neck), what paints nothing, translucent layers and a 3D view.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pyramid/pyramid_test_support.h"
#include "tests/support/run_python.h"

namespace {

using pyramidtest::newChart;
using pyramidtest::png;
using pyramidtest::setData;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Passed both to the charts and, through the parameters, to the reference script. paintedBox
// compares with a literal white instead, so a change here has to be made there too.
constexpr int kBackground = 0xffffff;
// Given out by layer index and reused after the eighth. Neighbouring layers get clearly different
// colours, so a band drawn in the wrong place shows up as a wrong colour despite the script's
// tolerance of 2 per channel.
constexpr int kColors[] = {0xcc3030, 0x30a030, 0x3050d0, 0xd0a020, 0x9030b0, 0x209090, 0x806040, 0x5070a0};

// The reference: every band of a flat view from the values, gaps and neck
// alone. A band's middle row holds its colour across its width (the neck
// layer's tube part darkened to 0.9), background just outside it; gap bands
// and the rows beyond the stack are background.
const char* const kFlatStackScript = R"PY(
import math, sys
from PIL import Image
img = Image.open(sys.argv[1]).convert('RGB')
px = img.load()
W, H = img.size
cx, cy, R, h = P['cx'], P['cy'], P['radius'], P['height']
tubeR, tubeH = P.get('tube', (0.0, 0.0))
funnel = tubeR > 0 or tubeH > 0
S = (1 - tubeR) / (1 - tubeH)
bg = P['bg']
errors = []
def rgb(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)
def near(a, b, tol=2):
    return all(abs(x - y) <= tol for x, y in zip(a, b))
def expect(x, y, colour, what):
    x, y = int(round(x)), int(round(y))
    if not (0 <= x < W and 0 <= y < H):
        errors.append('%s: (%d, %d) off the picture' % (what, x, y))
        return
    if not near(px[x, y], colour):
        errors.append('%s: (%d, %d) is %s, expected %s' % (what, x, y, px[x, y], colour))
def row(f):
    return cy - h / 2 + f * h if funnel else cy + h / 2 - f * h
def half_width(f):
    return R * max(tubeR, 1 - f * S)
def band(f0, f1, colour, what):
    if abs(row(f1) - row(f0)) < 6:
        return
    fm = (f0 + f1) / 2
    y, w = row(fm), half_width(fm)
    expect(cx, y, colour, what + ' centre')
    if w > 6:
        for side in (-1, 1):
            expect(cx + side * (w - 3), y, colour, what + ' inside edge %d' % side)
            expect(cx + side * (w + 3), y, rgb(bg), what + ' outside edge %d' % side)
layers = P['layers']
shares = [l.get('share', abs(l['value'])) for l in layers]
valid = [i for i, l in enumerate(layers)
         if l['value'] != 0 and l['value'] != 1.7e308 and math.isfinite(l['value'])]
gapSum = sum(layers[i]['gap'] for i in valid if i != len(layers) - 1)
if not valid or gapSum >= 1 or R == 0:
    for y in range(H):
        for x in range(W):
            if px[x, y] != rgb(bg):
                errors.append('painted at (%d, %d) where nothing should be' % (x, y))
                break
        if errors:
            break
else:
    Q = sum(shares[i] for i in valid) / (1 - gapSum)
    fn = (1 - tubeR) / S
    t = 0
    for k, i in enumerate(valid):
        f0 = t / Q
        t += shares[i]
        f1 = t / Q
        colour = rgb(layers[i]['color'])
        if funnel and f0 < fn < f1:
            band(f0, fn, colour, 'layer %d cone part' % i)
            band(fn, f1, tuple((c * 922) >> 10 for c in colour), 'layer %d tube part' % i)
        else:
            band(f0, f1, colour, 'layer %d' % i)
        if k + 1 < len(valid):
            g0 = t / Q
            t += layers[i]['gap'] * Q
            if abs(row(t / Q) - row(g0)) >= 4:
                expect(cx, row((g0 + t / Q) / 2), rgb(bg), 'gap above layer %d' % i)
    expect(cx, row(0) + (-4 if funnel else 4), rgb(bg), 'below the base')
    expect(cx, row(1) + (4 if funnel else -4), rgb(bg), 'beyond the top')
print('\n'.join(errors[:10]) if errors else 'ok')
)PY";

// Filled by position in the case tables, so a layer that sets only its share has to pass NoValue
// for the gap.
struct Layer {
    double value;
    double gap = NoValue;  // NoValue: the chart's
    // Needed where Python's own sum would overflow: 1e308 + 1e308 + 5e307 is infinite as a double.
    // The shares 1, 1 and 0.5 stand for the same proportions and put the bounds at 0.4 and 0.8 of
    // the height, that is at rows 174 and 78 of a pyramid running from row 270 up to row 30.
    double share = -1;     // the reference's share when it differs from |value|
};

// One flat view to paint and to work out again in Python. The cases fill the fields by position,
// so their order matters.
struct FlatCase {
    const char* name;
    std::vector<Layer> layers;
    // A fraction of the whole height: 0.04 of 240 px is 9.6 rows. The script leaves gaps of less
    // than 4 rows and bands of less than 6 unchecked, so smaller numbers here would test nothing.
    double chartGap = 0;
    double tubeRadius = 0, tubeHeight = 0;  // a four-sided funnel when set
    int radius = 100;
};

// Writes a double as a Python expression. A stream prints NaN and infinity as words that are not
// Python literals, so these are spelled as float() calls.
std::string pyNumber(double v) {
    if (std::isnan(v)) return "float('nan')";
    if (std::isinf(v)) return v > 0 ? "float('inf')" : "-float('inf')";
    std::ostringstream o;
    // 17 significant digits bring back the same double in Python. The script depends on this, as
    // it recognises a NoValue layer by an exact comparison with 1.7e308.
    o.precision(17);
    o << v;
    return o.str();
}

// The chart of a case, lit so that a face seen squarely keeps its colour,
// and the reference's parameters.
std::string renderFlat(const FlatCase& c, std::string& params) {
    // The centre, height and background set here are repeated as numbers in the parameter text
    // below; the two must change together or the reference measures a different figure.
    auto chart = newChart(300, 300, kBackground);
    const bool funnel = c.tubeRadius > 0 || c.tubeHeight > 0;
    if (funnel) {
        chart->setFunnelSize(150, 150, c.radius, 240, c.tubeRadius, c.tubeHeight);
        // The reference expects a single colour across a band's width, which takes a flat front
        // face rather than a round one.
        chart->setPyramidSides(4);
    } else {
        chart->setPyramidSize(150, 150, c.radius, 240);
    }
    chart->setLighting(0.5, 0.5, 0, 0);
    chart->setLayerGap(c.chartGap);
    std::vector<double> values;
    for (const Layer& l : c.layers) values.push_back(l.value);
    // The values go in unfiltered, zeros, NaN and infinities included, so that leaving out invalid
    // layers is the chart's work. Layer indices thus still match the case's list in the loop
    // below.
    setData(chart.get(), values);
    std::ostringstream p;
    p << "P = {'cx': 150, 'cy': 150, 'radius': " << c.radius << ", 'height': 240, 'bg': " << kBackground
      << ", 'tube': (" << pyNumber(c.tubeRadius) << ", " << pyNumber(c.tubeHeight) << "), 'layers': [";
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const Layer& l = c.layers[i];
        const int color = kColors[i % std::size(kColors)];
        PyramidLayer* layer = chart->getLayer(int(i));
        layer->setColor(color);
        // The setter is called only for a layer's own gap, so the other layers test that the
        // chart's gap is taken over. The script has no such rule and gets the resolved gap for
        // each layer.
        if (l.gap != NoValue) layer->setLayerGap(l.gap);
        p << "{'value': " << pyNumber(l.value) << ", 'gap': " << pyNumber(l.gap != NoValue ? l.gap : c.chartGap)
          << ", 'color': " << color;
        // Without this key the script takes the size of the value as the share.
        if (l.share >= 0) p << ", 'share': " << pyNumber(l.share);
        p << "},";
    }
    p << "]}\n";
    params = p.str();
    return png(chart.get());
}

// Paints one case and lets the script judge the picture. The parameters are put in front of the
// script as its first statement, defining P, and the script prints either "ok" or up to ten
// differences. A failed ASSERT leaves only this function, so the caller's remaining cases still
// run.
void checkFlat(const FlatCase& c) {
    SCOPED_TRACE(c.name);
    std::string params;
    const std::string picture = renderFlat(c, params);
    ASSERT_FALSE(picture.empty());
    bool ok = false;
    const std::string out = testsupport::runPython(params + kFlatStackScript, picture, &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_EQ(out, "ok\n") << params;
}

TEST(PyramidPaint, FlatLayersFollowTheStacking) {
    // In the split case the neck lies at 0.7 of the height and layer 2 covers 0.6 to 0.85, so its
    // cone part spans rows 174 to 198 and its tube part 198 to 234. In the last case the neck is
    // at 0.6, while layer 1 ends near 0.576 and layer 2 begins near 0.606: the neck falls into a
    // gap and no layer is split.
    const FlatCase cases[] = {
        {"shares of the total", {{30}, {20}, {10}}},
        {"negative values by their size", {{-10}, {30}, {20}}},
        {"chart and layer gaps; the last layer's gap counts for nothing",
         {{30}, {20, 0.1}, {10}, {15, 0.5}},
         0.04},
        {"invalid layers take no height",
         {{20}, {0}, {kNaN}, {kInf}, {-kInf}, {NoValue}, {10}}},
        {"a total beyond the double range", {{1e308, NoValue, 1}, {1e308, NoValue, 1}, {5e307, NoValue, 0.5}}},
        {"funnel upside down, the neck layer split", {{40}, {20}, {25}, {15}}, 0, 0.2, 0.3},
        {"funnel with gaps", {{40}, {20}, {25}, {15}}, 0.03, 0.25, 0.4},
    };
    for (const FlatCase& c : cases) checkFlat(c);
}

TEST(PyramidPaint, NothingPainted) {
    // The script demands background at every pixel when no layer is valid, the radius is 0 or the
    // counted gaps reach 1. The gap of the last listed layer is not counted, so three layers with
    // a gap of 0.5 give 0.5 + 0.5 = 1, exactly the limit.
    const FlatCase cases[] = {
        {"gaps adding up to 1", {{10}, {10}, {10}}, 0.5},
        {"gaps beyond 1 on the layers", {{10, 0.7}, {10, 0.6}}},
        {"infinite gap", {{10}, {10}}, kInf},
        {"no valid layer", {{0}, {NoValue}, {kNaN}}},
        {"no layers", {}},
        {"radius 0", {{10}, {20}}, 0, 0, 0, 0},
    };
    for (const FlatCase& c : cases) checkFlat(c);
}

// Python's reading of the pixels at the given points.
std::vector<std::vector<int>> pixels(const std::string& picture, const std::vector<std::pair<int, int>>& points) {
    // Each point prints one line of three numbers, read back as one entry in the order of the
    // points. If Python fails there are fewer entries, which is why callers assert the size before
    // indexing.
    std::ostringstream script;
    script << "import sys\nfrom PIL import Image\npx = Image.open(sys.argv[1]).convert('RGB').load()\n";
    for (const auto& p : points) script << "print(*px[" << p.first << ", " << p.second << "])\n";
    bool ok = false;
    std::istringstream out(testsupport::runPython(script.str(), picture, &ok));
    EXPECT_TRUE(ok);
    std::vector<std::vector<int>> result;
    int r, g, b;
    while (out >> r >> g >> b) result.push_back({r, g, b});
    return result;
}

TEST(PyramidPaint, TranslucentLayerShowsTheBackFaces) {
    auto chart = newChart(300, 300, kBackground);
    chart->setPyramidSize(150, 150, 100, 240);
    chart->setLighting(0.5, 0.5, 0, 0);
    setData(chart.get(), {50, 50});
    // The top byte is transparency: 0x80 is 128, which leaves the opacity 127/255 used below. The
    // cast is there because the literal does not fit a signed int.
    chart->getLayer(0)->setColor(int(0x80ff0000u));
    chart->getLayer(1)->setColor(0x0000ff);
    // Layer 0 spans rows 150..270, layer 1 rows 30..150.
    const auto px = pixels(png(chart.get()), {{150, 210}, {150, 90}});
    ASSERT_EQ(px.size(), 2u);
    // The back face, unlit (half brightness), blended over the background,
    // then the front face over it: red at opacity 127/255 twice.
    const double a = 127.0 / 255;
    auto over = [a](double src, double dst) { return src * a + dst * (1 - a); };
    // Red: 127 over 255 gives about 191, and 255 over that about 223. Green and blue: 0 over 255
    // gives 128, and 0 over that about 64. Without the back face red would be 255 and the others
    // 128, well outside the tolerance of 4.
    const double expected[3] = {over(255, over(127, 255)), over(0, over(0, 255)), over(0, over(0, 255))};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(px[0][size_t(k)], expected[k], 4) << "channel " << k;
    // The upper layer is opaque, so its back face must not show and the colour has to match
    // exactly.
    EXPECT_EQ(px[1], (std::vector<int>{0, 0, 255}));
}

TEST(PyramidPaint, FlatGradientRunsAcrossTheLayers) {
    // The default lighting stays in place, unlike in renderFlat, since the shading itself is
    // measured. Mid grey leaves room to get both darker and lighter, and with equal channels
    // reading red is enough.
    auto chart = newChart(300, 300, kBackground);
    chart->setPyramidSize(150, 150, 100, 240);
    setData(chart.get(), {50, 50});
    chart->getLayer(0)->setColor(0x808080);
    // Middle row of layer 0 (half width 75): left, centre and right, and the
    // centre ten rows lower.
    const auto px = pixels(png(chart.get()), {{80, 210}, {150, 210}, {220, 210}, {150, 220}});
    ASSERT_EQ(px.size(), 4u);
    EXPECT_LT(px[0][0], 0x80) << "darker towards the left";
    EXPECT_GT(px[2][0], 0x80) << "lighter towards the right";
    EXPECT_LT(px[0][0], px[1][0]);
    EXPECT_LT(px[1][0], px[2][0]);
    EXPECT_NEAR(px[1][0], px[3][0], 1) << "constant down a column";
}

// The painted columns and rows of a picture on a white background.
std::vector<int> paintedBox(const std::string& picture) {
    // Returns the first and last painted column, then the first and last painted row. An entirely
    // white picture makes Python's min() fail on an empty list, which ends in a test failure and
    // not in a box.
    bool ok = false;
    std::istringstream out(testsupport::runPython(R"PY(
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert('RGB')
px = img.load()
W, H = img.size
xs = [x for x in range(W) for y in range(H) if px[x, y] != (255, 255, 255)]
ys = [y for y in range(H) for x in range(W) if px[x, y] != (255, 255, 255)]
print(min(xs), max(xs), min(ys), max(ys))
)PY",
                                                  picture, &ok));
    EXPECT_TRUE(ok);
    // Prefilled so that callers can index four elements even when the output holds fewer numbers.
    std::vector<int> box(4, -1);
    out >> box[0] >> box[1] >> box[2] >> box[3];
    return box;
}

TEST(PyramidPaint, TiltedPyramidBaseSpansTheRadius) {
    auto chart = newChart(300, 300, kBackground);
    chart->setPyramidSize(150, 150, 100, 200);
    chart->setViewAngle(15, 0, 0);
    setData(chart.get(), {30, 20, 10});
    const std::vector<int> box = paintedBox(png(chart.get()));
    EXPECT_NEAR(box[0], 50, 1);
    EXPECT_NEAR(box[1], 250, 1);
    // Seen from above: the apex 100 px over the centre foreshortened, the
    // base's front edge (100 px before the centre) lower by the tilt.
    const double tilt = 15 * 3.14159265358979 / 180;
    // With a height of 200 and a tilt of 15 degrees the apex is expected at row 150 - 96.6 = 53.4,
    // and the front edge below at 150 + 96.6 + 25.9 = 272.5.
    EXPECT_NEAR(box[2], 150 - 100 * std::cos(tilt), 2);
    EXPECT_NEAR(box[3], 150 + 100 * std::cos(tilt) + 100 * std::sin(tilt), 2);
}

// No pixels are compared here; a case passes when it yields a picture, a scene and a bounded
// number of segments.
TEST(PyramidPaint, ExtremeSidesAndSizesPaintSafely) {
    struct Case {
        const char* name;
        int sides, radius, height;
        double elevation;
    };
    const Case cases[] = {
        {"INT_MIN sides", INT_MIN, 100, 200, 15},
        {"INT_MAX sides", INT_MAX, 100, 200, 15},
        {"many sides, flat", 1000, 100, 200, 0},
        {"huge radius and height", 4, INT_MAX, INT_MAX, 15},
        {"negative radius", 4, -80, 200, 15},
        {"huge negative height", 0, 100, INT_MIN, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = newChart(200, 200, kBackground);
        chart->setPyramidSize(100, 100, c.radius, c.height);
        chart->setPyramidSides(c.sides);
        chart->setViewAngle(c.elevation, 0, 0);
        setData(chart.get(), {3, 2, 1});
        EXPECT_FALSE(png(chart.get()).empty());
        const ulm::PyramidModel& model = pyramidtest::impl(chart)->model();
        // Guards the test against going on without a scene. Being in the test body, a failure here
        // also skips the remaining cases.
        ASSERT_NE(model.scene, nullptr);
        // However many sides are asked for, INT_MAX included, the model has to stay within 1024
        // segments.
        EXPECT_LE(model.view.segments, 1024);
    }
}

}  // namespace

// Stands after the unnamed namespace, whose helpers and using-declarations remain visible to the
// rest of the file.
TEST(PyramidPaint, ConeBorderOutlinesTheLayersNotTheSegments) {
    // A tilted cone of 120 segments with a black border: across the middle
    // row of the lower layer only the two silhouette edges are dark.
    auto chart = newChart(300, 300, kBackground);
    chart->setConeSize(150, 150, 100, 240);
    chart->setViewAngle(15, 0, 0);
    chart->setLayerBorder(0x000000, 1);
    setData(chart.get(), {50, 50});
    // Bright fills keep the border apart: full yellow sums to 510 over its channels, so shading
    // would have to take it below about 30 percent before the script's limit of 150 counted it as
    // dark.
    chart->getLayer(0)->setColor(0xffff00);
    chart->getLayer(1)->setColor(0x00ffff);
    bool ok = false;
    const std::string out = testsupport::runPython(R"PY(
import sys
from PIL import Image
px = Image.open(sys.argv[1]).convert('RGB').load()
y = 210
dark = [x for x in range(300) if sum(px[x, y]) < 150]
runs = sum(1 for i, x in enumerate(dark) if i == 0 or dark[i - 1] != x - 1)
print(runs)
)PY",
                                                   png(chart.get()), &ok);
    EXPECT_TRUE(ok) << out;
    // Adjacent dark columns count as one run, so an edge may be more than one pixel wide. Outlines
    // between the segments would add further runs.
    EXPECT_EQ(out, "2\n");
}
