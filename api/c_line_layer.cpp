// CLineLayer_* functions and the LineLayer2Layer cast.
#include "api/c_guard.h"
#include "chart/line_obj.h"
#include "plotwr.h"
#include "xy/line_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* LineLayer2Layer(LineLayer* l) { return l; }
PLOTWR_API void CLineLayer_setSymbolScale(LineLayer* l, const double* zDataX, int xCount, int scaleTypeX,
                                          const double* zDataY, int yCount, int scaleTypeY) {
    if (!l) return;
    // Each array carries its own count, so zDataX with xCount 5 and zDataY with yCount 3 become
    // two separate DoubleArrays of 5 and 3. The scale types cross the C interface as ints and are
    // converted to ScaleType here as they are, with no range test.
    PLOTWR_GUARD_VOID(l->setSymbolScale(DoubleArray(zDataX, xCount), ScaleType(scaleTypeX),
                                        DoubleArray(zDataY, yCount), ScaleType(scaleTypeY)));
}
PLOTWR_API void CLineLayer_setGapColor(LineLayer* l, int lineColor, int lineWidth) {
    if (!l) return;
    l->setGapColor(lineColor, lineWidth);
}
PLOTWR_API void CLineLayer_setFastLineMode(LineLayer* l, bool b) {
    if (!l) return;
    l->setFastLineMode(b);
}
PLOTWR_API void CLineLayer_setImageMapWidth(LineLayer* l, int width) {
    if (!l) return;
    l->setImageMapWidth(width);
}
PLOTWR_API LineObj* CLineLayer_getLine(LineLayer* l, int dataSet) {
    if (!l) return {};
    // A null line can mean a null layer or an exception, so test it before use.
    return PLOTWR_GUARD(static_cast<LineObj*>(nullptr), l->getLine(dataSet));
}
