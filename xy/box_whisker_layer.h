// BoxWhiskerLayer: a box from top to bottom, a whisker from maximum to
// minimum and a mark across the box for every further value. The order of
// the operations is part of the interface; add nothing in the middle.
#pragma once

#include "xy/base_box_layer.h"

class BoxWhiskerLayer : public virtual BaseBoxLayer {
public:
    // One colour (-1 automatic) and one legend name per item; the layer
    // then colours by item, with whiskers a shade of the box colour.
    virtual void setBoxColors(IntArray colors, StringArray names) = 0;
    // The colour of one existing item; ignored outside the items.
    virtual void setBoxColor(int item, int color) = 0;
    // The brightness factor of the whiskers and marks when colouring by item.
    virtual void setWhiskerBrightness(double brightness) = 0;

protected:
    BoxWhiskerLayer() = default;
};
