// The image-map area of one bar segment: its rectangle in 2D (a short end
// segment lengthened so it stays clickable), in 3D the outline of the
// cylinder piece or of the prism's front and side faces, with the end face
// added for the bar's end segment.
#include <algorithm>
#include <cmath>

#include "chart/saturate.h"
#include "xy/bar/bar.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_prism_geometry.h"

namespace {

// Hot-spot arcs take at most this many steps: an image map needs no more.
constexpr int64_t kMaxArcSteps = 12;

class PointList {
public:
    explicit PointList(size_t points) : xy_(2 * points) {}
    void set(size_t i, int64_t x, int64_t y) {
        xy_[2 * i] = saturateToInt(x);
        xy_[2 * i + 1] = saturateToInt(y);
    }
    void setY(size_t i, int64_t y) { xy_[2 * i + 1] = saturateToInt(y); }
    void setX(size_t i, int64_t x) { xy_[2 * i] = saturateToInt(x); }
    std::vector<int32_t> take() { return std::move(xy_); }

private:
    std::vector<int32_t> xy_;
};

int64_t arcSteps(int64_t rx, int64_t ry) { return std::clamp<int64_t>(std::max(rx, ry) / 2, 1, kMaxArcSteps); }

}  // namespace

std::vector<int32_t> Bar::getSegmentHotSpot(int low, int high, int segment) const {
    if (!is3D()) return flatHotSpot(low, high, segment);
    const bool end = segment == endSegment_;
    if (isCylinderShape(shape_)) return cylinderHotSpot(low, high, end);
    return prismHotSpot(low, high, end);
}

std::vector<int32_t> Bar::flatHotSpot(int64_t low, int64_t high, int segment) const {
    const int64_t minSize = layer_->minImageMapSize();
    if (segment == endSegment_ && high - low < minSize) {
        if (grows_)
            high = low + minSize + 1;
        else
            low = high - minSize + 1;
    }
    const int a = saturateToInt(low), b = saturateToInt(high);
    if (horizontal_) return {a, x0_, b, x1_};
    return {x0_, a, x1_, b};
}

// The front half of the cylinder between the two ends; on the end segment
// the far half of the end ellipse instead of the near one.
std::vector<int32_t> Bar::cylinderHotSpot(int64_t low, int64_t high, bool end) const {
    const int64_t w = int64_t(x1_) - x0_;
    const int64_t rx = horizontal_ ? layer_->xDepth() / 2 : w / 2;
    const int64_t ry = horizontal_ ? w / 2 : layer_->yDepth() / 2;
    const int64_t k = arcSteps(rx, ry);
    const double start = std::atan2(double(ry), double(rx));
    std::vector<int64_t> c(size_t(k + 1)), s(size_t(k + 1));
    for (int64_t j = 0; j <= k; ++j) {
        const double turn = double(j) * M_PI / double(k);
        const double theta = horizontal_ ? start + turn : start - turn;
        c[size_t(j)] = int64_t(std::floor(double(rx) * std::cos(theta) + 0.5));
        s[size_t(j)] = int64_t(std::floor(double(ry) * std::sin(theta) + 0.5));
    }
    PointList points(size_t(2 * k + 2));
    for (int64_t j = 0; j <= k; ++j) {
        const int64_t cj = c[size_t(j)], sj = s[size_t(j)];
        const size_t near = size_t(j), far = size_t(2 * k + 1 - j);
        if (horizontal_) {
            const int64_t y = int64_t(x1_) - ry - rx - cj - sj;
            points.set(near, high + rx + cj, y);
            points.set(far, low + rx + cj, y);
        } else {
            const int64_t x = int64_t(x0_) + rx + ry + cj + sj;
            points.set(near, x, low - ry - sj);
            points.set(far, x, high - ry - sj);
        }
    }
    if (!end) return points.take();
    for (int64_t j = 0; j <= k; ++j) {
        if (horizontal_)
            points.setX(size_t(k - j), high + rx - c[size_t(j)]);
        else
            points.setY(size_t(k - j), low - ry + s[size_t(j)]);
    }
    return points.take();
}

// The chain of shape vertices facing the viewer, from one side of the
// silhouette to the other, drawn at both ends of the segment; on the end
// segment the rest of the polygon closes it over the end face.
std::vector<int32_t> Bar::prismHotSpot(int64_t low, int64_t high, bool end) const {
    const int64_t m = shape_.len / 2;
    if (m < 1) return {};
    const int w = saturateToInt(int64_t(x1_) - x0_), dx = layer_->xDepth(), dy = layer_->yDepth();
    const size_t count = size_t(m);
    std::vector<int> across(count), shift(count);
    for (int64_t i = 0; i < m; ++i) {
        const int x = shape_[int32_t(2 * i)], y = shape_[int32_t(2 * i + 1)];
        across[size_t(i)] = horizontal_ ? ulm::prismTurnedY(x1_, w, dy, x, y) : ulm::prismScreenX(x0_, w, dx, x, y);
        shift[size_t(i)] = horizontal_ ? ulm::prismTurnedShift(dx, x) : ulm::prismDepthShift(dy, y);
    }
    const int64_t first = std::min_element(across.begin(), across.end()) - across.begin();
    const int64_t last = std::max_element(across.begin(), across.end()) - across.begin();
    const int64_t t = ((last - first) % m + m) % m;
    const bool clockwise = ulm::shapeIsClockwise(shape_);
    const int64_t chainStart = clockwise ? last : first, steps = clockwise ? m - t : t;
    auto vertex = [&](int64_t i) { return size_t(((chainStart + i) % m + m) % m); };
    // A point of vertex v at pixel p along the bar.
    auto place = [&](PointList& points, size_t at, size_t v, int64_t p) {
        if (horizontal_)
            points.set(at, p + shift[v], across[v]);
        else
            points.set(at, across[v], p - shift[v]);
    };
    if (!end) {
        PointList points(size_t(2 * steps + 2));
        for (int64_t i = 0; i <= steps; ++i) {
            place(points, size_t(i), vertex(i), low);
            place(points, size_t(2 * steps + 1 - i), vertex(i), high);
        }
        return points.take();
    }
    // Vertical bars end at their upper (smaller) pixel, horizontal ones at
    // their right (larger) one.
    const int64_t nearEnd = horizontal_ ? low : high, farEnd = horizontal_ ? high : low;
    PointList points(size_t(m + 2));
    for (int64_t i = 0; i <= steps; ++i) place(points, size_t(i), vertex(i), nearEnd);
    for (int64_t i = steps; i <= m; ++i) place(points, size_t(i + 1), vertex(i), farEnd);
    return points.take();
}
