// CPieChart_* functions and the PieChart2BaseChart cast.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "pie/pie_chart.h"
#include "pie/sector.h"
#include "plotwr.h"

// Exposes the pie chart as C functions around a handle. The handle comes from CPieChart_create and
// is the first argument of the later calls; a setter returns at once when it is null and otherwise
// passes its values on in the same order. Raw arrays are joined with their counts just before the
// call. Some members run inside the guard and others are called directly, so a new wrapper has to
// choose between the two forms. The settings live in the chart, and nothing is stored here.
PLOTWR_API PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor,
                                      int raisedEffect) {
    // The cast gives the fallback the type PieChart*; a bare nullptr would have its own type. If
    // null does come back, the setters below simply ignore it.
    return PLOTWR_GUARD(static_cast<PieChart*>(nullptr),
                        PieChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* PieChart2BaseChart(PieChart* c) { return c; }
PLOTWR_API void CPieChart_setPieSize(PieChart* c, int x, int y, int r) {
    if (!c) return;
    c->setPieSize(x, y, r);
}
PLOTWR_API void CPieChart_setDonutSize(PieChart* c, int x, int y, int r, int r2) {
    if (!c) return;
    c->setDonutSize(x, y, r, r2);
}
PLOTWR_API void CPieChart_set3D(PieChart* c, int depth, double angle, bool oblique) {
    if (!c) return;
    c->set3D(depth, angle, oblique);
}
PLOTWR_API void CPieChart_set3D2(PieChart* c, const double* depths, int count, double angle,
                                 bool oblique) {
    if (!c) return;
    // count describes depths alone: three depths need a count of 3. CPieChart_set3D takes a single
    // int depth instead.
    PLOTWR_GUARD_VOID(c->set3D2(DoubleArray(depths, count), angle, oblique));
}
PLOTWR_API void CPieChart_setSectorStyle(PieChart* c, int shadingMethod, int edgeColor,
                                         int edgeWidth) {
    if (!c) return;
    c->setSectorStyle(shadingMethod, edgeColor, edgeWidth);
}
PLOTWR_API void CPieChart_setStartAngle(PieChart* c, double startAngle, bool clockwise) {
    if (!c) return;
    c->setStartAngle(startAngle, clockwise);
}
PLOTWR_API void CPieChart_setExplode(PieChart* c, int sectorNo, int distance) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setExplode(sectorNo, distance));
}
PLOTWR_API void CPieChart_setExplodeGroup(PieChart* c, int startSector, int endSector,
                                          int distance) {
    if (!c) return;
    // The two sector numbers go on as given; this layer neither sorts nor clips them.
    PLOTWR_GUARD_VOID(c->setExplodeGroup(startSector, endSector, distance));
}
PLOTWR_API void CPieChart_setLabelFormat(PieChart* c, const char* format) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setLabelFormat(format));
}
PLOTWR_API TextBox* CPieChart_setLabelStyle(PieChart* c, const char* font, double fontSize,
                                            int fontColor) {
    // This null is the same value as the guard's fallback, so the result alone does not tell a
    // null chart from a failed call.
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), c->setLabelStyle(font, fontSize, fontColor));
}
PLOTWR_API void CPieChart_setLabelPos(PieChart* c, int pos, int joinLineColor) {
    if (!c) return;
    c->setLabelPos(pos, joinLineColor);
}
PLOTWR_API void CPieChart_setLabelLayout(PieChart* c, int layoutMethod, int pos, int topBound,
                                         int bottomBound) {
    if (!c) return;
    c->setLabelLayout(layoutMethod, pos, topBound, bottomBound);
}
PLOTWR_API void CPieChart_setJoinLine(PieChart* c, int joinLineColor, int joinLineWidth) {
    if (!c) return;
    c->setJoinLine(joinLineColor, joinLineWidth);
}
PLOTWR_API void CPieChart_setLineColor(PieChart* c, int edgeColor, int joinLineColor) {
    if (!c) return;
    c->setLineColor(edgeColor, joinLineColor);
}
PLOTWR_API void CPieChart_setData(PieChart* c, const double* data, int dataCount,
                                  const char* const* labels, int labelCount) {
    if (!c) return;
    // Values and labels have separate counts that are not compared here: 4 values with 3 labels
    // reach the chart as arrays of 4 and 3.
    PLOTWR_GUARD_VOID(c->setData(DoubleArray(data, dataCount), StringArray(labels, labelCount)));
}
PLOTWR_API Sector* CPieChart_sector(PieChart* c, int sectorNo) {
    if (!c) return {};
    return c->sector(sectorNo);
}
