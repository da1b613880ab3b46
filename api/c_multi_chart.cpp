// CMultiChart_* functions and the MultiChart2BaseChart cast.
#include "api/c_guard.h"
#include "chart/multi_chart.h"
#include "plotwr.h"

PLOTWR_API MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor,
                                          int raisedEffect) {
    return PLOTWR_GUARD(static_cast<MultiChart*>(nullptr),
                        MultiChart::create(width, height, bgColor, edgeColor, raisedEffect));
}
PLOTWR_API void CMultiChart_addChart(MultiChart* m, int x, int y, BaseChart* chart) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addChart(x, y, chart));
}
PLOTWR_API void CMultiChart_setMainChart(MultiChart* m, const BaseChart* chart) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->setMainChart(chart));
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* MultiChart2BaseChart(MultiChart* m) { return m; }
