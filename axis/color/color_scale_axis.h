// The axis inside a colour axis: a plain AxisImpl in colour-scale mode,
// opening the few parts of the painter and the tick settings that the
// colour axis adjusts.
#pragma once

#include "axis/axis_impl.h"

class ColorScaleAxis final : public AxisImpl {
public:
    ColorScaleAxis(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter);

    using AxisImpl::majorSpacing;
    using AxisImpl::minorSpacing;
    using AxisImpl::painterRecord;
    // Pixels between labels the tick generator aims for when unset.
    int32_t defaultSpacing() const { return getPainter().defaultTickSpacing(labelFontAngle()); }
    // Major ticks inside the axis range.
    int64_t majorTickCount() const;
    // The rectangle the axis occupies around its origin, measured without
    // a canvas; the angled routine measures nothing.
    AxisExtent measure();
};
