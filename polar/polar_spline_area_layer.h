// PolarSplineAreaLayer: a polar area layer whose outline is a closed
// cardinal spline through its points. The order of the operations is part
// of the interface; add nothing in the middle.
#pragma once

#include "polar/polar_area_layer.h"

class PolarSplineAreaLayer : public virtual PolarAreaLayer {
public:
    // 0 gives a Catmull-Rom curve, 1 the plain polygon.
    virtual void setTension(double tension) = 0;

protected:
    PolarSplineAreaLayer() = default;
};
