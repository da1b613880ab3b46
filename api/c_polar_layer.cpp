// CPolarLayer_* functions.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "plotwr.h"
#include "polar/polar_layer.h"

// Forwards C calls to a polar layer for its data, symbols, labels and image map text. Wrappers
// with a void result put the null test and the call on one line, while those that return a pointer
// leave early with null. Arrays, strings and images are passed inside the guard; the plain colour
// and width setters go directly to the layer. Any TextBox pointer returned comes from the layer,
// and the caller uses it to style the text further.
PLOTWR_API void CPolarLayer_setData(PolarLayer* l, const double* data, int count, int color, const char* name) {
    // The macro is the whole body of an unbraced if, so it has to stay a single statement. If it
    // grew into two, the second would run even with a null l.
    if (l) PLOTWR_GUARD_VOID(l->setData(DoubleArray(data, count), color, name));
}
PLOTWR_API void CPolarLayer_setAngles(PolarLayer* l, const double* angles, int count) {
    if (l) PLOTWR_GUARD_VOID(l->setAngles(DoubleArray(angles, count)));
}
PLOTWR_API void CPolarLayer_setBorderColor(PolarLayer* l, int color) {
    if (l) l->setBorderColor(color);
}
PLOTWR_API void CPolarLayer_setLineWidth(PolarLayer* l, int width) {
    if (l) l->setLineWidth(width);
}
PLOTWR_API void CPolarLayer_setDataSymbol(PolarLayer* l, int symbol, int size, int fillColor, int edgeColor,
                                          int lineWidth) {
    if (l) PLOTWR_GUARD_VOID(l->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth));
}
PLOTWR_API void CPolarLayer_setDataSymbol2(PolarLayer* l, const char* imageFile) {
    if (l) PLOTWR_GUARD_VOID(l->setDataSymbol2(imageFile));
}
PLOTWR_API void CPolarLayer_setDataSymbol3(PolarLayer* l, const DrawArea* image) {
    // Only l is tested; the image pointer reaches the layer as given, null included.
    if (l) PLOTWR_GUARD_VOID(l->setDataSymbol3(image));
}
PLOTWR_API void CPolarLayer_setDataSymbol4(PolarLayer* l, const int* polygon, int count, int size, int fillColor,
                                           int edgeColor) {
    // count is the length of polygon and size is a separate setting, though both are ints and sit
    // side by side in the signature.
    if (l) PLOTWR_GUARD_VOID(l->setDataSymbol4(IntArray(polygon, count), size, fillColor, edgeColor));
}
PLOTWR_API void CPolarLayer_setSymbolScale(PolarLayer* l, const double* sizes, int count, int scaleType) {
    // The C side passes a plain int, converted here to ScaleType. The number is not checked
    // against the known scale types first.
    if (l) PLOTWR_GUARD_VOID(l->setSymbolScale(DoubleArray(sizes, count), ScaleType(scaleType)));
}
PLOTWR_API void CPolarLayer_setImageMapWidth(PolarLayer* l, int width) {
    if (l) l->setImageMapWidth(width);
}
PLOTWR_API const char* CPolarLayer_getImageCoor(PolarLayer* l, int dataItem, int offsetX, int offsetY) {
    if (!l) return nullptr;
    // The text pointer is returned as the layer supplies it, with no copy made here. Null can mean
    // either a null layer or the guard's fallback.
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), l->getImageCoor(dataItem, offsetX, offsetY));
}
PLOTWR_API const char* CPolarLayer_getHTMLImageMap(PolarLayer* l, const char* url, const char* queryFormat,
                                                   const char* extraAttr, int offsetX, int offsetY) {
    if (!l) return nullptr;
    return PLOTWR_GUARD(static_cast<const char*>(nullptr),
                        l->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
// Takes the same three strings as CPolarLayer_getHTMLImageMap but no offsets, and returns no text.
PLOTWR_API void CPolarLayer_setHTMLImageMap(PolarLayer* l, const char* url, const char* queryFormat,
                                            const char* extraAttr) {
    if (l) PLOTWR_GUARD_VOID(l->setHTMLImageMap(url, queryFormat, extraAttr));
}
PLOTWR_API void CPolarLayer_setDataLabelFormat(PolarLayer* l, const char* format) {
    if (l) PLOTWR_GUARD_VOID(l->setDataLabelFormat(format));
}
PLOTWR_API TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* l, const char* font, double fontSize, int fontColor,
                                                  double fontAngle) {
    if (!l) return nullptr;
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), l->setDataLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API TextBox* CPolarLayer_addCustomDataLabel(PolarLayer* l, int dataItem, const char* label,
                                                   const char* font, double fontSize, int fontColor,
                                                   double fontAngle) {
    if (!l) return nullptr;
    // dataItem is not range-checked here; the layer decides what an index outside its data does.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        l->addCustomDataLabel(dataItem, label, font, fontSize, fontColor, fontAngle));
}
