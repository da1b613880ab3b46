// BaseMeter: what the angular and the linear meter share: one scale with its
// label table (position to text, the first character choosing the tick), the
// tick, line and label styles, and the pointers. The order of the operations
// is part of the interface; add nothing in the middle.
#pragma once

#include "chart/base_chart.h"

class MeterPointer;
class TextBox;

class BaseMeter : public virtual BaseChart {
public:
    // A new pointer owned by the meter; NaN shows 0, edgeColor -1 is the
    // fill colour.
    virtual MeterPointer* addPointer(double value, int fillColor, int edgeColor) = 0;
    // Evenly spaced numeric labels; -1.7e308 asks for a minor tick, -1.6e308
    // for a micro tick, NoValue for nothing.
    virtual void setScale3(double lowerLimit, double upperLimit, DoubleArray labels,
                           const char* formatString) = 0;
    // Evenly spaced text labels, read as label table texts.
    virtual void setScale2(double lowerLimit, double upperLimit, StringArray labels) = 0;
    // Generated ticks; a major increment of 0 or NoValue changes the limits
    // only.
    virtual void setScale(double lowerLimit, double upperLimit, double majorTickInc,
                          double minorTickInc, double microTickInc) = 0;
    // A null or empty text removes the entry at pos.
    virtual void addLabel(double pos, const char* label) = 0;
    // Null when no entry sits exactly at pos.
    virtual const char* getLabel(double pos) const = 0;
    // The positions in ascending order, valid until the next call.
    virtual DoubleArray getTicks() const = 0;
    virtual TextBox* setLabelStyle(const char* font, double fontSize, int fontColor,
                                   double fontAngle) = 0;
    virtual void setLabelPos(bool labelInside, int labelOffset) = 0;
    virtual void setLabelFormat(const char* mainLabelFormat) = 0;
    // -2147483647 for minorLen or microLen derives it from the one before.
    virtual void setTickLength(int majorLen, int minorLen, int microLen) = 0;
    virtual void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth,
                              int microTickWidth) = 0;
    // -1 for labelColor or tickColor keeps that colour.
    virtual void setMeterColors(int axisColor, int labelColor, int tickColor) = 0;
    // The pixel coordinate (linear) or angle in degrees (angular) of v,
    // rounded half up.
    virtual int getCoor(double v) const = 0;

protected:
    BaseMeter() = default;
};
