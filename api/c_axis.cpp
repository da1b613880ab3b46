// CAxis_* forwarders.
#include "api/c_guard.h"
#include "axis/axis.h"
#include "plotwr.h"

// Exposes an Axis as plain functions that take it by pointer and pass their other arguments on in
// the same order. With a null axis a setter returns at once and a query gives zero, null or no
// ticks. The scale functions come in three forms: limits with tick steps, limits with a label
// array, and a format alone. Some calls run inside the guard and others are made directly, so
// whoever changes an Axis member must check here which kind it is, as only the guarded queries
// have a fallback value.
PLOTWR_API void CAxis_setLinearScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLinearScale(lower, upper, majorTickInc, minorTickInc));
}
PLOTWR_API void CAxis_setLogScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLogScale(lower, upper, majorTickInc, minorTickInc));
}
PLOTWR_API void CAxis_setDateScale(Axis* a, double lower, double upper, double majorTickInc, double minorTickInc) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setDateScale(lower, upper, majorTickInc, minorTickInc));
}
// The top extension comes before the bottom one, the reverse of the lower, upper order in the
// scale functions above.
PLOTWR_API void CAxis_setAutoScale(Axis* a, double topExtension, double bottomExtension, double zeroAffinity) {
    if (!a) return;
    a->setAutoScale(topExtension, bottomExtension, zeroAffinity);
}
PLOTWR_API void CAxis_setRounding(Axis* a, bool roundMin, bool roundMax) {
    if (!a) return;
    a->setRounding(roundMin, roundMax);
}
PLOTWR_API void CAxis_setTickDensity(Axis* a, int majorTickSpacing, int minorTickSpacing) {
    if (!a) return;
    a->setTickDensity(majorTickSpacing, minorTickSpacing);
}
PLOTWR_API void CAxis_setMinTickInc(Axis* a, double inc) {
    if (!a) return;
    a->setMinTickInc(inc);
}
PLOTWR_API void CAxis_setReverse(Axis* a, bool reverse) {
    if (!a) return;
    a->setReverse(reverse);
}
// Only a is tested here; source goes on as it is, so how a null source is treated is decided in
// Axis::syncAxis. CAxis_copyAxis handles its source in the same way.
PLOTWR_API void CAxis_syncAxis(Axis* a, const Axis* source, double slope, double intercept) {
    if (!a) return;
    a->syncAxis(source, slope, intercept);
}
PLOTWR_API void CAxis_copyAxis(Axis* a, const Axis* source) {
    if (!a) return;
    a->copyAxis(source);
}

PLOTWR_API void CAxis_setLength(Axis* a, int length) {
    if (!a) return;
    a->setLength(length);
}
// The far margin comes first. A caller who wants 5 at the near end and 10 at the far end passes
// 10, 5.
PLOTWR_API void CAxis_setMargin(Axis* a, int farMargin, int nearMargin) {
    if (!a) return;
    a->setMargin(farMargin, nearMargin);
}
PLOTWR_API void CAxis_setIndent(Axis* a, bool indent) {
    if (!a) return;
    a->setIndent(indent);
}
PLOTWR_API void CAxis_setTickOffset(Axis* a, double offset) {
    if (!a) return;
    a->setTickOffset(offset);
}
PLOTWR_API void CAxis_setLabelOffset(Axis* a, double offset) {
    if (!a) return;
    a->setLabelOffset(offset);
}
PLOTWR_API void CAxis_setOffset(Axis* a, int x, int y) {
    if (!a) return;
    a->setOffset(x, y);
}
PLOTWR_API void CAxis_setAngle(Axis* a, double angle) {
    if (!a) return;
    a->setAngle(angle);
}

PLOTWR_API void CAxis_setWidth(Axis* a, int width) {
    if (!a) return;
    a->setWidth(width);
}
PLOTWR_API void CAxis_setLabelGap(Axis* a, int gap) {
    if (!a) return;
    a->setLabelGap(gap);
}
// No minor tick length is passed, so what happens to it is decided in Axis::setTickLength.
// CAxis_setTickLength2 gives both lengths.
PLOTWR_API void CAxis_setTickLength(Axis* a, int majorTickLength) {
    if (!a) return;
    a->setTickLength(majorTickLength);
}
PLOTWR_API void CAxis_setTickLength2(Axis* a, int majorTickLength, int minorTickLength) {
    if (!a) return;
    a->setTickLength2(majorTickLength, minorTickLength);
}
PLOTWR_API void CAxis_setTickWidth(Axis* a, int majorTickWidth, int minorTickWidth) {
    if (!a) return;
    a->setTickWidth(majorTickWidth, minorTickWidth);
}
PLOTWR_API void CAxis_setTickColor(Axis* a, int majorTickColor, int minorTickColor) {
    if (!a) return;
    a->setTickColor(majorTickColor, minorTickColor);
}

// The cast gives the fallback the type TextBox*, where a bare nullptr would have the type
// nullptr_t.
PLOTWR_API TextBox* CAxis_setLabelStyle(Axis* a, const char* font, double fontSize, int fontColor, double fontAngle) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API TextBox* CAxis_setTitle(Axis* a, const char* text, const char* font, double fontSize, int fontColor) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setTitle(text, font, fontSize, fontColor));
}
PLOTWR_API void CAxis_setTitlePos(Axis* a, int alignment, int titleGap) {
    if (!a) return;
    a->setTitlePos(alignment, titleGap);
}
PLOTWR_API void CAxis_setColors(Axis* a, int axisColor, int labelColor, int titleColor, int tickColor) {
    if (!a) return;
    a->setColors(axisColor, labelColor, titleColor, tickColor);
}

// A null Mark comes back for a null axis and as the fallback, so the result needs a test before it
// is used.
PLOTWR_API Mark* CAxis_addMark(Axis* a, double value, int lineColor, const char* text, const char* font,
                               double fontSize) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<Mark*>(nullptr), a->addMark(value, lineColor, text, font, fontSize));
}
PLOTWR_API void CAxis_addZone(Axis* a, double startValue, double endValue, int color) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->addZone(startValue, endValue, color));
}

PLOTWR_API int CAxis_getCoor(Axis* a, double value) {
    if (!a) return {};
    return a->getCoor(value);
}
PLOTWR_API double CAxis_getMinValue(Axis* a) {
    if (!a) return {};
    return a->getMinValue();
}
PLOTWR_API double CAxis_getMaxValue(Axis* a) {
    if (!a) return {};
    return a->getMaxValue();
}
// Both outputs are written on every path that has an axis: with the ticks when getTicks succeeds,
// or with the fields of a default DoubleArray when the guard falls back. The pointer goes out as
// it is, with no copy made here, and data and len must be real addresses.
PLOTWR_API void CAxis_getTicks(Axis* a, const double** data, int* len) {
    if (!a) return ::plotwr_api::noResult(data, len);
    DoubleArray t = PLOTWR_GUARD(DoubleArray(), a->getTicks());
    *data = t.data;
    *len = t.len;
}
PLOTWR_API int CAxis_getX(Axis* a) {
    if (!a) return {};
    return a->getX();
}
PLOTWR_API int CAxis_getY(Axis* a) {
    if (!a) return {};
    return a->getY();
}
PLOTWR_API int CAxis_getAlignment(Axis* a) {
    if (!a) return {};
    return a->getAlignment();
}
// The one number query on an axis that runs inside the guard. Its fallback of 0 is the same value
// that a null axis gives.
PLOTWR_API int CAxis_getThickness(Axis* a) {
    if (!a) return {};
    return PLOTWR_GUARD(0, a->getThickness());
}
// There are two kinds of empty answer: null for a null axis and an empty string as the fallback.
// Code that prints the result has to handle the null case itself.
PLOTWR_API const char* CAxis_getHTMLImageMap(Axis* a, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) {
    if (!a) return {};
    return PLOTWR_GUARD("", a->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API const char* CAxis_getAxisImageMap(Axis* a, int noOfSegments, int mapWidth, const char* url,
                                             const char* queryFormat, const char* extraAttr, int offsetX,
                                             int offsetY) {
    if (!a) return {};
    return PLOTWR_GUARD("", a->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY));
}

// count is the length given for texts, so three labels need 3, with no extra entry for a
// terminator.
PLOTWR_API TextBox* CAxis_setLabels(Axis* a, const char* const* texts, int count) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels(StringArray(texts, count)));
}
PLOTWR_API TextBox* CAxis_setLabels2(Axis* a, const double* values, int count, const char* format) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels2(DoubleArray(values, count), format));
}
PLOTWR_API void CAxis_addLabel(Axis* a, double position, const char* text) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->addLabel(position, text));
}
// Takes a label array in place of the two tick steps, so the caller gives no tick spacing in this
// form.
PLOTWR_API void CAxis_setLinearScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLinearScale2(lower, upper, StringArray(labels, count)));
}
PLOTWR_API void CAxis_setLogScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLogScale2(lower, upper, StringArray(labels, count)));
}
PLOTWR_API void CAxis_setDateScale2(Axis* a, double lower, double upper, const char* const* labels, int count) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setDateScale2(lower, upper, StringArray(labels, count)));
}
// The format is the only setting passed, so this form leaves the limits and the tick steps to
// Axis.
PLOTWR_API void CAxis_setLinearScale3(Axis* a, const char* format) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLinearScale3(format));
}
PLOTWR_API void CAxis_setLogScale3(Axis* a, const char* format) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLogScale3(format));
}
PLOTWR_API void CAxis_setDateScale3(Axis* a, const char* format) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setDateScale3(format));
}

PLOTWR_API void CAxis_setLabelFormat(Axis* a, const char* format) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLabelFormat(format));
}
// Filters and formats alternate: filter1 goes with format1, then filter2 with format2. Swapping
// only the filters still compiles, as both are ints, but pairs each with the other's format.
PLOTWR_API void CAxis_setMultiFormat(Axis* a, int filter1, const char* format1, int filter2, const char* format2,
                                     int labelSpan, bool promoteFirst) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst));
}
PLOTWR_API void CAxis_setMultiFormat2(Axis* a, int filter, const char* format, int labelSpan, bool promoteFirst) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setMultiFormat2(filter, format, labelSpan, promoteFirst));
}
PLOTWR_API void CAxis_setFormatCondition(Axis* a, const char* condition, double operand) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setFormatCondition(condition, operand));
}
// Both steps come first and then both offsets. Step 2 with offset 1, and minor step 4 with minor
// offset 0, is passed as 2, 4, 1, 0.
PLOTWR_API void CAxis_setLabelStep(Axis* a, int step, int minorStep, int offset, int minorOffset) {
    if (!a) return;
    a->setLabelStep(step, minorStep, offset, minorOffset);
}
// Null comes back for a null axis and as the fallback, whereas CAxis_getFormattedLabel falls back
// to an empty string, so the results of the two need different tests.
PLOTWR_API const char* CAxis_getLabel(Axis* a, double value) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), a->getLabel(value));
}
PLOTWR_API const char* CAxis_getFormattedLabel(Axis* a, double value, const char* format) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<const char*>(""), a->getFormattedLabel(value, format));
}
PLOTWR_API PWMLTable* CAxis_makeLabelTable(Axis* a) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<PWMLTable*>(nullptr), a->makeLabelTable());
}
// Called directly, unlike makeLabelTable, so a null axis is the only case in which this function
// itself supplies the null.
PLOTWR_API PWMLTable* CAxis_getLabelTable(Axis* a) {
    if (!a) return {};
    return a->getLabelTable();
}
