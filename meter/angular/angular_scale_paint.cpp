// The angular meter's axis arc, ticks and labels.
#include <algorithm>
#include <cmath>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "meter/angular/angular_meter_impl.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr double kRadiansPerDegree = M_PI / 180;

struct Point {
    double x, y;
};

// The point at angle a (degrees clockwise from 12 o'clock) and distance r.
Point polarPoint(double cx, double cy, double a, double r) {
    const double t = a * kRadiansPerDegree;
    return {cx + r * std::sin(t), cy - r * std::cos(t)};
}

// The inner radius of a band `width` pixels wide inside `radius`; a band
// wider than the radius fills to the centre.
int innerRadius(int radius, int width) { return saturateToInt(std::max<int64_t>(0, int64_t(radius) - width + 1)); }

}  // namespace

void AngularMeterImpl::paintMeterAxis(DrawArea* d, int axisColor, int axisWidth) {
    if (axisColor == kTransparent || axisWidth <= 0) return;
    const int r = radius(), inner = innerRadius(r, axisWidth);
    if (std::fabs(endAngle() - startAngle()) > 359.9) {
        if (axisWidth == 1) d->circle(centerX(), centerY(), r, r, axisColor, kTransparent);
        else d->ring(centerX(), centerY(), r, r, inner, inner, axisColor, axisColor);
        return;
    }
    const double a1 = std::min(startAngle(), endAngle()), a2 = std::max(startAngle(), endAngle());
    if (axisWidth == 1) d->arc(centerX(), centerY(), r, r, a1, a2, axisColor);
    else d->ringSector(centerX(), centerY(), r, r, inner, inner, a1, a2, axisColor, axisColor);
}

void AngularMeterImpl::paintMeterTick(DrawArea* d, double value, int length, int width, int color) {
    if (length == 0 || width <= 0 || color == kTransparent) return;
    const double a = valueToCoor(value);
    if (!std::isfinite(a)) return;
    const Point p0 = polarPoint(centerX(), centerY(), a, radius());
    if (width == 1) {
        const Point p1 = polarPoint(centerX(), centerY(), a, double(radius()) + length);
        d->line(p0.x, p0.y, p1.x, p1.y, color, 1);
        return;
    }
    // A bar width - 1 pixels across from the radius outwards by length, its
    // one-pixel edge in the same colour. Worked in doubles: twice the length
    // need not fit an int.
    const double t = a * kRadiansPerDegree, c = std::cos(t), s = std::sin(t);
    const double half = (double(width) - 1) / 2, len = length;
    const double across[4] = {-half, half, half, -half}, along[4] = {0, 0, len, len};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = p0.x + across[i] * c + along[i] * s;
        ys[i] = p0.y + across[i] * s - along[i] * c;
    }
    d->polygon(DoubleArray(xs, 4), DoubleArray(ys, 4), color, color);
}

void AngularMeterImpl::paintMeterLabel(DrawArea* d, TextBoxImpl* label, double value) {
    const double major = majorTickLength();
    double distance = labelsInside() ? double(radius()) + std::min(major, 0.0) - labelOffset()
                                     : double(radius()) + std::max(major, 0.0) + labelOffset();
    const double fontExtent = saturateToInt(std::max(label->getFontHeight(), label->getFontWidth()));
    distance += labelsInside() ? -fontExtent : fontExtent;
    double a = valueToCoor(value);
    if (!std::isfinite(a)) return;
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
    const Point p = polarPoint(centerX(), centerY(), a, distance);
    const int x = saturateToInt(int64_t(roundToInt(p.x)) + label->getLeftX());
    const int y = saturateToInt(int64_t(roundToInt(p.y)) + label->getTopY());
    label->setPos(x, y);
    label->paint(d);
}
