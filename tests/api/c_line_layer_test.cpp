// The C forwarders of line, scatter and inter-line layers: each call with
// the effect it has on the drawn chart or its hot spots, the factories and
// their casts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plotwr.h"

namespace {

// Builds small line charts with fixed geometry and reads single pixels and hot spot strings from
// them. The setter test draws two Lines charts per case, one changed and one left alone, so a
// check can show both the effect and its absence. The factory test instead keeps one chart and
// adds layers to it, checking casts, indexes and counts before drawing. The constant is the marker
// that stands for a missing value in the data arrays.
constexpr double kNoValue = 1.7e308;

// A plot area of 200 x 100 at (20, 20), y from 0 to 10 (value v on row
// 120 - 10 v), and a red line at 5 over four points (x = 20, 86.7, 153.3,
// 220) with the third missing.
struct Lines {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    LineLayer* line = nullptr;
    // Null until render() has run, so pixel() may only be called after it.
    DrawArea* picture = nullptr;
    Lines() {
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        // The fixed scale is what makes the rows predictable: 5 lies on row 120 - 50 = 70 and 8 on
        // row 40.
        CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
        const double data[] = {5, 5, kNoValue, 5};
        line = CXYChart_addLineLayer(c, data, 4, 0xff0000, "a", 0);
    }
    // Destroying the chart is the only cleanup; the layer and picture pointers are not released
    // separately. Pass Lines by reference, since each object destroys the chart it points to.
    ~Lines() { CBaseChart_destroy(XYChart2BaseChart(c)); }
    Layer* layer() const { return LineLayer2Layer(line); }
    // Call it after the setters under test, so that their settings are in the picture.
    void render() { picture = CBaseChart_makeChart3(XYChart2BaseChart(c)); }
    int pixel(int x, int y) const { return CDrawArea_getPixel(picture, x, y); }
    std::string hotSpot(int i) const {
        const char* text = CLayer_getImageCoor(layer(), 0, i, 0, 0);
        // A null answer becomes an empty string: the comparison then fails normally, whereas
        // building a std::string from null is undefined.
        return text ? text : "";
    }
    // A fill between the red line and a blue one at 8.
    InterLineLayer* fillToEight() {
        const double high[] = {8, 8, 8, 8};
        LineLayer* top = CXYChart_addLineLayer(c, high, 4, 0x0000ff, "h", 0);
        // Both boundary lines are fetched with getLine, so a fill in the right place also shows
        // that getLine returned the right lines.
        return CXYChart_addInterLineLayer(c, CLineLayer_getLine(line, 0), CLineLayer_getLine(top, 0), 0x808000, -1);
    }
};

TEST(CLineLayer, EachSetterHasItsEffect) {
    struct Case {
        const char* name;
        std::function<void(Lines&)> call;
        // Gets the changed chart first and the untouched one second; cases that need no contrast
        // leave the second unnamed.
        std::function<void(const Lines& called, const Lines& plain)> expect;
    };
    const Case cases[] = {
        {"setGapColor: the missing point is bridged in that colour",
         [](Lines& l) { CLineLayer_setGapColor(l.line, 0x00ff00, 2); },
         [](const Lines& l, const Lines& plain) {
             // Column 120 lies between the second point (86.7) and the missing third (153.3), on
             // the line's row 70. It is white unless the gap is bridged.
             EXPECT_EQ(plain.pixel(120, 70), 0xffffff);
             EXPECT_EQ(l.pixel(120, 70), 0x00ff00);
         }},
        // The first point's hot spot: the line's row 70, half the width
        // above and below, from x = 20 less half the width to half way to
        // the next point.
        {"setImageMapWidth: the hot spot is that wide about the line",
         [](Lines& l) { CLineLayer_setImageMapWidth(l.line, 20); },
         [](const Lines& l, const Lines& plain) {
             // Unset, half the width is 5: rows 65 to 75 and left edge 20 - 5 = 15. With 20 it is
             // 10: rows 60 to 80 and left edge 10. The right edge stays at 53, half way between 20
             // and 86.7.
             EXPECT_EQ(plain.hotSpot(0), "shape=\"poly\" coords=\"15,65,15,75,53,75,53,65\"");
             EXPECT_EQ(l.hotSpot(0), "shape=\"poly\" coords=\"10,60,10,80,53,80,53,60\"");
         }},
        {"setSymbolScale: symbol sizes from the z values (8 pixels at the last point)",
         [](Lines& l) {
             const double z[] = {1, 2, 4, 8};
             // The symbol is given size 16 first, so the 8 pixel hot spot can only come from the
             // scale: the last point is at (220, 70), and 4 to each side gives 216,66 to 224,74.
             CDataSet_setDataSymbol(CLayer_getDataSet(l.layer(), 0), 2, 16, -1, -1, 1);
             CLineLayer_setSymbolScale(l.line, z, 4, 0, nullptr, 0, 0);
         },
         [](const Lines& l, const Lines&) { EXPECT_EQ(l.hotSpot(3), "shape=\"rect\" coords=\"216,66,224,74\""); }},
        {"getLine: the line an inter-line layer fills from",
         [](Lines& l) { l.fillToEight(); },
         [](const Lines& l, const Lines& plain) {
             // Column 50 lies between the first two points, where both lines are present.
             EXPECT_EQ(plain.pixel(50, 50), 0xffffff);
             EXPECT_EQ(l.pixel(50, 50), 0x808000) << "between rows 40 and 70";
             EXPECT_EQ(l.pixel(50, 90), 0xffffff) << "below the red line";
         }},
        {"InterLineLayer setGapColor: the fill over the gap takes that colour",
         [](Lines& l) { CInterLineLayer_setGapColor(l.fillToEight(), 0x00ffff, -1); },
         [](const Lines& l, const Lines&) {
             // The same row in two columns: 120 is over the gap and takes the new colour, 50 is
             // outside it and keeps the fill's own.
             EXPECT_EQ(l.pixel(120, 50), 0x00ffff);
             EXPECT_EQ(l.pixel(50, 50), 0x808000);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Two separate charts from the same constructor, so the setter is the only difference
        // between them.
        Lines plain, called;
        k.call(called);
        plain.render();
        called.render();
        k.expect(called, plain);
    }
}

TEST(CLineLayer, FactoriesAndCasts) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 2, 3};
    LineLayer* line = CXYChart_addLineLayer(c, data, 3, 0xff0000, "a", 0);
    ASSERT_NE(line, nullptr);
    Layer* asLayer = LineLayer2Layer(line);
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(LineLayer2Layer(nullptr), nullptr);

    // With one data set the only valid index is 0; one below and one past the end both give null.
    EXPECT_EQ(CLineLayer_getLine(line, -1), nullptr);
    EXPECT_EQ(CLineLayer_getLine(line, 1), nullptr);
    LineObj* first = CLineLayer_getLine(line, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CLineLayer_getLine(line, 0), first) << "made once";

    LineLayer* stacked = CXYChart_addLineLayer2(c, 1, 4);
    ASSERT_NE(stacked, nullptr);
    // This factory takes no data, so the layer starts empty and is still part of the chart drawn
    // at the end.
    EXPECT_EQ(CLayer_getDataSetCount(LineLayer2Layer(stacked)), 0);

    const double xs[] = {1, 2}, ys[] = {5, 6};
    LineLayer* scatter = CXYChart_addScatterLayer(c, xs, 2, ys, 2, "s", 1, 7, 0x00ff00, -1);
    ASSERT_NE(scatter, nullptr);
    DataSet* ds = CLayer_getDataSet(LineLayer2Layer(scatter), 0);
    EXPECT_STREQ(CDataSet_getDataName(ds), "s");
    EXPECT_EQ(CDataSet_getDataColor(ds), 0x00ff00);
    // Index 1 reads back xs[1], so the x values reached the layer along with the y values.
    EXPECT_EQ(CLayer_getXPosition(LineLayer2Layer(scatter), 1), 2);

    // The two lines come from different layers, the first line layer and the scatter layer.
    InterLineLayer* fill = CXYChart_addInterLineLayer(c, first, CLineLayer_getLine(scatter, 0), 0x80ff0000, -1);
    ASSERT_NE(fill, nullptr);
    // Line, stacked, scatter and fill make four, and the newest has index 3.
    EXPECT_EQ(CXYChart_getLayerCount(c), 4);
    EXPECT_EQ(CXYChart_getLayer(c, 3), InterLineLayer2Layer(fill));
    EXPECT_EQ(InterLineLayer2Layer(nullptr), nullptr);

    const char* png = nullptr;
    int len = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

}  // namespace
