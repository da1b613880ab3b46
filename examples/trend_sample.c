/* Trend layers: noisy measurements drawn as scatter points with a linear
 * trend and its confidence and prediction bands, a cubic trend through a
 * rise and fall, and an exponential trend with multiplicative bands. Writes
 * trend_sample.png, trend_sample.svg and trend_sample.html (the picture with
 * the trend areas in its image map) into the current folder.
 * Chart types: trend, scatter */
#include <math.h>
#include <stdio.h>

#include "plotwr.h"
#include "sample_page.h"

/* Repeatable noise in [-1, 1]. */
static double noise(unsigned* seed) {
    *seed = *seed * 1103515245u + 12345u;
    return ((double)((*seed >> 16) & 0x7fff) / 32767.0 - 0.5) * 2;
}

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    if (title[0]) CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 50, 60, w - 80, h - 100, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    CBaseChart_addLegend(XYChart2BaseChart(c), 50, 26, false, "", 8);
    return c;
}

static void addPoints(XYChart* c, const double* x, const double* y, int n, int color) {
    CXYChart_addScatterLayer(c, x, n, y, n, "Measured", PLOTWR_SQUARE_SYMBOL, 7, color, -1);
}

/* Output against load: a straight trend with a 95% confidence band inside
 * a 95% prediction band; the fit is reported in the title. */
static XYChart* linearChart(void) {
    static double x[30], y[30];
    unsigned seed = 7;
    for (int i = 0; i < 30; ++i) {
        x[i] = 2 + i * 0.6 + noise(&seed);
        y[i] = 12 + 2.4 * x[i] + 6 * noise(&seed);
    }
    XYChart* c = newChart(620, 330, "");
    addPoints(c, x, y, 30, 0x3366cc);
    TrendLayer* t = CXYChart_addTrendLayer2(c, x, 30, y, 30, 0xcc3333, "Linear trend", 0);
    CDataSet_setLineWidth(CLayer_getDataSet(TrendLayer2Layer(t), 0), 2);
    CTrendLayer_addConfidenceBand(t, 95, 0x80ff9999, 0xcc6666, 1, -1, -1, -1);
    CTrendLayer_addPredictionBand(t, 95, 0xc0ffcc99, 0xcc9966, 1, -1, -1, -1);
    char title[160];
    snprintf(title, sizeof title, "Linear: y = %.2f + %.2f x, r = %.3f, s = %.2f", CTrendLayer_getIntercept(t),
             CTrendLayer_getSlope(t), CTrendLayer_getCorrelation(t), CTrendLayer_getStdError(t));
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CAxis_setTitle(CXYChart_xAxis(c), "load", "", 9, 0x404040);
    CAxis_setTitle(CXYChart_yAxis(c), "output", "", 9, 0x404040);
    return c;
}

/* A rise and fall fitted by a cubic, with its confidence band. */
static XYChart* cubicChart(void) {
    static double x[24], y[24];
    unsigned seed = 99;
    for (int i = 0; i < 24; ++i) {
        x[i] = i * 0.5;
        y[i] = 10 + 9 * x[i] - 1.1 * x[i] * x[i] + 0.03 * x[i] * x[i] * x[i] + 3 * noise(&seed);
    }
    XYChart* c = newChart(300, 260, "Cubic trend");
    addPoints(c, x, y, 24, 0x339966);
    TrendLayer* t = CXYChart_addTrendLayer2(c, x, 24, y, 24, 0x116633, "Order 3", 0);
    CTrendLayer_setRegressionType(t, 3);
    CDataSet_setLineWidth(CLayer_getDataSet(TrendLayer2Layer(t), 0), 2);
    CTrendLayer_addConfidenceBand(t, 90, 0x8066cc99, -1, 0, -1, -1, -1);
    return c;
}

/* Growth fitted by an exponential: its bands widen with the curve. */
static XYChart* exponentialChart(void) {
    static double x[20], y[20];
    unsigned seed = 3;
    for (int i = 0; i < 20; ++i) {
        x[i] = i;
        y[i] = 4 * exp(0.17 * i) * (1 + 0.12 * noise(&seed));
    }
    XYChart* c = newChart(300, 260, "Exponential trend");
    addPoints(c, x, y, 20, 0xcc6600);
    TrendLayer* t = CXYChart_addTrendLayer2(c, x, 20, y, 20, 0x884400, "Exponential", 0);
    CTrendLayer_setRegressionType(t, -1);
    CDataSet_setLineWidth(CLayer_getDataSet(TrendLayer2Layer(t), 0), 2);
    CTrendLayer_addConfidenceBand(t, 95, 0x80ffcc66, -1, 0, -1, -1, -1);
    CTrendLayer_addPredictionBand(t, 95, PLOTWR_TRANSPARENT, 0xcc9966, 1, -1, -1, -1);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(640, 630, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[3] = {linearChart(), cubicChart(), exponentialChart()};
    CMultiChart_addChart(m, 10, 10, XYChart2BaseChart(charts[0]));
    CMultiChart_addChart(m, 10, 355, XYChart2BaseChart(charts[1]));
    CMultiChart_addChart(m, 330, 355, XYChart2BaseChart(charts[2]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "trend_sample", "Trend layers", "trend charts", "title='{dataSetName}'");
    for (int i = 0; i < 3; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
