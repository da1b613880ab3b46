// LineLayer: data sets drawn as lines (flat, or 3D ribbons), with symbols,
// labels and bridged gaps; a scatter layer is one without lines. The order
// of the operations is part of the interface; add nothing in the middle.
#pragma once

#include "xy/layer.h"

class LineObj;

// How z values that size symbols are measured.
enum ScaleType : int { PixelScale = 0, XAxisScale = 1, YAxisScale = 2 };

class LineLayer : public virtual Layer {
public:
    virtual void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY,
                                ScaleType scaleTypeY) = 0;
    // Colour and width of the segments that bridge missing values; width -1
    // is the data set's.
    virtual void setGapColor(int lineColor, int lineWidth) = 0;
    // Dense data keep at most four points per pixel column.
    virtual void setFastLineMode(bool b) = 0;
    virtual void setImageMapWidth(int width) = 0;
    // The line of a data set, owned by the layer; it receives its points at
    // layout, so it may be taken before. Null outside the data sets.
    virtual LineObj* getLine(int dataSet) = 0;

protected:
    LineLayer() = default;
};
