// The view-port arithmetic shared by the view-port manager and the web
// chart viewer: values at view-port coordinates of a full range, the part of
// the view port along an axis, and the full range an axis's automatic scale
// implies.
#pragma once

class Axis;

namespace ulm {

// The view port as a rectangle of the unit square, top measured downwards.
struct ViewPortRect {
    double left = 0, top = 0, width = 1, height = 1;
};

// Offset and size of the view port along one axis, in axis direction.
struct ViewPortSpan {
    double offset, size;
};

// The value at view-port coordinate ratio of the full range [min, max]; min
// for a range without extent.
double valueAtViewPort(double min, double max, double ratio, bool logScale);

// The view-port coordinate of a value. Unset or empty ranges give the
// infinite or NaN quotient, as callers expect of a scale without extent.
double viewPortAtValue(double min, double max, double value, bool logScale);

// Vertical axes at the left or right measure upwards, view-port
// coordinates downwards.
bool isSideAxis(const Axis* axis);
ViewPortSpan viewPortSpan(const ViewPortRect& viewPort, bool sideAxis);

// The full range [*min, *max] whose part [offset, offset + size] is the axis
// range [a, b]; false when the span has no extent to determine it.
bool fullRangeOf(double a, double b, ViewPortSpan span, double* min, double* max);

enum class AxisScale { Linear, Log, Date };

// Sets the axis to exactly [lower, upper] (no rounding out to ticks), with
// automatic tick steps.
void setExactScale(Axis* axis, AxisScale scale, double lower, double upper);

}  // namespace ulm
