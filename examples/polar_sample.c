/* Polar charts: a radar chart of two products over eight criteria on a
 * polygon grid with alternating rings, and a wind rose of stacked area
 * layers over sixteen compass points with alternating sectors. Writes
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

int main(void) {
    MultiChart* m = CMultiChart_create(770, 370, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    PolarChart* charts[2] = {radarChart(), roseChart()};
    for (int i = 0; i < 2; ++i) CMultiChart_addChart(m, 5 + 385 * i, 5, PolarChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, PolarChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "polar_sample", "Polar charts", "polar charts", "");
    for (int i = 0; i < 2; ++i) CBaseChart_destroy(PolarChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
