/* Bar layers: grouped bars with value labels and a legend, stacked bars
 * with totals above and below, bars stacked to 100 %, overlaid bars,
 * touching bars, horizontal bars, lit bars, and bars with depth: prisms,
 * cylinders, shaped bars and horizontal prisms. Writes bar_sample.png,
 * bar_sample.svg and bar_sample.html (the picture with its image map) into
 * the current folder.
 * Chart types: bar */

#include "plotwr.h"
#include "sample_page.h"

static const char* kQuarters[4] = {"Q1", "Q2", "Q3", "Q4"};

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 40, 50, w - 60, h - 85, 0xffffff, -1, 0x888888, 0xe0e0e0, -1);
    CAxis_setLabels(CXYChart_xAxis(c), kQuarters, 4);
    return c;
}

/* Three regions side by side, each bar labelled with its value. */
static XYChart* groupedChart(void) {
    static const double north[4] = {42, 55, 61, 48};
    static const double south[4] = {35, 41, 58, 66};
    static const double west[4] = {28, 47, 39, 52};
    XYChart* c = newChart(360, 260, "Grouped");
    CBaseChart_addLegend(XYChart2BaseChart(c), 40, 24, false, "", 8);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 80, 20, 0);
    Layer* l = BarLayer2Layer(CXYChart_addBarLayer2(c, PLOTWR_SIDE, 0));
    CLayer_addDataSet(l, north, 4, 0x3366cc, "North");
    CLayer_addDataSet(l, south, 4, 0xdc3912, "South");
    CLayer_addDataSet(l, west, 4, 0xff9900, "West");
    /* Labels inside the top of each bar rather than at its base. */
    CTextBox_setAlignment(CLayer_setDataLabelStyle(l, "", 7, 0xffffff, 0), 8);
    return c;
}

/* Profit and loss stacked about zero, totals beyond both ends. */
static XYChart* stackedChart(void) {
    static const double sales[4] = {30, 42, 25, 38};
    static const double services[4] = {12, 15, 20, 18};
    static const double losses[4] = {-10, -6, -18, -4};
    XYChart* c = newChart(360, 260, "Stacked");
    CAxis_setLinearScale(CXYChart_yAxis(c), -40, 80, 20, 0);
    Layer* l = BarLayer2Layer(CXYChart_addBarLayer2(c, PLOTWR_STACK, 0));
    CLayer_addDataSet(l, sales, 4, 0x4477aa, "Sales");
    CLayer_addDataSet(l, services, 4, 0x66ccee, "Services");
    CLayer_addDataSet(l, losses, 4, 0xee6677, "Losses");
    CLayer_setAggregateLabelStyle(l, "bold", 8, 0x203060, 0);
    return c;
}

/* Shares of each quarter, stacked to 100 %, the touching variant. */
static XYChart* percentageChart(void) {
    static const double a[4] = {1, 3, 2, 5};
    static const double b[4] = {1, 2, 2, 1};
    static const double d[4] = {2, 1, 4, 2};
    XYChart* c = newChart(360, 260, "Percentage, touching");
    BarLayer* bars = CXYChart_addBarLayer2(c, PLOTWR_PERCENTAGE, 0);
    Layer* l = BarLayer2Layer(bars);
    CLayer_addDataSet(l, a, 4, 0x228833, "A");
    CLayer_addDataSet(l, b, 4, 0xccbb44, "B");
    CLayer_addDataSet(l, d, 4, 0xaa3377, "C");
    CLayer_setDataLabelStyle(l, "", 7, 0xffffff, 0);
    CBarLayer_setBarGap(bars, -1.7e-100, 0.2);
    return c;
}

/* Target against actual: the smaller value drawn over the larger, and two
 * overlapping groups with the first on top. */
static XYChart* overlaidChart(void) {
    static const double target[4] = {60, 65, 70, 75};
    static const double actual[4] = {52, 68, 63, 77};
    static const double last[4] = {45, 50, 58, 60};
    XYChart* c = newChart(360, 260, "Overlaid and overlapping");
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 80, 20, 0);
    BarLayer* bars = CXYChart_addBarLayer2(c, PLOTWR_OVERLAY, 0);
    Layer* l = BarLayer2Layer(bars);
    CLayer_addDataSet(l, target, 4, 0xbbbbbb, "Target");
    CLayer_addDataSet(l, actual, 4, 0x3366cc, "Actual");
    CLayer_addDataGroup(l, "last year");
    CLayer_addDataSet(l, last, 4, 0x99cc66, "Last year");
    CBarLayer_setOverlapRatio(bars, 0.4, true);
    return c;
}

/* Horizontal bars of fixed width. */
static XYChart* horizontalChart(void) {
    static const double v[4] = {23, 41, 35, 17};
    XYChart* c = newChart(360, 260, "Horizontal, 14-pixel bars");
    CXYChart_swapXY(c, true);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 50, 10, 0);
    BarLayer* bars = CXYChart_addBarLayer(c, v, 4, 0x8855bb, "Hours", 0);
    CBarLayer_setBarWidth(bars, 14, -1);
    CLayer_setDataLabelStyle(BarLayer2Layer(bars), "", 7, 0x000000, 0);
    return c;
}

/* Lit bars, one colour per bar, brightest at the bottom of each segment. */
static XYChart* litChart(void) {
    static const double v[4] = {38, -22, 51, 29};
    static const int colors[4] = {0x3366cc, 0xdc3912, 0x109618, 0x990099};
    static const char* names[4] = {"Q1", "Q2", "Q3", "Q4"};
    XYChart* c = newChart(360, 260, "Lit");
    CAxis_setLinearScale(CXYChart_yAxis(c), -40, 60, 20, 0);
    Layer* l = BarLayer2Layer(CXYChart_addBarLayer3(c, v, 4, colors, 4, names, 4, 0));
    CLayer_setBorderColor(l, PLOTWR_TRANSPARENT, ZOzava_barLighting(1.0, 0.45));
    return c;
}

/* Stacked bars with depth, their totals on the top faces. */
static XYChart* depthChart(void) {
    static const double online[4] = {32, 45, 38, 51};
    static const double stores[4] = {20, 18, 26, 22};
    XYChart* c = newChart(360, 260, "3D, stacked");
    CBaseChart_addLegend(XYChart2BaseChart(c), 40, 24, false, "", 8);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 20, 0);
    Layer* l = BarLayer2Layer(CXYChart_addBarLayer2(c, PLOTWR_STACK, 12));
    CLayer_addDataSet(l, online, 4, 0x3366cc, "Online");
    CLayer_addDataSet(l, stores, 4, 0x66aaee, "Stores");
    CLayer_setAggregateLabelStyle(l, "bold", 8, 0x203060, 0);
    return c;
}

/* Two groups of cylinders, shaded across their bodies. */
static XYChart* cylinderChart(void) {
    static const double plan[4] = {40, 52, 47, 60};
    static const double done[4] = {36, 55, 41, 63};
    XYChart* c = newChart(360, 260, "Cylinders");
    CBaseChart_addLegend(XYChart2BaseChart(c), 40, 24, false, "", 8);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 80, 20, 0);
    BarLayer* bars = CXYChart_addBarLayer2(c, PLOTWR_SIDE, 10);
    Layer* l = BarLayer2Layer(bars);
    CLayer_addDataSet(l, plan, 4, 0xdd8833, "Plan");
    CLayer_addDataSet(l, done, 4, 0x33aa66, "Done");
    CBarLayer_setBarShape(bars, 7, -1, -1);
    return c;
}

/* A cross-section per group: triangles, diamonds and hexagons; Q3 of every
 * group a cylinder. */
static XYChart* shapedChart(void) {
    static const double a[4] = {30, 42, 35, 48};
    static const double b[4] = {25, 38, 44, 31};
    static const double d[4] = {40, 29, 37, 45};
    XYChart* c = newChart(360, 260, "Shaped, by group and slot");
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 60, 20, 0);
    BarLayer* bars = CXYChart_addBarLayer2(c, PLOTWR_OVERLAY, 12);
    Layer* l = BarLayer2Layer(bars);
    CLayer_addDataSet(l, a, 4, 0xcc4455, "Triangles");
    CLayer_addDataGroup(l, "diamonds");
    CLayer_addDataSet(l, b, 4, 0x4477aa, "Diamonds");
    CLayer_addDataGroup(l, "hexagons");
    CLayer_addDataSet(l, d, 4, 0x99bb33, "Hexagons");
    CBarLayer_setBarShape(bars, 3, 0, -1);
    CBarLayer_setBarShape(bars, 2, 1, -1);
    CBarLayer_setBarShape(bars, 11 | (6 << 12), 2, -1);
    CBarLayer_setBarShape(bars, 7, -1, 2);
    return c;
}

/* Horizontal stacked prisms, Q4 a cylinder; a transparent gap in Q2
 * shows the end face of the segment beneath it. */
static XYChart* horizontalDepthChart(void) {
    static const double first[4] = {12, 18, 9, 15};
    static const double gap[4] = {PLOTWR_NO_VALUE, 6, PLOTWR_NO_VALUE, PLOTWR_NO_VALUE};
    static const double second[4] = {10, 7, 14, 8};
    static const double third[4] = {6, 5, 11, 12};
    XYChart* c = newChart(360, 260, "3D horizontal, stacked");
    CXYChart_swapXY(c, true);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 50, 10, 0);
    BarLayer* bars = CXYChart_addBarLayer2(c, PLOTWR_STACK, 10);
    Layer* l = BarLayer2Layer(bars);
    CLayer_addDataSet(l, first, 4, 0x8855bb, "First");
    CLayer_addDataSet(l, gap, 4, PLOTWR_TRANSPARENT, "");
    CLayer_addDataSet(l, second, 4, 0xbb88dd, "Second");
    CLayer_addDataSet(l, third, 4, 0xddccee, "Third");
    CBarLayer_setBarShape(bars, 7, -1, 3);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(740, 1335, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[10] = {groupedChart(), stackedChart(),    percentageChart(), overlaidChart(),
                           horizontalChart(), litChart(),  depthChart(),      cylinderChart(),
                           shapedChart(),   horizontalDepthChart()};
    for (int i = 0; i < 10; ++i) CMultiChart_addChart(m, 10 + (i % 2) * 370, 10 + (i / 2) * 265, XYChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "bar_sample", "Bar layers", "bar charts", "title='{dataSetName} {value}'");
    for (int i = 0; i < 10; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
