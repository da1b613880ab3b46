/* Plot-area decorations: alternating bands with a dashed grid and minor
 * grid lines, four coloured quadrants with the axes crossing at the origin,
 * a tiled and a centred background image, and a chart with swapped axes.
 * The background pictures are drawn first by the library itself. Writes
 * xy_plotarea_sample.png, xy_plotarea_sample.svg and xy_plotarea_sample.html
 * (the picture with its image map) into the current folder.
 * Chart types: plot area */
#include <math.h>

#include "plotwr.h"
#include "sample_page.h"

#define TILE_FILE "xy_plotarea_tile.png"
#define BADGE_FILE "xy_plotarea_badge.png"

/* A 16x16 pale tile with a thin diagonal, and a larger round badge: the
 * pictures the plot areas below put behind their data. */
static int writeBackgrounds(void) {
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 16, 16, 0xfbf7ee);
    CDrawArea_line(d, 0, 16, 16, 0, 0xeadfc4, 1);
    int ok = CDrawArea_outPNG(d, TILE_FILE);
    /* A larger size keeps the old pixels: clear them. */
    CDrawArea_setSize(d, 90, 90, 0xffffff);
    CDrawArea_setBgColor(d, 0xffffff);
    CDrawArea_circle(d, 45, 45, 40, 40, 0xd8e4f4, 0xeef3fb);
    CDrawArea_circle(d, 45, 45, 24, 24, 0xd8e4f4, 0xffffff);
    ok = ok && CDrawArea_outPNG(d, BADGE_FILE);
    CDrawArea_destroy(d);
    return ok;
}

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    return c;
}

/* Horizontal bands between the y ticks, a dashed major grid and a dotted
 * minor grid. */
static XYChart* bandsChart(void) {
    static const double temp[12] = {4, 6, 10, 14, 18, 22, 25, 24, 20, 14, 9, 5};
    XYChart* c = newChart(370, 250, "Bands, dashed grid, minor grid");
    BaseChart* b = XYChart2BaseChart(c);
    PlotArea* p = CXYChart_setPlotArea(c, 45, 35, 300, 175, 0xffffff, 0xeef2fa, 0x888888, -1, -1);
    CPlotArea_setGridColor(p, CBaseChart_dashLineColor(b, 0x8899bb, 0x0202), CBaseChart_dashLineColor(b, 0x8899bb, 0x0202),
                           CBaseChart_dashLineColor(b, 0xccd4e4, 0x0101), -1);
    CAxis_setLinearScale(CXYChart_xAxis(c), 0, 11, 1, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 30, 5, 2.5);
    CAxis_setTitle(CXYChart_yAxis(c), "deg C", "", 8, 0x404040);
    LineLayer* l = CXYChart_addLineLayer(c, temp, 12, 0xcc3333, "Temperature", 0);
    CDataSet_setDataSymbol(CLayer_getDataSet(LineLayer2Layer(l), 0), PLOTWR_CIRCLE_SYMBOL, 7, 0xcc3333, -1, 1);
    CLayer_setLineWidth(LineLayer2Layer(l), 2);
    return c;
}

/* Four quadrants, each its own colour, meeting where the axes cross at
 * the origin. */
static XYChart* quadrantChart(void) {
    /* A cubic that passes through all four quadrants. */
    double x[17], y[17];
    for (int i = 0; i < 17; ++i) {
        x[i] = i - 8;
        y[i] = 0.06 * x[i] * x[i] * x[i] - 2.2 * x[i];
    }
    XYChart* c = newChart(370, 250, "Quadrants, axes at the origin");
    PlotArea* p = CXYChart_setPlotArea(c, 25, 35, 320, 195, 0xffffff, -1, -1, 0xd0d0d0, 0xd0d0d0);
    CPlotArea_set4QBgColor(p, 0xe4f2e4, 0xfaf0dc, 0xf6e0e0, 0xe0e8f6, 0x888888);
    CXYChart_setAxisAtOrigin(c, 3, 0);
    CAxis_setLinearScale(CXYChart_xAxis(c), -10, 10, 5, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), -20, 20, 10, 0);
    LineLayer* l = CXYChart_addLineLayer(c, y, 17, 0x3355aa, "Response", 0);
    CLayer_setXData(LineLayer2Layer(l), x, 17);
    CDataSet_setDataSymbol(CLayer_getDataSet(LineLayer2Layer(l), 0), PLOTWR_SQUARE_SYMBOL, 5, 0x3355aa, -1, 1);
    CLayer_setLineWidth(LineLayer2Layer(l), 2);
    return c;
}

/* One chart over a tiled picture, one over a centred picture. */
static XYChart* imageChart(int tiled) {
    static const double v[8] = {30, 42, 38, 55, 61, 58, 70, 76};
    XYChart* c = newChart(370, 250, tiled ? "Tiled background image" : "Centred background image");
    PlotArea* p = CXYChart_setPlotArea(c, 45, 35, 300, 175, 0xffffff, -1, 0x888888, 0xc8c8c8, -1);
    CPlotArea_setBackground2(p, tiled ? TILE_FILE : BADGE_FILE, tiled ? 0 : 5);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 25, 0);
    LineLayer* l = CXYChart_addLineLayer(c, v, 8, tiled ? 0x996611 : 0x2266aa, "Visits", 0);
    CLayer_setLineWidth(LineLayer2Layer(l), 2);
    CDataSet_setDataSymbol(CLayer_getDataSet(LineLayer2Layer(l), 0), PLOTWR_DIAMOND_SYMBOL, 7, 0xffffff,
                           tiled ? 0x996611 : 0x2266aa, 1);
    return c;
}

/* x runs up the left side, y along the bottom; the bands between the x
 * ticks and the thick grid at the y ticks turn with the axes. */
static XYChart* swappedChart(void) {
    static const char* days[5] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
    static const double calls[5] = {120, 95, 140, 110, 80};
    XYChart* c = newChart(370, 250, "Swapped axes: x up the side, bands along x");
    PlotArea* p = CXYChart_setPlotArea(c, 45, 35, 300, 180, 0xffffff, -1, 0x888888, 0xb0b8c8, -1);
    CPlotArea_setAltBgColor(p, false, 0xffffff, 0xf2f0fa, 0x888888);
    CPlotArea_setGridWidth(p, 2, 1, 1, 1);
    CXYChart_swapXY(c, true);
    CAxis_setLabels(CXYChart_xAxis(c), days, 5);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 160, 40, 0);
    LineLayer* l = CXYChart_addLineLayer(c, calls, 5, 0x7744aa, "Calls", 0);
    CLayer_setLineWidth(LineLayer2Layer(l), 2);
    CDataSet_setDataSymbol(CLayer_getDataSet(LineLayer2Layer(l), 0), PLOTWR_CIRCLE_SYMBOL, 8, 0x7744aa, -1, 1);
    return c;
}

int main(void) {
    if (!writeBackgrounds()) return 1;
    MultiChart* m = CMultiChart_create(760, 790, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[5] = {bandsChart(), quadrantChart(), imageChart(1), imageChart(0), swappedChart()};
    static const int at[5][2] = {{10, 10}, {390, 10}, {10, 270}, {390, 270}, {10, 530}};
    for (int i = 0; i < 5; ++i) CMultiChart_addChart(m, at[i][0], at[i][1], XYChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "xy_plotarea_sample", "Plot areas", "plot areas", "title='{dataSetName} {x}: {value}'");
    for (int i = 0; i < 5; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
