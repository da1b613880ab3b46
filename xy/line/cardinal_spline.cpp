/*
 * Turns recorded data points into a smooth path of short straight pieces. Points are collected
 * first, with their data indexes alongside; finish() then replaces them with the curve, building
 * one Hermite piece per pair of neighbours and halving it until it is flat enough. While the curve
 * grows, the index map notes where each data point landed, so positionOf() has answers only after
 * finish() has run on three points or more.
 */
#include "xy/line/cardinal_spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kCullMargin = 20;   // pixels outside the canvas still flattened
constexpr int kMaxDepth = 10;        // halvings of one Hermite piece
constexpr double kFlatEnough = 4;    // squared pixels of tangent deviation

int signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

void CardinalSpline::addPoint(double x, double y, int index) {
    // The base call decides how many points are appended; the loop gives each of them this index,
    // keeping both lists in step.
    MultiLine::addPoint(x, y, index);
    while (indexes_.size() < points_.size()) indexes_.push_back(index);
}

int CardinalSpline::positionOf(int index) const {
    if (index < 0 || size_t(index) >= indexMap_.size()) return -1;
    return indexMap_[size_t(index)];
}

int CardinalSpline::detectMonotonicity() const {
    if (points_.size() <= 2) return 4;
    int sx = 0, sy = 0;
    bool monoX = true, monoY = true;
    for (size_t k = 1; k < points_.size(); ++k) {
        const int dx = signOf(points_[k].x - points_[k - 1].x), dy = signOf(points_[k].y - points_[k - 1].y);
        // A step of zero neither sets nor breaks a direction: x values 0, 5, 5, 9 still count as
        // rising.
        if (dx != 0) {
            if (sx != 0 && dx != sx) monoX = false;
            sx = dx;
        }
        if (dy != 0) {
            if (sy != 0 && dy != sy) monoY = false;
            sy = dy;
        }
    }
    return monoX && monoY ? 3 : monoX ? 1 : monoY ? 2 : 0;
}

void CardinalSpline::finish(int offsetX, int offsetY, int plotWidth, int plotHeight) {
    MultiLine::finish(offsetX, offsetY, plotWidth, plotHeight);
    if (points_.size() < 3) return;
    // The larger of the two end indexes sizes the map, whether the indexes rise or fall;
    // mapIndex() skips those outside it.
    const int mapSize = std::max(indexes_.front(), indexes_.back()) + 1;
    indexMap_.assign(size_t(std::max(mapSize, 0)), -1);
    // The input is moved aside because flatten() appends to points_ while it still holds
    // references to these points.
    std::vector<Point> in = std::move(points_);
    points_.clear();
    points_.push_back(in.front());
    auto mapIndex = [this](size_t k) {
        const int index = indexes_[k];
        if (index >= 0 && size_t(index) < indexMap_.size()) indexMap_[size_t(index)] = int(points_.size()) - 1;
    };
    mapIndex(0);
    for (size_t k = 0; k + 1 < in.size(); ++k) {
        addSegment(k > 0 ? &in[k - 1] : nullptr, in[k], in[k + 1], k + 2 < in.size() ? &in[k + 2] : nullptr);
        mapIndex(k + 1);
    }
}

void CardinalSpline::addSegment(const Point* p0, const Point& p1, const Point& p2, const Point* p3) {
    const int m = monotonicity_;
    const bool monoX = m == 1 || m == 3, monoY = m == 2 || m == 3;
    gapMark_ = p1.gapAfter;
    // In a monotone direction a step of zero is drawn straight, since a curve there would leave
    // the shared coordinate and come back.
    if ((monoX && p1.x == p2.x) || (monoY && p1.y == p2.y)) {
        points_.push_back(p2);
        return;
    }
    // Weights of the neighbours; a zero-length pair weighs evenly.
    auto weight = [](double near, double far) { return near + far > 0 ? near / (near + far) : 0.5; };
    double wx0 = 0.5, wx1 = 0.5, wy0 = 0.5, wy1 = 0.5;
    if (monoX || monoY) {
        const double ax = p0 ? std::fabs(p1.x - p0->x) : 0, bx = std::fabs(p2.x - p1.x);
        const double cx = p3 ? std::fabs(p3->x - p2.x) : 0;
        const double ay = p0 ? std::fabs(p1.y - p0->y) : 0, by = std::fabs(p2.y - p1.y);
        const double cy = p3 ? std::fabs(p3->y - p2.y) : 0;
        const double x0 = weight(ax, bx), x1 = weight(bx, cx), y0 = weight(ay, by), y1 = weight(by, cy);
        // The shorter neighbour gets the larger share, which holds back overshoot: steps of 10 and
        // 30 give a weight of 0.25 and a tangent of 10 * 0.75 + 30 * 0.25 = 15, where even weights
        // give 20.
        if (m == 1) wx0 = wy0 = x0, wx1 = wy1 = x1;
        else if (m == 2) wx0 = wy0 = y0, wx1 = wy1 = y1;
        else wx0 = x0, wx1 = x1, wy0 = y0, wy1 = y1;
    }
    const double f = 1 - tension_;
    Tangent t1{0, 0}, t2{0, 0};
    if (p0) {
        t1.x = ((p1.x - p0->x) * (1 - wx0) + (p2.x - p1.x) * wx0) * f;
        t1.y = ((p1.y - p0->y) * (1 - wy0) + (p2.y - p1.y) * wy0) * f;
    }
    if (p3) {
        t2.x = ((p2.x - p1.x) * (1 - wx1) + (p3->x - p2.x) * wx1) * f;
        t2.y = ((p2.y - p1.y) * (1 - wy1) + (p3->y - p2.y) * wy1) * f;
    }
    // An open end takes the tangent that makes its half of the curve a
    // parabola.
    if (!p0) t1 = {1.5 * (p2.x - p1.x) - 0.5 * t2.x, 1.5 * (p2.y - p1.y) - 0.5 * t2.y};
    // finish() needs three points, so at most one end is open and the tangent read here is already
    // set.
    if (!p3) t2 = {1.5 * (p2.x - p1.x) - 0.5 * t1.x, 1.5 * (p2.y - p1.y) - 0.5 * t1.y};
    flatten(p1, t1, p2, t2, 0);
    points_.back().gapAfter = p2.gapAfter;
}

void CardinalSpline::flatten(const Point& a, Tangent ta, const Point& b, Tangent tb, int depth) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // A piece is straight and evenly paced when both tangents equal its chord, so their squared
    // distance from the chord measures the bend.
    const double devX = std::max((dx - ta.x) * (dx - ta.x), (dx - tb.x) * (dx - tb.x));
    const double devY = std::max((dy - ta.y) * (dy - ta.y), (dy - tb.y) * (dy - tb.y));
    // The Bezier control points of the same piece. The curve stays within their hull, so four
    // points beyond one side prove the whole piece is outside.
    const double xs[4] = {a.x, a.x + ta.x / 3, b.x - tb.x / 3, b.x};
    const double ys[4] = {a.y, a.y + ta.y / 3, b.y - tb.y / 3, b.y};
    const double lo = -kCullMargin;
    const bool culled = std::all_of(xs, xs + 4, [&](double v) { return v < lo; }) ||
                        std::all_of(ys, ys + 4, [&](double v) { return v < lo; }) ||
                        std::all_of(xs, xs + 4, [&](double v) { return v > maxX_; }) ||
                        std::all_of(ys, ys + 4, [&](double v) { return v > maxY_; });
    // NaN deviations (overflowing data) end the recursion as well.
    if (depth >= kMaxDepth || culled || !(devX + devY > kFlatEnough)) {
        // Only the end is added, as the start is already in the path.
        points_.push_back({b.x, b.y, gapMark_});
        return;
    }
    const Point mid{(a.x + b.x) / 2 + (ta.x - tb.x) / 8, (a.y + b.y) / 2 + (ta.y - tb.y) / 8, gapMark_};
    // The slope at the middle, halved because each half runs over its own full parameter range;
    // the outer tangents are halved below for the same reason. With chord (10, 0) and tangents
    // (10, 3) and (10, -3), the middle lies 0.75 off the chord and both halves are then flat
    // enough.
    const Tangent tm{(6 * dx - (ta.x + tb.x)) / 8, (6 * dy - (ta.y + tb.y)) / 8};
    flatten(a, {ta.x / 2, ta.y / 2}, mid, tm, depth + 1);
    flatten(mid, tm, b, {tb.x / 2, tb.y / 2}, depth + 1);
}
