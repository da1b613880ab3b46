// StepLineLayer: a line layer whose lines step between the points. The
// order of the operations is part of the interface.
#pragma once

#include "xy/line_layer.h"

class StepLineLayer : public virtual LineLayer {
public:
    // Read by its column: 1, 4, 7 step at the next point, 2, 5, 8 half-way,
    // anything else at the previous point.
    virtual void setAlignment(int alignment) = 0;

protected:
    StepLineLayer() = default;
};
