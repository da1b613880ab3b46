/* Meters: a half-circle pressure gauge with coloured zones, a full-circle
 * compass dial with text labels and two needles, and four bar gauges, one
 * with its scale on each side of its body. Writes meter_sample.png,
 * meter_sample.svg and meter_sample.html into the current folder (meters add
 * no image-map areas).
 * Chart types: angular meter, linear meter */
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static BaseChart* chartOf(AngularMeter* m) { return BaseMeter2BaseChart(AngularMeter2BaseMeter(m)); }
static BaseChart* linearChartOf(LinearMeter* m) { return BaseMeter2BaseChart(LinearMeter2BaseMeter(m)); }

/* 0 to 100 bar over the upper half circle, green, amber and red bands along
 * the scale, one needle. */
static AngularMeter* pressureGauge(void) {
    AngularMeter* m = CAngularMeter_create(340, 260, 0xf4f6fa, 0x9aa4b8, 0);
    BaseMeter* b = AngularMeter2BaseMeter(m);
    CBaseChart_addTitle(chartOf(m), "Boiler pressure", "bold", 11, 0x203050, -1, -1);
    CAngularMeter_setMeter(m, 170, 215, 140, -90, 90);
    /* A half-disc face with a dark rim. */
    CAngularMeter_addRingSector(m, 0, 152, -90, 90, 0xffffff, 0x9aa4b8);
    CAngularMeter_addRingSector(m, 146, 152, -90, 90, 0x5a6680, -1);
    CBaseMeter_setScale(b, 0, 100, 10, 5, 1);
    CBaseMeter_setLineWidth(b, 0, 2, 1, 1);
    CBaseMeter_setTickLength(b, -18, PLOTWR_DERIVED_TICK_LENGTH, PLOTWR_DERIVED_TICK_LENGTH);
    CBaseMeter_setLabelPos(b, true, 3);
    /* The bands sit under the ticks, as deep as the major ticks. */
    CAngularMeter_addZone2(m, 0, 60, 0x9fdf9f, -1);
    CAngularMeter_addZone2(m, 60, 80, 0xffe27a, -1);
    CAngularMeter_addZone2(m, 80, 100, 0xff8a80, -1);
    CBaseChart_addText(chartOf(m), 170, 170, "bar", "bold", 10, 0x5a6680, 5, 0, false);
    MeterPointer* p = CBaseMeter_addPointer(b, 67, 0x2a4d8f, -1);
    CMeterPointer_setShape(p, 2, 0.9, 1.3);
    CAngularMeter_setCap(m, 12, 0x404860, 0x202020);
    return m;
}

/* A compass: N, NE, E ... around the whole circle, the heading needle and a
 * thinner one for the wind. */
static AngularMeter* compassDial(void) {
    AngularMeter* m = CAngularMeter_create(300, 260, 0xf4f6fa, 0x9aa4b8, 0);
    BaseMeter* b = AngularMeter2BaseMeter(m);
    CBaseChart_addTitle(chartOf(m), "Heading and wind", "bold", 11, 0x203050, -1, -1);
    CAngularMeter_setMeter(m, 150, 146, 90, 0, 360);
    CAngularMeter_addRing(m, 0, 90, 0xe8eef8, 0x5a6680);
    /* The quadrants alternate in shade behind the scale. */
    for (int q = 0; q < 4; q += 2)
        CAngularMeter_addRingSector(m, 54, 90, q * 90, q * 90 + 90, 0xd6deec, -1);
    static const char* const points[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    CBaseMeter_setScale2(b, 0, 360, points, 8);
    /* Minor ticks every 15 degrees between the labelled points. */
    for (int a = 15; a < 360; a += 15)
        if (a % 45 != 0) CBaseMeter_addLabel(b, a, "-");
    CBaseMeter_setTickLength(b, -12, -6, -3);
    CBaseMeter_setLabelStyle(b, "bold", 10, 0x203050, 0);
    CBaseMeter_setLabelPos(b, false, 4);
    MeterPointer* heading = CBaseMeter_addPointer(b, 62, 0xc0392b, -1);
    CMeterPointer_setShape(heading, 3, 0.95, 1);
    MeterPointer* wind = CBaseMeter_addPointer(b, 245, 0x2e7d32, -1);
    CMeterPointer_setShape(wind, 5, 0.8, 0.8);
    CAngularMeter_setCap(m, 7, 0xdddddd, 0x404040);
    return m;
}

/* A horizontal bar gauge, the scale below (side 2) or above (side 8) the
 * body: three zones, a target marker and the current value. */
static LinearMeter* horizontalGauge(const char* title, int side, double value, double target) {
    LinearMeter* m = CLinearMeter_create(320, 125, 0xf4f6fa, 0x9aa4b8, 0);
    BaseMeter* b = LinearMeter2BaseMeter(m);
    CBaseChart_addTitle(linearChartOf(m), title, "bold", 10, 0x203050, -1, -1);
    const int top = side == 2 ? 40 : 62;
    CLinearMeter_setMeter(m, 22, top, 276, 26, side, false);
    CBaseMeter_setScale(b, 0, 100, 10, 5, 0);
    CLinearMeter_setRail(m, 0x5a6680, 2, 6);
    CLinearMeter_addZone(m, 0, 60, 0x9fdf9f, "normal");
    CLinearMeter_addZone(m, 60, 85, 0xffe27a, "high");
    TextBox* alarm = CLinearMeter_addZone(m, 85, 100, 0xff8a80, "alarm");
    CTextBox_setFontColor(alarm, 0x7a0000);
    CBaseMeter_setMeterColors(b, 0x5a6680, 0x203050, 0x5a6680);
    MeterPointer* marker = CBaseMeter_addPointer(b, target, 0x203050, -1);
    CMeterPointer_setShape(marker, 4, 1, 2);
    CBaseMeter_addPointer(b, value, 0x2a4d8f, -1);
    return m;
}

/* A vertical bar gauge, the scale on its left (side 4) or right (side 6):
 * zones along the scale, reversed for a depth gauge. */
static LinearMeter* verticalGauge(const char* title, int side, int reversed, double value) {
    LinearMeter* m = CLinearMeter_create(155, 255, 0xf4f6fa, 0x9aa4b8, 0);
    BaseMeter* b = LinearMeter2BaseMeter(m);
    CBaseChart_addTitle(linearChartOf(m), title, "bold", 10, 0x203050, -1, -1);
    const int left = side == 6 ? 44 : 83;
    CLinearMeter_setMeter(m, left, 32, 28, 205, side, reversed);
    CBaseMeter_setScale(b, 0, 50, 10, 5, 1);
    CBaseMeter_setLabelFormat(b, reversed ? "{value} m" : "{value}\xc2\xb0");
    CLinearMeter_setRail(m, 0x5a6680, 2, 6);
    CLinearMeter_addZone(m, 0, 15, 0xbbdefb, "");
    CLinearMeter_addZone(m, 15, 35, 0xc8e6c9, "");
    CLinearMeter_addZone(m, 35, 50, reversed ? 0x90a4ae : 0xffccbc, "");
    CBaseMeter_setMeterColors(b, 0x5a6680, 0x203050, 0x5a6680);
    MeterPointer* p = CBaseMeter_addPointer(b, value, reversed ? 0x37474f : 0xc0392b, -1);
    CMeterPointer_setShape(p, 2, 1, 1.2);
    return m;
}

int main(void) {
    MultiChart* page = CMultiChart_create(660, 540, 0xffffff, -1, 0);
    BaseChart* pageChart = MultiChart2BaseChart(page);
    CBaseChart_enableVectorOutput(pageChart);
    AngularMeter* meters[2] = {pressureGauge(), compassDial()};
    CMultiChart_addChart(page, 5, 5, chartOf(meters[0]));
    CMultiChart_addChart(page, 355, 5, chartOf(meters[1]));
    CMultiChart_setMainChart(page, chartOf(meters[0]));
    LinearMeter* bars[4] = {horizontalGauge("Line load, scale below", 2, 72, 80),
                            horizontalGauge("Line load, scale above", 8, 38, 55),
                            verticalGauge("Water", 4, 0, 27.5), verticalGauge("Depth", 6, 1, 41)};
    CMultiChart_addChart(page, 5, 275, linearChartOf(bars[0]));
    CMultiChart_addChart(page, 5, 405, linearChartOf(bars[1]));
    CMultiChart_addChart(page, 340, 275, linearChartOf(bars[2]));
    CMultiChart_addChart(page, 500, 275, linearChartOf(bars[3]));

    int ok = writeChartPage(pageChart, "meter_sample", "Meters", "angular and linear meters", "");
    for (int i = 0; i < 2; ++i) CBaseChart_destroy(chartOf(meters[i]));
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(linearChartOf(bars[i]));
    CBaseChart_destroy(pageChart);
    return ok ? 0 : 1;
}
