/*
 * Colours each pixel from a plane of values: the plane is clamped, looked up in the colour axis,
 * then scaled by the brightness. setPlane stores the next shape's plane and raises a flag, which
 * getPlane reports once and lowers.
 */
#include "threed/surface/surface_color.h"

#include "axis/color_axis.h"
#include "graphics/paint/brightness.h"

namespace threed {

int32_t SurfaceColor::getColor(int x, int y) {
    double v = a_ * x + b_ * y + c_;
    // Pixels on the rim can lie slightly outside the shape: with zMax 5, a plane value of 5.3 is
    // coloured as 5.
    if (zMin_ > v) v = zMin_;
    else if (v > zMax_) v = zMax_;
    const int32_t color = colorAxis_->getColor(v);
    if (brightness_ == 1024) return color;
    return int32_t(ulm::scaleBrightness(uint32_t(color), brightness_));
}

DoubleArray SurfaceColor::getLevels() {
    levels_ = ulm::copyDoubleArray(colorAxis_->getColorStops());
    return ulm::makeDoubleArray(levels_);
}

int32_t SurfaceColor::getValueColor(double value) { return colorAxis_->getColor(value); }

bool SurfaceColor::isContinuous() { return colorAxis_->hasExtraLevels(); }

bool SurfaceColor::getPlane(double& a, double& b, double& c, double& brightness) {
    a = a_;
    b = b_;
    c = c_;
    brightness = brightness_;
    const bool was = changed_;
    changed_ = false;
    return was;
}

void SurfaceColor::setPlane(double a, double b, double c, double zMin, double zMax, int32_t brightness) {
    a_ = a;
    b_ = b;
    c_ = c;
    zMin_ = zMin;
    zMax_ = zMax;
    brightness_ = brightness;
    changed_ = true;
}

}  // namespace threed
