// CThreeDScatterChart_*, CThreeDScatterGroup_* and the
// ThreeDScatterChart2ThreeDChart cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "threed/three_d_scatter_chart.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API ThreeDChart* ThreeDScatterChart2ThreeDChart(ThreeDScatterChart* c) { return c; }
// A caught exception gives null, which both the conversion and CThreeDScatterChart_addScatterGroup
// accept, so a failed create leads to null results further on.
PLOTWR_API ThreeDScatterChart* CThreeDScatterChart_create(int width, int height, int bgColor, int edgeColor,
                                                          int raisedEffect) {
    return PLOTWR_GUARD(static_cast<ThreeDScatterChart*>(nullptr),
                        ThreeDScatterChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
// The returned group is the handle for the CThreeDScatterGroup_ functions. They ignore null, which
// is the result for a null chart or a caught exception.
PLOTWR_API ThreeDScatterGroup* CThreeDScatterChart_addScatterGroup(ThreeDScatterChart* c, const double* xData,
                                                                   int xCount, const double* yData, int yCount,
                                                                   const double* zData, int zCount,
                                                                   const char* name, int symbol, int symbolSize,
                                                                   int fillColor, int edgeColor) {
    if (!c) return {};
    // The three arrays are wrapped inside the guard, each with its own count, and the counts are
    // not compared here. The symbol goes on as a plain int, while CXYChart_addScatterLayer first
    // makes a SymbolType of it.
    return PLOTWR_GUARD(static_cast<ThreeDScatterGroup*>(nullptr),
                        c->addScatterGroup(DoubleArray(xData, xCount), DoubleArray(yData, yCount),
                                           DoubleArray(zData, zCount), name, symbol, symbolSize, fillColor,
                                           edgeColor));
}
PLOTWR_API void CThreeDScatterGroup_setDataSymbol(ThreeDScatterGroup* g, int symbol, int size, int fillColor,
                                                  int edgeColor, int lineWidth) {
    // The macro is the body of an unbraced if, so it has to expand to a single statement;
    // otherwise part of it would run for a null group.
    if (g) PLOTWR_GUARD_VOID(g->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth));
}
PLOTWR_API void CThreeDScatterGroup_setDataSymbol2(ThreeDScatterGroup* g, const char* imageFile) {
    if (g) PLOTWR_GUARD_VOID(g->setDataSymbol2(imageFile));
}
// Only the group is tested; a null image reaches the method, though inside the guard.
PLOTWR_API void CThreeDScatterGroup_setDataSymbol3(ThreeDScatterGroup* g, const DrawArea* image) {
    if (g) PLOTWR_GUARD_VOID(g->setDataSymbol3(image));
}
// The count belongs to the polygon array and the size to the symbol. They are neighboring ints, so
// swapping them would still compile.
PLOTWR_API void CThreeDScatterGroup_setDataSymbol4(ThreeDScatterGroup* g, const int* polygon, int count, int size,
                                                   int fillColor, int edgeColor) {
    if (g) PLOTWR_GUARD_VOID(g->setDataSymbol4(IntArray(polygon, count), size, fillColor, edgeColor));
}
PLOTWR_API void CThreeDScatterGroup_setDropLine(ThreeDScatterGroup* g, int color, int width) {
    if (g) g->setDropLine(color, width);
}
PLOTWR_API void CThreeDScatterGroup_setLegendIcon(ThreeDScatterGroup* g, int width, int height, int color) {
    if (g) g->setLegendIcon(width, height, color);
}
