/*
 * Clips image-map polygons and rectangles to the plot area and rounds what is left to integers. A
 * polygon streams vertex by vertex through the left, top, bottom and right stages into a buffer;
 * two stages swap the coordinates, so points arrive there as x, y again. setBounds has to come
 * first, as the bounds start at zero.
 */
#include "xy/layer/hot_spot_clipper.h"

#include <algorithm>
#include <cmath>
#include <utility>

void SideClipper::edgeTo(double a, double b, bool emitEnd) {
    const bool was = inside(prevA_), is = inside(a);
    if (was != is) {
        // The divisor cannot be zero, since was and is differ only when a and prevA_ do. With
        // bound 10 and keepAbove_, the edge (4, 0) to (16, 6) gives t = 6 / 12 = 0.5 and passes on
        // (10, 3), then (16, 6).
        const double t = (bound_ - prevA_) / (a - prevA_);
        const double cb = prevB_ + t * (b - prevB_);
        next_->addPoint(bound_, cb);
    }
    if (is && emitEnd) next_->addPoint(a, b);
    prevA_ = a;
    prevB_ = b;
}

void SideClipper::addPoint(double x, double y) {
    if (exchange_) std::swap(x, y);
    if (!started_) {
        started_ = true;
        firstA_ = prevA_ = x;
        firstB_ = prevB_ = y;
        if (inside(x)) next_->addPoint(x, y);
        return;
    }
    edgeTo(x, y, true);
}

// The closing edge back to the first point, whose own vertex went out
// when it arrived.
void SideClipper::close() {
    if (started_) edgeTo(firstA_, firstB_, false);
    started_ = false;
    next_->close();
}

void PointBuffer::addPoint(double x, double y) {
    if (points_.capacity() == 0) points_.reserve(64);
    points_.push_back(x);
    points_.push_back(y);
}

int32_t roundHotSpotCoordinate(double v) {
    constexpr double kLimit = 1073741823.0;
    // std::clamp lets NaN through and converting NaN to an integer is undefined, so it is caught
    // first.
    if (std::isnan(v)) return 0;
    return int32_t(std::floor(std::clamp(v, -kLimit, kLimit) + 0.5));
}

void HotSpotClipper::setBounds(double left, double top, double right, double bottom) {
    bounds_[0] = left;
    bounds_[1] = top;
    bounds_[2] = right;
    bounds_[3] = bottom;
    left_.setBound(left);
    top_.setBound(top);
    bottom_.setBound(bottom);
    right_.setBound(right);
}

std::vector<int32_t> HotSpotClipper::clipPolygon(const std::vector<double>& xy) {
    buffer_.clear();
    for (size_t k = 0; k + 1 < xy.size(); k += 2) {
        // A NaN vertex would poison every crossing after it.
        if (std::isnan(xy[k]) || std::isnan(xy[k + 1])) return {};
        left_.addPoint(xy[k], xy[k + 1]);
    }
    left_.close();
    std::vector<int32_t> out;
    out.reserve(buffer_.points().size());
    for (double v : buffer_.points()) out.push_back(roundHotSpotCoordinate(v));
    return out;
}

std::vector<int32_t> HotSpotClipper::clipRect(double left, double top, double right, double bottom) const {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, bounds_[0]);
    top = std::max(top, bounds_[1]);
    right = std::min(right, bounds_[2]);
    bottom = std::min(bottom, bounds_[3]);
    // The negated test also turns NaN corners into an empty result; a rectangle that merely
    // touches a bound stays, with zero width or height.
    if (!(left <= right && top <= bottom)) return {};
    return {roundHotSpotCoordinate(left), roundHotSpotCoordinate(top), roundHotSpotCoordinate(right),
            roundHotSpotCoordinate(bottom)};
}
