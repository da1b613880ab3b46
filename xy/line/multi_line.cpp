#include "xy/line/multi_line.h"

#include <cmath>
#include <cstddef>

#include "xy/layer/coordinate.h"

void MultiLine::addPoint(double x, double y, int) {
    if (isMissing(x) || isMissing(y)) {
        if (!points_.empty()) points_.back().gapAfter = true;
        return;
    }
    points_.push_back({x, y, false});
}

void MultiLine::finish(int offsetX, int offsetY, int, int) {
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

double MultiLine::getYAt(double x) {
    alternate = false;
    if (points_.empty() || std::isnan(x)) return NoValue;
    const double target = x + offsetX_;
    // A bisection that trusts the direction the end points give; a path
    // that doubles back answers from whichever segment it lands on.
    const bool ascending = points_.back().x >= points_.front().x;
    size_t lo = 0, hi = points_.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const double px = points_[mid].x;
        if (ascending ? px < target : px > target) lo = mid + 1;
        else hi = mid;
    }
    const auto found = points_.begin() + std::ptrdiff_t(lo);
    if (found == points_.end()) return NoValue;
    if (found->x == target) {
        alternate = found->gapAfter;
        return found->y - offsetY_;
    }
    if (found == points_.begin()) return NoValue;
    const Point& a = *(found - 1);
    const Point& b = *found;
    alternate = a.gapAfter;
    // Two points sharing x cannot both straddle the target; guard anyway.
    if (b.x == a.x) return b.y - offsetY_;
    const double t = (b.x - target) / (b.x - a.x);
    return (1 - t) * b.y + t * a.y - offsetY_;
}
