// AxisImpl: the places in the painting routine where the axis marks take
// part. Until marks exist an axis has none, and these steps do nothing.
#include "axis/axis_impl.h"

bool AxisImpl::hasMarks() const { return false; }

// Places the labels of on-axis marks like tick labels at labelDistance and
// grows the extent by them, before the tick labels are built.
void AxisImpl::placeMarkLabels(DrawArea*, bool, int64_t, bool, AxisExtent&) {}

// Whether a tick label's span along the axis, [low, high] in canvas pixels,
// overlaps the label of an on-axis mark (the tick label then gives way).
bool AxisImpl::overlapsMarkLabel(int32_t, int32_t) const { return false; }

// Paints the ticks and labels of the marks that take part, after the tick
// labels.
void AxisImpl::paintMarksOnAxis(DrawArea*, bool, int64_t, bool) {}
