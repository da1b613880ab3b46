// PolarAreaLayer: the polygon through the points of a polar layer, filled in
// the data colour and edged in the border colour. It adds no operations.
#pragma once

#include "polar/polar_layer.h"

class PolarAreaLayer : public virtual PolarLayer {
protected:
    PolarAreaLayer() = default;
};
