// Data labels of an area layer: inside each band of a stack (hanging from
// its outline, or centred), or beside the outline of an overlaid data set
// and above the stack for the aggregate labels.
#include <algorithm>
#include <cstdlib>

#include "xy/area/area_layer_impl.h"

int AreaLayerImpl::edgeVariant(int alignment, int x) const {
    // At the plot's ends the label turns inwards, as in the side column of
    // the alignment grid.
    const bool atStart = x <= left_;
    const bool atEnd = int64_t(x) >= int64_t(left_) + width_;
    if (!atStart && !atEnd) return alignment;
    if (!swapXY_) {
        if (alignment == 2 || alignment == 5 || alignment == 8) return alignment + (atStart ? -1 : 1);
        return alignment;
    }
    // The x axis runs up the canvas: its start is at the bottom.
    if (alignment == 4 || alignment == 5 || alignment == 6) return alignment + (atStart ? 3 : -3);
    return alignment;
}

void AreaLayerImpl::drawLabels(const LabelPass& pass) {
    const Outline& points = *pass.points;
    for (size_t j = 0; j < points.size(); ++j) {
        const OutlinePoint& p = points[j];
        if (p.index < 0 || size_t(p.index) >= pass.values->size()) continue;
        const double value = (*pass.values)[size_t(p.index)];
        if (value == NoValue) continue;
        TextBoxImpl* style = getDataLabelBox(pass.dataSet, p.index);
        if (!style) continue;
        // Larger values lie up the canvas, or right of it when swapped.
        const bool upper = swapXY_ ? p.y >= pass.base : p.y <= pass.base;
        int64_t x = p.x, y = p.y;
        int alignment = 0, maxHeight = -1, maxWidth = -1;
        if (pass.stacked) {
            const int below = pass.below && j < pass.below->size() ? (*pass.below)[j].y : pass.base;
            const int64_t band = std::llabs(int64_t(p.y) - below);
            if (band < minLabelSize_) continue;
            if (minLabelSize_ < 0) (swapXY_ ? maxWidth : maxHeight) = int(std::min<int64_t>(band, INT32_MAX));
            alignment = upper ? (swapXY_ ? 6 : 8) : (swapXY_ ? 4 : 2);
            if (style->getAlignment() == 5) {
                alignment = 5;
                y = (int64_t(p.y) + below) / 2;
            }
        } else {
            alignment = upper ? (swapXY_ ? 4 : 2) : (swapXY_ ? 6 : 8);
            // On the upper side the label sits on the 3D top face.
            if (upper) {
                x += int64_t(pass.sx);
                y -= int64_t(pass.sy);
            }
        }
        alignment = edgeVariant(alignment, p.x);
        auto clamp = [](int64_t v) { return int(std::clamp<int64_t>(v, -1073741823, 1073741823)); };
        const int cx = clamp(swapXY_ ? y : x), cy = clamp(swapXY_ ? x : y);
        drawLabel(pass.dataSet, p.index, value, style, cx, cy, alignment, maxHeight, maxWidth);
    }
}
