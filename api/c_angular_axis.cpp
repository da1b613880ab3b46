// CAngularAxis_* forwarders.
#include "api/c_guard.h"
#include "axis/angular_axis.h"
#include "plotwr.h"

// Lets callers drive an AngularAxis through plain functions that take it as a pointer in the first
// argument. Each function tests that pointer, returns at once if it is null, wraps C arrays with
// their counts into StringArray or DoubleArray, and passes the call on inside a guard macro.
// Functions with a result also give the macro a fallback value. No state is kept here, so the
// lasting effect of a call rests with the AngularAxis.
PLOTWR_API TextBox* CAngularAxis_setLabelStyle(AngularAxis* a, const char* font, double fontSize, int fontColor,
                                               double fontAngle) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API void CAngularAxis_setLabelGap(AngularAxis* a, int gap) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLabelGap(gap));
}
// count is the only length given for labels, so it must not exceed the number of pointers there. A
// null result can mean a null axis or the fallback, and the caller cannot tell which.
PLOTWR_API TextBox* CAngularAxis_setLabels(AngularAxis* a, const char* const* labels, int count) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels(StringArray(labels, count)));
}
PLOTWR_API TextBox* CAngularAxis_setLabels2(AngularAxis* a, const double* values, int count, const char* format) {
    if (!a) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), a->setLabels2(DoubleArray(values, count), format));
}
PLOTWR_API void CAngularAxis_setLinearScale(AngularAxis* a, double minValue, double maxValue, double majorStep,
                                            double minorStep) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLinearScale(minValue, maxValue, majorStep, minorStep));
}
PLOTWR_API void CAngularAxis_setLinearScale2(AngularAxis* a, double minValue, double maxValue,
                                             const char* const* labels, int count) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->setLinearScale2(minValue, maxValue, StringArray(labels, count)));
}
PLOTWR_API void CAngularAxis_addLabel(AngularAxis* a, double value, const char* text) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->addLabel(value, text));
}
PLOTWR_API void CAngularAxis_addZone(AngularAxis* a, double startValue, double endValue, double innerRadius,
                                     double outerRadius, int fillColor, int edgeColor) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->addZone(startValue, endValue, innerRadius, outerRadius, fillColor, edgeColor));
}
// Takes no radii, so the choice of radii is left to AngularAxis::addZone2.
PLOTWR_API void CAngularAxis_addZone2(AngularAxis* a, double startValue, double endValue, int fillColor,
                                      int edgeColor) {
    if (!a) return;
    PLOTWR_GUARD_VOID(a->addZone2(startValue, endValue, fillColor, edgeColor));
}
// A null axis gives a null pointer, while the fallback is an empty string, so callers must test
// for null before they read the text.
PLOTWR_API const char* CAngularAxis_getAxisImageMap(AngularAxis* a, int noOfSegments, int mapWidth, const char* url,
                                                    const char* queryFormat, const char* extraAttr, int offsetX,
                                                    int offsetY) {
    if (!a) return {};
    return PLOTWR_GUARD("", a->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API const char* CAngularAxis_getHTMLImageMap(AngularAxis* a, const char* url, const char* queryFormat,
                                                    const char* extraAttr, int offsetX, int offsetY) {
    if (!a) return {};
    return PLOTWR_GUARD("", a->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
