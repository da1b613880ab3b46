// SplineLayer: a line layer whose lines are cardinal splines through the
// points. The order of the operations is part of the interface.
#pragma once

#include "xy/line_layer.h"

class SplineLayer : public virtual LineLayer {
public:
    // Scales every tangent taken from neighbours by (1 - tension): 0 is a
    // Catmull-Rom curve, 1 makes the inner pieces straight.
    virtual void setTension(double tension) = 0;
    // 0 none, 1 monotone in x, 2 in y, 3 in both, 4 decided from the data.
    virtual void setMonotonicity(int mode) = 0;

protected:
    SplineLayer() = default;
};
