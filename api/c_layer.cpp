// CLayer_* functions of the layer base.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/data_set.h"
#include "xy/layer.h"

// Exposes the Layer methods to C callers as flat functions that take the layer as first argument.
// Each one tests that handle first: null makes a void function do nothing and the others return
// {}, which is 0, 0.0 or a null pointer. Plain setters and simple lookups then call the method
// directly, while work such as adding data, building labels or producing strings runs inside the
// guard, so an exception ends as a failure value or, in a void function, is dropped. Other
// pointers, such as axes and second layers, are passed on without a test here.
PLOTWR_API void CLayer_set3D(Layer* l, int depth, int gap) {
    if (!l) return;
    l->set3D(depth, gap);
}
PLOTWR_API void CLayer_setLineWidth(Layer* l, int width) {
    if (!l) return;
    l->setLineWidth(width);
}
PLOTWR_API void CLayer_setBorderColor(Layer* l, int color, int raisedEffect) {
    if (!l) return;
    l->setBorderColor(color, raisedEffect);
}
PLOTWR_API void CLayer_setLegend(Layer* l, int mode) {
    if (!l) return;
    l->setLegend(mode);
}
PLOTWR_API void CLayer_setLegendOrder(Layer* l, int mode, int order) {
    if (!l) return;
    l->setLegendOrder(mode, order);
}
PLOTWR_API void CLayer_moveFront(Layer* l, Layer* other) {
    if (!l) return;
    // The guard returns nothing, so a move that threw looks the same to the caller as one that
    // worked. Only l is tested here; other goes on as given, null included.
    PLOTWR_GUARD_VOID(l->moveFront(other));
}
PLOTWR_API void CLayer_moveBack(Layer* l, Layer* other) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->moveBack(other));
}
PLOTWR_API void CLayer_setDataCombineMethod(Layer* l, int method) {
    if (!l) return;
    l->setDataCombineMethod(method);
}
PLOTWR_API DataSet* CLayer_addDataSet(Layer* l, const double* data, int count, int color,
                                      const char* name) {
    if (!l) return {};
    // The pointer and count are joined into a DoubleArray inside the guarded expression, so count
    // must match the memory behind data: for 3 numbers, count is 3. A null result can come from a
    // null layer or from an exception.
    return PLOTWR_GUARD(static_cast<DataSet*>(nullptr),
                        l->addDataSet(DoubleArray(data, count), color, name));
}
PLOTWR_API void CLayer_addDataGroup(Layer* l, const char* name) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->addDataGroup(name));
}
PLOTWR_API void CLayer_addExtraField2(Layer* l, const double* numbers, int count) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->addExtraField2(DoubleArray(numbers, count)));
}
PLOTWR_API void CLayer_addExtraField(Layer* l, const char* const* texts, int count) {
    if (!l) return;
    // StringArray pairs the text pointers with their count, as DoubleArray does for the numbers in
    // CLayer_addExtraField2.
    PLOTWR_GUARD_VOID(l->addExtraField(StringArray(texts, count)));
}
PLOTWR_API DataSet* CLayer_getDataSet(Layer* l, int i) {
    if (!l) return {};
    return l->getDataSet(i);
}
PLOTWR_API DataSet* CLayer_getDataSetByZ(Layer* l, int i) {
    if (!l) return {};
    return l->getDataSetByZ(i);
}
PLOTWR_API int CLayer_getDataSetCount(Layer* l) {
    if (!l) return {};
    return l->getDataSetCount();
}
PLOTWR_API void CLayer_setUseYAxis2(Layer* l, bool useYAxis2) {
    if (!l) return;
    l->setUseYAxis2(useYAxis2);
}
PLOTWR_API void CLayer_setUseYAxis(Layer* l, const Axis* axis) {
    if (!l) return;
    l->setUseYAxis(axis);
}
PLOTWR_API void CLayer_setXData2(Layer* l, double start, double end) {
    if (!l) return;
    l->setXData2(start, end);
}
PLOTWR_API void CLayer_setXData(Layer* l, const double* xValues, int count) {
    if (!l) return;
    // The array form is guarded, unlike the two-number form in CLayer_setXData2; an exception is
    // swallowed and the caller is not told.
    PLOTWR_GUARD_VOID(l->setXData(DoubleArray(xValues, count)));
}
PLOTWR_API double CLayer_getXPosition(Layer* l, int i) {
    if (!l) return {};
    return l->getXPosition(i);
}
PLOTWR_API void CLayer_alignLayer(Layer* l, const Layer* layer, int dataSet) {
    if (!l) return;
    l->alignLayer(layer, dataSet);
}
PLOTWR_API void CLayer_setBaseLine(Layer* l, double baseLine) {
    if (!l) return;
    l->setBaseLine(baseLine);
}
PLOTWR_API int CLayer_getXCoor(Layer* l, double x) {
    if (!l) return {};
    return l->getXCoor(x);
}
PLOTWR_API int CLayer_getYCoor2(Layer* l, double y, const Axis* axis) {
    if (!l) return {};
    return l->getYCoor2(y, axis);
}
PLOTWR_API int CLayer_getYCoor(Layer* l, double y, bool yAxis) {
    if (!l) return {};
    return l->getYCoor(y, yAxis);
}
PLOTWR_API int CLayer_xZoneColor(Layer* l, double threshold, int belowColor, int aboveColor) {
    if (!l) return {};
    // The failure value is belowColor, so the caller still gets a colour it supplied: with
    // belowColor 0xff0000 and aboveColor 0x00ff00, an exception gives 0xff0000, while a null layer
    // gives 0.
    return PLOTWR_GUARD(belowColor, l->xZoneColor(threshold, belowColor, aboveColor));
}
PLOTWR_API int CLayer_yZoneColor2(Layer* l, double threshold, int belowColor, int aboveColor,
                                  const Axis* axis) {
    if (!l) return {};
    // Same fallback as CLayer_xZoneColor; here the axis pointer goes through untested, where
    // CLayer_yZoneColor passes a bool.
    return PLOTWR_GUARD(belowColor, l->yZoneColor2(threshold, belowColor, aboveColor, axis));
}
PLOTWR_API int CLayer_yZoneColor(Layer* l, double threshold, int belowColor, int aboveColor,
                                 bool yAxis) {
    if (!l) return {};
    return PLOTWR_GUARD(belowColor, l->yZoneColor(threshold, belowColor, aboveColor, yAxis));
}
PLOTWR_API double CLayer_getNearestXValue(Layer* l, double xPixel) {
    if (!l) return {};
    // NoValue is cast to double so that guarded() deduces double as its Result and the x value is
    // not converted to another type on return. An exception gives NoValue, a null layer 0.0.
    return PLOTWR_GUARD(double(NoValue), l->getNearestXValue(xPixel));
}
PLOTWR_API int CLayer_getXIndexOf(Layer* l, double x, double tolerance) {
    if (!l) return {};
    // An exception yields -1 but a null layer yields 0, so -1 does not cover both cases.
    return PLOTWR_GUARD(-1, l->getXIndexOf(x, tolerance));
}
PLOTWR_API void CLayer_setDataLabelFormat(Layer* l, const char* format) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setDataLabelFormat(format));
}
PLOTWR_API TextBox* CLayer_setDataLabelStyle(Layer* l, const char* font, double fontSize,
                                             int fontColor, double fontAngle) {
    if (!l) return {};
    // The typed null makes guarded() return TextBox*. Callers must check for null before styling
    // the box, since a null layer and an exception both end that way.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->setDataLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API void CLayer_setAggregateLabelFormat(Layer* l, const char* format) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setAggregateLabelFormat(format));
}
PLOTWR_API TextBox* CLayer_setAggregateLabelStyle(Layer* l, const char* font, double fontSize,
                                                  int fontColor, double fontAngle) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->setAggregateLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API TextBox* CLayer_addCustomDataLabel(Layer* l, int dataSet, int i, const char* format,
                                              const char* font, double fontSize, int fontColor,
                                              double fontAngle) {
    if (!l) return {};
    // dataSet comes before i in the argument list and both are ints, so a swap would compile
    // without complaint; keep the order when changing either side.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->addCustomDataLabel(dataSet, i, format, font, fontSize, fontColor,
                                              fontAngle));
}
PLOTWR_API TextBox* CLayer_addCustomAggregateLabel(Layer* l, int i, const char* format,
                                                   const char* font, double fontSize,
                                                   int fontColor, double fontAngle) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->addCustomAggregateLabel(i, format, font, fontSize, fontColor,
                                                   fontAngle));
}
PLOTWR_API TextBox* CLayer_addCustomGroupLabel(Layer* l, int group, int i, const char* format,
                                               const char* font, double fontSize, int fontColor,
                                               double fontAngle) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->addCustomGroupLabel(group, i, format, font, fontSize, fontColor,
                                               fontAngle));
}
PLOTWR_API const char* CLayer_getLegendIcon(Layer* l, int dataSet) {
    if (!l) return {};
    // The string comes back as the bare pointer the layer returned, with no copy made here; null
    // can stand for a null layer or an exception.
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), l->getLegendIcon(dataSet));
}
PLOTWR_API const char* CLayer_getImageCoor(Layer* l, int dataSet, int i, int offsetX, int offsetY) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), l->getImageCoor(dataSet, i, offsetX, offsetY));
}
PLOTWR_API const char* CLayer_getImageCoor2(Layer* l, int i, int offsetX, int offsetY) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), l->getImageCoor2(i, offsetX, offsetY));
}
PLOTWR_API const char* CLayer_getHTMLImageMap(Layer* l, const char* url, const char* queryFormat,
                                              const char* extraAttr, int offsetX, int offsetY) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr),
                        l->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API void CLayer_setHTMLImageMap(Layer* l, const char* url, const char* queryFormat,
                                       const char* extraAttr) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setHTMLImageMap(url, queryFormat, extraAttr));
}
