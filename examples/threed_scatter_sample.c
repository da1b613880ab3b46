/* 3D scatter charts: three groups of points with drop lines to the floor
 * and a legend, and a cloud of points coloured by height through the
 * colour axis, with its colour bar. Writes threed_scatter_sample.png,
 * threed_scatter_sample.svg and threed_scatter_sample.html (one image-map
 * area per point) into the current folder.
 * Chart types: 3D scatter */
#include <math.h>

#include "plotwr.h"
#include "sample_page.h"

/* A small deterministic generator, so the pictures never change. */
static unsigned seed = 7;
static double uniform(void) {
    seed = seed * 1103515245u + 12345u;
    return (double)(seed >> 8 & 0xffff) / 65535.0;
}

static ThreeDScatterChart* newChart(const char* title) {
    ThreeDScatterChart* c = CThreeDScatterChart_create(460, 420, 0xf6f8fc, 0xa0a8c0, 0);
    BaseChart* b = ThreeDChart2BaseChart(ThreeDScatterChart2ThreeDChart(c));
    CBaseChart_addTitle(b, title, "bold", 11, 0x203060, -1, -1);
    return c;
}

static void titleAxes(ThreeDChart* t) {
    CAxis_setTitle(CThreeDChart_xAxis(t), "Width", "bold", 9, 0x303030);
    CAxis_setTitle(CThreeDChart_yAxis(t), "Depth", "bold", 9, 0x303030);
    CAxis_setTitle(CThreeDChart_zAxis(t), "Height", "bold", 9, 0x303030);
}

/* Three clusters, each its own symbol, dropped to the floor by thin lines
 * of its own colour; a legend names them. */
static ThreeDScatterChart* groupsChart(void) {
    static double x[3][12], y[3][12], z[3][12];
    static const double centre[3][3] = {{2, 3, 7}, {6, 7, 4}, {7, 2, 8}};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 12; ++i) {
            x[g][i] = centre[g][0] + 2.4 * (uniform() - 0.5);
            y[g][i] = centre[g][1] + 2.4 * (uniform() - 0.5);
            z[g][i] = centre[g][2] + 3 * (uniform() - 0.5);
        }
    ThreeDScatterChart* c = newChart("Three clusters with drop lines");
    ThreeDChart* t = ThreeDScatterChart2ThreeDChart(c);
    CThreeDChart_setPlotRegion(t, 215, 220, 240, 200, 190);
    CThreeDChart_setViewAngle(t, 20, 35, 0);
    CBaseChart_addLegend(ThreeDChart2BaseChart(t), 10, 28, false, "", 9);
    titleAxes(t);
    static const char* names[3] = {"North", "South", "East"};
    static const int symbols[3] = {PLOTWR_CIRCLE_SYMBOL, PLOTWR_DIAMOND_SYMBOL, PLOTWR_TRIANGLE_SYMBOL};
    static const int colours[3] = {0xe53935, 0x1e88e5, 0x43a047};
    for (int g = 0; g < 3; ++g) {
        ThreeDScatterGroup* group =
            CThreeDScatterChart_addScatterGroup(c, x[g], 12, y[g], 12, z[g], 12, names[g], symbols[g], 11,
                                                colours[g], 0x202020);
        CThreeDScatterGroup_setDropLine(group, colours[g], 1);
    }
    return c;
}

/* 400 points of a bowl, coloured by their height through the colour
 * axis, which the colour bar on the right explains. */
static ThreeDScatterChart* colourChart(void) {
    static double x[400], y[400], z[400];
    for (int i = 0; i < 400; ++i) {
        x[i] = 8 * uniform() - 4;
        y[i] = 8 * uniform() - 4;
        z[i] = 0.5 * (x[i] * x[i] + y[i] * y[i]) + 2 * sin(x[i]);
    }
    ThreeDScatterChart* c = newChart("Coloured by height");
    ThreeDChart* t = ThreeDScatterChart2ThreeDChart(c);
    CThreeDChart_setPlotRegion(t, 200, 225, 220, 220, 180);
    CThreeDChart_setViewAngle(t, 25, 50, 0);
    CThreeDChart_setWallColor(t, 0xf0f0f8, -1, -1, 0x8890a0);
    CThreeDChart_setColorAxis(t, 405, 225, 4, 220, 6);
    titleAxes(t);
    /* Fill 0xffff0007: every point takes the colour axis's colour of its z. */
    CThreeDScatterChart_addScatterGroup(c, x, 400, y, 400, z, 400, "", PLOTWR_GLASS_SPHERE_SYMBOL, 9,
                                        (int)0xffff0007u, -1);
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(930, 430, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    ThreeDScatterChart* charts[2] = {groupsChart(), colourChart()};
    for (int i = 0; i < 2; ++i)
        CMultiChart_addChart(m, 5 + 465 * i, 5, ThreeDChart2BaseChart(ThreeDScatterChart2ThreeDChart(charts[i])));
    CMultiChart_setMainChart(m, ThreeDChart2BaseChart(ThreeDScatterChart2ThreeDChart(charts[0])));

    int ok = writeChartPage(page, "threed_scatter_sample", "3D scatter charts", "3D scatter charts",
                            "title='{dataSetName} ({x|1}, {y|1}, {z|1})'");
    for (int i = 0; i < 2; ++i) CBaseChart_destroy(ThreeDChart2BaseChart(ThreeDScatterChart2ThreeDChart(charts[i])));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
