/*
 * Places tick labels beside an axis, thins out those that collide and grows the axis rectangle
 * around them. The angle and side of a label select a keypad anchor, and the placement functions
 * return it because the span functions need the same anchor to tell which end of a slanted label
 * lies at the axis. The spans then feed the overlap removal, which marks a dropped label with
 * level -1. Sums are done in 64 bits and saturated when stored as int.
 */
#include "axis/labels/axis_label_placement.h"

#include <algorithm>
#include <cmath>

#include "chart/saturate.h"
#include "chart/text_box_impl2.h"

namespace {

// The label angle folded into [0, 180): a label and its upside-down twin
// sit the same way against the axis.
double foldAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    double a = std::fmod(angle, 180.0);
    if (a < 0) a += 180;
    // A tiny negative remainder plus 180 can round to exactly 180, which would fall outside the
    // range.
    return a >= 180 ? 0 : a;
}

bool nearCrossing(const AxisPainter& p, int64_t position) {
    auto near = [&](int32_t c) {
        return c != AxisPainter::kNoCrossing && std::fabs(double(position) - c) <= 1.001;
    };
    return near(p.crossing1) || near(p.crossing2);
}

int64_t halfFontHeight(const TextBoxImpl2* box) {
    return (int64_t(saturateToInt(box->getFontHeight())) + 1) / 2;
}

}  // namespace

// With side true a level label on a horizontal axis hangs below its point by its top centre, 8. An
// angle of 225 folds to 45, counts as rising and gives 9.
int autoLabelAnchor(double fontAngle, bool horizontal, bool side) {
    const double a = foldAngle(fontAngle);
    const bool rising = a > 15 && a < 75, falling = a > 105 && a < 165;
    if (horizontal) {
        if (rising) return side ? 9 : 1;
        if (falling) return side ? 7 : 3;
        return side ? 8 : 2;
    }
    if (rising) return side ? 1 : 9;
    if (falling) return side ? 7 : 3;
    return side ? 4 : 6;
}

int placeLabelHorizontal(const AxisPainter& p, int32_t length, TextBoxImpl2* box, int64_t along,
                         int64_t across, bool side) {
    const int anchor = autoLabelAnchor(box->getFontAngle(), true, side);
    const int64_t t = halfFontHeight(box);
    // A slanted label hangs by a corner, so it is shifted along the axis by half its font height:
    // a height of 11 gives 6 pixels.
    int64_t u = (anchor == 1 || anchor == 7) ? -t : (anchor == 3 || anchor == 9) ? t : 0;
    const int64_t ox = int64_t(p.x) + p.offsetX, oy = int64_t(p.y) + p.offsetY;
    // A centred label on a crossing axis would be cut by it: move it aside.
    if ((anchor == 2 || anchor == 8) && nearCrossing(p, ox + along)) {
        const int64_t half = box->getWidth() / 2;
        // At the far end the label moves back toward the axis, elsewhere it moves forward.
        u += along == length ? -half : half;
    }
    box->setAnchor(saturateToInt(ox + along + u), saturateToInt(oy + across), anchor);
    return anchor;
}

int placeLabelVertical(const AxisPainter& p, int32_t length, TextBoxImpl2* box, int64_t across,
                       int64_t along, bool side) {
    const int anchor = autoLabelAnchor(box->getFontAngle(), false, side);
    const int64_t t = halfFontHeight(box);
    int64_t u = (anchor == 1 || anchor == 3) ? t : (anchor == 7 || anchor == 9) ? -t : 0;
    const int64_t ox = int64_t(p.x) + p.offsetX, oy = int64_t(p.y) + p.offsetY;
    if ((anchor == 4 || anchor == 6) && nearCrossing(p, oy + along)) {
        const int64_t half = box->getHeight() / 2;
        // Positions on a vertical axis run from 0 to minus the length, so the signs are the
        // reverse of the horizontal case.
        u += along == -int64_t(length) ? half : -half;
    }
    box->setAnchor(saturateToInt(ox + across), saturateToInt(oy + along + u), anchor);
    return anchor;
}

LabelSpan labelSpanHorizontal(const TextBoxImpl2* box, int anchor) {
    const int64_t left = box->getLeftX(), width = box->getWidth();
    const int64_t fw = saturateToInt(box->getFontWidth());
    int64_t low = left, high = left + width - 1;
    // Only the anchored end counts, as the bounding boxes of slanted labels overlap long before
    // their texts do. Left 100, width 60 and font width 8 give 151 to 159 for anchor 9.
    if (anchor == 1 || anchor == 7) high = left + fw;
    else if (anchor == 3 || anchor == 9) low = left + width - 1 - fw;
    return {saturateToInt(std::min(low, high)), saturateToInt(std::max(low, high))};
}

LabelSpan labelSpanVertical(const TextBoxImpl2* box, int anchor) {
    const int64_t top = box->getTopY(), height = box->getHeight();
    const int64_t fh = saturateToInt(box->getFontHeight());
    int64_t low = top, high = top + height - 1;
    if (anchor == 1 || anchor == 3) low = top + height - 1 - fh;
    else if (anchor == 7 || anchor == 9) high = top + fh;
    return {saturateToInt(std::min(low, high)), saturateToInt(std::max(low, high))};
}

// Handles the labels of one level per call. The spans must be in order along the axis, because
// each scan stops at the first surviving neighbour that does not overlap. Levels 1, 2, 1 with all
// spans overlapping become -1, 2, -1 when called for level 2.
void removeLabelOverlaps(std::vector<int32_t>& levels, const std::vector<LabelSpan>& spans, int32_t level) {
    const size_t n = std::min(levels.size(), spans.size());
    // A span ending at 10 does not clash with one starting at 9, but does with one starting at 8.
    auto overlap = [&](size_t i, size_t j) {
        // One pixel of contact on either side is allowed.
        return int64_t(spans[j].low) < int64_t(spans[i].high) - 1 &&
               int64_t(spans[i].low) + 1 < int64_t(spans[j].high);
    };
    for (size_t i = 0; i < n; ++i) {
        if (levels[i] != level) continue;
        size_t j = i + 1;
        bool removed = false;
        for (; j < n; ++j) {
            if (levels[j] < 0) continue;
            if (!overlap(i, j) || (levels[i] == kUnrankedLabelLevel && levels[j] == kUnrankedLabelLevel)) break;
            // A higher-ranked neighbour wins, and label i goes before it has removed anything.
            if (levels[j] > level) {
                levels[i] = -1;
                removed = true;
                break;
            }
        }
        if (removed) continue;
        // Everything passed over ranks the same or lower, so among overlapping equals the earlier
        // label stays.
        for (size_t k = i + 1; k < j; ++k) levels[k] = -1;
        size_t stop = i;  // first index after the backward scan's stop
        while (stop > 0) {
            const size_t k = stop - 1;
            // Labels already removed are stepped over; a survivor of equal or higher level ends
            // the scan and is kept.
            if (levels[k] >= 0 && (levels[k] >= level || !overlap(k, i))) break;
            stop = k;
        }
        for (size_t k = stop; k < i; ++k) levels[k] = -1;
    }
}

void extendBy(AxisExtent& e, int64_t x, int64_t y) {
    e.left = saturateToInt(std::min<int64_t>(e.left, x));
    e.right = saturateToInt(std::max<int64_t>(e.right, x));
    e.top = saturateToInt(std::min<int64_t>(e.top, y));
    e.bottom = saturateToInt(std::max<int64_t>(e.bottom, y));
}

void extendByBox(AxisExtent& e, const TextBoxImpl2* box, int64_t ox, int64_t oy) {
    const int64_t w = box->getWidth(), h = box->getHeight();
    // An empty box must not stretch the rectangle to its anchor point.
    if (w < 1 || h < 1) return;
    const int64_t left = int64_t(box->getLeftX()) - ox, top = int64_t(box->getTopY()) - oy;
    extendBy(e, left, top);
    // Extents include their last pixel, hence the minus one: left 10 and width 5 reach 14.
    extendBy(e, left + w - 1, top + h - 1);
}
