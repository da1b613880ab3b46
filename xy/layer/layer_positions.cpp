// The layer's x positions, plot box, 3D depth and value-to-pixel mapping,
// and the nearest-point search on them.
#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "xy/layer/coordinate.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

namespace {

// The depth chosen for a plot box: a fortieth of its smaller side, or a
// thirtieth or twentieth when that is too thin to see.
int automaticDepth(int width, int height) {
    // A box of 400 by 300 gives 300 / 40 = 7. With a smaller side of 100 the steps are 2, then 3,
    // then 5, and the last is used. The result is at least 1 even for an empty box.
    const int m = std::min(width, height);
    int d = std::max(1, m / 40);
    if (d < 4) d = std::max(1, m / 30);
    if (d < 4) d = std::max(1, m / 20);
    return d;
}

}  // namespace

void LayerImpl::setPlotAreaBox(int x, int y, int width, int height, bool swapXY) {
    left_ = x;
    top_ = y;
    width_ = width;
    height_ = height;
    swapXY_ = swapXY;
    // Pixels change with every layout: the nearest-x caches and the
    // alignment offset are made again on their next use.
    xPixels_.clear();
    xOrder_.clear();
    alignOffset_ = NoValue;
    if (autoXDepth_) xDepth_ = automaticDepth(width, height);
    // With both depths automatic, y takes the x depth; if only y is automatic, it is worked out
    // from the box.
    if (autoYDepth_) yDepth_ = autoXDepth_ ? xDepth_ : automaticDepth(width, height);
    // An automatic depth keeps its gap: the offset is the resolved depth
    // plus the gap.
    xOffset3D_ = saturateToInt(int64_t(xDepth_) + xGap_);
    yOffset3D_ = saturateToInt(int64_t(yDepth_) + yGap_);
}

// A depth of -1 asks for an automatic one, which setPlotAreaBox works out from the size of the
// box. Until then the offset is made from the -1 itself and is only provisional.
void LayerImpl::set3DOffset(int xDepth, int yDepth, int xGap, int yGap) {
    // The arguments are exchanged according to the swapXY_ held at the time of this call, and the
    // automatic flags below follow the exchanged depths.
    if (swapXY_) {
        std::swap(xDepth, yDepth);
        std::swap(xGap, yGap);
    }
    xDepth_ = xDepth;
    yDepth_ = yDepth;
    xGap_ = xGap;
    yGap_ = yGap;
    autoXDepth_ = xDepth == -1;
    autoYDepth_ = yDepth == -1;
    xOffset3D_ = saturateToInt(int64_t(xDepth) + xGap);
    yOffset3D_ = saturateToInt(int64_t(yDepth) + yGap);
}

// Explicit values and a start-to-end range exclude each other: setting one clears the other. They
// have to, because getXPosition looks at the explicit values first and would not get to the range.
void LayerImpl::setXData2(double start, double end) {
    xStart_ = std::isnan(start) ? NoValue : start;
    xEnd_ = std::isnan(end) ? NoValue : end;
    xValues_.clear();
}

void LayerImpl::setXData(DoubleArray xValues) {
    xStart_ = xEnd_ = NoValue;
    const DoubleArray view = trimmed(xValues);
    xValues_.assign(view.data, view.data + view.len);
    for (double& v : xValues_)
        if (std::isnan(v)) v = NoValue;
}

// Explicit values win, then an evenly spaced range, and without either the index itself is the
// position. Only explicit values are checked against both ends of the index range.
double LayerImpl::getXPosition(int i) const {
    if (!xValues_.empty()) return i >= 0 && i < int(xValues_.size()) ? xValues_[size_t(i)] : NoValue;
    if (xStart_ == NoValue || xEnd_ == NoValue) return i;
    // A single point sits in the middle of the range; the formula below would divide by zero for
    // it.
    if (pointCount_ == 1) return i == 0 ? (xStart_ + xEnd_) / 2 : NoValue;
    // From 0 to 10 with five points, index 2 gives 0 + 10 * 2 / 4 = 5.
    return xStart_ + (xEnd_ - xStart_) * i / (pointCount_ - 1);
}

// Adds the axis distance to the left edge, or takes it from the right edge when the axes are
// swapped. With left 50, width 200 and a distance of 30 the pixel is 80, or 220 when swapped.
double LayerImpl::toXPixel(double x) const {
    if (!chart_) return NoValue;
    const double v = chart_->xAxis()->valueToPixel(x);
    double p = swapXY_ ? double(left_) + width_ - v : double(left_) + v;
    if (alignedLayer_) {
        // The offset is asked from the other layer once and kept until setPlotAreaBox clears it,
        // since it depends on the layout.
        if (alignOffset_ == NoValue)
            alignOffset_ = const_cast<Layer*>(alignedLayer_)->getDataSetOffset(alignedDataSet_);
        p += alignOffset_;
    }
    return p;
}

// An axis for which ownsAxis fails is replaced by null, and resolveYAxis then chooses. Pixels grow
// downwards, so the distance is taken from the bottom edge: top 10, height 200 and distance 50
// give 160. With swapped axes it is added to the top, giving 60.
double LayerImpl::toYPixel(double y, const Axis* axis) const {
    const Axis* a = resolveYAxis(ownsAxis(axis) ? axis : nullptr);
    if (!a) return NoValue;
    const double v = a->valueToPixel(y);
    return swapXY_ ? double(top_) + v : double(top_) + height_ - v;
}

int LayerImpl::getXCoor(double x) const {
    return isMissing(x) ? int(0x80000001u) : roundedCoordinate(toXPixel(x));
}

int LayerImpl::getYCoor2(double y, const Axis* axis) const {
    return isMissing(y) ? int(0x80000001u) : roundedCoordinate(toYPixel(y, axis));
}

int LayerImpl::getYCoor(double y, bool yAxis) const {
    if (!chart_) return int(0x80000001u);
    return getYCoor2(y, yAxis ? chart_->yAxis() : chart_->yAxis2());
}

// Fills the pixel cache on first use, with one entry per point. Positions outside the axis range
// are stored as missing, so that they do not compete with visible points.
const std::vector<double>& LayerImpl::xPixels() const {
    if (xPixels_.empty() && chart_ && pointCount_ > 0) {
        const Axis* xa = chart_->xAxis();
        // The two ends are sorted because an axis may run from high to low.
        const double lo = std::min(xa->getMinValue(), xa->getMaxValue());
        const double hi = std::max(xa->getMinValue(), xa->getMaxValue());
        xPixels_.resize(size_t(pointCount_));
        for (int i = 0; i < pointCount_; ++i) {
            const double x = getXPosition(i);
            xPixels_[size_t(i)] =
                x == NoValue || x < lo || x > hi ? NoValue : chart_->xToPixel(x);
        }
    }
    return xPixels_;
}

// The index whose pixel is nearest, a tie going to the lower pixel; -1 when
// there is none.
int LayerImpl::findNearestIndex(double xPixel) const {
    const std::vector<double>& px = xPixels();
    if (isMissing(xPixel) || px.empty()) return -1;
    if (xOrder_.empty()) {
        xOrder_.resize(px.size());
        for (size_t i = 0; i < px.size(); ++i) xOrder_[i] = int(i);
        // Missing pixels first, then by pixel.
        std::stable_sort(xOrder_.begin(), xOrder_.end(), [&](int a, int b) {
            const bool ma = px[size_t(a)] == NoValue, mb = px[size_t(b)] == NoValue;
            if (ma || mb) return ma && !mb;
            return px[size_t(a)] < px[size_t(b)];
        });
    }
    // Missing pixels stand first in the order and must count as lying below xPixel, or the range
    // would not be partitioned.
    const auto found = std::partition_point(xOrder_.begin(), xOrder_.end(), [&](int i) {
        return px[size_t(i)] == NoValue || px[size_t(i)] < xPixel;
    });
    if (found == xOrder_.end()) return xOrder_.back();
    if (found == xOrder_.begin()) return *found;
    const int p = *(found - 1), c = *found;
    // For pixels 10 and 20 and a position of 15 both distances are 5, and the point at 10 is
    // taken. A missing predecessor means the found pixel is the first real one.
    if (px[size_t(p)] != NoValue && xPixel - px[size_t(p)] <= px[size_t(c)] - xPixel) return p;
    return c;
}

double LayerImpl::getNearestXValue(double xPixel) const {
    const int i = findNearestIndex(xPixel);
    return i < 0 ? NoValue : getXPosition(i);
}

// The nearest point is found in pixels, but the tolerance is in x units, so the position is
// compared with x once more.
int LayerImpl::getXIndexOf(double x, double tolerance) const {
    if (!chart_ || isMissing(x)) return -1;
    const int i = findNearestIndex(chart_->xToPixel(x));
    if (i < 0) return -1;
    const double pos = getXPosition(i);
    return pos != NoValue && std::fabs(pos - x) <= tolerance ? i : -1;
}
