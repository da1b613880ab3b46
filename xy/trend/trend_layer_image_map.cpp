// The image-map area of a trend layer: one polygon along the whole curve,
// a widened segment for straight trends, an offset outline for the others.
#include <algorithm>
#include <cmath>

#include "core/text/area_text.h"
#include "core/arrays/polyline_simplify.h"
#include "graphics/draw_area.h"
#include "xy/layer/coordinate.h"
#include "xy/trend/trend_layer_impl.h"

std::vector<int32_t> TrendLayerImpl::getHotSpot(int dataSet, int i) {
    // The curve belongs to the layer as a whole, so only a negative data set index with item 0 has
    // an area.
    if (dataSet >= 0 || i != 0 || imageMapWidth_ == 0 || !pixelRegression_) return {};
    std::vector<int32_t> coords;
    if (isStraight()) {
        Segment s;
        if (!visibleSegment(s)) return {};
        int32_t buffer[ulm::kLineAreaCoordsMax];
        // The setting is a distance to each side, hence the doubling, done in 64 bits and capped
        // so that it still fits an int.
        const int width = int(std::min<int64_t>(2 * int64_t(imageMapWidth_), 1073741823));
        const IntArray band = ulm::lineAreaCoords(buffer, roundedCoordinate(s.x1), roundedCoordinate(s.y1),
                                                  roundedCoordinate(s.x2), roundedCoordinate(s.y2), width);
        coords.assign(band.data, band.data + band.len);
    } else {
        coords = curvePolygon();
    }
    // Both shapes are built with x running along the columns and are exchanged only here.
    if (swapXY_) ulm::swapCoordsXY(ulm::makeIntArray(coords));
    return coords;
}

std::vector<int32_t> TrendLayerImpl::curvePolygon() const {
    // Columns off the canvas cannot be clicked.
    const int64_t extent = drawArea_ ? (swapXY_ ? drawArea_->getHeight() : drawArea_->getWidth()) : 0;
    // With left_ at -20 the first column is 20, which is pixel 0. Without a draw area the extent
    // is 0, fewer than two columns remain and the result is empty.
    const int64_t first = std::max<int64_t>(0, -int64_t(left_));
    const int64_t end = std::min<int64_t>(width_, extent - left_ + 1);
    if (end - first < 2 || height_ < 1) return {};
    std::vector<double> xs, ys;
    const double top = top_, bottom = double(top_) + height_ - 1;
    for (int64_t c = first; c < end; ++c) {
        const double x = double(left_) + double(c);
        const double y = pixelRegression_->getValue(x);
        xs.push_back(x);
        // Clamping keeps the outline within the plot's height; NoValue is passed on as it is, or
        // clamping would turn it into a point on the edge.
        ys.push_back(y == NoValue || std::isnan(y) ? NoValue : std::clamp(y, top, bottom));
    }
    // A wider area hides coarser corners: width 4 allows 3 pixels, and small widths still allow 2.
    // The kept points are read back from the front of the same arrays.
    const double tolerance = std::max(0.75 * imageMapWidth_, 2.0);
    const int32_t kept = ulm::simplifyPolyline(xs.data(), ys.data(), 0, int32_t(xs.size()) - 1, tolerance);
    if (kept < 2) return {};
    const size_t n = size_t(kept);
    // The unit direction of the segment from point k to k + 1.
    auto direction = [&](size_t k, double& ux, double& uy) {
        const double dx = xs[k + 1] - xs[k], dy = ys[k + 1] - ys[k];
        const double len = std::hypot(dx, dy);
        // Coinciding points get a zero direction instead of a division by 0.
        ux = len > 0 ? dx / len : 0;
        uy = len > 0 ? dy / len : 0;
    };
    std::vector<int32_t> forward, backward;
    const double w = imageMapWidth_;
    // Clamped before the cast, because converting a double outside the int range is undefined.
    auto coordinate = [](double v) { return int32_t(std::clamp(std::ceil(v), -1073741823.0, 1073741823.0)); };
    for (size_t k = 0; k < n; ++k) {
        // Perpendicular to the mean direction at a bend; vertical at the ends
        // and where the curve turns back on itself.
        double nx = 0, ny = 1;
        if (k > 0 && k + 1 < n) {
            double ax, ay, bx, by;
            direction(k - 1, ax, ay);
            direction(k, bx, by);
            // Directions (1, 0) and (0, 1) sum to (1, 1), so the normal is about (-0.71, 0.71);
            // with w = 10 the two outlines lie about 7.1 pixels away on each axis.
            const double sx = ax + bx, sy = ay + by, len = std::hypot(sx, sy);
            if (len > 1e-12) {
                nx = -sy / len;
                ny = sx / len;
            }
        }
        forward.push_back(coordinate(xs[k] + w * nx));
        forward.push_back(coordinate(ys[k] + w * ny));
        backward.push_back(coordinate(xs[k] - w * nx));
        backward.push_back(coordinate(ys[k] - w * ny));
    }
    // The second side is appended backwards, so the polygon runs out along one side and returns
    // along the other without crossing itself at the ends.
    for (size_t k = n; k-- > 0;) {
        forward.push_back(backward[2 * k]);
        forward.push_back(backward[2 * k + 1]);
    }
    return forward;
}
