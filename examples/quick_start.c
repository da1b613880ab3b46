/* Quick start: a line chart of two series with a legend and axis titles,
 * written as quick_start.png and quick_start.svg.
 * Chart types: line */
#include "plotwr.h"

int main(void) {
    const char* months[6] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    /* Values match the months by position, so North has no value for March, while South has all
       six. */
    const double north[6] = {42, 48, PLOTWR_NO_VALUE, 61, 58, 70};
    const double south[6] = {60, 58, 54, 50, 57, 63};

    XYChart* c = CXYChart_create(560, 340, 0xffffff, PLOTWR_TRANSPARENT, 0);
    BaseChart* chart = XYChart2BaseChart(c);
    /* Must precede the rendering below, because the SVG is made from recorded shapes. */
    CBaseChart_enableVectorOutput(chart); /* record shapes for the SVG */
    CBaseChart_addTitle(chart, "Monthly sales", "bold", 12, PLOTWR_TEXT_COLOR, -1, -1);
    CBaseChart_addLegend(chart, 70, 30, false, "", 9);
    CXYChart_setPlotArea(c, 70, 75, 460, 210, 0xffffff, -1, PLOTWR_LINE_COLOR, 0xdddddd, 0xdddddd);
    CAxis_setLabels(CXYChart_xAxis(c), months, 6);
    CAxis_setTitle(CXYChart_xAxis(c), "Month", "", 10, PLOTWR_TEXT_COLOR);
    CAxis_setTitle(CXYChart_yAxis(c), "Units sold", "", 10, PLOTWR_TEXT_COLOR);

    /* Both series go into this one layer as two data sets, so they share its overlay mode. */
    Layer* lines = LineLayer2Layer(CXYChart_addLineLayer2(c, PLOTWR_OVERLAY, 0));
    DataSet* n = CLayer_addDataSet(lines, north, 6, 0x3366cc, "North");
    CDataSet_setDataSymbol(n, PLOTWR_CIRCLE_SYMBOL, 9, 0x3366cc, PLOTWR_AUTO_COLOR, 1);
    DataSet* s = CLayer_addDataSet(lines, south, 6, 0xcc6633, "South");
    CDataSet_setDataSymbol(s, PLOTWR_SQUARE_SYMBOL, 7, 0xcc6633, PLOTWR_AUTO_COLOR, 1);

    /* The chart is rendered once per file name; when the PNG fails, the SVG is not tried. */
    int ok = CBaseChart_makeChart(chart, "quick_start.png") && CBaseChart_makeChart(chart, "quick_start.svg");
    /* The handles c, lines, n and s are not released separately, and none may be used after this
       call. */
    CBaseChart_destroy(chart);
    return ok ? 0 : 1;
}
