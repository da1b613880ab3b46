/* Pyramid charts: a flat pyramid labelled on both sides, a pyramid in 3D
 * with centre and right labels, a lit cone with centre labels and a legend,
 * and an upside-down funnel with gaps whose right labels stack downwards.
 * Writes pyramid_sample.png, pyramid_sample.svg and pyramid_sample.html
 * (image map of the layers and the side labels) into the current folder.
 * Chart types: pyramid, cone, funnel */
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static const double kValues[] = {30, 24, 18, 12, 8, 5};
static const char* const kLabels[] = {"Visitors", "Sign-ups", "Trials", "Offers", "Orders", "Renewals"};
static const double kFunnelValues[] = {44, 21, 13, 9, 4, 2, 1};
static const char* const kFunnelLabels[] = {"Impressions", "Clicks", "Visits", "Carts", "Checkouts", "Orders",
                                            "Returns"};

static PyramidChart* newChart(const char* title, int funnel) {
    PyramidChart* c = CPyramidChart_create(500, 340, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(PyramidChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    if (funnel)
        CPyramidChart_setData(c, kFunnelValues, 7, kFunnelLabels, 7);
    else
        CPyramidChart_setData(c, kValues, 6, kLabels, 6);
    return c;
}

static PyramidChart* flatPyramid(void) {
    PyramidChart* c = newChart("Flat pyramid", 0);
    CPyramidChart_setPyramidSize(c, 250, 185, 110, 260);
    CPyramidChart_setLayerBorder(c, 0xffffff, 1);
    CPyramidChart_setLeftLabel(c, "{label}", "bold", 9, 0x303030);
    CPyramidChart_setRightLabel(c, "{value} ({percent|0}%)", NULL, 9, 0x303030);
    CPyramidChart_setJoinLine(c, 0xffff0007, 1);
    return c;
}

static PyramidChart* pyramid3D(void) {
    PyramidChart* c = newChart("Pyramid in 3D", 0);
    CPyramidChart_setPyramidSize(c, 190, 190, 95, 250);
    CPyramidChart_setViewAngle(c, 15, 25, 0);
    CPyramidChart_setLayerBorder(c, 0x40000000, 1);
    CPyramidChart_setCenterLabel(c, "{percent|0}%", "bold", 8, 0xffffff);
    CPyramidChart_setRightLabel(c, "{label}: {value}", NULL, 9, 0x303030);
    CPyramidChart_setJoinLine(c, 0x808080, 1);
    return c;
}

static PyramidChart* cone(void) {
    PyramidChart* c = newChart("Lit cone", 0);
    CPyramidChart_setConeSize(c, 320, 190, 110, 250);
    CPyramidChart_setViewAngle(c, 15, 0, 0);
    CPyramidChart_setLighting(c, 0.4, 0.5, 0.6, 10);
    CPyramidChart_setCenterLabel(c, "{value}", "bold", 9, 0xffffff);
    CBaseChart_addLegend(PyramidChart2BaseChart(c), 15, 40, 1, "", 9);
    return c;
}

static PyramidChart* funnel(void) {
    PyramidChart* c = newChart("Funnel with gaps", 1);
    CPyramidChart_setFunnelSize(c, 190, 185, 110, 260, 0.2, 0.3);
    CPyramidChart_setViewAngle(c, 10, 0, 0);
    CPyramidChart_setLayerGap(c, 0.01);
    CPyramidChart_setRightLabel(c, "{label}: {value}", NULL, 9, 0x303030);
    CPyramidChart_setJoinLine(c, 0xffff0007, 1);
    /* The neck's layer gets a label of its own on the left. */
    CPyramidLayer_setLeftLabel(CPyramidChart_getLayer(c, 2), "the neck", "italic", 9, 0x806020);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(1010, 690, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    PyramidChart* charts[4] = {flatPyramid(), pyramid3D(), cone(), funnel()};
    for (int i = 0; i < 4; ++i)
        CMultiChart_addChart(m, 5 + 500 * (i % 2), 5 + 340 * (i / 2), PyramidChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, PyramidChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "pyramid_sample", "Pyramid, cone and funnel charts", "pyramid charts",
                            "title='{label}: {value}'");
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(PyramidChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
