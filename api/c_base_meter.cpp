// CBaseMeter_* functions and the BaseMeter2BaseChart cast.
#include "api/c_guard.h"
#include "meter/base_meter.h"
#include "meter/meter_pointer.h"
#include "plotwr.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseChart* BaseMeter2BaseChart(BaseMeter* m) { return m; }
PLOTWR_API void CBaseMeter_setScale(BaseMeter* m, double lowerLimit, double upperLimit, double majorTickInc,
                                    double minorTickInc, double microTickInc) {
    // A null handle turns the call into a no-op; without this test the member call below would go
    // through a null pointer.
    if (!m) return;
    // The guard is there to keep a C++ exception from escaping into a C caller, which could not
    // catch it. Forwarders in this group that call the object directly depend on that member not
    // throwing.
    PLOTWR_GUARD_VOID(m->setScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc));
}
PLOTWR_API void CBaseMeter_setScale2(BaseMeter* m, double lowerLimit, double upperLimit,
                                     const char* const* labels, int count) {
    if (!m) return;
    // Pointer and count travel on as one StringArray, so count must not exceed the number of
    // entries that labels really has.
    PLOTWR_GUARD_VOID(m->setScale2(lowerLimit, upperLimit, StringArray(labels, count)));
}
PLOTWR_API void CBaseMeter_setScale3(BaseMeter* m, double lowerLimit, double upperLimit, const double* labels,
                                     int count, const char* formatString) {
    if (!m) return;
    // Labels are numbers in this form, so they go in a DoubleArray with the format string beside
    // them, while setScale2 takes finished text.
    PLOTWR_GUARD_VOID(m->setScale3(lowerLimit, upperLimit, DoubleArray(labels, count), formatString));
}
PLOTWR_API void CBaseMeter_addLabel(BaseMeter* m, double pos, const char* label) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->addLabel(pos, label));
}
PLOTWR_API const char* CBaseMeter_getLabel(BaseMeter* m, double pos) {
    // For a pointer result the empty braces give null, which a caller can tell apart from an empty
    // label.
    if (!m) return {};
    return m->getLabel(pos);
}
PLOTWR_API void CBaseMeter_getTicks(BaseMeter* m, const double** data, int* len) {
    if (!m) return;
    // A failed getTicks falls back to a default DoubleArray, and its two fields are copied out
    // like a real result. The copies go through data and len untested, so both must point to
    // storage.
    DoubleArray t = PLOTWR_GUARD(DoubleArray(), m->getTicks());
    *data = t.data;
    *len = t.len;
}
PLOTWR_API TextBox* CBaseMeter_setLabelStyle(BaseMeter* m, const char* font, double fontSize, int fontColor,
                                             double fontAngle) {
    if (!m) return {};
    // The typed null gives the fallback the same pointer type as the real result.
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), m->setLabelStyle(font, fontSize, fontColor, fontAngle));
}
PLOTWR_API void CBaseMeter_setLabelPos(BaseMeter* m, bool labelInside, int labelOffset) {
    if (!m) return;
    m->setLabelPos(labelInside, labelOffset);
}
PLOTWR_API void CBaseMeter_setLabelFormat(BaseMeter* m, const char* mainLabelFormat) {
    if (!m) return;
    PLOTWR_GUARD_VOID(m->setLabelFormat(mainLabelFormat));
}
PLOTWR_API void CBaseMeter_setTickLength(BaseMeter* m, int majorLen, int minorLen, int microLen) {
    if (!m) return;
    m->setTickLength(majorLen, minorLen, microLen);
}
PLOTWR_API void CBaseMeter_setLineWidth(BaseMeter* m, int axisWidth, int majorTickWidth, int minorTickWidth,
                                        int microTickWidth) {
    if (!m) return;
    m->setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
}
PLOTWR_API void CBaseMeter_setMeterColors(BaseMeter* m, int axisColor, int labelColor, int tickColor) {
    if (!m) return;
    m->setMeterColors(axisColor, labelColor, tickColor);
}
PLOTWR_API int CBaseMeter_getCoor(BaseMeter* m, double v) {
    if (!m) return {};
    // A null meter gives 0, an ordinary int, so the result alone does not reveal a missing meter.
    return m->getCoor(v);
}
PLOTWR_API MeterPointer* CBaseMeter_addPointer(BaseMeter* m, double value, int fillColor, int edgeColor) {
    if (!m) return {};
    return PLOTWR_GUARD(static_cast<MeterPointer*>(nullptr), m->addPointer(value, fillColor, edgeColor));
}
