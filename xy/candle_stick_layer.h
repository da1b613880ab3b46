// CandleStickLayer: a wick from high to low and a body from open to close,
// in the rising colour (data set 0's) or the falling one (data set 1's).
#pragma once

#include "xy/base_box_layer.h"

class CandleStickLayer : public virtual BaseBoxLayer {
protected:
    CandleStickLayer() = default;
};
