/* Line layers: two lines with a bridged gap and symbols, a scatter layer
 * whose symbols are sized by z values, a fill between the two lines that
 * changes colour where they cross, and beside them a lit 3D line chart and a
 * dense line drawn in fast mode. Writes line_sample.png, line_sample.svg
 * and line_sample.html (the picture with its image map) into the current
 * folder.
 * Chart types: line, scatter, inter-line fill */
#include <math.h>
#include <stddef.h>

#include "plotwr.h"
#include "sample_page.h"

static XYChart* newChart(int w, int h, const char* title) {
    XYChart* c = CXYChart_create(w, h, 0xf6f8fc, 0xa0a8c0, 0);
    CBaseChart_addTitle(XYChart2BaseChart(c), title, "bold", 11, 0x203060, -1, -1);
    return c;
}

/* Sales of two products over twelve months, with a month missing in one,
 * the fill between them, and a scatter of deals sized by their value. */
static XYChart* mainChart(void) {
    static const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const double north[12] = {42, 48, 55, 61, 58, PLOTWR_NO_VALUE, 70, 76, 72, 66, 60, 57};
    static const double south[12] = {60, 58, 54, 50, 52, 57, 63, 62, 68, 74, 79, 83};
    static const double dealX[6] = {1, 2.5, 4, 6.5, 8, 10};
    static const double dealY[6] = {20, 30, 25, 40, 32, 22};
    static const double dealSize[6] = {8, 14, 10, 24, 18, 12};

    XYChart* c = newChart(620, 340, "Monthly sales");
    BaseChart* b = XYChart2BaseChart(c);
    CXYChart_setPlotArea(c, 50, 60, 540, 240, 0xffffff, -1, 0x888888, 0xe0e0e0, 0xe0e0e0);
    CBaseChart_addLegend(b, 50, 28, false, "", 9);
    CAxis_setLabels(CXYChart_xAxis(c), months, 12);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 20, 0);
    CAxis_setTitle(CXYChart_yAxis(c), "units", "", 9, 0x404040);

    LineLayer* lines = CXYChart_addLineLayer2(c, PLOTWR_OVERLAY, 0);
    Layer* linesBase = LineLayer2Layer(lines);
    DataSet* n = CLayer_addDataSet(linesBase, north, 12, 0x3366cc, "North");
    CDataSet_setLineWidth(n, 3);
    CDataSet_setDataSymbol(n, PLOTWR_CIRCLE_SYMBOL, 9, 0xffffff, 0x3366cc, 2);
    CDataSet_setDataLabelFormat(n, "{value}");
    DataSet* s = CLayer_addDataSet(linesBase, south, 12, 0xcc6633, "South");
    CDataSet_setLineWidth(s, 2);
    CDataSet_setDataSymbol(s, PLOTWR_SQUARE_SYMBOL, 7, 0xcc6633, -1, 1);
    /* The missing month is bridged by a thin grey line. */
    CLineLayer_setGapColor(lines, 0x999999, 1);

    const double* none = NULL;
    LineLayer* deals =
        CXYChart_addScatterLayer(c, dealX, 6, dealY, 6, "Deals", PLOTWR_CIRCLE_SYMBOL, 11, 0x8066aa33, 0x336611);
    CLineLayer_setSymbolScale(deals, dealSize, 6, 0, none, 0, 0);
    CLayer_setDataLabelFormat(LineLayer2Layer(deals), "{z}k");

    /* Added last, so drawn under the lines: green where North leads. */
    CXYChart_addInterLineLayer(c, CLineLayer_getLine(lines, 0), CLineLayer_getLine(lines, 1), 0x8033cc33,
                               0x80ff6666);
    return c;
}

/* Two lines as lit 3D ribbons. */
static XYChart* ribbonChart(void) {
    double a[10], b[10];
    for (int i = 0; i < 10; ++i) {
        a[i] = 50 + 30 * sin(i * 0.7);
        b[i] = 40 + 25 * cos(i * 0.5);
    }
    XYChart* c = newChart(300, 240, "Lit 3D lines");
    CXYChart_setPlotArea(c, 40, 40, 230, 160, 0xffffff, -1, 0x888888, 0xe0e0e0, -1);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 25, 0);
    LineLayer* l = CXYChart_addLineLayer2(c, PLOTWR_OVERLAY, 16);
    Layer* base = LineLayer2Layer(l);
    CLayer_addDataSet(base, a, 10, 0x4477dd, "A");
    CLayer_addDataSet(base, b, 10, 0xdd7744, "B");
    CLayer_setBorderColor(base, PLOTWR_TRANSPARENT, ZOzava_cylinderEffect(4, 0.5, 0.5, 0.75, 8));
    return c;
}

/* 20,000 noisy points over 230 pixels, kept to a few points per column. */
static XYChart* denseChart(void) {
    static double v[20000];
    unsigned seed = 12345;
    double level = 50;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        level += ((double)((seed >> 16) & 0x7fff) / 32767.0 - 0.5) * 2;
        if (level < 10) level = 10;
        if (level > 90) level = 90;
        v[i] = level;
    }
    XYChart* c = newChart(300, 240, "Fast mode, 20,000 points");
    CXYChart_setPlotArea(c, 40, 40, 230, 160, 0xffffff, -1, 0x888888, 0xe0e0e0, -1);
    CAxis_setLinearScale(CXYChart_xAxis(c), 0, 19999, 5000, 0);
    CAxis_setLinearScale(CXYChart_yAxis(c), 0, 100, 25, 0);
    LineLayer* l = CXYChart_addLineLayer(c, v, 20000, 0x227744, "level", 0);
    CLineLayer_setFastLineMode(l, true);
    /* 20,000 areas would only weigh the page down. */
    CLayer_setHTMLImageMap(LineLayer2Layer(l), "{disable}", "", "");
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(640, 600, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    XYChart* charts[3] = {mainChart(), ribbonChart(), denseChart()};
    CMultiChart_addChart(m, 10, 10, XYChart2BaseChart(charts[0]));
    CMultiChart_addChart(m, 10, 355, XYChart2BaseChart(charts[1]));
    CMultiChart_addChart(m, 330, 355, XYChart2BaseChart(charts[2]));
    CMultiChart_setMainChart(m, XYChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "line_sample", "Line layers", "line chart", "title='{dataSetName} {value}'");
    for (int i = 0; i < 3; ++i) CBaseChart_destroy(XYChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
