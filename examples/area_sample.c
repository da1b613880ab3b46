/* Area layers: stacked areas with labels in their bands and totals above
 * them, percentages of each quarter, two overlaid areas with a missing
 * month bridged in one and left open in the other, and 3D areas, stacked
 * and overlaid. Writes area_sample.png, area_sample.svg and
 * area_sample.html (the picture with its image map) into the current
 * folder.
 * Chart types: area */

#include "plotwr.h"
#include "sample_page.h"

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 45, 55, w - 70, h - 95, 0xffffff, -1, 0x888888, 0xe0e0e0, 0xe0e0e0);
    CBaseChart_addLegend(XYChart2BaseChart(c), 45, 24, false, "", 8);
    return c;
}

static const char* quarters[8] = {"Q1", "Q2", "Q3", "Q4", "Q1", "Q2", "Q3", "Q4"};

/* Three products stacked, their values in the bands and the totals on top. */
static XYChart* stackedChart(void) {
    static const double a[8] = {20, 24, 30, 28, 35, 38, 36, 42};
    static const double b[8] = {15, 18, 12, 20, 22, 19, 25, 24};
    static const double d[8] = {10, 6, 14, 12, 9, 16, 13, 18};
    XYChart* c = newChart(310, 260, "Stacked, with labels");
    CAxis_setLabels(CXYChart_xAxis(c), quarters, 8);
    AreaLayer* l = CXYChart_addAreaLayer2(c, PLOTWR_STACK, 0);
    Layer* base = AreaLayer2Layer(l);
    CLayer_addDataSet(base, a, 8, 0x5588cc, "Alpha");
    CLayer_addDataSet(base, b, 8, 0x88bb55, "Beta");
    CLayer_addDataSet(base, d, 8, 0xeeaa44, "Gamma");
    CLayer_setDataLabelFormat(base, "{value}");
    CLayer_setDataLabelStyle(base, "", 7, 0x203040, 0);
    CLayer_setAggregateLabelFormat(base, "{value}");
    CLayer_setAggregateLabelStyle(base, "bold", 8, 0x802020, 0);
    CAreaLayer_setMinLabelSize(l, 10);
    return c;
}

/* The same products as shares of each quarter. */
static XYChart* percentChart(void) {
    static const double a[8] = {20, 24, 30, 28, 35, 38, 36, 42};
    static const double b[8] = {15, 18, 12, 20, 22, 19, 25, 24};
    static const double d[8] = {10, 6, 14, 12, 9, 16, 13, 18};
    XYChart* c = newChart(310, 260, "Percentages");
    CAxis_setLabels(CXYChart_xAxis(c), quarters, 8);
    AreaLayer* l = CXYChart_addAreaLayer2(c, PLOTWR_PERCENTAGE, 0);
    Layer* base = AreaLayer2Layer(l);
    CLayer_addDataSet(base, a, 8, 0x5588cc, "Alpha");
    CLayer_addDataSet(base, b, 8, 0x88bb55, "Beta");
    CLayer_addDataSet(base, d, 8, 0xeeaa44, "Gamma");
    CLayer_setDataLabelFormat(base, "{percent|0}%");
    CLayer_setDataLabelStyle(base, "", 7, 0x203040, 0);
    return c;
}

/* Two overlaid areas with a missing month each: bridged in the data colour,
 * and left open. Half-transparent so the back one shows through. */
static XYChart* gapChart(void) {
    static const double north[10] = {42, 48, 55, 61, PLOTWR_NO_VALUE, 66, 70, 64, 58, 62};
    static const double south[10] = {30, 35, 28, PLOTWR_NO_VALUE, 40, 45, 38, 50, 44, 36};
    XYChart* bridged = newChart(310, 260, "Gaps: bridged and open");
    CAxis_setLinearScale(CXYChart_yAxis(bridged), 0, 100, 20, 0);
    AreaLayer* open = CXYChart_addAreaLayer(bridged, south, 10, 0x80cc4444, "South (open)", 0);
    CAreaLayer_setGapColor(open, PLOTWR_TRANSPARENT);
    CLayer_setBorderColor(AreaLayer2Layer(open), 0x992222, 0);
    AreaLayer* filled = CXYChart_addAreaLayer(bridged, north, 10, 0x804477cc, "North (bridged)", 0);
    CLayer_setBorderColor(AreaLayer2Layer(filled), 0x224488, 0);
    return bridged;
}

/* 3D: a stack with a negative stretch below the base, and two overlaid areas. */
static XYChart* threeDChart(void) {
    static const double a[7] = {20, 30, 25, -15, -20, 15, 30};
    static const double b[7] = {15, 10, 20, 10, 12, 18, 10};
    XYChart* c = newChart(310, 260, "3D stacked");
    CAxis_setLinearScale(CXYChart_yAxis(c), -40, 60, 20, 0);
    AreaLayer* l = CXYChart_addAreaLayer2(c, PLOTWR_STACK, 14);
    Layer* base = AreaLayer2Layer(l);
    CLayer_addDataSet(base, a, 7, 0x66aadd, "Base");
    CLayer_addDataSet(base, b, 7, 0xdd8866, "Top");
    CLayer_setBorderColor(base, 0x334455, 0);
    return c;
}

static XYChart* overlay3DChart(void) {
    static const double a[7] = {30, 45, 38, 52, 48, 60, 55};
    static const double b[7] = {50, 40, 62, 58, 70, 66, 72};
    XYChart* c = newChart(310, 260, "3D overlaid");
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 20, 0);
    AreaLayer* l = CXYChart_addAreaLayer2(c, PLOTWR_OVERLAY, 24);
    Layer* base = AreaLayer2Layer(l);
    CLayer_addDataSet(base, a, 7, 0x77bb77, "Front");
    CLayer_addDataSet(base, b, 7, 0x9977cc, "Back");
    CLayer_setBorderColor(base, 0x334455, 0);
    CLayer_setDataLabelFormat(base, "{value}");
    CLayer_setDataLabelStyle(base, "", 7, 0x203040, 0);
    return c;
}

/* Swapped axes: the areas grow to the right. */
static XYChart* swappedChart(void) {
    static const double a[6] = {20, 35, 30, 45, 40, 50};
    static const double b[6] = {15, 10, 20, 15, 25, 20};
    XYChart* c = newChart(310, 260, "Stacked, swapped axes");
    CXYChart_swapXY(c, true);
    AreaLayer* l = CXYChart_addAreaLayer2(c, PLOTWR_STACK, 0);
    Layer* base = AreaLayer2Layer(l);
    CLayer_addDataSet(base, a, 6, 0x4499aa, "East");
    CLayer_addDataSet(base, b, 6, 0xaa9944, "West");
    CLayer_setDataLabelFormat(base, "{value}");
    CLayer_setDataLabelStyle(base, "", 7, 0x203040, 0);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(640, 810, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[6] = {stackedChart(), percentChart(), gapChart(), threeDChart(), overlay3DChart(), swappedChart()};
    for (int i = 0; i < 6; ++i) CMultiChart_addChart(m, 10 + 320 * (i % 2), 10 + 265 * (i / 2), XYChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "area_sample", "Area layers", "area charts", "title='{dataSetName} {xLabel}: {value}'");
    for (int i = 0; i < 6; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
