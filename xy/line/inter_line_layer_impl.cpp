/*
 * Fills the area between two borrowed lines, choosing colours by which line lies above; painting
 * is skipped when either line is gone.
 */
#include "xy/line/inter_line_layer_impl.h"

#include "xy/line/line_obj_drawing.h"
#include "xy/layer/swapped_canvas.h"

InterLineLayerImpl::InterLineLayerImpl(LineObj* line1, LineObj* line2, int color1, int color2)
    : line1_(line1),
      line2_(line2),
      colorAbove_(color1),
      colorBelow_(color2 == -1 ? color1 : color2),
      gapColorAbove_(colorAbove_),
      gapColorBelow_(colorBelow_) {}

void InterLineLayerImpl::setGapColor(int gapColor, int gapColor2) {
    // Unlike the constructor, which takes the gap colours from the fill colours, this replaces
    // both; -1 as the second repeats the first.
    gapColorAbove_ = gapColor;
    gapColorBelow_ = gapColor2 == -1 ? gapColor : gapColor2;
}

void InterLineLayerImpl::paint() {
    LineObj* line1 = line1_.get();
    LineObj* line2 = line2_.get();
    if (!drawArea_ || !line1 || !line2) return;
    SwappedCanvas canvas(drawArea_, swapXY_, 0, 0);
    fillBetweenLines2(canvas, line1, line2, colorAbove_, colorBelow_, gapColorAbove_, gapColorBelow_,
                      left_, top_, width_, height_);
}
