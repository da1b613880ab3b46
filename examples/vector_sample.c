/* Vector layers: a wind field of arrows sized in pixels, price moves drawn
 * as arrows measured in y-axis units, a labelled route whose arrows join
 * each point to the next, and arrows with custom heads and stems. Writes
 * vector_sample.png, vector_sample.svg and vector_sample.html (the picture
 * with its image map of the arrow areas) into the current folder.
 * Chart types: vector, scatter */
#include <math.h>
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static XYChart* newChart(const char* title) {
    XYChart* c = CXYChart_create(305, 280, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 45, 55, 240, 190, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    return c;
}

/* A 9 x 6 wind field: direction turning around a low, length in pixels. */
static XYChart* windChart(void) {
    static double x[54], y[54], len[54], dir[54];
    int n = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 6; ++j, ++n) {
            const double dx = i - 4, dy = j - 2.5, r = sqrt(dx * dx + dy * dy);
            x[n] = i;
            y[n] = j;
            /* Counter-clockwise around (4, 2.5), faster away from the centre. */
            dir[n] = fmod(atan2(dx, dy) * 180 / 3.14159265358979 + 270, 360);
            len[n] = 8 + 3 * r;
        }
    XYChart* c = newChart("Wind field (pixel lengths)");
    CBaseChart_addLegend(XYChart2BaseChart(c), 45, 26, false, "", 8);
    CAxis_setLinearScale(CXYChart_xAxis(c), -1, 9, 1, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), -1, 6, 1, 0);
    VectorLayer* v = CXYChart_addVectorLayer(c, x, n, y, n, len, n, dir, n, 0, 0x2266bb, "wind");
    /* Centred on the grid point. */
    CVectorLayer_setArrowAlignment(v, 5);
    CVectorLayer_setArrowHead(v, 7, 0);
    return c;
}

/* Daily close and the next day's move, in y-axis units. */
static XYChart* moveChart(void) {
    static const double close[10] = {52, 55, 53, 58, 61, 57, 54, 59, 63, 60};
    double move[10], up[10];
    for (int i = 0; i < 10; ++i) {
        move[i] = i < 9 ? close[i + 1] - close[i] : 0;
        up[i] = 0;
    }
    XYChart* c = newChart("Price moves (y-axis units)");
    CAxis_setLinearScale(CXYChart_yAxis(c), 45, 70, 5, 0);
    CAxis_setLinearScale(CXYChart_xAxis(c), -0.5, 9.5, 1, 0);
    /* A negative move turns the upward arrow round. */
    VectorLayer* v = CXYChart_addVectorLayer(c, NULL, 0, close, 10, move, 10, up, 10, 2, 0x338833, "move");
    Layer* l = VectorLayer2Layer(v);
    CLayer_setLineWidth(l, 3);
    CDataSet_setDataColor(CLayer_getDataSet(l, 0), 0x338833, 0x225522, 0x88cc88, -1);
    CLayer_setDataLabelFormat(l, "{len|0}");
    CLayer_setDataLabelStyle(l, "", 7, 0x225522, 0);
    return c;
}

/* A route through six waypoints: each arrow ends at the next point. */
static XYChart* routeChart(void) {
    static const double x[6] = {1, 3, 6, 8, 7, 4};
    static const double y[6] = {2, 5, 6, 3, 1, 1.5};
    XYChart* c = newChart("Route (end points, labelled)");
    CBaseChart_addLegend(XYChart2BaseChart(c), 45, 26, false, "", 8);
    VectorLayer* v = CXYChart_addVectorLayer(c, x, 6, y, 6, NULL, 0, NULL, 0, 3, 0xcc5522, "legs");
    /* Clear of the waypoint symbols at both ends. */
    CVectorLayer_setVectorMargin(v, 5, 1.7e308);
    Layer* l = VectorLayer2Layer(v);
    /* The default label of end points: "(x,y)->(end x,end y)" mid-arrow. */
    CLayer_setDataLabelStyle(l, "", 7, 0x803010, 0);
    LineLayer* stops = CXYChart_addScatterLayer(c, x, 6, y, 6, "waypoints", PLOTWR_SQUARE_SYMBOL, 7, 0x505050, -1);
    (void)stops;
    return c;
}

/* The same four arrows with the built-in shape, a wide custom head, a
 * tapering custom stem and a thick bar stem without a head. */
static XYChart* shapeChart(void) {
    static const double x[4] = {0, 0, 0, 0}, len[4] = {150, 150, 150, 150}, dir[4] = {90, 90, 90, 90};
    static const int head[10] = {-10, -6, 0, 0, 10, -6, 0, 10, -10, -6};
    static const int stem[8] = {-20, 0, -4, 100, 4, 100, 20, 0};
    XYChart* c = newChart("Custom heads and stems");
    CAxis_setLinearScale(CXYChart_xAxis(c), -0.2, 1.6, 0.5, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), -0.5, 3.5, 1, 0);
    const char* names[4] = {"built-in", "custom head", "custom stem", "bar, no head"};
    const int colors[4] = {0x2266bb, 0xbb3366, 0x6633bb, 0x339999};
    for (int k = 0; k < 4; ++k) {
        const double yk = 3 - k;
        VectorLayer* v = CXYChart_addVectorLayer(c, x, 1, &yk, 1, len, 1, dir, 1, 0, colors[k], names[k]);
        Layer* l = VectorLayer2Layer(v);
        CLayer_setDataLabelFormat(l, names[k]);
        CLayer_setDataLabelStyle(l, "", 8, 0x404040, 0);
        if (k == 1) {
            CVectorLayer_setArrowHead2(v, head, 10);
            CVectorLayer_setArrowHead(v, 18, 14);
        }
        if (k == 2) CVectorLayer_setArrowStem(v, stem, 8);
        if (k == 3) {
            CVectorLayer_setArrowHead(v, 0, 0);
            CLayer_setLineWidth(l, 6);
        }
    }
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(630, 580, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[4] = {windChart(), moveChart(), routeChart(), shapeChart()};
    CMultiChart_addChart(m, 5, 5, XYChart2BaseChart(charts[0]));
    CMultiChart_addChart(m, 320, 5, XYChart2BaseChart(charts[1]));
    CMultiChart_addChart(m, 5, 295, XYChart2BaseChart(charts[2]));
    CMultiChart_addChart(m, 320, 295, XYChart2BaseChart(charts[3]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "vector_sample", "Vector layers", "vector charts", "title='{dataSetName}: {len|1} at {dir|0}'");
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
