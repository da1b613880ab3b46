// Trend layers: the fit reported to the host, the curve and its bands read
// back from the decoded PNG (band edges against statsmodels), the one
// image-map area, the label fields and the legend key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "chart/chart_check.h"
#include "chart/legend_box.h"
#include "support/run_python.h"
#include "xy/data_set.h"
#include "xy/line_layer.h"
#include "xy/test_layer.h"
#include "xy/trend/trend_layer_impl.h"

namespace {

using chartcheck::Picture;
using chartcheck::render;
using xytest::arr;
using xytest::smallChart;

// Passed for edges, grid lines and symbols that must leave no ink to confuse the pixel checks. The
// cast is needed because the constant does not fit a signed int.
constexpr int kNone = int(0xFF000000u);
// Serves both as a missing value in the input and as the expected result for a coefficient that
// does not exist.
constexpr double kNoValue = 1.7e308;

// Takes the largest difference over the three low bytes and ignores the top one. Red against white
// gives 255, because green and blue differ fully although red agrees.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

// The limit of 48 accepts pixels that are almost fully covered and rejects paler edge pixels. Red
// blended over white at 90% differs by about 26 and counts; at 80% it differs by 51 and does not.
bool near(const Picture& pic, int x, int y, uint32_t rgb) { return channelDistance(pic.rgb(x, y), rgb) < 48; }

// The first and last row of column x in the colour; -1 when none.
std::pair<int, int> rowsOf(const Picture& pic, int x, uint32_t rgb) {
    // Rows between the first and the last are not checked, so a curve or another band painted over
    // the middle does not shorten the range.
    int first = -1, last = -1;
    for (int y = 0; y < pic.image.height; ++y)
        if (near(pic, x, y, rgb)) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

// x1 and y1 are exclusive. The rectangle is not clipped here, so callers must keep it within the
// picture.
int countOf(const Picture& pic, uint32_t rgb, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += near(pic, x, y, rgb);
    return n;
}

// The coordinates of every "coords" attribute of an image map.
std::vector<std::vector<int>> areaCoords(const std::string& map) {
    std::vector<std::vector<int>> areas;
    const std::string key = "coords=\"";
    // Resuming one character after the last hit finds the next attribute; the loop ends when none
    // is left, and a map without areas gives an empty list.
    for (size_t at = map.find(key); at != std::string::npos; at = map.find(key, at + 1)) {
        // Relies on a closing quote after each list. Text that is not a number makes stoi throw,
        // which fails the calling test.
        const size_t begin = at + key.size(), end = map.find('"', begin);
        std::vector<int> values;
        std::stringstream in(map.substr(begin, end - begin));
        std::string v;
        while (std::getline(in, v, ',')) values.push_back(std::stoi(v));
        areas.push_back(values);
    }
    return areas;
}

// Even-odd rule; the reference for the area tests.
bool insidePolygon(const std::vector<int>& p, double x, double y) {
    // p holds x, y pairs. The flag flips for each edge that a ray from the point towards larger x
    // crosses, so an odd number of crossings means inside.
    bool in = false;
    const size_t n = p.size() / 2;
    // j trails i by one vertex and starts at the last, which closes the polygon without repeating
    // its first point.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // The first condition holds only if the two ends lie on different sides of y, so yj - yi
        // is not 0 in the division. Counting a vertex at exactly y as not above it keeps a ray
        // through a vertex from being counted twice.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

}  // namespace

// The getters answer in the units of the data, without a picture having been rendered.
TEST(TrendLayer, ReportsTheDataSpaceFit) {
    const double e = std::exp(1.0);
    // An empty xs makes the layer use the indexes 0, 1, 2 and so on. c2 tells a line, which has no
    // such coefficient, from a polynomial reduced to a line, which reports 0.
    struct Case {
        const char* name;
        int type;
        std::vector<double> xs, ys;
        double c0, c1, c2, correlation, stdError;
    };
    // In "order 3 on two points" the line through (1, 1) and (3, 5) has slope 2 and intercept -1.
    // In "missing values skipped" the points (1, 2), (3, 6) and (4, 8) remain, all on y = 2x.
    const Case cases[] = {
        {"line", 1, {1, 2, 3}, {2, 4, 6}, 0, 2, kNoValue, 1, 0},
        {"vertical line", 1, {5, 5, 5}, {1, 2, 3}, 5, kNoValue, kNoValue, 1, 0},
        {"exponential", -1, {0, 1, 2}, {1, e, e * e}, 0, 1, kNoValue, 1, 0},
        {"through the origin", 0, {1, 2}, {2, 4}, 0, 2, kNoValue, 1, 0},
        {"order 3 on two points", 3, {1, 3}, {1, 5}, -1, 2, 0, 1, 0},
        // Index 0 has no logarithm: the fit starts at point 1.
        {"logarithm over indexes", -2, {}, {9, 1, 1 + 2 * std::log(2.0), 1 + 2 * std::log(3.0)}, 1, 2, kNoValue,
         1, 0},
        {"missing values skipped", 1, {1, 2, 3, 4}, {2, kNoValue, 6, 8}, 0, 2, kNoValue, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        TrendLayer* layer = chart->addTrendLayer2(arr(c.xs), arr(c.ys), 0x000000, "t", 0);
        // The type is set before the first getter, because the first query fixes the fit.
        layer->setRegressionType(c.type);
        EXPECT_NEAR(layer->getIntercept(), c.c0, 1e-6);
        EXPECT_NEAR(layer->getSlope(), c.c1, 1e-6);
        // This also works for kNoValue: equal sentinels differ by 0, while an ordinary number
        // would be about 1.7e308 away.
        EXPECT_NEAR(layer->getCoefficient(2), c.c2, 1e-6);
        EXPECT_NEAR(layer->getCorrelation(), c.correlation, 1e-6);
        EXPECT_NEAR(layer->getStdError(), c.stdError, 1e-6);
    }
}

TEST(TrendLayer, FitsLogarithmsOnLogAxes) {
    // y = 10^(2 log10 x) = x² is a line in ln-ln space with slope 2.
    auto chart = smallChart();
    // Both scales are set before the first query, since the fit takes its logarithms from the kind
    // of axis.
    chart->xAxis()->setLogScale(1, 100, 0, 0);
    chart->yAxis()->setLogScale(1, 10000, 0, 0);
    // Without the first pair the data are exact squares: 1, 4, 16 and 64 at 1, 2, 4 and 8.
    const std::vector<double> xs = {0, 1, 2, 4, 8}, ys = {5, 1, 4, 16, 64};
    TrendLayer* layer = chart->addTrendLayer2(arr(xs), arr(ys), 0x000000, "t", 0);
    EXPECT_NEAR(layer->getSlope(), 2, 1e-9) << "x = 0 has no logarithm and is left out";
    EXPECT_NEAR(layer->getIntercept(), 0, 1e-9);
}

TEST(TrendLayer, TheFirstQueryFixesTheFit) {
    auto chart = smallChart();
    // The layer is built by hand so that it can be queried while it has no data set; addTrendLayer
    // would supply one at once.
    auto* layer = new TrendLayerImpl();
    chart->addLayer(layer);
    EXPECT_EQ(layer->getSlope(), kNoValue) << "no data set yet";
    const std::vector<double> ys = {1, 2, 3};
    layer->addDataSet(arr(ys), 0x000000, "late");
    // The empty result is kept, so a host must add its data before it asks for any figure of the
    // fit.
    EXPECT_EQ(layer->getSlope(), kNoValue) << "data after the first query are not seen";
    // Rendering makes a second fit, in pixels, which does not depend on the one kept for the
    // getters.
    render(chart.get());
    ASSERT_NE(layer->pixelModel(), nullptr);
    // The points land on (20, 119), (40, 118) and (60, 117). Rows grow downwards, so a rising
    // trend has a negative slope here.
    EXPECT_NEAR(layer->pixelModel()->getCoefficient(1), -1.0 / 20, 1e-9)
        << "the drawing refits: 1 unit up per index is 1 px up per 20 px";
}

TEST(TrendLayerPixels, StraightTrendsAreClippedToTheBox) {
    // smallChart: index i at x = 20 + 20 i, value v at y = 120 - v.
    struct Case {
        const char* name;
        int type;
        std::vector<double> xs, ys;
        int x, y;          // a pixel on the line
        bool drawn;
        int offX, offY;    // a pixel the line must not reach
    };
    // The steep line climbs 100 units per index, or 5 rows per column: from (100, 120) it reaches
    // row 50 at column 114 and leaves through the top at column 120. The two edge cases fix which
    // border belongs to the box: a vertical line at column 20 is drawn, one at column 220 is not.
    const Case cases[] = {
        {"rising line", 1, {0, 10}, {10, 90}, 120, 70, true, 120, 30},
        {"steep line leaves through the top", 1, {4, 6}, {0, 200}, 114, 50, true, 100, 60},
        {"vertical at the left edge", 1, {0, 0, 0}, {10, 20, 30}, 20, 70, true, 60, 70},
        {"vertical at the right edge", 1, {10, 10, 10}, {10, 20, 30}, 220, 70, false, 220, 70},
        {"vertical outside", 1, {12, 12}, {10, 20}, 0, 0, false, 230, 70},
        {"above the box", 1, {0, 10}, {150, 160}, 0, 0, false, 120, 19},
        {"through the origin", 0, {5, 10}, {25, 50}, 120, 95, true, 100, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        // The y axis would cover a line on the box's left edge.
        chart->yAxis()->setColors(kNone, kNone, kNone, kNone);
        TrendLayer* layer = chart->addTrendLayer2(arr(c.xs), arr(c.ys), 0xff0000, "t", 0);
        layer->setRegressionType(c.type);
        const Picture pic = render(chart.get());
        ASSERT_TRUE(pic.image.ok);
        // Cases that draw nothing name the corner pixel (0, 0) here, and the count over the whole
        // picture below does the real check.
        EXPECT_EQ(near(pic, c.x, c.y, 0xff0000), c.drawn) << c.x << "," << c.y;
        EXPECT_FALSE(near(pic, c.offX, c.offY, 0xff0000)) << c.offX << "," << c.offY;
        EXPECT_EQ(countOf(pic, 0xff0000, 0, 0, 240, 20), 0) << "nothing above the box";
        EXPECT_EQ(countOf(pic, 0xff0000, 221, 0, 240, 140), 0) << "nothing right of the box";
        // Counts the entire picture, so an undrawn case fails even if ink lands in a place that no
        // other check looks at.
        EXPECT_EQ(countOf(pic, 0xff0000, 0, 0, 240, 140) > 0, c.drawn);
    }
}

// Column 120 is index 5, beyond the last of the three points: the trend runs across the whole box,
// not just over its data.
TEST(TrendLayerPixels, DepthDrawsARibbon) {
    auto chart = smallChart();
    const std::vector<double> ys = {50, 50, 50};
    TrendLayer* layer = chart->addTrendLayer(arr(ys), 0x00c000, "t", 6);
    // Without symbols, the only ink in this colour is the ribbon itself.
    layer->getDataSet(0)->setDataSymbol(0, 0, kNone, kNone, 0);
    const Picture pic = render(chart.get());
    // A flat line reaching 6 px back and up: a face several rows high.
    auto [top, bottom] = rowsOf(pic, 120, 0x00c000);
    // Must come first: a column without the colour gives -1 for both rows, and their difference of
    // 0 would hide the cause.
    ASSERT_GE(top, 0);
    EXPECT_GE(bottom - top, 4);
}

// Band edges read from the picture against statsmodels' intervals, mapped
// to pixels by the chart's linear axes (one pixel per y unit, 20 per x).
TEST(TrendLayerPixels, BandEdgesMatchStatsmodels) {
    struct Case {
        const char* name;
        int type;
        bool confidence;
        std::vector<double> xs, ys;
    };
    const Case cases[] = {
        {"linear confidence", 1, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {30, 36, 33, 45, 40, 52, 49, 60, 55, 63, 70}},
        {"linear prediction", 1, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {40, 44, 43, 47, 45, 52, 50, 51, 55, 56, 58}},
        {"quadratic confidence", 2, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {20, 35, 48, 52, 61, 60, 62, 57, 52, 41, 30}},
        {"exponential prediction", -1, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {16.1, 16.4, 22.0, 21.8, 29.9, 30.1, 39.8, 40.7, 53.2, 54.8, 69.0}},
    };
    // Column x stands for index (x - 20) / 20, so 21 is 0.05 and 219 is 9.95, one pixel inside the
    // left and right borders.
    const std::vector<int> columns = {21, 40, 70, 120, 160, 200, 219};
    std::ostringstream in;
    in.precision(17);
    // Three lines per case, matching the script's step of three.
    for (const Case& c : cases) {
        in << c.type << ' ' << c.confidence << '\n';
        for (double v : c.xs) in << v << ' ';
        in << '\n';
        for (double v : c.ys) in << v << ' ';
        in << '\n';
    }
    // The columns must be written last. The text ends in a line break, so the script finds them in
    // the last line but one.
    for (int x : columns) in << x << ' ';
    in << '\n';
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    // Prints two lines per case, the upper limits first, already turned into rows by 120 - v. For
    // the exponential the interval is taken on ln y and mapped back with exp, so its two halves
    // differ in height.
    const std::string out = testsupport::runPython(
        "import sys\n"
        "import numpy as np\n"
        "import statsmodels.api as sm\n"
        "lines = open(sys.argv[1]).read().split('\\n')\n"
        "cols = np.array(lines[-2].split(), dtype=float)\n"
        "q = (cols - 20) / 20\n"
        "for i in range(0, len(lines) - 2, 3):\n"
        "    kind, conf = (int(v) for v in lines[i].split())\n"
        "    x, y = (np.array(lines[i + k].split(), dtype=float) for k in (1, 2))\n"
        "    order = kind if kind >= 2 else 1\n"
        "    w = np.log(y) if kind == -1 else y\n"
        "    res = sm.OLS(w, np.vander(x, order + 1, increasing=True)).fit()\n"
        "    frame = res.get_prediction(np.vander(q, order + 1, increasing=True)).summary_frame(alpha=0.05)\n"
        "    lo, hi = (frame['mean_ci_lower'], frame['mean_ci_upper']) if conf else "
        "(frame['obs_ci_lower'], frame['obs_ci_upper'])\n"
        "    lo, hi = lo.to_numpy(), hi.to_numpy()\n"
        "    if kind == -1: lo, hi = np.exp(lo), np.exp(hi)\n"
        "    print(' '.join(repr(float(120 - v)) for v in hi))\n"
        "    print(' '.join(repr(float(120 - v)) for v in lo))\n",
        in.str(), &ok);
    ASSERT_TRUE(ok) << out;
    std::istringstream expected(out);
    // Reads two lines of expected rows per case, so the cases must run in the order in which they
    // were written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        TrendLayer* layer = chart->addTrendLayer2(arr(c.xs), arr(c.ys), 0x000000, "t", 0);
        layer->setRegressionType(c.type);
        // Symbols and the curve are switched off, so that nothing but the band colours the
        // columns.
        layer->getDataSet(0)->setDataSymbol(0, 0, kNone, kNone, 0);
        layer->getDataSet(0)->setLineWidth(0);
        // The half above the curve is red and the half below is blue, so each edge can be found by
        // its own colour. The level is given once as a percentage and once as a fraction; both
        // mean the script's alpha of 0.05.
        if (c.confidence)
            layer->addConfidenceBand(95, 0xff0000, kNone, 0, 0x0000ff, kNone, 0);
        else
            layer->addPredictionBand(0.95, 0xff0000, kNone, 0, 0x0000ff, kNone, 0);
        const Picture pic = render(chart.get());
        std::vector<double> upper(columns.size()), lower(columns.size());
        // The upper limits come first, as the script prints them.
        for (double& v : upper) expected >> v;
        for (double& v : lower) expected >> v;
        for (size_t k = 0; k < columns.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "column " << columns[k]);
            const int top = rowsOf(pic, columns[k], 0xff0000).first;
            const int bottom = rowsOf(pic, columns[k], 0x0000ff).second;
            // Stops at a column without the band, where -1 would otherwise be compared as if it
            // were a row.
            ASSERT_GE(top, 0);
            ASSERT_GE(bottom, 0);
            // The first and last fully covered rows, half a pixel inside.
            EXPECT_NEAR(top - 0.5, upper[k], 1.0);
            // Row r is taken to reach from r - 0.5 to r + 0.5. An upper edge at 50.3 makes 51 the
            // first full row, giving 50.5; a lower edge at 90.7 makes 90 the last, giving 90.5.
            EXPECT_NEAR(bottom + 0.5, lower[k], 1.0);
        }
    }
}

// A band needs a usable level and at least one degree of freedom.
TEST(TrendLayerPixels, WhichBandsAreDrawn) {
    struct Case {
        const char* name;
        int type;
        std::vector<double> ys;
        double level;
        bool drawn;
    };
    const std::vector<double> noisy = {30, 36, 33, 45, 40, 52, 49, 60, 55, 63, 70};
    // The last three cases have 3 - 3 = 0, 2 - 4 = -2 and 2 - 2 = 0 degrees of freedom, so their
    // scatter cannot be estimated and no band appears. A level above 100 still draws one, NaN does
    // not.
    const Case cases[] = {
        {"percentage", 1, noisy, 95, true},
        {"fraction", 1, noisy, 0.95, true},
        {"above 100", 1, noisy, 250, true},
        {"NaN level", 1, noisy, std::nan(""), false},
        {"order 2 on three points", 2, {10, 40, 20}, 95, false},
        {"order 3 on two points", 3, {10, 40}, 95, false},
        {"two points on a line", 1, {10, 40}, 95, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        TrendLayer* layer = chart->addTrendLayer(arr(c.ys), 0x000000, "t", 0);
        layer->setRegressionType(c.type);
        layer->addPredictionBand(c.level, 0xff0000, kNone, 0, -1, -1, -1);
        const Picture pic = render(chart.get());
        // Only the plot area is searched; one red pixel is enough to count as drawn.
        EXPECT_EQ(countOf(pic, 0xff0000, 20, 20, 220, 120) > 0, c.drawn);
    }
}

TEST(TrendLayerPixels, PredictionBandIsWiderThanConfidenceBandInEveryColumn) {
    auto chart = smallChart();
    const std::vector<double> ys = {30, 36, 33, 45, 40, 52, 49, 60, 55, 63, 70};
    TrendLayer* layer = chart->addTrendLayer(arr(ys), 0x000000, "t", 0);
    layer->getDataSet(0)->setDataSymbol(0, 0, kNone, kNone, 0);
    // The last band added is painted first: the confidence band lies on top.
    layer->addConfidenceBand(90, 0xff0000, kNone, 0, -1, -1, -1);
    // Added second and so painted first. In the other order the wider green band would cover the
    // red one.
    layer->addPredictionBand(90, 0x00c000, kNone, 0, -1, -1, -1);
    const Picture pic = render(chart.get());
    for (int x = 21; x < 219; ++x) {
        SCOPED_TRACE(x);
        // Red hides the middle of the green band, but the first and last green rows still mark its
        // full height.
        const auto green = rowsOf(pic, x, 0x00c000), red = rowsOf(pic, x, 0xff0000);
        ASSERT_GE(red.first, 0);
        ASSERT_GE(green.first, 0);
        // Smaller rows lie higher, so green must start above red and end below it.
        EXPECT_LT(green.first, red.first);
        EXPECT_GT(green.second, red.second);
    }
}

TEST(TrendLayerPixels, ExponentialBandsAreMultiplicative) {
    auto chart = smallChart();
    const std::vector<double> ys = {5.3, 6.2, 9.4, 11.0, 16.5, 19.1, 28.9, 33.0, 50.5, 58.0, 87.0};
    TrendLayer* layer = chart->addTrendLayer(arr(ys), 0x000000, "t", 0);
    layer->setRegressionType(-1);
    // The curve would otherwise be painted over the band whose height is measured.
    layer->getDataSet(0)->setLineWidth(0);
    layer->addPredictionBand(95, 0xff0000, kNone, 0, -1, -1, -1);
    const Picture pic = render(chart.get());
    // x = 3 and x = 7 lie as far from the mean x: an additive band would be
    // as wide at both; a multiplicative one grows with the curve.
    const auto at3 = rowsOf(pic, 80, 0xff0000), at7 = rowsOf(pic, 160, 0xff0000);
    ASSERT_GE(at3.first, 0);
    ASSERT_GE(at7.first, 0);
    // The data grow about threefold from index 3 to index 7, so a factor of 1.5 separates the two
    // kinds of band with room for rounding.
    EXPECT_GT(at7.second - at7.first, 1.5 * (at3.second - at3.first));
}

// The width is the reach to each side of the curve: value 50 lies on row 70, so the default of 5
// gives rows 65 to 75 and a width of 2 gives 68 to 72. A width of 0 or less gives no area.
TEST(TrendLayerImageMap, OneAreaAlongTheCurve) {
    struct Case {
        const char* name;
        int type;
        std::vector<double> ys;
        int width;
        std::vector<int> coords;  // empty: no area; {0}: a polygon checked by sampling
    };
    const Case cases[] = {
        {"flat line, default width", 1, {50, 50, 50}, 5, {20, 65, 220, 75}},
        {"flat line, width 2", 1, {50, 50, 50}, 2, {20, 68, 220, 72}},
        {"width 0", 1, {50, 50, 50}, 0, {}},
        {"width -5", 1, {50, 50, 50}, -5, {}},
        {"curve", 2, {10, 50, 70, 75, 70, 50, 10}, 8, {0}},
        {"line above the box", 1, {150, 150}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        // Seven points at indexes 0 to 6 then fill the box from side to side.
        if (c.type == 2) chart->xAxis()->setLinearScale(0, 6, 1, 0);
        TrendLayer* layer = chart->addTrendLayer(arr(c.ys), 0x000000, "t", 0);
        layer->setRegressionType(c.type);
        // 5 is the default, so leaving it unset makes the first case check the default itself.
        if (c.width != 5) layer->setImageMapWidth(c.width);
        render(chart.get());
        const char* map = chart->getHTMLImageMap("x.html", "", "", 0, 0);
        ASSERT_NE(map, nullptr);
        const std::string text = map;
        const auto areas = areaCoords(text);
        if (c.coords.empty()) {
            EXPECT_TRUE(areas.empty()) << text;
            continue;
        }
        ASSERT_EQ(areas.size(), 1u) << text;
        EXPECT_NE(text.find("x.html?dataSetName="), std::string::npos) << text;
        // More than one number means an exact rectangle; the single 0 of the curve case leads on
        // to the sampling below.
        if (c.coords.size() > 1) {
            EXPECT_EQ(areas[0], c.coords);
            continue;
        }
        // The fitted parabola in pixels lies inside; well beyond the width
        // (allowing for slope and simplification) lies outside.
        ulm::Regression* fit = static_cast<TrendLayerImpl*>(layer)->pixelModel();
        ASSERT_NE(fit, nullptr);
        for (int x = 30; x <= 210; x += 10) {
            SCOPED_TRACE(x);
            // The pixel model takes a column and returns a row, so its result can be tested
            // against the area without conversion.
            const double v = fit->getValue(x);
            // Near the top and bottom of the box, rows 20 and 120, clipping cuts the area short,
            // so these columns prove nothing.
            if (v < 22 || v > 118) continue;
            EXPECT_TRUE(insidePolygon(areas[0], x, v));
            // With width 8 the probes lie 2 * 8 + 8 = 24 rows above and below the curve.
            EXPECT_FALSE(insidePolygon(areas[0], x, v - 2 * c.width - 8));
            EXPECT_FALSE(insidePolygon(areas[0], x, v + 2 * c.width + 8));
        }
    }
}

// With the axes swapped the flat trend stands upright, so its reach of 5 to each side shows in the
// x coordinates.
TEST(TrendLayerImageMap, SwappedAxesSwapTheArea) {
    auto chart = smallChart();
    chart->swapXY(true);
    const std::vector<double> ys = {50, 50, 50};
    chart->addTrendLayer(arr(ys), 0x000000, "t", 0);
    render(chart.get());
    const auto areas = areaCoords(chart->getHTMLImageMap("x.html", "", "", 0, 0));
    ASSERT_EQ(areas.size(), 1u);
    // Four numbers mean that the area is still a rectangle, with its left and right sides at
    // positions 0 and 2.
    ASSERT_EQ(areas[0].size(), 4u);
    EXPECT_EQ(areas[0][2] - areas[0][0], 10) << "a vertical band 10 px wide";
}

// The fields are read through the extra attribute of the image map: the layer replaces each one in
// the title, and the test cuts the title out again.
TEST(TrendLayer, LabelFieldsReportTheFit) {
    auto chart = smallChart();
    const std::vector<double> xs = {1, 2, 3}, ys = {2, 4, 6};
    TrendLayer* layer = chart->addTrendLayer2(arr(xs), arr(ys), 0x000000, "t", 0);
    render(chart.get());
    // Taken from the chart's own formatting, so the check does not depend on how a missing value
    // is written.
    const std::string expectedNoValue = chart->formatValue(kNoValue, "");
    struct Case {
        const char* query;
        std::string expected;
    };
    // The number after the bar sets the decimals: slope 2 becomes "2.00" with |2. Without it,
    // whole numbers appear without decimals.
    const Case cases[] = {
        {"{slope|2}", "2.00"},     {"{intercept|1}", "0.0"}, {"{corr}", "1"},
        {"{stderr}", "0"},         {"{coeff1|3}", "2.000"},  {"{coeff0}", "0"},
        {"{coeff2}", expectedNoValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::string extra = std::string("title='") + c.query + "'";
        const std::string map = layer->getHTMLImageMap("x.html", "", extra.c_str(), 0, 0);
        const size_t at = map.find("title='");
        ASSERT_NE(at, std::string::npos) << map;
        // 7 is the length of title=' and the value ends at the next single quote.
        const std::string value = map.substr(at + 7, map.find('\'', at + 7) - at - 7);
        EXPECT_EQ(value, c.expected);
    }
}

TEST(TrendLayer, LegendKeyIsALineInTheDataColour) {
    auto chart = smallChart();
    // The legend starts at row 121, just below the plot area, which ends at row 120.
    chart->addLegend(30, 121, false, "", 8);
    const std::vector<double> ys = {10, 20, 30};
    TrendLayer* layer = chart->addTrendLayer(arr(ys), 0x00a000, "growth", 0);
    layer->getDataSet(0)->setLineWidth(3);
    const char* icon = layer->getLegendIcon(0);
    ASSERT_NE(icon, nullptr);
    // rfind with position 0 can match only at the start, so this checks the prefix without
    // searching the rest.
    EXPECT_EQ(std::string(icon).rfind("<*img=@@", 0), 0u);
    const Picture pic = render(chart.get());
    // The trend itself has the same green, so only rows below the plot area are counted; what is
    // found there belongs to the key.
    EXPECT_GT(countOf(pic, 0x00a000, 0, 121, 240, 140), 6) << "the key below the plot area";
}

TEST(TrendLayer, InterLineLayerFillsAgainstTheTrendLine) {
    auto chart = smallChart();
    const std::vector<double> ys = {20, 20, 20};
    TrendLayer* layer = chart->addTrendLayer(arr(ys), 0x000000, "t", 0);
    // Repeated calls must return the same line object rather than make a new one each time.
    EXPECT_EQ(layer->getLine(), layer->getLine());
    const std::vector<double> high = {60, 60, 60};
    LineLayer* line = chart->addLineLayer(arr(high), 0x0000ff, "l", 0);
    chart->addInterLineLayer(line->getLine(0), layer->getLine(), 0xff0000, -1);
    const Picture pic = render(chart.get());
    // Column 40 is index 1, inside the range of both data sets. Row 110 below lies under the trend
    // line, where the fill must not reach.
    EXPECT_TRUE(near(pic, 40, 80, 0xff0000)) << "between y = 60 (row 60) and the trend (row 100)";
    EXPECT_FALSE(near(pic, 40, 110, 0xff0000));
}

TEST(TrendLayer, ExtremeDataDrawWithoutHarm) {
    // What the axes alone paint in black, to tell a drawn curve.
    auto empty = smallChart();
    const Picture axes = render(empty.get());
    // The baseline is counted over the same rectangle as in the cases, so any surplus of black
    // comes from the curve or the edges of its bands.
    const int axesInk = countOf(axes, 0x000000, 0, 0, axes.image.width - 1, axes.image.height - 1);
    struct Case {
        const char* name;
        int type;
        std::vector<double> ys;
        bool curveShows;  // beside the axes (the exponential rises along the y axis)
    };
    // Index 0 has no logarithm, so that case is fitted from indexes 1 and 2 only. The cases marked
    // false must still render a full picture and add no black beyond the axes.
    const Case cases[] = {
        {"huge values", 1, {1e300, -1e300, 1e300}, false},
        {"tiny slope far away", 1, {1e12, 1e12 + 1e-3, 1e12}, false},
        {"exponential overflow", -1, {1, 1e100, 1e200, 1e300}, false},
        {"logarithm left of its origin", -2, {1, 2, 3}, true},
        {"polynomial of order 255", 255, {1, 5, 2, 8, 3, 9, 4}, true},
        {"no values", 1, {}, false},
        {"only missing values", 2, {kNoValue, kNoValue}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = smallChart();
        TrendLayer* layer = chart->addTrendLayer(arr(c.ys), 0x000000, "t", 0);
        layer->setRegressionType(c.type);
        // Both bands get black edges, so a stray edge would count as ink in the cases that must
        // show none.
        layer->addConfidenceBand(95, 0xff0000, 0x000000, 1, -1, -1, -1);
        layer->addPredictionBand(99, 0x00ff00, 0x000000, 1, -1, -1, -1);
        const Picture pic = render(chart.get());
        ASSERT_TRUE(pic.image.ok);
        EXPECT_EQ(pic.image.width, axes.image.width);
        EXPECT_EQ(pic.image.height, axes.image.height);
        EXPECT_EQ(countOf(pic, 0x000000, 0, 0, pic.image.width - 1, pic.image.height - 1) > axesInk, c.curveShows);
        const char* map = chart->getHTMLImageMap("x.html", "", "", 0, 0);
        ASSERT_NE(map, nullptr);
        const std::string text = map;
        // A coordinate that is not finite would be printed as one of these words and make the area
        // useless to a browser.
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    }
    // Seven points take at most a polynomial of order six, which passes
    // through each of them: its value at x = 0 is the first point.
    auto chart = smallChart();
    TrendLayer* layer = chart->addTrendLayer(arr({1, 5, 2, 8, 3, 9, 4}), 0x000000, "t", 0);
    layer->setRegressionType(255);
    // The intercept is the value at x = 0, and a curve through the first point must give 1 there.
    EXPECT_NEAR(layer->getIntercept(), 1, 1e-6);
}

TEST(TrendLayerPixels, AllPointsAtOneXDrawAVerticalLineAtTheirColumn) {
    // x axis 0..9 over 500 pixels from 50: x = 4.5 lands on pixel 300 exactly,
    // x = 5 on 327.78, whose sums leave the fit a rounding error from vertical.
    struct Case {
        double x;
        int column;
    };
    // 4.5 * 500 / 9 + 50 is exactly 300, while 5 gives 327.78, which is drawn at the nearest
    // column, 328.
    for (const Case c : {Case{4.5, 300}, Case{5, 328}}) {
        SCOPED_TRACE(c.x);
        auto chart = xytest::newChart(600, 260);
        chart->setPlotArea(50, 20, 500, 200, 0xffffff, -1, kNone, kNone, kNone);
        chart->xAxis()->setLinearScale(0, 9, 1, 0);
        chart->yAxis()->setLinearScale(0, 4, 1, 0);
        chart->addTrendLayer2(arr({c.x, c.x, c.x}), arr({1, 2, 3}), 0xff0000, "t", 0);
        const Picture pic = render(chart.get());
        ASSERT_TRUE(pic.image.ok);
        const auto [top, bottom] = rowsOf(pic, c.column, 0xff0000);
        // The box covers rows 20 to 220, while the data cover only rows 70 to 170 (values 3 and 1
        // at 50 rows per unit). The line must therefore span the full height of the box, not just
        // its points.
        EXPECT_LE(top, 21);
        EXPECT_GE(bottom, 218);
        // Leaves two columns on each side of the centre for the thickness of the line and its soft
        // edges.
        EXPECT_EQ(countOf(pic, 0xff0000, 0, 0, c.column - 2, 260), 0) << "nothing left of the line";
        EXPECT_EQ(countOf(pic, 0xff0000, c.column + 3, 0, 600, 260), 0) << "nothing right of it";
    }
}
