// BarLayer: data sets drawn as bars, stacked, side by side, as percentages
// or overlaid, with their widths, gaps and overlaps. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "xy/layer.h"

class BarLayer : public virtual Layer {
public:
    // Gaps as fractions of the slot and of the sub-bar width; NoValue as the
    // sub-bar gap keeps the one set before.
    virtual void setBarGap(double barGap, double subBarGap) = 0;
    // Fixed widths in pixels; a sub-bar width of 0 or less keeps the sub-bar gap.
    virtual void setBarWidth(int barWidth, int subBarWidth) = 0;
    virtual void setMinLabelSize(int size) = 0;
    virtual void setMinImageMapSize(int size) = 0;
    virtual void setBarShape2(IntArray polygon, int dataGroup, int dataItem) = 0;
    virtual void setBarShape(int shape, int dataGroup, int dataItem) = 0;
    virtual void setIconSize(int height, int width) = 0;
    // Sub-bars overlapping by the ratio of their width.
    virtual void setOverlapRatio(double overlapRatio, bool firstOnTop) = 0;

protected:
    BarLayer() = default;
};
