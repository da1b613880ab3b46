// The part every polar layer shares: radius extremes, valid points and
// their pixels, symbol sizes and hot spots, label fields read back through
// image maps parsed by Python's HTML parser, data labels on the PNG and
// legend keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/legend_box_impl.h"
#include "graphics/test_fonts.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_line_layer.h"
#include "polar_test_support.h"

using namespace polartest;

namespace {

constexpr int kBlue = 0x0000ff;
constexpr int kSquare = 1;

// The ink box of the pixels that are not white inside a rectangle (corners
// inclusive); all -1 when there are none.
struct InkBox {
    // All four are set together at the first ink pixel, so testing left alone is enough to tell an
    // empty box.
    int left = -1, top = -1, right = -1, bottom = -1;
    bool empty() const { return left < 0; }
};
// Rows are scanned from the top, so the first row with ink fixes the top and each later one moves
// the bottom. Left and right need real comparisons, because a lower row can reach further out on
// either side.
InkBox inkBox(const chartcheck::Picture& pic, int x0, int y0, int x1, int y1) {
    InkBox b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Any colour other than pure white counts as ink, including the pale edge pixels of
            // smoothed text.
            if (pic.rgb(x, y) == kWhite) continue;
            if (b.left < 0 || x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (b.top < 0) b.top = y;
            b.bottom = y;
        }
    return b;
}

}  // namespace

// The extremes are taken over magnitudes, since a negative radius is drawn as far from the centre
// as a positive one: 1, -5 and 3 give 1 and 5. Without a valid value the minimum is 1e304 and the
// maximum 0, a pair that changes nothing when extremes of several layers are combined.
TEST(PolarLayer, RadiusExtremes) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double minR, maxR;
    };
    const Case cases[] = {
        {"magnitudes", {1, -5, 3}, 1, 5},
        {"one negative value", {-2}, 2, 2},
        {"missing values are skipped", {kNoValue, 4, NAN}, 4, 4},
        {"only missing values", {kNoValue, NAN}, 1e304, 0},
        {"no values", {}, 1e304, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        PolarLayer* layer = chart->addLineLayer(arr(c.values), kBlue, "");
        // No layout has run: the extremes come from the data alone.
        EXPECT_EQ(layer->getMinR(), c.minR);
        EXPECT_EQ(layer->getMaxR(), c.maxR);
    }
}

TEST(PolarLayer, RadialScaleFromTheLayers) {
    ChartPtr chart(dynamic_cast<PolarChartImpl*>(PolarChart::create(300, 200, 0xffffff, kTransparent, 0)));
    // The largest radius is the magnitude of a negative value, so a scale made from signed values
    // would stop far below 80.
    chart->addLineLayer(arr({10, -80}), kBlue, "");
    chart->addAreaLayer(arr({kNoValue, 35}), kBlue, "");
    chart->layout();
    // The automatic scale starts at zero and reaches past the largest
    // magnitude.
    EXPECT_EQ(chart->radialAxis()->getMinValue(), 0);
    // A range is checked, not an exact end, so the choice of tick step stays free. The upper bound
    // also catches a missing value being counted as a radius.
    EXPECT_GE(chart->radialAxis()->getMaxValue(), 80);
    EXPECT_LE(chart->radialAxis()->getMaxValue(), 100);
}

TEST(PolarLayer, ValidPointsAndTheirPixels) {
    struct Expected {
        // The index in the data, not the position among the valid points. In the last case the
        // second valid point has data index 3.
        int index;
        double value, degrees;
    };
    struct Case {
        const char* name;
        std::vector<double> values, angles;
        std::vector<Expected> points;
    };
    // Radial scale 0 to 100 over 70 pixels; angles 0 to 360.
    const Case cases[] = {
        {"without angles, index i is angle value i", {100, 50, 20}, {}, {{0, 100, 0}, {1, 50, 1}, {2, 20, 2}}},
        {"angles cut the points", {100, 50, 20, 10}, {0, 90}, {{0, 100, 0}, {1, 50, 90}}},
        {"values cut the points", {100}, {30, 60, 90}, {{0, 100, 30}}},
        {"missing value or angle", {100, kNoValue, 50, 60}, {0, 90, NAN, 270}, {{0, 100, 0}, {3, 60, 270}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        PolarLayer* layer = chart->addLineLayer(arr(c.values), kBlue, "");
        // Angles are set just when the case has some; a layer without them uses each value's index
        // as its angle.
        if (!c.angles.empty()) layer->setAngles(arr(c.angles));
        chart->layout();
        const PolarLayerImpl* l = impl(layer);
        // Skipped points are not counted, so k runs over valid points and pointIndex(k) leads back
        // to the data. The ASSERT keeps the loop inside the expected points.
        ASSERT_EQ(l->pointCount(), int(c.points.size()));
        for (int k = 0; k < l->pointCount(); ++k) {
            const Expected& e = c.points[size_t(k)];
            // 0.7 is 70 pixels over 100 scale units, so value 50 lies 35 pixels out.
            const Point p = at(e.value * 0.7, e.degrees);
            EXPECT_EQ(l->pointIndex(k), e.index);
            // The tolerance is tiny because positions are not rounded to whole pixels: value 20 at
            // 2 degrees has x of about 150.49.
            EXPECT_NEAR(l->pointX(k), p.x, 1e-9);
            EXPECT_NEAR(l->pointY(k), p.y, 1e-9);
        }
    }
}

TEST(PolarLayer, SymbolSizesAndHotSpots) {
    struct Case {
        const char* name;
        int symbolSize;  // a square symbol of this size; 0 for none
        // An entry here replaces the symbol's fixed size. A size of 7 with an entry of 0 therefore
        // means no symbol.
        std::vector<double> scale;
        // The unit of the scale: 0 for pixels, 1 for angular units, 2 for radial units.
        int scaleType;
        double angularMax;  // the angular scale runs 0 to this
        int mapWidth;
        int side;     // the symbol's side, 0 for none
        int hotLeft;  // the hot spot runs from cx - hotLeft to cx + hotRight
        int hotRight;
    };
    // The hot spot takes the symbol's side or, without a symbol, the map width. The half before
    // the point is rounded down and the other gets the rest, so 11 splits into 5 and 6. Angular
    // units become as many pixels as they span degrees: 10 of 100 is a tenth of a turn, or 36.
    // Radial units scale with the radius: 20 of 100 over 70 pixels is 14.
    const Case cases[] = {
        {"no symbol: 10 x 10", 0, {}, 0, 360, 10, 0, 5, 5},
        {"a map width of 11", 0, {}, 0, 360, 11, 0, 5, 6},
        {"7-pixel symbol", 7, {}, 0, 360, 10, 7, 3, 4},
        {"pixel scale", 0, {11}, 0, 360, 10, 11, 5, 6},
        {"scale of 0 takes the map width", 7, {0}, 0, 360, 10, 0, 5, 5},
        {"negative size by its magnitude", 0, {-8}, 0, 360, 10, 8, 4, 4},
        {"NaN size: none", 0, {NAN}, 0, 360, 10, 0, 5, 5},
        {"10 angular units across angle 0", 0, {10}, 1, 360, 10, 10, 5, 5},
        {"angular units of a 0..100 scale", 0, {10}, 1, 100, 10, 36, 18, 18},
        {"radial units: 20 of 100 over 70 px", 0, {20}, 2, 360, 10, 14, 7, 7},
        {"1e300 pixels: bounded by the canvas", 0, {1e300}, 0, 360, 10, 600, 300, 300},
        {"1e300 radial units: bounded", 0, {1e300}, 2, 360, 10, 600, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        chart->angularAxis()->setLinearScale(0, c.angularMax, 0, 0);
        // The single value has index 0 and so angle 0, which keeps the point at the same pixel
        // whatever the angular scale's maximum.
        PolarLayer* layer = chart->addLineLayer(arr({50}), kBlue, "");
        if (c.symbolSize) layer->setDataSymbol(kSquare, c.symbolSize, -1, -1, 1);
        if (!c.scale.empty()) layer->setSymbolScale(arr(c.scale), ScaleType(c.scaleType));
        layer->setImageMapWidth(c.mapWidth);
        chart->makeChart2(0);
        // Starting from -1 shows that symbolSize writes both results, since 0 is a valid answer.
        int w = -1, h = -1;
        impl(layer)->symbolSize(0, &w, &h);
        EXPECT_EQ(w, c.side);
        EXPECT_EQ(h, c.side);
        // The point is at (150, 65).
        const char* coor = layer->getImageCoor(0, 0, 0);
        // A null must stop the test here, because building a std::string from it is undefined.
        ASSERT_NE(coor, nullptr);
        char expected[96];
        std::snprintf(expected, sizeof expected, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", 150 - c.hotLeft,
                      65 - c.hotLeft, 150 + c.hotRight, 65 + c.hotRight);
        EXPECT_EQ(std::string(coor), expected);
    }
}

TEST(PolarLayer, NoHotSpotWithoutAPoint) {
    ChartPtr chart = newChart();
    PolarLayer* layer = chart->addLineLayer(arr({50, kNoValue, 20}), kBlue, "");
    // Two angles for three values leave index 2 without a point, while index 1 has an angle but no
    // value.
    layer->setAngles(arr({0, 90}));
    chart->layout();
    EXPECT_NE(layer->getImageCoor(0, 0, 0), nullptr);
    // The argument is a data index, and an index without a point gives null just like one outside
    // the data.
    for (int i : {-1, 1, 2, 3, 0x7fffffff}) EXPECT_EQ(layer->getImageCoor(i, 0, 0), nullptr) << i;
}

TEST(PolarLayer, ImageMapTemplates) {
    struct Case {
        const char* name;
        const char *url, *query, *extra;
        std::vector<std::string> areas;
    };
    // {value1} reads the data at index 1 and finds 20 although that value has no point, while
    // {value9} lies past the data and becomes empty. The ampersand in the name is encoded as %26
    // in the query but appears as itself in the parsed title.
    const Case cases[] = {
        {"default query", "p.html", "", "", {"rect|145,65,155,75|p.html?x=0&label=N&name=A%26B&value=50|-"}},
        {"default then more",
         "p.html",
         "{default}&k=1",
         "",
         {"rect|145,65,155,75|p.html?x=0&label=N&name=A%26B&value=50&k=1|-"}},
        {"fields of the point",
         "p.html",
         "r={radius}&a={angle}&i={i}&z={z}&v={value1}&w={value9}",
         "title='{dataSetName} {xLabel} {dataItem|2}'",
         {"rect|145,65,155,75|p.html?r=50&a=0&i=0&z=0&v=20&w=|A&B N 0.00"}},
        {"{none} drops a part", "p.html{none}", "{none}v={value}", "", {"rect|145,65,155,75|p.html?v=50|-"}},
        {"disabled", "{disable}", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        chart->angularAxis()->addLabel(0, "N");
        PolarLayer* layer = chart->addLineLayer(arr({50, 20}), kBlue, "A&B");
        // One angle for two values leaves a single point, so a working map has exactly one area.
        layer->setAngles(arr({0}));
        chart->layout();
        // The last two arguments move the areas: the hot spot around (150, 65) would start at y
        // 60, and the 5 brings it to 65.
        const char* map = layer->getHTMLImageMap(c.url, c.query, c.extra, 0, 5);
        // A map without areas is a null pointer, not an empty text, and must not reach areasOf.
        if (c.areas.empty()) {
            EXPECT_EQ(map, nullptr);
            continue;
        }
        EXPECT_EQ(areasOf(map), c.areas);
    }
}

TEST(PolarLayer, LayerOwnTemplatesAndChartFields) {
    ChartPtr chart = newChart();
    // The same names are read in two ways: {field0} picks by the point's index and {dsField0} by
    // the layer's. Both points of the second layer thus show ds=east, while the part after #
    // changes from north to east.
    const char* const names[] = {"north", "east"};
    chart->addExtraField(StringArray(names, 2));
    // This layer is there to give the next one the index 1.
    chart->addLineLayer(arr({50}), kBlue, "first");
    PolarLayer* second = chart->addLineLayer(arr({50, 50}), kBlue, "second");
    second->setAngles(arr({0, 90}));
    // {default} in the layer's own URL template stands for the URL passed to the call below, so
    // q.html is extended, not lost.
    second->setHTMLImageMap("{default}#{field0}", "i={i}&ds={dsField0}", "title='{value}'");
    chart->layout();
    EXPECT_EQ(areasOf(second->getHTMLImageMap("q.html", "", "", 0, 0)),
              (std::vector<std::string>{"rect|145,60,155,70|q.html#north?i=0&ds=east|50",
                                        "rect|180,95,190,105|q.html#east?i=1&ds=east|50"}));
}

TEST(PolarLayer, DataLabels) {
    REQUIRE_FONTS();
    struct Case {
        const char* name;
        bool format, styled, custom;
        bool shown;
    };
    const Case cases[] = {
        {"none by default", false, false, false, false},
        {"a format alone turns them on", true, false, false, true},
        {"a coloured style turns them on", false, true, false, true},
        {"a custom label", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart();
        silence(chart.get());
        PolarLayer* layer = chart->addLineLayer(arr({50}), kBlue, "");
        // The symbol gives the label something to clear. Its top row is 61, so the scan down to
        // row 59 sees label ink and none of the symbol.
        layer->setDataSymbol(kSquare, 9, kBlue, kBlue, 1);
        if (c.format) layer->setDataLabelFormat("{value}");
        if (c.styled) layer->setDataLabelStyle("", 10, 0x000000, 0);
        if (c.custom) layer->addCustomDataLabel(0, "Wp", "", 12, 0x000000, 0);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        // The point is at (150, 65), its 9-pixel symbol from 61 to 69.
        const InkBox above = inkBox(pic, 100, 0, 200, 59);
        EXPECT_EQ(!above.empty(), c.shown);
        // Without ink the box holds -1 everywhere and the position checks below would mean
        // nothing.
        if (!c.shown) continue;
        // Alignment 2: the label sits above the symbol, its bottom half the
        // symbol's height above the point.
        EXPECT_LE(above.bottom, 65 - 4);
        // The label may end no higher than row 57, which keeps it close to the symbol.
        EXPECT_GE(above.bottom, 65 - 4 - 4);
        // Glyph shapes are rarely symmetric, so the ink's centre may be up to 3 pixels off the
        // point's x.
        EXPECT_LT(std::abs((above.left + above.right) / 2 - 150), 4);
    }
}

TEST(PolarLayer, LegendKeysInLayerOrder) {
    ChartPtr chart = newChart();
    chart->addLineLayer(arr({1}), kBlue, "first");
    // Line and area layers alternate, so keys grouped by kind of layer would come out in a
    // different order.
    chart->addAreaLayer(arr({1}), kBlue, "");
    chart->addLineLayer(arr({1}), kBlue, "third");
    chart->addAreaLayer(arr({1}), kBlue, "fourth");
    // The reversed order is switched off explicitly, because the expected texts follow the order
    // in which the layers were added.
    chart->getLegend()->setReverse(false);
    chart->layout();
    auto* legend = dynamic_cast<LegendBoxImpl*>(chart->getLegend());
    ASSERT_NE(legend, nullptr);
    // The count is asserted before keyText is asked for indexes 0 to 2.
    ASSERT_EQ(legend->keyCount(), 3) << "an unnamed layer adds no key";
    EXPECT_STREQ(legend->keyText(0), "first");
    EXPECT_STREQ(legend->keyText(1), "third");
    EXPECT_STREQ(legend->keyText(2), "fourth");
}

TEST(PolarLayer, ItemColourWhileALayerPaints) {
    ChartPtr chart = newChart();
    silence(chart.get());
    // Palette entry 7 is the painting layer's colour: each symbol takes its
    // own layer's.
    PolarLayer* a = chart->addLineLayer(arr({50}), 0xff0000, "");
    PolarLayer* b = chart->addLineLayer(arr({50}), 0x00ff00, "");
    // Half a turn puts this symbol at (150, 135), opposite the first at (150, 65), so neither can
    // cover the other.
    b->setAngles(arr({180}));
    // Both layers get the same palette value for fill and edge, so the different colours read
    // below can come from nothing but the layer being painted.
    for (PolarLayer* l : {a, b}) l->setDataSymbol(kSquare, 9, int(0xffff0007u), int(0xffff0007u), 1);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    EXPECT_EQ(colorAt(pic, at(35, 0)), 0xff0000u);
    EXPECT_EQ(colorAt(pic, at(35, 180)), 0x00ff00u);
}
