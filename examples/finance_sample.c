/* Box layers over simulated prices: daily price bars coloured by the move
 * since the previous close, half-hourly bars coloured by open against close
 * and daily candlesticks, both with volume bars; then a box-whisker chart
 * coloured per item with a legend, and horizontal boxes. The prices come
 * from the finance simulator seeded by a text, so they are the same in every
 * run. Writes finance_sample.png, finance_sample.svg and finance_sample.html
 * (the picture with one image-map area per item) into the current folder.
 * Chart types: high-low-open-close, candlestick, box-whisker */
#include <stdio.h>

#include "plotwr.h"
#include "sample_page.h"

#define MAX_BARS 40

/* One simulated history, copied out with a label per time stamp. */
typedef struct {
    int count;
    double high[MAX_BARS], low[MAX_BARS], open[MAX_BARS], close[MAX_BARS], volume[MAX_BARS];
    char names[MAX_BARS][8];
    const char* labels[MAX_BARS];
} Prices;

static Prices daily, intraday;

static void copyColumn(void (*get)(FinanceSimulator*, const double**, int*), FinanceSimulator* f, double* out,
                       int count) {
    const double* data;
    int len;
    get(f, &data, &len);
    for (int i = 0; i < count && i < len; ++i) out[i] = data[i];
}

/* Day labels ("3/2") for daily stamps, clock times ("10:30") otherwise. */
static void simulate(Prices* p, const char* seed, double start, double end, int resolution) {
    FinanceSimulator* f = CFinanceSimulator_create2(seed, start, end, resolution);
    const double* stamps;
    int len;
    CFinanceSimulator_getTimeStamps(f, &stamps, &len);
    p->count = len < MAX_BARS ? len : MAX_BARS;
    copyColumn(CFinanceSimulator_getHighData, f, p->high, p->count);
    copyColumn(CFinanceSimulator_getLowData, f, p->low, p->count);
    copyColumn(CFinanceSimulator_getOpenData, f, p->open, p->count);
    copyColumn(CFinanceSimulator_getCloseData, f, p->close, p->count);
    copyColumn(CFinanceSimulator_getVolData, f, p->volume, p->count);
    for (int i = 0; i < p->count; ++i) {
        long long secondOfDay = (long long)stamps[i] % 86400;
        int ymd = ZOzava_getChartYMD(stamps[i]);
        if (resolution >= 86400)
            snprintf(p->names[i], sizeof p->names[i], "%d/%d", ymd / 100 % 100, ymd % 100);
        else
            snprintf(p->names[i], sizeof p->names[i], "%d:%02d", (int)(secondOfDay / 3600),
                     (int)(secondOfDay / 60 % 60));
        p->labels[i] = p->names[i];
    }
    CFinanceSimulator_destroy(f);
}

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 45, 35, w - 65, h - 65, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    return c;
}

static void priceAxes(XYChart* c, const Prices* p, int labelStep) {
    CAxis_setLabels(CXYChart_xAxis(c), p->labels, p->count);
    CAxis_setLabelStep(CXYChart_xAxis(c), labelStep, 0, 0, 0);
}

/* Volumes as pale bars in the bottom third, on a right-hand axis three
 * times their highest value; added after the prices so they lie behind. */
static void volumeBars(XYChart* c, const Prices* p) {
    BarLayer* bars = CXYChart_addBarLayer(c, p->volume, p->count, 0xc8d4ec, "Volume", 0);
    Layer* base = BarLayer2Layer(bars);
    CLayer_setUseYAxis2(base, true);
    CLayer_setHTMLImageMap(base, "", "", "title='{xLabel}: volume {value|0}'");
    Axis* y2 = CXYChart_yAxis2(c);
    CAxis_setLinearScale(y2, 0, 7500000, 2500000, 0);
    CAxis_setLabelFormat(y2, "{={value}/1000000|1}M");
    CAxis_setColors(y2, 0x888888, 0x7080a0, 0x7080a0, 0x888888);
}

/* Green when the close is at or above the previous close, red below. */
static XYChart* hlocByPreviousClose(void) {
    XYChart* c = newChart(370, 250, "Daily HLOC: close against previous close");
    priceAxes(c, &daily, 3);
    HLOCLayer* l = CXYChart_addHLOCLayer3(c, daily.high, daily.count, daily.low, daily.count, daily.open,
                                          daily.count, daily.close, daily.count, 0x119933, 0xdd2222, -1, 1000);
    Layer* base = BaseBoxLayer2Layer(HLOCLayer2BaseBoxLayer(l));
    CLayer_setLineWidth(base, 2);
    CLayer_setHTMLImageMap(base, "", "", "title='{xLabel}: open {open}, close {close}'");
    return c;
}

/* One colour per bar from its own open and close, with the volumes. */
static XYChart* hlocByOpenClose(void) {
    XYChart* c = newChart(370, 250, "Half-hourly HLOC with volume");
    CXYChart_setPlotArea(c, 45, 35, 280, 185, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    priceAxes(c, &intraday, 4);
    HLOCLayer* l = CXYChart_addHLOCLayer(c, intraday.high, intraday.count, intraday.low, intraday.count,
                                         intraday.open, intraday.count, intraday.close, intraday.count, 0x333333);
    CHLOCLayer_setColorMethod(l, 1, 0x2266cc, 0xee8800, -1.7e308);
    BaseBoxLayer* box = HLOCLayer2BaseBoxLayer(l);
    CBaseBoxLayer_setDataGap(box, 0.3);
    CLayer_setHTMLImageMap(BaseBoxLayer2Layer(box), "", "", "title='{xLabel}: {high} to {low}'");
    volumeBars(c, &intraday);
    return c;
}

static XYChart* candles(void) {
    XYChart* c = newChart(370, 250, "Daily candlesticks with volume");
    CXYChart_setPlotArea(c, 45, 35, 280, 185, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    priceAxes(c, &daily, 3);
    CandleStickLayer* l = CXYChart_addCandleStickLayer(c, daily.high, daily.count, daily.low, daily.count, daily.open,
                                                       daily.count, daily.close, daily.count, 0x22aa55, 0xdd3333,
                                                       0x333333);
    Layer* base = BaseBoxLayer2Layer(CandleStickLayer2BaseBoxLayer(l));
    CLayer_setHTMLImageMap(base, "", "", "title='{xLabel}: open {open}, close {close}'");
    volumeBars(c, &daily);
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
    /* A month of trading days, and two days at half-hour steps. */
    simulate(&daily, "Plotwright", ZOzava_chartTime(2026, 3, 2, 0, 0, 0), ZOzava_chartTime(2026, 4, 1, 0, 0, 0),
             86400);
    simulate(&intraday, "Plotwright", ZOzava_chartTime(2026, 3, 5, 0, 0, 0),
             ZOzava_chartTime(2026, 3, 6, 23, 0, 0), 1800);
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
