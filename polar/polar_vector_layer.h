// PolarVectorLayer: an arrow at each point of a polar layer, its direction
// and length from two further arrays, or in end-point mode reaching a
// second point. The order of the operations is part of the interface; add
// nothing in the middle.
#pragma once

#include "polar/polar_layer.h"

class PolarVectorLayer : public virtual PolarLayer {
public:
    // Copies both arrays. lengthScale 0: lengths in pixels; 1 or 2: in
    // radial-axis units; 3: the arrays give each arrow's end point as
    // (radius, angle), and empty arrays mean the next data point.
    // Directions are degrees clockwise from 12 o'clock on the screen.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) = 0;
    // A height of 0 or less takes the width.
    virtual void setArrowHead(int width, int height) = 0;
    virtual void setArrowHead2(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    // 2: the arrow starts at the point, 5: it is centred on it, 8: it ends
    // there; any other value as 2.
    virtual void setArrowAlignment(int alignment) = 0;
    // The legend icon's head width and arrow length; 0 or less derives
    // them from the head size.
    virtual void setIconSize(int width, int length) = 0;
    // Pixels cut from the start and the end of each arrow; an end margin of
    // NoValue takes the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin) = 0;

protected:
    PolarVectorLayer() = default;
};
