#include "axis/color/color_scale_axis.h"

ColorScaleAxis::ColorScaleAxis(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter)
    : AxisImpl(chart, drawArea, formatter) {
    AxisPainter& painter = painterRecord();
    painter.isColorScale = true;
    painter.used = true;
    setAutoScale(0, 0, 0);
    // Ticks cross the whole bar.
    painter.axisWidth = 15;
    painter.majorTickLength = painter.minorTickLength = 15;
    painter.labelGap = 3;
    AxisImpl::setLength(16 * 50);
    // A bar that follows another axis (the z axis of a 3D chart) keeps its
    // own length: values map through their place on that axis's scale.
    useCustomRatioMapping();
}

int64_t ColorScaleAxis::majorTickCount() const {
    int64_t m = 0;
    for (const auto& [key, e] : getLabelEntries())
        if (!e.has(AxisLabelEntry::MinorTick) && containsValue(key)) ++m;
    return m;
}

AxisExtent ColorScaleAxis::measure() {
    if (getPainter().alignment == 5) return {};
    return layOutAxis(nullptr, !getPainter().isVertical());
}
