/*
 * Paints a needle by handing the draw area a polygon in shape units, together with the meter's
 * centre, the angle of the value and a scale for each axis. Value, colours, ratios and any custom
 * points come from MeterPointerImpl, the geometry from the meter, both read at paint time, so
 * setPos or setMeter may be called at any point before painting.
 */
#include "meter/angular/angular_pointer.h"

#include <cmath>
#include <iterator>

#include "graphics/draw_area.h"
#include "meter/angular/angular_meter_impl.h"

namespace {

constexpr int32_t kShape0[] = {0, -100, -50, -50, 0, 1000, 50, -50};
constexpr int32_t kShape1[] = {-50, -50, 50, -50, 0, 1000};
constexpr int32_t kShape2[] = {-20, -150, 20, -150, 20, 800, 64, 800, 0, 1000, -64, 800, -20, 800};
constexpr int32_t kShape3[] = {-75, -250, 0, -100, 75, -250, 20, 750, 75, 650, 0, 1000, -75, 650, -20, 750};
constexpr int32_t kShape4[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int32_t kShape5[] = {0, -100, -35, -50, -20, 800, 0, 1000, 20, 800, 35, -50};

template <size_t N>
IntArray view(const int32_t (&points)[N]) {
    // The length counts numbers, not points: kShape1 gives 6 for its three corners. The tables
    // live as long as the program, so the pointer stays valid after return.
    return IntArray(points, int32_t(N));
}

}  // namespace

AngularPointer::AngularPointer(const AngularMeterImpl* meter, double value, int fillColor, int edgeColor)
    : MeterPointerImpl(value, fillColor, edgeColor, 0, 1.0), meter_(meter) {}

IntArray AngularPointer::builtInShape(int shapeCode) {
    switch (shapeCode) {
        case 1: return view(kShape1);
        case 2: return view(kShape2);
        case 3: return view(kShape3);
        case 4: return view(kShape4);
        case 5: return view(kShape5);
        default: return view(kShape0);
    }
}

void AngularPointer::paint(DrawArea* d) {
    const double r = meter_->radius();
    // Both axes scale with the radius: at radius 200 and length ratio 0.8, scaleY is 0.16 and y =
    // 1000 lies 160 pixels out.
    const double scaleX = r * widthRatio() / 1000, scaleY = r * lengthRatio() / 1000;
    const double angle = meter_->valueToCoor(value());
    // NaN or infinite ratios and angles give no points to draw.
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY) || !std::isfinite(angle)) return;
    d->transformedPolygon(shapeOr(builtInShape(shapeCode())), meter_->centerX(), meter_->centerY(), angle, scaleX,
                          scaleY, edgeColor(), fillColor());
}
