// HLOCLayer: a high-low line per x position with an open tick towards
// smaller x and a close tick towards larger x.
#pragma once

#include "xy/base_box_layer.h"

class HLOCLayer : public virtual BaseBoxLayer {
public:
    // Method 1 colours an item by its open against its close, 2 by its close
    // against the previous close (leadValue before the first); any other
    // method keeps the data sets' colours.
    virtual void setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) = 0;

protected:
    HLOCLayer() = default;
};
