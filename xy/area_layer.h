// AreaLayer: data sets filled down to the base line, or stacked on one
// another, flat or in 3D. The order of the operations is part of the
// interface; add nothing in the middle.
#pragma once

#include "xy/layer.h"

class AreaLayer : public virtual Layer {
public:
    // Stacked labels are drawn only in bands at least this many pixels
    // thick; -1 draws them in every band, limited to the band's height.
    virtual void setMinLabelSize(int size) = 0;
    // The fill across a missing value; Transparent leaves the gap open.
    virtual void setGapColor(int color) = 0;

protected:
    AreaLayer() = default;
};
