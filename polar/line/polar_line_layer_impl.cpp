/*
 * Joins neighbouring valid points in index order, then optionally the last to the first, choosing
 * data or gap style per segment.
 */
#include "polar/line/polar_line_layer_impl.h"

#include "graphics/draw_area.h"

bool PolarLineLayerImpl::closesWithoutGap() const {
    const int n = pointCount();
    // Of five values, losing index 2 keeps the closing segment plain; losing index 4 makes it a
    // gap.
    return n > 0 && pointIndex(0) == 0 && pointIndex(n - 1) == valueCount() - 1;
}

void PolarLineLayerImpl::paintData() {
    const int n = pointCount();
    drawArea_->clearLineJoin();
    auto segment = [this](int from, int to, bool gap) {
        drawArea_->joinedLine(pointX(from), pointY(from), pointX(to), pointY(to), gap ? gapColor_ : dataColor_,
                              gap ? gapWidth_ : lineWidth_);
    };
    for (int k = 0; k + 1 < n; ++k) segment(k, k + 1, bridgesGap(k));
    if (n > 1 && closeLoop_) segment(n - 1, 0, !closesWithoutGap());
}
