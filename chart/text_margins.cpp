/*
 * Works out automatic text margins from the font size: resolveMargin passes a margin of 0 or more
 * through and otherwise picks the default, boxed or angled value by the box's angle and raised
 * effect.
 */
#include "chart/text_margins.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "chart/saturate.h"
#include "chart/text_box.h"

namespace {
// Font sizes are caller doubles: huge or NaN values saturate.
int64_t fontHeightPx(const TextBox& box) { return saturateToInt(box.getFontHeight()); }
int64_t fontWidthPx(const TextBox& box) { return saturateToInt(box.getFontWidth()); }
}  // namespace

// Divisions drop the remainder: font size 12 gives top 2, right 3, bottom 1, left 4, and a mean of
// 2.
int defaultTextMargin(const TextBox& box, int side) {
    switch (side & 3) {
        case 0: return saturateToInt(fontHeightPx(box) / 12 + 1);
        case 1: return saturateToInt((fontWidthPx(box) + 2) / 4);
        case 2: return saturateToInt(fontHeightPx(box) / 12);
        default: return saturateToInt((fontWidthPx(box) + 2) / 4 + 1);
    }
}

int boxedTextMargin(const TextBox& box, int side) {
    switch (side & 3) {
        case 0: return saturateToInt((fontHeightPx(box) + 4) / 6 + 2);
        case 1: return saturateToInt((fontWidthPx(box) + 1) / 2 + 2);
        case 2: return saturateToInt((fontHeightPx(box) + 4) / 6 + 1);
        default: return saturateToInt((fontWidthPx(box) + 1) / 2 + 3);
    }
}

int meanTextMargin(const TextBox& box) {
    int64_t sum = 0;
    for (int side = 0; side < 4; ++side) sum += defaultTextMargin(box, side);
    return saturateToInt(sum / 4);
}

int resolveMargin(const TextBox& box, int value, int side) {
    if (value >= 0) return value;
    // Widened first, since the lowest int has no positive int.
    const int64_t r = std::llabs(int64_t(box.getRaisedEffect()));
    const bool boxed = (r & 0x1000) != 0;
    const int64_t border = boxed ? 0 : box.getBorderWidth(int(r & 0xfff));
    const double a = box.getFontAngle();
    // The quarter turns nearest to the angle, taken from its integer part.
    const int64_t q = (int64_t(saturateToInt(a)) + 45) / 90;
    // 80 degrees is within 15 of one quarter turn and counts as 90; 30 takes the angled margin.
    if (std::fabs(double(q) * 90 - a) > 15) return saturateToInt(border + box.getAngledMargin(int(q % 4)));
    // At 90 degrees the text ends at the top, so side 0 takes the right margin, index 1.
    const int s = int(((int64_t(side) + q) % 4 + 4) % 4);
    if (boxed) return boxedTextMargin(box, s);
    return saturateToInt(border + defaultTextMargin(box, s));
}
