// The C forwarders of bar layers: each call with the effect it has on the
// drawn chart (a pixel, a hot spot) or on what the layer returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "plotwr.h"

namespace {

// Corners are inclusive pixels, so a width is x1 - x0 + 1: 95..144 is 50 wide. The default rect,
// all -1, therefore measures 1 by 1, not 0.
struct Rect {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// Rectangular hot spots only: anything else reads as all -1.
Rect rectOf(const char* coor) {
    Rect r;
    // The null test comes first because sscanf may not be given a null string. A partial match may
    // already have filled some corners of r, so a fresh Rect is returned instead of r.
    if (coor == nullptr || std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &r.x0, &r.y0, &r.x1, &r.y1) != 4)
        return Rect{};
    return r;
}

// Two data sets {2, 5, 8} (red) and {3, 0, 6} (blue) side by side over a
// plot area of 200 x 100 at (20, 20), y from 0 to 10: value v ends at row
// 120 - 10 v, and each of the three x slots is 66.7 pixels wide.
struct Bars {
    // The chart is created by its initialiser, before the constructor body that draws on it. It is
    // the one handle this struct destroys; a copy of Bars would destroy it a second time, so pass
    // it by reference.
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    BarLayer* bars = nullptr;
    LegendBox* legend = nullptr;
    DrawArea* picture = nullptr;

    // The defaults give the flat side-by-side chart described above. With second false only the
    // red set is added, which the 3D cases use.
    explicit Bars(int depth = 0, int method = 3, bool second = true) {
        CXYChart_setPlotArea(c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        // The fixed scale is what ties values to rows: 8 ends at row 120 - 80 = 40. With an
        // automatic scale the pixel positions in the cases would not hold.
        CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 5, 0);
        bars = CXYChart_addBarLayer2(c, method, depth);
        const double a[] = {2, 5, 8}, b[] = {3, 0, 6};
        CLayer_addDataSet(layer(), a, 3, 0xff0000, "a");
        if (second) CLayer_addDataSet(layer(), b, 3, 0x0000ff, "b");
        // The legend starts at x 230, right of the plot area's end at 220, so its keys stay off
        // the bars.
        legend = CBaseChart_addLegend(XYChart2BaseChart(c), 230, 20, true, "", 8);
    }
    ~Bars() { CBaseChart_destroy(XYChart2BaseChart(c)); }
    Layer* layer() const { return BarLayer2Layer(bars); }
    // Has to run before pixel(), which reads the picture set here and null until then.
    void render() { picture = CBaseChart_makeChart3(XYChart2BaseChart(c)); }
    Rect hotSpot(int dataSet, int i) const { return rectOf(CLayer_getImageCoor(layer(), dataSet, i, 0, 0)); }
    int pixel(int x, int y) const { return CDrawArea_getPixel(picture, x, y); }
    // Pixels inside r that are neither red nor blue: label ink.
    int otherPixels(const Rect& r) const {
        // The loops leave out the outermost pixel on each side of r, so a bar's edge is not
        // counted as ink.
        int n = 0;
        for (int y = r.y0 + 1; y < r.y1; ++y)
            for (int x = r.x0 + 1; x < r.x1; ++x) n += pixel(x, y) != 0xff0000 && pixel(x, y) != 0x0000ff;
        return n;
    }
};

// Pairs of x and y, with x from -500 to 500 across the bar and y from 0 at its foot to 1000 at its
// top. This triangle stands on its tip. The count passed with it is 6 numbers, not 3 points.
const int kTriangle[] = {0, 0, 500, 1000, -500, 1000};

// Each row is run on two charts built alike, of which one gets the call. Comparing the two shows
// that the difference comes from the setter and not from the chart's defaults.
TEST(CBarLayer, EachSetterHasItsEffect) {
    struct Case {
        const char* name;
        int depth;
        // Runs before either chart is drawn.
        std::function<void(Bars&)> call;
        // Runs after both are drawn, so it may read pixels and hot spots.
        std::function<void(const Bars& called, const Bars& plain)> expect;
    };
    const Case cases[] = {
        {"setBarWidth: the bars of a group take the sub-bar width", 0,
         [](Bars& b) { CBarLayer_setBarWidth(b.bars, 30, 12); },
         [](const Bars& b, const Bars&) {
             // Item 1 is 5 in the red set and 0 in the blue one, so the second check also covers a
             // bar without height: its hot spot still has the full sub-bar width.
             EXPECT_EQ(b.hotSpot(0, 1).width(), 12);
             EXPECT_EQ(b.hotSpot(1, 1).width(), 12);
         }},
        {"setBarGap: a wider gap, narrower bars", 0, [](Bars& b) { CBarLayer_setBarGap(b.bars, 0.6, 0.2); },
         [](const Bars& b, const Bars& plain) {
             // Five pixels of margin keep a mere rounding difference from passing as a narrower
             // bar.
             EXPECT_LT(b.hotSpot(0, 1).width(), plain.hotSpot(0, 1).width() - 5);
             // The group keeps its middle at the slot's, 120 pixels across.
             EXPECT_NEAR((b.hotSpot(0, 1).x0 + b.hotSpot(1, 1).x1) / 2.0, 119.5, 1.5);
         }},
        {"setOverlapRatio: the second bar starts inside the first", 0,
         [](Bars& b) { CBarLayer_setOverlapRatio(b.bars, 0.5, true); },
         [](const Bars& b, const Bars& plain) {
             // First the baseline: without the call the two bars of a slot do not touch, so the
             // overlap below is the setter's doing.
             EXPECT_GT(plain.hotSpot(1, 0).x0, plain.hotSpot(0, 0).x1);
             EXPECT_LT(b.hotSpot(1, 0).x0, b.hotSpot(0, 0).x1);
         }},
        {"setMinImageMapSize: a zero bar's hot spot grows", 0,
         [](Bars& b) { CBarLayer_setMinImageMapSize(b.bars, 15); },
         [](const Bars& b, const Bars& plain) {
             EXPECT_LT(plain.hotSpot(1, 1).height(), 15);
             EXPECT_GE(b.hotSpot(1, 1).height(), 15);
         }},
        {"setMinLabelSize: labels leave bars smaller than the size", 0,
         [](Bars& b) {
             // Labels have to be switched on first, or the absence of ink would prove nothing. The
             // size of 1000 is beyond any bar in a plot area 100 pixels high.
             CLayer_setDataLabelFormat(b.layer(), "{value}");
             CBarLayer_setMinLabelSize(b.bars, 1000);
         },
         [](const Bars& b, const Bars&) { EXPECT_EQ(b.otherPixels(b.hotSpot(0, 2)), 0); }},
        {"data labels without a minimum show (the row above's baseline)", 0,
         [](Bars& b) { CLayer_setDataLabelFormat(b.layer(), "{value}"); },
         [](const Bars& b, const Bars&) { EXPECT_GT(b.otherPixels(b.hotSpot(0, 2)), 5); }},
        {"setBarShape: cylinders are shaded across", 0, [](Bars& b) { CBarLayer_setBarShape(b.bars, 7, -1, -1); },
         [](const Bars& b, const Bars& plain) {
             // Item 1 of the red set is 5, rows 70 to 120, so (97, 100) lies well inside its bar,
             // near the left side.
             EXPECT_EQ(plain.pixel(97, 100), 0xff0000);
             EXPECT_NE(b.pixel(97, 100), 0xff0000);
         }},
        {"setBarShape: an unknown shape is a plain box", 0, [](Bars& b) { CBarLayer_setBarShape(b.bars, 99, -1, -1); },
         [](const Bars& b, const Bars&) { EXPECT_EQ(b.pixel(97, 100), 0xff0000); }},
        {"setBarShape2: a 3D triangle leaves the box's corner", 8,
         [](Bars& b) { CBarLayer_setBarShape2(b.bars, kTriangle, 6, -1, -1); },
         [](const Bars& b, const Bars& plain) {
             // Row 117 is 3 pixels above the foot of a bar 50 high and 50 wide. There the triangle
             // is only about 3 pixels wide around x 120, so x 97 shows the plot area's white.
             EXPECT_EQ(plain.pixel(97, 117), 0xff0000);
             EXPECT_EQ(b.pixel(97, 117), 0xffffff);
         }},
        {"setBarShape2 without points: the box again", 8,
         [](Bars& b) {
             // The triangle is set first so that the second call has something to undo; without it
             // the default box would pass unaided.
             CBarLayer_setBarShape2(b.bars, kTriangle, 6, -1, -1);
             CBarLayer_setBarShape2(b.bars, nullptr, 0, -1, -1);
         },
         [](const Bars& b, const Bars&) { EXPECT_EQ(b.pixel(97, 117), 0xff0000); }},
        {"setIconSize: a 3D key of 24 pixels", 8, [](Bars& b) { CBarLayer_setIconSize(b.bars, 10, 24); },
         [](const Bars& b, const Bars& plain) {
             const Rect key = rectOf(CLegendBox_getImageCoor(b.legend, 0, 0, 0));
             const Rect plainKey = rectOf(CLegendBox_getImageCoor(plain.legend, 0, 0, 0));
             ASSERT_GT(plainKey.width(), 0);
             EXPECT_EQ(key.height(), plainKey.height());
             EXPECT_GT(key.width(), plainKey.width());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // In 3D one data set of bars, the middle one's front at x 95..144.
        const int method = k.depth ? 0 : 3;
        // Depth 0 gives method 3 with both data sets, depth 8 gives method 0 with the red set
        // alone, since !k.depth is true only for 0.
        Bars plain(k.depth, method, !k.depth), called(k.depth, method, !k.depth);
        // The call has to precede the rendering, as the picture is drawn once and not refreshed.
        k.call(called);
        plain.render();
        called.render();
        k.expect(called, plain);
    }
}

TEST(CBarLayer, FactoriesAndCast) {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ASSERT_NE(c, nullptr);
    const double data[] = {1, 2, 3};
    BarLayer* bars = CXYChart_addBarLayer(c, data, 3, 0xff0000, "a", 0);
    ASSERT_NE(bars, nullptr);
    Layer* asLayer = BarLayer2Layer(bars);
    // The cast must yield the very pointer the chart lists as its first layer.
    EXPECT_EQ(CXYChart_getLayer(c, 0), asLayer);
    EXPECT_EQ(CLayer_getDataSetCount(asLayer), 1);
    EXPECT_EQ(BarLayer2Layer(nullptr), nullptr);

    BarLayer* stacked = CXYChart_addBarLayer2(c, 1, 0);
    ASSERT_NE(stacked, nullptr);
    // This factory takes no data, so the layer starts out without data sets.
    EXPECT_EQ(CLayer_getDataSetCount(BarLayer2Layer(stacked)), 0);

    // One data set per value; colours and names past the arrays' ends are -1 and empty.
    const int colors[] = {0x00ff00};
    const char* names[] = {"x", "y"};
    BarLayer* each = CXYChart_addBarLayer3(c, data, 3, colors, 1, names, 2, 0);
    ASSERT_NE(each, nullptr);
    Layer* eachLayer = BarLayer2Layer(each);
    ASSERT_EQ(CLayer_getDataSetCount(eachLayer), 3);
    // One colour and two names for three values: value 1 has run out of colours but still gets
    // "y", value 2 has run out of both.
    const struct {
        int color;
        const char* name;
    } expected[] = {{0x00ff00, "x"}, {-1, "y"}, {-1, ""}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        DataSet* ds = CLayer_getDataSet(eachLayer, k);
        EXPECT_EQ(CDataSet_getDataColor(ds), expected[k].color);
        EXPECT_STREQ(CDataSet_getDataName(ds), expected[k].name);
        // Set k keeps its value at position k and holds 1.7e308 elsewhere: set 1 reads 1.7e308, 2,
        // 1.7e308.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(CDataSet_getValue(ds, i), i == k ? data[i] : 1.7e308) << i;
    }
    const char* png = nullptr;
    int len = 0;
    // The stacked layer still has no data set here, so this also shows that an empty layer does
    // not stop the drawing.
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(c), 0, &png, &len));
    EXPECT_GT(len, 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

}  // namespace
