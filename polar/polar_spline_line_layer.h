// PolarSplineLineLayer: a polar line layer drawn along a cardinal spline
// through its points. The order of the operations is part of the
// interface; add nothing in the middle.
#pragma once

#include "polar/polar_line_layer.h"

class PolarSplineLineLayer : public virtual PolarLineLayer {
public:
    // 0 gives a Catmull-Rom curve, 1 straight chords, negative values bend
    // the curve more.
    virtual void setTension(double tension) = 0;

protected:
    PolarSplineLineLayer() = default;
};
