// AxisImpl: the marks at the axis itself, within the painting routine: the
// labels of on-axis marks placed like tick labels (tick labels give way to
// them), and each mark's tick and label painted after the tick labels.
#include <algorithm>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "axis/marks/mark_impl.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "graphics/draw_area.h"

namespace {

// Across-axis offset of a colour-scale mark label with its own alignment:
// before the scale, on its middle, or past it.
int64_t besideScaleOffset(int alignment, bool horizontal, int64_t t, int64_t w) {
    const bool before = horizontal ? (alignment == 7 || alignment == 8 || alignment == 9)
                                   : (alignment == 1 || alignment == 4 || alignment == 7);
    const bool middle = horizontal ? (alignment == 4 || alignment == 5 || alignment == 6)
                                   : (alignment == 2 || alignment == 5 || alignment == 8);
    if (before) return std::min({t, w, int64_t(0)});
    if (middle) return w / 2;
    return std::max({t, w, int64_t(0)});
}

}  // namespace

bool AxisImpl::hasMarks() const { return !painter.marks.empty(); }

bool AxisImpl::markAtAxis(const MarkImpl& m) const {
    return m.isInAxisRange() && (m.isOnAxis() || painter.isColorScale);
}

int AxisImpl::placeMarkLabel(MarkImpl& m, bool horizontal, int64_t t, bool side) {
    const int64_t p = getCoor(m.getValue());
    if (m.isOnAxis()) {
        return horizontal ? placeLabelHorizontal(painter, length, &m, p, t, side)
                          : placeLabelVertical(painter, length, &m, t, -p, side);
    }
    const int64_t dir = (painter.alignment == 4 || painter.alignment == 8) ? -1 : 1;
    const int a = m.getAlignment();
    const int64_t across = besideScaleOffset(a, horizontal, t, int64_t(painter.axisWidth) * dir);
    const int anchor = ulm::flipAlignmentHV(a);
    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    if (horizontal)
        m.setAnchor(saturateToInt(ox + p), saturateToInt(oy + across), anchor);
    else
        m.setAnchor(saturateToInt(ox + across), saturateToInt(oy - p), anchor);
    return anchor;
}

void AxisImpl::placeMarkLabels(DrawArea*, bool horizontal, int64_t labelDistance, bool side, AxisExtent& extent) {
    markLabelSpans.clear();
    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (!markAtAxis(m) || !markHasLabel(m)) continue;
        const int anchor = placeMarkLabel(m, horizontal, labelDistance, side);
        if (m.isOnAxis())
            markLabelSpans.push_back(horizontal ? labelSpanHorizontal(&m, anchor) : labelSpanVertical(&m, anchor));
        extendByBox(extent, &m, ox, oy);
    }
}

bool AxisImpl::overlapsMarkLabel(int32_t low, int32_t high) const {
    // One pixel of contact on either side is allowed.
    return std::any_of(markLabelSpans.begin(), markLabelSpans.end(), [&](const LabelSpan& s) {
        return int64_t(s.low) < int64_t(high) - 1 && int64_t(low) + 1 < int64_t(s.high);
    });
}

void AxisImpl::paintMarksOnAxis(DrawArea* d, bool horizontal, int64_t labelDistance, bool side) {
    for (const auto& owned : painter.marks) {
        MarkImpl& m = *owned;
        if (!markAtAxis(m)) continue;
        if (m.getLineWidth() >= 1)
            drawTick(d, getCoor(m.getValue()), painter.majorTickLength, m.getTickColor(), m.getLineWidth());
        if (!markHasLabel(m)) continue;
        const int anchor = placeMarkLabel(m, horizontal, labelDistance, side);
        m.paintWithAlignment(d, m.isOnAxis() ? anchor : m.getAlignment());
    }
}
