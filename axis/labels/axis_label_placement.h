// Where the painter puts tick labels and titles of horizontal and vertical
// axes: the anchor chosen by the label angle, the placement beside the
// axis line, the part of a label that can collide with its neighbours, and
// the thinning of colliding labels by their levels.
#pragma once

#include <cstdint>
#include <vector>

#include "axis/axis.h"
#include "axis/paint/axis_painter.h"

class TextBoxImpl2;

// A label's extent along the axis in canvas pixels, low <= high.
struct LabelSpan {
    int32_t low = 0, high = 0;
};

// The level of labels not made from a tick list: they never thin each other.
constexpr int32_t kUnrankedLabelLevel = 0x7fffffff;

// The anchor of a label by its font angle and the side of the axis it lies
// on (side: below a horizontal axis, right of a vertical one).
int autoLabelAnchor(double fontAngle, bool horizontal, bool side);

// Anchors a label box across and along the axis from the axis origin;
// returns the anchor used. along is a canvas offset (negative upward on a
// vertical axis); length is the axis length.
int placeLabelHorizontal(const AxisPainter& p, int32_t length, TextBoxImpl2* box, int64_t along,
                         int64_t across, bool side);
int placeLabelVertical(const AxisPainter& p, int32_t length, TextBoxImpl2* box, int64_t across,
                       int64_t along, bool side);

LabelSpan labelSpanHorizontal(const TextBoxImpl2* box, int anchor);
LabelSpan labelSpanVertical(const TextBoxImpl2* box, int anchor);

// Thins the labels of one level: an earlier label wins over a later one of
// the same or a lower level, a later one of a higher level wins over it.
// Removed labels get level -1.
void removeLabelOverlaps(std::vector<int32_t>& levels, const std::vector<LabelSpan>& spans, int32_t level);

// Grows the extent to hold the box, given in canvas pixels, relative to the
// origin (ox, oy).
void extendByBox(AxisExtent& e, const TextBoxImpl2* box, int64_t ox, int64_t oy);
void extendBy(AxisExtent& e, int64_t x, int64_t y);
