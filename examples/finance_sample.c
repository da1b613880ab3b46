/* Box layers: price bars coloured by the move since the previous close and
 * by open against close, candlesticks, a box-whisker chart coloured per item
 * with a legend, and horizontal boxes. Writes finance_sample.png,
 * finance_sample.svg and finance_sample.html (the picture with one image-map
 * area per item) into the current folder.
 * Chart types: high-low-open-close, candlestick, box-whisker */
#include <stdio.h>

#include "plotwr.h"
#include "sample_page.h"

#define DAYS 24

static double high[DAYS], low[DAYS], open[DAYS], close[DAYS];
static const char* dayLabels[DAYS];

/* A reproducible random walk of daily prices. */
static void makePrices(void) {
    static char names[DAYS][8];
    unsigned seed = 2026;
    double price = 100;
    for (int i = 0; i < DAYS; ++i) {
        seed = seed * 1103515245u + 12345u;
        double move = ((double)((seed >> 16) & 0x7fff) / 32767.0 - 0.48) * 8;
        seed = seed * 1103515245u + 12345u;
        double range = 1 + (double)((seed >> 16) & 0x7fff) / 32767.0 * 4;
        open[i] = price;
        close[i] = price + move;
        high[i] = (open[i] > close[i] ? open[i] : close[i]) + range;
        low[i] = (open[i] < close[i] ? open[i] : close[i]) - range * 0.8;
        price = close[i];
        snprintf(names[i], sizeof names[i], "%d", i + 1);
        dayLabels[i] = names[i];
    }
}

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 45, 35, w - 65, h - 65, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    return c;
}

static void priceAxes(XYChart* c) {
    CAxis_setLabels(CXYChart_xAxis(c), dayLabels, DAYS);
    CAxis_setLabelStep(CXYChart_xAxis(c), 2, 0, 0, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), 80, 130, 10, 0);
}

/* Green when the close is at or above the previous close, red below. */
static XYChart* hlocByPreviousClose(void) {
    XYChart* c = newChart(370, 250, "HLOC: close against the previous close");
    priceAxes(c);
    HLOCLayer* l = CXYChart_addHLOCLayer3(c, high, DAYS, low, DAYS, open, DAYS, close, DAYS, 0x119933, 0xdd2222, -1,
                                          100);
    Layer* base = BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(l));
    CLayer_setLineWidth(base, 2);
    CLayer_setHTMLImageMap(base, "", "", "title='day {xLabel}: open {open|2}, close {close|2}'");
    return c;
}

/* One colour per bar from its own open and close. */
static XYChart* hlocByOpenClose(void) {
    XYChart* c = newChart(370, 250, "HLOC: open against close");
    priceAxes(c);
    HLOCLayer* l = CXYChart_addHLOCLayer(c, high, DAYS, low, DAYS, open, DAYS, close, DAYS, 0x333333);
    CHLOCLayer_setColorMethod(l, 1, 0x2266cc, 0xee8800, -1.7e308);
    BaseBoxLayer* box = HLOCLayer2BaseBoxLayer(l);
    CBaseBoxLayer_setDataGap(box, 0.3);
    CLayer_setHTMLImageMap(BaseBoxLayer2Layer(box), "", "", "title='day {xLabel}: {high|2} to {low|2}'");
    return c;
}

static XYChart* candles(void) {
    XYChart* c = newChart(370, 250, "Candlesticks");
    priceAxes(c);
    CandleStickLayer* l =
        CXYChart_addCandleStickLayer(c, high, DAYS, low, DAYS, open, DAYS, close, DAYS, 0x22aa55, 0xdd3333, 0x333333);
    Layer* base = BaseBoxLayer2Layer(CandleStickLayer2BaseBoxLayer(l));
    CLayer_setHTMLImageMap(base, "", "", "title='day {xLabel}: open {open|2}, close {close|2}'");
    return c;
}

/* Quarterly returns of four funds, one colour each, with a legend. */
static XYChart* funds(void) {
    static const char* names[4] = {"Growth", "Value", "Bonds", "Cash"};
    static const int colors[4] = {0x5588dd, 0xdd7744, 0x55aa66, 0xaaaaaa};
    static const double top[4] = {9.5, 6.8, 4.1, 2.2};
    static const double bottom[4] = {-2.5, 0.4, 1.2, 1.6};
    static const double maxv[4] = {18, 11, 6.5, 2.6};
    static const double minv[4] = {-9, -4, -1.5, 1.2};
    static const double med[4] = {3.5, 3.9, 2.6, 1.9};
    XYChart* c = newChart(370, 250, "Fund returns, % per quarter");
    CBaseChart_addLegend(XYChart2BaseChart(c), 60, 222, false, "", 8);
    CXYChart_setPlotArea(c, 45, 35, 305, 160, 0xffffff, -1, 0x888888, 0xe8e8e8, -1);
    CAxis_setLabels(CXYChart_xAxis(c), names, 4);
    BoxWhiskerLayer* l = CXYChart_addBoxWhiskerLayer2(c, top, 4, bottom, 4, maxv, 4, minv, 4, med, 4, colors, 4,
                                                      0.6, names, 4);
    Layer* base = BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(l));
    CLayer_setLineWidth(base, 2);
    CLayer_setHTMLImageMap(base, "", "", "title='{xLabel}: median {med}, {min} to {max}'");
    /* The best quarter above each whisker. */
    CLayer_setDataLabelFormat(base, "{max}");
    CLayer_setDataLabelStyle(base, "", 8, 0x203060, 0);
    return c;
}

/* Delivery times per route as horizontal boxes, one route highlighted. */
static XYChart* routes(void) {
    static const char* names[5] = {"North", "East", "South", "West", "Air"};
    static const double top[5] = {5.5, 7, 4.2, 6.1, 2.4};
    static const double bottom[5] = {3, 4.1, 2.5, 3.3, 1.2};
    static const double maxv[5] = {8, 9.5, 6, 8.8, 3.1};
    static const double minv[5] = {2, 2.8, 1.5, 2.2, 0.8};
    static const double med[5] = {4.1, 5.2, 3.1, 4.4, 1.9};
    XYChart* c = newChart(370, 250, "Delivery days per route");
    CXYChart_swapXY(c, true);
    CAxis_setLabels(CXYChart_xAxis(c), names, 5);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 2, 0);
    BoxWhiskerLayer* l =
        CXYChart_addBoxWhiskerLayer(c, top, 5, bottom, 5, maxv, 5, minv, 5, med, 5, 0x99bbee, 0x334466, 0x334466);
    CBoxWhiskerLayer_setBoxColor(l, 4, 0xffcc55);
    Layer* base = BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(l));
    CLayer_setHTMLImageMap(base, "", "", "title='{xLabel}: {bottom} to {top} days'");
    return c;
}

int main(void) {
    makePrices();
    MultiChart* m = CMultiChart_create(760, 780, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[5] = {hlocByPreviousClose(), hlocByOpenClose(), candles(), funds(), routes()};
    const int at[5][2] = {{10, 10}, {385, 10}, {10, 270}, {385, 270}, {10, 530}};
    for (int i = 0; i < 5; ++i) CMultiChart_addChart(m, at[i][0], at[i][1], XYChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "finance_sample", "Box layers", "price and box charts", "");
    for (int i = 0; i < 5; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
