// The C forwarders of the box layers: the seven factories with the data
// sets and colours they set up, the setters with their effect on the boxes,
// and the four casts.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "plotwr.h"

namespace {

// The destructor also runs when a failing ASSERT returns early from a test, so the chart is
// released on that path too. Layers taken from the chart must not be used after the scope ends.
struct ChartScope {
    XYChart* c = CXYChart_create(300, 200, 0xffffff, -1, 0);
    ~ChartScope() { CBaseChart_destroy(XYChart2BaseChart(c)); }
};

// Data set count, then the colour and name of each data set.
void expectDataSets(Layer* l, const std::vector<int>& colors, const char* firstName) {
    // An ASSERT returns from this helper only, not from the calling test. It keeps the loop below
    // from asking for data sets that do not exist.
    ASSERT_EQ(CLayer_getDataSetCount(l), int(colors.size()));
    for (int i = 0; i < int(colors.size()); ++i)
        EXPECT_EQ(CDataSet_getDataColor(CLayer_getDataSet(l, i)), colors[size_t(i)]) << i;
    // An empty layer has no data set 0 to ask for a name, so firstName is ignored for it.
    if (!colors.empty()) {
        EXPECT_STREQ(CDataSet_getDataName(CLayer_getDataSet(l, 0)), firstName);
    }
}

}  // namespace

// All layers go onto one chart, which is drawn at the end, so the factories are also shown to work
// side by side. The expected list for each layer gives both the number of data sets and their
// colours.
TEST(CBoxLayer, FactoriesAndTheirDataSets) {
    ChartScope s;
    const double h[] = {5, 6}, l[] = {1, 2}, o[] = {2, 3}, c[] = {4, 2}, m[] = {3, 3};
    HLOCLayer* hloc = CXYChart_addHLOCLayer(s.c, h, 2, l, 2, o, 2, c, 2, 0x112233);
    ASSERT_NE(hloc, nullptr);
    // Two casts are needed to get from the concrete layer to Layer, by way of BaseBoxLayer. The
    // single colour is repeated on all four data sets.
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(hloc)), {0x112233, 0x112233, 0x112233, 0x112233}, "");
    HLOCLayer* hloc3 = CXYChart_addHLOCLayer3(s.c, h, 2, l, 2, o, 2, c, 2, 0x00ff00, 0xff0000, -1, 3);
    // Only the first of the two colours reaches the data sets; the red one does not show up in
    // them.
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(hloc3)), {0x00ff00, 0x00ff00, 0x00ff00, 0x00ff00}, "");
    HLOCLayer* empty = CXYChart_addHLOCLayer2(s.c);
    expectDataSets(BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(empty)), {}, "");

    CandleStickLayer* candle = CXYChart_addCandleStickLayer(s.c, h, 2, l, 2, o, 2, c, 2, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(candle, nullptr);
    // Here the two colours go to the first two data sets and the others stay at -1, unlike the
    // HLOC layers.
    expectDataSets(BaseBoxLayer2Layer(CandleStickLayer2BaseBoxLayer(candle)), {0x00ff00, 0xff0000, -1, -1}, "");

    // The same arrays serve as box edges and whisker ends, so these whiskers do not reach beyond
    // the box.
    BoxWhiskerLayer* bw = CXYChart_addBoxWhiskerLayer(s.c, h, 2, l, 2, h, 2, l, 2, m, 2, 0x0000ff, 0x00ffff, 0);
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(bw)), {0x0000ff, 0x00ffff, -1, -1, -1}, "");
    const int colors[] = {0xff0000, 0x00ff00};
    const char* names[] = {"a", nullptr};
    // Null arrays of length 0 stand for absent whiskers and middle marks. The layer still has five
    // data sets, all at -1: the per-box colours and names are not stored as data set colours or as
    // the first set's name.
    BoxWhiskerLayer* bw2 =
        CXYChart_addBoxWhiskerLayer2(s.c, h, 2, l, 2, nullptr, 0, nullptr, 0, nullptr, 0, colors, 2, 0.7, names, 2);
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(bw2)), {-1, -1, -1, -1, -1}, "");
    BoxWhiskerLayer* box = CXYChart_addBoxLayer(s.c, h, 2, l, 2, 0x808080, "range");
    // A plain box layer has the same five data sets; only the first two carry the colour, and the
    // name goes to the first.
    expectDataSets(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(box)), {0x808080, 0x808080, -1, -1, -1}, "range");
    EXPECT_EQ(CXYChart_getLayerCount(s.c), 7);

    const char* png = nullptr;
    int len = 0;
    // The empty HLOC layer and the one with null arrays take part in this drawing.
    EXPECT_TRUE(CBaseChart_makeChart2(XYChart2BaseChart(s.c), 0, &png, &len));
    EXPECT_GT(len, 0);
}

TEST(CBoxLayer, SettersShapeAndColourTheBoxes) {
    // Boxes 2..6, 3..7 and 8..8 with whiskers 1..9 and blue fill over a
    // plot area of 200 x 100 at (20, 20), y from 0 to 10 (value v on row
    // 120 - 10 v): slot i of 66.7 pixels is centred on x = 53 + 66.7 i.
    struct Case {
        const char* name;
        void (*call)(BoxWhiskerLayer*);
        // Inclusive pixels around x 120. The default is 0.8 of 66.7, about 53 pixels, 94..146; a
        // gap of 0.8 leaves about 13, 114..126; a width of 10 gives 115..124.
        int left, right;                // of the middle box's hot spot
        // By default box 0 covers about x 27..80 and rows 60..100, box 1 x 94..146 and rows
        // 50..90, so both points hit a fill. They also avoid the whiskers at the centres and the
        // middle marks on rows 80 and 70. Narrowed boxes start right of both points, which then
        // show white.
        int firstFill, secondFill;      // at (40, 70) and (110, 60): off narrow boxes
    };
    const int colors[] = {0xff0000, 0x00ff00};
    // The table stores plain function pointers, and only lambdas without captures convert to
    // those. A static can be named inside such a lambda, the local array cannot.
    static const int* boxColors = colors;
    // The last two rows tell a colour list from a single change: the list recolours boxes 0 and 1,
    // while setBoxColor with index 1 must leave box 0 blue.
    const Case cases[] = {
        {"defaults: a gap of a fifth of the slot", [](BoxWhiskerLayer*) {}, 94, 146, 0x0000ff, 0x0000ff},
        {"setDataGap(0.8): a fifth of the slot wide",
         [](BoxWhiskerLayer* b) { CBaseBoxLayer_setDataGap(BoxWhiskerLayer2BaseBoxLayer(b), 0.8); }, 114, 126,
         0xffffff, 0xffffff},
        {"setDataWidth(10)", [](BoxWhiskerLayer* b) { CBaseBoxLayer_setDataWidth(BoxWhiskerLayer2BaseBoxLayer(b), 10); },
         115, 124, 0xffffff, 0xffffff},
        {"setBoxColors: a colour per box",
         [](BoxWhiskerLayer* b) { CBoxWhiskerLayer_setBoxColors(b, boxColors, 2, nullptr, 0); }, 94, 146, 0xff0000,
         0x00ff00},
        {"setBoxColor: one box", [](BoxWhiskerLayer* b) { CBoxWhiskerLayer_setBoxColor(b, 1, 0x123456); }, 94, 146,
         0x0000ff, 0x123456},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChartScope s;
        CXYChart_setPlotArea(s.c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(s.c), 0, 10, 5, 0);
        // Box 2 has equal top and bottom and so no height. The whisker ends are alike for every
        // box, which fixes the rows of the hot spot at 120 - 90 = 30 and 120 - 10 = 110.
        const double top[] = {6, 7, 8}, bottom[] = {2, 3, 8}, high[] = {9, 9, 9}, low[] = {1, 1, 1}, mid[] = {4, 5, 8};
        BoxWhiskerLayer* b =
            CXYChart_addBoxWhiskerLayer(s.c, top, 3, bottom, 3, high, 3, low, 3, mid, 3, 0x0000ff, 0x000000, 0x000000);
        k.call(b);
        // Drawn after the setter and before the hot spot and the pixels are read, so both reflect
        // the call.
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(s.c));
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
        const char* coor = CLayer_getImageCoor(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(b)), 0, 1, 0, 0);
        ASSERT_NE(coor, nullptr);
        EXPECT_EQ(std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &x0, &y0, &x1, &y1), 4) << coor;
        EXPECT_EQ(x0, k.left);
        EXPECT_EQ(x1, k.right);
        // The hot spot takes in the whiskers: the box itself, 3 to 7, would only span rows 50 to
        // 90.
        EXPECT_EQ(y0, 30) << "the upper whisker at 9";
        EXPECT_EQ(y1, 110) << "the lower at 1";
        EXPECT_EQ(CDrawArea_getPixel(d, 40, 70), k.firstFill);
        EXPECT_EQ(CDrawArea_getPixel(d, 110, 60), k.secondFill);
    }
}

TEST(CBoxLayer, HLOCColourByDirection) {
    // A rising item (3 to 7) and a falling one (7 to 3), high 8, low 2, in
    // slots centred on x = 70 and 170 of a plot area at (20, 20) 200 x 100
    // wide, y from 0 to 10: row 50 is 7 on the high-low bars.
    for (bool byDirection : {false, true}) {
        SCOPED_TRACE(byDirection);
        ChartScope s;
        CXYChart_setPlotArea(s.c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(s.c), 0, 10, 5, 0);
        const double high[] = {8, 8}, low[] = {2, 2}, open[] = {3, 7}, close[] = {7, 3};
        HLOCLayer* h = CXYChart_addHLOCLayer(s.c, high, 2, low, 2, open, 2, close, 2, 0x000000);
        if (byDirection) CHLOCLayer_setColorMethod(h, 1, 0x00ff00, 0xff0000, 1.7e308);
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(s.c));
        // Item 0 closes above its opening and takes the first colour, item 1 closes below and
        // takes the second. Row 50 is value 7, inside the range 2 to 8 of both bars.
        EXPECT_EQ(CDrawArea_getPixel(d, 70, 50), byDirection ? 0x00ff00 : 0x000000);
        EXPECT_EQ(CDrawArea_getPixel(d, 170, 50), byDirection ? 0xff0000 : 0x000000);
    }
}

TEST(CBoxLayer, MinImageMapSizeGrowsAFlatBox) {
    // Every value 5 (row 70): the hot spot grows about that row to the size.
    for (int minSize : {0, 15, 30}) {
        SCOPED_TRACE(minSize);
        ChartScope s;
        CXYChart_setPlotArea(s.c, 20, 20, 200, 100, 0xffffff, -1, -1, -1, -1);
        CAxis_setLinearScale(CXYChart_yAxis(s.c), 0, 10, 5, 0);
        const double v[] = {5};
        // One array serves as all five inputs, so box, whiskers and middle mark collapse onto a
        // single row.
        BoxWhiskerLayer* b = CXYChart_addBoxWhiskerLayer(s.c, v, 1, v, 1, v, 1, v, 1, v, 1, 0x0000ff, -1, -1);
        if (minSize) CBaseBoxLayer_setMinImageMapSize(BoxWhiskerLayer2BaseBoxLayer(b), minSize);
        CBaseChart_makeChart3(XYChart2BaseChart(s.c));
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
        const char* coor = CLayer_getImageCoor(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(b)), 0, 0, 0, 0);
        ASSERT_NE(coor, nullptr);
        // ASSERT, because after a failed parse the checks below would work on the -1 start values.
        ASSERT_EQ(std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &x0, &y0, &x1, &y1), 4) << coor;
        EXPECT_LE(y0, 70);
        EXPECT_GE(y1, 70);
        if (minSize) {
            EXPECT_GE(y1 - y0 + 1, minSize);
            // One pixel more than asked is allowed: a size of 15 may come out as 15 or 16.
            EXPECT_LE(y1 - y0 + 1, minSize + 1);
        } else {
            // The untouched spot is below 15, the smaller size tried, so reaching 15 can only be
            // due to the setter.
            EXPECT_LT(y1 - y0 + 1, 15);
        }
    }
}

// Casts are chained to reach Layer, so each step has to pass a null on for the whole chain to give
// null.
TEST(CBoxLayer, CastsKeepNull) {
    EXPECT_EQ(BaseBoxLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(HLOCLayer2BaseBoxLayer(nullptr), nullptr);
    EXPECT_EQ(CandleStickLayer2BaseBoxLayer(nullptr), nullptr);
    EXPECT_EQ(BoxWhiskerLayer2BaseBoxLayer(nullptr), nullptr);
}
