// InterLineLayer: fills the area between two lines of the chart, one colour
// where the first lies above the second and another where below.
#pragma once

#include "xy/layer.h"

class InterLineLayer : public virtual Layer {
public:
    // gapColor2 -1 is gapColor.
    virtual void setGapColor(int gapColor, int gapColor2) = 0;

protected:
    InterLineLayer() = default;
};
