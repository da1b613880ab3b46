// AxisImpl: where the title of a horizontal or vertical axis goes, by its
// position code, beside the extent the line, ticks and labels took.
#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "chart/saturate.h"
#include "core/text/area_text.h"

namespace {

// An offset in pixels from the axis origin, y growing downward, and the point of the title's box
// that is put there, numbered like a keypad: 7 is the top left corner, 3 the bottom right.
struct TitleSpot {
    int64_t dx, dy;
    int anchor;
};

// Without a draw area the title is still anchored and added to the extent, so a pass that only
// measures accounts for it too. The offsets are added in 64 bits and only then saturated to int.
void placeTitle(AxisTitle& title, DrawArea* d, int64_t ox, int64_t oy, const TitleSpot& s, AxisExtent& extent) {
    title.setAnchor(saturateToInt(ox + s.dx), saturateToInt(oy + s.dy), s.anchor);
    if (d != nullptr) title.paintWithAlignment(d, s.anchor);
    extendByBox(extent, &title, ox, oy);
}

}  // namespace

void AxisImpl::placeTitleHorizontal(DrawArea* d, AxisExtent& extent) {
    AxisTitle& title = painter.title;
    int p = title.getAlignment();
    const bool crossed = painter.crossing1 != AxisPainter::kNoCrossing || painter.crossing2 != AxisPainter::kNoCrossing;
    // An automatic title of a crossed axis goes below its start or its end. Otherwise it takes the
    // painter's side, flipped for a colour scale.
    if (p == -1) {
        if (crossed) p = titleAtStart() ? 1 : 3;
        else p = painter.isColorScale ? ulm::flipAlignmentV(painter.alignment) : painter.alignment;
    }
    title.setAutoAngle(0);
    const int64_t len = length, g = painter.titleGap;
    // A code the switch does not know leaves the title at the axis origin, with the code itself as
    // its anchor.
    TitleSpot s{0, 0, p};
    switch (p) {
        // Below the axis the box hangs from its top edge, so it grows away from the labels: a
        // bottom of 20 and a gap of 5 put its top left corner at (0, 25).
        case 1: s = {0, extent.bottom + g, 7}; break;
        case 2: s = {len / 2, extent.bottom + g, 8}; break;
        case 3: s = {len, extent.bottom + g, 9}; break;
        case 4: s = {-g, 0, 6}; break;
        case 5: s = {len / 2, 0, 5}; break;
        case 6: s = {len + g, 0, 4}; break;
        case 7: s = {0, extent.top - g, 1}; break;
        case 8: s = {len / 2, extent.top - g, 2}; break;
        case 9: s = {len, extent.top - g, 3}; break;
        case 10: s = {-g, 0, 3}; break;
        case 11: s = {len + g, 0, 1}; break;
        case 12: s = {-g, 0, 9}; break;
        case 13: s = {len + g, 0, 7}; break;
        default: break;
    }
    placeTitle(title, d, int64_t(painter.x) + painter.offsetX, int64_t(painter.y) + painter.offsetY, s, extent);
}

void AxisImpl::placeTitleVertical(DrawArea* d, AxisExtent& extent) {
    AxisTitle& title = painter.title;
    int p = title.getAlignment();
    const bool crossed = painter.crossing1 != AxisPainter::kNoCrossing || painter.crossing2 != AxisPainter::kNoCrossing;
    if (p == -1) {
        // A vertical axis runs upward from its origin, so the start is below (2) and the end above
        // (8).
        if (crossed) p = titleAtStart() ? 2 : 8;
        else p = painter.isColorScale ? ulm::flipAlignmentH(painter.alignment) : painter.alignment;
    }
    // Above or below the axis the title reads flat; beside it, upward.
    const bool flat = p == 2 || p == 8 || (p >= 10 && p <= 13);
    title.setAutoAngle(flat ? 0 : 90);
    const int64_t len = length, g = painter.titleGap;
    // Extra clearance past the axis ends, where codes 2, 8 and 10 to 13 place the title without
    // consulting the extent. A font height of 12 gives 9; with a gap of 5 and a length of 200,
    // code 8 lands at -214.
    const int64_t f = saturateToInt(0.75 * painter.labelStyle.getFontHeight());
    TitleSpot s{0, 0, p};
    switch (p) {
        case 1: s = {extent.left - g, 0, 3}; break;
        case 4: s = {extent.left - g, -(len / 2), 6}; break;
        case 7: s = {extent.left - g, -len, 9}; break;
        case 3: s = {extent.right + g, 0, 1}; break;
        case 6: s = {extent.right + g, -(len / 2), 4}; break;
        case 9: s = {extent.right + g, -len, 7}; break;
        case 5: s = {0, -(len / 2), 5}; break;
        case 2: s = {0, g + f, 8}; break;
        case 8: s = {0, -f - g - len, 2}; break;
        case 10: s = {0, -f - g - len, 3}; break;
        case 11: s = {0, -f - g - len, 1}; break;
        case 12: s = {0, g + f, 9}; break;
        case 13: s = {0, g + f, 7}; break;
        default: break;
    }
    placeTitle(title, d, int64_t(painter.x) + painter.offsetX, int64_t(painter.y) + painter.offsetY, s, extent);
}
