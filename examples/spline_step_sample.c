/* Spline and step lines: splines of three tensions and one bridging a
 * missing value, steps of the three alignments, and a flat and a 3D line
 * with the image-map areas of their points outlined. Writes
 * spline_step_sample.png, .svg and .html (the picture with its image map)
 * and spline_step_areas.png (the area panels with every area drawn) into
 * the current folder.
 * Chart types: spline, step line */
#include <stdlib.h>
#include <string.h>

#include "plotwr.h"
#include "sample_page.h"

/* Shared by the panels below, whose loops and calls rely on exactly nine points. It runs from 22
   to 85, which fits the fixed 0 to 100 scale of newChart. */
static const double wave[9] = {30, 62, 48, 85, 40, 22, 58, 70, 44};

/* Gives each panel the same plot area, legend place and y scale, so they can be compared side by
   side. Series must stay within 0 to 100. */
static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    CXYChart_setPlotArea(c, 40, 62, 250, 150, 0xffffff, -1, 0x888888, 0xe8e8e8, 0xe8e8e8);
    CBaseChart_addLegend(XYChart2BaseChart(c), 40, 24, false, "", 8);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 25, 0);
    return c;
}

static XYChart* splineChart(void) {
    static const double gapped[9] = {12, 20, 15, PLOTWR_NO_VALUE, 30, 18, 25, 14, 10};
    static const double tensions[3] = {0, 0.5, 1};
    static const char* names[3] = {"tension 0", "tension 0.5", "tension 1"};
    static const int colors[3] = {0x3366cc, 0xcc6633, 0x33aa55};
    XYChart* c = newChart(310, 240, "Splines");
    for (int k = 0; k < 3; ++k) {
        SplineLayer* s = CXYChart_addSplineLayer(c, wave, 9, colors[k], names[k]);
        CSplineLayer_setTension(s, tensions[k]);
        /* The layer was created with its data, so its only data set is number 0; line width and
           symbols are set there, not on the layer. */
        DataSet* d = CLayer_getDataSet(LineLayer2Layer(SplineLayer2LineLayer(s)), 0);
        CDataSet_setLineWidth(d, 2);
        CDataSet_setDataSymbol(d, PLOTWR_DIAMOND_SYMBOL, 5, colors[k], -1, 1);
    }
    /* The missing value is bridged in the line's own colour. */
    SplineLayer* g = CXYChart_addSplineLayer(c, gapped, 9, 0x9933aa, "over a gap");
    CDataSet_setLineWidth(CLayer_getDataSet(LineLayer2Layer(SplineLayer2LineLayer(g)), 0), 2);
    return c;
}

/* Draws the same wave three times, once per step alignment, each moved to a height of its own. */
static XYChart* stepChart(void) {
    static const int alignments[3] = {4, 5, 6};
    static const char* names[3] = {"at next point", "half-way", "at previous point"};
    static const int colors[3] = {0x3366cc, 0xcc6633, 0x33aa55};
    XYChart* c = newChart(310, 240, "Step lines");
    for (int k = 0; k < 3; ++k) {
        double shifted[9];
        /* Scaling by 0.3 and shifting by 30 per series keeps the bands apart. The wave's 22 to 85
           becomes 76.6 to 95.5 for k = 0, 46.6 to 65.5 for k = 1 and 16.6 to 35.5 for k = 2. */
        for (int i = 0; i < 9; ++i) shifted[i] = wave[i] * 0.3 + 10 + 30 * (2 - k);
        StepLineLayer* s = CXYChart_addStepLineLayer(c, shifted, 9, colors[k], names[k]);
        CStepLineLayer_setAlignment(s, alignments[k]);
        DataSet* d = CLayer_getDataSet(LineLayer2Layer(StepLineLayer2LineLayer(s)), 0);
        CDataSet_setLineWidth(d, 2);
        CDataSet_setDataSymbol(d, PLOTWR_SQUARE_SYMBOL, 5, colors[k], -1, 1);
    }
    return c;
}

/* Builds a line layer first and a spline layer second; writeAreaPanels fetches them as layers 0
   and 1, so this order matters. A depth of 0 gives the flat variant. */
static XYChart* areaChart(int depth) {
    XYChart* c = newChart(310, 240, depth ? "3D line areas" : "Line areas");
    LineLayer* l = CXYChart_addLineLayer(c, wave, 9, 0x3366cc, "line", depth);
    CDataSet_setLineWidth(CLayer_getDataSet(LineLayer2Layer(l), 0), 2);
    /* Created without data, so that the set added below becomes data set 0, the one drawAreas asks
       for. */
    SplineLayer* s = CXYChart_addSplineLayer(c, NULL, 0, 0, NULL);
    double low[9];
    /* Squeezes the wave to between 13.8 and 39, mostly below the line layer's curve. */
    for (int i = 0; i < 9; ++i) low[i] = wave[i] * 0.4 + 5;
    CLayer_addDataSet(LineLayer2Layer(SplineLayer2LineLayer(s)), low, 9, 0xcc6633, "spline");
    if (depth) CLayer_set3D(LineLayer2Layer(SplineLayer2LineLayer(s)), depth, 0);
    /* Set on the line layer only; the spline's areas keep their default width. */
    CLineLayer_setImageMapWidth(l, 12);
    return c;
}

/* Outlines every area that a layer's image map would list. */
static void drawAreas(DrawArea* d, Layer* layer, int color) {
    /* Covers data set 0 and the nine points of the wave; a point without an area or without
       coordinates is skipped. */
    for (int i = 0; i < 9; ++i) {
        const char* coor = CLayer_getImageCoor(layer, 0, i, 0, 0);
        if (!coor) continue;
        const char* p = strstr(coor, "coords=\"");
        if (!p) continue;
        /* 64 numbers are 32 points, the size of xs and ys below; the three limits must change
           together. */
        int values[64], n = 0;
        /* Steps over the 8 characters of coords=" and reads up to the closing quote. The limit on
           n also ends the loop if strtol finds no number and p stops moving. */
        for (p += 8; *p && *p != '"' && n < 64; ++n) {
            char* end = NULL;
            values[n] = (int)strtol(p, &end, 10);
            p = *end == ',' ? end + 1 : end;
        }
        double xs[32], ys[32];
        int m = 0;
        /* A rectangle lists just two opposite corners, so the other two are filled in: 10,20,30,40
           becomes (10,20), (30,20), (30,40), (10,40). */
        if (strstr(coor, "rect") && n == 4) {
            xs[0] = xs[3] = values[0], xs[1] = xs[2] = values[2];
            ys[0] = ys[1] = values[1], ys[2] = ys[3] = values[3];
            m = 4;
        } else {
            /* Numbers are taken in x, y pairs, and an odd one at the end is dropped: 7 numbers
               give 3 points. */
            for (; m * 2 + 1 < n; ++m) xs[m] = values[2 * m], ys[m] = values[2 * m + 1];
        }
        /* The mask keeps the 24 colour bits and 0xc0 goes into the top byte, so 0x3366cc becomes
           0xc03366cc. The work is done unsigned because the top bit is set. */
        CDrawArea_polygon(d, xs, m, ys, m, 0x202020, (int)(0xc0000000u | (unsigned)(color & 0xffffff)));
    }
}

/* Builds the two area panels afresh and draws their outlines on top, so the page written by main
   stays free of them. */
static int writeAreaPanels(void) {
    int ok = 1;
    DrawArea* page = CDrawArea_create();
    CDrawArea_setSize(page, 640, 250, 0xffffff);
    for (int k = 0; k < 2; ++k) {
        XYChart* c = areaChart(k ? 12 : 0);
        /* The chart is rendered before its areas are asked for, and the outlines go onto the same
           draw area as the picture. */
        DrawArea* d = CBaseChart_makeChart3(XYChart2BaseChart(c));
        drawAreas(d, CXYChart_getLayer(c, 0), 0x3366cc);
        drawAreas(d, CXYChart_getLayer(c, 1), 0xcc6633);
        /* Copies the panel into the page before its chart is destroyed; d is not used after that. */
        CDrawArea_merge(page, d, 10 + 320 * k, 5, 7, 0);
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
    ok = CDrawArea_outPNG(page, "spline_step_areas.png");
    CDrawArea_destroy(page);
    return ok;
}

int main(void) {
    MultiChart* m = CMultiChart_create(640, 500, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[4] = {splineChart(), stepChart(), areaChart(0), areaChart(12)};
    /* Fills a grid of two columns and two rows: k = 3 lands at (330, 255). */
    for (int k = 0; k < 4; ++k) CMultiChart_addChart(m, 10 + 320 * (k % 2), 5 + 250 * (k / 2), XYChart2BaseChart(charts[k]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "spline_step_sample", "Spline and step lines", "spline and step lines", "title='{dataSetName} {value}'");
    /* The panels are destroyed only after the page is written, since the page draws them and takes
       its image map from them. */
    for (int i = 0; i < 4; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    /* The area picture is attempted only when the page succeeded; either failure gives exit code
       1. */
    return ok && writeAreaPanels() ? 0 : 1;
}
