#include "xy/line/step_line_layer_impl.h"

#include <algorithm>
#include <utility>

#include "axis/axis.h"
#include "xy/line/step_line.h"
#include "xy/xy_chart.h"

MultiLine* StepLineLayerImpl::createLine() { return new StepLine(); }

void StepLineLayerImpl::finishLine(int dx, int dy, MultiLine* line) {
    static_cast<StepLine*>(line)->setAlignment(alignment_);
    LineLayerImpl::finishLine(dx, dy, line);
}

// A point's area covers its own step: the horizontal piece at its y, over
// the step to the next point, the one from the previous point, or half-way
// to each.
std::vector<int32_t> StepLineLayerImpl::getLineHotSpot(double prevMidX, double prevMidY, double x, double y,
                                                       double nextMidX, double nextMidY) {
    (void)prevMidY;
    (void)nextMidY;
    // The path runs in pixel order, so on an inverted axis the next point is
    // the previous index.
    double before = prevMidX, after = nextMidX;
    if (getChart() && getChart()->xAxis()->isInverted()) std::swap(before, after);
    double x0 = before, x1 = after;
    const int column = StepLine::stepColumn(alignment_);
    if (column == 1) x0 = x, x1 = 2 * after - x;
    else if (column == 3) x0 = 2 * before - x, x1 = x;
    if (x0 == x1) x0 -= 1, x1 += 1;
    if (hasDepth()) return clipHotSpot(depthParallelogram({x0, y}, {x1, y}, depthStep()));
    BandShape rect;
    rect.rect = true;
    const double h = imageMapHalfWidth_;
    rect.xy = {std::min(x0, x1), y - h, std::max(x0, x1), y + h};
    return clipHotSpot(rect);
}
