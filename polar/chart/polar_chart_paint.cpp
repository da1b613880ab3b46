// PolarChartImpl: the chart's part of the render sequence: layer
// preparation, the radial scale, the thirteen paint steps with background
// and grid, and the chart image map.
#include <cmath>
#include <string>

#include "axis/axis.h"
#include "axis/circular_grid.h"
#include "core/text/label_template.h"
#include "graphics/draw_area.h"
#include "polar/chart/polar_chart_impl.h"
#include "polar/chart/polar_pixel.h"
#include "polar/layer/polar_layer_impl.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

}  // namespace

// Each layer's prepare() adds its legend key, so this has to run before the legend is laid out.
void PolarChartImpl::layoutBeforeLegend() {
    for (PolarLayerImpl* layer : layers_) layer->prepare();
}

// The order matters: a layer's layout() asks the chart for pixels, and those come from the radial
// axis, which needs its length and data range first.
void PolarChartImpl::layoutChart() {
    radialAxis_->setPos(centerX_, centerY_, 0);
    radialAxis_->setAlignment(5);
    radialAxis_->setLength(radius_);
    // These are also what a layer without valid values reports, so such a layer never affects the
    // range. Layers measure absolute values: -5 and 3 in one layer and 8 in another give a range
    // of 3 to 8.
    double minR = 1e304, maxR = 0;
    for (const PolarLayerImpl* layer : layers_) {
        minR = std::fmin(minR, layer->getMinR());
        maxR = std::fmax(maxR, layer->getMaxR());
    }
    radialAxis_->setDataRange(minR, maxR);
    for (PolarLayerImpl* layer : layers_) layer->layout();
}

std::vector<double> PolarChartImpl::tickAngles() const {
    const DoubleArray values = angularAxis_->getTicks(false, false);
    std::vector<double> angles;
    // A negative length cast to size_t would ask for an enormous reserve, hence the floor of 0.
    angles.reserve(size_t(std::max(0, values.len)));
    for (int32_t i = 0; i < values.len; ++i) angles.push_back(angularAxis_->valueToAngle(values[i]));
    return angles;
}

// Painting goes from back to front, so each step may cover the ones before it: background and
// zones first, then the layers, and the radial axis last. The grid goes under or over the layers
// as gridOnTop_ says.
void PolarChartImpl::paintChart() {
    DrawArea* d = getRawDrawArea();
    const std::vector<double> ticks = tickAngles();
    // Empty grid angles stand for round rings; otherwise the rings are polygons with their corners
    // at the tick angles.
    const DoubleArray gridAngles =
        polygonGrid_ ? DoubleArray(ticks.data(), int32_t(ticks.size())) : DoubleArray(nullptr, 0);

    paintBackground(ticks, gridAngles);
    radialAxis_->paintCircularZones(centerX_, centerY_, gridAngles);
    angularAxis_->paintZones(centerX_, centerY_, radius_, polygonGrid_);
    paintDrawObjs(0x1fff);
    if (!gridOnTop_) paintGrid(ticks, gridAngles);
    radialAxis_->paintCircularMarks(centerX_, centerY_, gridAngles, false);
    paintDrawObjs(0xfffe);
    for (PolarLayerImpl* layer : layers_) layer->paint();
    if (gridOnTop_) paintGrid(ticks, gridAngles);
    radialAxis_->paintCircularMarks(centerX_, centerY_, gridAngles, true);
    angularAxis_->layoutLabels(centerX_, centerY_, radius_);
    radialAxis_->paint(d);
}

// Elements alternate from the first: altBgColor for even ones, bgColor for
// odd ones.
void PolarChartImpl::paintBackground(const std::vector<double>& ticks, DoubleArray gridAngles) {
    DrawArea* d = getRawDrawArea();
    auto colorOf = [this](size_t i) { return i % 2 == 0 ? altBgColor_ : bgColor_; };
    // Without a second colour that differs from the first there is nothing to alternate, and the
    // single fill at the end does the work.
    const bool plain = altBgColor_ == -1 || altBgColor_ == bgColor_;
    if (!plain && altRings_) {
        const IntArray rings = radialAxis_->getTickPixels(false);
        // Two tick pixels are needed to bound a ring; with fewer, control falls through to the
        // plain fill. Ring i lies between ticks i - 1 and i, so the innermost ring is number 1 and
        // takes bgColor_, and the next takes altBgColor_.
        if (rings.len >= 2) {
            for (int32_t i = 1; i < rings.len; ++i)
                fillRadialBand(d, centerX_, centerY_, rings[i - 1], rings[i], gridAngles, colorOf(size_t(i)));
            return;
        }
    } else if (!plain && ticks.size() >= 2) {
        paintSectors(ticks);
        return;
    }
    fillRadialBand(d, centerX_, centerY_, 0, radius_, gridAngles, bgColor_);
}

void PolarChartImpl::paintSectors(const std::vector<double>& ticks) {
    DrawArea* d = getRawDrawArea();
    const size_t n = ticks.size();
    const bool reversed = angularAxis_->isReversed();
    for (size_t i = 0; i < n; ++i) {
        // Sector i starts at the tick before it, and sector 0 wraps round to the last tick: with
        // ticks at 0, 90, 180 and 270 degrees it runs from 270 to 0.
        const double from = ticks[i == 0 ? n - 1 : i - 1], to = ticks[i];
        const int color = i % 2 == 0 ? altBgColor_ : bgColor_;
        if (!polygonGrid_) {
            // On a reversed axis the ticks run anticlockwise, so the ends are swapped to keep the
            // sweep clockwise. Unswapped, it would cover the rest of the circle instead.
            d->sector(centerX_, centerY_, radius_, radius_, reversed ? to : from, reversed ? from : to, color, color);
            continue;
        }
        // A polygon grid has straight edges between the spokes, so the sector is a triangle from
        // the centre to two points on the plot circle; a round sector would stick out past the
        // edge.
        const double x[3] = {double(centerX_), centerX_ + radius_ * std::sin(from * kRadiansPerDegree),
                             centerX_ + radius_ * std::sin(to * kRadiansPerDegree)};
        const double y[3] = {double(centerY_), centerY_ - radius_ * std::cos(from * kRadiansPerDegree),
                             centerY_ - radius_ * std::cos(to * kRadiansPerDegree)};
        d->polygon(DoubleArray(x, 3), DoubleArray(y, 3), color, color);
    }
}

void PolarChartImpl::paintGrid(const std::vector<double>& ticks, DoubleArray gridAngles) {
    DrawArea* d = getRawDrawArea();
    if (spokeColor_ != kTransparent && spokeWidth_ > 0)
        for (double angle : ticks)
            d->line(centerX_, centerY_, centerX_ + radius_ * std::sin(angle * kRadiansPerDegree),
                    centerY_ - radius_ * std::cos(angle * kRadiansPerDegree), spokeColor_, spokeWidth_);
    if (circleGridColor_ != kTransparent && circleGridWidth_ > 0) {
        const IntArray rings = radialAxis_->getTickPixels(false);
        for (int32_t i = 0; i < rings.len; ++i)
            drawRadialCircle(d, centerX_, centerY_, rings[i], gridAngles, circleGridColor_, circleGridWidth_);
    }
    // The plot edge is drawn even when spokes and circles are switched off, and last, so that it
    // covers a grid ring at the same radius.
    drawRadialCircle(d, centerX_, centerY_, radius_, gridAngles, edgeColor_, edgeWidth_);
}

const char* PolarChartImpl::getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY) {
    if (layers_.empty()) return nullptr;
    // A single layer's result is passed straight on from that layer's own buffer, null included
    // when its map is disabled. Several layers are joined in the chart's buffer, which the next
    // call overwrites.
    if (layers_.size() == 1) return layers_[0]->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    ulm::ostrstream& map = imageMapBuffer();
    map.rewind();
    for (PolarLayerImpl* layer : layers_)
        map.writeString(layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
    map.nullTerminate();
    return map.data();
}
