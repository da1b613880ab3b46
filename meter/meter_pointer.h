// MeterPointer: a needle or marker that shows one value on a meter. Each
// meter type paints its own; the settings are shared. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "chart/draw_obj.h"
#include "core/arrays/arrays.h"

class MeterPointer : public DrawObj {
public:
    // Both stored as given (-1 stays -1 here).
    virtual void setColor(int fillColor, int edgeColor) = 0;
    virtual void setPos(double value) = 0;
    // A custom shape: x, y pairs in shape units (1000 is the pointer's
    // length); an empty list returns to the shape code. NoValue keeps a ratio.
    virtual void setShape2(IntArray points, double lengthRatio, double widthRatio) = 0;
    virtual void setShape(int shapeCode, double lengthRatio, double widthRatio) = 0;

protected:
    MeterPointer() = default;
};
