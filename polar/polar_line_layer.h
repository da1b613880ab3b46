// PolarLineLayer: straight lines through the points of a polar layer, by
// default closing the loop back to the first point. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "polar/polar_layer.h"

class PolarLineLayer : public virtual PolarLayer {
public:
    virtual void setCloseLoop(bool closeLoop) = 0;
    // The style of segments that bridge missing values; Transparent (the
    // default) hides them.
    virtual void setGapColor(int lineColor, int lineWidth) = 0;

protected:
    PolarLineLayer() = default;
};
