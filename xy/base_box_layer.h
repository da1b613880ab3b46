// BaseBoxLayer: the shared interface of the layers that draw one composite
// figure (an "item") per x position from several data sets that play fixed
// roles. The order of the operations is part of the interface; add nothing
// in the middle.
#pragma once

#include "xy/layer.h"

class BaseBoxLayer : public virtual Layer {
public:
    // The share of an x slot left empty between neighbouring items.
    virtual void setDataGap(double gap) = 0;
    // A fixed item width in pixels; it holds until the next setDataGap.
    virtual void setDataWidth(int width) = 0;
    // The smallest extent of an item's clickable area along the value axis.
    virtual void setMinImageMapSize(int size) = 0;

protected:
    BaseBoxLayer() = default;
};
