// VectorLayer: an arrow at every data point, its tail on the point (or its
// middle or tip, by the alignment), its length and bearing from two arrays.
// The order of the operations is part of the interface; add nothing in the
// middle.
#pragma once

#include "xy/layer.h"

class VectorLayer : public virtual Layer {
public:
    // lengthScale: 1 lengths in x-axis units, 2 in y-axis units, 3 the two
    // arrays are the x and y of each arrow's head (empty: the next point),
    // anything else pixels. A negative length turns the arrow round.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) = 0;
    virtual void setArrowHead(int width, int height) = 0;
    virtual void setArrowHead2(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    // 8 puts the tip on the point, 5 the middle, anything else the tail.
    virtual void setArrowAlignment(int alignment) = 0;
    // The legend icon's head size (its height), then its arrow length (its
    // width); 0 derives them. C and script hosts give them the other way round.
    virtual void setIconSize(int height, int width) = 0;
    // Pixels kept free at the tail and at the tip; an end margin of NoValue
    // takes the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin) = 0;

protected:
    VectorLayer() = default;
};
