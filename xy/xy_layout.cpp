// The provisional XY layout: axes get the plot area's extent and the
// layers their plot box; the scaling runs once. Axis labels do not yet move
// the plot area.
#include <algorithm>

#include "axis/axis.h"
#include "xy/layer.h"
#include "xy/xy_chart_impl.h"

namespace {

void widen(double* lo, double* hi, double a, double b) {
    // Either NoValue sentinel, an inverted pair or a NaN leaves the running range untouched, so a
    // layer without data can't distort the scale.
    if (a != NoValue && a != -NoValue && a <= b) {
        *lo = std::min(*lo, a);
        *hi = std::max(*hi, b);
    }
}

}  // namespace

void XYChartImpl::layoutAxes() {
    PlotAreaImpl& p = *plotArea_;
    for (Axis* axis : p.axes) axis->setLength(axis->isVertical() ? p.height : p.width);
    int depthX = 0, depthY = 0;
    for (Layer* layer : p.paintList) {
        // With swapped axes the layer gets top and height in the places of left and width, and the
        // flag tells it so.
        if (p.swapXY)
            layer->setPlotAreaBox(p.top, p.left, p.height, p.width, true);
        else
            layer->setPlotAreaBox(p.left, p.top, p.width, p.height, false);
        depthX += layer->getXDepth();
        depthY += layer->getYDepth();
    }
    p.depthX = depthX;
    p.depthY = depthY;
    // Later calls still refresh axis lengths, layer boxes and depths, but leave the data ranges as
    // the first call set them.
    if (!p.layoutDone) {
        double lo = NoValue, hi = -NoValue;
        for (Layer* layer : p.paintList) widen(&lo, &hi, layer->getMinX(), layer->getMaxX());
        if (lo <= hi) p.axes[0]->setDataRange(lo, hi);
        for (size_t i = 2; i < p.axes.size(); ++i) {
            // Only axes oriented like axes[2] take a y range; each asks every layer for the extent
            // on that axis.
            if (p.axes[i]->isVertical() != p.axes[2]->isVertical()) continue;
            lo = NoValue;
            hi = -NoValue;
            for (Layer* layer : p.paintList)
                widen(&lo, &hi, layer->getMinY(p.axes[i]), layer->getMaxY(p.axes[i]));
            if (lo <= hi) p.axes[i]->setDataRange(lo, hi);
        }
        // Runs after the loops above have handed out all data ranges.
        for (Axis* axis : p.axes) axis->updateFromSyncedAxis();
    }
    p.layoutDone = true;
}
