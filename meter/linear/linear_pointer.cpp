/*
 * Draws a pointer by turning a table of x, y pairs into one filled polygon. Painting scales the
 * shape across by the width ratio and along by the body's thickness, then turns it to suit the
 * scale side and places it at the value's coordinate. The meter's geometry is read at each paint,
 * so later changes of body, rail or scale move the pointer too.
 */
#include "meter/linear/linear_pointer.h"

#include <cmath>
#include <vector>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "meter/linear/linear_meter_impl.h"

namespace {

// A negative y, as the -150 here, puts a tail behind the rail.
constexpr int32_t kShape0[] = {0, -150, -50, 0, 0, 1000, 50, 0};
constexpr int32_t kShape1[] = {-60, 0, 60, 0, 0, 1000};
constexpr int32_t kShape2[] = {-20, 0, 20, 0, 20, 650, 50, 650, 0, 1000, -50, 650, -20, 700};
constexpr int32_t kShape3[] = {-20, 0, 20, 0, 20, 650, 50, 500, 0, 1000, -50, 500, -20, 650};
constexpr int32_t kShape4[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int32_t kShape5[] = {-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768};

constexpr int kLinearShapeCode = 5;
constexpr double kLinearLengthRatio = 0.75;

// N counts ints, not points: kShape1 gives 6 for its three corners.
template <size_t N>
IntArray view(const int32_t (&points)[N]) {
    return IntArray(points, int32_t(N));
}

}  // namespace

LinearPointer::LinearPointer(const LinearMeterImpl* meter, double value, int fillColor, int edgeColor)
    : MeterPointerImpl(value, fillColor, edgeColor, kLinearShapeCode, kLinearLengthRatio), meter_(meter) {}

IntArray LinearPointer::builtInShape(int shapeCode) {
    switch (shapeCode) {
        case 1: return view(kShape1);
        case 2: return view(kShape2);
        case 3: return view(kShape3);
        case 4: return view(kShape4);
        case 5: return view(kShape5);
        default: return view(kShape0);
    }
}

void LinearPointer::paint(DrawArea* d) {
    const IntArray shape = shapeOr(builtInShape(shapeCode()));
    const double c = meter_->getCoor(value());
    const double s = widthRatio() * 0.1;  // pixels per shape unit across
    const double x = meter_->leftX(), y = meter_->topY(), o = meter_->railOffset();
    const double thickness = meter_->isHorizontal() ? meter_->height() : meter_->width();
    // From the rail to the length ratio of the body's thickness.
    const double reach = thickness * lengthRatio() + o;
    const double far = meter_->isHorizontal() ? y + meter_->height() : x + meter_->width();
    std::vector<int> xs, ys;
    for (int32_t i = 0; i + 1 < shape.len; i += 2) {
        // With thickness 40, length ratio 0.75 and rail offset 6, reach is 36: y = 1000 lands 36
        // pixels from the rail, 30 inside the body.
        const double across = shape[i] * s, along = std::trunc(reach * shape[i + 1] / 1000);
        double vx, vy;
        // The sign of across changes with the direction, so each side gets a rotated shape, not a
        // mirrored one; this matters for lopsided shapes such as kShape2.
        switch (meter_->side()) {
            case 2: vx = std::trunc(c - across), vy = y - o + along; break;
            case 8: vx = std::trunc(c + across), vy = far + o - along; break;
            case 6: vx = x - o + along, vy = std::trunc(c + across); break;
            default: vx = far + o - along, vy = std::trunc(c - across); break;
        }
        // NaN or infinite ratios give no points to draw.
        if (!std::isfinite(vx) || !std::isfinite(vy)) return;
        xs.push_back(saturateToInt(vx));
        ys.push_back(saturateToInt(vy));
    }
    if (xs.empty()) return;
    d->polygon(xs.data(), ys.data(), int(xs.size()), edgeColor(), fillColor());
}
