// Where a zone colour of an XY chart splits: a threshold on an axis, turned
// into a pixel by the layer that asked (with its alignment offset) or by
// the chart. The canvas's zone brush owns it.
#pragma once

#include "graphics/split_line.h"

class Axis;
class Layer;
class XYChart;

class XYSplitLine : public ulm::SplitLine {
public:
    XYSplitLine(XYChart* chart, Layer* layer, const Axis* axis, double threshold)
        : chart_(chart), layer_(layer), axis_(axis), threshold_(threshold) {}

    void destroy() override { delete this; }
    bool isVertical() override;
    // Larger values lie at smaller pixels across the split (a vertical
    // axis grows upwards).
    bool isFirstColorHigh() override;
    double getPosition() override;

private:
    XYChart* chart_;
    Layer* layer_;
    const Axis* axis_;
    double threshold_;
};
