// Drawing the spline line and spline area layers from their samples.
#include <algorithm>
#include <vector>

#include "graphics/draw_area.h"
#include "polar/spline/polar_spline_area_layer_impl.h"
#include "polar/spline/polar_spline_line_layer_impl.h"
#include "polar/spline/spline_samples.h"

namespace {

// Samples every 2 pixels along a segment as long as the canvas's sides
// together already draw it smoothly; longer segments lie mostly off it.
int maxSegmentSteps(DrawArea* canvas) {
    return std::max(16, canvas->getWidth() + canvas->getHeight());
}

}  // namespace

void PolarSplineLineLayerImpl::paintData() {
    const std::vector<SplineSample> s = splineLineSamples(*this, tension_, closeLoop_, maxSegmentSteps(drawArea_));
    drawArea_->clearLineJoin();
    for (size_t j = 0; j + 1 < s.size(); ++j)
        drawArea_->joinedLine(s[j].x, s[j].y, s[j + 1].x, s[j + 1].y, s[j].gap ? gapColor_ : dataColor_,
                              s[j].gap ? gapWidth_ : lineWidth_);
}

void PolarSplineAreaLayerImpl::paintData() {
    const std::vector<SplineSample> s = splineAreaSamples(*this, tension_, maxSegmentSteps(drawArea_));
    if (s.empty()) return;
    std::vector<double> x(s.size()), y(s.size());
    for (size_t j = 0; j < s.size(); ++j) {
        x[j] = s[j].x;
        y[j] = s[j].y;
    }
    const int32_t n = int32_t(std::min<size_t>(s.size(), 0x7fffffff));
    drawArea_->polygon(DoubleArray(x.data(), n), DoubleArray(y.data(), n), borderColor_, dataColor_);
}
