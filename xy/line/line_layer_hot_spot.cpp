// The image-map areas of a line layer: a band around each point's share of
// the line (half-way to each neighbour), the region that share sweeps in
// 3D, or the symbol's rectangle, all clipped to the plot area.
#include <algorithm>
#include <utility>

#include "xy/layer/coordinate.h"
#include "xy/line/line_layer_impl.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/xy_chart_impl.h"

namespace {

constexpr int kTransparent = int(0xFF000000u);

int64_t halfOf(int64_t a, int64_t b) { return (a + b) / 2; }

}  // namespace

// The bounds are read at every request: the plot area may have moved since
// the last one (setPlotArea, packPlotArea).
std::vector<int32_t> LineLayerImpl::clipHotSpot(BandShape shape) {
    auto* chart = dynamic_cast<XYChartImpl*>(getChart());
    if (!chart || shape.xy.empty()) return {};
    int bounds[4] = {0, 0, chart->getWidth(), chart->getHeight()};
    if (!chart->plotArea()->getOuterRect(bounds)) {
        bounds[0] = bounds[1] = 0;
        bounds[2] = chart->getWidth();
        bounds[3] = chart->getHeight();
    }
    clipChain_.setBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    if (swapXY_)
        for (size_t k = 0; k + 1 < shape.xy.size(); k += 2) std::swap(shape.xy[k], shape.xy[k + 1]);
    if (shape.rect) return clipChain_.clipRect(shape.xy[0], shape.xy[1], shape.xy[2], shape.xy[3]);
    return clipChain_.clipPolygon(shape.xy);
}

// The same step the painted ribbons take, at least a pixel each way.
BandPoint LineLayerImpl::depthStep() const {
    const int n = std::max(getDataSetCount(), 1);
    const double sx = std::max(xDepth() / n, 1), sy = std::max(yDepth() / n, 1);
    return swapXY_ ? BandPoint{-sx, sy} : BandPoint{sx, -sy};
}

std::vector<int32_t> LineLayerImpl::getHotSpot(int dataSet, int i) {
    if (dataSet >= getDataSetCount()) return {};
    if (dataSet < 0) {
        std::vector<int32_t> box;
        for (int d = 0; d < getDataSetCount(); ++d) {
            const std::vector<int32_t> area = getHotSpot(d, i);
            for (size_t k = 0; k + 1 < area.size(); k += 2) {
                if (box.empty()) box = {area[k], area[k + 1], area[k], area[k + 1]};
                box[0] = std::min(box[0], area[k]);
                box[1] = std::min(box[1], area[k + 1]);
                box[2] = std::max(box[2], area[k]);
                box[3] = std::max(box[3], area[k + 1]);
            }
        }
        return box;
    }
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    const Axis* yAxis = resolveYAxis(ds.ownYAxis());
    auto pointAt = [&](int k, int64_t& x, int64_t& y) {
        const double xv = getXPosition(k), yv = ds.getValue(k);
        if (isMissing(xv) || isMissing(yv)) return false;
        x = getXCoor(xv);
        y = getYCoor2(yv, yAxis);
        return true;
    };
    int64_t px = 0, py = 0;
    if (!pointAt(i, px, py)) return {};
    // A neighbour behind a missing value counts only when the gap is drawn.
    const bool stopAtGap = gapColor_ == kTransparent;
    auto midpoint = [&](int step, int64_t& mx, int64_t& my) {
        mx = px, my = py;
        for (int k = i + step; k >= 0 && k < ds.valueCount(); k += step) {
            int64_t x = 0, y = 0;
            if (pointAt(k, x, y)) {
                mx = halfOf(px, x);
                my = halfOf(py, y);
                return;
            }
            if (stopAtGap) return;
        }
    };
    int64_t ax = 0, ay = 0, bx = 0, by = 0;
    midpoint(-1, ax, ay);
    midpoint(1, bx, by);
    int dx = 0, dy = 0;
    dataSetShift(dataSet, dx, dy);
    const double sx = double(dx), sy = double(-dy);
    const bool neighbours = ax != px || ay != py || bx != px || by != py;
    if (imageMapHalfWidth_ != 0 && neighbours)
        return getLineHotSpot(double(ax) + sx, double(ay) + sy, double(px) + sx, double(py) + sy, double(bx) + sx,
                              double(by) + sy);
    int x = 0, y = 0, w = 0, h = 0;
    if (!symbolBox(dataSet, i, x, y, w, h)) return {};
    if (w == 0) w = 2 * imageMapHalfWidth_;
    if (h == 0) h = 2 * imageMapHalfWidth_;
    BandShape rect;
    rect.rect = true;
    rect.xy = {double(int64_t(x) - w / 2), double(int64_t(y) - h / 2), double(int64_t(x) + (w + 1) / 2),
               double(int64_t(y) + (h + 1) / 2)};
    // symbolBox answers on the canvas already.
    const bool swapped = swapXY_;
    if (swapped) std::swap(rect.xy[0], rect.xy[1]), std::swap(rect.xy[2], rect.xy[3]);
    return clipHotSpot(rect);
}

std::vector<int32_t> LineLayerImpl::getLineHotSpot(double prevMidX, double prevMidY, double x, double y,
                                                   double nextMidX, double nextMidY) {
    const BandPoint a{prevMidX, prevMidY}, p{x, y}, b{nextMidX, nextMidY};
    if (hasDepth()) return clipHotSpot(depthBand(a, p, b, depthStep()));
    return clipHotSpot(pointBand(a, p, b, imageMapHalfWidth_));
}
