/*
 * Turns a zone split's threshold into an orientation and a pixel, asking the layer when there is
 * one and the chart otherwise.
 */
#include "xy/chart/xy_split_line.h"

#include "axis/axis.h"
#include "xy/layer.h"
#include "xy/xy_chart.h"

bool XYSplitLine::isVertical() { return axis_->isVertical(); }

bool XYSplitLine::isFirstColorHigh() { return axis_->isInverted() != isVertical(); }

double XYSplitLine::getPosition() {
    // An axis that runs the way the primary y axis does is converted as a y value, which also
    // holds when the chart's axes are swapped.
    if (axis_->isVertical() == chart_->yAxis()->isVertical()) {
        return layer_ ? layer_->toYPixel(threshold_, axis_) : chart_->yToPixel(threshold_, axis_);
    }
    return layer_ ? layer_->toXPixel(threshold_) : chart_->xToPixel(threshold_);
}
