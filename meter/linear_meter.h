// LinearMeter: a bar gauge. The scale runs along one edge of a rectangle
// (the body), a rail runs along the opposite side, pointers reach from the
// rail into the body, and zones colour spans of the body. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "meter/base_meter.h"

class TextBox;

class LinearMeter : public virtual BaseMeter {
public:
    // A new meter of that size and background; the caller destroys it
    // through BaseChart::destroy.
    static LinearMeter* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // The body and the edge the scale runs along: 2 bottom, 8 top, 6 right,
    // any other value left. Values grow rightwards and upwards unless
    // reversed.
    virtual void setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) = 0;
    // The rail lies railOffset pixels beyond the side opposite the scale.
    virtual void setRail(int railColor, int railWidth, int railOffset) = 0;
    // A coloured span of the body behind the scale; the returned box holds
    // the label and may be restyled. It belongs to the meter.
    virtual TextBox* addZone(double startValue, double endValue, int color, const char* label) = 0;

protected:
    LinearMeter() = default;
};
