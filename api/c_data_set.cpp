// CDataSet_* functions.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/data_set.h"

// Passes data, names, symbols, colours and axis choices from a C caller to a data set it already
// holds. Each function returns early on a null pointer, with null or zero where a result is due,
// and otherwise makes one call on the object. Calls that take arrays, text or symbols go through
// the guard, as do those that return a legend icon or a label style; plain value setters and the
// remaining getters do not.
PLOTWR_API void CDataSet_setData(DataSet* d, const double* data, int count) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setData(DoubleArray(data, count)));
}
PLOTWR_API double CDataSet_getValue(DataSet* d, int i) {
    if (!d) return {};
    // The index is handed on unchecked, so what happens outside the data is decided by getValue. A
    // null data set gives 0.0, which can also be a real value.
    return d->getValue(i);
}
PLOTWR_API double CDataSet_getPosition(DataSet* d, int i) {
    if (!d) return {};
    return d->getPosition(i);
}
PLOTWR_API void CDataSet_setDataName(DataSet* d, const char* name) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setDataName(name));
}
PLOTWR_API const char* CDataSet_getDataName(DataSet* d) {
    if (!d) return {};
    return d->getDataName();
}
PLOTWR_API const char* CDataSet_getLegendIcon(DataSet* d) {
    if (!d) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), d->getLegendIcon());
}
PLOTWR_API void CDataSet_setDataColor(DataSet* d, int dataColor, int edgeColor, int shadowColor,
                                      int shadowEdgeColor) {
    if (!d) return;
    d->setDataColor(dataColor, edgeColor, shadowColor, shadowEdgeColor);
}
PLOTWR_API int CDataSet_getDataColor(DataSet* d) {
    if (!d) return {};
    return d->getDataColor();
}
PLOTWR_API void CDataSet_setDataSymbol4(DataSet* d, const int* polygon, int count, int size,
                                        int fillColor, int edgeColor) {
    if (!d) return;
    // Here count is the number of ints in polygon, as IntArray needs the length of the array and
    // not a number of points.
    PLOTWR_GUARD_VOID(d->setDataSymbol4(IntArray(polygon, count), size, fillColor, edgeColor));
}
PLOTWR_API void CDataSet_setDataSymbol(DataSet* d, int symbol, int size, int fillColor,
                                       int edgeColor, int lineWidth) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth));
}
PLOTWR_API void CDataSet_setDataSymbol3(DataSet* d, const DrawArea* image) {
    if (!d) return;
    // Only the data set is tested for null; the image pointer reaches the object as the caller
    // gave it.
    PLOTWR_GUARD_VOID(d->setDataSymbol3(image));
}
PLOTWR_API void CDataSet_setDataSymbol2(DataSet* d, const char* imageFile) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setDataSymbol2(imageFile));
}
PLOTWR_API void CDataSet_setLineWidth(DataSet* d, int width) {
    if (!d) return;
    d->setLineWidth(width);
}
PLOTWR_API void CDataSet_setDataLabelFormat(DataSet* d, const char* format) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setDataLabelFormat(format));
}
PLOTWR_API TextBox* CDataSet_setDataLabelStyle(DataSet* d, const char* font, double fontSize,
                                               int fontColor, double fontAngle) {
    if (!d) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        d->setDataLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API void CDataSet_setUseYAxis2(DataSet* d, bool useYAxis2) {
    if (!d) return;
    d->setUseYAxis2(useYAxis2);
}
PLOTWR_API void CDataSet_setUseYAxis(DataSet* d, const Axis* axis) {
    if (!d) return;
    d->setUseYAxis(axis);
}
PLOTWR_API const Axis* CDataSet_getUseYAxis(DataSet* d) {
    if (!d) return {};
    // The axis comes back const, matching what setUseYAxis accepts, so the result can be passed
    // straight to another data set.
    return d->getUseYAxis();
}
