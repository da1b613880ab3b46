// AxisImpl: the ticks and tick labels of a horizontal or vertical axis,
// placed beside the line and thinned where they collide.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"

namespace {

constexpr int32_t kTransparent = int32_t(0xff000000);

// Text boxes are released through their own destroy(), so the owning pointers below need this
// deleter instead of plain delete.
struct BoxDeleter {
    void operator()(TextBox* box) const { box->destroy(); }
};

}  // namespace

// Works in three passes: draw ticks and place a box for each label that qualifies, thin the boxes,
// then grow the extent by the survivors and paint them. A null d runs the same layout for
// measuring only, drawing nothing and storing no box in the entries. The vectors share the index
// of ticks.
void AxisImpl::layOutTickLabels(DrawArea* d, bool horizontal, int64_t labelDistance, bool side,
                                const std::vector<double>& ticks, AxisExtent& extent) {
    const double to = getTickOffset(), lo = getLabelOffset();
    const int64_t len = length;
    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    const bool labelled = painter.labelStyle.getFontColor() != kTransparent;
    const int styleAlignment = painter.labelStyle.getAlignment();
    const int textAlignment =
        styleAlignment == -1 ? autoLabelAnchor(painter.labelStyle.getFontAngle(), horizontal, side) : styleAlignment;
    const int32_t minorColor = painter.minorTickColor == -1 ? painter.majorTickColor : painter.minorTickColor;
    const int32_t minorWidth = painter.minorTickWidth == -1 ? painter.majorTickWidth : painter.minorTickWidth;
    const double edge = getEdgeTickValue();

    const size_t n = ticks.size();
    std::vector<std::unique_ptr<AxisLabelPrototype, BoxDeleter>> boxes(n);
    // -1 means no label at this index, the same mark removeLabelOverlaps gives to removed ones.
    std::vector<int32_t> levels(n, -1);
    std::vector<LabelSpan> spans(n);
    std::vector<int> anchors(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const double v = ticks[i];
        AxisLabelEntry* entry = getLabelAt(v);
        if (entry == nullptr) continue;
        // Ticks stay when only the labels are hidden by their colour.
        if (d != nullptr && !entry->has(AxisLabelEntry::NoTick)) {
            // The edge value gets a second tick on its other side, which closes the row of shifted
            // ticks: with a tick offset of 0.5 and edge value 3, ticks stand at 2.5 and 3.5.
            if (v == edge) drawTick(d, getCoor(v - to), painter.majorTickLength, painter.majorTickColor, painter.majorTickWidth);
            if (containsValue(v + to)) {
                if (entry->has(AxisLabelEntry::MinorTick)) drawTick(d, getCoor(v + to), painter.minorTickLength, minorColor, minorWidth);
                else drawTick(d, getCoor(v + to), painter.majorTickLength, painter.majorTickColor, painter.majorTickWidth);
            }
        }
        if (!labelled || entry->has(AxisLabelEntry::NoLabel) || entry->text.empty() || !containsValue(v + lo)) continue;
        const int64_t p = getCoor(v + lo);
        const bool fromTicks = entry->has(AxisLabelEntry::FromTicks);
        // Canvas y grows downward while p grows along the axis, hence the subtraction.
        const int64_t position = horizontal ? ox + p : oy - p;
        // Labels given by the caller are exempt. A horizontal axis drops its zero only at either
        // end, a vertical one anywhere a crossing axis lies within a pixel.
        if (fromTicks && v == 0 && (!horizontal || p == 0 || p == len)) {
            // The zero label of an axis placed at the origin would sit on
            // the crossing axis.
            auto onCrossing = [&](int32_t c) {
                return c != AxisPainter::kNoCrossing && std::fabs(double(position) - c) <= 1.001;
            };
            if (onCrossing(painter.crossing1) || onCrossing(painter.crossing2)) continue;
        }
        std::unique_ptr<AxisLabelPrototype, BoxDeleter> box(new AxisLabelPrototype(painter.labelStyle));
        box->setAlignment(textAlignment);
        box->setText(entry->text.c_str());
        if (horizontal) {
            anchors[i] = placeLabelHorizontal(painter, length, box.get(), p, labelDistance, side);
            spans[i] = labelSpanHorizontal(box.get(), anchors[i]);
        } else {
            anchors[i] = placeLabelVertical(painter, length, box.get(), labelDistance, -p, side);
            spans[i] = labelSpanVertical(box.get(), anchors[i]);
        }
        // Such a label drops out before it gets a level, so it can't push out a neighbour during
        // thinning.
        if (overlapsMarkLabel(spans[i].low, spans[i].high)) continue;
        // The level is kept at 0 or more, since a negative one would read as removed.
        levels[i] = fromTicks ? std::max(entry->level, 0) : kUnrankedLabelLevel;
        boxes[i] = std::move(box);
    }

    // Only horizontal axes are thinned; vertical labels all stay.
    if (horizontal) {
        std::set<int32_t> present(levels.begin(), levels.end());
        present.erase(-1);
        // Unranked labels go first, then the levels from highest to lowest, so that a label is not
        // lost to a weaker neighbour that is itself removed later.
        if (present.erase(kUnrankedLabelLevel) != 0) removeLabelOverlaps(levels, spans, kUnrankedLabelLevel);
        for (auto it = present.rbegin(); it != present.rend(); ++it) removeLabelOverlaps(levels, spans, *it);
    }

    for (size_t i = 0; i < n; ++i) {
        if (!boxes[i] || levels[i] < 0) continue;
        // Only surviving labels take up room, in measuring as in painting.
        extendByBox(extent, boxes[i].get(), ox, oy);
        if (d == nullptr) continue;
        boxes[i]->paintAt(d, 0, 0);
        // The entry takes over the painted box, replacing the one from an earlier painting; boxes
        // not handed over are freed on return.
        if (AxisLabelEntry* entry = getLabelAt(ticks[i])) entry->box.reset(boxes[i].release());
    }
}
