/* Zooming and scrolling with the view-port manager: a seeded random walk
 * of daily values over two years, drawn whole with the visible part shaded,
 * then drawn again as the manager shows it after a zoom at a point and a
 * drag. Writes viewport_sample.png, viewport_sample.svg and
 * viewport_sample.html into the current folder.
 * Chart types: view port, line */
#include <stdio.h>

#include "plotwr.h"
#include "sample_page.h"

#define DAYS 730

static double dates[DAYS], values[DAYS];

static void makeData(void) {
    RanSeries* r = CRanSeries_create(84);
    const double* data;
    int len;
    CRanSeries_getDateSeries(r, DAYS, ZOzava_chartTime(2024, 1, 1, 0, 0, 0), 86400, false, &data, &len);
    for (int i = 0; i < len; ++i) dates[i] = data[i];
    CRanSeries_getSeries2(r, DAYS, 50, -2, 2.1, 5, 95, &data, &len);
    for (int i = 0; i < len; ++i) values[i] = data[i];
    CRanSeries_destroy(r);
}

static XYChart* lineChart(int h, const char* title) {
    XYChart* c = CXYChart_create(740, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 50, 35, 660, h - 70, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    Layer* l = LineLayer2Layer(CXYChart_addLineLayer(c, values, DAYS, 0x3366cc, "", 0));
    CLayer_setXData(l, dates, DAYS);
    CLayer_setHTMLImageMap(l, "", "", "title='{x|yyyy-mm-dd}: {value|1}'");
    return c;
}

int main(void) {
    makeData();
    ViewPortManager* vpm = CViewPortManager_create();

    /* The whole history: its automatic date range becomes the full range. */
    XYChart* whole = lineChart(240, "Two years of daily values (shaded: the zoomed view below)");
    CViewPortManager_syncDateAxisWithViewPort(vpm, "time", CXYChart_xAxis(whole));
    CViewPortManager_commitPendingSyncAxis(vpm, XYChart2BaseChart(whole));
    CViewPortManager_setChartMetrics(vpm, CBaseChart_getChartMetrics(XYChart2BaseChart(whole)));

    /* The mouse: zoom 4x horizontally at 70% across the plot area, then
     * drag 120 pixels to the right (which shows earlier dates). */
    int left = CViewPortManager_getPlotAreaLeft(vpm), width = CViewPortManager_getPlotAreaWidth(vpm);
    int top = CViewPortManager_getPlotAreaTop(vpm);
    CViewPortManager_zoomAt(vpm, 0, left + width * 7 / 10, top + 10, 4);
    CViewPortManager_startDrag(vpm);
    CViewPortManager_dragTo(vpm, 0, 120, 0);

    double from = CViewPortManager_getValueAtViewPort(vpm, "time", CViewPortManager_getViewPortLeft(vpm), false);
    double to = CViewPortManager_getValueAtViewPort(
        vpm, "time", CViewPortManager_getViewPortLeft(vpm) + CViewPortManager_getViewPortWidth(vpm), false);
    CAxis_addZone(CXYChart_xAxis(whole), from, to, 0xffe8a0);

    /* The view port drawn: the same data, its time axis synced. */
    XYChart* zoomed = lineChart(300, "The view port after the zoom and the drag");
    CViewPortManager_syncDateAxisWithViewPort(vpm, "time", CXYChart_xAxis(zoomed));
    CAxis_setLabelFormat(CXYChart_xAxis(zoomed), "{value|mmm d}");
    /* Data outside the view port is cut at the plot area's edges. */
    CXYChart_setClipping(zoomed, 0);

    MultiChart* m = CMultiChart_create(760, 570, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    CMultiChart_addChart(m, 10, 10, XYChart2BaseChart(whole));
    CMultiChart_addChart(m, 10, 260, XYChart2BaseChart(zoomed));
    CMultiChart_setMainChart(m, XYChart2BaseChart(zoomed));
    int ok = writeChartPage(page, "viewport_sample", "View-port manager", "a zoomed and dragged line chart", "");
    CBaseChart_destroy(XYChart2BaseChart(whole));
    CBaseChart_destroy(XYChart2BaseChart(zoomed));
    CBaseChart_destroy(page);
    CViewPortManager_destroy(vpm);
    return ok ? 0 : 1;
}
