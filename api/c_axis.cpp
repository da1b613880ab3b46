// CAxis_* forwarders.
#include "api/c_guard.h"
#include "axis/axis.h"
#include "plotwr.h"

PLOTWR_API void CAxis_setLinearScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    PLOTWR_GUARD_VOID(a->setLinearScale(lower, upper, majorTickInc, minorTickInc));
}
PLOTWR_API void CAxis_setLogScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    PLOTWR_GUARD_VOID(a->setLogScale(lower, upper, majorTickInc, minorTickInc));
}
PLOTWR_API void CAxis_setDateScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    PLOTWR_GUARD_VOID(a->setDateScale(lower, upper, majorTickInc, minorTickInc));
}
PLOTWR_API void CAxis_setAutoScale(Axis* a, double topExtension, double bottomExtension, double zeroAffinity) {
    a->setAutoScale(topExtension, bottomExtension, zeroAffinity);
}
PLOTWR_API void CAxis_setRounding(Axis* a, bool roundMin, bool roundMax) { a->setRounding(roundMin, roundMax); }
PLOTWR_API void CAxis_setTickDensity(Axis* a, int majorTickSpacing, int minorTickSpacing) {
    a->setTickDensity(majorTickSpacing, minorTickSpacing);
}
PLOTWR_API void CAxis_setMinTickInc(Axis* a, double inc) { a->setMinTickInc(inc); }
PLOTWR_API void CAxis_setReverse(Axis* a, bool reverse) { a->setReverse(reverse); }
PLOTWR_API void CAxis_syncAxis(Axis* a, const Axis* source, double slope, double intercept) {
    a->syncAxis(source, slope, intercept);
}
PLOTWR_API void CAxis_copyAxis(Axis* a, const Axis* source) { a->copyAxis(source); }

PLOTWR_API void CAxis_setLength(Axis* a, int length) { a->setLength(length); }
PLOTWR_API void CAxis_setMargin(Axis* a, int farMargin, int nearMargin) { a->setMargin(farMargin, nearMargin); }
PLOTWR_API void CAxis_setIndent(Axis* a, bool indent) { a->setIndent(indent); }
PLOTWR_API void CAxis_setTickOffset(Axis* a, double offset) { a->setTickOffset(offset); }
PLOTWR_API void CAxis_setLabelOffset(Axis* a, double offset) { a->setLabelOffset(offset); }
PLOTWR_API void CAxis_setOffset(Axis* a, int x, int y) { a->setOffset(x, y); }
PLOTWR_API void CAxis_setAngle(Axis* a, double angle) { a->setAngle(angle); }

PLOTWR_API void CAxis_setWidth(Axis* a, int width) { a->setWidth(width); }
PLOTWR_API void CAxis_setLabelGap(Axis* a, int gap) { a->setLabelGap(gap); }
PLOTWR_API void CAxis_setTickLength(Axis* a, int majorTickLength) { a->setTickLength(majorTickLength); }
PLOTWR_API void CAxis_setTickLength2(Axis* a, int majorTickLength, int minorTickLength) {
    a->setTickLength2(majorTickLength, minorTickLength);
}
PLOTWR_API void CAxis_setTickWidth(Axis* a, int majorTickWidth, int minorTickWidth) {
    a->setTickWidth(majorTickWidth, minorTickWidth);
}
PLOTWR_API void CAxis_setTickColor(Axis* a, int majorTickColor, int minorTickColor) {
    a->setTickColor(majorTickColor, minorTickColor);
}

PLOTWR_API TextBox* CAxis_setLabelStyle(Axis* a, const char* font, double fontSize, int fontColor, double fontAngle) {
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API TextBox* CAxis_setTitle(Axis* a, const char* text, const char* font, double fontSize, int fontColor) {
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setTitle(text, font, fontSize, fontColor));
}
PLOTWR_API void CAxis_setTitlePos(Axis* a, int alignment, int titleGap) { a->setTitlePos(alignment, titleGap); }
PLOTWR_API void CAxis_setColors(Axis* a, int axisColor, int labelColor, int titleColor, int tickColor) {
    a->setColors(axisColor, labelColor, titleColor, tickColor);
}

PLOTWR_API Mark* CAxis_addMark(Axis* a, double value, int lineColor, const char* text, const char* font,
                               double fontSize) {
    return PLOTWR_GUARD(static_cast<Mark*>(nullptr), a->addMark(value, lineColor, text, font, fontSize));
}
PLOTWR_API void CAxis_addZone(Axis* a, double startValue, double endValue, int color) {
    PLOTWR_GUARD_VOID(a->addZone(startValue, endValue, color));
}

PLOTWR_API int CAxis_getCoor(Axis* a, double value) { return a->getCoor(value); }
PLOTWR_API double CAxis_getMinValue(Axis* a) { return a->getMinValue(); }
PLOTWR_API double CAxis_getMaxValue(Axis* a) { return a->getMaxValue(); }
PLOTWR_API void CAxis_getTicks(Axis* a, const double** data, int* len) {
    DoubleArray t = PLOTWR_GUARD(DoubleArray(), a->getTicks());
    *data = t.data;
    *len = t.len;
}
PLOTWR_API int CAxis_getX(Axis* a) { return a->getX(); }
PLOTWR_API int CAxis_getY(Axis* a) { return a->getY(); }
PLOTWR_API int CAxis_getAlignment(Axis* a) { return a->getAlignment(); }
PLOTWR_API int CAxis_getThickness(Axis* a) { return PLOTWR_GUARD(0, a->getThickness()); }
PLOTWR_API const char* CAxis_getHTMLImageMap(Axis* a, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) {
    return PLOTWR_GUARD("", a->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API const char* CAxis_getAxisImageMap(Axis* a, int noOfSegments, int mapWidth, const char* url,
                                             const char* queryFormat, const char* extraAttr, int offsetX,
                                             int offsetY) {
    return PLOTWR_GUARD("", a->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY));
}

PLOTWR_API TextBox* CAxis_setLabels(Axis* a, const char* const* texts, int count) {
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels(StringArray(texts, count)));
}
PLOTWR_API TextBox* CAxis_setLabels2(Axis* a, const double* values, int count, const char* format) {
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels2(DoubleArray(values, count), format));
}
PLOTWR_API void CAxis_addLabel(Axis* a, double position, const char* text) {
    PLOTWR_GUARD_VOID(a->addLabel(position, text));
}
PLOTWR_API void CAxis_setLinearScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    PLOTWR_GUARD_VOID(a->setLinearScale2(lower, upper, StringArray(labels, count)));
}
PLOTWR_API void CAxis_setLogScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    PLOTWR_GUARD_VOID(a->setLogScale2(lower, upper, StringArray(labels, count)));
}
PLOTWR_API void CAxis_setDateScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    PLOTWR_GUARD_VOID(a->setDateScale2(lower, upper, StringArray(labels, count)));
}
PLOTWR_API void CAxis_setLinearScale3(Axis* a, const char* format) { PLOTWR_GUARD_VOID(a->setLinearScale3(format)); }
PLOTWR_API void CAxis_setLogScale3(Axis* a, const char* format) { PLOTWR_GUARD_VOID(a->setLogScale3(format)); }
PLOTWR_API void CAxis_setDateScale3(Axis* a, const char* format) { PLOTWR_GUARD_VOID(a->setDateScale3(format)); }

PLOTWR_API void CAxis_setLabelFormat(Axis* a, const char* format) { PLOTWR_GUARD_VOID(a->setLabelFormat(format)); }
PLOTWR_API void CAxis_setMultiFormat(Axis* a, int filter1, const char* format1, int filter2, const char* format2,
                                     int labelSpan, bool promoteFirst) {
    PLOTWR_GUARD_VOID(a->setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst));
}
PLOTWR_API void CAxis_setMultiFormat2(Axis* a, int filter, const char* format, int labelSpan, bool promoteFirst) {
    PLOTWR_GUARD_VOID(a->setMultiFormat2(filter, format, labelSpan, promoteFirst));
}
PLOTWR_API void CAxis_setFormatCondition(Axis* a, const char* condition, double operand) {
    PLOTWR_GUARD_VOID(a->setFormatCondition(condition, operand));
}
PLOTWR_API void CAxis_setLabelStep(Axis* a, int step, int minorStep, int offset, int minorOffset) {
    a->setLabelStep(step, minorStep, offset, minorOffset);
}
PLOTWR_API const char* CAxis_getLabel(Axis* a, double value) {
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), a->getLabel(value));
}
PLOTWR_API const char* CAxis_getFormattedLabel(Axis* a, double value, const char* format) {
    return PLOTWR_GUARD(static_cast<const char*>(""), a->getFormattedLabel(value, format));
}
PLOTWR_API PWMLTable* CAxis_makeLabelTable(Axis* a) {
    return PLOTWR_GUARD(static_cast<PWMLTable*>(nullptr), a->makeLabelTable());
}
PLOTWR_API PWMLTable* CAxis_getLabelTable(Axis* a) { return a->getLabelTable(); }
