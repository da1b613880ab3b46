#include "xy/line/spline_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/axis.h"
#include "core/arrays/polyline_simplify.h"
#include "xy/line/cardinal_spline.h"
#include "xy/xy_chart.h"

namespace {

constexpr int kTransparent = int(0xFF000000u);
constexpr double kCullMargin = 20;

// A position along the path: the segment from point `at` and the fraction
// of the way to the next point.
struct PathPosition {
    size_t at;
    double fraction;
};

BandPoint pointAt(const std::vector<MultiLine::Point>& pts, PathPosition pos) {
    const MultiLine::Point& p = pts[pos.at];
    if (pos.fraction <= 0 || pos.at + 1 >= pts.size()) return {p.x, p.y};
    const MultiLine::Point& q = pts[pos.at + 1];
    return {p.x + (q.x - p.x) * pos.fraction, p.y + (q.y - p.y) * pos.fraction};
}

// The position half-way along the path between positions from and to.
PathPosition halfWay(const std::vector<MultiLine::Point>& pts, size_t from, size_t to) {
    const size_t lo = std::min(from, to), hi = std::max(from, to);
    double total = 0;
    for (size_t k = lo; k < hi; ++k) total += std::hypot(pts[k + 1].x - pts[k].x, pts[k + 1].y - pts[k].y);
    if (!(total > 0)) return {from, 0};
    double remaining = total / 2;
    for (size_t k = lo; k < hi; ++k) {
        const double len = std::hypot(pts[k + 1].x - pts[k].x, pts[k + 1].y - pts[k].y);
        if (remaining <= len && len > 0) return {k, remaining / len};
        remaining -= len;
    }
    return {hi, 0};
}

}  // namespace

// A spline runs through missing values in the data set's own colour
// (palette entry 7 while the layer paints) and shades its ribbons by point.
SplineLayerImpl::SplineLayerImpl() {
    gapColor_ = int(0xffff0007u);
    gapLineWidth_ = -1;
    shadeByPoint_ = true;
}

MultiLine* SplineLayerImpl::createLine() { return new CardinalSpline(); }

void SplineLayerImpl::finishLine(int dx, int dy, MultiLine* line) {
    auto* spline = static_cast<CardinalSpline*>(line);
    // The first data set with more than two points decides for the rest.
    if (monotonicity_ == 4) monotonicity_ = spline->detectMonotonicity();
    spline->setTension(tension_);
    spline->setMonotonicity(monotonicity_);
    if (XYChart* chart = getChart()) {
        const double w = double(chart->getWidth()) + kCullMargin, h = double(chart->getHeight()) + kCullMargin;
        swapXY_ ? spline->setCullBounds(h, w) : spline->setCullBounds(w, h);
    }
    LineLayerImpl::finishLine(dx, dy, line);
}

std::vector<int32_t> SplineLayerImpl::getHotSpot(int dataSet, int i) {
    if (dataSet < 0 || dataSet >= getDataSetCount() || imageMapHalfWidth_ == 0)
        return LineLayerImpl::getHotSpot(dataSet, i);
    auto* spline = static_cast<CardinalSpline*>(getLine(dataSet));
    const int a = spline ? spline->positionOf(i) : -1;
    if (a < 0) return LineLayerImpl::getHotSpot(dataSet, i);
    const std::vector<MultiLine::Point>& pts = spline->points();
    // The nearest neighbour indexes that reach the path; behind a hidden gap
    // the piece ends at the point.
    const bool stopAtGap = gapColor_ == kTransparent;
    auto neighbour = [&](int step) {
        const int count = dataSets_[size_t(dataSet)]->valueCount();
        for (int k = i + step; k >= 0 && k < count; k += step) {
            const int pos = spline->positionOf(k);
            if (pos >= 0) return pos;
            if (stopAtGap) break;
        }
        return a;
    };
    const int b = neighbour(-1), c = neighbour(1);
    const PathPosition start = halfWay(pts, size_t(a), size_t(b)), end = halfWay(pts, size_t(a), size_t(c));
    std::vector<BandPoint> piece;
    piece.push_back(pointAt(pts, start));
    for (size_t k = start.at + 1; k <= end.at && k < pts.size(); ++k) piece.push_back({pts[k].x, pts[k].y});
    if (end.fraction > 0) piece.push_back(pointAt(pts, end));
    // A point alone on its line has no piece of curve.
    if (piece.size() < 2) return LineLayerImpl::getHotSpot(dataSet, i);
    const double h = imageMapHalfWidth_;
    if (hasDepth()) {
        std::vector<BandPoint> swept;
        for (BandPoint q : piece) {
            q = {std::round(q.x * 256) / 256, std::round(q.y * 256) / 256};
            if (swept.empty() || swept.back().x != q.x || swept.back().y != q.y) swept.push_back(q);
        }
        return clipHotSpot(sweptPolyline(swept, depthStep()));
    }
    std::vector<double> xs, ys;
    for (const BandPoint& q : piece) xs.push_back(q.x), ys.push_back(q.y);
    const int32_t kept = ulm::simplifyPolyline(xs.data(), ys.data(), 0, int32_t(xs.size()) - 1, std::max(h / 2, 2.0));
    piece.clear();
    for (int32_t k = 0; k < kept; ++k) piece.push_back({xs[size_t(k)], ys[size_t(k)]});
    if (piece.size() == 2) {
        const double x0 = std::floor(piece[0].x + 0.5), y0 = std::floor(piece[0].y + 0.5);
        const double x1 = std::floor(piece[1].x + 0.5), y1 = std::floor(piece[1].y + 0.5);
        const double mx = std::floor((x0 + x1) / 2), my = std::floor((y0 + y1) / 2);
        const bool small = std::fabs(x0 - mx) < h && std::fabs(x1 - mx) < h && std::fabs(y0 - my) < h &&
                           std::fabs(y1 - my) < h;
        if (small) {
            BandShape square;
            square.rect = true;
            square.xy = {mx - h, my - h, mx + h, my + h};
            return clipHotSpot(square);
        }
    }
    return clipHotSpot(polylineBand(piece, h));
}
