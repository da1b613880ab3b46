/* Contour layers: a smooth colour map of a gridded surface, scattered
 * measurements interpolated linearly, and a swapped chart whose colour
 * axis carries marks drawn as their own contour lines. Writes
 * contour_sample.png, contour_sample.svg and contour_sample.html into the
 * current folder (a contour layer has no image-map areas).
 * Chart types: contour, scatter */
#include <math.h>
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static XYChart* newChart(const char* title) {
    XYChart* c = CXYChart_create(330, 300, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 45, 35, 200, 220, 0xffffff, -1, 0x888888, -1, -1);
    return c;
}

/* The colour bar to the right of the plot area, as tall as it. */
static ColorAxis* colourBar(ContourLayer* layer) {
    return CContourLayer_setColorAxis(layer, 260, 35, 7, 220, 6);
}

/* Two hills and a hollow on a 25 x 25 grid, smoothly resampled. */
static XYChart* griddedChart(void) {
    static double x[25], y[25], z[625];
    for (int i = 0; i < 25; ++i) {
        x[i] = -3 + 0.25 * i;
        y[i] = -3 + 0.25 * i;
    }
    for (int j = 0; j < 25; ++j)
        for (int i = 0; i < 25; ++i) {
            const double a = x[i], b = y[j];
            z[j * 25 + i] = 3 * (1 - a) * (1 - a) * exp(-a * a - (b + 1) * (b + 1)) -
                            10 * (a / 5 - a * a * a - pow(b, 5)) * exp(-a * a - b * b) -
                            exp(-(a + 1) * (a + 1) - b * b) / 3;
        }
    XYChart* c = newChart("Gridded, smooth");
    CAxis_setLinearScale(CXYChart_xAxis(c), -3, 3, 1, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), -3, 3, 1, 0);
    ContourLayer* l = CXYChart_addContourLayer(c, x, 25, y, 25, z, 625);
    /* Keep the smooth surface within the data's own range. */
    CContourLayer_setZBounds(l, -1.7e-100, -1.7e-100);
    colourBar(l);
    return c;
}

/* 80 scattered readings of a tilted plane, interpolated linearly over
 * their triangulation: straight, evenly spaced contour lines. */
static XYChart* scatteredChart(void) {
    static double x[80], y[80], z[80];
    unsigned s = 2024;
    for (int i = 0; i < 80; ++i) {
        s = s * 1103515245u + 12345u;
        x[i] = (double)(s >> 8 & 0xffff) / 65535.0 * 10;
        s = s * 1103515245u + 12345u;
        y[i] = (double)(s >> 8 & 0xffff) / 65535.0 * 10;
        z[i] = 3 * x[i] + 2 * y[i];
    }
    XYChart* c = newChart("Scattered, linear");
    CAxis_setLinearScale(CXYChart_xAxis(c), 0, 10, 2, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 10, 2, 0);
    /* The readings themselves, as small dots; the first layer added is
     * drawn on top, so they stay visible over the colour map. */
    CXYChart_addScatterLayer(c, x, 80, y, 80, "", PLOTWR_SQUARE_SYMBOL, 3, 0x202020, -1);
    ContourLayer* l = CXYChart_addContourLayer(c, x, 80, y, 80, z, 80);
    CContourLayer_setSmoothInterpolation(l, false);
    CContourLayer_setContourColor(l, 0x404040, -1);
    ColorAxis* a = colourBar(l);
    /* A five-colour scale with one level every 5 units. */
    static const int gradient[5] = {0x2b83ba, 0xabdda4, 0xffffbf, 0xfdae61, 0xd7191c};
    CColorAxis_setColorGradient(a, false, gradient, 5, -1, -1);
    CAxis_setLinearScale(ColorAxis2Axis(a), 0, 50, 5, 0);
    return c;
}

/* Rings around a centre with x running up the chart; two marks on the
 * colour axis draw their levels as thick lines of their own colour. */
static XYChart* swappedChart(void) {
    static double x[21], y[31], z[651];
    for (int i = 0; i < 21; ++i) x[i] = i * 0.5;
    for (int j = 0; j < 31; ++j) y[j] = j * 0.5;
    for (int j = 0; j < 31; ++j)
        for (int i = 0; i < 21; ++i) {
            const double dx = x[i] - 5, dy = y[j] - 7.5;
            z[j * 21 + i] = sqrt(dx * dx + 0.5 * dy * dy);
        }
    XYChart* c = newChart("Swapped, with marks");
    CXYChart_swapXY(c, true);
    ContourLayer* l = CXYChart_addContourLayer(c, x, 21, y, 31, z, 651);
    CContourLayer_setContourWidth(l, 1, 0);
    ColorAxis* a = colourBar(l);
    Axis* axis = ColorAxis2Axis(a);
    Mark* m = CAxis_addMark(axis, 4, 0xcc0000, "4", "", 8);
    CMark_setLineWidth(m, 3);
    m = CAxis_addMark(axis, 6, 0x0000cc, "6", "", 8);
    CMark_setLineWidth(m, 2);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(1000, 310, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[3] = {griddedChart(), scatteredChart(), swappedChart()};
    for (int i = 0; i < 3; ++i) CMultiChart_addChart(m, 5 + 333 * i, 5, XYChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "contour_sample", "Contour layers", "contour charts", "");
    for (int i = 0; i < 3; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
