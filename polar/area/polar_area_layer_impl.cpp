/*
 * Draws one polygon through the points that layout() collected, or nothing when there are none.
 */
#include "polar/area/polar_area_layer_impl.h"

#include "graphics/draw_area.h"

void PolarAreaLayerImpl::paintData() {
    if (pointCount() == 0) return;
    drawArea_->polygon(DoubleArray(pointX_.data(), pointCount()), DoubleArray(pointY_.data(), pointCount()),
                       borderColor_, dataColor_);
}
