/* Polar charts: a radar chart of two products over eight criteria on a
 * polygon grid with alternating rings, a wind rose of stacked area layers
 * over sixteen compass points with alternating sectors, a spline panel (a
 * smooth closed curve over a smooth filled area) and a wind-arrow panel
 * (arrows at measuring stations, their direction and speed). Writes
 * polar_sample.png, polar_sample.svg and polar_sample.html (the picture with
 * the image map of the data points) into the current folder.
 * Chart types: polar */
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static PolarChart* newChart(const char* title) {
    PolarChart* c = CPolarChart_create(380, 360, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(PolarChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    return c;
}

/* Two products scored 0 to 10 over eight criteria. */
static PolarChart* radarChart(void) {
    static const char* const criteria[8] = {"Speed", "Price", "Support", "Design",
                                            "Safety", "Range", "Comfort", "Service"};
    static const double alpha[8] = {8, 6, 7, 9, 7, 5, 8, 6};
    static const double beta[8] = {6, 9, 5, 6, 8, 8, 6, 9};
    PolarChart* c = newChart("Radar: two products");
    CPolarChart_setPlotArea(c, 190, 195, 120, 0xffffff, 0x8090b0, 1);
    CPolarChart_setPlotAreaBg(c, 0xffffff, 0xeef2fa, true);
    CPolarChart_setGridColor(c, 0xc0c8d8, 1, 0xc0c8d8, 1);
    CBaseChart_addLegend(PolarChart2BaseChart(c), 10, 30, false, "", 8);
    CAngularAxis_setLabels(CPolarChart_angularAxis(c), criteria, 8);
    CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 10, 2, 0);

    /* The first layer added is painted first: the filled area lies below
     * the two outlines. */
    PolarAreaLayer* fill = CPolarChart_addAreaLayer(c, alpha, 8, 0x803366cc, "");
    CPolarLayer_setBorderColor(PolarAreaLayer2PolarLayer(fill), PLOTWR_TRANSPARENT);
    /* Its points are Alpha's: the line layer's areas describe them. */
    CPolarLayer_setHTMLImageMap(PolarAreaLayer2PolarLayer(fill), "{disable}", "", "");
    PolarLayer* a = PolarLineLayer2PolarLayer(CPolarChart_addLineLayer(c, alpha, 8, 0x3366cc, "Alpha"));
    CPolarLayer_setLineWidth(a, 2);
    CPolarLayer_setDataSymbol(a, PLOTWR_SQUARE_SYMBOL, 7, 0x3366cc, PLOTWR_AUTO_COLOR, 1);
    PolarLayer* b = PolarLineLayer2PolarLayer(CPolarChart_addLineLayer(c, beta, 8, 0xdd5522, "Beta"));
    CPolarLayer_setLineWidth(b, 2);
    CPolarLayer_setDataSymbol(b, PLOTWR_CIRCLE_SYMBOL, 8, 0xdd5522, PLOTWR_AUTO_COLOR, 1);
    CPolarLayer_setHTMLImageMap(a, "", "", "title='{name} {label}: {value}'");
    CPolarLayer_setHTMLImageMap(b, "", "", "title='{name} {label}: {value}'");
    return c;
}

/* Hours of wind from sixteen compass points in three speed classes,
 * stacked: each layer's radius is the hours up to its class, and the
 * widest is drawn first so the narrower ones lie on top of it. */
static PolarChart* roseChart(void) {
    static const char* const points[16] = {"N", "", "NE", "", "E", "", "SE", "", "S", "", "SW", "", "W", "", "NW", ""};
    static const double calm[16] = {4, 3, 3, 2, 3, 3, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4};
    static const double breeze[16] = {3, 2, 2, 1, 1, 2, 3, 5, 6, 7, 8, 7, 5, 4, 3, 3};
    static const double gale[16] = {1, 1, 0, 0, 0, 1, 1, 2, 3, 4, 5, 4, 2, 2, 1, 1};
    double total[16], moderate[16], angles[16];
    for (int i = 0; i < 16; ++i) {
        moderate[i] = calm[i] + breeze[i];
        total[i] = moderate[i] + gale[i];
        angles[i] = i * 22.5;
    }
    PolarChart* c = newChart("Wind rose: hours by direction");
    CPolarChart_setPlotArea(c, 190, 200, 120, 0xffffff, 0x8090b0, 1);
    CPolarChart_setPlotAreaBg(c, 0xffffff, 0xf2f4f8, false);
    CPolarChart_setGridStyle(c, false, true);
    CPolarChart_setGridColor(c, 0xb0b8c8, 1, 0xb0b8c8, 1);
    CBaseChart_addLegend(PolarChart2BaseChart(c), 10, 30, false, "", 8);
    AngularAxis* angular = CPolarChart_angularAxis(c);
    CAngularAxis_setLinearScale2(angular, 0, 360, points, 16);
    CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 20, 5, 0);
    CAxis_setLabelFormat(CPolarChart_radialAxis(c), "{value}h");

    const struct {
        const double* values;
        int color;
        const char* name;
    } layers[3] = {{total, 0xc0392b, "gale"}, {moderate, 0xf39c12, "breeze"}, {calm, 0x27ae60, "calm"}};
    for (int k = 0; k < 3; ++k) {
        PolarLayer* l = PolarAreaLayer2PolarLayer(CPolarChart_addAreaLayer(c, layers[k].values, 16, layers[k].color,
                                                                           layers[k].name));
        CPolarLayer_setAngles(l, angles, 16);
        CPolarLayer_setBorderColor(l, 0xffffff);
        CPolarLayer_setHTMLImageMap(l, "", "", "title='{name} from {angle}: {value} h'");
    }
    return c;
}

/* Noise level around a site by hour of the day: this week's readings as a
 * smooth closed curve over last year's as a smooth filled area. */
static PolarChart* splineChart(void) {
    static const char* const hours[8] = {"0h", "3h", "6h", "9h", "12h", "15h", "18h", "21h"};
    static const double lastYear[8] = {38, 34, 45, 62, 66, 64, 60, 48};
    static const double thisWeek[8] = {42, 36, 52, 70, 58, 74, 66, 50};
    PolarChart* c = newChart("Splines: noise by hour (dB)");
    CPolarChart_setPlotArea(c, 190, 195, 120, 0xffffff, 0x8090b0, 1);
    CPolarChart_setGridColor(c, 0xd0d4e0, 1, 0xd0d4e0, 1);
    CPolarChart_setGridStyle(c, false, true);
    CBaseChart_addLegend(PolarChart2BaseChart(c), 10, 30, true, "", 8);
    CAngularAxis_setLabels(CPolarChart_angularAxis(c), hours, 8);
    CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 80, 20, 0);

    PolarSplineAreaLayer* area = CPolarChart_addSplineAreaLayer(c, lastYear, 8, 0x4060b0e0, "last year");
    PolarLayer* areaLayer = PolarAreaLayer2PolarLayer(PolarSplineAreaLayer2PolarAreaLayer(area));
    CPolarLayer_setBorderColor(areaLayer, 0x3080c0);
    CPolarLayer_setHTMLImageMap(areaLayer, "", "", "title='last year at {label}: {value} dB'");
    PolarSplineLineLayer* line = CPolarChart_addSplineLineLayer(c, thisWeek, 8, 0xd04040, "this week");
    CPolarSplineLineLayer_setTension(line, 0.2);
    PolarLayer* lineLayer = PolarLineLayer2PolarLayer(PolarSplineLineLayer2PolarLineLayer(line));
    CPolarLayer_setLineWidth(lineLayer, 2);
    CPolarLayer_setDataSymbol(lineLayer, PLOTWR_DIAMOND_SYMBOL, 9, 0xd04040, PLOTWR_AUTO_COLOR, 1);
    CPolarLayer_setHTMLImageMap(lineLayer, "", "", "title='this week at {label}: {value} dB'");
    return c;
}

/* Wind at twelve stations placed by distance (km) and bearing from a
 * centre: each arrow points where the wind blows to, its length the speed
 * (3 pixels per km/h), a station without a reading has no arrow. */
static PolarChart* windChart(void) {
    static const double distance[12] = {20, 35, 50, 25, 45, 30, 55, 40, 15, 50, 35, 45};
    static const double bearing[12] = {10, 40, 70, 115, 140, 175, 200, 235, 260, 290, 320, 345};
    static const double speed[12] = {8, 12, 15, 9, 14, 10, 1.7e308, 13, 6, 16, 11, 12};
    static const double blowsTo[12] = {60, 75, 80, 95, 85, 70, 0, 65, 50, 75, 55, 60};
    double lengths[12];
    for (int i = 0; i < 12; ++i) lengths[i] = speed[i] == 1.7e308 ? speed[i] : speed[i] * 3;
    PolarChart* c = newChart("Vectors: wind at 12 stations");
    CPolarChart_setPlotArea(c, 190, 195, 120, 0xf4f8fc, 0x8090b0, 1);
    CPolarChart_setPlotAreaBg(c, 0xf4f8fc, 0xe6eef6, true);
    CPolarChart_setGridColor(c, 0xc0c8d8, 1, 0xc0c8d8, 1);
    CPolarChart_setGridStyle(c, false, false);
    CBaseChart_addLegend(PolarChart2BaseChart(c), 10, 30, false, "", 8);
    CAngularAxis_setLinearScale(CPolarChart_angularAxis(c), 0, 360, 45, 0);
    CAxis_setLinearScale(CPolarChart_radialAxis(c), 0, 60, 20, 0);
    CAxis_setLabelFormat(CPolarChart_radialAxis(c), "{value} km");

    PolarVectorLayer* wind = CPolarChart_addVectorLayer(c, distance, 12, bearing, 12, lengths, 12, blowsTo, 12, 0,
                                                        0x2060a0, "wind (3 px per km/h)");
    CPolarVectorLayer_setArrowHead(wind, 9, 0);
    CPolarVectorLayer_setArrowAlignment(wind, 5);
    PolarLayer* layer = PolarVectorLayer2PolarLayer(wind);
    CPolarLayer_setLineWidth(layer, 2);
    CPolarLayer_setDataSymbol(layer, PLOTWR_CIRCLE_SYMBOL, 5, 0x203040, 0x203040, 1);
    CPolarLayer_setHTMLImageMap(layer, "", "", "title='{value} km at {angle}: to {dir} degrees'");
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(770, 740, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    PolarChart* charts[4] = {radarChart(), roseChart(), splineChart(), windChart()};
    for (int i = 0; i < 4; ++i)
        CMultiChart_addChart(m, 5 + 385 * (i % 2), 5 + 370 * (i / 2), PolarChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, PolarChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "polar_sample", "Polar charts", "polar charts", "");
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(PolarChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
