// CBarLayer_* functions and the BarLayer2Layer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/bar_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* BarLayer2Layer(BarLayer* l) { return l; }
// Made directly on the layer, as are the other settings here apart from the two bar shape
// functions, which run inside the guard.
PLOTWR_API void CBarLayer_setBarGap(BarLayer* l, double barGap, double subBarGap) {
    if (!l) return;
    l->setBarGap(barGap, subBarGap);
}
PLOTWR_API void CBarLayer_setBarWidth(BarLayer* l, int barWidth, int subBarWidth) {
    if (!l) return;
    l->setBarWidth(barWidth, subBarWidth);
}
PLOTWR_API void CBarLayer_setMinLabelSize(BarLayer* l, int size) {
    if (!l) return;
    l->setMinLabelSize(size);
}
PLOTWR_API void CBarLayer_setMinImageMapSize(BarLayer* l, int size) {
    if (!l) return;
    l->setMinImageMapSize(size);
}
// count is the length given to IntArray, so it counts ints and not points: an outline of four
// points, each stored as two ints, would need 8.
PLOTWR_API void CBarLayer_setBarShape2(BarLayer* l, const int* polygon, int count, int dataGroup, int dataItem) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setBarShape2(IntArray(polygon, count), dataGroup, dataItem));
}
PLOTWR_API void CBarLayer_setBarShape(BarLayer* l, int shape, int dataGroup, int dataItem) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setBarShape(shape, dataGroup, dataItem));
}
// Height comes before width, so an icon 20 wide and 30 high is passed as 30, 20.
PLOTWR_API void CBarLayer_setIconSize(BarLayer* l, int height, int width) {
    if (!l) return;
    l->setIconSize(height, width);
}
PLOTWR_API void CBarLayer_setOverlapRatio(BarLayer* l, double overlapRatio, bool firstOnTop) {
    if (!l) return;
    l->setOverlapRatio(overlapRatio, firstOnTop);
}
