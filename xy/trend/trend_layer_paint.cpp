// Painting a trend layer: its bands from the last added to the first, then
// the curve (a clipped segment or ribbon for straight trends, the sampled
// line for the others).
#include <algorithm>
#include <cmath>

#include "core/arrays/statistics_functions.h"
#include "graphics/draw_area.h"
#include "xy/line/line_obj_drawing.h"
#include "xy/layer/swapped_canvas.h"
#include "xy/trend/trend_layer_impl.h"

namespace {

// Twice this is 2147483646, so the sum of two saturated values still fits a 32-bit int.
constexpr double kLimit = 1073741823.0;

// NoValue is let through unclamped, because it marks a gap and must still compare equal to NoValue
// afterwards.
double saturated(double v) { return v == NoValue ? NoValue : std::clamp(v, -kLimit, kLimit); }

}  // namespace

void TrendLayerImpl::paint() {
    // paintCurve reads dataSets_[0] and paintBands the pixel model without checks of their own, so
    // both are settled here.
    if (!drawArea_ || !getChart() || !pixelRegression_ || getPointCount() == 0 || dataSets_.empty()) return;
    useDataColor(dataSets_[0]->dataColor());
    SwappedCanvas canvas(drawArea_, swapXY_, xDepth(), yDepth());
    // Swapped axes reverse both depth offsets. The sums run in 64 bits and are clamped before the
    // cast, so an extreme box position cannot overflow.
    const int64_t dx = swapXY_ ? -int64_t(xDepth()) : xDepth(), dy = swapXY_ ? -int64_t(yDepth()) : yDepth();
    const int originX = int(std::clamp<int64_t>(left_ + dx, -1073741823, 1073741823));
    const int originY = int(std::clamp<int64_t>(top_ - dy, -1073741823, 1073741823));
    paintBands(canvas, originX, originY);
    paintCurve(canvas, originX, originY);
}

// Band values are measured from the box top like the trend line's, and
// both are drawn at the origin, so with a 3D depth the bands lie behind
// the curve along its back edge.
void TrendLayerImpl::paintBands(SwappedCanvas& canvas, int originX, int originY) {
    ulm::Regression* r = pixelRegression_.get();
    const int dof = r->getDegreesOfFreedom();
    // Without degrees of freedom Student's t has no quantile, so no band is drawn; the caller
    // still paints the curve.
    if (dof <= 0 || bands_.empty()) return;
    // Only the columns that land on the canvas are computed.
    const int64_t first = std::max<int64_t>(0, -int64_t(originX));
    // With originX 50, width 500 and an extent of 400, end is 351: the last column computed falls
    // on pixel 400.
    const int64_t end = std::min<int64_t>(width_, int64_t(canvas.extentAlongX()) - originX + 1);
    if (end <= first) return;
    std::vector<double> upper(size_t(end - first)), lower(size_t(end - first));
    const double b = originPixelY_;
    const bool exponential = regressionType_ == -1;
    for (auto band = bands_.rbegin(); band != bands_.rend(); ++band) {
        if (std::isnan(band->level)) continue;
        // The level is two-sided, so half of the remainder goes to each tail: 0.95 asks for the
        // 0.975 quantile, about 2.23 at 10 degrees of freedom.
        const double t = ulm::inverseStudentT((band->level + 1) * 0.5, dof);
        if (t < 0) continue;
        for (int64_t i = first; i < end; ++i) {
            // The model is fitted in layout pixels, so x starts at left_; the depth offset enters
            // only through the origin when drawing.
            const double x = double(left_) + double(i);
            const double y = r->getValue(x);
            const double w = band->isConfidence ? r->getConfidenceWidth(x) : r->getPredictionWidth(x);
            double& up = upper[size_t(i - first)];
            double& low = lower[size_t(i - first)];
            if (y == NoValue || w == NoValue || !std::isfinite(y) || !std::isfinite(w)) {
                up = low = NoValue;
                continue;
            }
            const double h = t * w;
            // Exponential bands scale the distance from the base line.
            if (exponential) {
                // A width added to the logarithm becomes a factor on the distance from the base.
                // Pixel y grows downward: with b 300, y 200 and exp(h) 2, the upper side is at 100
                // and the lower at 250.
                up = (y - b) * std::exp(h) + b;
                low = (y - b) / std::exp(h) + b;
            } else {
                up = y - h;
                low = y + h;
            }
            // An infinite factor times a zero distance gives NaN, which becomes a gap; plain
            // infinities are clamped instead.
            up = std::isnan(up) ? NoValue : saturated(up - top_);
            low = std::isnan(low) ? NoValue : saturated(low - top_);
        }
        // Both objects only refer to the vectors, which the next band overwrites, so each band
        // must be drawn completely within its own pass.
        ErrBand upperBand(upper, first), lowerBand(lower, first);
        fillBetweenLines(canvas, &upperBand, &trendLine_, band->upperFillColor, band->upperFillColor, originX,
                         originY, width_, height_);
        drawLineObj(canvas, &upperBand, band->upperEdgeColor, band->upperEdgeColor, band->upperLineWidth, originX,
                    originY, width_, height_);
        fillBetweenLines(canvas, &lowerBand, &trendLine_, band->lowerFillColor, band->lowerFillColor, originX,
                         originY, width_, height_);
        drawLineObj(canvas, &lowerBand, band->lowerEdgeColor, band->lowerEdgeColor, band->lowerLineWidth, originX,
                    originY, width_, height_);
    }
}

void TrendLayerImpl::paintCurve(SwappedCanvas& canvas, int originX, int originY) {
    const DataSetImpl& ds = *dataSets_[0];
    if (!isStraight()) {
        drawLineObj(canvas, &trendLine_, ds.dataColor(), ds.dataColor(), ds.lineWidth(), originX, originY, width_,
                    height_);
        return;
    }
    Segment s;
    if (!visibleSegment(s)) return;
    if (xDepth() == 0 && yDepth() == 0) {
        int clip[4] = {originX, originY, int(std::min<int64_t>(int64_t(originX) + width_, INT32_MAX)),
                       int(std::min<int64_t>(int64_t(originY) + height_, INT32_MAX))};
        canvas.clipTo(clip);
        canvas.line(s.x1, s.y1, s.x2, s.y2, ds.dataColor(), ds.lineWidth());
        canvas.setClip(clip);
        return;
    }
    canvas.surface(s.x1, s.y1, s.x2, s.y2, ds.edgeColor(), ds.dataColor());
}
