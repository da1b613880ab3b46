/* Pyramid charts: a flat pyramid, a pyramid in 3D, a lit cone and an
 * upside-down funnel with gaps between its layers. Writes
 * pyramid_sample.png, pyramid_sample.svg and pyramid_sample.html into the
 * current folder.
 * Chart types: pyramid, cone, funnel */
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static const double kValues[] = {30, 24, 18, 12, 8, 5};
static const char* const kLabels[] = {"Visitors", "Sign-ups", "Trials", "Offers", "Orders", "Renewals"};

static PyramidChart* newChart(const char* title) {
    PyramidChart* c = CPyramidChart_create(250, 320, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(PyramidChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CPyramidChart_setData(c, kValues, 6, kLabels, 6);
    return c;
}

static PyramidChart* flatPyramid(void) {
    PyramidChart* c = newChart("Flat pyramid");
    CPyramidChart_setPyramidSize(c, 125, 170, 100, 240);
    CPyramidChart_setLayerBorder(c, 0xffffff, 1);
    return c;
}

static PyramidChart* pyramid3D(void) {
    PyramidChart* c = newChart("Pyramid in 3D");
    CPyramidChart_setPyramidSize(c, 125, 175, 80, 220);
    CPyramidChart_setViewAngle(c, 15, 25, 0);
    CPyramidChart_setLayerBorder(c, 0x40000000, 1);
    return c;
}

static PyramidChart* cone(void) {
    PyramidChart* c = newChart("Lit cone");
    CPyramidChart_setConeSize(c, 125, 175, 95, 220);
    CPyramidChart_setViewAngle(c, 15, 0, 0);
    CPyramidChart_setLighting(c, 0.4, 0.5, 0.6, 10);
    return c;
}

static PyramidChart* funnel(void) {
    PyramidChart* c = newChart("Funnel with gaps");
    CPyramidChart_setFunnelSize(c, 125, 170, 100, 240, 0.2, 0.3);
    CPyramidChart_setViewAngle(c, 10, 0, 0);
    CPyramidChart_setLayerGap(c, 0.01);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(1010, 330, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    PyramidChart* charts[4] = {flatPyramid(), pyramid3D(), cone(), funnel()};
    for (int i = 0; i < 4; ++i) CMultiChart_addChart(m, 5 + 250 * i, 5, PyramidChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, PyramidChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "pyramid_sample", "Pyramid, cone and funnel charts", "pyramid charts",
                            "title='{label}: {value}'");
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(PyramidChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
